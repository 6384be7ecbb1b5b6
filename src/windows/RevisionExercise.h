#pragma once
// Runs a revision exercise that a student chose in the exercise chooser: its template
// becomes the question set, which then runs through the cycle like any other set.
namespace RevisionExercise {
// Installs the chooser's hook. Safe to call more than once.
void Install();
} // namespace RevisionExercise
