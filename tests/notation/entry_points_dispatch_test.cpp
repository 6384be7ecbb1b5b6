// Question framing, row storing, label entry points and the diagram dispatch.
#include "DiagramDispatch.h"
#include "EquationObjects.h"
#include "MLMarkup.h"
#include "NotationTestSupport.h"

#include <stdexcept>

using namespace notation_test;

namespace {

// Exercises the EquationObjects functions that take no row or renderer as an argument: they find
// the current row and the renderer through shared state, so the fixture has to prepare that state
// before a test calls them.
class FramingTest : public NotationFixture {
  protected:
    void SetUp() override {
        NotationFixture::SetUp();
        // The arrays get their sizes before a test touches them. The tests use row 4 at most and
        // columns 2 to 6, so five rows and a second bound of 7 cover each access. iLoop then makes
        // row 1 the current one.
        K().NumberOfQuestions = 5;
        K().QuesAry.Redim(5, 7);
        K().aYPosForDraw.Redim(5);
        K().iLoop = 1;
    }
};

// The stored number is the item in column 5 plus iQNumAdj, so "7" with -6 gives "1". In a revision
// set the loop index replaces the item: loop 4 with 10 gives "14" and the "99" is ignored. A given
// label replaces the words and number of the heading but not the stored number. The label "blank"
// drops the heading, except on a worksheet, which keeps its "2.".
TEST_F(FramingTest, LabelsOfEachOutputKind) {
    struct Row {
        const char* name;
        bool ques, eg, wsh, sol, misc;
        int loop, adj;
        QString item, label;
        QString number, framed;
    } rows[] = {
        {"interactive", true, false, false, false, false, 1, -6, "7", "", "1",
         "#g000000255#b!iQuestion 1!i#b@#g000000000&T"},
        {"example sheet", false, true, false, false, false, 1, 0, "4", "", "4",
         "#g000000255#b!iExample 4!i#b@#g000000000&T"},
        {"worksheet", false, false, true, false, false, 1, 0, "3", "", "3",
         "#g000000255#b3.  #b#g000000000T"},
        {"solutions", false, false, false, true, false, 1, 0, "3", "", "3",
         "#g000000255#b3.  #b#g000000000T"},
        {"revision set", true, false, false, false, true, 4, 10, "99", "", "14",
         "#g000000255#b!iQuestion 14!i#b@#g000000000&T"},
        {"given label", true, false, false, false, false, 1, 0, "2", "Puzzle", "2",
         "#g000000255#b!iPuzzle!i#b@#g000000000&T"},
        {"blank", true, false, false, false, false, 1, 0, "2", "blank", "2", "#g000000000T"},
        {"blank on a worksheet", false, false, true, false, false, 1, 0, "2", "blank", "2",
         "#g000000255#b2.  #b#g000000000T"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The flags live in shared state that outlasts a pass of the loop, so all five are
        // assigned for each row; one left out would carry over from the row before.
        K().bQues = r.ques;
        K().bEg = r.eg;
        K().bWsh = r.wsh;
        K().bSol = r.sol;
        K().bMiscQues = r.misc;
        K().iLoop = r.loop;
        K().iQNumAdj = r.adj;
        // QuesF reads the item from column 5 of the current row and writes the number to column 6,
        // so both accesses must use the same index as iLoop.
        K().QuesAry(r.loop, 5) = r.item;
        EquationObjects::QuesF("T", r.label, true);
        EXPECT_EQ(K().QuesAry(r.loop, 6), r.number);
        EXPECT_EQ(K().QuesStr, r.framed);
    }
}

// With false as the last argument the number still reaches column 6, while QuesStr keeps its
// earlier text. The marker string shows that it was left alone rather than emptied.
TEST_F(FramingTest, WithoutComposeOnlyTheNumberIsStored) {
    K().bQues = true;
    K().QuesAry(1, 5) = "8";
    K().QuesStr = "earlier";
    EquationObjects::QuesF("T", "", false);
    EXPECT_EQ(K().QuesAry(1, 6), "8");
    EXPECT_EQ(K().QuesStr, "earlier");
}

// Column 3 is filled beforehand to show that storing a new row clears what an earlier question
// left there. Text goes to column 2 and graphics to column 4. The drawing height is 11 for a
// second argument of 0 and 55 for 2, which is 22 for each step.
TEST_F(FramingTest, NewEqStoresTheRow) {
    K().QuesAry(1, 3) = "old answer part";
    EquationObjects::NewEq("text", 0, 40, 0, "<o>Square</o>");
    EXPECT_EQ(K().QuesAry(1, 2), "text");
    EXPECT_EQ(K().QuesAry(1, 3), "");
    EXPECT_EQ(K().QuesAry(1, 4), "<o>Square</o>");
    EXPECT_EQ(K().aYPosForDraw(1), 11);
    EquationObjects::NewEq("text", 2, 40, 0, "");
    EXPECT_EQ(K().aYPosForDraw(1), 55);
}

TEST_F(FramingTest, LabelsAtTheirPointAndSize) {
    {
        Surface g;
        EquationObjects::Txt(g, 1, "AB#v", 30, 40, 1);
        EXPECT_EQ(g.first("A").state.TextSize, 13);
        EXPECT_EQ(g.first("A").args[0], 30);
        // The baseline lies below the given y by 5 plus the text size, so a label at 40 with size
        // 13 stands on 58.
        EXPECT_EQ(g.first("A").args[1], 40 + 5 + 13);
        EXPECT_TRUE(g.drawnStrings("v").isEmpty());
    }
    {
        Surface g;
        EquationObjects::Txt(g, 1, "AB", 30, 40, 2);
        // The size at scale 2 is 30, not twice the 13 of scale 1, so label sizes cannot be found
        // by multiplying the screen size.
        EXPECT_EQ(g.first("A").state.TextSize, 30);
    }
    {
        Surface g;
        EquationObjects::Txt(g, 1, "A#vB#v", 30, 40, 1);
        EXPECT_EQ(g.drawnStrings("v").size(), 1); // only the first is removed
    }
    {
        Surface g;
        // Unlike Txt, Txt2 leaves the first #v in the text, so one "v" is drawn. The style name
        // passed last comes with size 10 here instead of 13.
        EquationObjects::Txt2(g, 1, "A#v", 30, 40, 1, "QPAR3");
        EXPECT_EQ(g.first("A").state.TextSize, 10);
        EXPECT_EQ(g.drawnStrings("v").size(), 1);
    }
}

TEST_F(FramingTest, LabelEntryPointsUseTheInstalledRenderer) {
    Surface g;
    EquationObjects::Txt(g, 1, "#cAB#c", 100, 40, 1);
    // "AB" is 18 wide, two characters of 9. Centred on 100 it starts at 91, half its width to the
    // left, and the pen ends at 109. Finding that end in the fixture's renderer shows that it did
    // the drawing, though the call never names it.
    EXPECT_EQ(renderer->HorStart, 100 - 9 + 18);
    EXPECT_EQ(g.first("A").args[0], 91);
}

// --- Debug outline ---

TEST_F(FramingTest, DebugOutlineDrawsEachLineBoxAndBaselineOnlyWhenSwitchedOn) {
    // Picks out the outline by its colour, which keeps its boxes and baselines apart from
    // rectangles and lines that belong to the text.
    const auto magenta = [](const Surface& g, const QString& op) {
        QVector<fw::DrawCall> out;
        for (const fw::DrawCall& c : g.calls())
            if (c.op == op && c.state.ForeColor == QColor(255, 0, 255)) out << c;
        return out;
    };
    Surface plain;
    EquationObjects::Txt(plain, 1, "AB&CD", 100, 40, 1);
    EXPECT_TRUE(magenta(plain, "rect").isEmpty());

    QuestionsRenderer::DebugOutline = true;
    Surface g;
    EquationObjects::Txt(g, 1, "AB&CD", 100, 40, 1);
    // The switch is static and shared by all renderers. It goes off before the first ASSERT, which
    // can leave the test early and would otherwise keep outlines on for later tests.
    QuestionsRenderer::DebugOutline = false;
    const auto boxes = magenta(g, "rect");
    const auto lines = magenta(g, "line");
    // The counts are asserted rather than expected because the lines below index into both lists.
    ASSERT_EQ(boxes.size(), 2); // one box a line
    ASSERT_EQ(lines.size(), 2);
    const fw::DrawCall a = g.first("A");
    EXPECT_EQ(boxes[0].args[0], a.args[0]);           // starts where the text starts
    EXPECT_EQ(boxes[0].args[1], 40);                  // the row top of a label
    EXPECT_EQ(boxes[0].args[2], g.StringWidth("AB")); // as wide as the text
    EXPECT_EQ(lines[0].args[1], a.args[1]);           // the baseline the text stands on
    EXPECT_EQ(g.first("A").state.ForeColor, plain.first("A").state.ForeColor); // text colour kept
}

// --- Diagram dispatch ---

struct PainterCall {
    QString painter;
    // Recorder fills this struct by position. The five numbers share one type, so changing their
    // order here without changing it there would still compile and swap values silently.
    int row, scale, yOrigin, lineWidth, xOrigin;
    QString parameters;
    bool antiAlias;
};

// The painters are free functions with no state of their own, so they report through this list. It
// outlives a single test, which is why the fixture empties it.
std::vector<PainterCall> g_calls;

// The name is a template argument, so each table entry gets its own function and a call recorded
// under the wrong name reveals a wrong lookup. AntiAlias is copied during the call, because the
// surface may hold another value by the time a test looks.
template <const char16_t* Name> void Recorder(fw::Graphics& g, const DiagramDispatch::Call& c) {
    g_calls.push_back({QString::fromUtf16(Name), c.row, c.scale, c.yOrigin, c.lineWidth, c.xOrigin,
                       c.tags.Text(), g.AntiAlias});
}
void Failing(fw::Graphics& g, const DiagramDispatch::Call&) {
    // The colour is changed before the throw so that a test can tell whether the dispatch puts the
    // state back after a failure.
    g.ForeColor = QColor(255, 0, 0);
    throw std::runtime_error("damaged parameters");
}
// Draws through Txt, which is given no renderer, so the result shows which renderer is in force
// while a painter runs.
void Labelling(fw::Graphics& g, const DiagramDispatch::Call& c) {
    EquationObjects::Txt(g, c.row, c.tags.Str(u"Label"), c.xOrigin + 10, c.yOrigin + 20, c.scale);
}

// These are named arrays because a string literal cannot be a template argument; the address of a
// static array can.
constexpr char16_t kSquare[] = u"Square";
constexpr char16_t kKite[] = u"Kite";
constexpr char16_t kTriangle[] = u"DrawTriangle";
constexpr char16_t kHalfPlane[] = u"HalfPlane";
constexpr char16_t kCube[] = u"Cube";

// The last three entries are the special cases: a painter that throws, one that draws a label, and
// a name that is known but has no painter.
const DiagramDispatch::Entry kTestTable[] = {
    {u"Square", &Recorder<kSquare>},
    {u"Kite", &Recorder<kKite>},
    {u"DrawTriangle", &Recorder<kTriangle>},
    {u"HalfPlane", &Recorder<kHalfPlane>},
    {u"Cube", &Recorder<kCube>},
    {u"Circle", &Failing},
    {u"Table", &Labelling},
    {u"Pyramid", nullptr},
};

class DispatchTest : public NotationFixture {
  protected:
    void SetUp() override {
        NotationFixture::SetUp();
        g_calls.clear();
        DiagramDispatch::InstallTable(kTestTable);
    }
};

TEST_F(DispatchTest, EveryObjectGoesToThePainterOfItsName) {
    Surface g;
    // The origin is passed with y before x: 300 is yOrigin and 40 is xOrigin. The <o> pair is
    // consumed to find the painter, and the remaining tags reach it as its parameters.
    renderer->DrawGraphObj1(g, "<o>Square</o><XPos>10</XPos><YPos>20</YPos>", 1, 2, 300, 40);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].painter, "Square");
    EXPECT_EQ(g_calls[0].parameters, "<XPos>10</XPos><YPos>20</YPos>");
    EXPECT_EQ(g_calls[0].row, 1);
    EXPECT_EQ(g_calls[0].scale, 2);
    EXPECT_EQ(g_calls[0].yOrigin, 300);
    EXPECT_EQ(g_calls[0].xOrigin, 40);
    EXPECT_EQ(g_calls[0].lineWidth, 1);
}

