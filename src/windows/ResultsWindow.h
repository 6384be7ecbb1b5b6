#pragma once
// The scorecard: the modal window that closes every generated set. After interactive
// questions it is the "Student Scorecard" with the chapter and exercise, the marks, the
// percentage and the time taken; after a sheet it is the sheet creator's end window.
// View and Print hide it, do their work and show it again; it is left only by Exit or
// Generate Solutions, and the end-of-set step resumes only then.
#include <QDialog>
#include <QString>

class CrossPlatformPushButton;
class QFrame;
class QLabel;

class ResultsWindow : public QDialog {
    Q_OBJECT
  public:
    // The one instance, created hidden when none exists.
    static ResultsWindow* Instance();
    static ResultsWindow* Existing();
    // ChangePresentation1.ShowResult: the scorecard, modal, until Exit or Generate
    // Solutions; the instance is gone afterwards.
    static void ShowResult();
    // The question window's Print command: the scorecard is put aside while the set
    // prints and shown again afterwards.
    static void PrintFromQuestionsWindow();

    QFrame* Rectangle1 = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* Rectangle2 = nullptr;
    QLabel* Label2 = nullptr;
    CrossPlatformPushButton* PushExit = nullptr;
    CrossPlatformPushButton* PushPrint = nullptr;
    CrossPlatformPushButton* PushSave = nullptr;
    CrossPlatformPushButton* PushView = nullptr;
    CrossPlatformPushButton* PushSolutions = nullptr;

    void SizeResultsWindow();
    void NonIntExerWindow();
    void PosButtons();

    void PushView_Action();
    void PushSave_Action();
    void PushPrint_Action();
    void PushExit_Action();
    void PushSolutions_Action();

    // The marks panel's four lines; the percentage is stored in `percentage`. A set of
    // no questions scores 0%.
    static QString MarksText(int count, int numberOfQuestions, double seconds, int& percentage);

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

  private:
    ResultsWindow();
    void Open();
    void RunModal();

    enum class Pending { None, View, Print };
    Pending m_pending = Pending::None;
    bool m_opened = false;
    bool m_running = false;
    bool m_finished = false;
    bool m_leaveQuestions = false;
};
