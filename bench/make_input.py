#!/usr/bin/env python3
"""Writes a lateral-load input data file whose size is set by its arguments.

With the defaults it is the largest run the built features allow: 500 increments, 40 soil layers that take
every built p-y model in turn, 100 load cases of every Loading Type, cyclic loading, a distributed-load
profile per load case and p-y curves printed at 100 depths, on a pile whose sections take every usable
section type in turn. A model or section type that becomes usable is one more row of MODELS or SECTIONS.

    bench/make_input.py > largest.inp
    bench/make_input.py --increments 40 --layers 14 --load-cases 5 --printed-depths 4 > small.inp
"""

import argparse
import sys

PILE_LENGTH = 100.0  # ft
SOIL_BOTTOM = 110.0  # ft: the last layer reaches below the tip

# A p-y model: its code and its top and bottom value lines (US customary units). A list of lines stands for
# a layer that gives more than one line at each end (the user p-y curves).
USER_CURVE = ["60.0  4", "0.0  0.0", "0.2  2000.0", "1.0  5000.0", "5.0  7000.0"]
MODELS = {
    "SoftClay": (1, "55.0  300.0  0.02", "55.0  600.0  0.02"),
    "SoftClyJ": (2, "55.0  400.0  0.01  0.5", "55.0  700.0  0.01  0.5"),
    "StfClyBW": (3, "60.0  2000.0  0.005  1000.0", "60.0  2500.0  0.005  1000.0"),
    "StfClyAW": (4, "115.0  2000.0  0.005", "115.0  2400.0  0.005"),
    "StfClyAK": (5, "115.0  2000.0  0.005  1000.0", "115.0  2400.0  0.005  1000.0"),
    "Sand": (6, "60.0  34.0  60.0", "60.0  36.0  60.0"),
    "API Sand": (7, "60.0  35.0  0.0", "60.0  35.0  0.0"),
    "Liq Sand": (8, "60.0", "60.0"),
    "HyLiqSnd": (9, "60.0  10.0  0.0  0.0", "60.0  12.0  0.0  0.0"),
    "WeakRock": (10, "75.0  400.0  70000.0  50.0  0.0005", "75.0  450.0  70000.0  50.0  0.0005"),
    "Vuggy LS": (11, "75.0  2000.0", "75.0  2000.0"),
    "Piedmont": (12, "65.0  1  10.0  0.0  0.0  0.0", "65.0  1  12.0  0.0  0.0  0.0"),
    "MassRock": (13, "85.0  7000.0  35  0.25  60.0  1000000.0  0.0", "85.0  7000.0  35  0.25  60.0  1000000.0  0.0"),
    "KS Loess": (14, "95.0  400.0", "95.0  450.0"),
    "Cem Silt": (15, "60.0  200.0  30.0  0.005  0.0", "60.0  300.0  32.0  0.005  0.0"),
    "Elast SG": (16, "50.0  100.0", "50.0  150.0"),
    "User p-y": (17, USER_CURVE, USER_CURVE),
}

# A section type: its lines after the section number and type, given the section's length (ft, US units).
# Every type faces the soil with about the same width and bending stiffness.
ELASTOPLASTIC = "Do not Compute ElastoPlastic Moment Curvature"
SECTIONS = {
    "steel pipe": (4, lambda length: [length, 0.0, 36.0, 1.0, 50000.0, 29000000.0, ELASTOPLASTIC]),
    "elastic pipe": (11, lambda length: [length, 3, 29000000.0, 36.0, 36.0, 1.0, 1.0, 109.96, 109.96,
                                         16626.0, 16626.0]),
    "elastic pipe with capacity": (12, lambda length: [length, 300000.0, 300000.0, 3, 29000000.0, 3.0e7, 3.0e7,
                                                       36.0, 36.0, 1.0, 1.0, 109.96, 109.96, 16626.0, 16626.0]),
    "H pile strong axis": (15, lambda length: [length, 0.0, 36.0, 36.0, 1.0, 1.0, 50000.0, 29000000.0,
                                               ELASTOPLASTIC]),
    "H pile weak axis": (16, lambda length: [length, 0.0, 36.0, 36.0, 1.5, 1.5, 50000.0, 29000000.0,
                                             ELASTOPLASTIC]),
    "AISC strong axis": (17, lambda length: [length, 0.0, 12, 1, "PIPE", "PIPE36X1", 36.0, 1.0, 109.96, 16626.0,
                                             1200.0, 50000.0, 29000000.0, ELASTOPLASTIC]),
    "AISC weak axis": (18, lambda length: [length, 0.0, 1, 1, "W", "W36X36", 36.0, 36.0, 1.5, 1.5, 210.0,
                                           11700.0, 980.0, 50000.0, 29000000.0, ELASTOPLASTIC]),
}


def number(value):
    return value if isinstance(value, str) else (f"{value:.1f}" if isinstance(value, float) else str(value))


