/*
 * Builds the parameter texts that describe diagram objects. Each Param function writes the
 * object's head first, then its position and measurements as name and value pairs, and appends the
 * caller's ready-made pairs in extra where it takes them. Nothing is drawn or checked here;
 * painters read the values back by tag name, so a tag must be spelled alike on both sides. Some
 * builders also copy current values from AlgebraCompKestal, so their result depends on when they
 * are called.
 */
#include "DiagramParams.h"

#include "AlgebraCompKestal.h"
#include "MLMarkup.h"

namespace ObjectsModule {

// The name goes in as it stands, between an opening and a closing tag; it is what selects the row
// in the painter table.
QString ObjectHead(const QString& name) {
    return QStringLiteral("<o>") + name + QStringLiteral("</o>");
}

namespace {
QString Head(const char16_t* name) {
    return ObjectHead(QString::fromUtf16(name));
}
} // namespace

// DrawCongruentDegreeTriangle also calls this while painting, with a position and sides already in
// device units, so the numbers must not be scaled or rounded to design units here.
QString ParamDrawTriangle(int xPos, int yPos, double sideA, double sideB, double sideC,
                          const QString& sideALength, const QString& sideBLength, const QString& sideCLength,
                          const QString& extra) {
    return Head(u"DrawTriangle") + MLInp("XPos", xPos) + MLInp("YPos", yPos) + MLInp("SideA", sideA) +
           MLInp("SideB", sideB) + MLInp("SideC", sideC) + MLInp("SideALength", sideALength) +
           MLInp("SideBLength", sideBLength) + MLInp("SideCLength", sideCLength) + extra;
}

// The angles come in the order B, C, A: 50, 60, 70 means 70° at the apex. Sides B and C are not
// stored, as the painter derives them from the base and the sines. LocalQues is read from the
// current question at the time of the call.
QString ParamCongruentDegreeTriangle(int xPos, int yPos, double sideA, double angleB, double angleC,
                                     double angleA, const QString& extra) {
    return Head(u"CongruentDegreeTriangle") + MLInp("XPos", xPos) + MLInp("YPos", yPos) +
           MLInp("SideA", sideA) + MLInp("AngleB", angleB) + MLInp("AngleC", angleC) +
           MLInp("AngleA", angleA) + extra + MLInp("LocalQues", AlgebraCompKestal::P().SetQuestion);
}

// QuesNum records the loop counter as it stands now, so the text has to be built while the counter
// is still at the question it belongs to.
QString ParamCompAngles(int xPos, int yPos, double sideA, const QString& extra) {
    return Head(u"CompAngles") + MLInp("XPos", xPos) + MLInp("YPos", yPos) + MLInp("SideA", sideA) +
           MLInp("QuesNum", AlgebraCompKestal::P().iLoop) + extra;
}

QString ParamSuppAngles(int xPos, int yPos, double sideA, const QString& extra) {
    return Head(u"SuppAngles") + MLInp("XPos", xPos) + MLInp("YPos", yPos) + MLInp("SideA", sideA) +
           MLInp("QuesNum", AlgebraCompKestal::P().iLoop) + extra;
}

QString ParamPointAngles(int xPos, int yPos, double sideA, int angleB, int angleC, const QString& labelAngleA,
                         const QString& labelAngleB, const QString& labelAngleC) {
    return Head(u"PointAngles") + MLInp("XPos", xPos) + MLInp("YPos", yPos) + MLInp("SideA", sideA) +
           MLInp("AngleB", angleB) + MLInp("AngleC", angleC) + MLInp("LabelAngleA", labelAngleA) +
           MLInp("LabelAngleB", labelAngleB) + MLInp("LabelAngleC", labelAngleC) +
           MLInp("QuesNum", AlgebraCompKestal::P().iLoop);
}

// Unlike ParamGeometricLines, this writes no question number and takes a whole-number height.
QString ParamVertOppAngles(int xPos, int yPos, double sideA, int height, double angleTheta, double angleBeta,
                           const QString& extra) {
    return Head(u"VertOppAngles") + MLInp("XPos", xPos) + MLInp("YPos", yPos) + MLInp("SideA", sideA) +
           MLInp("Height", height) + MLInp("AngleTheta", angleTheta) + MLInp("AngleBeta", angleBeta) + extra;
}

QString ParamGeometricLines(int xPos, int yPos, double sideA, double height, double angleTheta,
                            double angleBeta, const QString& extra) {
    return Head(u"GeometricLines") + MLInp("XPos", xPos) + MLInp("YPos", yPos) + MLInp("SideA", sideA) +
           MLInp("Height", height) + MLInp("AngleTheta", angleTheta) + MLInp("AngleBeta", angleBeta) +
           MLInp("QuesNum", AlgebraCompKestal::P().iLoop) + extra;
}

// Here extra comes before the last four pairs, whose values are copied at the time of the call;
// later changes do not reach the text.
QString ParamCompass(int xPos, int yPos, const QString& extra) {
    const auto& K = AlgebraCompKestal::P();
    return Head(u"Compass") + MLInp("XPos", xPos) + MLInp("YPos", yPos) + extra + MLInp("PassY", K.y) +
           MLInp("PassZ", K.z) + MLInp("PassU", K.u) + MLInp("PassV", K.v);
}

QString ParamCountCube(int xPos, int yPos, int length, int width, int height, const QString& extra) {
    return Head(u"CountCube") + MLInp("XPos", xPos) + MLInp("YPos", yPos) + MLInp("Length", length) +
           MLInp("Width", width) + MLInp("Height", height) + extra;
}

QString ParamCube(int xPos, int yPos, int length, const QString& sideLength) {
    return Head(u"Cube") + MLInp("XPos", xPos) + MLInp("YPos", yPos) + MLInp("Length", length) +
           MLInp("SideLength", sideLength);
}

// Length, width and height are the measurements, while the three side texts are separate labels,
// so a label may differ from the drawn size.
QString ParamCuboid(int xPos, int yPos, int length, int width, int height, const QString& sideLength,
                    const QString& sideWidth, const QString& sideHeight, const QString& extra) {
    return Head(u"Cuboid") + MLInp("XPos", xPos) + MLInp("YPos", yPos) + MLInp("Length", length) +
           MLInp("Width", width) + MLInp("Height", height) + MLInp("SideLength", sideLength) +
           MLInp("SideWidth", sideWidth) + MLInp("SideHeight", sideHeight) + extra;
}

// The cell information is joined in directly between its own tags, without passing through MLInp,
// so it reaches the text exactly as given.
QString ParamSelectSquares(int xPos, int yPos, int nRow, int nCol, const QString& sBinaryInfo,
                           const QString& extra) {
    return Head(u"SelectSquares") + MLInp("XPos", xPos) + MLInp("YPos", yPos) + MLInp("nRow", nRow) +
           MLInp("nCol", nCol) + QStringLiteral("<sBinaryInfo>") + sBinaryInfo +
           QStringLiteral("</sBinaryInfo>") + MLInp("QuesNum", AlgebraCompKestal::P().iLoop) + extra;
}

} // namespace ObjectsModule
