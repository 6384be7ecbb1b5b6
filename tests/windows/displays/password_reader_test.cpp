// What a screen reader is told of each password field of the program while a password is
// typed, corrected, replaced and cleared, through Qt's accessibility bridge on an X
// server: the field is an editable password text holding as many masks as characters,
// and no event it sends carries a typed character. The events are caught as the bridge
// gets them, by a handler installed after the window was made (as a reader that starts
// later is), never by asking the code that masks them.
#include "PasswordWindows.h"
#include "ReaderFixture.h"

#include "Controls.h"
#include "PasswordHash.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <QPointer>

#include <memory>

using namespace velquin::test;

namespace {

struct Told {
    QAccessible::Event type;
    QString text; // inserted, removed, or both of an update
};

QObject*& watched() {
    static QObject* field = nullptr;
    return field;
}
QList<Told>& told() {
    static QList<Told> events;
    return events;
}
void catchEvent(QAccessibleEvent* e) {
    if (!watched() || e->object() != watched()) return;
    switch (e->type()) {
    case QAccessible::TextInserted:
        told() << Told{e->type(), static_cast<QAccessibleTextInsertEvent*>(e)->textInserted()};
        break;
    case QAccessible::TextRemoved:
        told() << Told{e->type(), static_cast<QAccessibleTextRemoveEvent*>(e)->textRemoved()};
        break;
    case QAccessible::TextUpdated: {
        const auto* u = static_cast<QAccessibleTextUpdateEvent*>(e);
        told() << Told{e->type(), u->textRemoved() + u->textInserted()};
        break;
    }
    default:
        break;
    }
}

// The character the field draws for each one of the password.
QChar ShownMask(const QLineEdit* field) {
    QStyleOptionFrame option;
    option.initFrom(field);
    return QChar(char16_t(field->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &option, field)));
}

class PasswordReading : public ReaderFixture {
  protected:
    void TearDown() override {
        ReaderFixture::TearDown();
        watched() = nullptr;
        told().clear();
    }
};

TEST_F(PasswordReading, NoTypedCharacterReachesTheReaderFromAnyPasswordField) {
    const QString stored = PasswordHash::Hash(QStringLiteral("stored")).value_or(QString());
    ASSERT_FALSE(stored.isEmpty());
    const QString scores = home->filePath(QStringLiteral("Smith_Anna_7B.txt"));
    for (const displaytest::PasswordWindow& w : displaytest::PasswordWindows(scores, stored)) {
        SCOPED_TRACE(w.name);
        const QPointer<QWidget> window = w.open();
        ASSERT_NE(window, nullptr);
        const std::shared_ptr<void> closing(nullptr, [window](void*) { delete window.data(); });
        auto* field = Child<QLineEdit>(window, QString::fromLatin1(w.field));
        ASSERT_NE(field, nullptr);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // The reader's handler comes after the window was made.
        QAccessible::installUpdateHandler(&catchEvent);
        watched() = field;
        told().clear();
        field->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(WaitFor([field] { return field->hasFocus(); }));

        QTest::keyClicks(field, QStringLiteral("sun123"));
        ASSERT_EQ(field->text(), QStringLiteral("sun123"));
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_Delete);
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("Wq"));
        ASSERT_EQ(field->text(), QStringLiteral("Wq"));

        const QChar mask = ShownMask(field);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::EditableText);
        EXPECT_TRUE(a->state().passwordEdit);
        EXPECT_TRUE(a->state().editable);
        EXPECT_EQ(a->text(QAccessible::Value), QString(2, mask));
        ASSERT_NE(a->textInterface(), nullptr);
        EXPECT_EQ(a->textInterface()->characterCount(), 2);
        EXPECT_EQ(a->textInterface()->text(0, 2), QString(2, mask));
        int start = -1;
        int end = -1;
        EXPECT_EQ(a->textInterface()->textAtOffset(0, QAccessible::CharBoundary, &start, &end),
                  QString(mask));
        EXPECT_EQ(a->textInterface()->textAtOffset(0, QAccessible::WordBoundary, &start, &end),
                  QString(2, mask));
        EXPECT_EQ(a->textInterface()->textAtOffset(1, QAccessible::LineBoundary, &start, &end),
                  QString(2, mask));
        EXPECT_EQ(a->textInterface()->textBeforeOffset(2, QAccessible::CharBoundary, &start, &end),
                  QString(mask));
        EXPECT_EQ(a->textInterface()->textAfterOffset(0, QAccessible::CharBoundary, &start, &end),
                  QString(mask));
        EXPECT_EQ(a->textInterface()->text(-5, 99), QString(2, mask)) << "offsets from outside are bounded";

        // Set, changed and emptied by the window, as a failed check or a reset does.
        field->setText(QStringLiteral("Kz9"));
        field->setText(QStringLiteral("Kz8"));
        field->clear();

        // Each key and each change was told, and only as masks.
        int inserted = 0;
        for (const Told& t : told()) {
            if (t.type == QAccessible::TextInserted) inserted += int(t.text.size());
            for (const QChar c : t.text)
                EXPECT_EQ(c, mask) << "told \"" << t.text.toStdString() << "\" for event " << int(t.type);
        }
        EXPECT_GE(inserted, 6 + 2) << "every typed character is told as a mask";
        watched() = nullptr;
        QAccessible::installUpdateHandler(nullptr);
    }
}

} // namespace

// A field that masks its text without being a password field (a line edit set to show
// masks, or nothing) still tells only masks, or nothing, once the program has started.
TEST_F(PasswordReading, AnyFieldThatMasksItsTextTellsNoTypedCharacter) {
    QAccessible::installUpdateHandler(&catchEvent);
    Controls::KeepTypedSecretsFromReaders(); // as the program's start does
    QWidget window;
    auto* field = new QLineEdit(&window);
    field->setEchoMode(QLineEdit::Password);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    watched() = field;
    field->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(WaitFor([field] { return field->hasFocus(); }));
    QTest::keyClicks(field, QStringLiteral("sun1"));
    QTest::keyClick(field, Qt::Key_Backspace);
    ASSERT_EQ(field->text(), QStringLiteral("sun"));
    const QChar mask = ShownMask(field);
    ASSERT_FALSE(told().isEmpty());
    for (const Told& t : told())
        EXPECT_EQ(t.text, QString(t.text.size(), mask)) << "told \"" << t.text.toStdString() << "\"";

    told().clear();
    field->setEchoMode(QLineEdit::NoEcho);
    field->setText(QStringLiteral("sun2"));
    ASSERT_FALSE(told().isEmpty());
    for (const Told& t : told())
        EXPECT_EQ(t.text, QString()) << "a field that shows nothing tells nothing";
}
