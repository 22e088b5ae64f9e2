#include "support/winkler_beam.h"

#include <cmath>
#include <complex>
#include <stdexcept>
#include <utility>

namespace test_support {

namespace {

// Solves the 4 x 4 system A c = b by elimination with partial pivoting.
void Solve_4(double A[4][4], double b[4], double c[4]) {
    for (int p = 0; p < 4; ++p) {
        int pivot = p;
        for (int r = p + 1; r < 4; ++r)
            if (std::fabs(A[r][p]) > std::fabs(A[pivot][p])) pivot = r;
        if (A[pivot][p] == 0.0) throw std::runtime_error("the end conditions of the beam are singular");
        std::swap(A[p], A[pivot]);
        std::swap(b[p], b[pivot]);
        for (int r = p + 1; r < 4; ++r) {
            const double f = A[r][p] / A[p][p];
            for (int j = p; j < 4; ++j) A[r][j] -= f * A[p][j];
            b[r] -= f * b[p];
        }
    }
    for (int i = 3; i >= 0; --i) {
        double sum = b[i];
        for (int j = i + 1; j < 4; ++j) sum -= A[i][j] * c[j];
        c[i] = sum / A[i][i];
    }
}

}  // namespace

Winkler_Beam::Winkler_Beam(const Winkler_Beam_Data& data) : data_(data) {
    beta_ = std::pow(data.k / (4.0 * data.EI), 0.25);
    const double EI = data.EI, L = data.length, settlement = data.line_load / data.k;
    double y[4], slope[4], curvature[4], third[4];
    double A[4][4], b[4];
    // Head: EI y''(0) = M and EI y'''(0) = V.
    Terms(0.0, 2, curvature);
    Terms(0.0, 3, third);
    for (int j = 0; j < 4; ++j) A[0][j] = EI * curvature[j], A[1][j] = EI * third[j];
    b[0] = data.head_moment;
    b[1] = data.head_shear;
    // Tip: EI y'''(L) - kt y(L) = 0 and EI y''(L) + kr y'(L) = 0, the uniform part w / k in y(L).
    Terms(L, 0, y);
    Terms(L, 1, slope);
    Terms(L, 2, curvature);
    Terms(L, 3, third);
    for (int j = 0; j < 4; ++j) {
        A[2][j] = EI * third[j] - data.tip_lateral_stiffness * y[j];
        A[3][j] = EI * curvature[j] + data.tip_rotational_stiffness * slope[j];
    }
    b[2] = data.tip_lateral_stiffness * settlement;
    b[3] = 0.0;
    Solve_4(A, b, coefficients_);
}

void Winkler_Beam::Terms(double x, int order, double terms[4]) const {
    // e^(-u) (cos u + i sin u) = e^(s u) with s = -1 + i; d/dx brings beta s (head terms) or -beta s (tip terms).
    const std::complex<double> s(-1.0, 1.0);
    const std::complex<double> head = std::pow(beta_ * s, order) * std::exp(s * (beta_ * x));
    const std::complex<double> tip = std::pow(-beta_ * s, order) * std::exp(s * (beta_ * (data_.length - x)));
    terms[0] = head.real();
    terms[1] = head.imag();
    terms[2] = tip.real();
    terms[3] = tip.imag();
}

Beam_Response Winkler_Beam::At(double x) const {
    double sums[4] = {};
    for (int order = 0; order < 4; ++order) {
        double terms[4];
        Terms(x, order, terms);
        for (int j = 0; j < 4; ++j) sums[order] += coefficients_[j] * terms[j];
    }
    return {sums[0] + data_.line_load / data_.k, sums[1], data_.EI * sums[2], data_.EI * sums[3]};
}

}  // namespace test_support
