/*
 * Routes messages and questions to one installed presenter, or to the log when there is none or
 * the session is ending. Two process-wide slots, the presenter pointer and the ending flag, decide
 * the route through a common helper. The question routines add a fallback answer that differs
 * between those two cases.
 */
#include "Messages.h"

#include <QDebug>

namespace ChangePresentation1 {

namespace {
// Returns a reference to the pointer itself, so the setter can assign through it.
MessagePresenter*& presenterSlot() {
    static MessagePresenter* presenter = nullptr;
    return presenter;
}

void logMessage(const Message& m) {
    qWarning().noquote() << m.title << "|" << m.message << "|" << m.explanation;
}

bool& sessionEndingSlot() {
    static bool ending = false;
    return ending;
}

// The presenter that may show something now: none once the session is ending.
MessagePresenter* shownPresenter() {
    return sessionEndingSlot() ? nullptr : presenterSlot();
}
} // namespace

// The presenter is not owned, so it must outlive its installation. The returned old one lets a
// caller put it back afterwards.
MessagePresenter* SetMessagePresenter(MessagePresenter* presenter) {
    MessagePresenter* old = presenterSlot();
    presenterSlot() = presenter;
    return old;
}

MessagePresenter* CurrentMessagePresenter() {
    return presenterSlot();
}

void ResComment(const QString& message, const QString& title, const QString& explanation) {
    ResComment(Message{message, title, explanation});
}

void ResComment(const Message& m) {
    if (auto* p = shownPresenter())
        p->ShowMessage(nullptr, m);
    else
        logMessage(m);
}

void ResComWithin(QObject* window, const QString& message, const QString& title, const QString& explanation) {
    const Message m{message, title, explanation};
    if (auto* p = shownPresenter())
        p->ShowMessage(window, m);
    else
        logMessage(m);
}

// The parameters run message, explanation, title, while Message is filled as message, title,
// explanation; keep the swap when editing.
std::optional<bool> DialogYesNoAnswer(const QString& message, const QString& explanation,
                                      const QString& title, const QString& actionCaption,
                                      const QString& cancelCaption, bool actionDefault, QObject* window) {
    const Message m{message, title, explanation};
    if (auto* p = shownPresenter())
        return p->AskYesNo(window, m, actionCaption, cancelCaption, actionDefault);
    logMessage(m);
    // Both cases are logged, but the results differ: an ending session yields no answer, whereas a
    // merely absent presenter counts as the cancel button.
    if (sessionEndingSlot()) return std::nullopt;
    return false;
}

bool DialogYesNo(const QString& message, const QString& explanation, const QString& title,
                 const QString& actionCaption, const QString& cancelCaption, bool actionDefault,
                 QObject* window) {
    // Folds "no answer" into false, so this form suits only questions where cancelling changes
    // nothing.
    return DialogYesNoAnswer(message, explanation, title, actionCaption, cancelCaption, actionDefault, window)
        .value_or(false);
}

QString Dialog3Buttons(QObject* window, const QString& message, const QString& explanation,
                       const QString& title, const QString& actionCaption, const QString& alternCaption,
                       const QString& cancelCaption) {
    const Message m{message, title, explanation};
    if (auto* p = shownPresenter())
        return p->AskThree(window, m, actionCaption, alternCaption, cancelCaption);
    logMessage(m);
    // The empty string is the three-way form of "no answer"; "Cancel" is kept for the case without
    // a presenter.
    if (sessionEndingSlot()) return QString();
    return QStringLiteral("Cancel");
}

void InformWinMsg(const QString& text) {
    if (auto* p = presenterSlot()) p->ShowProgress(text);
}

void NoUserManualMsg() {
    ResComment(
        QStringLiteral("Missing User's Manual"), QStringLiteral("File Missing..."),
        QStringLiteral("The User's Manual could not be found.  It may have been accidentally erased by "
                       "an administrator.  Reinstalling the software is recommended to restore the "
                       "User's Manual."));
}

void PlainAlert(const QString& text) {
    if (auto* p = shownPresenter())
        p->PlainAlert(text);
    else
        qWarning().noquote() << text;
}

// One-way: no routine here clears the flag again. The presenter stays installed, and
// CurrentMessagePresenter still returns it.
void BeginSessionEnd() {
    sessionEndingSlot() = true;
}

bool SessionEnding() {
    return sessionEndingSlot();
}

} // namespace ChangePresentation1
