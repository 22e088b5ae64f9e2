#include "pile/pile_stability.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "base/engine_variables.h"
#include "base/text.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "state/load_cases.h"
#include "state/pile_nodes.h"
#include "state/report_unit_labels.h"
#include "state/solver_state.h"

namespace {

// The energy's symmetric band matrix over the free displacements ("degrees of freedom"): the diagonal and the
// two bands above it.
struct Stability_Work_Record {
    Table<double, Max_Nodes> Diagonal;
    Table<double, Max_Nodes> Band_1;  // (i, i + 1)
    Table<double, Max_Nodes> Band_2;  // (i, i + 2)
};
Stability_Work_Record Stability_Work;
[[maybe_unused]] const bool Variables_Named = Name_Engine_Variable("Stability_Work", Stability_Work);

// The degree of freedom of every node, by what the pile-head condition holds: a prescribed slope ties the
// head node to the node below it, a prescribed deflection holds the head node (and with the slope the node
// below it) at zero, which has no degree of freedom (0).
struct Freedom_Map {
    int first_free_node = 1;   // nodes above it are held at zero
    bool head_slope_held = false;

    int Of(int node) const {
        if (node < first_free_node) return 0;
        if (head_slope_held) return node == 1 ? 1 : node - 1;
        return node - first_free_node + 1;
    }
};

Freedom_Map Map_For(int32_t loading_type) {
    switch (loading_type) {
        case Loading_Shear_And_Slope: return {1, true};
        case Loading_Deflection_And_Moment: return {2, false};
        case Loading_Deflection_And_Slope: return {3, false};
        default: return {1, false};
    }
}

struct Term_Entry {
    int node;
    double weight;
};

// Adds c (sum of weight v(node))^2 to the matrix: c w w^T over the terms' degrees of freedom (at most three
// consecutive ones, so the product stays within the bands).
void Add_Term(const Freedom_Map& map, double c, std::initializer_list<Term_Entry> entries) {
    Stability_Work_Record& w = Stability_Work;
    int dof[3] = {0, 0, 0};
    double weight[3] = {0.0, 0.0, 0.0};
    int count = 0;
    for (const Term_Entry& entry : entries) {
        const int d = map.Of(entry.node);
        if (d == 0) continue;
        int slot = 0;
        while (slot < count && dof[slot] != d) ++slot;
        if (slot == count) dof[count++] = d;
        weight[slot] += entry.weight;
    }
    for (int i = 0; i < count; ++i) {
        w.Diagonal(dof[i]) += c * weight[i] * weight[i];
        for (int j = 0; j < count; ++j) {
            const int gap = dof[j] - dof[i];
            if (gap == 1) w.Band_1(dof[i]) += c * weight[i] * weight[j];
            if (gap == 2) w.Band_2(dof[i]) += c * weight[i] * weight[j];
        }
    }
}

void Assemble(const Freedom_Map& map, int n) {
    const Pile_Nodes_Record& nodes = Pile_Nodes;
    const Solver_State_Record& s = Solver_State;
    const double h = s.h;
    for (int k = 2; k <= n - 1; ++k) Add_Term(map, nodes.EI(k) / (h * h * h), {{k - 1, 1.0}, {k, -2.0}, {k + 1, 1.0}});
    for (int k = 1; k <= n - 1; ++k) Add_Term(map, -s.Q / h, {{k, -1.0}, {k + 1, 1.0}});
    for (int k = 1; k <= n; ++k) Add_Term(map, nodes.Es(k) * (k == 1 || k == n ? h / 2.0 : h), {{k, 1.0}});
    if (s.i_Type_BC == Loading_Shear_And_Rot_Stiffness)
        Add_Term(map, s.Head_Rot_Stiffness / (h * h), {{1, -1.0}, {2, 1.0}});
    // The tip curves resist as springs of their secant stiffness at the solution's tip motion.
    const double y_tip = nodes.Y(n);
    const double rotation = (nodes.Y(n) - nodes.Y(n - 1)) / h;
    if (y_tip != 0.0) Add_Term(map, std::fabs(s.Tip_Shear / y_tip), {{n, 1.0}});
    if (rotation != 0.0) Add_Term(map, std::fabs(s.Tip_Moment / rotation) / (h * h), {{n - 1, -1.0}, {n, 1.0}});
}

// Symmetric elimination of the band matrix of `size` unknowns; false at the first pivot that is not positive
// (or not a number).
bool Positive_Definite(int size) {
    Stability_Work_Record& w = Stability_Work;
    for (int p = 1; p <= size; ++p) {
        const double pivot = w.Diagonal(p);
        if (!(pivot > 0.0)) return false;
        if (p + 1 <= size) {
            w.Diagonal(p + 1) -= w.Band_1(p) * w.Band_1(p) / pivot;
            w.Band_1(p + 1) -= w.Band_1(p) * w.Band_2(p) / pivot;
        }
        if (p + 2 <= size) w.Diagonal(p + 2) -= w.Band_2(p) * w.Band_2(p) / pivot;
    }
    return true;
}

}  // namespace

bool Pile_Stable_Under_Thrust() {
    const Solver_State_Record& s = Solver_State;
    if (!(s.Q > 0.0)) return true;
    // A pile without length (no increment) has nothing that could buckle.
    if (!(s.h > 0.0)) return true;
    const int n = std::clamp(s.Num_Nodes, 0, Max_Nodes);
    if (n < 3) return true;
    const Freedom_Map map = Map_For(s.i_Type_BC);
    const int size = map.Of(n);
    Stability_Work.Diagonal.Fill(0.0);
    Stability_Work.Band_1.Fill(0.0);
    Stability_Work.Band_2.Fill(0.0);
    Assemble(map, n);
    return Positive_Definite(size);
}

void Record_Thrust_Above_Buckling() {
    const std::string force_unit(Trim_Right(Report_Unit_Labels.Force_Unit));
    auto block = [&](Text_Output& file) {
        const std::string thrust(Trim(Format_Scientific(Solver_State.Q, 12, 4, file.Mark())));
        Write_Lines(file, {"",
                           "Problem:  The axial thrust of " + thrust + " " + force_unit +
                               " is above the buckling load of the pile in its soil.",
                           "          The pile has no stable position under this thrust, so this loading has no "
                           "solution.",
                           "",
                           "Solution: Reduce the axial thrust, or increase the bending stiffness of the pile or its "
                           "embedment.",
                           ""});
    };
    Record_Runtime_Error(18, block, {.blank_lines = 2});
}
