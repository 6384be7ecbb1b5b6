#pragma once
// The icon chooser ("Select Icon..."): a grid of 36 icon buttons (the twelve stored
// pictures, then 24 renderings of the slot program's own icon), two sliders that shift
// the program's icon inside its picture, and a preview of the choice. OK writes the
// icon index and offsets into the slot named by iBevel; Cancel writes nothing.
#include "BevelLaunch.h"

#include <QDialog>

class CrossPlatformPushButton;
class QFrame;
class QLabel;
class QSlider;

// A grid button of the icon chooser: member i shows icon index i.
class BevelIconDisp : public BevelLaunch {
    Q_OBJECT
  public:
    BevelIconDisp(int index, QWidget* parent);
    int Index() const { return m_index; }

  private:
    int m_index = 0;
};

class GetIconWindow : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kIcons = 36;

    // The open chooser, or a new one that reads the slot iBevel.
    static GetIconWindow* Instance(QWidget* parent = nullptr);
    static GetIconWindow* Existing();

    explicit GetIconWindow(QWidget* parent = nullptr);
    ~GetIconWindow() override;

    QLabel* StaticText3 = nullptr;
    QLabel* StaticText1 = nullptr;
    QSlider* SliderHorOffset = nullptr;
    QLabel* StaticHor = nullptr;
    QLabel* StaticText2 = nullptr;
    QSlider* SlideVerOffset = nullptr;
    QLabel* StaticVer = nullptr;
    QLabel* StaticText4 = nullptr;
    BevelIconDisp* IconButtons[kIcons] = {};
    QFrame* Separator1 = nullptr;
    QLabel* CrossPlatformStatic1 = nullptr;
    BevelLaunch* BevelSelected = nullptr;
    CrossPlatformPushButton* PushCancel = nullptr;
    CrossPlatformPushButton* PushOK = nullptr;

    void BevelIconDisp_Action(int k);
    void SliderHorOffset_ValueChanged();
    void SlideVerOffset_ValueChanged();
    void PushOK_Action();
    void PushCancel_Action();
    void UpdateBevelImage();

  protected:
    void done(int result) override;

  private:
    void buildControls();
    void Open();
    // The picture of grid member i at the sliders' offsets.
    void drawProgramMember(int i);
};
