#pragma once
// The Graph object without drawing: its settings read from the parameter text, its
// point tables, the box layout, the axis ranges, the sampled curves, the plot frame and
// the arithmetic of the scale marks. The painter (GraphPainter) draws from these; every
// function here is pure, so the numbers are tested without a surface.
//
// A Graph object may come from a saved exercise file, so nothing here trusts it: table
// sizes are capped before anything is allocated, cells outside a table read 0, and
// every loop has a bound that does not depend on the data being sensible.
#include "DiagramCall.h"

#include <QString>

#include <array>
#include <vector>

namespace ObjectsModule {

// Largest tables a Graph object may ask for; larger dimensions are cut to these.
inline constexpr int kGraphMaxRows = 2000;
inline constexpr int kGraphMaxColumns = 40;
// Most series drawn from one object (the boxes of the five choices, and one more row).
inline constexpr int kGraphMaxSeries = 10;

// The settings of a Graph object, each tag with its default.
struct GraphSettings {
    int XPos = 0;
    int YPos = 0;
    int XYCoordDim1 = 0;
    int XYCoordDim2 = 0;
    QString XYCoordinates;
    int XYICSDim1 = 0;
    int XYICSDim2 = 0;
    int QuesNum = 0;
    QString XYICS;
    bool BoldICs = true;
    bool SlopedGraph = false;
    int BoxLength = 168;
    bool ShowParabola = false;
    bool ShowCorrect = false;
    bool HorVer = true;
    int TickSize = 0;
    bool BoldTicks = false;
    bool OneGraph = false;
    bool ShowArrows = true;
    QString XAxisLbl = QStringLiteral("x");
    QString YAxisLbl = QStringLiteral("y");
    int TitleGap = 23;
    QString XAxisText;
    QString YAxisText;
    bool FontBlack = true;
    bool ExcludeXICs = false;
    bool FillExclude = false;
    int NumberGraphs = 1;
    bool ShowReqRegion = false;
    bool ShowDashedLine = false;
    bool ShowYequalX2 = false;
    int ExtraMargin = 0;
    bool ShowAxisArrows = true;
    int AdjXAxisText = 0;
    bool FontBlack2 = false;
    int FSize1 = 10;
    QString TitleStr = QStringLiteral("Graph ");
    int DivY = 1;
    int PassU = 0;
    int PassV = 0;
    int PassY = 0;
    int PassZ = 0;
    QString BarGraphXLblData;
    QString LocalQues;
    int IntCChoice = 0;
    int IntIChoice1 = 0;
    int IntIChoice2 = 0;
    int IntIChoice3 = 0;
    int IntIChoice4 = 0;
    QString PassAP2;
    bool bShowTP = false;
    bool bShowXYICs = false;
    bool bShowIntersect = false;
};

// Reads the settings: a tag takes the value of its first pair, and only when its
// closing mark is present; a tag without one keeps its default.
GraphSettings ReadGraphSettings(const DiagramDispatch::TagReader& tags);
GraphSettings ReadGraphSettings(const QString& params);

// A table of Doubles with rows 0..rows and columns 0..columns (row 0 and column 0 are
// never filled). Reading outside it gives 0; writing outside it does nothing.
class GraphTable {
  public:
    GraphTable() = default;
    // Dimensions below 0 give 0; above the caps they are cut to the caps.
    GraphTable(int rows, int columns);
    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    bool Empty() const { return m_rows < 1 || m_columns < 1; }
    double At(int row, int column) const;
    void Set(int row, int column, double value);

