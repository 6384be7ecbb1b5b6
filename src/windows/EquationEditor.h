#pragma once
// The equation editor: the user types notation markup and sees it drawn, keystroke by
// keystroke, by the renderer that draws question text; the rendering can be copied as a
// picture. The editor draws into a question row of its own: the question set that the
// session holds (and that a question window may still be showing) is never touched.
#include "fw_array.h"
#include "fw_graphics.h"

#include <QString>
#include <QWidget>
#include <optional>

class CrossPlatformPushButton;
class DoubleBufferCanvas;
class QPlainTextEdit;

class EquationEditor : public QWidget {
    Q_OBJECT
  public:
    // The open editor, or a new one (shown).
    static EquationEditor* Instance();
    static EquationEditor* Existing();

    ~EquationEditor() override;

    // The typed text as notation markup; empty until the field first changes.
    QString TextInput1;
    int YStartAdj = 0;

    QPlainTextEdit* EditField1 = nullptr;
    DoubleBufferCanvas* EquationCanvas = nullptr;
    CrossPlatformPushButton* PushOpen = nullptr;
    CrossPlatformPushButton* PushSave = nullptr;
    CrossPlatformPushButton* PushCopy = nullptr;
    CrossPlatformPushButton* PushClose = nullptr;

    // The field's text as markup: black, every line break a markup line break.
    static QString MarkupOf(const QString& typed);

    void EditField1_TextChange();
    void EquationCanvas_Paint(fw::Graphics& g);
    void PushCopy_Action();
    void PushClose_Action();

    // The copy picture: the size the renderer recorded at the last screen drawing;
    // nothing before anything was drawn.
    std::optional<fw::Picture> CopyPicture();
    // The width and height recorded for the editor's row.
    int RecordedWidth() const;
    int RecordedHeight() const;

    static constexpr int kWidth = 800;
    static constexpr int kHeight = 540;

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    EquationEditor();
    void Open();

    // The editor's own question row (iLoop 1 of a one-row set) and its drawing arrays,
    // swapped into the session only while the renderer draws.
    struct Rows {
        fw::Array2<QString> QuesAry;
        fw::Array1<int> aYPosForDraw, aEqualsPosForDraw, aXHintsForDraw, aMinWidthForDraw,
            aFinalCanvasWidthForDraw, aHeightForCopy;
        int iLoop = 1;
        int NumberOfQuestions = 1;
    };
    class RowsInSession;
    Rows m_rows;
};
