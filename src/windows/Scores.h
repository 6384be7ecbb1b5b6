#pragma once
// The analysis window "Analysis of Past Performance". A student sees his own results by
// chapter and date range; a teacher chooses a level (the year, a class, each student of
// a class, one student), the class or student, the chapter, the dates and the attempts.
// Matching, reading, aggregation, bands, sorting and the CSV text are the results
// layer's (ScoresAnalysis); this window asks for the choices, shows the history table
// and hands on double clicks, printing and the other windows. Scores.cpp builds, lays out
// and closes the window and holds its buttons; ScoresChoices.cpp the level, the filters
// and the loading; ScoresTable.cpp the table: its widths, bands, sorting and clicks.
#include "ScoresAnalysis.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QMainWindow>
#include <functional>
#include <optional>

class CrossPlatformPushButton;
class CrossPlatformStatic;
class CrossPlatPopupMenu;
class CrossRadioButton;
class HistoryTable;
class QComboBox;
class QScrollBar;

// A legend swatch: a bordered rectangle whose fill colour is also the colour of its
// performance band in the table.
class LegendRect : public QFrame {
    Q_OBJECT
  public:
    LegendRect(const QColor& fill, QWidget* parent);
    QColor FillColor() const { return m_fill; }
    void SetFillColor(const QColor& c);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QColor m_fill;
};

class Scores : public QMainWindow {
    Q_OBJECT
  public:
    // The open analysis window, or a new one (hidden, opened for the current ShowAll).
    static Scores* Instance();
    static Scores* Existing();
    // Lets ChangePresentation1::CallScores show this window.
    static void InstallOpener();
    // Keeps the From date as the Exit button keeps it (also at the end of the session).
    void KeepFromDate();

    // Services of other parts of the program that this window hands work to; tests
    // replace them. Printing the analysis shows `History` as it stands; without a
    // printer service the print commands are disabled.
    struct Services {
        std::function<void(Scores*)> sendScoresToPrinter;
        std::function<bool()> doPageSetup;
        std::function<void()> runExercise;                       // ControlStructure::PrimaryQuesCycle
        std::function<void(const fw::FolderItem&)> openSavedSet; // ImportWindowOutput
    };
    static Services& Hooks();

    CrossPlatformStatic* StaticLevel = nullptr;
    CrossPlatPopupMenu* ScoreLevel = nullptr;
    CrossPlatformStatic* StaticOfClass = nullptr;
    CrossPlatPopupMenu* PopClass = nullptr;
    CrossPlatformStatic* StaticClassStud = nullptr;
    CrossPlatPopupMenu* PopClassStud = nullptr;
    CrossPlatformStatic* StaticChapter = nullptr;
    CrossPlatPopupMenu* PopChapters = nullptr;
    CrossRadioButton* RadioAll = nullptr;
    CrossRadioButton* RadioRecent = nullptr;
    HistoryTable* History = nullptr;
    QScrollBar* ExerciseScroll = nullptr;
    CrossPlatformPushButton* pushRetrieve = nullptr;
    CrossPlatformPushButton* pushPrint = nullptr;
    CrossPlatformPushButton* pushExportAsCSV = nullptr;
    CrossPlatformPushButton* pushOptionsOrExport = nullptr;
    CrossPlatformPushButton* pushExit = nullptr;
    LegendRect* RectRevReq = nullptr;
    LegendRect* RectSatisfactory = nullptr;
    LegendRect* RectOutPer = nullptr;
    CrossPlatformStatic* StaticRevReq = nullptr;
    CrossPlatformStatic* StaticSatisfactory = nullptr;
    CrossPlatformStatic* StaticOutPer = nullptr;
    CrossPlatformStatic* StaticFrom = nullptr;
    CrossPlatformStatic* StaticTo = nullptr;
    // The year boxes' labels, for a screen reader only.
    CrossPlatformStatic* StaticFromYear = nullptr;
    CrossPlatformStatic* StaticToYear = nullptr;
    CrossPlatPopupMenu* PopFromMM = nullptr;
    CrossPlatPopupMenu* PopFromYYYY = nullptr;
    CrossPlatPopupMenu* PopToMM = nullptr;
    CrossPlatPopupMenu* PopToYYYY = nullptr;

    // Choices and state of the analysis on show.
    bool ShowAllView = false; // the view, fixed when the window opens
    bool bStudNames = false;
    bool bOnFile = false;
    int ChHgt = 0;
    QString StanColWidths;
    double FromDate = 0;
    double ToDate = 0;
    double dPrefDate = 0;
    int iPopFromYYYYIndex = 0;
    int iClassExToShow = 11;
    QVector<Results::StudentClassRow> StudentClassArray;
    // The owner's tag of each tagged scores file of the level's listing (by file name): a
    // tagged file is listed under its owner's account.
    QHash<QString, QString> OwnerTagOfFile;
    // The request of the table on show; none after a load that found nothing, so a
    // reload then reads nothing.
    std::optional<Results::LoadRequest> LastLoad;
    Results::ChapterExercises ChapterExercises;
    Results::HistoryGrid Grid;

    // Level and filters.
    void ScoreLevel_Change();
    void PopClass_Change();
    void PopClassStud_Change();
    void PopChapters_Change();
    void RadioAll_Action();
    void RadioRecent_Action();
    void DateFrom_Change();
    void DateTo_Change();

    // Loading.
    void CheckLoad();
    void LoadPrintScores(bool print);
    void LoadScore(const std::optional<Results::LoadRequest>& request, bool print);
    // A load its folder did not answer: the chapter is no longer chosen, so that choosing it
    // again loads again.
    void forgetChapterNotAnswered();

    // Table.
    // Every click; the second click on the same row within the double-click interval
    // is a double click.
    void History_CellClick(int row, int column);
    // The list's own double click. Either way a double click acts once: a class
    // table's student name goes to that student; a saved question set opens; in the
    // student's own table a new attempt is offered.
    void History_DoubleClick(int row, int column);
    void History_SortColumn(int column);
    void ExerciseScroll_ValueChanged();
    QColor BandColour(Results::Band band) const;

    // Buttons.
    void pushRetrieve_Action();
    void pushPrint_Action();
    void pushExportAsCSV_Action();
    void pushOptionsOrExport_Action();
    void pushExit_Action();
    void ExportScoreCSV();

    QString RadioText() const;
    void EnableDisableRetrievePassword();
    // Layout rules applied when the window opens and on every change of size.
    void CrossPlatPosPushBut();
    void PosLegend();
    void SizeHistoryListbox();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    Scores();
    void buildControls();
    void Open();
    void openDatePopups();
    void installMenuHandlers();
    void DeleteHistoryItems();
    void GetRelevantFiles();
    void FillPopClassStud();
    void showGrid();
    void applyWidths(const QString& widths);
    // Acts on a double click; false when the window is gone afterwards.
    bool actOnce(int row, int column);
    void actOnDoubleClick(int row, int column);
    // The table read again after a set or exercise opened from it, at the row acted on.
    void reloadKeepingRow(const std::optional<Results::LoadRequest>& again, int row, int column);
    int levelIndex() const;

    QWidget* m_content = nullptr;
    Results::DoubleClickTracker m_clicks;
    QElapsedTimer m_clock;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
    bool m_opening = false;
    bool m_shown = false;
    // A double click is acting (its dialog or exercise is up).
    bool m_acting = false;
    // The list told a double click; the click of its closing release is not counted.
    bool m_swallowNextClick = false;
    // A pair of clicks acted as a double click; the list's own report of it follows.
    bool m_pairActed = false;
};
