#pragma once
// Records the headlines of the messages the program shows (and their explanations), and
// answers every question with its refusing button, or a yes/no question as a test sets.
#include "Messages.h"

#include <QStringList>

namespace printtest {

class MessageRecorder final : public ChangePresentation1::MessagePresenter {
  public:
    void ShowMessage(QObject*, const ChangePresentation1::Message& m) override {
        shown << m.message;
        explained << m.explanation;
    }
    std::optional<bool> AskYesNo(QObject*, const ChangePresentation1::Message& m, const QString&,
                                 const QString&, bool) override {
        asked << m.message;
        return answerYes;
    }
    QString AskThree(QObject*, const ChangePresentation1::Message&, const QString&, const QString&,
                     const QString&) override {
        return QStringLiteral("Cancel");
    }
    void ShowProgress(const QString&) override {}
    void PlainAlert(const QString&) override {}
    QStringList shown;
    QStringList explained; // the explanations of the messages shown, in the same order
    QStringList asked;     // the yes/no questions asked
    bool answerYes = false;
};

} // namespace printtest