  private:
    int m_rows = 0;
    int m_columns = 0;
    std::vector<double> m_cells;
};

// Fills a table of (dim1, dim2) from a ";"-separated list written series after series,
// point after point, x before y. Fields beyond the table are ignored, and at most as
// many fields are read as the table has cells.
GraphTable FillGraphTable(int dim1, int dim2, const QString& list);

// The first three ";"-fields of the column labels, places 1 to 3 (place 0 unused).
std::array<QString, 4> BarLabels(const QString& data);

// --- Box layout -------------------------------------------------------------------------

struct GraphGaps {
    int Gap = 0;
    int BoxLength = 0; // scaled
    int TitleGap = 0;  // scaled
    int BoxHeight = 0;
    int Margin = 0;
    int AxisGap = 0;
    int PlotLen = 0;
    int PlotLenV = 0;
    int BoxPitchX = 0;
    int BoxPitchY = 0;
};

// Box sizes from the design values of BoxLength and TitleGap.
GraphGaps SetScaleGraphGaps(int boxLength, int titleGap, const QString& code, int scale);
// Device x of the left edge of the plot part of box s.
double SetEXPos1(bool showCorrect, const QString& code, int s, int xPos, int yTextWidth, int boxPitchX,
                 int scale);
// Device y of the top of box s.
double SetEYPos1(bool showCorrect, const QString& code, int s, int yPos, int boxPitchY);
// Whether series s is drawn.
bool SeriesDrawn(bool showCorrect, int s, int correctChoice, const QString& code);

// --- Curves and ranges --------------------------------------------------------------------

// y = A1 (x + H1)^N1 + K1 and y = A2 (x + H2)^N2 + K2; both start as y = x^2.
struct GraphCurves {
    double A1 = 1, H1 = 0, K1 = 0, N1 = 2;
    double A2 = 1, H2 = 0, K2 = 0, N2 = 2;
    double First(double x) const;
    double Second(double x) const;
};

struct GraphRanges {
    double VMin = 0, VMax = 0, HMin = 0, HMax = 0;
};

GraphRanges InitialiseMinMaxXY(const QString& code, bool horVer, int passY);
void InitialiseMinMaxXY2(GraphRanges& r, const QString& code);

// The families, by question code.
bool IsExponentialCode(const QString& code);  // QIND39, QIND40
bool IsParabolaCode(const QString& code);     // the 27 codes of the parabola families and QSIM11
bool IsCurveCode(const QString& code);        // both of the above
bool SkipsRangeWidening(const QString& code); // curve codes and QSTA11
// The curve table has a third column (a second curve) for these codes.
bool HasSecondCurveColumn(const QString& code);

// Data-series ranges: the starting ranges widened by every row of the series' columns
// (QSTA12: columns 1, 2 and 4), then the widening at a zero end unless the code skips it.
void DataSeriesRanges(GraphRanges& r, const GraphTable& data, int xCol, int yCol, const QString& code);

// The sampled curve of one series: row j belongs to device x (device x of XLo) + j.
struct CurveSamples {
    double XLo = 0, XHi = 0, XSpan = 0, XStep = 0;
    int NSteps = -1;                        // below 0: no curve
    int Columns = 2;                        // 2 or 3
    std::vector<std::array<double, 3>> Pts; // x, first curve y, second curve y
    // Exponential curves.
    double ExpBase = 0, ExpRate = 0, ExpCoef = 0;
    bool Valid() const { return NSteps >= 0 && static_cast<int>(Pts.size()) == NSteps + 1; }
};

// Exponential curves (QIND39, QIND40): sets the horizontal range to the curve's interval
// and widens the vertical range by the two end samples. An empty or reversed interval, a
// rate of 0 for QIND40 or a value that is not a number gives no samples.
CurveSamples SampleExponential(GraphRanges& r, const GraphTable& data, int xCol, int yCol,
                               const QString& code, int plotLen);
// Parabola and quadratic-function curves: sets the coefficients from the series, the
// horizontal range to hold the interval and 0 (QPAR6, QQFU28: -6..6), samples one point
// per device unit and widens the vertical range by every sample.
CurveSamples SampleParabola(GraphRanges& r, GraphCurves& c, const GraphTable& data, int xCol, int yCol,
                            const QString& code, int plotLen);

// --- Plot frame ----------------------------------------------------------------------------

struct PlotFrame {
    double VMin = 0, VMax = 0, HMin = 0, HMax = 0;
    double VRange = 0, HRange = 0;
    double PlotLeft = 0, PlotTop = 0, PlotLeft2 = 0;
    int PlotLen = 0, PlotLenV = 0;
    int XAxisY = 0, YAxisX = 0;
    // The point mapping (Floor of the exact position).
    double MapX(double x) const;
    double MapX2(double x) const; // from PlotLeft2
    double MapY(double y) const;
};

// The frame of one box; false when the ranges or sizes give no frame (a span of 0, a
// value that is not a number, a plot length below 1).
bool MakePlotFrame(PlotFrame& f, const GraphRanges& r, double exPos, double eyPos, const GraphGaps& gaps,
                   int extraMargin, int scale);

// --- Scale-mark arithmetic ------------------------------------------------------------------

// |x / tick| is a whole number (false for a tick of 0 or a value that is not a number).
bool IsTickMultiple(double x, int tick);
// Column graph: k = 0, tick, 2 tick, ... while k <= vMax.
std::vector<int> ColumnTickValues(double vMax, int tick);
// Square line graphs: k = Int(hMin), + tick, ... while k <= hMax, without 0.
std::vector<int> SquareTickValues(double hMin, double hMax, int tick);
// Curve graphs: the whole x from Round(xLo) up to xHi that are multiples of tick.
std::vector<int> CurveTickValues(double xLo, double xHi, int tick);
// QSTA12, QSTA13, QSTA19: Step = Floor(vMax / rowsPerGraph) * tick; Step, 2 Step, ...
// while <= vMax; nothing when Step is not above 0.
std::vector<double> WholeScaleValues(double vMax, int rowsPerGraph, int tick);

// Upper bound of the whole-number loops over a curve interval.
inline constexpr int kGraphMaxWholeSteps = 4000;

} // namespace ObjectsModule
