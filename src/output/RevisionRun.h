#pragma once
// A revision exercise chosen by a student: the template behind its row of the
// revision list is read again (it is outside input, checked as any template) and its
// ranges become the question set, numbered from 1.
#include "RevisionTemplate.h"

#include <optional>

namespace RevisionRun {

// Fills the question set from the template of revision row `reviseRow` (aRevise), read
// off the window's thread and waited for at most the window's bound (the class's templates
// lie on the share). Returns the problem when the row or its file cannot be used, or the
// folder does not answer in time; the set is then unchanged.
std::optional<RevisionTemplate::Problem> LoadRevisionExercise(int reviseRow);

} // namespace RevisionRun
