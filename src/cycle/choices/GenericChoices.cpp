// The choice builders that are one call of the generic builders with the question's own
// values: complete here, shared by the topic tables of every year level.
#include "GenericChoices.h"

#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"
#include "fw_numbers.h"

namespace GenericChoices {

using namespace MultipleChoiceAnswers;

namespace {

double X() {
    return AlgebraCompKestal::P().x.DoubleValue();
}

// Wrong values step, 2 step, 3 step and 4 step away from the base, each on a side of
// its own drawing, kept at or above lo.
void Around(double base, double step, int lo) {
    CAAIA(base, step, lo, 1, 0, kNoUpperBound);
}

} // namespace

void ChoicesCAG21() {
    Around(X(), 10, 1);
    CheckThenStr();
}
// The base is the sum that the question asks for, which is also x.
void ChoicesCAWHO3() {
    const auto& K = AlgebraCompKestal::P();
    Around(K.y + K.z, 1, 1);
    ChangeAnsToStr();
}
void ChoicesAroundY() {
    Around(AlgebraCompKestal::P().y, 1, 1);
    ChangeAnsToStr();
}
void ChoicesAroundXBy1() {
    Around(X(), 1, 1);
    ChangeAnsToStr();
}
void ChoicesAroundXBy5() {
    Around(X(), 5, 1);
    AFA3(12);
}
void ChoicesCADEC10() {
    Around(X(), 1, 1);
    AFA3(12);
}
void ChoicesCADEC16() {
    Around(X(), 0.1, 1);
    AFA3(12);
}
void ChoicesCADEC7() {
    Around(X(), 0.1, 0);
    AFA3(12);
}
void ChoicesAroundXByHalf() {
    Around(X(), 0.5, 0);
    AFA3(12);
}
void ChoicesCATDL27() {
    CreateAnswersALLX(120);
    ChangeAnsToStr();
}
void ChoicesCAF38() {
    const auto& K = AlgebraCompKestal::P();
    Around(X(), fw::Min(K.y, K.z), 1);
    ChangeAnsToStr();
}
void ChoicesCAF39() {
    const auto& K = AlgebraCompKestal::P();
    Around(X(), fw::Min(fw::Min(K.y, K.z), K.u), 1);
    ChangeAnsToStr();
}
void ChoicesCAPAI31() {
    const auto& K = AlgebraCompKestal::P();
    Around(X(), fw::Min(K.y, K.u), 1);
    ChangeAnsToStr();
}

} // namespace GenericChoices
