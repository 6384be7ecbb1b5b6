#pragma once
// Records the headlines of the messages the program shows, and answers every question
// with its refusing button.
#include "Messages.h"

#include <QStringList>

namespace printtest {

class MessageRecorder final : public ChangePresentation1::MessagePresenter {
  public:
    void ShowMessage(QObject*, const ChangePresentation1::Message& m) override { shown << m.message; }
    std::optional<bool> AskYesNo(QObject*, const ChangePresentation1::Message&, const QString&,
                                 const QString&, bool) override {
        return false;
    }
    QString AskThree(QObject*, const ChangePresentation1::Message&, const QString&, const QString&,
                     const QString&) override {
        return QStringLiteral("Cancel");
    }
    void ShowProgress(const QString&) override {}
    void PlainAlert(const QString&) override {}
    QStringList shown;
};

} // namespace printtest