// Objects are separated by @. Of the seven pieces here, the misspelt name, the empty piece, the
// one without a tag and the one with a null painter are passed over without stopping the rest,
// which leaves three calls.
TEST_F(DispatchTest, ObjectsAreDrawnInOrderAndUnknownOnesAreSkipped) {
    Surface g;
    renderer->DrawGraphObj1(g,
                            "<o>Kite</o><A>1</A>@<o>Kyte</o><A>2</A>@@no tag@<o>DrawTriangle</o><A>3</A>@"
                            "<o>Pyramid</o>@<o>halfplane</o>",
                            1, 1, 0, 0);
    ASSERT_EQ(g_calls.size(), 3u);
    EXPECT_EQ(g_calls[0].painter, "Kite");
    EXPECT_EQ(g_calls[1].painter, "DrawTriangle");
    EXPECT_EQ(g_calls[1].parameters, "<A>3</A>");
    EXPECT_EQ(g_calls[2].painter, "HalfPlane"); // names match ignoring case
    fw::RecordingGraphics r;
    EXPECT_FALSE(DiagramDispatch::Dispatch(r, "Pyramid", 0, "", 1, 0, 0)); // known, not built
    EXPECT_FALSE(DiagramDispatch::Dispatch(r, "NoSuchObject", 0, "", 1, 0, 0));
}

