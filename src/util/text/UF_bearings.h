#pragma once
// Three-figure bearings, the reasoning that leads to them, and compass words.
#include <QString>

namespace UF {

// Sector 1-8 says from which cardinal line the angle is measured and towards which
// side. kind 1: three-figure bearing; 2: the cardinal point; 3: the comparison; 4: the
// calculation; 5: from a bearing back to the compass angle. Anything else: "".
QString Bearing2(int angle, int sector, int kind);
// Quadrant 1-4 (NE, SE, SW, NW). code "1": the route from y and z; "2": the name; "3":
// the east-west word; "4": the north-south word; "5": the opposite north-south word;
// any other code: the compass bearing with that angle.
QString CompDir(int quadrant, const QString& code);

} // namespace UF
