// The equation editor: typed text as markup, drawing into its own row (never the
// session's set), and the copy picture's size.
#include "WindowsFixture.h"
#include "fw_painter_graphics.h"
#include "fw_recording_graphics.h"

#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "DoubleBufferCanvas.h"
#include "EquationEditor.h"
#include "WindowPlacement.h"
#include "fw_graphics.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>

using namespace velquin::test;

namespace {

// Each test reaches the editor through EquationEditor::Instance(), types by setting EditField1 and
// reads back what the editor made of it. Paint calls the canvas's paint handler directly, so the
// recorded sizes are ready when it returns, with no wait for a paint event.
class EquationEditorTest : public WindowsFixture {
  protected:
    // Draws the editor's canvas as the screen would.
    void Paint(EquationEditor* e) {
        // The size is that of EquationCanvas in the window, 760 by 362, so lines are laid out in
        // the room they have on screen.
        QImage image(760, 362, QImage::Format_ARGB32);
        QPainter painter(&image);
        fw::PainterGraphics g(&painter, 760, 362);
        e->EquationCanvas_Paint(g);
    }
};

TEST_F(EquationEditorTest, TypedLineBreaksBecomeMarkupBreaks) {
    struct Case {
        const char* name;
        QString typed;
        QString markup;
    };
    // Every kind of line break gives the same single "&", and the opening and closing codes are
    // there even round no text at all.
    const Case cases[] = {
        {"Return", QStringLiteral("a\nb"), QStringLiteral("#g000000000a&b#r-11")},
        {"carriage return", QStringLiteral("a\rb"), QStringLiteral("#g000000000a&b#r-11")},
        {"Enter", QStringLiteral("a") + QChar(3) + QStringLiteral("b"),
         QStringLiteral("#g000000000a&b#r-11")},
        {"everything deleted", QString(), QStringLiteral("#g000000000#r-11")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EquationEditor::MarkupOf(c.typed), c.markup);
    }
    // The same conversion through the live field: TextInput1 follows each change at once, before
    // any drawing. Clearing the field leaves the bare codes, not the empty string a newly opened
    // editor has.
    EquationEditor* e = EquationEditor::Instance();
    e->EditField1->setPlainText(QStringLiteral("a\nb"));
    EXPECT_EQ(e->TextInput1, QStringLiteral("#g000000000a&b#r-11"));
    e->EditField1->clear();
    EXPECT_EQ(e->TextInput1, QStringLiteral("#g000000000#r-11"));
}

TEST_F(EquationEditorTest, OpensEmptyAndDrawsNothingBeforeTyping) {
    EquationEditor* e = EquationEditor::Instance();
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Equation Editor"));
    EXPECT_EQ(e->size(), QSize(800, 540));
    EXPECT_EQ(e->EquationCanvas->geometry(), QRect(20, 126, 760, 362));
    EXPECT_EQ(e->PushCopy->geometry(), QRect(608, 500, 68, 20));
    EXPECT_TRUE(e->TextInput1.isEmpty());
    EXPECT_EQ(e->YStartAdj, -3);
    // A recording surface instead of an image: a stray call would be caught even if it left no
    // visible mark.
    fw::RecordingGraphics g(760, 362);
    e->EquationCanvas_Paint(g);
    EXPECT_TRUE(g.calls().isEmpty());
    // Choosing the menu item again brings the same window forward.
    EXPECT_EQ(EquationEditor::Instance(), e);
}

// The editor opens inside the screen's available area with room for its title bar.
TEST_F(EquationEditorTest, OpensInsideTheScreen) {
    EquationEditor* e = EquationEditor::Instance();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect g = e->geometry();
    // geometry() leaves out the window's frame, so the title bar's height has to be free above its
    // top.
    EXPECT_GE(g.top(), available.top() + UF::GetTitleHeight(e));
    EXPECT_GE(g.left(), available.left());
    // On a screen narrower than the window the right edge may run over, but only as far as a
    // window starting at the left edge needs: 800 wide on a 640 wide screen from 0 may end at 799,
    // not 639.
    EXPECT_LE(g.right(), std::max(available.right(), available.left() + g.width() - 1));
    EXPECT_LE(g.bottom(), std::max(available.bottom(), g.top() + g.height() - 1));
    // Centred across.
    if (available.width() >= g.width()) {
        // Whole-pixel centres can differ by one when the widths are odd and even.
        EXPECT_LE(std::abs(g.center().x() - available.center().x()), 1);
    }
}

TEST_F(EquationEditorTest, OpeningAndDrawingLeaveTheSessionsSetAlone) {
    // A set of four with marked values in row 2 and iLoop at 3: an editor that resized the shared
    // arrays or drew through them would change one of these.
    CycleTest::MakeSet(QStringLiteral("QWHO3"), 4, CycleTest::Kind::Interactive);
    auto& K = AlgebraCompKestal::P();
    K.iLoop = 3;
    K.QuesAry(2, 2) = QStringLiteral("question two");
    K.aHeightForCopy(2) = 77;
    EquationEditor* e = EquationEditor::Instance();
    e->EditField1->setPlainText(QStringLiteral("x^2^^ + 1"));
    Paint(e);
    EXPECT_EQ(K.NumberOfQuestions, 4);
    EXPECT_EQ(K.iLoop, 3);
    EXPECT_EQ(K.QuesAry.Ubound(1), 4);
    EXPECT_EQ(K.QuesAry(2, 2), QStringLiteral("question two"));
    EXPECT_EQ(K.aHeightForCopy.Ubound(), 4);
    EXPECT_EQ(K.aHeightForCopy(2), 77);
    EXPECT_FALSE(K.bCopy);
}

TEST_F(EquationEditorTest, TheCopyHeightFollowsTheLinesTyped) {
    struct Case {
        const char* name;
        QString typed;
        int height;
    };
    // The second line adds 22 to the height, 24 to 46.
    const Case cases[] = {{"one line", QStringLiteral("3 + 4"), 24},
                          {"two lines", QStringLiteral("3 + 4\n= 7"), 46}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EquationEditor* e = EquationEditor::Instance();
        e->EditField1->setPlainText(c.typed);
        // The recorded size comes from drawing, so this must run before the sizes are read and
        // Copy is pressed.
        Paint(e);
        EXPECT_EQ(e->RecordedHeight(), c.height);
        EXPECT_GT(e->RecordedWidth(), 0);
        Click(e, QStringLiteral("PushCopy"));
        const QImage copied = QGuiApplication::clipboard()->image();
        EXPECT_EQ(copied.size(), QSize(e->RecordedWidth(), c.height));
        // The recorded width outlasts a change of text, so each row closes its editor and the next
        // does not inherit it.
        e->close();
        Flush();
    }
}

TEST_F(EquationEditorTest, ACopyKeepsTheWidestRendering) {
    EquationEditor* e = EquationEditor::Instance();
    e->EditField1->setPlainText(QStringLiteral("a long line of typed text for the width"));
    Paint(e);
    const int wide = e->RecordedWidth();
    // Same window, shorter text: the width must stay at the longer line's.
    e->EditField1->setPlainText(QStringLiteral("a"));
    Paint(e);
    EXPECT_EQ(e->RecordedWidth(), wide);
}

TEST_F(EquationEditorTest, CopyBeforeAnythingIsDrawnMakesNoPicture) {
    EquationEditor* e = EquationEditor::Instance();
    // Text put there first shows up a copy that should not happen, as any picture would replace
    // it.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    Click(e, QStringLiteral("PushCopy"));
    Click(e, QStringLiteral("PushOpen"));
    Click(e, QStringLiteral("PushSave"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_TRUE(messages.alerts.isEmpty());
    EXPECT_TRUE(e->TextInput1.isEmpty());
}

TEST_F(EquationEditorTest, CloseLosesTheTextAndReopeningStartsEmpty) {
    EquationEditor* e = EquationEditor::Instance();
    e->EditField1->setPlainText(QStringLiteral("abc"));
    Click(e, QStringLiteral("PushClose"));
    // The closed editor is gone only once pending events have run, and `e` must not be used after
    // this. Existing() looks without making a window, where Instance() would open a new one.
    Flush();
    EXPECT_EQ(EquationEditor::Existing(), nullptr);
    EquationEditor* again = EquationEditor::Instance();
    EXPECT_TRUE(again->EditField1->toPlainText().isEmpty());
    EXPECT_TRUE(again->TextInput1.isEmpty());
}

} // namespace
