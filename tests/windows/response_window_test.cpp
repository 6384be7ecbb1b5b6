// The response window: the response text, paging back, Continue by button and keys,
// Symbols, and the close box.
#include "WindowsFixture.h"

#include "AlgebraCompKestal.h"
#include "AnsResponse2.h"
#include "Controls.h"
#include "Questions.h"

#include <QLabel>
#include <QScrollBar>

using namespace velquin::test;

namespace {

// Checks the response window by queuing an action with script->Then and then calling
// AnsResponse2::ShowResponse, which returns true after Continue and false after a close. The
// action has to be queued before the call, because it runs against the open window and is what
// ends it. Results are read from the state behind AlgebraCompKestal::P() and
// Questions::Instance(), which the window changes as it opens, pages and closes. SetUp puts the
// flags and iLoop at known values, and tests then set the iLoop they need.
class ResponseWindowTest : public WindowsFixture {
  protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        auto& K = AlgebraCompKestal::P();
        K.iLoop = 1;
        K.bCallAnswer = true;
        K.bNextQuestion = true;
    }
};

TEST_F(ResponseWindowTest, ShowsTheResponseOverTheCurrentQuestionAlone) {
    auto& K = AlgebraCompKestal::P();
    K.iLoop = 4;
    Questions* q = Questions::Instance();
    // Starts away from the current question, so the later check for 4 passes only if opening the
    // window moves the drawing range.
    q->iDrawStart = 1;
    const QString response = QStringLiteral("\nWell done!\nYour answer is correct.");
    script->Then(QStringLiteral("AnsResponse2"), [&](QWidget* w) {
        auto* r = static_cast<AnsResponse2*>(w);
        EXPECT_EQ(r->windowTitle(), QStringLiteral("Result"));
        EXPECT_EQ(r->size(), QSize(306, 204));
        EXPECT_EQ(r->Label1->text(), response);
        EXPECT_EQ(r->PushSymbols->geometry(), QRect(20, 164, 114, 20));
        // The layout adds up across the width of 306: 20 + 114 ends at 134, a gap of 20 gives 154,
        // 154 + 114 + 20 gives 288, and the scroll bar's 18 reaches 306.
        EXPECT_EQ(r->PushContinue->geometry(), QRect(154, 164, 114, 20));
        EXPECT_EQ(r->ScrollResponse->geometry(), QRect(288, 0, 18, 204));
        EXPECT_TRUE(r->ScrollResponse->isVisible());
        EXPECT_EQ(r->ScrollResponse->maximum(), 4);
        EXPECT_EQ(r->ScrollResponse->value(), 4);
        EXPECT_EQ(q->iDrawStart, 4);
        EXPECT_EQ(q->iDrawEnd, 4);
        // SetUp left this true, so false here shows that opening the window clears it; Continue
        // sets it again.
        EXPECT_FALSE(K.bNextQuestion);
        Click(w, QStringLiteral("PushContinue"));
    });
    EXPECT_TRUE(AnsResponse2::ShowResponse(response));
    EXPECT_TRUE(K.bNextQuestion);
    EXPECT_TRUE(K.bCallAnswer);
    EXPECT_EQ(K.iLoop, 4); // the caller moves on
}

