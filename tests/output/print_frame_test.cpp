// The page frame and the placing of questions, measured on the recording surface:
// columns, page breaks, questions too tall for a page, empty and damaged sets, and the
// progress window closed on every way out.
#include "AlgebraCompKestal.h"
#include "PrintLayout.h"
#include "RecordingTarget.h"
#include "ResultsHooks.h"

#include <gtest/gtest.h>

using namespace ChangePresentation1;
using printtest::RecordingTarget;

namespace {

// One printer and the frame it must give. With s as the scale, rh is 22 * s in these rows, and the
// horizontal values split the usable width U in two around a gap of 20 * s.
struct FrameCase {
    const char* name;
    PrinterGeometry geometry;
    bool analysis;
    // Worked for no_margin_300dpi: 300 / 96 cut to a whole number gives s = 3; U = 2550 - 200 =
    // 2350; C = 2350 / 2 - 30 = 1145; R = 200 + 1175 + 30 = 1405; P = 2550 / 2 = 1275; B = 3300 -
    // 55 * 3 = 3135. With analysis set, B lies only 33 * s above the page bottom, as in 13465 -
    // 396 = 13069.
    int s, L, U, C, R, P, rh, B;
};

class PageFrameValues : public ::testing::TestWithParam<FrameCase> {};

TEST_P(PageFrameValues, FollowTheFrameRules) {
    const FrameCase& c = GetParam();
    const PageFrame f = PageFrame::From(c.geometry, c.analysis);
    EXPECT_EQ(f.s, c.s);
    EXPECT_EQ(f.L, c.L);
    EXPECT_EQ(f.U, c.U);
    EXPECT_EQ(f.C, c.C);
    EXPECT_EQ(f.R, c.R);
    EXPECT_EQ(f.P, c.P);
    EXPECT_EQ(f.rh, c.rh);
    EXPECT_EQ(f.B, c.B);
}

// The lambda at the end names each test after its row, so a row's name must be unique and made of
// letters, digits and underscores, which GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Printers, PageFrameValues,
    ::testing::Values(
        // A4 at 1200 dpi with 12 mm margins: the left margin lies inside the paper margin.
        FrameCase{
            "a4_1200dpi", {1200, -567, 8787, 13465, 9921}, false, 12, 0, 8787, 4273, 4513, 4393, 264, 12805},
        FrameCase{"a4_1200dpi_analysis",
                  {1200, -567, 8787, 13465, 9921},
                  true,
                  12,
                  0,
                  8787,
                  4273,
                  4513,
                  4393,
                  264,
                  13069},
        // A printer without margins: 200 pixels of left margin.
        FrameCase{
            "no_margin_300dpi", {300, 0, 2550, 3300, 2550}, false, 3, 200, 2350, 1145, 1405, 1275, 66, 3135},
        // Below 96 dpi the scale stays 1.
        FrameCase{"low_resolution", {72, -18, 576, 756, 612}, false, 1, 182, 394, 187, 389, 288, 22, 701}),
    [](const auto& info) { return std::string(info.param.name); });

// A set held in the session state: each row's question text, rows and width.
struct Row {
    QString text;
    // Height in rows. It is taken as given and not counted from the text, so the two must be kept
    // in step by hand; a negative value makes a range that ends before it starts.
    int rows;
    // Width in unscaled units: at scale 10, a width of 600 takes 6000 device pixels.
    int width;
};

// Fills the shared session state that DrawQuestionSet reads. It resets that state first, so a test
// that wants a different value must set it after this call.
void loadSet(const QVector<Row>& rows) {
    AlgebraCompKestal::ResetProperties();
    auto& K = AlgebraCompKestal::P();
    K.bEg = true;
    K.sCopyright = QStringLiteral("Copyright - Velquin");
    const int n = int(rows.size());
    K.NumberOfQuestions = n;
    K.QuesAry.Redim(n, 7);
    K.ArrayRange.Redim(n + 1, 2);
    K.aFinalCanvasWidthForDraw.Redim(n);
    int at = 0;
    // The session arrays count from 1 and the vector from 0, hence the i - 1.
    for (int i = 1; i <= n; ++i) {
        K.QuesAry(i, 2) = rows[i - 1].text;
        // Ranges follow one another: rows of 2, 4 and 2 give 0-2, 2-6 and 6-8.
        K.ArrayRange(i, 1) = at;
        K.ArrayRange(i, 2) = at + rows[i - 1].rows;
        // A negative row count must not pull the next question's start back: with -5 then 2 rows
        // the ranges are 0 to -5 and 0 to 2.
        at += std::max(0, rows[i - 1].rows);
        K.aFinalCanvasWidthForDraw(i) = rows[i - 1].width;
    }
}

