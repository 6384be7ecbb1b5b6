#pragma once
// Applies the question-code table to the current question (AlgebraCompKestal::P().SetQuestion).

namespace ControlStructure {

// Clears the eight variable-count flags OneVar to EightVar; when SetQuestion is in the
// question-code table, sets MultipleChoiceAnswers::P().TANG to its multiple-choice code
// and the one flag of its count. A code that is not in the table leaves all eight flags
// clear and TANG empty (never the previous question's code); the question cycle
// refuses such a code before it runs.
void SetNoVarAndMultAnsRef();

} // namespace ControlStructure
