#include "MessageBoxes.h"

#include "Controls.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QWidget>

int WidgetMessagePresenter::TitleFitWidth(const QString& title) {
    const QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    // Room for the title bar's icon and its buttons besides the text.
    const int bar = qMax(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight), 18);
    return metrics.horizontalAdvance(title) + 5 * bar;
}

QMessageBox* WidgetMessagePresenter::MakeBox(QObject* sheetOn, const ChangePresentation1::Message& m) {
    QWidget* parent = qobject_cast<QWidget*>(sheetOn);
    // Without a window to cover the box still stands centred over the window in front
    // (the screen's centre when there is none); it blocks the whole program. Where a
    // modal window is up over the window, the box belongs to that modal window, above
    // it: below it the box could neither be seen nor answered. The modal window may have
    // come up a moment ago, before the window system gave it the keyboard, as the Print
    // window has when the print action tells of a silent print server.
    QWidget* over = parent ? parent->window() : Placement::WindowInFront();
    if (parent)
        if (QWidget* modal = Placement::ModalInFront(over)) over = modal;
    auto* box = new QMessageBox(over);
    box->setIcon(QMessageBox::Information);
    box->setWindowTitle(m.title);
    box->setTextFormat(Qt::RichText);
    box->setText(QStringLiteral("<b>") + m.message.toHtmlEscaped() + QStringLiteral("</b>"));
    // The explanation is shown as plain text: its "&", its line breaks and the two spaces
    // between its sentences appear as written (a rich-text guess would show "&amp;" for a
    // text without tags and fold the double spaces).
    box->setInformativeText(m.explanation);
    if (auto* explanation = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        explanation->setTextFormat(Qt::PlainText);
    box->setObjectName(QStringLiteral("MessageDialog"));
    // The box sizes itself to its texts only; a short message under a long title would
    // leave the title cut short in the title bar, so the box is made wide enough for it.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(TitleFitWidth(m.title), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    // A sheet covers only its window; without one the box blocks the whole program.
    box->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    // Qt turns a window-modal box into a sheet, which a Wayland desktop shows without a
    // title bar: it could not be moved off the controls it covers. It stays a dialog,
    // still modal to its window only.
    box->setWindowFlags((box->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    return box;
}

void WidgetMessagePresenter::ShowMessage(QObject* sheetOn, const ChangePresentation1::Message& m) {
    QPointer<QMessageBox> box = MakeBox(sheetOn, m);
    box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box->exec();
    delete box;
}

QAbstractButton* WidgetMessagePresenter::ChosenButton(QMessageBox* box) {
    QPointer<QAbstractButton> chosen;
    const QMetaObject::Connection clicks = QObject::connect(box, &QMessageBox::buttonClicked, box,
                                                            [&chosen](QAbstractButton* b) { chosen = b; });
    QPointer<QMessageBox> alive = box;
    box->exec();
    if (!alive) return nullptr;
    QObject::disconnect(clicks);
    return chosen.data();
}

std::optional<bool> WidgetMessagePresenter::AskYesNo(QObject* sheetOn, const ChangePresentation1::Message& m,
                                                     const QString& actionCaption,
                                                     const QString& cancelCaption, bool actionDefault) {
    QPointer<QMessageBox> box = MakeBox(sheetOn, m);
    // Each button answers its own Alt key, as the desktop's own boxes do.
    const QStringList captions = Controls::WithKeyLetters({actionCaption, cancelCaption});
    QPushButton* action = box->addButton(captions[0], QMessageBox::AcceptRole);
    QPushButton* cancel = box->addButton(captions[1], QMessageBox::RejectRole);
    action->setObjectName(QStringLiteral("ActionButton"));
    cancel->setObjectName(QStringLiteral("CancelButton"));
    box->setDefaultButton(actionDefault ? action : cancel);
    box->setEscapeButton(cancel);
    QAbstractButton* chosen = ChosenButton(box);
    std::optional<bool> result;
    if (chosen == action)
        result = true;
    else if (chosen == cancel)
        result = false;
    delete box;
    return result;
}

QString WidgetMessagePresenter::AskThree(QObject* sheetOn, const ChangePresentation1::Message& m,
                                         const QString& actionCaption, const QString& alternCaption,
                                         const QString& cancelCaption) {
    QPointer<QMessageBox> box = MakeBox(sheetOn, m);
    const QStringList captions = Controls::WithKeyLetters({actionCaption, alternCaption, cancelCaption});
    QPushButton* action = box->addButton(captions[0], QMessageBox::AcceptRole);
    QPushButton* altern = box->addButton(captions[1], QMessageBox::DestructiveRole);
    QPushButton* cancel = box->addButton(captions[2], QMessageBox::RejectRole);
    action->setObjectName(QStringLiteral("ActionButton"));
    altern->setObjectName(QStringLiteral("AlternButton"));
    cancel->setObjectName(QStringLiteral("CancelButton"));
    box->setDefaultButton(action);
    box->setEscapeButton(cancel);
    QAbstractButton* chosen = ChosenButton(box);
    QString result;
    if (chosen == action)
        result = QStringLiteral("Action");
    else if (chosen == altern)
        result = QStringLiteral("Altern");
    else if (chosen == cancel)
        result = QStringLiteral("Cancel");
    delete box;
    return result;
}

void WidgetMessagePresenter::ShowProgress(const QString& text) {
    if (m_progress) m_progress(text);
}

void WidgetMessagePresenter::PlainAlert(const QString& text) {
    QMessageBox box;
    box.setIcon(QMessageBox::Information);
    box.setText(text);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}