QString lines(int n) {
    QStringList parts;
    for (int k = 1; k <= n; ++k)
        parts << QStringLiteral("&Line %1").arg(k);
    return parts.join(QLatin1Char('@'));
}

// A printer of 960 dpi: scale 10, pages of 7000 x 5000 device pixels.
PageFrame frame10() {
    // The tests below rely on these results: L = 0, U = 7000, R = 3600, rh = 220 and B = 5000 -
    // 550 = 4450.
    return PageFrame::From({960, -200, 7000, 5000, 7400}, false);
}

// Counts how often the progress window is asked to close. The tests expect at least one call, not
// exactly one, so closing twice is allowed.
class ProgressHook : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = Results::CurrentHooks();
        // Starts from a copy of the current hooks, so that only the closing hook differs during
        // the test.
        Results::Hooks h = saved;
        h.closeProgressWindow = [this] { ++closed; };
        Results::SetHooks(h);
    }
    // The installed hook captures this fixture, so the earlier hooks must return before the
    // fixture is destroyed. GoogleTest runs this after a failed assertion in the test body too.
    void TearDown() override { Results::SetHooks(saved); }
    Results::Hooks saved;
    int closed = 0;
};

using QuestionPlacing = ProgressHook;

TEST_F(QuestionPlacing, NarrowQuestionsPairUpInTwoColumns) {
    loadSet({{QStringLiteral("&One"), 2, 100},
             {QStringLiteral("&Two"), 4, 100},
             {QStringLiteral("&Three"), 2, 100}});
    const PageFrame f = frame10();
    RecordingTarget target(f.W, f.H);
    const PrintReport r = DrawQuestionSet(target, f);
    ASSERT_EQ(r.boxes.size(), 3);
    EXPECT_EQ(r.boxes[0].box.left(), f.L);
    EXPECT_EQ(r.boxes[1].box.left(), f.R);
    EXPECT_EQ(r.boxes[1].box.top(), r.boxes[0].box.top()) << "the right partner is level with the left";
    EXPECT_EQ(r.boxes[2].box.left(), f.L);
    // One empty row below the taller of the pair.
    EXPECT_EQ(r.boxes[2].box.top(), r.boxes[1].box.top() + 4 * f.rh + f.rh);
    EXPECT_EQ(r.pages, 1);
    EXPECT_GE(closed, 1);
}

TEST_F(QuestionPlacing, WideQuestionStaysInTheLeftColumn) {
    // In the right column the second question would end at 3600 + 600 * 10 = 9600, beyond the 7000
    // available.
    loadSet({{QStringLiteral("&One"), 2, 100}, {QStringLiteral("&Wide"), 2, 600}});
    const PageFrame f = frame10();
    RecordingTarget target(f.W, f.H);
    const PrintReport r = DrawQuestionSet(target, f);
    ASSERT_EQ(r.boxes.size(), 2);
    EXPECT_EQ(r.boxes[1].box.left(), f.L) << "R + width would pass the printable width";
}

// A question whose row records a width beyond the usable width (a diagram's canvas of
// 800 units) is still drawn at the print scale: its text is as large as its neighbours'.
TEST_F(QuestionPlacing, QuestionWiderThanThePageKeepsThePrintSize) {
    loadSet({{QStringLiteral("&One"), 2, 100},
             {QStringLiteral("&Two"), 2, 800},
             {QStringLiteral("&Three"), 2, 100}});
    const PageFrame f = frame10();
    // Guards the premise: 8000 pixels against 7000. If the frame changed so that the question
    // fitted, the test would prove nothing.
    ASSERT_GT(800 * f.s, f.U);
    RecordingTarget target(f.W, f.H);
    const PrintReport r = DrawQuestionSet(target, f);
    ASSERT_EQ(r.boxes.size(), 3);
    for (const QuestionBox& q : r.boxes)
        EXPECT_EQ(q.scale, f.s) << "question " << q.question;
    EXPECT_EQ(r.boxes[1].box.left(), f.L) << "too wide for the right column";
    // The letters are looked up as separate draw calls. "T" begins both "Two" and "Three", so "h"
    // is what singles out the third question.
    for (const char* text : {"O", "T", "h"}) {
        const auto drawn = target.graphics.strings();
        bool found = false;
        for (const fw::DrawCall& c : drawn)
            if (c.text == QLatin1String(text)) {
                found = true;
                EXPECT_EQ(c.state.TextSize, 15 * f.s) << text;
            }
        // Without this check, a letter that was not drawn at all would pass unnoticed, as the size
        // is compared only on a match.
        EXPECT_TRUE(found) << text;
    }
}

