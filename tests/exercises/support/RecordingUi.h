#pragma once
// A scripted student who also keeps, per pass over a set, each row's question and correct
// choice as the sheet is drawn; and the check that the solutions of a worksheet ask what
// the worksheet asked.
#include "CycleTestSupport.h"

#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"

#include <QList>
#include <QMap>
#include <QString>
#include <gtest/gtest.h>

namespace ExerciseCycle {

class RecordingUi : public ScriptedUi {
  public:
    struct Row {
        QString question;
        int correctSlot = 0;
        QString correctText;
    };
    QList<QMap<int, Row>> passes{QMap<int, Row>()};

    void RestartQuestionsWindow() override {
        ScriptedUi::RestartQuestionsWindow();
        passes << QMap<int, Row>();
    }
    void RepaintQuestions() override {
        const auto& K = AlgebraCompKestal::P();
        const auto& M = MultipleChoiceAnswers::P();
        if (K.iLoop >= 1 && K.iLoop <= K.NumberOfQuestions && !passes.last().contains(K.iLoop))
            passes.last().insert(K.iLoop, {K.QuesStr, M.CChoice, M.ArAns(M.CChoice, 1)});
    }
};

// A worksheet followed by its solutions generates every question twice from the same
// values: the solution sheet must ask each of the `count` questions again, with the
// correct choice in the same slot and reading the same. With `figureRows` the worksheet
// leaves empty rows under a question for its figure, which the solution does not repeat.
inline void ExpectSolutionsRepeatWorksheet(const RecordingUi& recording, int count, bool figureRows = false) {
    ASSERT_EQ(recording.passes.size(), 2);
    ASSERT_EQ(recording.passes[0].size(), count);
    ASSERT_EQ(recording.passes[1].size(), count);
    for (int row = 1; row <= count; ++row) {
        const RecordingUi::Row& sheet = recording.passes[0][row];
        const RecordingUi::Row& solution = recording.passes[1][row];
        QString asked = sheet.question;
        while (figureRows && asked.endsWith(QLatin1Char('&')))
            asked.chop(1);
        EXPECT_EQ(solution.question, asked) << "row " << row;
        EXPECT_EQ(solution.correctSlot, sheet.correctSlot) << "row " << row;
        EXPECT_EQ(solution.correctText, sheet.correctText) << "row " << row;
    }
}

} // namespace ExerciseCycle
