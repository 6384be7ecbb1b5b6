#pragma once
// The writers of the diagram objects that generators put into graphics strings: each
// returns "<o>" + name + "</o>" followed by its ML pairs in a fixed order, then the
// caller's extra pairs. Text only (Qt Core), so generators use them without linking
// the painters; the painters read the same tags back.
#include <QString>

namespace ObjectsModule {

// "<o>" + name + "</o>": the head of every object's text.
QString ObjectHead(const QString& name);

// DrawTriangle: the eight pairs XPos, YPos, SideA, SideB, SideC, SideALength,
// SideBLength, SideCLength, then `extra`.
QString ParamDrawTriangle(int xPos, int yPos, double sideA, double sideB, double sideC,
                          const QString& sideALength, const QString& sideBLength, const QString& sideCLength,
                          const QString& extra);
// CongruentDegreeTriangle: XPos, YPos, SideA, AngleB, AngleC, AngleA, `extra`, then
// LocalQues = the current question code.
QString ParamCongruentDegreeTriangle(int xPos, int yPos, double sideA, double angleB, double angleC,
                                     double angleA, const QString& extra);
// CompAngles and SuppAngles: XPos, YPos, SideA, QuesNum = the current row, `extra`.
QString ParamCompAngles(int xPos, int yPos, double sideA, const QString& extra);
QString ParamSuppAngles(int xPos, int yPos, double sideA, const QString& extra);
// PointAngles: all nine pairs, QuesNum last; no extra pairs.
QString ParamPointAngles(int xPos, int yPos, double sideA, int angleB, int angleC, const QString& labelAngleA,
                         const QString& labelAngleB, const QString& labelAngleC);
// VertOppAngles: XPos, YPos, SideA, Height, AngleTheta, AngleBeta, `extra`.
QString ParamVertOppAngles(int xPos, int yPos, double sideA, int height, double angleTheta, double angleBeta,
                           const QString& extra);
// GeometricLines: XPos, YPos, SideA, Height, AngleTheta, AngleBeta, QuesNum, `extra`.
QString ParamGeometricLines(int xPos, int yPos, double sideA, double height, double angleTheta,
                            double angleBeta, const QString& extra);
// Compass: XPos, YPos, `extra`, then PassY, PassZ, PassU, PassV = the drawn y, z, u, v.
QString ParamCompass(int xPos, int yPos, const QString& extra);

// CountCube: XPos, YPos, Length, Width, Height (unit cubes), then `extra`.
QString ParamCountCube(int xPos, int yPos, int length, int width, int height, const QString& extra);
// Cube: XPos, YPos, Length (the edge, design units), SideLength (the label value).
QString ParamCube(int xPos, int yPos, int length, const QString& sideLength);
// Cuboid: XPos, YPos, Length, Width, Height, SideLength, SideWidth, SideHeight, then
// `extra` (a caller wanting another unit passes a UnitStr pair there).
QString ParamCuboid(int xPos, int yPos, int length, int width, int height, const QString& sideLength,
                    const QString& sideWidth, const QString& sideHeight, const QString& extra);
// SelectSquares: XPos, YPos, nRow, nCol, sBinaryInfo (one digit per cell, column by
// column), QuesNum = the current row, then `extra`.
QString ParamSelectSquares(int xPos, int yPos, int nRow, int nCol, const QString& sBinaryInfo,
                           const QString& extra);

} // namespace ObjectsModule