TEST_F(QuestionPlacing, QuestionTallerThanAPageShrinksToFitAboveTheFooter) {
    // Sixty rows need 60 * 220 = 13200 pixels at full scale, against B = 4450. To fit, the scale
    // must fall to about 3.37 or less, since 60 * 22 * 3.37 is roughly 4450.
    loadSet({{QStringLiteral("&Short"), 2, 100}, {lines(60), 60, 300}, {QStringLiteral("&After"), 2, 100}});
    const PageFrame f = frame10();
    RecordingTarget target(f.W, f.H);
    const PrintReport r = DrawQuestionSet(target, f);
    ASSERT_EQ(r.boxes.size(), 3);
    const QuestionBox& tall = r.boxes[1];
    EXPECT_LT(tall.scale, f.s);
    EXPECT_LE(tall.box.bottom(), f.B);
    EXPECT_EQ(tall.box.top(), 0) << "starts its own page";
    EXPECT_EQ(tall.page, 2);
    // Shrunk, it is narrow enough for the next question to sit beside it.
    EXPECT_EQ(r.boxes[2].page, 2);
    // At that scale the tall question is about 1000 pixels wide, well short of R = 3600, and the
    // next one ends at 3600 + 1000 = 4600.
    EXPECT_EQ(r.boxes[2].box.left(), f.R);
    EXPECT_EQ(r.boxes[2].box.top(), 0);
    EXPECT_EQ(r.pages, 2);
    // The report and the surface count pages separately, and the two must agree.
    EXPECT_EQ(target.pages, 2);
}

TEST_F(QuestionPlacing, DrawingIsClippedAboveTheFooterEvenWhenItCannotShrink) {
    // At scale 1 nothing smaller is possible: the clip keeps the footer clear.
    loadSet({{lines(80), 80, 300}});
    // This gives s = 1 and B = 1000 - 55 = 945, while 80 rows need 80 * 22 = 1760 pixels.
    const PageFrame f = PageFrame::From({96, 0, 800, 1000, 800}, false);
    RecordingTarget target(f.W, f.H);
    const PrintReport r = DrawQuestionSet(target, f);
    ASSERT_EQ(r.boxes.size(), 1);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(target.clips.isEmpty());
    // Top plus height is the edge just past the clip; QRect::bottom() would give one pixel less.
    for (const QRect& clip : target.clips)
        EXPECT_LE(clip.top() + clip.height(), f.B);
}

TEST_F(QuestionPlacing, NoQuestionsPrintsTheHeaderOnlyAndClosesProgress) {
    loadSet({});
    const PageFrame f = frame10();
    RecordingTarget target(f.W, f.H);
    const PrintReport r = DrawQuestionSet(target, f);
    EXPECT_TRUE(r.boxes.isEmpty());
    EXPECT_EQ(r.pages, 1);
    // An empty set still counts as one page, but no page label is drawn on it.
    for (const auto& call : target.graphics.strings())
        EXPECT_NE(call.text, QStringLiteral("Page"));
    EXPECT_GE(closed, 1);
}

// The blue rule under the header is a line of its own, as wide as the print scale; the
// pen and colour the first question finds on the page are the page's, not the rule's.
TEST_F(QuestionPlacing, HeaderRuleKeepsThePagePen) {
    // With no questions, the header's rule is the only line that can be recorded, which makes the
    // count of one below exact.
    loadSet({});
    const PageFrame f = frame10();
    RecordingTarget target(f.W, f.H);
    DrawQuestionSet(target, f);
    const auto& calls = target.graphics.calls();
    int rules = 0;
    for (const fw::DrawCall& c : calls)
        if (c.op == QLatin1String("line")) {
            ++rules;
            EXPECT_EQ(c.state.PenWidth, f.s);
            EXPECT_EQ(c.state.ForeColor, QColor(0, 0, 255));
        }
    EXPECT_EQ(rules, 1);
    // The rule was drawn with a pen of 10, so finding 1 here shows that the surface's own pen was
    // put back.
    EXPECT_EQ(target.graphics.PenWidth, 1);
    EXPECT_EQ(target.graphics.PenHeight, 1);
}