// Circle turns the colour red and then throws. The exception stays inside the dispatch, so Cube is
// still drawn, and the blue set beforehand is back afterwards. Failing records nothing, hence one
// call.
TEST_F(DispatchTest, APainterThatFailsLeavesTheRestDrawnAndTheStateAsItWas) {
    Surface g;
    g.ForeColor = QColor(0, 0, 255);
    renderer->DrawGraphObj1(g, "<o>Circle</o><R>x</R>@<o>Cube</o>", 1, 1, 0, 0);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].painter, "Cube");
    EXPECT_EQ(g.ForeColor, QColor(0, 0, 255));
}

TEST_F(DispatchTest, ScaleBelowOneReachesPaintersAsOne) {
    fw::RecordingGraphics g;
    ASSERT_TRUE(DiagramDispatch::Dispatch(g, "Cube", 1, "", 0, 0, 0));
    ASSERT_TRUE(DiagramDispatch::Dispatch(g, "Cube", 1, "", -3, 0, 0));
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[0].scale, 1);
    EXPECT_EQ(g_calls[1].scale, 1);
}

TEST_F(DispatchTest, SmoothTextSettingReachesThePainters) {
    Surface g;
    g.AntiAlias = true;
    renderer->DrawGraphObj1(g, "", 1, 1, 0, 0);
    EXPECT_TRUE(g.AntiAlias); // an empty string touches nothing
    EXPECT_TRUE(g_calls.empty());
    // The surface still has AntiAlias on at this point, so the false seen by the painter must come
    // from this setting, applied before the painter runs.
    K().bSmoothText = false;
    renderer->DrawGraphObj1(g, "<o>Cube</o>", 1, 1, 0, 0);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_FALSE(g_calls[0].antiAlias);
}

