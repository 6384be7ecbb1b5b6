#pragma once
// The question viewer ("View Questions"): a small modal window with which the student
// steps the question window through a finished set one question at a time, and with
// which the shown question of a sheet is copied to the clipboard as a picture. Its
// position lives in the session (LastValue, iReduceIndex), so reopening it for the same
// set returns to the question last shown.
#include "fw_graphics.h"

#include <QDialog>
#include <optional>

class CrossPlatformPushButton;
class CrossPlatformStatic;
class QScrollBar;

class ViewQuestions : public QDialog {
    Q_OBJECT
  public:
    // Shows a fresh viewer modally; returns when it is closed.
    static void ShowModal();
    static ViewQuestions* Existing();

    ViewQuestions();

    CrossPlatformStatic* Label1 = nullptr;
    CrossPlatformPushButton* PushCopy = nullptr;
    CrossPlatformPushButton* PushClose = nullptr;
    QScrollBar* SpinButton1 = nullptr;

    void SpinButton1_ValueChanged(int value);
    void PushCopy_Action();
    void PushClose_Action();

    // The copy of a row as a picture of the size the renderer recorded for it when it
    // last drew it; nothing when that size is empty or too large to make.
    static std::optional<fw::Picture> CopyPicture(int row);
    // The text of a row as the copy draws it: on worksheets and solution sheets without
    // its number label.
    static QString CopyText(int row);

    static constexpr int kWidth = 138;
    static constexpr int kHeight = 204;

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    // The up and down arrows step the position by one within the set; true when the key
    // was one of them.
    bool StepByKey(const QKeyEvent* e);
    void Open();
    void SetReading(int row);
    // Points a screen reader at the label that holds the shown question's reading, as at
    // a step.
    void TellReading();
    // The QuesAry row of a position, or 0 when the position names no row of the set.
    static int RowOf(int position);
    bool m_opened = false;
};

namespace ChangePresentation1 {
// The message when a copy picture cannot be made.
inline const QString kLowMemoryMessage = QStringLiteral(
    "Your computer is low on available memory.  Please close some applications before trying to copy "
    "again.");
// The largest copy picture made, in pixels each way: a larger recorded size can only
// come from damaged data.
inline constexpr int kMaxCopySide = 16384;
} // namespace ChangePresentation1
