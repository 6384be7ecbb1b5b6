// The cross-multiplication layout: two terms right-aligned one above the other, two
// crossing arrows, then one column per candidate factor pair with the pair above a rule
// and the sum of the cross products below it.
#include "DataDisplays.h"

#include "DisplayHelpers.h"
#include "EquationObjects.h"
#include "UF_numbers.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <algorithm>

namespace Diagrams {

namespace {

using namespace Display;

// Most factor pairs one layout shows; a damaged object with more draws only these.
constexpr int kMaxPairs = 20;
// The row height the factor texts are drawn with (the minus is lifted by it).
constexpr int kFactorRow = 22;

} // namespace

void PaintCrossMult(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    int xPos = t.Int(u"XPos", 0);
    const int yPos = t.Int(u"YPos", 0);
    const int coef1 = t.Int(u"iCoef1", 0), coef2 = t.Int(u"iCoef2", 0);
    const QString pronumeral = t.Str(u"Ran1").left(20);
    const QStringList fields = fw::Split(t.Str(u"FactorArrayStr"), QStringLiteral(";"));

    ObjectsModule::AdjXPosWsh(g, xPos, t.Int(u"QuesNum", 0));
    const double X0 = double(xPos) * s + c.xOrigin, Y0 = double(yPos) * s + c.yOrigin;
    const double R2 = Y0 + 22.0 * s, R3 = Y0 + 44.0 * s, R4 = Y0 + 66.0 * s;
    const QString upper = UF::FE(coef1, pronumeral), lower = UF::FE(coef2, pronumeral);

    g.TextSize = 15 * s;
    const double Xr = Trunc(X0 + std::max(g.StringWidth(upper), g.StringWidth(lower)));
    Label(g, c.row, "#g000000000#f" + upper + "#f", Xr, Y0, s);
    Label(g, c.row, "#g000000000#f" + lower + "#f", Xr, R2, s);

    int a1, a2, b1, b2, b3;
    if (ToDevice(Xr + 3.0 * s, a1) && ToDevice(Xr + 30.0 * s, a2) && ToDevice(R2 - 5.0 * s, b1) &&
        ToDevice(R3 - 5.0 * s, b2)) {
        ObjectsModule::DrawArrowHead(g, a2, b1, a1, b2, false, kBlack, 4 * s, false, true, false, s, 1, 0, 1);
        ObjectsModule::DrawArrowHead(g, a2, b2, a1, b1, false, kBlack, 4 * s, false, true, false, s, 1, 0, 1);
    }
    g.ForeColor = QColor(0, 0, 0);

    int baseline[3];
    if (!ToDevice(R2, baseline[0]) || !ToDevice(R3, baseline[1]) || !ToDevice(R4, baseline[2]) ||
        !ToDevice(R3 + 5.0 * s, b3))
        return;
    double column = Xr + 34.0 * s;
    // Pairs only: an unpaired last field is left out.
    const int pairs = std::min(int(fields.size()) / 2, kMaxPairs);
    for (int p = 0; p < pairs; ++p) {
        const int f1 = fw::ToInteger(fw::Val(fields[2 * p])), f2 = fw::ToInteger(fw::Val(fields[2 * p + 1]));
        const int sum = fw::ToInteger(double(coef1) * f2 + double(coef2) * f1);
        const QString texts[3] = {UF::CrossMultSignedFactor(f1), UF::CrossMultSignedFactor(f2),
                                  UF::FE(sum, pronumeral)};
        int widths[3];
        for (int k = 0; k < 3; ++k)
            widths[k] = EquationObjects::StrWidFac(g, texts[k], s);
        const int W = Trunc(double(std::max({widths[0], widths[1], widths[2]})) + 6.0 * s);
        const double middle = Trunc(column + W / 2.0);
        for (int k = 0; k < 3; ++k) {
            int x;
            if (ToDevice(middle - widths[k] / 2.0, x))
                EquationObjects::DrawFactor(g, texts[k], x, baseline[k], kFactorRow, s);
        }
        Line(g, column, b3, column + W, b3, kBlack, s);
        column += W + 8.0 * s;
    }
}

} // namespace Diagrams
