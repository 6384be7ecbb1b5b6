#pragma once
// The writers of the data-display objects that generators put into graphics strings:
// the stepped and temperature number lines, the angle type diagram, the plane figure on
// a square grid and the table. Each returns the object's head and its ML pairs in a
// fixed order, then any extra pairs of the caller unchanged.
#include <QString>

namespace Objects7and8 {

// NumberLine2: FirstNum, LastNum, Step1, XPos, YPos, QuesNum = the current place in the
// set, then `extra`.
QString ParamNumberLine2(double firstNum, double lastNum, int step, int xPos, int yPos, const QString& extra);
// NumberLine3: XPos, YPos, Str2 (title), TempCity (marks), LocalQues = the current
// question code.
QString ParamNumberLine3(int xPos, int yPos, const QString& title, const QString& marks);
// AngleType: XPos, YPos, AngleB, then `extra`.
QString ParamAngleType(int xPos, int yPos, int angle, const QString& extra);
// PlaneFig: XPos, YPos, PolyName, Length, Width, then `extra`.
QString ParamPlaneFig(int xPos, int yPos, const QString& shape, int length, int width, const QString& extra);

} // namespace Objects7and8

namespace ObjectsModule {

// Table: XPos, YPos, nRows, nCols, DataString (cells row by row, joined by ";"),
// QuesNum, then `extra` (Buffer, bVerLines, bHorLines, bAlignFirstColumn, bIsFreqTable).
QString ParamTable(int xPos, int yPos, int rows, int columns, const QString& cells, int questionRow,
                   const QString& extra);

} // namespace ObjectsModule
