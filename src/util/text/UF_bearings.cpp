/*
 * Turns an angle and a sector number into a three-figure bearing or one step of the reasoning
 * behind it, and a quadrant number into compass words or a route. Kinds 1 to 4 take the cardinal
 * line and the sign from one table, so bearing, comparison and calculation agree with each other;
 * the way back from a bearing has cases of its own. The route also needs the session's y and z,
 * which must be set before the call. A sector or quadrant out of range gives an empty text.
 */
#include "UF_bearings.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

#include <array>

namespace UF {

namespace {

// One row per sector: the cardinal line the angle is measured from (its bearing), and
// whether the angle is taken off it or added to it. Sector 1 measures from north
// towards east and needs no reasoning.
struct Sector {
    int cardinalBearing;
    int sign;           // +1: bearing = cardinal + a; -1: bearing = cardinal - a
    const char* letter; // the cardinal point named in the reasoning
};

// Row k belongs to sector k + 1, so the order of the rows matters. With an angle of 30, sector 4
// gives 180 - 30 = 150 and sector 5 gives 180 + 30 = 210.
constexpr std::array<Sector, 8> kSectors = {{{0, +1, ""},
                                             {90, -1, "E"},
                                             {90, +1, "E"},
                                             {180, -1, "S"},
                                             {180, +1, "S"},
                                             {270, -1, "W"},
                                             {270, +1, "W"},
                                             {360, -1, "N"}}};

const QString kDegree = QStringLiteral("!d");

QString Deg(int value) {
    return fw::CStr(value) + kDegree;
}

} // namespace

QString Bearing2(int angle, int sector, int kind) {
    if (sector < 1 || sector > 8) return {};
    const Sector& row = kSectors[std::size_t(sector - 1)];
    const QString a = fw::CStr(angle);
    switch (kind) {
    case 1:
        // Nothing wraps at 360: sector 8 with angle 0 gives 360, while sector 1 with angle 0 gives
        // 000.
        return fw::Format(double(row.cardinalBearing) + row.sign * double(angle), QStringLiteral("000"));
    case 2:
        // Sector 1 has an empty letter in the table, so without this test the sentence would begin
        // with no cardinal point.
        if (sector == 1) return {};
        return QString::fromLatin1(row.letter) + QStringLiteral(" corresponds to ") +
               Deg(row.cardinalBearing);
    case 3:
        if (sector == 1) return {};
        return (row.sign < 0 ? QStringLiteral("less than ") : QStringLiteral("more than ")) +
               Deg(row.cardinalBearing);
    case 4:
        if (sector == 1) return {};
        return Deg(row.cardinalBearing) + (row.sign < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + a +
               kDegree;
    // Here the angle argument is the bearing itself, and the subtraction stays written out: sector
    // 4 with 150 gives 180!d - 150!d. Sectors 2, 3, 6 and 7 lean on the east-west line and give an
    // empty text.
    case 5:
        // From a three-figure bearing back to the angle off the north-south line.
        switch (sector) {
        case 1:
            return a + kDegree;
        case 4:
            return QStringLiteral("180!d - ") + a + kDegree;
        case 5:
            return a + QStringLiteral("!d - 180!d");
        case 8:
            return QStringLiteral("360!d - ") + a + kDegree;
        default:
            return {};
        }
    default:
        return {};
    }
}

QString CompDir(int quadrant, const QString& code) {
    if (quadrant < 1 || quadrant > 4) return {};
    const auto& K = AlgebraCompKestal::P();
    // Quadrants run clockwise from north-east, so east is 1 and 2, while north is 1 and 4.
    const bool east = quadrant <= 2;
    const bool north = quadrant == 1 || quadrant == 4;
    const QString eastWest = east ? QStringLiteral("east") : QStringLiteral("west");
    const QString northSouth = north ? QStringLiteral("north") : QStringLiteral("south");
    const QString route = fw::CStr(K.y) + QStringLiteral(" km due ") + eastWest +
                          QStringLiteral(" and then ") + fw::CStr(K.z) + QStringLiteral(" km due ") +
                          northSouth + QStringLiteral(".");
    if (code == QStringLiteral("1")) return route;
    if (code == QStringLiteral("2"))
        return (north ? QStringLiteral("N") : QStringLiteral("S")) +
               (east ? QStringLiteral("E") : QStringLiteral("W"));
    if (code == QStringLiteral("3")) return eastWest;
    if (code == QStringLiteral("4")) return northSouth;
    if (code == QStringLiteral("5")) return north ? QStringLiteral("south") : QStringLiteral("north");
    // The code is now the angle text and is put in unchecked: quadrant 2 with code 35 gives S35!dE
    // between the italic marks.
    return QStringLiteral("!i") + (north ? QStringLiteral("N") : QStringLiteral("S")) + code + kDegree +
           (east ? QStringLiteral("E") : QStringLiteral("W")) + QStringLiteral("!i");
}

} // namespace UF
