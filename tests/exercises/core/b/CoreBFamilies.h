/*
 * Maps question codes to the functions that serve them, so that a test can loop over the
 * generators instead of naming each one. A caller takes a row of the table, splits its code string
 * into single codes, and calls the row's question, choices and answer functions in that order.
 * These functions take no arguments and return nothing: input and results pass through shared
 * property objects, which have to be prepared before the first call. Codes in one row can still
 * lead to different texts, so the current code must be set as well.
 */
#pragma once
// Every question code of these generators with its multiple-choice code and its three
// procedures, grouped by the procedures they share.
#include "CoreDistributive.h"
#include "CoreIndices.h"
#include "CorePercentages.h"
#include "CoreRatio.h"
#include "CoreRoots.h"

#include <QString>
#include <QStringList>

namespace CoreBTest {

using Procedure = void (*)();

// Holds only pointers to string literals and functions, so a row owns nothing and can be copied
// freely. The order of the fields matters, because the table fills them by position.
struct Family {
    const char* codes; // question codes, separated by spaces
    const char* choiceCode;
    Procedure question;
    Procedure choices;
    Procedure answer;
};

// The prefix of a code does not decide its row: QROO13 is served by the same functions as QIND1.
// The first two rows share an answer function but stay apart because their question and choice
// functions differ. No code occurs in two rows, so a new one belongs in exactly one.
inline const Family kFamilies[] = {
    {"QROO1 QPTH10 QROO11 QPTH11", "CAROO1", &CoreQuestion::QuestionRootsAndTheirApplications1,
     &CoreMultipleChoiceAnswers::CreateAnswersRootsAndTheirApplication1,
     &CoreAnswer::AnswerRootsAndTheirApplications1},
    {"QROO2 QPTH12", "CAROO2", &CoreQuestion::QuestionRootsAndTheirApplications2,
     &CoreMultipleChoiceAnswers::CreateAnswersRootsAndTheirApplication2,
     &CoreAnswer::AnswerRootsAndTheirApplications1},
    {"QIND1 QROO13 QROO17 QIND29", "CAI1", &CoreQuestion::QuestionIndices1,
     &CoreMultipleChoiceAnswers::ChoicesCAI1, &CoreAnswer::AnswerIndices1},
    {"QIND2 QROO19 QIND31", "CAI2", &CoreQuestion::QuestionIndices2,
     &CoreMultipleChoiceAnswers::CreateAnswersIndices2, &CoreAnswer::AnswerIndices2},
    {"QIND19 QROO25", "CAI19", &CoreQuestion::QuestionIndices19,
     &CoreMultipleChoiceAnswers::CreateAnswersIndices19, &CoreAnswer::AnswerIndices19},
    {"QIND21 QROO26", "CAI21", &CoreQuestion::QuestionIndices21,
     &CoreMultipleChoiceAnswers::CreateAnswersIndices21, &CoreAnswer::AnswerIndices21},
    {"QTDL1 QTDL44 QTDL45", "CATDL1", &CoreQuestion::QuestionTheDistributiveLaw1,
     &CoreMultipleChoiceAnswers::CreateAnswersTheDistributiveLaw1, &CoreAnswer::AnswerTheDistributiveLaw1},
    {"QTDL4", "CATDL4", &CoreQuestion::QuestionTheDistributiveLaw4,
     &CoreMultipleChoiceAnswers::CreateAnswersTheDistributiveLaw4, &CoreAnswer::AnswerTheDistributiveLaw4},
    {"QPAI1 QPAI23", "CAPAI1", &CoreQuestion::QuestionPercentagesAndInterest1,
     &CoreMultipleChoiceAnswers::ChoicesCAPAI1, &CoreAnswer::AnswerPercentagesAndInterest1},
    {"QPAI2 QPAI24", "CAPAI2", &CoreQuestion::QuestionPercentagesAndInterest2,
     &CoreMultipleChoiceAnswers::ChoicesCAPAI2, &CoreAnswer::AnswerPercentagesAndInterest2},
    {"QPAI3 QPAI25", "CAPAI3", &CoreQuestion::QuestionPercentagesAndInterest3,
     &CoreMultipleChoiceAnswers::CreateAnswersPercentagesAndInterest3,
     &CoreAnswer::AnswerPercentagesAndInterest3},
    {"QPAI4", "CAPAI4", &CoreQuestion::QuestionPercentagesAndInterest4,
     &CoreMultipleChoiceAnswers::CreateAnswersPercentagesAndInterest4,
     &CoreAnswer::AnswerPercentagesAndInterest4},
    {"QPAI5 QPAI27 QPAI28", "CAPAI5", &CoreQuestion::QuestionPercentagesAndInterest5,
     &CoreMultipleChoiceAnswers::ChoicesCAPAI5, &CoreAnswer::AnswerPercentagesAndInterest5},
    {"QPAI6 QPAI29", "CAPAI6", &CoreQuestion::QuestionPercentagesAndInterest6,
     &CoreMultipleChoiceAnswers::ChoicesCAPAI6, &CoreAnswer::AnswerPercentagesAndInterest6},
    {"QPAI7", "CAPAI7", &CoreQuestion::QuestionPercentagesAndInterest7,
     &CoreMultipleChoiceAnswers::CreateAnswersPercentagesAndInterest7,
     &CoreAnswer::AnswerPercentagesAndInterest7},
    {"QRAP1 QRAP3 QRAP19 QRAP21", "CARAP1", &CoreQuestion::QuestionRatioAndProportion1,
     &CoreMultipleChoiceAnswers::CreateAnswersRatioAndProportion1, &CoreAnswer::AnswerRatioAndProportion1},
    {"QRAP2 QRAP20", "CARAP2", &CoreQuestion::QuestionRatioAndProportion2,
     &CoreMultipleChoiceAnswers::CreateAnswersRatioAndProportion2, &CoreAnswer::AnswerRatioAndProportion2},
};

// "QRAP2 QRAP20" gives two codes and "QTDL4" a list of one. Codes must be parted by exactly one
// space, since split keeps empty parts and a double space would yield an empty code.
inline QStringList Codes(const Family& family) {
    return QString::fromLatin1(family.codes).split(QLatin1Char(' '));
}

} // namespace CoreBTest
