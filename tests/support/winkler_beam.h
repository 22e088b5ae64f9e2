#pragma once
// The exact solution of a beam of finite length on a Winkler foundation, an independent truth for the solved
// pile: EI y'''' + k y = w on 0 <= x <= L, with the head shear EI y'''(0) = V and head moment EI y''(0) = M
// given, and at the tip a lateral spring, EI y'''(L) = kt y(L), and a rotational one, EI y''(L) = -kr y'(L)
// (both 0 for a free tip). This is the sign convention of the pile solver: x down the pile, the shear at the
// head equals the soil reaction plus the tip shear. The general solution
//   y = e^(-u) (A cos u + B sin u) + e^(-v) (C cos v + D sin v) + w / k,   u = beta x, v = beta (L - x),
// with beta = (k / (4 EI))^(1/4), is fitted to the four end conditions; each exponential decays away from its
// own end, so long beams are solved as well as short ones.

namespace test_support {

struct Winkler_Beam_Data {
    double EI = 0.0;
    double k = 0.0;            // foundation modulus, force per length per unit deflection
    double length = 0.0;
    double head_shear = 0.0;
    double head_moment = 0.0;
    double line_load = 0.0;    // uniform, in the direction of positive deflection
    double tip_lateral_stiffness = 0.0;
    double tip_rotational_stiffness = 0.0;
};

struct Beam_Response {
    double deflection = 0.0;
    double slope = 0.0;
    double moment = 0.0;  // EI y''
    double shear = 0.0;   // EI y'''
};

class Winkler_Beam {
public:
    explicit Winkler_Beam(const Winkler_Beam_Data& data);
    Beam_Response At(double x) const;
    double Beta() const { return beta_; }

private:
    // Derivative `order` (0 to 3) of the four terms of the homogeneous solution at x.
    void Terms(double x, int order, double terms[4]) const;

    Winkler_Beam_Data data_;
    double beta_ = 0.0;
    double coefficients_[4] = {};
};

}  // namespace test_support
