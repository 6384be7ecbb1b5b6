// The answer generators of every question code, in table order. The answer tables pair
// codes differently from the question tables: "QAOP20" has a Year 7 question generator
// and a core answer generator, "QPAI26" a core question generator and a Year 7-8 answer
// generator. nullptr marks a generator still to come.
#include "ExChos.h"

#include "CoreExercisesA.h"
#include "CoreExercisesB.h"

namespace ExChos {
namespace {

// clang-format off
// Core answer generators (CoreAnswer), tried first.
const Entry kCoreAnswers[] = {
    {"CoreAnswer.AnswerRootsAndTheirApplications1", &CoreAnswer::AnswerRootsAndTheirApplications1, "QROO1 QPTH10 QROO2 QPTH12 QROO11 QPTH11"},
    {"CoreAnswer.AnswerIndices1", &CoreAnswer::AnswerIndices1, "QIND1 QROO13 QROO17 QIND29"},
    {"CoreAnswer.AnswerIndices2", &CoreAnswer::AnswerIndices2, "QIND2 QROO19 QIND31"},
    {"CoreAnswer.AnswerIndices19", &CoreAnswer::AnswerIndices19, "QIND19 QROO25"},
    {"CoreAnswer.AnswerIndices21", &CoreAnswer::AnswerIndices21, "QIND21 QROO26"},
    {"CoreAnswer.AnswerTheDistributiveLaw1", &CoreAnswer::AnswerTheDistributiveLaw1, "QTDL1 QTDL44 QTDL45"},
    {"CoreAnswer.AnswerTheDistributiveLaw4", &CoreAnswer::AnswerTheDistributiveLaw4, "QTDL4"},
    {"CoreAnswer.AnswerLinEq1", &CoreAnswer::AnswerLinEq1, "QFDE1 QFDE2 QFDE3 QFDE17 QFDE28 QFDE29 QFDE34"},
    {"CoreAnswer.AnswerLinEq4", &CoreAnswer::AnswerLinEq4, "QFDE4 QFDE18 QFDE30"},
    {"CoreAnswer.AnswerEquationsInvolvingDivision1", &CoreAnswer::AnswerEquationsInvolvingDivision1, "QFDE5 QFDE21 QFDE31"},
    {"CoreAnswer.AnswerFactors41", &CoreAnswer::AnswerFactors41, "QFAC41 QWHO22 QTDL53"},
    {"CoreAnswer.AnswerGeometry1", nullptr, "QGEO1 QPOL3"},
    {"CoreAnswer.AnswerGeometry3", nullptr, "QGEO3 QPOL7"},
    {"CoreAnswer.AnswerGeometry5", nullptr, "QGEO5 QPOL6"},
    {"CoreAnswer.AnswerGeometry14", nullptr, "QGEO14 QPOL10"},
    {"CoreAnswer.AnswerGeometry15", nullptr, "QGEO15 QPOL11 QGEO44"},
    {"CoreAnswer.AnswerGeometry21", nullptr, "QGEO21 QPOL9"},
    {"CoreAnswer.AnswerGeometry22", nullptr, "QGEO22 QGEO29 QGEO30 QGEO32"},
    {"CoreAnswer.AnswerGeometry25", nullptr, "QGEO25 QPOL12 QGEO45"},
    {"CoreAnswer.AnswerPercentagesAndInterest1", &CoreAnswer::AnswerPercentagesAndInterest1, "QPAI1 QPAI23"},
    {"CoreAnswer.AnswerPercentagesAndInterest2", &CoreAnswer::AnswerPercentagesAndInterest2, "QPAI2 QPAI24"},
    {"CoreAnswer.AnswerPercentagesAndInterest3", &CoreAnswer::AnswerPercentagesAndInterest3, "QPAI3 QPAI25"},
    {"CoreAnswer.AnswerPercentagesAndInterest4", &CoreAnswer::AnswerPercentagesAndInterest4, "QPAI4"},
    {"CoreAnswer.AnswerPercentagesAndInterest5", &CoreAnswer::AnswerPercentagesAndInterest5, "QPAI5 QPAI27 QPAI28"},
    {"CoreAnswer.AnswerPercentagesAndInterest6", &CoreAnswer::AnswerPercentagesAndInterest6, "QPAI6 QPAI29"},
    {"CoreAnswer.AnswerPercentagesAndInterest7", &CoreAnswer::AnswerPercentagesAndInterest7, "QPAI7"},
    {"CoreAnswer.AnswerRatioAndProportion1", &CoreAnswer::AnswerRatioAndProportion1, "QRAP1 QRAP3 QRAP19 QRAP21"},
    {"CoreAnswer.AnswerRatioAndProportion2", &CoreAnswer::AnswerRatioAndProportion2, "QRAP2 QRAP20"},
    {"CoreAnswer.AnswerPerimeters1", nullptr, "QPER1"},
    {"CoreAnswer.AnswerPerimeters2", nullptr, "QPER2"},
    {"CoreAnswer.AnswerPerimeters3", nullptr, "QPER3"},
    {"CoreAnswer.AnswerAreasOfPlaneFigures7", nullptr, "QAOP7 QAOP20"},
    {"CoreAnswer.AnswerAreasOfPlaneFigures5", nullptr, "QAOP5 QPER38"},
    {"CoreAnswer.AnswerVolumes2", nullptr, "QVOL2 QPER49"},
    {"CoreAnswer.AnswerArithmetic1", &CoreAnswer::AnswerArithmetic1, "QARI1 QFAC40 QTDL51"},
    {"CoreAnswer.AnswerArithmetic2", &CoreAnswer::AnswerArithmetic2, "QROO8 QPTH15 QROO9 QPTH16 QROO15"},
    {"CoreAnswer.AnswerArithmetic5", &CoreAnswer::AnswerArithmetic5, "QARI5 QFAC43 QWHO24"},
    {"CoreAnswer.AnswerArithmetic6", &CoreAnswer::AnswerArithmetic6, "QARI6 QFAC44 QWHO25"},
};

// Year 7 answer generators (Year7Answer): ExChos.Ans7.
const Entry kYear7Answers[] = {
    {"Year7Answer.AnswerWhole1", nullptr, "QWHO1"},
    {"Year7Answer.AnswerWhole2", nullptr, "QWHO2"},
    {"Year7Answer.AnswerWhole3", nullptr, "QWHO3"},
    {"Year7Answer.AnswerWhole5", nullptr, "QWHO5"},
    {"Year7Answer.AnswerWhole11", nullptr, "QWHO11"},
    {"Year7Answer.AnswerRoots12", nullptr, "QROO12"},
    {"Year7Answer.AnswerRoots14", nullptr, "QROO14"},
    {"Year7Answer.AnswerRoots16", nullptr, "QROO16"},
    {"Year7Answer.AnswerRoots20", nullptr, "QROO20"},
    {"Year7Answer.AnswerRoots21", nullptr, "QROO21 QROO22"},
    {"Year7Answer.AnswerDec1", nullptr, "QDEC1"},
    {"Year7Answer.AnswerDec2", nullptr, "QDEC2"},
    {"Year7Answer.AnswerDec3", nullptr, "QDEC3"},
    {"Year7Answer.AnswerDec4", nullptr, "QDEC4"},
    {"Year7Answer.AnswerDec5", nullptr, "QDEC5"},
    {"Year7Answer.AnswerDec6", nullptr, "QDEC6"},
    {"Year7Answer.AnswerDec10", nullptr, "QDEC10"},
    {"Year7Answer.AnswerDec11", nullptr, "QDEC11"},
    {"Year7Answer.AnswerDec12", nullptr, "QDEC12"},
    {"Year7Answer.AnswerDec13", nullptr, "QDEC13"},
    {"Year7Answer.AnswerDec16", nullptr, "QDEC16"},
    {"Year7Answer.AnswerDec17", nullptr, "QDEC17"},
    {"Year7Answer.AnswerDec18", nullptr, "QDEC18"},
    {"Year7Answer.AnswerDec19", nullptr, "QDEC19"},
    {"Year7Answer.AnswerGeometry27", nullptr, "QGEO27"},
    {"Year7Answer.AnswerGeometry28", nullptr, "QGEO28"},
    {"Year7Answer.AnswerGeometry36", nullptr, "QGEO36"},
    {"Year7Answer.AnswerGeometry37", nullptr, "QGEO37"},
    {"Year7Answer.AnswerGeometry38", nullptr, "QGEO38"},
    {"Year7Answer.AnswerPerimeters13", nullptr, "QPER13"},
    {"Year7Answer.AnswerPerimeters17", nullptr, "QPER17"},
    {"Year7Answer.AnswerAreasOfPlaneFigures15", nullptr, "QAOP15"},
    {"Year7Answer.AnswerStraightLineGraphs14", nullptr, "QSLG14"},
    {"Year7Answer.AnswerStraightLineGraphs16", nullptr, "QSLG16"},
    {"Year7Answer.AnswerStraightLineGraphs17", nullptr, "QSLG17"},
    {"Year7Answer.AnswerStraightLineGraphs18", nullptr, "QSLG18"},
    {"Year7Answer.AnswerStraightLineGraphs19", nullptr, "QSLG19"},
    {"Year7Answer.AnswerArithmetic14", nullptr, "QARI14"},
    {"Year7Answer.AnswerArithmetic15", nullptr, "QARI15"},
    {"Year7Answer.AnswerArithmetic16", nullptr, "QARI16"},
};

// Year 7-8 answer generators (Year7and8Answer): ExChos.Ans7_8.
const Entry kYear7and8Answers[] = {
    {"Year7and8Answer.AnswerWhole4", nullptr, "QWHO4"},
    {"Year7and8Answer.AnswerWhole6", nullptr, "QWHO6"},
    {"Year7and8Answer.AnswerWhole7", nullptr, "QWHO7 QINT8"},
    {"Year7and8Answer.AnswerWhole8", nullptr, "QWHO8 QWHO9"},
    {"Year7and8Answer.AnswerWhole10", nullptr, "QWHO10"},
    {"Year7and8Answer.AnswerWhole12", nullptr, "QWHO12 QINT11"},
    {"Year7and8Answer.AnswerWhole13", nullptr, "QWHO13"},
    {"Year7and8Answer.AnswerWhole14", nullptr, "QWHO14 QWHO15"},
    {"Year7and8Answer.AnswerWhole16", nullptr, "QWHO16"},
    {"Year7and8Answer.AnswerWhole17", nullptr, "QWHO17"},
    {"Year7and8Answer.AnswerTheDistributiveLaw24", nullptr, "QTDL24"},
    {"Year7and8Answer.AnswerTheDistributiveLaw25", nullptr, "QTDL25 QTDL26 QTDL28 QTDL29 QTDL30 QTDL31 QTDL32 QTDL33 QTDL34 QTDL46 QTDL47"},
    {"Year7and8Answer.AnswerTheDistributiveLaw27", nullptr, "QTDL27"},
    {"Year7and8Answer.AnswerTheDistributiveLaw35", nullptr, "QTDL35"},
    {"Year7and8Answer.AnswerTheDistributiveLaw36", nullptr, "QTDL36"},
    {"Year7and8Answer.AnswerTheDistributiveLaw37", nullptr, "QTDL37"},
    {"Year7and8Answer.AnswerTheDistributiveLaw38", nullptr, "QTDL38 QTDL39 QTDL49"},
    {"Year7and8Answer.AnswerTheDistributiveLaw40", nullptr, "QTDL40"},
    {"Year7and8Answer.AnswerTheDistributiveLaw41", nullptr, "QTDL41"},
    {"Year7and8Answer.AnswerTheDistributiveLaw42", nullptr, "QTDL42"},
    {"Year7and8Answer.AnswerTheDistributiveLaw43", nullptr, "QTDL43"},
    {"Year7and8Answer.AnswerTheDistributiveLaw48", nullptr, "QTDL48"},
    {"Year7and8Answer.AnswerTheDistributiveLaw50", nullptr, "QTDL50"},
    {"Year7and8Answer.AnswerFactors36", nullptr, "QFAC36 QWHO18"},
    {"Year7and8Answer.AnswerFactors37", nullptr, "QFAC37 QWHO19"},
    {"Year7and8Answer.AnswerFactors38", nullptr, "QFAC38 QWHO20"},
    {"Year7and8Answer.AnswerFactors39", nullptr, "QFAC39 QWHO21"},
    {"Year7and8Answer.AnswerFactors42", nullptr, "QFAC42 QWHO23 QTDL54"},
    {"Year7and8Answer.AnswerDec7", nullptr, "QDEC7 QARI24"},
    {"Year7and8Answer.AnswerDec8", nullptr, "QDEC8 QARI25"},
    {"Year7and8Answer.AnswerDec9", nullptr, "QDEC9 QARI26"},
    {"Year7and8Answer.AnswerDec14", nullptr, "QDEC14 QARI27"},
    {"Year7and8Answer.AnswerDec15", nullptr, "QDEC15 QARI28"},
    {"Year7and8Answer.AnswerDec20", nullptr, "QDEC20 QARI29"},
    {"Year7and8Answer.AnswerDec21", nullptr, "QDEC21 QARI30"},
    {"Year7and8Answer.AnswerDec22", nullptr, "QDEC22 QARI31"},
    {"Year7and8Answer.AnswerLinEq24", nullptr, "QFDE24"},
    {"Year7and8Answer.AnswerLinEq25", nullptr, "QFDE25"},
    {"Year7and8Answer.AnswerLinEq26", nullptr, "QFDE26"},
    {"Year7and8Answer.AnswerLinEq27", nullptr, "QFDE27"},
    {"Year7and8Answer.AnswerLinEq32", nullptr, "QFDE32"},
    {"Year7and8Answer.AnswerLinEq33", nullptr, "QFDE33"},
    {"Year7and8Answer.AnswerRatioAndProportion18", nullptr, "QRAP18"},
    {"Year7and8Answer.AnswerRatioAndProportion22", nullptr, "QRAP22"},
    {"Year7and8Answer.AnswerRatioAndProportion23", nullptr, "QRAP23"},
    {"Year7and8Answer.AnswerRoots18", nullptr, "QROO18 QIND30"},
    {"Year7and8Answer.AnswerRoots23", nullptr, "QROO23 QROO24 QIND32 QIND33"},
    {"Year7and8Answer.AnswerPercentagesAndInterest26", nullptr, "QPAI26"},
    {"Year7and8Answer.AnswerPercentagesAndInterest30", nullptr, "QPAI30"},
    {"Year7and8Answer.AnswerPercentagesAndInterest31", nullptr, "QPAI31"},
    {"Year7and8Answer.AnswerPercentagesAndInterest32", nullptr, "QPAI32"},
    {"Year7and8Answer.AnswerPercentagesAndInterest33", nullptr, "QPAI33"},
    {"Year7and8Answer.AnswerPercentagesAndInterest34", nullptr, "QPAI34"},
    {"Year7and8Answer.AnswerGeometry31", nullptr, "QGEO31"},
    {"Year7and8Answer.AnswerGeometry33", nullptr, "QGEO33 QGEO34"},
    {"Year7and8Answer.AnswerGeometry35", nullptr, "QGEO35"},
    {"Year7and8Answer.AnswerPol1", nullptr, "QPOL1 QGEO39"},
    {"Year7and8Answer.AnswerPol2", nullptr, "QPOL2 QGEO40"},
    {"Year7and8Answer.AnswerPol4", nullptr, "QPOL4 QGEO41"},
    {"Year7and8Answer.AnswerPol5", nullptr, "QPOL5 QGEO42"},
    {"Year7and8Answer.AnswerPol8", nullptr, "QPOL8 QGEO43"},
    {"Year7and8Answer.AnswerPerimeters14", nullptr, "QPER14"},
    {"Year7and8Answer.AnswerPerimeters15", nullptr, "QPER15"},
    {"Year7and8Answer.AnswerPerimeters16", nullptr, "QPER16"},
    {"Year7and8Answer.AnswerPerimeters18", nullptr, "QPER18 QPER19"},
    {"Year7and8Answer.AnswerPerimeters20", nullptr, "QPER20"},
    {"Year7and8Answer.AnswerPerimeters21", nullptr, "QPER21"},
    {"Year7and8Answer.AnswerPerimeters22", nullptr, "QPER22"},
    {"Year7and8Answer.AnswerPerimeters23", nullptr, "QPER23"},
    {"Year7and8Answer.AnswerAreasOfPlaneFigures16", nullptr, "QAOP16"},
    {"Year7and8Answer.AnswerAreasOfPlaneFigures17", nullptr, "QAOP17"},
    {"Year7and8Answer.AnswerAreasOfPlaneFigures18", nullptr, "QAOP18"},
    {"Year7and8Answer.AnswerAreasOfPlaneFigures19", nullptr, "QAOP19"},
    {"Year7and8Answer.AnswerVolumes15", nullptr, "QVOL15"},
    {"Year7and8Answer.AnswerVolumes16", nullptr, "QVOL16"},
    {"Year7and8Answer.AnswerVolumes17", nullptr, "QVOL17"},
    {"Year7and8Answer.AnswerVolumes18", nullptr, "QVOL18"},
    {"Year7and8Answer.AnswerVolumes19", nullptr, "QVOL19"},
    {"Year7and8Answer.AnswerVolumes20", nullptr, "QVOL20"},
    {"Year7and8Answer.AnswerVolumes21", nullptr, "QVOL21"},
    {"Year7and8Answer.AnswerStraightLineGraphs15", nullptr, "QSLG15 QSLG21"},
    {"Year7and8Answer.AnswerStraightLineGraphs20", nullptr, "QSLG20"},
    {"Year7and8Answer.AnswerArithmetic8", nullptr, "QARI8"},
    {"Year7and8Answer.AnswerArithmetic9", nullptr, "QARI9"},
    {"Year7and8Answer.AnswerArithmetic10", nullptr, "QARI10"},
    {"Year7and8Answer.AnswerArithmetic11", nullptr, "QARI11 QARI20"},
    {"Year7and8Answer.AnswerArithmetic12", nullptr, "QARI12 QARI21"},
    {"Year7and8Answer.AnswerArithmetic13", nullptr, "QARI13 QARI22"},
    {"Year7and8Answer.AnswerArithmetic17", nullptr, "QARI17 QARI23"},
};

// clang-format on

} // namespace

// Hands out a view of one layer's table, not a copy. The arrays are constants at namespace scope
// and last for the whole program, so the span stays valid however long a caller keeps it; an array
// local to this function would leave it dangling. Each entry holds the procedure's name, its
// function pointer and the codes it serves, separated by spaces. A caller has to split that text,
// and has to test the pointer before calling through it.
std::span<const Entry> AnswerTable(Layer layer) {
    // The switch has no default, so a compiler that warns about unhandled enumerators points here
    // when a Layer is added. The layer cannot be worked out from the code itself: QWHO22 is in the
    // core table, QWHO1 in the Year 7 table and QWHO4 in the Year 7-8 table.
    switch (layer) {
    // This table holds both rows with a function and rows with nullptr. QIND1 leads to
    // AnswerIndices1, which can be called, while QGEO1 and QPOL3 lead to AnswerGeometry1, which
    // has a name but nothing to call.
    case Layer::Core:
        // Codes must be compared whole. QROO1 belongs to the first row, but a search for it as
        // plain text would also match QROO13 and QROO17 in the AnswerIndices1 row. The name is no
        // guide to the codes either: AnswerFactors41 serves QFAC41, QWHO22 and QTDL53, so renaming
        // or splitting a procedure by its topic would affect codes of other topics.
        return kCoreAnswers;
    // Every row here has nullptr as its function, so the table tells which procedure a code
    // belongs to but offers none to run. That still differs from a code that is absent: a listed
    // code such as QWHO1 can be named in a report together with its layer.
    case Layer::Year7:
        // Filling in a row means replacing its nullptr with the function's address; the code list
        // stays as it is. A row may serve more than one code, as AnswerRoots21 does for QROO21 and
        // QROO22, so one address then makes both available.
        return kYear7Answers;
    // One row can cover many codes: AnswerTheDistributiveLaw25 lists eleven, from QTDL25 to
    // QTDL47. They are not a continuous range, since QTDL27 and QTDL35 have rows of their own, so
    // the list cannot be shortened to a first and last number.
    case Layer::Year7and8:
        // Rows here also join codes of different topics, such as QDEC7 with QARI24, or QROO23 and
        // QROO24 with QIND32 and QIND33. A generator put into such a row has to suit each code
        // listed there.
        return kYear7and8Answers;
    }
    // Only a value cast from outside the enumerators gets here. The empty span makes a loop over
    // the result do nothing, so such a layer simply lists no codes.
    return {};
}

} // namespace ExChos
