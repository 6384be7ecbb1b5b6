#pragma once
// What the data-display and transformation painters share: keeping the surface's text
// and pen state, the anchor of a diagram (worksheet shift, then origin + scale ×
// design), labels at checked device positions, ";"-separated fields with checked
// indexes, and the construction grids with their choice layout, titles and coordinate
// table used by the dilation, translation, rotation and reflection diagrams.
//
// Every painter draws only from its own call record: values a diagram needs (a choice's
// value, a pattern) travel in its object, never in the session's live state.
#include "DiagramCall.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace Diagrams {

// Keeps the surface's colour, font, size, boldness, italics and pen for the length of
// a painter's call and puts them back when it ends.
class KeepState {
  public:
    explicit KeepState(fw::Graphics& g) : m_g(g), m_state(g.SaveState()) {}
    ~KeepState() { m_g.RestoreState(m_state); }
    KeepState(const KeepState&) = delete;
    KeepState& operator=(const KeepState&) = delete;

  private:
    fw::Graphics& m_g;
    fw::Graphics::State m_state;
};

// origin + scale × design as a device Integer; false (draw nothing) when the value is
// not finite or beyond the device range.
bool Dev(double origin, int scale, double design, int& out);

// The device top-left of a diagram: XPos moved right past the question number on
// worksheets and solution sheets (with the object's own QuesNum as the row) when
// `shift`, then x = x origin + scale × XPos, y = y origin + scale × YPos.
struct Anchor {
    int x = 0, y = 0;
    bool ok = false; // false: the position is not drawable
};
Anchor AnchorOf(fw::Graphics& g, const DiagramDispatch::Call& c, int xPos, int yPos, int quesNum, bool shift);

// A label in notation markup at a device position (EquationObjects::Txt); nothing for
// an empty text or a position that is not drawable.
void Label(fw::Graphics& g, int row, const QString& text, double x, double y, int scale);
// The renderer's own call for a label without "#v" (what Txt makes of such a label),
// for painters that draw their texts through the question window's renderer directly:
// any "#v" in the text is drawn as it stands.
void RendererText(fw::Graphics& g, int row, const QString& text, double x, double y, int scale);

// The fields of a ";"-separated text, counted as the framework counts them (the empty
// text has none), at most `maxFields`.
QStringList Fields(const QString& text, int maxFields);
// Field `index` (from 0), or the empty text when there is no such field.
QString FieldAt(const QStringList& fields, int index);

// The coordinate table of the transformation diagrams: rows 0 to XYCoordDim1, columns
// 0 to XYCoordDim2, filled from XYCoordinates as (x, y) pairs, series after series
// (the first XYCoordDim1 pairs fill columns 1 and 2, the next columns 3 and 4, ...).
// Each field's value is truncated toward zero. Rows and columns are capped; a field that
// would land outside the table is not stored.
class CoordTable {
  public:
    static constexpr int kMaxRows = 200;
    static constexpr int kMaxColumns = 40;
    explicit CoordTable(const DiagramDispatch::TagReader& tags);
    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    // True when the cell exists (row 1 to Rows(), column 1 to Columns()).
    bool Has(int row, int column) const;
    // The cell's value; 0 for a cell that does not exist (callers test Has first).
    int At(int row, int column) const;

  private:
    int m_rows = 0, m_columns = 0;
    QVector<int> m_cells; // (rows + 1) × (columns + 1), row-major
};

} // namespace Diagrams

namespace Objects7and8 {

// One construction grid: a white square with a black border scale wide from the device
// top-left (x, y), width × height, with nine dashed black lines each way every `step`
// (dashes dash × scale long, gaps gap × scale, pen scale wide). On worksheets a second,
// empty grid stands `secondOffset` to the right.
void DrawGeomConsGrids(fw::Graphics& g, int x, int y, int width, int height, int scale, int secondOffset,
                       int step, int dash, int gap);
// Device top-left of a diagram: the question figure at (x, y); the correct choice alone
// one pitch below; choices 1 to 3 along the first row right of the question figure,
// 4 and 5 in the first two places of the second row.
int GeomEXPos1(bool questionFigure, bool correctOnly, int x, int choice, int pitch);
int GeomEYPos1(bool questionFigure, bool correctOnly, int y, int choice, int pitch);
// The title over a choice diagram, centred on x: nothing for the question figure; empty
// on example and solution sheets; the answer text for the correct choice; otherwise
// "Answer " and the choice's letter in italics.
void DrawGeomTitle(fw::Graphics& g, int row, bool questionFigure, int choice, int correctChoice,
                   const QString& answerText, int x, int y, int scale);

// The common tags and constants of a grid painter's layout.
struct ChoiceLayout {
    bool showQues = false;
    bool showCorrect = false;
    int correctChoice = 0; // iCChoice
    QString answer;        // sAnswer
    int scale = 1;
    int x = 0, y = 0;                                  // the anchor
    int width = 150, gap = 20, step = 15, pitch = 170; // device units (× scale)
};
// Reads ShowQues, ShowCorrect, iCChoice, sAnswer, XPos, YPos and QuesNum and places
// the anchor; false when the anchor is not drawable.
bool ReadChoiceLayout(fw::Graphics& g, const DiagramDispatch::Call& c, ChoiceLayout& out);
// The choice loop: for each diagram to draw (the question figure alone; the correct
// choice alone; or choices 1 to 5), its grid, then figure(k, grid left, grid top), then
// its title. A correct-choice mode whose choice is not 1 to 5 draws nothing.
void ForEachChoice(fw::Graphics& g, const DiagramDispatch::Call& c, const ChoiceLayout& layout, int dash,
                   int gap, const std::function<void(int k, int ex, int ey)>& figure);

} // namespace Objects7and8
