#pragma once
// Every message, yes/no question and three-way question of the program goes through
// these routines, so all of them have one shape: a headline, a title and an
// explanation. The routines hand the texts to the installed presenter: the widget
// layer installs message boxes, tests install a recorder. Without a presenter a message
// is written to the log and a question answers with its cancel role.
//
// A question can also end without an answer: its box closed by the window manager or by
// a quitting program, or never shown because the session is ending. No caller takes
// that for the answer that erases or discards; Escape still chooses the cancel button.
#include <QObject>
#include <QString>
#include <optional>

namespace ChangePresentation1 {

struct Message {
    QString message;     // the bold headline
    QString title;       // the category, given to the box as its title
    QString explanation; // full sentences, separated by two blanks
    bool operator==(const Message&) const = default;
};

class MessagePresenter {
  public:
    virtual ~MessagePresenter() = default;
    // A box with one "OK" button; on `sheetOn` as a window-modal sheet, else
    // application-modal. Returns when dismissed.
    virtual void ShowMessage(QObject* sheetOn, const Message& m) = 0;
    // True for the action button, false for the cancel button (Escape chooses it),
    // nothing when the box closed without a button chosen. `actionDefault` false makes
    // the cancel button the default (Return answers it).
    virtual std::optional<bool> AskYesNo(QObject* sheetOn, const Message& m, const QString& actionCaption,
                                         const QString& cancelCaption, bool actionDefault) = 0;
    // "Action", "Altern" or "Cancel" by the role of the button pressed; empty when the
    // box closed without a button chosen.
    virtual QString AskThree(QObject* sheetOn, const Message& m, const QString& actionCaption,
                             const QString& alternCaption, const QString& cancelCaption) = 0;
    // Progress text of long work, shown at once.
    virtual void ShowProgress(const QString& text) = 0;
    // A plain alert with a single text and no title or explanation.
    virtual void PlainAlert(const QString& text) = 0;
};

// Installs the presenter (not owned; nullptr removes it). Returns the previous one.
MessagePresenter* SetMessagePresenter(MessagePresenter* presenter);
MessagePresenter* CurrentMessagePresenter();

// Message box: texts in the order message, title, explanation.
void ResComment(const QString& message, const QString& title, const QString& explanation);
void ResComment(const Message& m);
// The same box as a sheet on a window.
void ResComWithin(QObject* window, const QString& message, const QString& title, const QString& explanation);
// Yes/no question: texts in the order message, explanation, title. With a window it is a
// sheet on it, with nullptr an application-modal box. True for the action button, false
// for the cancel button, nothing when the question ended without an answer. A question
// whose cancel button erases or discards asks through this and keeps on no answer.
std::optional<bool> DialogYesNoAnswer(const QString& message, const QString& explanation,
                                      const QString& title, const QString& actionCaption,
                                      const QString& cancelCaption, bool actionDefault, QObject* window);
// The same question where the cancel button only leaves things as they are: a question
// ended without an answer is taken as the cancel button.
bool DialogYesNo(const QString& message, const QString& explanation, const QString& title,
                 const QString& actionCaption, const QString& cancelCaption, bool actionDefault,
                 QObject* window);
// Three-way question shown as a sheet on the window: "Action", "Altern", "Cancel", or
// empty when it ended without an answer.
QString Dialog3Buttons(QObject* window, const QString& message, const QString& explanation,
                       const QString& title, const QString& actionCaption, const QString& alternCaption,
                       const QString& cancelCaption);
// Progress text in the progress window.
void InformWinMsg(const QString& text);
// The help command's report of a missing manual.
void NoUserManualMsg();
// A plain alert with one text.
void PlainAlert(const QString& text);

// The end of the desktop session: from here on nothing is shown or asked. Messages go
// to the log and every question ends without an answer, so each caller keeps what it
// would keep on a box closed without a choice.
void BeginSessionEnd();
bool SessionEnding();

} // namespace ChangePresentation1
