// The password field, and what a screen reader and an input method are told of it. Qt's
// own line edit tells the accessibility bus each typed character of a password, in the
// text of its insertion events, and a reader speaks it to the room: here the field's
// accessible text is the mask, and every text event of a field that masks its text is
// handed on with the mask in place of the text. Qt's line edit also answers an input
// method's questions about the text around the cursor with the password itself: here
// they are answered empty.
#include "Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>

#include <algorithm>

namespace {

QChar maskOf(const QLineEdit* field) {
    QStyleOptionFrame option;
    option.initFrom(field);
    return QChar(char16_t(field->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &option, field)));
}

// The password field as a screen reader sees it: an editable text with the password
// state, whose text is the mask, one for each character.
class PasswordFieldAccessible : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
  public:
    explicit PasswordFieldAccessible(PasswordField* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = field()->isReadOnly();
        s.editable = !field()->isReadOnly();
        s.passwordEdit = true;
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return shown();
        QString s = QAccessibleWidget::text(t);
        if (s.isEmpty() && t == QAccessible::Description) s = field()->placeholderText();
        return s;
    }

    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        if (!field()->isReadOnly()) field()->setText(text);
    }

    // ---- Text: the mask, offsets as in the field's own text ----

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !field()->hasSelectedText()) return;
        *startOffset = field()->selectionStart();
        *endOffset = field()->selectionEnd();
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0) return;
        const int start = bounded(startOffset);
        field()->setSelection(start, bounded(endOffset) - start);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(bounded(position)); }
    QString text(int startOffset, int endOffset) const override {
        const int start = bounded(startOffset);
        const int end = bounded(endOffset);
        return end > start ? shown().mid(start, end - start) : QString();
    }
    // The boundaries of a text of masks are its own: each mask is a character, and the
    // whole a word, a line and a sentence (as a password field is read). Qt's search for
    // a word's boundaries in a text of symbols alone does not end.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        const QString t = shown();
        *startOffset = *endOffset = -1;
        if (offset < 0 || offset > t.size() || t.isEmpty()) return QString();
        if (boundary != QAccessible::CharBoundary) {
            *startOffset = 0;
            *endOffset = int(t.size());
            return t;
        }
        if (offset == t.size()) return QString();
        *startOffset = offset;
        *endOffset = offset + 1;
        return t.mid(offset, 1);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        const QString t = shown();
        *startOffset = *endOffset = -1;
        if (boundary != QAccessible::CharBoundary || offset <= 0 || offset > t.size()) return QString();
        *startOffset = offset - 1;
        *endOffset = offset;
        return t.mid(offset - 1, 1);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        const QString t = shown();
        *startOffset = *endOffset = -1;
        if (boundary != QAccessible::CharBoundary || offset < 0 || offset + 1 >= t.size()) return QString();
        *startOffset = offset + 1;
        *endOffset = offset + 2;
        return t.mid(offset + 1, 1);
    }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int offset) const override {
        const QRect r = field()->CharacterRect(offset);
        return r.isEmpty() ? QRect() : QRect(field()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        field()->setCursorPosition(bounded(endIndex));
        field()->setCursorPosition(bounded(startIndex));
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return QString();
    }

    // ---- Editing, as by the keyboard: an assistive program may type into it ----

    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (field()->isReadOnly()) return;
        const int start = bounded(startOffset);
        const int end = std::max(start, bounded(endOffset));
        field()->setText(field()->text().replace(start, end - start, text));
        field()->setCursorPosition(start + int(text.size()));
    }

  private:
    PasswordField* field() const { return static_cast<PasswordField*>(widget()); }
    QString shown() const { return Controls::TextForReaders(field(), field()->text()); }
    // An offset asked for from outside, within the text.
    int bounded(int offset) const { return std::clamp(offset, 0, int(field()->text().size())); }
};

QAccessibleInterface* passwordFieldFactory(const QString&, QObject* object) {
    if (auto* field = qobject_cast<PasswordField*>(object)) return new PasswordFieldAccessible(field);
    return nullptr;
}

// The handler that was installed before this one, which the events go on to; none: the
// platform's accessibility bridge.
QAccessible::UpdateHandler& nextHandler() {
    static QAccessible::UpdateHandler next = nullptr;
    return next;
}

void maskTextEvents(QAccessibleEvent* event);

