// Text that reaches the renderer may come from a saved file: random or damaged markup
// must never crash, hang or draw outside the surface it is drawn on.
#include "NotationTestSupport.h"

#include <QRectF>
#include <cmath>
#include <random>

using namespace notation_test;

namespace {

const char* const kFragments[] = {
    "!f[", "]/[",        "]",        "[",       "!r",    "!r!f[", "^",     "^^",       "#s",
    "#e",  "#L05",       "#L9",      "#y03",    "#z0",   "#y99",  "#{1",   "#}1",      "#{2",
    "#{9", "#{3x-12+05", "#{3",      "#1",      "#2",    "#(2",   "#)9",   "#g255000", "#g999999999",
    "#g",  "#k-99",      "#k999",    "#j050",   "#h-50", "#o100", "#r-99", "#r",       "#n",
    "#c",  "#f",         "#w7",      "#w",      "#-",    "-",     "&",     "&&",       "@",
    "@&",  "= ",         "!l",       "!g",      "!u",    "!n",    "!v",    "!d",       "!q",
    "!p",  "!s",         "!x",       "!o",      "#t",    "#p",    "#u",    "#m",       "#d",
    "#a",  "!c",         "!z",       "!e",      "!3",    "!9",    "!a",    "!t",       "!b",
    "#i",  "#b",         "!i",       "#q",      "#v",    "a",     "x",     "7",        " ",
    ".  ", "Solution",   "Question", "Example", "!",     "#",     "\n",    "\t",       "<",
    "é",
};

QString randomMarkup(std::mt19937& rng) {
    std::uniform_int_distribution<int> count(0, 60);
    std::uniform_int_distribution<int> fragment(0, int(std::size(kFragments)) - 1);
    std::uniform_int_distribution<int> raw(1, 0x2FF);
    QString text;
    const int n = count(rng);
    for (int i = 0; i < n; ++i) {
        if (fragment(rng) % 9 == 0)
            text += QChar(raw(rng));
        else
            text += QString::fromUtf8(kFragments[fragment(rng)]);
    }
    return text;
}

// True when the recorded call stays on the surface: lines lie inside it, everything
// else at least touches it (the device clips the rest).
bool onSurface(const fw::DrawCall& c, const QRectF& box, const fw::FixedMetrics& m) {
    for (double a : c.args)
        if (!std::isfinite(a)) return false;
    const QRectF tolerant = box.adjusted(-0.5, -0.5, 0.5, 0.5);
    if (c.op == "line")
        return tolerant.contains(c.args[0], c.args[1]) && tolerant.contains(c.args[2], c.args[3]);
    QRectF shape;
    if (c.op == "string") {
        const double size = c.state.TextSize > 0 ? c.state.TextSize : 12;
        shape = QRectF(c.args[0], c.args[1] - m.ascent * size, c.text.size() * m.charWidth * size,
                       m.height * size);
    } else if (!c.points.isEmpty()) {
        double x0 = c.points[0].x(), x1 = x0, y0 = c.points[0].y(), y1 = y0;
        for (const QPointF& p : c.points) {
            x0 = std::min(x0, p.x());
            x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y());
            y1 = std::max(y1, p.y());
        }
        shape = QRectF(QPointF(x0, y0), QPointF(x1, y1));
    } else if (c.args.size() >= 4) {
        shape = QRectF(c.args[0], c.args[1], c.args[2], c.args[3]).normalized();
    } else {
        return false;
    }
    const double pen = std::max(c.state.PenWidth, c.state.PenHeight);
    return shape.adjusted(-pen, -pen, pen, pen).intersects(tolerant) || tolerant.contains(shape.topLeft());
}

// The bytes of a literal, NUL bytes included (a hex escape is closed by splitting the
// literal where a hex digit follows it).
template <size_t N> QByteArray rawBytes(const char (&bytes)[N]) {
    return QByteArray(bytes, qsizetype(N - 1));
}

class DamagedMarkupTest : public NotationFixture {};

TEST_F(DamagedMarkupTest, RandomMarkupStaysOnTheSurface) {
    std::mt19937 rng(20261217);
    std::uniform_int_distribution<int> startX(-1, 380), scale(1, 3), coin(0, 1), fixed(-1, 250);
    const fw::FixedMetrics metrics{0.6, 0.0, 0.8, 1.0};
    for (int i = 0; i < 400; ++i) {
        const QString text = randomMarkup(rng);
        SCOPED_TRACE(text.toStdString());
        fw::RecordingGraphics g(400, 300, metrics);
        const bool label = coin(rng);
        const int s = scale(rng);
        K().bQues = coin(rng);
        K().bWsh = !K().bQues && coin(rng);
        K().bCopy = coin(rng);
        renderer->bPrinting = s > 1;
        ASSERT_NO_THROW(renderer->DrawEq1(g, i % 4 - 1, text, startX(rng), label ? fixed(rng) : -1, 0,
                                          label ? -1 : 40, label, label ? 0.1 : 0.0, s, 0, 50,
                                          label ? "QPAR1" : ""));
        const QRectF box(0, 0, 400, 300);
        for (const fw::DrawCall& c : g.calls())
            ASSERT_TRUE(onSurface(c, box, metrics)) << c.op.toStdString();
        EXPECT_LT(g.calls().size(), 40 * (text.size() + 1));
        // The surface's pen comes back to 1 x 1 and raised text does not carry over.
        EXPECT_EQ(g.PenWidth, 1);
        EXPECT_FALSE(renderer->bPowerOn);
    }
}

