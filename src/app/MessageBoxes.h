#pragma once
// The message presenter of the running program: the platform's standard alert with the
// note icon, the headline in bold, the explanation below it and the title on the box.
#include "Messages.h"

#include <QMessageBox>
#include <functional>

class WidgetMessagePresenter : public ChangePresentation1::MessagePresenter {
  public:
    void ShowMessage(QObject* sheetOn, const ChangePresentation1::Message& m) override;
    std::optional<bool> AskYesNo(QObject* sheetOn, const ChangePresentation1::Message& m,
                                 const QString& actionCaption, const QString& cancelCaption,
                                 bool actionDefault) override;
    QString AskThree(QObject* sheetOn, const ChangePresentation1::Message& m, const QString& actionCaption,
                     const QString& alternCaption, const QString& cancelCaption) override;
    void ShowProgress(const QString& text) override;
    void PlainAlert(const QString& text) override;

    // The progress window installs where progress text goes.
    void SetProgressSink(std::function<void(const QString&)> sink) { m_progress = std::move(sink); }

    // Builds the box of a message (not shown); the caller adds the buttons.
    static QMessageBox* MakeBox(QObject* sheetOn, const ChangePresentation1::Message& m);

    // The width a box needs for its title to show whole in the title bar.
    static int TitleFitWidth(const QString& title);

    // Shows the box until it closes and returns the button the user chose: clicked, or
    // chosen with a key (Escape clicks the cancel button). nullptr when the box closed
    // without a choice: its close box, a quitting program. (Qt's own box would report its
    // Escape button for a close box.)
    static QAbstractButton* ChosenButton(QMessageBox* box);

  private:
    std::function<void(const QString&)> m_progress;
};