void handOn(QAccessibleEvent* event) {
    // A handler that handed the event back to this one (installed after it, and calling
    // the one before it) ends the round: the event goes to the platform.
    static bool handing = false;
    if (QAccessible::UpdateHandler next = nextHandler(); next && !handing) {
        handing = true;
        next(event);
        handing = false;
        return;
    }
    // With no handler installed, Qt gives the event to the platform's bridge: so, for the
    // moment of this event, none is.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&maskTextEvents);
}

void maskTextEvents(QAccessibleEvent* event) {
    const auto* field = qobject_cast<const QLineEdit*>(event->object());
    if (!field || field->echoMode() == QLineEdit::Normal) {
        handOn(event);
        return;
    }
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        QAccessibleTextInsertEvent masked(event->accessibleInterface(), e->changePosition(),
                                          Controls::TextForReaders(field, e->textInserted()));
        masked.setCursorPosition(e->cursorPosition());
        handOn(&masked);
        return;
    }
    case QAccessible::TextRemoved: {
        const auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        QAccessibleTextRemoveEvent masked(event->accessibleInterface(), e->changePosition(),
                                          Controls::TextForReaders(field, e->textRemoved()));
        masked.setCursorPosition(e->cursorPosition());
        handOn(&masked);
        return;
    }
    case QAccessible::TextUpdated: {
        const auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
        QAccessibleTextUpdateEvent masked(event->accessibleInterface(), e->changePosition(),
                                          Controls::TextForReaders(field, e->textRemoved()),
                                          Controls::TextForReaders(field, e->textInserted()));
        masked.setCursorPosition(e->cursorPosition());
        handOn(&masked);
        return;
    }
    default:
        handOn(event);
        return;
    }
}

} // namespace

namespace Controls {

QString TextForReaders(const QLineEdit* field, const QString& text) {
    switch (field->echoMode()) {
    case QLineEdit::Normal:
        return text;
    case QLineEdit::NoEcho:
        return QString();
    case QLineEdit::Password:
    case QLineEdit::PasswordEchoOnEdit:
        break;
    }
    return QString(text.size(), maskOf(field));
}

void KeepTypedSecretsFromReaders() {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&passwordFieldFactory);
        return true;
    }();
    (void)factoryInstalled;
    // Another handler installed since (a test's, say) is kept, after this one.
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(&maskTextEvents);
    if (before != &maskTextEvents) nextHandler() = before;
}

} // namespace Controls

PasswordField::PasswordField(QWidget* parent) : CrossPlatformEditfield(parent) {
    Controls::KeepTypedSecretsFromReaders();
    setEchoMode(QLineEdit::Password);
    // An input method keeps nothing of it: no prediction, no memory of what was typed.
    setInputMethodHints(inputMethodHints() | Qt::ImhSensitiveData | Qt::ImhHiddenText |
                        Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
}

QVariant PasswordField::inputMethodQuery(Qt::InputMethodQuery query) const {
    return inputMethodQuery(query, QVariant());
}

QVariant PasswordField::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const {
    switch (query) {
    case Qt::ImSurroundingText:
    case Qt::ImTextBeforeCursor:
    case Qt::ImTextAfterCursor:
    case Qt::ImCurrentSelection:
        return QString();
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
        return 0;
    default:
        break;
    }
    return CrossPlatformEditfield::inputMethodQuery(query, std::move(argument));
}

QChar PasswordField::Mask() const {
    return maskOf(this);
}

QRect PasswordField::CharacterRect(int offset) const {
    if (offset < 0 || offset >= text().size()) return QRect();
    // Every character is drawn as the same mask: its place is counted from the cursor's.
    const int advance = fontMetrics().horizontalAdvance(Mask());
    const QRect cursor = cursorRect();
    const int x = cursor.center().x() + (offset - cursorPosition()) * advance;
    return QRect(x, cursor.top(), advance, cursor.height());
}

// Whatever handler of accessible events was installed since the field was made, the
// masking comes first again before a character can arrive.
void PasswordField::focusInEvent(QFocusEvent* e) {
    Controls::KeepTypedSecretsFromReaders();
    CrossPlatformEditfield::focusInEvent(e);
}

void PasswordField::keyPressEvent(QKeyEvent* e) {
    Controls::KeepTypedSecretsFromReaders();
    CrossPlatformEditfield::keyPressEvent(e);
}

void PasswordField::inputMethodEvent(QInputMethodEvent* e) {
    Controls::KeepTypedSecretsFromReaders();
    CrossPlatformEditfield::inputMethodEvent(e);
}