TEST_F(DamagedMarkupTest, RandomGraphicsStringsDrawNothingUnknown) {
    std::mt19937 rng(7);
    for (int i = 0; i < 200; ++i) {
        QString graphics = randomMarkup(rng);
        graphics.replace("a", "<o>");
        graphics.replace("x", "</o>");
        SCOPED_TRACE(graphics.toStdString());
        fw::RecordingGraphics g(400, 300);
        ASSERT_NO_THROW(renderer->DrawGraphObj1(g, graphics, 0, 1, 0, 0));
        EXPECT_TRUE(g.calls().isEmpty()); // no painter is registered here
    }
}

TEST_F(DamagedMarkupTest, LongDamagedLinesStayBounded) {
    const QString manyOpenFractions = QString("!f[1").repeated(5000);
    const QString manyRoots = QString("!r").repeated(5001) + "7";
    const QString oversized = QString("a").repeated(QuestionsRenderer::kMaxTextLength + 500);
    const QString farMoves = QString("#k999#h999#r999#o999x&").repeated(4000);
    for (const QString& text : {manyOpenFractions, manyRoots, oversized, farMoves}) {
        fw::RecordingGraphics g(400, 300);
        ASSERT_NO_THROW(draw(g, text, 100, 0, 12));
        EXPECT_LE(std::abs(renderer->HorStart), QuestionsRenderer::kMaxOffset + 100000);
    }
}

// A move field may hold a number in exponent form ("9e9"): the move is then far larger
// than any surface, and the row or pen it moves stops at the largest offset instead of
// wrapping round to the other side.
TEST_F(DamagedMarkupTest, FarMovesStopAtTheLargestOffset) {
    constexpr int far = QuestionsRenderer::kMaxOffset;
    struct Row {
        const char* name;
        QString text;
        int scale;
        double x, y; // where "b" is drawn (y: its baseline)
    } rows[] = {
        // "a" is 9 wide; the baseline is the row + 5 + 15 (x 3 at scale 3).
        {"all rows far down", "a#r9e9b", 1, 9, far + 20},
        {"text row far down", "a#h9e9b", 1, 9, far + 20},
        {"text row at print scale", "a#h8e8b", 3, 27, far + 60},
        {"lower row far down", "a#o9e9&b", 1, 0, far + 22 + 20},
        {"pen far right", "a#k9e9b", 1, far, 120},
        {"pen far past the column", "x = 1#j9e9b", 1, far, 120},
        {"note of a line moved far down", "a#r9e9#{1b", 1, 9 + 9 + 50, far + 20},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Surface g(2.0 * far, 2.0 * far);
        draw(g, r.text, 100, 0, r.scale);
        const auto b = g.drawnStrings("b");
        EXPECT_EQ(b.size(), 1);
        EXPECT_EQ(b.value(0).args.value(0), r.x);
        EXPECT_EQ(b.value(0).args.value(1), r.y);
    }
}

// The term under the rule of a cross figure is the sum of its two numbers. A number
// field may read as a number in exponent form ("9e9", taken as the largest Integer):
// the sum then stops at the largest offset instead of wrapping round to a negative term.
TEST_F(DamagedMarkupTest, FarFactorsOfACrossFigureAddWithoutWrapping) {
    const QString far = QString::number(QuestionsRenderer::kMaxOffset);
    struct Row {
        const char* name;
        QString text;
        QString sumTerm; // the characters drawn under the rule
    } rows[] = {
        {"ordinary factors", "#{3x002003#}3", "5x"},
        {"far first factor", "#{3x9e9003#}3", far + "x"},
        {"both factors far", "#{3x9e99e9#}3", far + "x"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Surface g;
        draw(g, r.text, 100, 0);
        // The sum term stands on the lowest row of the figure, drawn one character at a time.
        double lowest = 0;
        for (const fw::DrawCall& c : g.ops("string"))
            lowest = std::max(lowest, c.args.value(1));
        QString term;
        for (const fw::DrawCall& c : g.ops("string"))
            if (c.args.value(1) == lowest) term += c.text;
        EXPECT_EQ(term.toStdString(), r.sumTerm.toStdString());
    }
}

// Texts that a fuzzer built from saved exercise files (raw bytes, read as UTF-8 the way
// the file reader reads them) and texts that pile far moves on one another: each is
// drawn at screen and print scales, as question text and as a label, without
// overflowing a row or the pen.
TEST_F(DamagedMarkupTest, HostileTextsDrawSafely) {
    struct Row {
        const char* name;
        QByteArray bytes;
    } rows[] = {
        {"fuzzed repeated row moves", rawBytes("]@\xff#r4e#g255000f[#r\x00]@\xff#r4e9&bc")},
        {"fuzzed text move in a note", rawBytes("}}}!f[\x06\x06\x06"
                                                "2 .  g8\x00\x13#{1]''9\xb5"
                                                "f\xe6\xe6\x00\x00#h8e8[(#c]]/[g+&")},
        {"every move far, many lines", QByteArray("#h9e9#o9e9#r9e9#j9e9#k9e9x = 1&").repeated(200)},
        {"far moves in notes", QByteArray("a#r9e9#{1#h9e9#k9e9b#}1&").repeated(200)},
        // The two numbers of a cross figure are added for the term under its rule.
        {"fuzzed cross figure with a far factor", rawBytes("#{3x9e9003")},
        {"cross figure with both factors far", QByteArray("2x + 3#{3x9e99e9#}3&").repeated(50)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const QString text = QString::fromUtf8(r.bytes);
        for (int s : {1, 2, 3, 6}) {
            for (bool label : {false, true}) {
                Surface g(400, 300);
                ASSERT_NO_THROW(renderer->DrawEq1(g, 1, text, 0, label ? 40 : -1, 0, label ? -1 : 40, label,
                                                  label ? 0.1 : 0.0, s, 0, 50, QString()));
                EXPECT_LE(std::abs(renderer->HorStart), QuestionsRenderer::kMaxOffset + 100000);
            }
        }
    }
}

} // namespace
