#include "pile/solver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/engine_variables.h"
#include "base/kept_value_check.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "state/load_cases.h"
#include "state/pile_nodes.h"
#include "state/program_options.h"
#include "state/solver_state.h"

namespace {

// The elimination from the tip expresses every deflection by the two above it:
// y(k) = u(k) + e(k) + b(k) y(k - 1) - a(k) y(k - 2), u carrying the distributed load, e the tip resistance.
constexpr int FD_Work_Size = 576;
struct FD_Work_Record {
    Table<double, FD_Work_Size> FD_Coef_Prev2;  // a
    Table<double, FD_Work_Size> FD_Coef_Prev;   // b
    Table<double, FD_Work_Size> FD_Load_Term;   // u
    Table<double, FD_Work_Size> FD_Pivot;       // d
    Table<double, FD_Work_Size> FD_Tip_Term;    // e
    Head_Matrix FD_Head_Matrix;
    Head_Vector FD_Head_Rhs;
    Head_Vector FD_Head_Solution;
};
FD_Work_Record FD_Work;
[[maybe_unused]] const bool Variables_Named = Name_Engine_Variable("FD_Work", FD_Work);

constexpr double Smallest_Pivot = 1e-50;

[[maybe_unused]] void Poison_Work_Arrays() {
    const double poison = std::numeric_limits<double>::quiet_NaN();
    FD_Work_Record& w = FD_Work;
    for (auto* column : {&w.FD_Coef_Prev2, &w.FD_Coef_Prev, &w.FD_Load_Term, &w.FD_Pivot, &w.FD_Tip_Term})
        column->Fill(poison);
    w.FD_Head_Matrix.Fill(poison);
    w.FD_Head_Rhs.Fill(poison);
    w.FD_Head_Solution.Fill(poison);
}

// The right-hand side of the recursion at node k.
double Recursion_Term(int k) { return FD_Work.FD_Load_Term(k) + FD_Work.FD_Tip_Term(k); }

// A change that is not a number must win, so that a failed pass never looks converged.
bool Exceeds(double change, double largest) { return change > largest || (std::isnan(change) && !std::isnan(largest)); }

// ---------------------------------------------------------------------------------------------------------
// Tip resistance

void Update_Tip_Resistance() {
    const Tip_Resistance_Curves_Record& curves = Tip_Resistance_Curves;
    const int n = Solver_State.Num_Nodes;
    const double y_tip = Pile_Nodes.Y(n);
    const double rotation = (y_tip - Pile_Nodes.Y(n - 1)) / Solver_State.h;
    double shear = 0.0;
    if (Program_Options.UseTipShear)
        shear = Tip_Curve_Value(y_tip, curves.Num_Tip_Shear_Points, curves.Tip_Shear_Displacement,
                                curves.Tip_Shear_Force);
    double moment = 0.0;
    if (Program_Options.UseTipMoment)
        moment = Tip_Curve_Value(rotation, curves.Num_Tip_Moment_Points, curves.Tip_Moment_Rotation,
                                 curves.Tip_Moment_Resistance);
    // The tip shear follows the tip deflection (V = dM/dx at the tip); the tip moment resists the rotation.
    if (y_tip < 0.0) shear = -shear;
    if (rotation > 0.0) moment = -moment;
    Solver_State.Tip_Shear = shear;
    Solver_State.Tip_Moment = moment;
}

// ---------------------------------------------------------------------------------------------------------
// Elimination from the tip

void Eliminate_From_Tip() {
    FD_Work_Record& w = FD_Work;
    const Pile_Nodes_Record& nodes = Pile_Nodes;
    const Solver_State_Record& s = Solver_State;
    const int n = s.Num_Nodes;
    const double h = s.h;
    const double h2 = h * h;
    const double h4 = h2 * h2;
    const double qh = s.Q * h2;

    // Tip: the moment at the node above the tip is the tip moment less h times the tip shear.
    {
        const double r = Node_EI(n) + Node_EI(n - 1);
        const double d = nodes.Es(n) * h4 + r - 2.0 * qh;
        w.FD_Pivot(n) = d;
        w.FD_Coef_Prev2(n) = r / d;
        w.FD_Coef_Prev(n) = 2.0 * (r - qh) / d;
        w.FD_Load_Term(n) = nodes.W(n) * h4 / d;
        w.FD_Tip_Term(n) = (2.0 * h2 * s.Tip_Moment - 2.0 * h * h2 * s.Tip_Shear) / d;
    }
    // Node above the tip: the phantom node below the tip is y(n + 1) = 2 y(n) - y(n - 1) + h2 Tip_Moment / Node_EI(n),
    // so its row carries -h2 Tip_Moment on the right-hand side.
    {
        const int k = n - 1;
        const double a_tip = w.FD_Coef_Prev2(n);
        const double t = 2.0 * Node_EI(k) - qh;
        const double d = 4.0 * Node_EI(k) + Node_EI(k - 1) + nodes.Es(k) * h4 - 2.0 * qh - w.FD_Coef_Prev(n) * t;
        w.FD_Pivot(k) = d;
        w.FD_Coef_Prev2(k) = Node_EI(k - 1) / d;
        w.FD_Coef_Prev(k) = (2.0 * (Node_EI(k) * (1.0 - a_tip) + Node_EI(k - 1)) - (1.0 - a_tip) * qh) / d;
        w.FD_Load_Term(k) = (nodes.W(k) * h4 + w.FD_Load_Term(n) * t) / d;
        w.FD_Tip_Term(k) = (w.FD_Tip_Term(n) * t - h2 * s.Tip_Moment) / d;
    }
    for (int k = n - 2; k >= 1; --k) {
        const double a1 = w.FD_Coef_Prev2(k + 1);
        const double b1 = w.FD_Coef_Prev(k + 1);
        const double a2 = w.FD_Coef_Prev2(k + 2);
        const double b2 = w.FD_Coef_Prev(k + 2);
        const double t = 2.0 * Node_EI(k) + (2.0 - b2) * Node_EI(k + 1) - qh;
        const double d = (2.0 * Node_EI(k) - qh) * (2.0 - b1) + nodes.Es(k) * h4 + Node_EI(k - 1) +
                         (1.0 - a2 - b1 * (2.0 - b2)) * Node_EI(k + 1);
        w.FD_Pivot(k) = d;
        w.FD_Coef_Prev2(k) = Node_EI(k - 1) / d;
        w.FD_Coef_Prev(k) = (2.0 * (Node_EI(k) + Node_EI(k - 1)) - (1.0 - a1) * qh -
                             (2.0 * Node_EI(k) + (2.0 - b2) * Node_EI(k + 1)) * a1) / d;
        w.FD_Load_Term(k) = (nodes.W(k) * h4 + w.FD_Load_Term(k + 1) * t - w.FD_Load_Term(k + 2) * Node_EI(k + 1)) / d;
        w.FD_Tip_Term(k) = (w.FD_Tip_Term(k + 1) * t - w.FD_Tip_Term(k + 2) * Node_EI(k + 1)) / d;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Pile-head system

struct Head_Deflections {
    double y1 = 0.0, y2 = 0.0, y0 = 0.0, y_minus_1 = 0.0;
};

void Set_Row(Head_Matrix& A, Head_Vector& b, int row, std::initializer_list<double> coefficients, double rhs) {
    int column = 1;
    for (double c : coefficients) A(row, column++) = c;
    b(row) = rhs;
}

// Loading Types 1, 2 and 3: unknowns (y3, y2, y1, y0, y-1); the shear row, the recursion of nodes 3, 2 and 1,
// and the second head condition.
void Build_Shear_Head_System(Head_Matrix& A, Head_Vector& b) {
    const Solver_State_Record& s = Solver_State;
    const FD_Work_Record& w = FD_Work;
    const double h = s.h;
    const double r1 = Node_EI(1);
    const double c = 2.0 - s.Q * h * h / r1;
    Set_Row(A, b, 1, {1.0, -c, 0.0, c, -1.0}, 2.0 * h * h * h * s.Head_Shear / r1);
    Set_Row(A, b, 2, {1.0, -w.FD_Coef_Prev(3), w.FD_Coef_Prev2(3), 0.0, 0.0}, Recursion_Term(3));
    Set_Row(A, b, 3, {0.0, 1.0, -w.FD_Coef_Prev(2), w.FD_Coef_Prev2(2), 0.0}, Recursion_Term(2));
    switch (s.i_Type_BC) {
        case Loading_Shear_And_Moment:
            Set_Row(A, b, 4, {0.0, 1.0, -2.0, 1.0, 0.0}, s.Head_Moment * h * h / r1);
            break;
        case Loading_Shear_And_Slope:
            Set_Row(A, b, 4, {0.0, 1.0, 0.0, -1.0, 0.0}, 2.0 * h * s.Head_Slope);
            break;
        default: {  // moment = rotational stiffness x slope
            const double k = h * s.Head_Rot_Stiffness / (2.0 * r1);
            Set_Row(A, b, 4, {0.0, 1.0 - k, -2.0, 1.0 + k, 0.0}, 0.0);
        }
    }
    Set_Row(A, b, 5, {0.0, 0.0, 1.0, -w.FD_Coef_Prev(1), w.FD_Coef_Prev2(1)}, Recursion_Term(1));
}

// Loading Type 4: unknowns (y2, y1, y0, y-1).
void Build_Deflection_Moment_Head_System(Head_Matrix& A, Head_Vector& b) {
    const Solver_State_Record& s = Solver_State;
    const FD_Work_Record& w = FD_Work;
    Set_Row(A, b, 1, {1.0, -2.0, 1.0, 0.0}, s.Head_Moment * s.h * s.h / Node_EI(1));
    Set_Row(A, b, 2, {0.0, 1.0, 0.0, 0.0}, s.Head_Deflection);
    Set_Row(A, b, 3, {1.0, -w.FD_Coef_Prev(2), w.FD_Coef_Prev2(2), 0.0}, Recursion_Term(2));
    Set_Row(A, b, 4, {0.0, 1.0, -w.FD_Coef_Prev(1), w.FD_Coef_Prev2(1)}, Recursion_Term(1));
}

// Loading Type 5 closes in a few lines.
Head_Deflections Solve_Deflection_Slope_Head() {
    const Solver_State_Record& s = Solver_State;
    const FD_Work_Record& w = FD_Work;
    const double two_h_slope = 2.0 * s.h * s.Head_Slope;
    Head_Deflections y;
    y.y1 = s.Head_Deflection;
    y.y2 = (Recursion_Term(2) + w.FD_Coef_Prev(2) * y.y1 + w.FD_Coef_Prev2(2) * two_h_slope) /
           (w.FD_Coef_Prev2(2) + 1.0);
    y.y0 = y.y2 - two_h_slope;
    y.y_minus_1 = (Recursion_Term(1) + w.FD_Coef_Prev(1) * y.y0 - y.y1) / w.FD_Coef_Prev2(1);
    return y;
}

// Solves the head system of the Loading Type into y; false after Runtime Error 11. Another Loading Type
// solves nothing and leaves the head as it was.
bool Solve_Head_System(Head_Deflections& y) {
    FD_Work_Record& w = FD_Work;
    // Entries a four-unknown system does not use start at zero, so a failure dump shows no stale values.
    w.FD_Head_Matrix.Fill(0.0);
    w.FD_Head_Rhs.Fill(0.0);
    w.FD_Head_Solution.Fill(0.0);
    Head_Vector& x = w.FD_Head_Solution;
    switch (Solver_State.i_Type_BC) {
        case Loading_Shear_And_Moment:
        case Loading_Shear_And_Slope:
        case Loading_Shear_And_Rot_Stiffness:
            Build_Shear_Head_System(w.FD_Head_Matrix, w.FD_Head_Rhs);
            if (!Gauss_Solve(w.FD_Head_Matrix, w.FD_Head_Rhs, x, 5)) return false;
            y = {x(3), x(2), x(4), x(5)};
            return true;
        case Loading_Deflection_And_Moment:
            Build_Deflection_Moment_Head_System(w.FD_Head_Matrix, w.FD_Head_Rhs);
            if (!Gauss_Solve(w.FD_Head_Matrix, w.FD_Head_Rhs, x, 4)) return false;
            y = {x(2), x(1), x(3), x(4)};
            return true;
        case Loading_Deflection_And_Slope:
            y = Solve_Deflection_Slope_Head();
            return true;
        default:
            return true;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Runtime Error 11

std::string Head_Value_Text(double value, Decimal_Mark mark) { return Format_Scientific(value, 12, 4, mark); }

void Write_Small_Pivot_Block(Text_Output& file, std::string_view problem, int pivot_row, const Head_Matrix& A,
                             const Head_Vector& b, const Head_Vector& x) {
    const Decimal_Mark mark = file.Mark();
    Write_Lines(file, {"", problem});
    file.Line("          Node number = " + std::to_string(pivot_row));
    file.Line("          Pivot value = " + Format_Scientific(A(pivot_row, pivot_row), 12, 5, mark));
    Write_Lines(file, {"", "Solution: This error usually occurs when a lateral bearing capacity failure occurs. ",
                       "          Reduce the load on the pile and repeat the analysis.",
                       "          You may also consider increasing pile diameter or pile length.", "", "",
                       "[A] matrix ", ""});
    for (int i = 1; i <= Head_System_Size; ++i) {
        std::string line;
        for (int j = 1; j <= Head_System_Size; ++j)
            line += "A[" + std::to_string(i) + "," + std::to_string(j) + "] = " + Head_Value_Text(A(i, j), mark) +
                    "     ";
        file.Line(line);
    }
    struct Vector_Dump {
        const char* title;
        const char* open;
        const Head_Vector* values;
    };
    for (const Vector_Dump& dump : {Vector_Dump{"{b} vector ", "b{", &b}, Vector_Dump{"{x} vector ", "x{", &x}}) {
        Write_Lines(file, {"", "", "", dump.title, ""});
        for (int i = 1; i <= Head_System_Size; ++i)
            file.Line(dump.open + std::to_string(i) + "} = " + Head_Value_Text((*dump.values)(i), mark));
    }
    file.End_Line();
}

}  // namespace

double Tip_Curve_Value(double motion, int count, const Tip_Curve_Column& abscissa, const Tip_Curve_Column& value) {
    const double d = std::fabs(motion);
    const int n = std::min(count, Max_Tip_Curve_Points);
    if (n <= 0) return 0.0;
    if (n == 1) return value(1);
    for (int k = 2; k <= n; ++k) {
        if (d > abscissa(k)) continue;
        const double run = abscissa(k) - abscissa(k - 1);
        if (run == 0.0) return value(k - 1);  // a vertical step of the curve: the value before it
        return value(k - 1) + (d - abscissa(k - 1)) * (value(k) - value(k - 1)) / run;
    }
    return value(n);
}

bool Gauss_Solve(Head_Matrix& A, Head_Vector& b, Head_Vector& x, int n) {
    for (int p = 1; p <= n - 1; ++p) {
        if (std::fabs(A(p, p)) < Smallest_Pivot) {
            Record_Runtime_Error(11,
                                 [&](Text_Output& file) {
                                     const bool report = &file == &Report_File;
                                     Write_Small_Pivot_Block(
                                         file,
                                         report ? "Problem:  Solution failed due to small pivot value in Gauss solver."
                                                : "Problem:  Solution failed due to small pivot value.",
                                         p, A, b, x);
                                 },
                                 {.blank_lines = 2});
            return false;
        }
        for (int r = p + 1; r <= n; ++r) {
            if (A(r, p) == 0.0) continue;
            const double f = A(r, p) / A(p, p);
            for (int j = p; j <= n; ++j) A(r, j) -= f * A(p, j);
            b(r) -= f * b(p);
        }
    }
    x(n) = b(n) / A(n, n);
    for (int i = n - 1; i >= 1; --i) {
        double sum = b(i);
        for (int j = i + 1; j <= n; ++j) sum -= A(i, j) * x(j);
        x(i) = sum / A(i, i);
    }
    return true;
}

void Solve_Pile_Deflections(int32_t it) {
    Pile_Nodes_Record& nodes = Pile_Nodes;
    Solver_State_Record& s = Solver_State;
    const FD_Work_Record& w = FD_Work;
    const int n = s.Num_Nodes;
    // The work arrays carry nothing from one pass to the next: in the checking mode of kept values every entry
    // starts as a number that no pass could use unnoticed.
    if constexpr (Check_Kept_Values) Poison_Work_Arrays();

    nodes.EI(2) = nodes.EI(1);
    if (it == 1) s.Prev_Max_Change = 0.0;
    Update_Tip_Resistance();
    Eliminate_From_Tip();

    const double y1_old = nodes.Y(1);
    const double y2_old = nodes.Y(2);
    Head_Deflections head{y1_old, y2_old, s.Y_Phantom_0, s.Y_Phantom_M1};
    if (!Solve_Head_System(head)) return;
    nodes.Y(1) = head.y1;
    nodes.Y(2) = head.y2;
    s.Y_Phantom_0 = head.y0;
    s.Y_Phantom_M1 = head.y_minus_1;

    // The two head nodes count as node 2.
    s.Max_Change = std::fabs(y1_old - head.y1);
    if (Exceeds(std::fabs(y2_old - head.y2), s.Max_Change)) s.Max_Change = std::fabs(y2_old - head.y2);
    s.Node_Max_Change = 2;
    for (int k = 3; k <= n; ++k) {
        const double y_new = Recursion_Term(k) + w.FD_Coef_Prev(k) * nodes.Y(k - 1) - w.FD_Coef_Prev2(k) * nodes.Y(k - 2);
        const double change = std::fabs(nodes.Y(k) - y_new);
        nodes.Y(k) = y_new;
        if (Exceeds(change, s.Max_Change)) {
            s.Max_Change = change;
            s.Node_Max_Change = k;
        }
    }
    s.Change_Of_Max_Change = std::fabs(s.Max_Change - s.Prev_Max_Change);
    s.Prev_Max_Change = s.Max_Change;

    // The phantom node below the tip carries the tip moment.
    nodes.Y(n + 1) = 2.0 * nodes.Y(n) - nodes.Y(n - 1);
    if (s.Tip_Moment != 0.0) nodes.Y(n + 1) += s.h * s.h * s.Tip_Moment / Node_EI(n);
}
