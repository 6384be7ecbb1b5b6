#pragma once
// A scripted student who also keeps, per pass over a set, each row's question as it was
// built (its text, its diagram and its five choices, taken just before its answer
// generator runs); and the check that the solutions of a worksheet show what the
// worksheet showed.
#include "CycleTestSupport.h"

#include "ExChos.h"
#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

namespace ExerciseCycle {

class RecordingUi : public ScriptedUi {
  public:
    struct Row {
        QString question;    // QuesStr
        QString graphics;    // GraphicsStr: the question's own diagram, before a solution draws its own
        QStringList choices; // the five choice texts, slots A to E
        int correctSlot = 0;
        QString correctText;
    };
    QList<QMap<int, Row>> passes{QMap<int, Row>()};

    void RestartQuestionsWindow() override {
        ScriptedUi::RestartQuestionsWindow();
        passes << QMap<int, Row>();
    }
    // Starts another pass over the set, as a rebuild of its questions does.
    void NewPass() { passes << QMap<int, Row>(); }
    // The current question as built, kept once per row and pass.
    void RecordBuilt() {
        const auto& K = AlgebraCompKestal::P();
        const auto& M = MultipleChoiceAnswers::P();
        if (K.iLoop < 1 || K.iLoop > K.NumberOfQuestions || passes.last().contains(K.iLoop)) return;
        Row row{K.QuesStr, K.GraphicsStr, {}, M.CChoice, M.ArAns(M.CChoice, 1)};
        for (int slot = 1; slot <= 5; ++slot)
            row.choices << M.ArAns(slot, 1);
        passes.last().insert(K.iLoop, row);
    }
};

// The five choices of a recorded row as one line, slots A to E.
inline std::string ChoicesText(const RecordingUi::Row& row) {
    return row.choices.join(QStringLiteral(" | ")).toStdString();
}

namespace Detail {
// The answer generator of the current code, after the RecordingUi in use has kept the
// question as built.
inline void RecordThenAnswer() {
    const QString code = AlgebraCompKestal::P().SetQuestion;
    if (auto* recording = dynamic_cast<RecordingUi*>(&CycleServices::Ui())) recording->RecordBuilt();
    const auto* answer = ExChos::Find(ExChos::Kind::Answer, code);
    if (answer && answer->run) answer->run();
}
} // namespace Detail

// Questions of `code` are kept by the RecordingUi in use as they are built: its answer
// generator runs behind a stand-in that records first (ExChos::ClearStandIns removes it).
inline void RecordBuiltQuestions(const QString& code) {
    ExChos::SetStandIn(ExChos::Kind::Answer, code, &Detail::RecordThenAnswer);
}

// Two passes over the same rows built the same questions: the same text, diagram, five
// choices and correct slot.
inline void ExpectSamePass(const QMap<int, RecordingUi::Row>& first, const QMap<int, RecordingUi::Row>& again,
                           int count) {
    ASSERT_EQ(first.size(), count);
    ASSERT_EQ(again.size(), count);
    for (int row = 1; row <= count; ++row) {
        EXPECT_EQ(again[row].question.toStdString(), first[row].question.toStdString()) << "row " << row;
        EXPECT_EQ(again[row].graphics.toStdString(), first[row].graphics.toStdString()) << "row " << row;
        EXPECT_EQ(ChoicesText(again[row]), ChoicesText(first[row])) << "row " << row;
        EXPECT_EQ(again[row].correctSlot, first[row].correctSlot) << "row " << row;
    }
}

// A worksheet followed by its solutions generates every question twice from the same
// values: the solution sheet must ask each of the `count` questions again, with the same
// diagram and the same five choices in the same slots. With `figureRows` the worksheet
// leaves empty rows under a question for its figure, which the solution does not repeat.
// The questions must have been recorded as built (RecordBuiltQuestions).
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
        EXPECT_EQ(solution.question.toStdString(), asked.toStdString()) << "row " << row;
        EXPECT_EQ(solution.graphics.toStdString(), sheet.graphics.toStdString()) << "row " << row;
        EXPECT_EQ(ChoicesText(solution), ChoicesText(sheet)) << "row " << row;
        EXPECT_EQ(solution.correctSlot, sheet.correctSlot) << "row " << row;
        EXPECT_EQ(solution.correctText.toStdString(), sheet.correctText.toStdString()) << "row " << row;
    }
}

} // namespace ExerciseCycle
