// The desktop's keys in every window and what a screen reader is told of a control.
#include "Controls.h"
#include "ShellFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTest>
#include <QToolButton>

#include <functional>

using velquin::test::ShellFixture;

namespace {

// A window of the test's own, for the keys and the reader.
class ControlKeys : public ShellFixture {
  protected:
    QWidget window;
};

// Every caption of a question box gets an Alt key of its own: the first letter that no
// earlier caption, no caption's own letter and no given letter (a menu title's) has.
TEST(KeyLetters, EachCaptionGetsAFreeLetterOfItsOwn) {
    struct Case {
        const char* name;
        QStringList captions;
        QString taken;
        QStringList expected;
    };
    const Case cases[] = {
        {"first letters", {"Save", "Don't Save"}, "", {"&Save", "&Don't Save"}},
        {"a first letter taken moves on",
         {"Save", "Save As...", "Cancel"},
         "",
         {"&Save", "S&ave As...", "&Cancel"}},
        {"a caption's own letter is kept and counted",
         {"Yes", "E&xit", "Exit Now"},
         "",
         {"&Yes", "E&xit", "&Exit Now"}},
        {"letters taken elsewhere", {"Edit", "Find"}, "ef", {"E&dit", "F&ind"}},
        {"an ampersand shown as one stays", {"Q && A", "Quit"}, "", {"&Q && A", "Q&uit"}},
        {"no free letter leaves the caption", {"Ab", "Ba", "AB"}, "", {"&Ab", "&Ba", "AB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Controls::WithKeyLetters(c.captions, c.taken), c.expected);
    }
    EXPECT_EQ(Controls::KeyLetter(QStringLiteral("E&xit")), QLatin1Char('x'));
    EXPECT_EQ(Controls::KeyLetter(QStringLiteral("Q && A")), QChar());
}

// Outside a dialog, with a shortcut of its own for Return (as the analysis window has):
// a focused icon button takes Return and the default is not drawn as one meanwhile; with
// the focus on a field the window's Return presses the default, drawn so again.
TEST_F(ControlKeys, AFocusedButtonTakesReturnBeforeTheWindowsShortcut) {
    Controls::InstallButtonKeys();
    auto* field = new QLineEdit(&window);
    auto* icon = new QToolButton(&window);
    icon->setFocusPolicy(Qt::StrongFocus);
    auto* exit = new CrossPlatformPushButton(QStringLiteral("E&xit"), &window);
    exit->setDefault(true);
    field->setGeometry(10, 10, 100, 22);
    icon->setGeometry(10, 40, 22, 22);
    exit->setGeometry(10, 70, 68, 20);
    int icons = 0, exits = 0;
    QObject::connect(icon, &QToolButton::clicked, [&] { ++icons; });
    QObject::connect(exit, &QPushButton::clicked, [&] { ++exits; });
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Return), &window);
    QObject::connect(shortcut, &QShortcut::activated, exit, &QPushButton::click);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    icon->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(exit->isDefault()) << "the default is drawn as one while the icon has the focus";
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(icons, 1);
    EXPECT_EQ(exits, 0);
    field->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(exit->isDefault());
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(icons, 1);
    EXPECT_EQ(exits, 1);
}

// ---- Drop-down boxes that say their value ------------------------------------------

// What a screen reader is given for a box: the label it is labelled by and the value it
// is told, read through the box's accessible object.
struct Spoken {
    QString label;
    QString value;
};
Spoken spokenBox(QComboBox* box) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
    if (!a) return {};
    const auto labels = a->relations(QAccessible::Label);
    return {labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name),
            a->text(QAccessible::Description)};
}

// Each way a box's value changes, with the value a reader is then given. The program's
// own fillers change rows with the box's signals blocked.
TEST_F(ControlKeys, ABoxSaysItsValueWithItsLabelOnFocusAndAfterEveryChange) {
    struct Case {
        const char* name;
        std::function<void(QComboBox*)> change;
        const char* value;
    };
    auto blocked = [](QComboBox* b, std::function<void(QComboBox*)> f) {
        const QSignalBlocker block(b);
        f(b);
    };
    const Case cases[] = {
        {"Down key", [](QComboBox* b) { QTest::keyClick(b, Qt::Key_Down); }, "6"},
        {"End key", [](QComboBox* b) { QTest::keyClick(b, Qt::Key_End); }, "8"},
        {"chosen by the program", [](QComboBox* b) { b->setCurrentIndex(2); }, "7"},
        {"chosen with signals blocked",
         [&](QComboBox* b) { blocked(b, [](QComboBox* c) { c->setCurrentIndex(3); }); }, "8"},
        {"rows replaced with signals blocked",
         [&](QComboBox* b) {
             blocked(b, [](QComboBox* c) {
                 c->clear();
                 c->addItems({QStringLiteral("12"), QStringLiteral("13")});
             });
         },
         "12"},
        {"rows cleared with signals blocked",
         [&](QComboBox* b) { blocked(b, [](QComboBox* c) { c->clear(); }); }, ""},
        {"current row's text changed", [](QComboBox* b) { b->setItemText(0, QStringLiteral("five")); },
         "five"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget w;
        auto* label = new QLabel(QStringLiteral("From &question:"), &w);
        auto* box = new CrossPlatPopupMenu(&w);
        auto* other = new QLineEdit(&w);
        label->setGeometry(10, 10, 100, 22);
        box->setGeometry(120, 10, 70, 22);
        other->setGeometry(10, 40, 100, 22);
        Controls::NameByLabel(label, box);
        box->addItems({QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        box->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(spokenBox(box).label, QStringLiteral("From question:"));
        EXPECT_EQ(spokenBox(box).value, QStringLiteral("5")) << "on focus";
        c.change(box);
        QApplication::processEvents(); // the box is drawn with its new row
        EXPECT_EQ(spokenBox(box).value, QString::fromLatin1(c.value)) << "after the change, with the focus";
        other->setFocus(Qt::TabFocusReason);
        box->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(spokenBox(box).value, QString::fromLatin1(c.value)) << "when the focus comes back";
    }
}

// A value changed while the box has no focus is read again as the focus comes to it,
// and the typed text of a box that takes typing is its value.
TEST_F(ControlKeys, ABoxChangedOutOfSightSaysItsNewValueAsTheFocusComes) {
    auto* popup = new CrossPlatPopupMenu(&window);
    auto* combo = new CrossPlatformCombo(&window);
    popup->setGeometry(10, 10, 100, 22);
    combo->setGeometry(10, 40, 100, 22);
    popup->addItems({QStringLiteral("2005"), QStringLiteral("2006")});
    combo->addItems({QStringLiteral("7A"), QStringLiteral("7B")});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    combo->setFocus(Qt::TabFocusReason);
    popup->hide();
    {
        const QSignalBlocker block(popup);
        popup->setCurrentIndex(1);
    }
    QApplication::processEvents();
    popup->show();
    popup->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(spokenBox(popup).value, QStringLiteral("2006"));
    combo->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(combo, QStringLiteral("x"));
    EXPECT_EQ(spokenBox(combo).value, combo->currentText());
    EXPECT_TRUE(spokenBox(combo).value.endsWith(QLatin1Char('x'))) << spokenBox(combo).value.toStdString();
}

} // namespace
