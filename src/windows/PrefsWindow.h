#pragma once
// The preferences window ("Edit Year 7 Velquin Preferences..."): page 1 edits the five
// helper-program slots (choose a program, its icon, clear it), page 2 the five switches.
// A movable modal dialog with one instance; OK stores what changed, Cancel puts the
// slots back. The logic lives in PrefsWindowLogic::PrefsModel.
#include "PrefsModel.h"

#include <QDialog>

class BevelLaunch;
class CrossPlatPushButtonFont;
class CrossPlatformPushButton;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;

class PrefsWindow : public QDialog {
    Q_OBJECT
  public:
    // The open window, or a new one (controls, then the window's Open).
    static PrefsWindow* Instance(QWidget* parent = nullptr);
    static PrefsWindow* Existing();

    explicit PrefsWindow(QWidget* parent = nullptr);
    ~PrefsWindow() override;

    QTabWidget* TabPanel1 = nullptr;
    CrossPlatformPushButton* PushOK = nullptr;
    CrossPlatformPushButton* PushCancel = nullptr;
    QLabel* StaticText1 = nullptr;
    CrossPlatPushButtonFont* PushAssign[5] = {};
    QPlainTextEdit* EditProg1[5] = {};
    BevelLaunch* BevelAssign[5] = {};
    CrossPlatPushButtonFont* PushClear[5] = {};
    QLabel* StaticSave = nullptr;
    QCheckBox* CheckSaveScores = nullptr;
    QCheckBox* CheckSaveQandA = nullptr;
    QCheckBox* CheckShowOnFile = nullptr;
    QLabel* StaticNumber = nullptr;
    QCheckBox* CheckComma = nullptr;
    QLabel* StaticSmooth = nullptr;
    QCheckBox* CheckSmooth = nullptr;

    void PushOK_Action();
    void PushCancel_Action();
    void PushAssign_Action(int n);
    void BevelAssign_Action(int n);
    void PushClear_Action(int n);

    const PrefsWindowLogic::PrefsModel& Model() const { return m_model; }

  protected:
    void showEvent(QShowEvent* e) override;
    // Escape and the close box press Cancel.
    void reject() override;

  private:
    void buildControls();
    // Closes the window for good with the result.
    void finish(int result);
    void Open();
    void StaticText1_Open();
    void EditProg1_Open(int n);
    void BevelAssign_Open(int n);
    // Places a control of a tab page at window coordinates.
    void placeOnPage(QWidget* control, int left, int top, int width, int height);

    PrefsWindowLogic::PrefsModel m_model;
    QPoint m_pageOrigin;
    bool m_opened = false;
    bool m_done = false;
};
