// The probability tree: a root "O" fanning out to the right through up to three levels
// of blue branches, a label at every branch end, italic headings over the label
// columns and, on the right, the outcome of every path.
//
// The vertical placement of the level-1 ends is (Br2 + Br3 − c) × f / 2 below Y, which
// centres them on their fans only for the usual shapes (Br3 = 1, or Br2 = Br3 = 2); the
// other shapes keep that offset as the layout has always drawn them.
#include "DataDisplays.h"

#include "DisplayHelpers.h"
#include "fw_strings.h"

namespace Diagrams {

namespace {

using namespace Display;

// Most branches one fan may have; a damaged object with more draws nothing.
constexpr int kMaxBranches = 6;

} // namespace

void PaintTreeDiagram(fw::Graphics& g, const DiagramDispatch::Call& c) {
    KeepState keep(g);
    const auto& t = c.tags;
    const int s = c.scale;
    int xPos = t.Int(u"XPos1", 0);
    const int yPos = t.Int(u"YPos1", 0);
    const int br1 = t.Int(u"Br1", 0), br2 = t.Int(u"Br2", 0), br3 = t.Int(u"Br3", 0);
    if (br1 > kMaxBranches || br2 > kMaxBranches || br3 > kMaxBranches) return;
    const QString lb1 = t.Str(u"Lb1"), lb2 = t.Str(u"Lb2"), lb3 = t.Str(u"Lb3");
    const double branchWidth = t.Int(u"BranchWidth", 0), fixedGap = t.Int(u"FixedGap", 0);
    const QStringList entries = fw::Split(t.Str(u"sOutcomes"), QStringLiteral(";"));

    ObjectsModule::AdjXPosWsh(g, xPos, t.Int(u"QuesNum", 0));
    const double X = double(c.xOrigin) + double(s) * xPos, Y = double(c.yOrigin) + double(s) * yPos;
    const double gap = 14.0 * s, w = branchWidth * s, f = fixedGap * s, drop = 15.0 * s;
    const double heading = Y - 26.0 * s;
    int mark = 2;

    g.TextSize = 15 * s;
    const int outcomeOffset = Trunc(g.StringWidth(QStringLiteral("Outcomes")) / 2 + 27.0 * s);

    double fan3 = 0, fan2 = 0;
    if (br3 >= 2) {
        fan3 = (br3 - 1) * f;
        mark = 1;
        Label(g, c.row, "#f!i" + lb3 + "!i#f", X + 4 * gap + 3 * w, heading, s);
    }
    if (br2 >= 2) {
        fan2 = br2 * fan3 + (br2 - 1) * f;
        Label(g, c.row, "#f!i" + lb1 + "!i#f", X + 2 * gap + w, heading, s);
        Label(g, c.row, "#f!i" + lb2 + "!i#f", X + 3 * gap + 2 * w, heading, s);
    }
    const double step1 = fan2 + f, step2 = fan3 + f;
    const double treeHeight = br1 * fan2 + (br1 - 1) * f;
    const int rootY = Trunc(Y + treeHeight / 2);
    Label(g, c.row, QStringLiteral("#g000000000O"), X, rootY, s);

    const QString black = QStringLiteral("#k002#g000000000");
    auto level1End = [&](int i) { return Trunc(Y + ((br2 + br3) * f - mark * f) / 2 + (i - 1) * step1); };
    for (int i = 1; i <= br1; ++i) {
        const int end = level1End(i);
        Line(g, X + gap, rootY + drop, X + gap + w, end + drop, kBlue, s);
        Label(g, c.row, black + FieldAt(entries, i - 1), X + gap + w, end, s);
    }
    if (br2 >= 2) {
        for (int i = 1; i <= br1; ++i) {
            const int start = level1End(i);
            for (int j = 1; j <= br2; ++j) {
                const int end = Trunc(Y + (br3 * f - f) / 2 + (i - 1) * step1 + (j - 1) * step2);
                Line(g, X + 2 * gap + w, start + drop, X + 2 * gap + 2 * w, end + drop, kBlue, s);
                Label(g, c.row, black + FieldAt(entries, br1 + j - 1), X + 2 * gap + 2 * w, end, s);
                if (br3 == 1)
                    Label(g, c.row,
                          "#c#g000000000" + FieldAt(entries, i - 1) + FieldAt(entries, br1 + j - 1) + "#c",
                          X + 3 * gap + 2 * w + outcomeOffset, end, s);
            }
        }
    }
    if (br3 >= 2) {
        // The j loop runs to Br2 even when level 2 itself was not drawn.
        for (int i = 1; i <= br1; ++i)
            for (int j = 1; j <= br2; ++j) {
                const double base = Y + (i - 1) * step1 + (j - 1) * step2;
                const int start = Trunc(base + (br3 - mark) * f / 2);
                for (int k = 1; k <= br3; ++k) {
                    const double end = base + (k - 1) * f;
                    Line(g, X + 3 * gap + 2 * w, start + drop, X + 3 * gap + 3 * w, end + drop, kBlue, s);
                    Label(g, c.row, black + FieldAt(entries, br1 + br2 + k - 1), X + 3 * gap + 3 * w, end, s);
                    Label(g, c.row,
                          "#c#g000000000" + FieldAt(entries, i - 1) + FieldAt(entries, br1 + j - 1) +
                              FieldAt(entries, br1 + br2 + k - 1) + "#c",
                          X + 4 * gap + 3 * w + outcomeOffset, end, s);
                }
            }
    }
    if (br3 >= 2)
        Label(g, c.row, QStringLiteral("!iOutcomes!i"), X + 4 * gap + 3 * w + 25.0 * s, heading, s);
    else if (br2 >= 2)
        Label(g, c.row, QStringLiteral("!iOutcomes!i"), X + 3 * gap + 2 * w + 25.0 * s, heading, s);
}

} // namespace Diagrams
