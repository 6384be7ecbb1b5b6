/*
 * Turns plain arguments into the text of five diagram objects by joining a head, tagged pairs and,
 * except for NumberLine3, the caller's own text. Nothing is stored or checked here. The two number
 * lines also read the session object, so its iLoop or SetQuestion must be set before they are
 * called.
 */
#include "DisplayWriters.h"

#include "AlgebraCompKestal.h"
#include "DiagramParams.h"
#include "MLMarkup.h"

namespace Objects7and8 {

using ObjectsModule::MLInp;
using ObjectsModule::ObjectHead;

QString ParamNumberLine2(double firstNum, double lastNum, int step, int xPos, int yPos,
                         const QString& extra) {
    // iLoop is read at the moment of the call, so text built before iLoop moves on keeps the
    // earlier place.
    return ObjectHead(QStringLiteral("NumberLine2")) + MLInp("FirstNum", firstNum) +
           MLInp("LastNum", lastNum) + MLInp("Step1", step) + MLInp("XPos", xPos) + MLInp("YPos", yPos) +
           MLInp("QuesNum", AlgebraCompKestal::P().iLoop) + extra;
}

QString ParamNumberLine3(int xPos, int yPos, const QString& title, const QString& marks) {
    return ObjectHead(QStringLiteral("NumberLine3")) + MLInp("XPos", xPos) + MLInp("YPos", yPos) +
           MLInp("Str2", title) + MLInp("TempCity", marks) +
           MLInp("LocalQues", AlgebraCompKestal::P().SetQuestion);
}

QString ParamAngleType(int xPos, int yPos, int angle, const QString& extra) {
    return ObjectHead(QStringLiteral("AngleType")) + MLInp("XPos", xPos) + MLInp("YPos", yPos) +
           MLInp("AngleB", angle) + extra;
}

QString ParamPlaneFig(int xPos, int yPos, const QString& shape, int length, int width, const QString& extra) {
    return ObjectHead(QStringLiteral("PlaneFig")) + MLInp("XPos", xPos) + MLInp("YPos", yPos) +
           MLInp("PolyName", shape) + MLInp("Length", length) + MLInp("Width", width) + extra;
}

} // namespace Objects7and8

namespace ObjectsModule {

QString ParamTable(int xPos, int yPos, int rows, int columns, const QString& cells, int questionRow,
                   const QString& extra) {
    // The row number is an argument here, not read from the session. rows and columns are not
    // compared with the cells in the string, so the caller must keep them in step.
    return ObjectHead(QStringLiteral("Table")) + MLInp("XPos", xPos) + MLInp("YPos", yPos) +
           MLInp("nRows", rows) + MLInp("nCols", columns) + MLInp("DataString", cells) +
           MLInp("QuesNum", questionRow) + extra;
}

} // namespace ObjectsModule
