#include "PeriodEnd.h"

#include "AlgebraCompKestal.h"
#include "ExerciseDataFile.h"
#include "OpenSet.h"
#include "OpenSetWriter.h"
#include "ScoresFile.h"
#include "SignInSettle.h"

#include <exception>

namespace ChangePresentation1 {

void SaveScore() {
    // The sign-in's settles of sets left open are over first: they write these files too.
    const Results::HomeSettled& home = Results::AwaitHomeSettled();
    auto& K = AlgebraCompKestal::P();
    if (K.bSaveScores) {
        try {
            const std::optional<Results::ScoreLine> line = PeriodScoreLine(fw::Date());
            if (!line) {
                UnexpectedScoreError();
            } else {
                if (HasOpenSetRecord()) {
                    // The end of a set whose answers the record keeps: it now names this very
                    // line, so that a death after the append never adds the line again. The
                    // set as its end saves it: every correct answer, the whole time.
                    Results::ExerciseData data = Results::CaptureExerciseData();
                    data.Count = K.Count + K.gCount;
                    data.TimePassed = K.TimeTaken->TotalSeconds() + K.dPastTime;
                    // A record that cannot name it names another line: it goes.
                    if (!RecordPeriodEnd(data, SetKeptWhenLeft(data.Completed < data.NumberOfQuestions),
                                         *line))
                        DropOpenSetRecord();
                }
                SaveScoreLine(home, *line);
            }
        } catch (const std::exception&) {
            UnexpectedScoreError();
        }
    }
    K.Count += K.gCount;
}

} // namespace ChangePresentation1