TEST_F(QuestionPlacing, RowsOutOfOrderGiveNoNegativeHeight) {
    loadSet({{QStringLiteral("&One"), -5, 100}, {QStringLiteral("&Two"), 2, 100}});
    const PageFrame f = frame10();
    RecordingTarget target(f.W, f.H);
    const PrintReport r = DrawQuestionSet(target, f);
    ASSERT_EQ(r.boxes.size(), 2);
    // The range runs from 0 to -5, and the height is held at 0 instead of becoming negative, so
    // the next question cannot move up over the header.
    EXPECT_EQ(r.boxes[0].box.height(), 0);
    EXPECT_GE(r.boxes[1].box.top(), r.boxes[0].box.top());
}

TEST_F(QuestionPlacing, SetLongerThanItsRowsPrintsOnlyTheRowsThatExist) {
    loadSet({{QStringLiteral("&One"), 2, 100}});
    // Set after loadSet, which would overwrite it. The arrays still hold one row, so drawing must
    // stop at their size and not at the count of 50.
    AlgebraCompKestal::P().NumberOfQuestions = 50;
    const PageFrame f = frame10();
    RecordingTarget target(f.W, f.H);
    EXPECT_EQ(DrawQuestionSet(target, f).boxes.size(), 1);
}

TEST_F(QuestionPlacing, ProgressClosesWhenThePrinterFails) {
    QVector<Row> rows;
    // Each question is 20 * 220 = 4400 pixels tall, so two do not fit above 4450, and too wide to
    // pair up. The set therefore surely reaches page 2, where the failure is planted.
    for (int k = 0; k < 12; ++k)
        rows.append({lines(20), 20, 600});
    loadSet(rows);
    const PageFrame f = frame10();
    RecordingTarget target(f.W, f.H);
    target.failAtPage = 2;
    // The exception must reach the caller, with the progress window closed on the way.
    EXPECT_THROW(DrawQuestionSet(target, f), std::runtime_error);
    EXPECT_GE(closed, 1);
}

TEST(QuestionSetHeader, LinesByKind) {
    struct Case {
        const char* name;
        bool bQues, bEg, bWsh, bSol;
        const char* chapter;
        QStringList expected;
    };
    // The kind flag picks the wording, and a chapter beginning with "Test:" changes it: the
    // sheet's number then stands alone, and for solutions the prefix moves to the chapter line.
    // The two empty strings count as lines, whereas no flag at all gives an empty list.
    const Case cases[] = {
        {"example",
         false,
         true,
         false,
         false,
         "Chapter 4.  Fractions",
         {"Chapter 4.  Fractions", "Example Sheet 4B"}},
        {"worksheet",
         false,
         false,
         true,
         false,
         "Chapter 4.  Fractions",
         {"Chapter 4.  Fractions", "Worksheet 4B", "Student name:", "Class:"}},
        {"solutions",
         false,
         false,
         false,
         true,
         "Chapter 4.  Fractions",
         {"Chapter 4.  Fractions", "Solutions for Worksheet 4B"}},
        {"test",
         false,
         false,
         true,
         false,
         "Test:  Revision",
         {"Test:  Revision", "4B", "Student name:", "Class:"}},
        {"test_solutions",
         false,
         false,
         false,
         true,
         "Test:  Revision",
         {"Solutions for Test:  Revision", "4B", "", ""}},
        {"no_kind", false, false, false, false, "Chapter 4.  Fractions", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a clean state, so a flag set by the one before cannot decide the
        // result.
        AlgebraCompKestal::ResetProperties();
        auto& K = AlgebraCompKestal::P();
        K.bQues = c.bQues;
        K.bEg = c.bEg;
        K.bWsh = c.bWsh;
        K.bSol = c.bSol;
        K.ChapterHeading = QString::fromLatin1(c.chapter);
        K.SubTopicHeading = QStringLiteral("4B");
        EXPECT_EQ(QuestionSetHeaderLines(), c.expected);
    }
}

TEST(QuestionSetHeader, InteractiveSetOfNoQuestionsHasNoDivisionByZero) {
    AlgebraCompKestal::ResetProperties();
    auto& K = AlgebraCompKestal::P();
    K.bQues = true;
    K.NumberOfQuestions = 0;
    const QStringList header = QuestionSetHeaderLines();
    // Stops the test here if the list is shorter, since the next check reads index 6.
    ASSERT_EQ(header.size(), 8);
    // With no questions there is nothing to divide by, and the mark is printed as 0%.
    EXPECT_EQ(header[6], QStringLiteral("Percentage mark = 0%"));
}

} // namespace
