// Whole sets of every angle and triangle code, drawn by the variables library under its
// rules and run through the real question cycle from many starting items under several
// seeds.
#include "ExerciseCycleFixture.h"

using namespace ExerciseCycle;

namespace {

const char* const kCodes[] = {"QGEO31", "QGEO33", "QGEO34", "QGEO35", "QPOL1",  "QGEO39", "QPOL2",
                              "QGEO40", "QPOL4",  "QGEO41", "QPOL5",  "QGEO42", "QPOL8",  "QGEO43"};

class AnglesSweepTest : public Fixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(AnglesSweepTest, DrawnSetsAreSound) {
    const QString code = QString::fromLatin1(GetParam());
    // The classifying and equilateral exercises have six and ten items.
    const int count = code == "QPOL1" || code == "QGEO39" ? 6 : code == "QPOL5" || code == "QGEO42" ? 10 : 30;
    const int distinct = ExpectSoundDrawnSets(code, count, {1, 2, 3, 4, 5});
    // The drawn values reach the questions: the sets are not one question repeated.
    EXPECT_GE(distinct, count);
}

INSTANTIATE_TEST_SUITE_P(EveryCode, AnglesSweepTest, ::testing::ValuesIn(kCodes),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
