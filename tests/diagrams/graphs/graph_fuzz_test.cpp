// Random and damaged Graph objects of every family: nothing throws or hangs, every
// coordinate is finite, and every line and shape lies inside one of the boxes (or
// legend frames) that the paint drew.
#include "DiagramFixtures.h"
#include "DiagramTestSupport.h"

#include <cmath>
#include <random>

namespace {

using namespace DiagramTest;

// Pick draws uniformly from this table, so adding an entry also shifts every later draw of the
// seeded sequence and changes all the objects that follow.
const char* const kCodes[] = {"QSLG15", "QSLG16", "QSLG17", "QSLG19", "QSLG21", "QSLG22", "QSLG23", "QSLG24",
                              "QSLG25", "QSLG3",  "QSLG6",  "QSTA11", "QSTA12", "QSTA13", "QSTA17", "QSTA19",
                              "QRAT8",  "QRAT9",  "QRAP12", "QIND39", "QIND40", "QPAR1",  "QPAR3",  "QPAR4",
                              "QPAR6",  "QQFU28", "QPAR15", "QPAR16", "QPAR18", "QPAR19", "QPAR20", "QQFU27",
                              "QSIM11", "QPAR17", "XYZ",    ""};

// The values are kept as text because they are written straight into tags and must pass through
// the reader. 1e308 and -1e308 are finite on their own, but the span between them overflows a
// double to infinity, so a range built from both tests more than the "inf" entry does.
const char* const kNumbers[] = {"0",   "-0",  "1",   "-1",         "2",           "3",     "0.5",    "-2.5",
                                "12",  "-12", "100", "1e6",        "-1e6",        "1e308", "-1e308", "nan",
                                "inf", "abc", "",    "2147483647", "-2147483648", "0.0004"};

class GraphFuzz : public PainterFixture {};

struct Rng {
    // The fixed seed repeats the same objects on every run of one build. The mapping done by
    // uniform_int_distribution is left to the standard library, so another library may produce
    // other objects from it.
    std::mt19937 gen{20261217};
    // n must be at least 1, since an empty interval is undefined for the distribution. Callers
    // that pick a position in a string therefore pass size + 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); }
    bool Coin() { return Pick(2) == 0; }
    QString Number() {
        if (Pick(3) == 0) return QLatin1String(kNumbers[Pick(int(std::size(kNumbers)))]);
        // Two thirds of the numbers are tame: 7 becomes "7" or, divided by 4, "1.75". They keep
        // enough objects drawable for the count at the end of the test.
        return QString::number(std::uniform_int_distribution<int>(-20, 20)(gen) / (Coin() ? 1.0 : 4.0));
    }
};

QString Pair(const QString& tag, const QString& value) {
    return "<" + tag + ">" + value + "</" + tag + ">";
}

QString RandomObject(Rng& r) {
    const int rows = r.Pick(9);
    // Two columns, one x and y pair, come up three times in eight. Ten columns make five pairs,
    // one for each of five boxes.
    const int cols = std::array{0, 1, 2, 2, 2, 3, 4, 10}[r.Pick(8)];
    QStringList fields;
    // One time in three the list length ignores the declared size. A table of 8 by 10 may then get
    // 12 fields instead of 80, or a table without rows may get 39.
    for (int k = r.Pick(3) == 0 ? r.Pick(40) : rows * cols; k > 0; --k)
        fields << r.Number();
    QString text = Pair("XYCoordDim1", QString::number(rows)) + Pair("XYCoordDim2", QString::number(cols)) +
                   Pair("XYCoordinates", fields.join(';')) +
                   Pair("LocalQues", kCodes[r.Pick(int(std::size(kCodes)))]);
    // These tags take their text from Number too, so a whole-number setting can receive "1.75",
    // "abc" or "nan".
    const char* const ints[] = {"TickSize", "NumberGraphs", "ExtraMargin",  "DivY",      "PassU",    "PassV",
                                "PassY",    "IntCChoice",   "AdjXAxisText", "XYICSDim1", "XYICSDim2"};
    const char* const bools[] = {"ShowParabola",   "HorVer",        "bShowTP",        "bShowXYICs",
                                 "bShowIntersect", "ShowReqRegion", "ShowYequalX2",   "ShowDashedLine",
                                 "ExcludeXICs",    "FillExclude",   "ShowAxisArrows", "ShowArrows",
                                 "BoldTicks",      "FontBlack2",    "OneGraph"};
    for (const char* t : ints)
        if (r.Coin()) text += Pair(t, r.Number());
    for (const char* t : bools)
        if (r.Coin()) text += Pair(t, r.Coin() ? "True" : "False");
    if (r.Coin()) {
        QStringList ics;
        // The list holds 0 to 11 fields whatever XYICSDim1 and XYICSDim2 say, as those are drawn
        // separately above. Half of the fields are forced to 0 because an intercept has a zero
        // coordinate.
        for (int k = r.Pick(12); k > 0; --k)
            ics << (r.Coin() ? "0" : r.Number());
        text += Pair("XYICS", ics.join(';'));
    }
    if (r.Coin()) text += Pair("BarGraphXLblData", "a;b;c;d;e");
    return text;
}

// Takes its own copy of the text, so the fixture strings in the caller's list stay intact for
// later rounds.
QString Damage(QString s, Rng& r) {
    switch (r.Pick(4)) {
    case 0:
        return s.left(r.Pick(int(s.size()) + 1));
    case 1:
        // A position equal to the size removes nothing, and QString::remove stops at the end when
        // fewer than the drawn 0 to 29 characters are left.
        return s.remove(r.Pick(int(s.size()) + 1), r.Pick(30));
    case 2:
        // Inserts one to six characters that carry meaning in tags, lists or numbers, so the
        // damage hits the syntax and not just the values.
        for (int k = r.Pick(6) + 1; k > 0; --k)
            s.insert(r.Pick(int(s.size()) + 1), QString("<>/;-.e0")[r.Pick(7)]);
        return s;
    default:
        return s;
    }
}

QRectF Extent(const fw::DrawCall& c) {
    if (c.op == "object" && c.object) {
        const auto& o = *c.object;
        // The union is needed because either path may reach further. An empty path gives a null
        // rectangle, which united ignores.
        const QRectF r = o.OutlinePath().boundingRect().united(o.InteriorPath().boundingRect());
        // Half of the pen lies outside the path. The lower bound of 0 keeps a negative width from
        // shrinking the extent.
        const double pen = std::max(0.0, o.BorderWidth) / 2;
        return r.adjusted(-pen, -pen, pen, pen).translated(c.args[0], c.args[1]);
    }
    if (c.op == "line")
        return QRectF(QPointF(c.args[0], c.args[1]), QPointF(c.args[2], c.args[3])).normalized();
    if (c.args.size() >= 4) return QRectF(c.args[0], c.args[1], c.args[2], c.args[3]).normalized();
    return QRectF(c.args.value(0), c.args.value(1), 0, 0);
}

// Must pass before any containment check: comparisons with NaN are false, so a rectangle test that
// looks for violations could let such a coordinate through.
bool Finite(const fw::DrawCall& c) {
    for (double a : c.args)
        if (!std::isfinite(a)) return false;
    for (const QPointF& p : c.points)
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return false;
    return true;
}

} // namespace

