// Three-figure bearings, their reasoning and compass words.
#include "UF_bearings.h"
#include "UfTextFixture.h"

namespace {

using Bearings = UfTextTest;

// An odd sector adds the angle to the quarter turn behind it and an even sector takes it from the
// one ahead: 35 gives 180 + 35 = 215 in sector 5 and 270 - 35 = 235 in sector 6. The result is
// padded to three figures, and angle 0 in sector 8 is written 360, not 000.
TEST_F(Bearings, Bearing2ByKindAndSector) {
    struct Row {
        int angle, sector, kind;
        const char* expected;
    };
    // For kind 5 the first number is already a bearing, not an angle: 160 in sector 4 asks for the
    // working 180 - 160. Unknown kinds and sectors give an empty text rather than a default
    // bearing.
    const Row rows[] = {
        // kind 1: the three-figure bearing
        {35, 1, 1, "035"},
        {35, 2, 1, "055"},
        {35, 3, 1, "125"},
        {35, 4, 1, "145"},
        {35, 5, 1, "215"},
        {35, 6, 1, "235"},
        {35, 7, 1, "305"},
        {35, 8, 1, "325"},
        {5, 1, 1, "005"},
        {0, 8, 1, "360"},
        // kinds 2 to 4: the reasoning, none for sector 1
        {35, 1, 2, ""},
        {35, 1, 3, ""},
        {35, 1, 4, ""},
        {35, 2, 2, "E corresponds to 90!d"},
        {35, 3, 3, "more than 90!d"},
        {35, 4, 2, "S corresponds to 180!d"},
        {35, 4, 3, "less than 180!d"},
        {35, 5, 4, "180!d + 35!d"},
        {40, 6, 4, "270!d - 40!d"},
        {40, 6, 2, "W corresponds to 270!d"},
        {40, 7, 3, "more than 270!d"},
        {40, 8, 2, "N corresponds to 360!d"},
        {40, 8, 3, "less than 360!d"},
        {20, 2, 4, "90!d - 20!d"},
        // kind 5: from a bearing back to the angle
        {35, 1, 5, "35!d"},
        {160, 4, 5, "180!d - 160!d"},
        {200, 5, 5, "200!d - 180!d"},
        {300, 8, 5, "360!d - 300!d"},
        {35, 2, 5, ""},
        {35, 7, 5, ""},
        // outside the tables
        {35, 9, 1, ""},
        {35, 0, 2, ""},
        {35, 4, 6, ""},
        {35, 4, 0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QStringLiteral("angle %1 sector %2 kind %3")
                         .arg(row.angle)
                         .arg(row.sector)
                         .arg(row.kind)
                         .toStdString());
        EXPECT_EQ(UF::Bearing2(row.angle, row.sector, row.kind), QString::fromLatin1(row.expected));
    }
}

// Kind 4 subtracts the angle from 180 or 360 and kind 5 subtracts the bearing from the same
// number, so for one input the two texts must agree in these sectors.
TEST_F(Bearings, SectorsFourAndEightGiveTheSameCalculationBothWays) {
    for (int sector : {4, 8}) {
        SCOPED_TRACE(sector);
        EXPECT_EQ(UF::Bearing2(50, sector, 5), UF::Bearing2(50, sector, 4));
    }
}

// Quadrants run clockwise from NE. Codes 1 to 5 pick a fixed form, and another code is written as
// the angle itself, so 35 in quadrant 1 becomes N35E.
TEST_F(Bearings, CompDirByQuadrantAndCode) {
    K().y = 5;
    K().z = 3;
    struct Row {
        int quadrant;
        const char* code;
        const char* expected;
    };
    // Code 5 names the opposite of code 4's word: quadrant 2 gives south for code 4 and north for
    // code 5.
    const Row rows[] = {
        {1, "1", "5 km due east and then 3 km due north."},
        {2, "1", "5 km due east and then 3 km due south."},
        {3, "1", "5 km due west and then 3 km due south."},
        {1, "2", "NE"},
        {2, "2", "SE"},
        {3, "2", "SW"},
        {4, "2", "NW"},
        {1, "3", "east"},
        {3, "3", "west"},
        {2, "4", "south"},
        {4, "4", "north"},
        {1, "5", "south"},
        {4, "5", "south"},
        {2, "5", "north"},
        {1, "35", "!iN35!dE!i"},
        {2, "40", "!iS40!dE!i"},
        {3, "12", "!iS12!dW!i"},
        {4, "70", "!iN70!dW!i"},
        {5, "2", ""},
        {0, "1", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QStringLiteral("quadrant %1 code %2")
                         .arg(row.quadrant)
                         .arg(QLatin1String(row.code))
                         .toStdString());
        EXPECT_EQ(UF::CompDir(row.quadrant, QString::fromLatin1(row.code)),
                  QString::fromLatin1(row.expected));
    }
}

// Other distances than in the table above, with the one quadrant it leaves out for code 1, show
// that the numbers come from the session and not from fixed text.
TEST_F(Bearings, CompDirRouteReadsTheDistancesOfTheQuestion) {
    K().y = 7;
    K().z = 2;
    EXPECT_EQ(UF::CompDir(4, QStringLiteral("1")), QStringLiteral("7 km due west and then 2 km due north."));
}

} // namespace
