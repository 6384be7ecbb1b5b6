#pragma once
// The writers of the plane-figure objects (quadrilateral with given angles, trapezium,
// rectangle, square, kite, rhombus, triangle with base and height) and the arithmetic
// a generator needs before it writes the quadrilateral. Text only (Qt Core).
#include <QString>

namespace ObjectsModule {

// Quadrilateral2: XPos, YPos, SideA, Height1, Height2, BaseInner, BaseOuter, LeftAdj,
// RightAdj2, AngBaseL, AngBaseR, AngTopR, AngTopL, then QuesNum = the current place in
// the set. No extra pairs.
QString ParamQuadrilateral2(int xPos, int yPos, int sideA, double height1, double height2, double baseInner,
                            double baseOuter, int leftAdj, int rightAdj2, const QString& angBaseL,
                            const QString& angBaseR, const QString& angTopR, const QString& angTopL);

// The upper right angle, in whole degrees (rounded down), of the quadrilateral on a base
// of sideA whose left side rises at baseInner to height1 and whose right side rises at
// baseOuter (degrees from the base direction) to height1 + height2. Sets the session's
// r (the upper left vertex's offset, height1 / tan baseInner) and s (the upper right
// vertex's offset, (height1 + height2) / tan baseOuter), both whole numbers.
// An angle whose tangent is 0 gives an offset of 0; the sine the angle comes from is
// kept within −1 to 1 and a quotient that is not a number counts as 0, so the result is
// always a whole number of degrees from −90 to 90.
int CalcQuadAngle(int sideA, double height1, double height2, double baseInner, double baseOuter);

// Trapezium: XPos, YPos, SideA, Height, AngleTheta, AngleBeta, then `extra`.
QString ParamTrapezium(int xPos, int yPos, int sideA, double height, double angleTheta, double angleBeta,
                       const QString& extra);
// Rectangle: XPos, YPos, Length (drawn height), Width (drawn width), SideLength,
// SideWidth, then `extra`.
QString ParamRectangle(int xPos, int yPos, int length, int width, const QString& sideLength,
                       const QString& sideWidth, const QString& extra);
// Square: XPos, YPos, Length, SideLength, then `extra`.
QString ParamSquare(int xPos, int yPos, int length, const QString& sideLength, const QString& extra);
// Kite: XPos, YPos, SideA, TopLeftAngle, TopBottomAngle, then `extra`.
QString ParamKite(int xPos, int yPos, int sideA, int topLeftAngle, int topBottomAngle, const QString& extra);
// Rhombus: XPos, YPos, SideA, AngleB, then `extra`.
QString ParamRhombus(int xPos, int yPos, int sideA, int angleB, const QString& extra);
// AreaTriangle: XPos, YPos, SideA (base), SideB (apex offset), SideC (height),
// SideLength, SideWidth, then `extra`.
QString ParamAreaTriangle(int xPos, int yPos, int sideA, int sideB, int sideC, const QString& sideLength,
                          const QString& sideWidth, const QString& extra);

} // namespace ObjectsModule