TEST_F(GraphFuzz, RandomAndDamagedObjectsStayInsideTheirBoxes) {
    Rng r;
    QStringList bases;
    for (const Fixture& f : Fixtures())
        if (f.object == "Graph") bases << f.params;
    // Pick needs a non-empty list, so the test stops here when the fixtures hold no Graph object.
    ASSERT_FALSE(bases.isEmpty());
    int drawn = 0, runs = 0;
    for (int i = 0; i < 2500; ++i) {
        const QString body = r.Pick(3) == 0 ? bases[r.Pick(int(bases.size()))] : RandomObject(r);
        const QString params = Damage(body, r);
        // Follows the loop counter and not the generator: half of the rounds run at scale 1, a
        // quarter each at 2 and 3.
        const int scale = std::array{1, 1, 2, 3}[i % 4];
        fw::RecordingGraphics g(4000, 3000, fw::FixedMetrics{0.5, 0.0, 0.8, 1.0});
        ASSERT_NO_THROW(DiagramDispatch::Dispatch(g, "Graph", 1, params, scale, 5, 7))
            << params.toStdString();
        ++runs;
        // The boxes and legend frames: the white-filled rectangles.
        QVector<QRectF> frames;
        // The frames come from the recording itself, so the test does not repeat the layout
        // arithmetic. A paint that draws without any white rectangle fails below, as nothing can
        // contain its calls.
        for (const Placed& p : Shapes(g, fw::Object2D::Kind::Rect)) {
            const auto& rect = static_cast<const fw::RectShape&>(*p.shape);
            // A shape's position is its centre, hence the half sizes. The slack of 2 units per
            // scale step covers the pen and the pulled-in frames: at scale 2 a box 500 wide is
            // drawn 497 wide.
            if (rect.FillColor == QColor(255, 255, 255))
                frames << QRectF(p.at.x() - rect.Width / 2, p.at.y() - rect.Height / 2, rect.Width,
                                 rect.Height)
                              .adjusted(-2 * scale, -2 * scale, 2 * scale, 2 * scale);
        }
        if (!g.calls().isEmpty()) ++drawn;
        for (const fw::DrawCall& c : g.calls()) {
            ASSERT_TRUE(Finite(c)) << c.op.toStdString() << " from " << params.toStdString();
            // The renderer's own calls (characters, minus signs, fraction bars) belong to
            // labels: they start near their box and may run past its right edge.
            if (c.op != "object") {
                const QPointF at(c.args.value(0), c.args.value(1));
                bool near = false;
                // At scale 1 a box from 10 to 178 is stored as 8 to 180, so its text may start
                // anywhere from -52 to 340 across.
                for (const QRectF& f : frames)
                    near |= f.adjusted(-60 * scale, -40 * scale, 160 * scale, 40 * scale).contains(at);
                ASSERT_TRUE(near) << "text at " << at.x() << "," << at.y() << " from "
                                  << params.toStdString();
                continue;
            }
            const QRectF e = Extent(c);
            // One single frame must hold the whole shape; lying partly in each of two neighbouring
            // boxes is not enough.
            bool inside = false;
            for (const QRectF& f : frames)
                inside |= f.contains(e);
            ASSERT_TRUE(inside) << c.op.toStdString() << " at " << e.x() << "," << e.y() << " " << e.width()
                                << "x" << e.height() << " scale " << scale << " from "
                                << params.toStdString();
        }
    }
    // Many objects drew something: the checks above looked at real drawing.
    EXPECT_GT(drawn, runs / 4);
}
