#pragma once
// The catalogue of prestressing strands and high-strength bars: per strand type (0 to 6) and size code, the
// diameter and area of one strand, the ultimate strength fpu and the elastic modulus.

#include <cstdint>
#include <optional>

struct Strand_Entry {
    double diameter = 0.0;   // in, or m (CFCC in SI runs only: the other types are scaled by the reader)
    double area = 0.0;       // in2, or m2 (likewise)
    double fpu = 0.0;        // psi; CFCC in SI runs kPa
    double modulus = 0.0;    // ksi in US customary runs, kPa in SI runs
};

// The entry of a strand type and size code as the catalogue holds it for the unit system (Units_Code_USCS or
// Units_Code_SI); nothing for a type or size that the catalogue does not hold.
std::optional<Strand_Entry> Strand_Catalogue_Entry(int32_t strand_type, int32_t size_code, int32_t units);

// The largest size code of a strand type (-1 for a type outside the catalogue).
int32_t Last_Strand_Size_Code(int32_t strand_type);

// Strand i of section Current_Section_Number takes its diameter and area from the catalogue (scaled from
// inches to metres in SI runs, except CFCC, whose SI row is metric), and the section its strength and
// modulus. The type and size must be in the catalogue.
void Set_Strand_Properties(int i, int32_t strand_type, int32_t size_code);
