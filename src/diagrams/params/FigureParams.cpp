/*
 * Writes plane figures as tagged text and works out the one angle that a quadrilateral's generator
 * cannot read off its inputs. The writers only join their arguments, apart from Quadrilateral2,
 * which also reads iLoop from the session. CalcQuadAngle does change the session: it overwrites r
 * and s, so a caller that needs their earlier values must copy them first.
 */
#include "FigureParams.h"

#include "AlgebraCompKestal.h"
#include "MLMarkup.h"
#include "fw_numbers.h"

#include <algorithm>
#include <cmath>

namespace ObjectsModule {

namespace {

QString Head(const char* name) {
    return QStringLiteral("<o>") + QLatin1String(name) + QStringLiteral("</o>");
}

constexpr double kPi = 3.141592653589793;

// value / tan(degrees); 0 when the tangent is 0 (a flat angle) or the quotient is not
// finite.
double OverTan(double value, double degrees) {
    // tan of 180 degrees comes out near -1e-16 rather than 0, hence the tolerance instead of a
    // test for equality. The negated comparison also sends a NaN tangent to 0.
    const double t = std::tan(degrees * kPi / 180);
    if (!(std::abs(t) > 1e-12)) return 0;
    const double q = value / t;
    return std::isfinite(q) ? q : 0;
}

} // namespace

QString ParamQuadrilateral2(int xPos, int yPos, int sideA, double height1, double height2, double baseInner,
                            double baseOuter, int leftAdj, int rightAdj2, const QString& angBaseL,
                            const QString& angBaseR, const QString& angTopR, const QString& angTopL) {
    return Head("Quadrilateral2") + MLInp("XPos", xPos) + MLInp("YPos", yPos) + MLInp("SideA", sideA) +
           MLInp("Height1", height1) + MLInp("Height2", height2) + MLInp("BaseInner", baseInner) +
           MLInp("BaseOuter", baseOuter) + MLInp("LeftAdj", leftAdj) + MLInp("RightAdj2", rightAdj2) +
           MLInp("AngBaseL", angBaseL) + MLInp("AngBaseR", angBaseR) + MLInp("AngTopR", angTopR) +
           MLInp("AngTopL", angTopL) + MLInp("QuesNum", AlgebraCompKestal::P().iLoop);
}

int CalcQuadAngle(int sideA, double height1, double height2, double baseInner, double baseOuter) {
    auto& K = AlgebraCompKestal::P();
    // Inside angle between the right side and a level line drawn to it from the upper left vertex.
    const int f = fw::ToInteger(180 - baseOuter);
    K.r = fw::ToInteger(OverTan(height1, baseInner));
    K.s = fw::ToInteger(OverTan(height1 + height2, baseOuter));
    // Level distance between the two upper vertices; with height2 as the rise, it gives the top
    // side's length m by Pythagoras.
    const double across = double(sideA) + K.r + K.s;
    const double m = std::sqrt(height2 * height2 + across * across);
    // Sine rule in the triangle above that level line: the line's length over m, times the sine of
    // f, is the sine of the upper right angle. With sideA 100, both heights 50 and both base
    // angles 90, the offsets are 0, m is about 111.8 and k about 0.894, so the result is 63.
    double k = ((double(sideA) + K.r) + OverTan(height1, baseOuter)) / m * std::sin(f * kPi / 180);
    // Whole-number offsets can make the sine a hair above 1; a degenerate figure (m 0)
    // gives no number at all.
    if (!std::isfinite(k)) k = 0;
    k = std::clamp(k, -1.0, 1.0);
    const double rest = std::sqrt(1 - k * k);
    // Arcsine written through the arctangent; when k is 1 or -1 the divisor is 0, so 90 or -90
    // degrees is given directly.
    const double angle = rest > 0 ? std::atan(k / rest) : (k > 0 ? kPi / 2 : -kPi / 2);
    return fw::ToInteger(std::floor(angle * 57.29577951308232));
}

QString ParamTrapezium(int xPos, int yPos, int sideA, double height, double angleTheta, double angleBeta,
                       const QString& extra) {
    return Head("Trapezium") + MLInp("XPos", xPos) + MLInp("YPos", yPos) + MLInp("SideA", sideA) +
           MLInp("Height", height) + MLInp("AngleTheta", angleTheta) + MLInp("AngleBeta", angleBeta) + extra;
}

QString ParamRectangle(int xPos, int yPos, int length, int width, const QString& sideLength,
                       const QString& sideWidth, const QString& extra) {
    // Drawn size and label text are independent: the lawn working draws a 4 by 6 lawn with Length
    // 66 and Width 99, but labels 4 and 6.
    return Head("Rectangle") + MLInp("XPos", xPos) + MLInp("YPos", yPos) + MLInp("Length", length) +
           MLInp("Width", width) + MLInp("SideLength", sideLength) + MLInp("SideWidth", sideWidth) + extra;
}

QString ParamSquare(int xPos, int yPos, int length, const QString& sideLength, const QString& extra) {
    return Head("Square") + MLInp("XPos", xPos) + MLInp("YPos", yPos) + MLInp("Length", length) +
           MLInp("SideLength", sideLength) + extra;
}

QString ParamKite(int xPos, int yPos, int sideA, int topLeftAngle, int topBottomAngle, const QString& extra) {
    return Head("Kite") + MLInp("XPos", xPos) + MLInp("YPos", yPos) + MLInp("SideA", sideA) +
           MLInp("TopLeftAngle", topLeftAngle) + MLInp("TopBottomAngle", topBottomAngle) + extra;
}

QString ParamRhombus(int xPos, int yPos, int sideA, int angleB, const QString& extra) {
    return Head("Rhombus") + MLInp("XPos", xPos) + MLInp("YPos", yPos) + MLInp("SideA", sideA) +
           MLInp("AngleB", angleB) + extra;
}

QString ParamAreaTriangle(int xPos, int yPos, int sideA, int sideB, int sideC, const QString& sideLength,
                          const QString& sideWidth, const QString& extra) {
    // As extra comes last, a caller may pass it empty and join its own pairs to the result, as the
    // triangle working does with UnitStr.
    return Head("AreaTriangle") + MLInp("XPos", xPos) + MLInp("YPos", yPos) + MLInp("SideA", sideA) +
           MLInp("SideB", sideB) + MLInp("SideC", sideC) + MLInp("SideLength", sideLength) +
           MLInp("SideWidth", sideWidth) + extra;
}

} // namespace ObjectsModule