def options(args):
    lines = ["OPTIONS", "Units USCS", "UseLRFD NO"]
    lines += ["Loading CYCLIC", str(args.cycles)] if args.cycles else ["Loading STATIC"]
    lines += ["UseLayeringCorrection NO", "UsePYModifiers NO", "UseTipShear NO", "UseTipMoment NO"]
    lines += [f"UseDistributedLoading {'ALL' if args.distributed_points else 'NO'}", "UseSoilMovement NO",
              "ComputeKmatrix NO", "ComputePushover NO", "ComputePileBuckling NO",
              f"PrintPYCurves {'YES' if args.printed_depths else 'NO'}", "PrintSummaryOnly NO", "1",
              "PrintNarrowReport NO", "ComputeShearCapacity NO", "ComputeInteraction NO",
              "NumberPileIncrements", str(args.increments), "IterationsLimit", str(args.iterations),
              "MaxDeflectionLimit", "100.0", "ConvergenceTolerance", "0.00001", "END OPTIONS"]
    return lines


def sections(names):
    lines = ["SECTIONS", str(len(names))]
    length = PILE_LENGTH / len(names)
    for k, name in enumerate(names, 1):
        code, values = SECTIONS[name]
        lines += [str(k), str(code)] + [number(v) for v in values(round(length, 6))]
    return lines


def layers(count, names):
    lines = ["SOIL LAYERS", str(count)]
    thickness = SOIL_BOTTOM / count
    for i in range(count):
        code, top, bottom = MODELS[names[i % len(names)]]
        lines.append(f"{code}  {i * thickness:.6f}  {(i + 1) * thickness:.6f}")
        for values in (top, bottom):
            lines += values if isinstance(values, list) else [values]
    return lines


def printed_depths(count):
    if not count:
        return []
    # Evenly from just below the ground to just above the tip.
    step = (PILE_LENGTH - 1.0) / count
    return ["DEPTHS OF PRINTED P-Y CURVES", str(count)] + [f"{i}  {0.5 + (i - 1) * step:.4f}"
                                                           for i in range(1, count + 1)]


def load_case(i):
    """Load case i: the Loading Types in turn, the loads growing from case to case."""
    loading_type = (i - 1) % 5 + 1
    shear = 10000.0 + 500.0 * (i - 1)
    deflection = 0.05 + 0.01 * (i - 1)
    condition_1, condition_2 = {
        1: (shear, 100000.0 * (i % 3)),
        2: (shear, 0.0),
        3: (shear, 1.0e9),
        4: (deflection, 0.0),
        5: (deflection, 0.0),
    }[loading_type]
    return f"{i}  {loading_type}  {condition_1}  {condition_2}  50000.0  1"


def loading(count, points):
    lines = ["LOADING", str(count)] + [load_case(i) for i in range(1, count + 1)]
    for i in range(1, count + 1) if points else ():
        lines.append(str(points))
        lines += [f"{j}  {(j - 1) * 20.0 / max(points - 1, 1):.3f}  {5.0 + 0.2 * i + j:.2f}"
                  for j in range(1, points + 1)]
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--increments", type=int, default=500, help="pile increments, 40 to 500")
    parser.add_argument("--layers", type=int, default=40, help="soil layers, at most 40")
    parser.add_argument("--models", default=",".join(MODELS), help="p-y models of the layers in turn, by key")
    parser.add_argument("--sections", default=",".join(SECTIONS), help="section types from the head down, by name")
    parser.add_argument("--load-cases", type=int, default=100, help="load cases, at most 100")
    parser.add_argument("--cycles", type=int, default=10, help="load cycles of cyclic loading (loess takes 1 to 10); 0 for static")
    parser.add_argument("--distributed-points", type=int, default=3,
                        help="points of each load case's distributed-load profile; 0 for none")
    parser.add_argument("--printed-depths", type=int, default=100, help="depths of printed p-y curves")
    parser.add_argument("--iterations", type=int, default=100, help="iterations limit")
    args = parser.parse_args()
    models = args.models.split(",")
    section_names = args.sections.split(",")
    for name, table in ((models, MODELS), (section_names, SECTIONS)):
        unknown = [n for n in name if n not in table]
        if unknown:
            sys.exit(f"unknown: {', '.join(unknown)}; known: {', '.join(table)}")

    title = ["TITLE", "Benchmark: a pile in layers of every p-y model",
             f"{args.increments} increments, {args.layers} layers, {args.load_cases} load cases",
             f"{len(section_names)} sections: {', '.join(section_names)}",
             f"{'Cyclic' if args.cycles else 'Static'} loading, {args.printed_depths} printed p-y curves",
             "Generated by bench/make_input.py"]
    lines = (["RAMLOP11"] + title + options(args) + sections(section_names) + layers(args.layers, models) +
             printed_depths(args.printed_depths) + loading(args.load_cases, args.distributed_points) + ["END"])
    sys.stdout.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
