#pragma once
// The contents window: one button per chapter of the edition and the textbook button.
// A chapter button sets ChapterHeading and starts an exercise of that chapter through
// the question cycle, hiding the contents while the set runs. The window answers the
// File, Results and Window menu items of the contents.
#include "CycleUi.h"

#include <QMainWindow>
#include <QPointer>
#include <QVector>

class QPushButton;
class CrossPlatformStatic;

class TopicsScreen : public QMainWindow {
    Q_OBJECT
  public:
    // The one contents window, made when there is none.
    static TopicsScreen* Instance();
    static TopicsScreen* Existing();

    // Installs what the main road of the program needs from the windows when no one
    // has: the widget user interface of the question cycle with the exercise chooser,
    // saving of scores and questions through the results files, the reading links, the
    // framing of the core generators' question text and the contents window as the
    // results storage's owner of its questions.
    static void InstallCycleServices();

    CrossPlatformStatic* StaticTitle = nullptr;
    // Large buttons of their own size, not the standard push-button size.
    QVector<QPushButton*> PushChapter; // PushChapter1 .. PushChapter16
    // The chapters' names as the buttons show them, without their keyboard letters.
    QStringList ChapterNames;
    QPushButton* PushTextbook = nullptr;

    // A chapter button: "Chapter " + its entry becomes ChapterHeading, then an exercise.
    void PushChapter_Action(int chapter);
    // A chapter button is enabled only when its chapter offers an exercise that can be
    // worked (or a saved revision exercise), so no chapter opens an empty chooser.
    void RefreshChapterButtons();
    void PushTextbook_Action();
    // The start of an exercise from the contents.
    void CallExerciseWindow();

    // Menu handlers of the contents window.
    bool _MainMenuOpen_Action();
    bool _MainMenuImport_Action();
    bool _MainMenuInteractiveQuestions_Action();
    bool _MainMenuExamplesSheet_Action();
    bool _MainMenuWorksheetsandSolutions_Action();
    bool _MainMenuMisc_Action();
    bool _EditEquation_Action();
    bool _ScoresViewScores_Action();
    bool _ScoresTeacherAccess_Action();
    bool _MenuWindowMinimise_Action();
    bool _MenuWindowZoom_Action();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    // The control that had the focus as the window was hidden.
    QPointer<QWidget> m_focusAtHide;
    explicit TopicsScreen(QWidget* parent = nullptr);
    void Open();
    void buildControls();
    void installMenuHandlers();
};

// The question cycle's saving through the results files: the score line, the exercise
// data file and the early leaving save.
class ResultsCycleSaving : public CycleSaving {
  public:
    void SaveScore() override;
    void AutoSaveQandA() override;
    void ExitExerciseAndSave() override;
    void KeepLeftSet() override;
    void KeepMarkedAnswer() override;
};
