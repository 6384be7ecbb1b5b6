// The standard-look controls and the control procedures windows share.
#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "ShellFixture.h"
#include "StoredPictures.h"
#include "WindowPlacement.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QLabel>
#include <QStyle>
#include <QStyleHints>
#include <QVariant>

using velquin::test::ShellFixture;

namespace {

// Tests create their controls with new and give them this window as parent; its destructor deletes
// them, so they contain no delete.
class StandardControls : public ShellFixture {
  protected:
    // Googletest builds a new fixture for each test, so the window starts hidden and without
    // children.
    QWidget window;
};

// The two button classes differ in what opening changes: the standard one goes from 100x30 to
// 68x20, while the other keeps its width of 120 and takes just the height of 20.
TEST_F(StandardControls, ButtonsTakeTheStandardSizeWhenTheWindowOpens) {
    auto* standard = new CrossPlatformPushButton(QStringLiteral("OK"), &window);
    standard->setGeometry(10, 10, 100, 30);
    auto* fontOnly = new CrossPlatPushButtonFont(QStringLiteral("Assign"), &window);
    fontOnly->setGeometry(10, 50, 120, 30);
    int opened = 0;
    // The size is checked inside the handler, because a check after show() couldn't tell whether
    // the look came before or after the signal.
    QObject::connect(standard, &CrossPlatformPushButton::Open, [&] {
        ++opened;
        EXPECT_EQ(standard->size(), QSize(68, 20)) << "the look is applied before the window's own handler";
    });
    window.show();
    EXPECT_EQ(standard->size(), QSize(68, 20));
    EXPECT_EQ(fontOnly->size(), QSize(120, 20));
    EXPECT_EQ(opened, 1);
    // Hiding and showing again sends the button a second show event, which must not raise the
    // signal again.
    window.hide();
    window.show();
    EXPECT_EQ(opened, 1) << "Open is raised once";
}

TEST_F(StandardControls, TextSizesAndTheComboFont) {
    auto* label = new CrossPlatformStatic(QStringLiteral("Name:"), &window);
    auto* combo = new CrossPlatformCombo(&window);
    auto* popup = new CrossPlatPopupMenu(&window);
    auto* later = new CrossRadioButton(QStringLiteral("Last Attempt"), &window);
    // Hidden explicitly, since showing the window would otherwise show this child along with it.
    later->hide();
    window.show();
    // Sizes are in the layouts' unit: text 12 pixels high, whatever the screen's dpi.
    EXPECT_EQ(label->font().pixelSize(), 12);
    // pixelSize() is -1 for a font set in points, so 12 proves the unit as well as the size.
    EXPECT_EQ(combo->font().pixelSize(), 12);
    EXPECT_TRUE(combo->isEditable());
    EXPECT_FALSE(popup->isEditable());
    EXPECT_EQ(popup->font().pixelSize(), 12);
    // A control first shown after its window opened takes the same size.
    later->show();
    EXPECT_EQ(later->font().pixelSize(), 12);
}

// The bar gets no number from the test. It reads iLoop from the shared object as it is shown and
// writes the question back to LastValue: with 7 the range is 1 to 7 and the bar stands at 7, with
// 1 the range shrinks to the single value 1.
TEST_F(StandardControls, QuestionScrollBarOpensAtTheCurrentQuestion) {
    for (int question : {1, 7}) {
        SCOPED_TRACE(question);
        auto& K = AlgebraCompKestal::P();
        K.iLoop = question;
        // Cleared so that the last check can't pass on a value left from before the bar opened.
        K.LastValue = 0;
        QWidget holder;
        auto* bar = new ScrollBarQuesWin(&holder);
        holder.show();
        EXPECT_EQ(bar->minimum(), 1);
        EXPECT_EQ(bar->maximum(), question);
        EXPECT_EQ(bar->value(), question);
        EXPECT_EQ(bar->pageStep(), 1);
        EXPECT_EQ(K.LastValue, question);
    }
}

// After a removal the selection stays at the same index if a row moved up into it, and otherwise
// goes to the new last row. Removing row 1 of three leaves row 1 selected, removing row 2 selects
// row 1, and removing a lone row leaves nothing. With no selection the list keeps its three rows.
TEST_F(StandardControls, ListRemoveMovesTheSelection) {
    struct Case {
        const char* row;
        int rows;
        int selected;
        int countAfter;
        int selectedAfter;
    };
    const Case cases[] = {
        {"middle of three", 3, 1, 2, 1},
        {"last of three", 3, 2, 2, 1},
        {"only row", 1, 0, 0, -1},
        {"nothing selected", 3, -1, 3, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        QListWidget list;
        for (int k = 0; k < c.rows; ++k)
            list.addItem(QStringLiteral("row %1").arg(k));
        list.setCurrentRow(c.selected);
        // Copied before the removal, because afterwards the item has another index.
        const QString third = c.rows == 3 ? list.item(2)->text() : QString();
        ChangePresentation1::ListRemove(&list);
        EXPECT_EQ(list.count(), c.countAfter);
        // In a QListWidget the current row and the selected row are separate states. A row counts
        // here if it is both; otherwise the result is -1.
        const int now = list.currentItem() && list.currentItem()->isSelected() ? list.currentRow() : -1;
        EXPECT_EQ(now, c.selectedAfter);
        // The count alone wouldn't show which row went. The old row 2 must now be at index 1,
        // which proves that the middle one was removed.
        if (QString(c.row) == QStringLiteral("middle of three")) {
            EXPECT_EQ(list.item(1)->text(), third);
        }
    }
}

// Remove needs a selection, up needs a row above it and down a row below it. With three rows,
// index 0 allows down, index 2 allows up and index 1 allows both; a lone row can just be removed.
TEST_F(StandardControls, ListButtonsFollowTheSelection) {
    QListWidget list;
    // The same buttons serve all the rows and keep their state between them, so the function has
    // to switch both ways. They start enabled, which the first row must turn off; the last row
    // must turn off the down button that the middle row turned on.
    QPushButton remove, up, down;
    struct Case {
        const char* row;
        int rows;
        int selected;
        bool removeOn, upOn, downOn;
    };
    const Case cases[] = {
        {"nothing selected", 3, -1, false, false, false}, {"one row selected", 1, 0, true, false, false},
        {"first of three", 3, 0, true, false, true},      {"middle of three", 3, 1, true, true, true},
        {"last of three", 3, 2, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        list.clear();
        for (int k = 0; k < c.rows; ++k)
            list.addItem(QString::number(k));
        list.setCurrentRow(c.selected);
        ChangePresentation1::CheckEnablePushForListBox(&list, &remove, &up, &down);
        EXPECT_EQ(remove.isEnabled(), c.removeOn);
        EXPECT_EQ(up.isEnabled(), c.upOn);
        EXPECT_EQ(down.isEnabled(), c.downOn);
    }
}

TEST_F(StandardControls, FillersAndFindMatch) {
    QComboBox classes;
    ChangePresentation1::FillComboClass(&classes);
    // The second call must find the box filled and add nothing, or the count would be 24.
    ChangePresentation1::FillComboClass(&classes);
    ASSERT_EQ(classes.count(), 12) << "filled once";
    EXPECT_EQ(classes.itemText(0), QStringLiteral("7A"));
    EXPECT_EQ(classes.itemText(11), QStringLiteral("7L"));

    QComboBox years;
    ChangePresentation1::FillPopYears(&years, 2005);
    EXPECT_EQ(years.count(), 1);
    // Emptied so that the rows compared next come from the second call alone. The years run from
    // 2005 to the given one, both included: 2005 gives one row and 2008 gives four.
    years.clear();
    ChangePresentation1::FillPopYears(&years, 2008);
    QStringList texts;
    for (int k = 0; k < years.count(); ++k)
        texts << years.itemText(k);
    EXPECT_EQ(texts, QStringList({"2005", "2006", "2007", "2008"}));

    QComboBox months;
    ChangePresentation1::FillPopMonths(&months);
    ASSERT_EQ(months.count(), 12);
    EXPECT_EQ(months.itemText(8), QStringLiteral("September"));

    QComboBox popup;
    popup.addItems({"Alpha", "Beta", "beta", "Gamma"});
    // Starts on the last row, so a search without a match that reset the box to 0 or -1 would be
    // noticed.
    popup.setCurrentIndex(3);
    ChangePresentation1::PopUpFindMatch(QStringLiteral("Delta"), &popup);
    EXPECT_EQ(popup.currentIndex(), 3) << "no match keeps the selection";
    // Both "Beta" at 1 and "beta" at 2 equal the text when case is ignored; the lower index wins.
    ChangePresentation1::PopUpFindMatch(QStringLiteral("BETA"), &popup);
    EXPECT_EQ(popup.currentIndex(), 1) << "the first equal row, ignoring case";
}

TEST_F(StandardControls, ShowAndEnableTogether) {
    // isVisible() is true just when the parents are visible too, so the window has to be shown
    // before the button is checked.
    window.show();
    // These children live on the stack. They are destroyed before the fixture's window and take
    // themselves out of its child list, so the window doesn't delete them again.
    QPushButton button(&window);
    QLabel label(&window);
    QComboBox popup(&window);
    ChangePresentation1::ShowPushBut(false, &button);
    EXPECT_FALSE(button.isVisible());
    EXPECT_FALSE(button.isEnabled());
    ChangePresentation1::ShowPushBut(true, &button);
    EXPECT_TRUE(button.isVisible());
    EXPECT_TRUE(button.isEnabled());
    ChangePresentation1::EnabStatPop(false, &label, &popup);
    EXPECT_FALSE(label.isEnabled());
    EXPECT_FALSE(popup.isEnabled());
}

// Positions are counted from the window's right edge. With a width of 400 and buttons of 68, OK
// lands at 400 - 68 - 20 = 312 and Cancel, 12 further left, at 312 - 68 - 12 = 232. Both start at
// x 0 to make the move visible, and y is left alone.
TEST_F(StandardControls, DialogButtonsAndTheEditionPicture) {
    window.resize(400, 200);
    QPushButton ok(&window), cancel(&window);
    ok.setGeometry(0, 160, 68, 20);
    cancel.setGeometry(0, 160, 68, 20);
    ChangePresentation1::PushButOKPos(&ok, &window);
    ChangePresentation1::PushButCancelPos(&cancel, &window);
    EXPECT_EQ(ok.x(), 312);
    EXPECT_EQ(cancel.x(), 232);
    EXPECT_EQ(ok.y(), 160);

    BackdropCanvas canvas(&window);
    // A size unlike the picture's, so the check shows that the canvas was resized to fit.
    canvas.resize(10, 10);
    ChangePresentation1::CanvPic(&canvas);
    EXPECT_EQ(canvas.size(), QSize(year7ball2().Width(), year7ball2().Height()));
    EXPECT_EQ(canvas.Backdrop().image(), year7ball2().image());
}

TEST(SystemValues, DoubleClickTimeInTicks) {
    const int ms = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // A tick is a sixtieth of a second, and the integer division drops the remainder: 400 ms gives
    // 24 and 410 ms gives 24 as well. The interval comes from the platform, so the expected value
    // is computed.
    EXPECT_EQ(UF::RetrieveDbleClickTime(), ms * 60 / 1000);
}

// A window placed before it is framed must still leave room for its title bar.
TEST(SystemValues, TitleHeightBeforeTheWindowIsFramed) {
    QWidget hidden;
    const int styleBar = hidden.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &hidden);
    // Without this, a style reporting 0 would make the next comparison pass for nothing.
    EXPECT_GT(styleBar, 0);
    EXPECT_EQ(UF::GetTitleHeight(&hidden), styleBar);
    QWidget frameless(nullptr, Qt::FramelessWindowHint);
    EXPECT_EQ(UF::GetTitleHeight(&frameless), 0);
    QWidget child(&hidden);
    EXPECT_EQ(UF::GetTitleHeight(&child), 0);
    hidden.show();
    // Once shown, the height depends on the window system's frame and may differ from the style's,
    // so just a positive value is required.
    EXPECT_GT(UF::GetTitleHeight(&hidden), 0);
    // Placed by the rules, the content starts below the available top by the bar.
    ChangePresentation1::SetWinFitEntire(&hidden);
    // geometry() leaves the frame out, so its top is the first row of content. With an available
    // top of 25 and a bar of 22 it would be 47.
    EXPECT_EQ(hidden.geometry().top(), Placement::MainScreen().AvailableTop + UF::GetTitleHeight(&hidden));
}

TEST(StoredPictureSet, EachPictureIsMadeOnceWithItsSize) {
    const fw::Picture& first = calcgrey();
    const fw::Picture& second = calcgrey();
    // Addresses are compared, not contents: both calls must return the same object, and the load
    // count confirms that the second call loaded nothing.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(StoredPictures::LoadCount(QStringLiteral("calcgrey")), 1);
    for (int number : {168, 169, 170, 171, 172, 177, 178, 179, 180, 181, 182, 183}) {
        const fw::Picture* p = StoredPictures::ByResourceNumber(number);
        // ASSERT, because the pointer is dereferenced next, and a number without a picture gives
        // null, as 174 does below.
        ASSERT_NE(p, nullptr) << number;
        EXPECT_EQ(p->Width(), 16) << number;
        EXPECT_EQ(p->Height(), 16) << number;
    }
    EXPECT_EQ(StoredPictures::ByResourceNumber(173), &year7ball2());
    EXPECT_EQ(StoredPictures::ResourceNumber(QStringLiteral("year7ball2")), 173);
    EXPECT_EQ(StoredPictures::ByResourceNumber(174), nullptr);
    EXPECT_EQ(StoredPictures::IconOfIndex(0), &calcgrey());
    EXPECT_EQ(StoredPictures::IconOfIndex(11), &Rocket16x16No5());
    // Index 11 is the last with an icon; one past it gives null instead of wrapping round or
    // reading beyond the end.
    EXPECT_EQ(StoredPictures::IconOfIndex(12), nullptr);
    EXPECT_EQ(StoredPictures::SlotDefault(3), &quadgraph());
    EXPECT_NE(calcgrey().image(), calcblue().image());
}

} // namespace

// An input method (a keyboard that completes words, a dictation service) is given nothing of
// a password: the field asks for no prediction or memory, and every question about the
// text around the cursor is answered empty, however it is asked (the one-line query, the
// query event the platform's input context sends, the query with an argument).
TEST_F(StandardControls, APasswordFieldGivesTheInputMethodNoneOfItsText) {
    auto* field = new PasswordField(&window);
    field->setGeometry(10, 10, 200, 24);
    window.show();
    field->setFocus();
    field->setText(QStringLiteral("sun123"));
    // Selects three characters from index 1, "un1", which puts the anchor at 1 and the cursor at
    // 4. With text before, in and after the selection, an empty answer below means that something
    // was withheld.
    field->setSelection(1, 3);
    ASSERT_EQ(field->selectedText(), QStringLiteral("un1"));

    const Qt::InputMethodHints hints = field->inputMethodHints();
    for (const Qt::InputMethodHint hint : {Qt::ImhSensitiveData, Qt::ImhHiddenText, Qt::ImhNoPredictiveText})
        EXPECT_TRUE(hints.testFlag(hint)) << "hint " << int(hint) << " missing from " << int(hints);
    QInputMethodQueryEvent hintsAsked(Qt::ImHints);
    QCoreApplication::sendEvent(field, &hintsAsked);
    // The mask lets the field report further hints, but those read directly above must be among
    // them.
    EXPECT_EQ(Qt::InputMethodHints(hintsAsked.value(Qt::ImHints).toInt()) & hints, hints);

    struct Asked {
        Qt::InputMethodQuery query;
        const char* name;
    };
    const Asked texts[] = {{Qt::ImSurroundingText, "surrounding text"},
                           {Qt::ImTextBeforeCursor, "text before the cursor"},
                           {Qt::ImTextAfterCursor, "text after the cursor"},
                           {Qt::ImCurrentSelection, "current selection"}};
    for (const Asked& a : texts) {
        SCOPED_TRACE(a.name);
        // An invalid QVariant also converts to an empty string, so giving no answer and giving an
        // empty one both pass.
        EXPECT_EQ(field->inputMethodQuery(a.query).toString(), QString());
        EXPECT_EQ(field->inputMethodQuery(a.query, QVariant(100)).toString(), QString());
        QInputMethodQueryEvent asked(a.query);
        QCoreApplication::sendEvent(field, &asked);
        EXPECT_EQ(asked.value(a.query).toString(), QString());
        QVariant invoked;
        // Calls by name through the meta-object. The result of invokeMethod is asserted, since a
        // call that found no such method would leave invoked empty and pass the next check.
        ASSERT_TRUE(QMetaObject::invokeMethod(field, "inputMethodQuery", Q_RETURN_ARG(QVariant, invoked),
                                              Q_ARG(Qt::InputMethodQuery, a.query),
                                              Q_ARG(QVariant, QVariant(3))));
        EXPECT_EQ(invoked.toString(), QString());
    }
    // Where the selection starts and the cursor stands, in a text of nothing.
    for (const Qt::InputMethodQuery at : {Qt::ImCursorPosition, Qt::ImAnchorPosition}) {
        QInputMethodQueryEvent asked(at);
        QCoreApplication::sendEvent(field, &asked);
        // The real positions are 4 and 1, and they would tell something about the length of the
        // password.
        EXPECT_EQ(asked.value(at).toInt(), 0) << int(at);
    }
    // An ordinary field still tells its text.
    auto* plain = new CrossPlatformEditfield(&window);
    // The counter-check: the same query on an ordinary field returns its text, so the empty
    // answers above are due to the password field and not to the query.
    plain->setText(QStringLiteral("Anna"));
    EXPECT_EQ(plain->inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("Anna"));
}