// Two renderers exist here. The label must move the pen of the one that dispatched and leave the
// fixture's at 0.
TEST_F(DispatchTest, PaintersDrawTheirLabelsWithTheRendererThatDispatched) {
    QuestionsRenderer printingRenderer;
    printingRenderer.bPrinting = true;
    Surface g;
    printingRenderer.DrawGraphObj1(g, "<o>Table</o><Label>AB</Label>", 1, 2, 100, 50);
    // Labelling adds 10 and 20 to the origin (50, 100), giving (60, 120). At scale 2 the 18 wide
    // "AB" takes 36, so the pen ends at 96. The baseline is 120 plus 5 doubled plus the size 30,
    // which is 160.
    EXPECT_EQ(printingRenderer.HorStart, 60 + 2 * 18);
    EXPECT_EQ(renderer->HorStart, 0);
    EXPECT_EQ(g.first("A").args[0], 60);
    EXPECT_EQ(g.first("A").args[1], 120 + 10 + 30);
    EXPECT_EQ(g.first("A").state.ForeColor, QColor(0, 0, 0)); // printed labels are black
}

// --- The tag reader over an object's markup ---

TEST(TagReader, ReadsOnlyTagsTheScanMeetsWithTheirFirstPair) {
    // XPos occurs twice when case is ignored, and the first value, 10, wins over 99. A number is
    // read from the leading digits, so "12abc" gives 12.
    const DiagramDispatch::TagReader r("<o>X</o><XPos>10</XPos><xpos>99</xpos><Flag>true</Flag><L>a b</L>"
                                       "<Flag2>yes</Flag2><Num>12abc</Num>");
    EXPECT_EQ(r.Int(u"XPos", 5), 10);
    EXPECT_EQ(r.Int(u"YPos", 5), 5); // absent: the default
    EXPECT_TRUE(r.Bool(u"Flag", false));
    EXPECT_FALSE(r.Bool(u"Flag2", true)); // only "True" is true
    EXPECT_TRUE(r.Bool(u"Missing", true));
    EXPECT_EQ(r.Str(u"L"), "a b");
    EXPECT_EQ(r.Dbl(u"Num", 0), 12);
}