TEST_F(ResponseWindowTest, ContinueByButtonReturnEnterOrEscape) {
    struct Case {
        const char* name;
        std::function<void(QWidget*)> act;
    };
    const Case cases[] = {
        {"button", [](QWidget* w) { Click(w, QStringLiteral("PushContinue")); }},
        {"Return", [](QWidget* w) { Key(w, Qt::Key_Return); }},
        {"Enter", [](QWidget* w) { Key(w, Qt::Key_Enter); }},
        {"Escape", [](QWidget* w) { Key(w, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script->Then(QStringLiteral("AnsResponse2"), c.act);
        EXPECT_TRUE(AnsResponse2::ShowResponse(QStringLiteral("Your answer is incorrect.")));
        // A true left by the previous case cannot satisfy this, since opening the window clears
        // the flag first.
        EXPECT_TRUE(AlgebraCompKestal::P().bNextQuestion);
    }
}

TEST_F(ResponseWindowTest, TheCloseBoxReportsALeaveAndSavesNothingItself) {
    auto& K = AlgebraCompKestal::P();
    K.iLoop = 3;
    script->Then(QStringLiteral("AnsResponse2"), [](QWidget* w) { w->close(); });
    EXPECT_FALSE(AnsResponse2::ShowResponse(QStringLiteral("x")));
    // Closing leaves the flag as opening set it, so the question does not count as continued.
    EXPECT_FALSE(K.bNextQuestion);
    EXPECT_EQ(saving.exits, 0);
}

TEST_F(ResponseWindowTest, PagingBackThenContinueReturnsToTheCurrentQuestion) {
    auto& K = AlgebraCompKestal::P();
    K.iLoop = 5;
    Questions* q = Questions::Instance();
    script->Then(QStringLiteral("AnsResponse2"), [&](QWidget* w) {
        auto* r = static_cast<AnsResponse2*>(w);
        r->ScrollResponse->setValue(1);
        EXPECT_EQ(q->iDrawStart, 1);
        // Paging back moves only the start: the range becomes 1 to 5, still ending at iLoop.
        EXPECT_EQ(q->iDrawEnd, 5);
        EXPECT_EQ(K.LastValue, 1);
        // Every notification redraws, also for the same value.
        q->iDrawStart = 99;
        // Called directly because QScrollBar emits no valueChanged when set to the value it
        // already has; the 99 above lies outside 1 to 5, so only a redraw can bring back 1.
        r->ScrollResponse_ValueChanged(1);
        EXPECT_EQ(q->iDrawStart, 1);
        Click(w, QStringLiteral("PushContinue"));
        EXPECT_EQ(r->ScrollResponse->value(), 5);
    });
    EXPECT_TRUE(AnsResponse2::ShowResponse(QString()));
    EXPECT_EQ(q->iDrawStart, 5);
    EXPECT_EQ(q->iDrawEnd, 5);
    EXPECT_EQ(K.LastValue, 5);
}

TEST_F(ResponseWindowTest, SymbolsLeavesFlagsAndPositionAlone) {
    auto& K = AlgebraCompKestal::P();
    K.iLoop = 2;
    script->Then(QStringLiteral("AnsResponse2"), [&](QWidget* w) {
        auto* r = static_cast<AnsResponse2*>(w);
        for (int k = 0; k < 3; ++k)
            Click(w, QStringLiteral("PushSymbols"));
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(K.bNextQuestion);
        EXPECT_TRUE(K.bCallAnswer);
        EXPECT_EQ(r->ScrollResponse->value(), 2);
        Click(w, QStringLiteral("PushContinue"));
    });
    EXPECT_TRUE(AnsResponse2::ShowResponse(QString()));
    // One message per click: a repeated click is told again.
    EXPECT_EQ(messages.headlines().count(QStringLiteral("Unable to find the Symbols Page.")), 3);
}

TEST_F(ResponseWindowTest, ANewWindowOpensAtTheCurrentQuestion) {
    auto& K = AlgebraCompKestal::P();
    K.iLoop = 3;
    script->Then(QStringLiteral("AnsResponse2"), [](QWidget* w) {
        static_cast<AnsResponse2*>(w)->ScrollResponse->setValue(1);
        w->close();
    });
    // The result is not needed here; this run only leaves a window closed while paged back to 1,
    // with iLoop still 3.
    AnsResponse2::ShowResponse(QString());
    script->Then(QStringLiteral("AnsResponse2"), [](QWidget* w) {
        EXPECT_EQ(static_cast<AnsResponse2*>(w)->ScrollResponse->value(), 3);
        Click(w, QStringLiteral("PushContinue"));
    });
    EXPECT_TRUE(AnsResponse2::ShowResponse(QString()));
}

} // namespace
