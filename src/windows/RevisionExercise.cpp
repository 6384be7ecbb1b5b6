/*
 * Installs the chooser's hook, which loads the revision exercise of the given row and either
 * reports the problem or runs the loaded set.
 */
#include "RevisionExercise.h"

#include "ControlStructure.h"
#include "CycleUi.h"
#include "Exercise.h"
#include "Messages.h"
#include "RandomVariables.h"
#include "ResultsHooks.h"
#include "RevisionRun.h"

namespace RevisionExercise {

void Install() {
    Exercise::ImportMiscExercise() = [](int reviseRow) {
        if (const auto problem = RevisionRun::LoadRevisionExercise(reviseRow)) {
            ChangePresentation1::ResComment(problem->message, problem->title, problem->explanation);
            return;
        }
        // Reached only when loading returned no problem.
        ControlStructure::RunLoadedSet(&Results::CallShowQuestionsWindow);
    };
}

} // namespace RevisionExercise
