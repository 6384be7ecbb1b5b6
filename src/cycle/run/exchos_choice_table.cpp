// The choice builders of every multiple-choice code, in table order. Most entries name
// a builder of a generator family (nullptr until it is built); the entries below with
// generic calls are complete here. "CAA3" and "CASLG21" have no builder in any table,
// so their questions are refused.
#include "ExChos.h"

#include "CoreExercisesA.h"
#include "CoreExercisesB.h"

#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

namespace ExChos {
namespace {

using namespace MultipleChoiceAnswers;

// Takes the current question's x from AlgebraCompKestal::P() at the moment of the call, so the
// question's values must be in place before a builder runs. The builders here take no arguments,
// which makes those values their sole input. DoubleValue() turns x into the double that Around
// expects; y, z and u are used without such a step.
double X() {
    return AlgebraCompKestal::P().x.DoubleValue();
}

// Wrong values step, 2 step, 3 step and 4 step away from the base, each on a side of
// its own drawing, kept at or above lo.
void Around(double base, double step, int lo) {
    // The last three arguments are the same for each caller, so the builders differ only in base,
    // step and lower limit. There is no upper limit, so a value above the base may grow freely.
    // With base 20, step 10 and lo 1, the distance of 30 has room only above, at 50, since 20 - 30
    // = -10 lies under the limit.
    CAAIA(base, step, lo, 1, 0, kNoUpperBound);
}

// Row CAG21 of the core table points here. It is the only builder in these tables with a step of
// 10, and the only one that finishes with CheckThenStr instead of ChangeAnsToStr or AFA3.
void ChoicesCAG21() {
    // For x = 60 the distances 10, 20, 30 and 40 give 50 or 70, 40 or 80, 30 or 90, and 20 or 100.
    // For x = 30 the value 30 below would be 0, which the limit of 1 rules out.
    Around(X(), 10, 1);
    // This call takes no arguments and works on what Around has left behind, so the two calls
    // cannot change places.
    CheckThenStr();
}
// The base is the sum that the question asks for, which is also x.
void ChoicesCAWHO3() {
    // One reference serves both reads below, so y and z come from the same set of question values.
    const auto& K = AlgebraCompKestal::P();
    // The sum is formed first and then handed over as the base. With y = 12 and z = 30 the base is
    // 42, and the nearest wrong value is 41 or 43. Small sums leave little room below: for 1 + 2 =
    // 3, a value 3 below would be 0, under the limit of 1.
    Around(K.y + K.z, 1, 1);
    // The finishing step has to follow Around, because it is given no values of its own to turn
    // into text.
    ChangeAnsToStr();
}
// Shared by CAWHO5 in the Year 7 table and CAWHO12 in the Year 7-8 table, so a change here alters
// the choices of both questions.
void ChoicesAroundY() {
    // The base is y and not x, so this builder fits only questions whose right answer is y. With y
    // = 9 the wrong values are 8 or 10, 7 or 11, 6 or 12, and 5 or 13.
    Around(AlgebraCompKestal::P().y, 1, 1);
    ChangeAnsToStr();
}
// Serves CAWHO13, CAWHO15 and CAPOL5, all in the Year 7-8 table. It makes the same Around call as
// ChoicesCADEC10 and differs from it only in the finishing step.
void ChoicesAroundXBy1() {
    // With x = 3 the value 3 below would be 0, so that distance and the one of 4 can only be used
    // above the base, at 6 and 7.
    Around(X(), 1, 1);
    ChangeAnsToStr();
}
// Serves three separate rows of the Year 7 table: CAWHO11, CAROO16 and CAROO20. A question that
// needs another step or limit should get its own builder, or the other two change with it.
void ChoicesAroundXBy5() {
    // For x = 25 the wrong values are 20 or 30, 15 or 35, 10 or 40, and 5 or 45, so all of them
    // end in 0 or 5 as the answer does. For x = 15 the value 15 below is 0 and falls under the
    // limit.
    Around(X(), 5, 1);
    // AFA3 takes the place of ChangeAnsToStr as the finishing step. Each builder here that ends
    // with AFA3 passes the same 12.
    AFA3(12);
}
// Steps by whole units like ChoicesAroundXBy1, but finishes with AFA3(12). The two are kept apart
// for that reason and cannot be merged without changing how one group of answers is finished.
void ChoicesCADEC10() {
    // A base with a fraction keeps it in each wrong value: 4.7 gives 3.7 or 5.7, then 2.7 or 6.7,
    // and so on.
    Around(X(), 1, 1);
    AFA3(12);
}
// Differs from ChoicesCADEC7 only in the lower limit, which is 1 here and 0 there.
void ChoicesCADEC16() {
    // With x = 1.2 the value 0.3 below would be 0.9, which the limit of 1 excludes, while 1.1 is
    // allowed. The step is a double and so only very close to 0.1, because 0.1 has no exact binary
    // form.
    Around(X(), 0.1, 1);
    AFA3(12);
}
// Meant for answers that may be smaller than 1, hence the limit of 0.
void ChoicesCADEC7() {
    // With x = 0.5 the value 0.4 below is 0.1 and is allowed. Under the limit of 1 that
    // ChoicesCADEC16 uses, no value below this base could be used at all.
    Around(X(), 0.1, 0);
    AFA3(12);
}
// Shared by CADEC8 and CADEC9 in the Year 7-8 table, which have a row each.
void ChoicesAroundXByHalf() {
    // For x = 2.5 the values below the base are 2, 1.5, 1 and 0.5, and the limit of 0 admits them
    // all; a limit of 1 would lose the last. Unlike 0.1, a step of 0.5 is exact in binary, so it
    // brings no rounding error of its own.
    Around(X(), 0.5, 0);
    AFA3(12);
}
// The only builder here that does not go through Around. It passes no base, step or lower limit,
// so the spacing rules of the other builders do not apply to it.
void ChoicesCATDL27() {
    // The row for CATDL27 spells out this call, number included, in its first string. If the
    // number changes, that text has to change with it to stay true.
    CreateAnswersALLX(120);
    ChangeAnsToStr();
}
// Here the step comes from the question itself, so the spread of the wrong values grows with its
// numbers.
void ChoicesCAF38() {
    const auto& K = AlgebraCompKestal::P();
    // With x = 24, y = 6 and z = 4 the step is 4, giving 20 or 28, 16 or 32, 12 or 36, and 8 or
    // 40. Both y and z need to be above 0: a step of 0 would put all four distances on the right
    // answer.
    Around(X(), fw::Min(K.y, K.z), 1);
    ChangeAnsToStr();
}
// The form of ChoicesCAF38 for three numbers: u also takes part in the choice of the step.
void ChoicesCAF39() {
    const auto& K = AlgebraCompKestal::P();
    // Min compares two values, so the calls are nested. With y = 9, z = 6 and u = 4 the inner call
    // gives 6 and the outer one 4. The order of the three does not affect the result, but each of
    // them must be above 0 to keep the step from vanishing.
    Around(X(), fw::Min(fw::Min(K.y, K.z), K.u), 1);
    ChangeAnsToStr();
}
// Has the form of ChoicesCAF38, but the step is taken from y and u; z plays no part.
void ChoicesCAPAI31() {
    const auto& K = AlgebraCompKestal::P();
    // With x = 30, y = 15 and u = 10 the step is 10. The value 30 below would then be 0, under the
    // limit of 1, so that distance can only be used above the base, at 60.
    Around(X(), fw::Min(K.y, K.u), 1);
    ChangeAnsToStr();
}

// clang-format off
// Core choice builders (CoreMultipleChoiceAnswers), tried first.
const Entry kCoreChoices[] = {
    {"CoreMultipleChoiceAnswers.CreateAnswersRootsAndTheirApplication1", &CoreMultipleChoiceAnswers::CreateAnswersRootsAndTheirApplication1, "CAROO1"},
    {"CoreMultipleChoiceAnswers.CreateAnswersRootsAndTheirApplication2", &CoreMultipleChoiceAnswers::CreateAnswersRootsAndTheirApplication2, "CAROO2"},
    {"CoreMultipleChoiceAnswers.CreateAnswersIndices1(z, AP6)", &CoreMultipleChoiceAnswers::ChoicesCAI1, "CAI1"},
    {"CoreMultipleChoiceAnswers.CreateAnswersIndices2", &CoreMultipleChoiceAnswers::CreateAnswersIndices2, "CAI2"},
    {"CoreMultipleChoiceAnswers.CreateAnswersIndices19", &CoreMultipleChoiceAnswers::CreateAnswersIndices19, "CAI19"},
    {"CoreMultipleChoiceAnswers.CreateAnswersIndices21", &CoreMultipleChoiceAnswers::CreateAnswersIndices21, "CAI21"},
    {"CoreMultipleChoiceAnswers.CreateAnswersFactors1", &CoreMultipleChoiceAnswers::CreateAnswersFactors1, "CAF1 CAF42"},
    {"CoreMultipleChoiceAnswers.CreateAnswersFactors41", &CoreMultipleChoiceAnswers::CreateAnswersFactors41, "CAF41"},
    {"CoreMultipleChoiceAnswers.CreateAnswersTheDistributiveLaw1", &CoreMultipleChoiceAnswers::CreateAnswersTheDistributiveLaw1, "CATDL1"},
    {"CoreMultipleChoiceAnswers.CreateAnswersGeometry1", nullptr, "CAG1"},
    {"CoreMultipleChoiceAnswers.CreateAnswersGeometry3", nullptr, "CAG3 CAFUR4"},
    {"CoreMultipleChoiceAnswers.CreateAnswersGeometry5", nullptr, "CAG5"},
    {"CoreMultipleChoiceAnswers.CreateAnswersGeometry14", nullptr, "CAG14"},
    {"CoreMultipleChoiceAnswers.CreateAnswersGeometry15", nullptr, "CAG15"},
    {"MultipleChoiceAnswers.CAAIA(x, 10, 1, 1, 0, no bound), CheckThenStr", &ChoicesCAG21, "CAG21"},
    {"CoreMultipleChoiceAnswers.CreateAnswersGeometry22", nullptr, "CAG22"},
    {"CoreMultipleChoiceAnswers.CreateAnswersGeometry25", nullptr, "CAG25"},
    {"CoreMultipleChoiceAnswers.CreateAnswersPercentagesAndInterest1(y, 100)", &CoreMultipleChoiceAnswers::ChoicesCAPAI1, "CAPAI1"},
    {"CoreMultipleChoiceAnswers.CreateAnswersPercentagesAndInterest1(u × z + y, z × 100)", &CoreMultipleChoiceAnswers::ChoicesCAPAI2, "CAPAI2"},
    {"CoreMultipleChoiceAnswers.CreateAnswersPercentagesAndInterest3", &CoreMultipleChoiceAnswers::CreateAnswersPercentagesAndInterest3, "CAPAI3"},
    {"CoreMultipleChoiceAnswers.CreateAnswersPercentagesAndInterest4", &CoreMultipleChoiceAnswers::CreateAnswersPercentagesAndInterest4, "CAPAI4"},
    {"CoreMultipleChoiceAnswers.CreateAnswersPercentagesAndInterest5(y, \"%\", 1)", &CoreMultipleChoiceAnswers::ChoicesCAPAI5, "CAPAI5"},
    {"CoreMultipleChoiceAnswers.CreateAnswersPercentagesAndInterest5(y × 100 / z computed in Double and taken as an Integer, \"%\", 1)", &CoreMultipleChoiceAnswers::ChoicesCAPAI6, "CAPAI6"},
    {"CoreMultipleChoiceAnswers.CreateAnswersPercentagesAndInterest7", &CoreMultipleChoiceAnswers::CreateAnswersPercentagesAndInterest7, "CAPAI7"},
    {"CoreMultipleChoiceAnswers.CreateAnswersPercentagesAndInterest5(z, \"%\", 1)", &CoreMultipleChoiceAnswers::ChoicesCAPAI9, "CAPAI9"},
    {"CoreMultipleChoiceAnswers.CreateAnswersPercentagesAndInterest5(y, empty text, 1)", &CoreMultipleChoiceAnswers::ChoicesCAPAI11, "CAPAI11"},
    {"CoreMultipleChoiceAnswers.CreateAnswersRatioAndProportion1", &CoreMultipleChoiceAnswers::CreateAnswersRatioAndProportion1, "CARAP1"},
    {"CoreMultipleChoiceAnswers.CreateAnswersRatioAndProportion2", &CoreMultipleChoiceAnswers::CreateAnswersRatioAndProportion2, "CARAP2 CARAP4"},
    {"CoreMultipleChoiceAnswers.CreateAnswersPerimeters1", nullptr, "CAP1"},
    {"CoreMultipleChoiceAnswers.CreateAnswersPerimeters2", nullptr, "CAP2"},
    {"CoreMultipleChoiceAnswers.CreateAnswersPerimeters3", nullptr, "CAP3"},
    {"CoreMultipleChoiceAnswers.CreateAnswersAreasOfPlaneFigures5", nullptr, "CAAOPF5"},
    {"CoreMultipleChoiceAnswers.CreateAnswersVolumes2", nullptr, "CAV2"},
    {"CoreMultipleChoiceAnswers.CreateAnswersTheDistributiveLaw4", &CoreMultipleChoiceAnswers::CreateAnswersTheDistributiveLaw4, "CATDL4"},
    {"CoreMultipleChoiceAnswers.CreateAnswersPythag1(u, UF.UnitString(t))", nullptr, "CAPT1"},
    {"CoreMultipleChoiceAnswers.CreateAnswersLinEq1", &CoreMultipleChoiceAnswers::CreateAnswersLinEq1, "CAEIA1"},
    {"CoreMultipleChoiceAnswers.CreateAnswersLinEq2", &CoreMultipleChoiceAnswers::CreateAnswersLinEq2, "CAEIS1"},
    {"CoreMultipleChoiceAnswers.CreateAnswersLinEq4", &CoreMultipleChoiceAnswers::CreateAnswersLinEq4, "CAEIM1 CAEITOMO1 CAEITOMO2 CAEIWTVAT1"},
    {"CoreMultipleChoiceAnswers.CreateAnswersEquationsInvolvingDivision1", &CoreMultipleChoiceAnswers::CreateAnswersEquationsInvolvingDivision1, "CAEID1"},
    {"CoreMultipleChoiceAnswers.CreateAnswersArithmetic1", &CoreMultipleChoiceAnswers::CreateAnswersArithmetic1, "CAA1"},
    {"CoreMultipleChoiceAnswers.CreateAnswersArithmetic2", &CoreMultipleChoiceAnswers::CreateAnswersArithmetic2, "CAA2"},
    {"CoreMultipleChoiceAnswers.CreateAnswersArithmetic5", &CoreMultipleChoiceAnswers::CreateAnswersArithmetic5, "CAA5"},
    {"CoreMultipleChoiceAnswers.CreateAnswersArithmetic6", &CoreMultipleChoiceAnswers::CreateAnswersArithmetic6, "CAA6"},
};

// Year 7 choice builders (Year7MultipleChoiceAnswers): ExChos.Mult7.
const Entry kYear7Choices[] = {
    {"Year7MultipleChoiceAnswers.CreateAnswersWhole1", nullptr, "CAWHO1"},
    {"Year7MultipleChoiceAnswers.CreateAnswersWhole2", nullptr, "CAWHO2"},
    {"MultipleChoiceAnswers.CAAIA(y + z, 1, 1, 1, 0, no bound), ChangeAnsToStr", &ChoicesCAWHO3, "CAWHO3"},
    {"MultipleChoiceAnswers.CAAIA(y, 1, 1, 1, 0, no bound), ChangeAnsToStr", &ChoicesAroundY, "CAWHO5"},
    {"MultipleChoiceAnswers.CAAIA(x, 5, 1, 1, 0, no bound), AFA3(12)", &ChoicesAroundXBy5, "CAWHO11"},
    {"MultipleChoiceAnswers.CAAIA(x, 5, 1, 1, 0, no bound), AFA3(12)", &ChoicesAroundXBy5, "CAROO16"},
    {"MultipleChoiceAnswers.CAAIA(x, 5, 1, 1, 0, no bound), AFA3(12)", &ChoicesAroundXBy5, "CAROO20"},
    {"Year7MultipleChoiceAnswers.CreateAnswersRoots14", nullptr, "CAROO14"},
    {"Year7MultipleChoiceAnswers.CreateAnswersRoots21", nullptr, "CAROO21"},
    {"Year7MultipleChoiceAnswers.CreateAnswersDec1", nullptr, "CADEC1"},
    {"Year7MultipleChoiceAnswers.CreateAnswersDec2", nullptr, "CADEC2"},
    {"Year7MultipleChoiceAnswers.CreateAnswersDec3", nullptr, "CADEC3"},
    {"Year7MultipleChoiceAnswers.CreateAnswersDec4", nullptr, "CADEC4"},
    {"Year7MultipleChoiceAnswers.CreateAnswersDec5", nullptr, "CADEC5"},
    {"Year7MultipleChoiceAnswers.CreateAnswersDec6", nullptr, "CADEC6"},
    {"MultipleChoiceAnswers.CAAIA(x, 1, 1, 1, 0, no bound), AFA3(12)", &ChoicesCADEC10, "CADEC10"},
    {"Year7MultipleChoiceAnswers.CreateAnswersDec11", nullptr, "CADEC11"},
    {"Year7MultipleChoiceAnswers.CreateAnswersDec12", nullptr, "CADEC12"},
    {"Year7MultipleChoiceAnswers.CreateAnswersDec13", nullptr, "CADEC13"},
    {"MultipleChoiceAnswers.CAAIA(x, 0.1, 1, 1, 0, no bound), AFA3(12)", &ChoicesCADEC16, "CADEC16"},
    {"Year7MultipleChoiceAnswers.CreateAnswersDec17", nullptr, "CADEC17"},
    {"Year7MultipleChoiceAnswers.CreateAnswersDec18", nullptr, "CADEC18"},
    {"Year7MultipleChoiceAnswers.CreateAnswersDec19", nullptr, "CADEC19"},
    {"Year7MultipleChoiceAnswers.CreateAnswersGeometry27", nullptr, "CAG27"},
    {"Year7MultipleChoiceAnswers.CreateAnswersGeometry28", nullptr, "CAG28"},
    {"Year7MultipleChoiceAnswers.CreateAnswersGeometry36", nullptr, "CAG36"},
    {"Year7MultipleChoiceAnswers.CreateAnswersGeometry37", nullptr, "CAG37"},
    {"Year7MultipleChoiceAnswers.CreateAnswersPerimeters17", nullptr, "CAP17"},
    {"Year7MultipleChoiceAnswers.CreateAnswersAreasOfPlaneFigures15", nullptr, "CAAOPF15"},
    {"Year7MultipleChoiceAnswers.CreateAnswersAreasOfPlaneFigures20", nullptr, "CAAOPF20"},
    {"Year7MultipleChoiceAnswers.CreateAnswersStraightLineGraphs14", nullptr, "CASLG14"},
    {"Year7MultipleChoiceAnswers.CreateAnswersStraightLineGraphs15", nullptr, "CASLG15"},
    {"Year7MultipleChoiceAnswers.CreateAnswersStraightLineGraphs18", nullptr, "CASLG18"},
    {"Year7MultipleChoiceAnswers.CreateAnswersStraightLineGraphs19", nullptr, "CASLG19"},
    {"Year7MultipleChoiceAnswers.CreateAnswersArithmetic14", nullptr, "CAA14"},
    {"Year7MultipleChoiceAnswers.CreateAnswersArithmetic15", nullptr, "CAA15"},
    {"Year7MultipleChoiceAnswers.CreateAnswersArithmetic16", nullptr, "CAA16"},
};

// Year 7-8 choice builders (Year7and8MultipleChoiceAnswers): ExChos.Mult7_8.
const Entry kYear7and8Choices[] = {
    {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole4", nullptr, "CAWHO4"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole6", nullptr, "CAWHO6"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole7", nullptr, "CAWHO7"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole8", nullptr, "CAWHO8"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole9", nullptr, "CAWHO9"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole10", nullptr, "CAWHO10"},
    {"MultipleChoiceAnswers.CAAIA(y, 1, 1, 1, 0, no bound), ChangeAnsToStr", &ChoicesAroundY, "CAWHO12"},
    {"MultipleChoiceAnswers.CAAIA(x, 1, 1, 1, 0, no bound), ChangeAnsToStr", &ChoicesAroundXBy1, "CAWHO13"},
    {"MultipleChoiceAnswers.CAAIA(x, 1, 1, 1, 0, no bound), ChangeAnsToStr", &ChoicesAroundXBy1, "CAWHO15"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole14", nullptr, "CAWHO14"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole16", nullptr, "CAWHO16"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersWhole17", nullptr, "CAWHO17"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersTheDistributiveLaw24", nullptr, "CATDL24"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersTheDistributiveLaw25", nullptr, "CATDL25"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersTheDistributiveLaw26", nullptr, "CATDL26"},
    {"MultipleChoiceAnswers.CreateAnswersALLX(120), ChangeAnsToStr", &ChoicesCATDL27, "CATDL27"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersTheDistributiveLaw28", nullptr, "CATDL28"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersTheDistributiveLaw30", nullptr, "CATDL30"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersTheDistributiveLaw31", nullptr, "CATDL31"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersTheDistributiveLaw33", nullptr, "CATDL33"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersTheDistributiveLaw34", nullptr, "CATDL34"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersTheDistributiveLaw35", nullptr, "CATDL35"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersTheDistributiveLaw36", nullptr, "CATDL36"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersTheDistributiveLaw37", nullptr, "CATDL37"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersTheDistributiveLaw38", nullptr, "CATDL38"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersTheDistributiveLaw39", nullptr, "CATDL39"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersTheDistributiveLaw40", nullptr, "CATDL40"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersTheDistributiveLaw41", nullptr, "CATDL41"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersTheDistributiveLaw43", nullptr, "CATDL43"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersTheDistributiveLaw46", nullptr, "CATDL46"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersTheDistributiveLaw47", nullptr, "CATDL47"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersTheDistributiveLaw48", nullptr, "CATDL48"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersTheDistributiveLaw49", nullptr, "CATDL49"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersTheDistributiveLaw50", nullptr, "CATDL50"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersFactors36", nullptr, "CAF36"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersFactors37", nullptr, "CAF37"},
    {"MultipleChoiceAnswers.CAAIA(x, the smaller of y and z, 1, 1, 0, no bound), ChangeAnsToStr", &ChoicesCAF38, "CAF38"},
    {"MultipleChoiceAnswers.CAAIA(x, UF.MinFunc(y, z, u), 1, 1, 0, no bound), ChangeAnsToStr", &ChoicesCAF39, "CAF39"},
    {"MultipleChoiceAnswers.CAAIA(x, 0.1, 0, 1, 0, no bound), AFA3(12)", &ChoicesCADEC7, "CADEC7"},
    {"MultipleChoiceAnswers.CAAIA(x, 0.5, 0, 1, 0, no bound), AFA3(12)", &ChoicesAroundXByHalf, "CADEC8"},
    {"MultipleChoiceAnswers.CAAIA(x, 0.5, 0, 1, 0, no bound), AFA3(12)", &ChoicesAroundXByHalf, "CADEC9"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersDec14", nullptr, "CADEC14"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersDec15", nullptr, "CADEC15"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersDec20", nullptr, "CADEC20"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersDec21", nullptr, "CADEC21"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersDec22", nullptr, "CADEC22"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersLinEq24", nullptr, "CAFDE24"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersLinEq25", nullptr, "CAFDE25"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersLinEq26", nullptr, "CAFDE26"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersLinEq27", nullptr, "CAFDE27"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersLinEq28", nullptr, "CAFDE28"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersLinEq29", nullptr, "CAFDE29"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersLinEq33", nullptr, "CAFDE33"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersRatioAndProportion18", nullptr, "CARAP18"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersRatioAndProportion22", nullptr, "CARAP22"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersRatioAndProportion23", nullptr, "CARAP23"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersRoots18", nullptr, "CAROO18"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersRoots23", nullptr, "CAROO23"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersRoots24", nullptr, "CAROO24"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersPercentagesAndInterest26", nullptr, "CAPAI26"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersPercentagesAndInterest30", nullptr, "CAPAI30"},
    {"MultipleChoiceAnswers.CAAIA(x, the smaller of y and u, 1, 1, 0, no bound), ChangeAnsToStr", &ChoicesCAPAI31, "CAPAI31"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersPercentagesAndInterest32", nullptr, "CAPAI32"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersPercentagesAndInterest33", nullptr, "CAPAI33"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersPercentagesAndInterest34", nullptr, "CAPAI34"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersGeometry31", nullptr, "CAG31"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersGeometry33", nullptr, "CAG33"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersPol1", nullptr, "CAPOL1"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersPol2", nullptr, "CAPOL2"},
    {"MultipleChoiceAnswers.CAAIA(x, 1, 1, 1, 0, no bound), ChangeAnsToStr", &ChoicesAroundXBy1, "CAPOL5"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersPol8", nullptr, "CAPOL8"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersPerimeters13", nullptr, "CAP13"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersPerimeters14", nullptr, "CAP14"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersPerimeters15", nullptr, "CAP15"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersPerimeters16", nullptr, "CAP16"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersPerimeters18", nullptr, "CAP18"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersPerimeters19", nullptr, "CAP19"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersPerimeters20", nullptr, "CAP20"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersPerimeters21", nullptr, "CAP21"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersPerimeters22", nullptr, "CAP22"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersAreasOfPlaneFigures16", nullptr, "CAAOPF16"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersAreasOfPlaneFigures17", nullptr, "CAAOPF17"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersAreasOfPlaneFigures18", nullptr, "CAAOPF18"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersAreasOfPlaneFigures19", nullptr, "CAAOPF19"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersVolumes15", nullptr, "CAV15"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersVolumes16", nullptr, "CAV16"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersVolumes17", nullptr, "CAV17"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersVolumes18", nullptr, "CAV18"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersVolumes19", nullptr, "CAV19"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersVolumes20", nullptr, "CAV20"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersVolumes21", nullptr, "CAV21"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersStraightLineGraphs20", nullptr, "CASLG20"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersArithmetic8", nullptr, "CAA8"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersArithmetic9", nullptr, "CAA9"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersArithmetic10", nullptr, "CAA10"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersArithmetic11", nullptr, "CAA11"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersArithmetic12", nullptr, "CAA12"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersArithmetic13", nullptr, "CAA13"},
    {"Year7and8MultipleChoiceAnswers.CreateAnswersArithmetic17", nullptr, "CAA17"},
};

// clang-format on

} // namespace

// Gives a view of one layer's rows and copies nothing. The arrays have static storage, so the view
// stays valid for the whole run. The rows include those whose builder is nullptr, so a caller has
// to test the pointer before calling it. The last string of a row can hold several codes separated
// by spaces, as in "CAF1 CAF42", and must be compared word by word: a plain substring search for
// CAG1 would also find CAG14.
std::span<const Entry> ChoiceTable(Layer layer) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a Layer is added.
    switch (layer) {
    case Layer::Core:
        // These rows mix ready builders with nullptr entries, mostly for geometry, perimeters,
        // areas and volumes. One row may serve several questions: CreateAnswersLinEq4 stands for
        // four codes.
        return kCoreChoices;
    case Layer::Year7:
        // In this table the rows with a builder are those that use the generic calls above; the
        // rows named after Year7MultipleChoiceAnswers hold nullptr. Questions that share a builder
        // have a row each here.
        return kYear7Choices;
    case Layer::Year7and8:
        // The longest of the three tables. As in the Year 7 table, its non-null pointers lead to
        // the builders defined above, so editing one of those can affect rows in both.
        return kYear7and8Choices;
    }
    // Reached only by a value that is none of the three enumerators. The empty span lets a loop
    // over the result end at once, with no special case for the caller.
    return {};
}

} // namespace ExChos
