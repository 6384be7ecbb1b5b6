#pragma once
// The exercise chooser: the exercises of the chapter named by ChapterHeading (those
// that can be worked in this build, then the chapter's saved revision exercises), the
// first and last question of the range, OK and Cancel. The question cycle shows it
// modally; OK fills the question set, Cancel leaves bGotoTopicsScreen set so the cycle
// goes back to the contents.
#include "Catalogue.h"
#include "CatalogueTables.h"

#include <QDialog>
#include <functional>

class CrossPlatformListbox;
class CrossPlatformPushButton;
class CrossPlatformStatic;
class CrossPlatPopupMenu;
class QComboBox;
class QLabel;

class Exercise : public QDialog {
    Q_OBJECT
  public:
    explicit Exercise(QWidget* parent = nullptr);

    // Shows a new chooser modally and returns when it closes: the cycle's chooser.
    static void ShowChooser();
    // Runs a revision exercise as a set of its own (the revision material installs it).
    static std::function<void(int reviseRow)>& ImportMiscExercise();

    CrossPlatformStatic* StaticTitle = nullptr;
    CrossPlatformStatic* StaticExercise = nullptr;
    CrossPlatformListbox* ListExercises = nullptr;
    CrossPlatformStatic* StaticStartQues = nullptr;
    CrossPlatformStatic* StaticEndQues = nullptr;
    CrossPlatPopupMenu* PopStartQues = nullptr;
    CrossPlatPopupMenu* PopEndQues = nullptr;
    CrossPlatformPushButton* PushOK = nullptr;
    CrossPlatformPushButton* PushCancel = nullptr;

    // One entry of the chooser's list: a catalogue exercise (reviseRow -1) or a saved
    // revision exercise (its row of aRevise).
    struct Offered {
        QString title;
        QString code;
        int reviseRow = -1;
    };
    // What the chooser offers for the chapter of catalogue column `column` (2k - 1): the
    // exercises that can be worked in this build, then the chapter's saved revision
    // exercises by their numbers.
    static QList<Offered> OfferedExercises(int column);

    // The chapter's saved revision exercises, added at the end of the list when the list
    // of them comes after the chooser opened; nothing when the chooser shows them already.
    void AddArrivedRevisionExercises();

    // The catalogue column of the chapter (2k - 1), 0 when ChapterHeading names none.
    int ChapterColumn() const { return m_column; }
    // The place of the chosen exercise in the list, -1 when none is chosen.
    int SelectedRow() const;

    void PushOK_Action();
    void PushCancel_Action();
    void ListExercises_Change();

  protected:
    // While no row of the list is chosen, its first arrow key chooses the current row.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Open();
    void buildControls();
    void fillExercises();
    void addRow(const Offered& entry);
    void selectCurrentExercise();
    void _MenuWindowMinimise_Action();

    int m_column = 0;
    int m_pendingReviseRow = -1;
};

// The widget forms of the catalogue's pop-up routines.
namespace ChangePresentation1 {
void AddChapterNames(QComboBox* popup);
int ResetStartEndQues(QLabel* startLabel, QLabel* endLabel, QComboBox* startPopup, QComboBox* endPopup,
                      int exerciseIndex, int column, int reviseRow);
} // namespace ChangePresentation1
