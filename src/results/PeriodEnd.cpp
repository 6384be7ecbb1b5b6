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
    // The sign-in's settles of sets left open come first, on the writer's thread if they are
    // not over: they write these files too. The window never waits for them here.
    const Results::HomeSettled& home = Results::HomeSettledBehind();
    auto& K = AlgebraCompKestal::P();
    if (K.bSaveScores) {
        try {
            const std::optional<Results::ScoreLine> line = PeriodScoreLine(fw::Date());
            if (!line) {
                UnexpectedScoreError();
            } else {
                const bool begun = OpenSetRecordBegun();
                bool recorded = false;
                if (begun) {
                    // The end of a set whose answers the record keeps: it now names this very
                    // line, so that a death after the append never adds the line again. The
                    // set as its end saves it: every correct answer, the whole time.
                    Results::ExerciseData data = Results::CaptureExerciseData();
                    data.Count = K.Count + K.gCount;
                    data.TimePassed = K.TimeTaken->TotalSeconds() + K.dPastTime;
                    recorded = RecordPeriodEndBehind(
                        data, SetKeptWhenLeft(data.Completed < data.NumberOfQuestions), *line);
                }
                // The period's writes follow on the record's writer thread, in order (the
                // entry, the line, the set, the record's removal), each synced: the scorecard
                // shows at once, and a death at any of them counts nothing twice.
                SaveScoreLineBehind(home, *line, [begun, recorded] {
                    // A record that could not name the line names another: it goes first.
                    auto& writer = Results::OpenSetWriter::Instance();
                    if (begun && (!recorded || !writer.LastEntryKept())) writer.RemoveHere();
                });
            }
        } catch (const std::exception&) {
            UnexpectedScoreError();
        }
    }
    K.Count += K.gCount;
}

} // namespace ChangePresentation1