// A complete pair is still read when damage follows it, so XPos gives 7 before the broken YPos.
// Numbers beyond the limit are held at kMaxNumber with their sign kept, which lets 1e300 fit an
// int.
TEST(TagReader, DamagedMarkupEndsTheScanAndBoundsNumbers) {
    const struct {
        const char* name;
        QString markup;
        int xpos;
    } cases[] = {
        {"closing tag without its end", "<XPos>7</XPos><YPos>3</YPo", 7},
        {"only an opening of a closing tag", "</", 0},
        {"closing before opening", "</XPos>4<XPos>", 0},
        {"huge number", "<XPos>1e300</XPos>", int(DiagramDispatch::TagReader::kMaxNumber)},
        {"huge negative number", "<XPos>-1e300</XPos>", -int(DiagramDispatch::TagReader::kMaxNumber)},
        {"not a number", "<XPos>abc</XPos>", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DiagramDispatch::TagReader r(c.markup);
        EXPECT_EQ(r.Int(u"XPos", 0), c.xpos);
    }
    const DiagramDispatch::TagReader unfinished("<YPos>3</YPo");
    // The default is -1 so that falling back to it differs from reading the 3 and from a plain 0.
    EXPECT_EQ(unfinished.Int(u"YPos", -1), -1); // its closing tag was never met
    // A long run of opening marks before a valid pair: the text that the reader keeps must not
    // exceed kMaxText, however long the input is.
    const DiagramDispatch::TagReader longText(QString(100000, QLatin1Char('<')) + "<X>1</X>");
    EXPECT_LE(longText.Text().size(), DiagramDispatch::TagReader::kMaxText);
}

// The reader finds each value once per object instead of searching the text for every
// tag; what it reads must stay what the markup reader gives for the same tag.
TEST(TagReader, ValuesAreThoseOfTheMarkupReader) {
    // The Kelvin sign is a character of its own whose lower case is the ordinary letter k, so a
    // match that ignores case has to treat the two as equal.
    const QString kelvin = QString(QChar(0x212A));
    const struct {
        const char* name;
        QString markup;
        QString tag;
    } cases[] = {
        {"plain", "<o>X</o><XPos>10</XPos>", "XPos"},
        {"other case in the text", "<xPOS>11</XpOs>", "XPos"},
        {"first pair only", "<A>1</A><A>2</A>", "A"},
        {"first closing ends the value", "<A>1</A>2</A>", "A"},
        {"closing before opening", "</A>4<A>5</A>", "A"},
        {"closing inside the opening's name", "<AB>1</A>2</AB>", "A"},
        {"nested opening marks", "<<A>>7</A>", "A"},
        {"value holding markup", "<A><B>3</B></A>", "A"},
        {"inner tag", "<A><B>3</B></A>", "B"},
        {"empty value", "<A></A>", "A"},
        {"opening missing", "x</A>", "A"},
        {"a name holding a space", "<A B>1</A B>", "A B"},
        {"Kelvin sign in the text", "<" + kelvin + "ey>9</key>", "Key"},
        {"Kelvin sign asked for", "<key>9</KEY>", kelvin + "ey"},
        {"non-ASCII name",
         QString::fromUtf8("<Gr\xc3\xb6\xc3\x9f"
                           "e>5</GR\xc3\x96\xc3\x9f"
                           "E>"),
         QString::fromUtf8("gr\xc3\xb6\xc3\x9f"
                           "e")},
        {"name with a closing mark", "<a>b>1</a>b>", "a>b"},
        {"name with an opening mark", "<a<b>1</a<b>", "a<b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DiagramDispatch::TagReader r(c.markup);
        const QString expected = ObjectsModule::MLExtractStr(c.markup, c.tag);
        // The expected value comes from the markup reader itself, so the two cannot drift apart
        // unnoticed. Where Has reports no tag, Str must return the default instead.
        EXPECT_EQ(r.Str(c.tag, QStringLiteral("absent")), r.Has(c.tag) ? expected : QStringLiteral("absent"));
    }
    // Values that are read (not the default) come out as the markup reader's.
    const DiagramDispatch::TagReader r("<xPOS>11</XpOs><A>1</A>2</A><AB>1</A>2</AB>");
    // Fixed values back up the comparison above, which also accepts an absent tag. For A the first
    // closing tag ends the value at "1", and neither the stray "2</A>" nor the later AB element
    // changes it.
    EXPECT_EQ(r.Str(u"XPos"), "11");
    EXPECT_EQ(r.Str(u"A"), "1");
}

} // namespace
