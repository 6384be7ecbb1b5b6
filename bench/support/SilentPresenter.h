#pragma once
// The program's messages, counted and never shown: a benchmark cannot press OK. Yes/No
// answers No and a choice of three answers Cancel.
#include "Messages.h"

#include <QString>
#include <optional>

class SilentPresenter : public ChangePresentation1::MessagePresenter {
  public:
    int count = 0;
    void ShowMessage(QObject*, const ChangePresentation1::Message&) override { ++count; }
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
};
