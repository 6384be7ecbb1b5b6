// The generators of this topic, one row per group of codes that share them.
#include "CorePythagoras.h"

namespace CoreGenerators {
namespace {

// clang-format off
constexpr Generators::Row kRows[] = {
    {"", "CAPT1",
     {},
     {"CoreMultipleChoiceAnswers.CreateAnswersPythag1(u, UF.UnitString(t))", nullptr},
     {}},
};
// clang-format on

} // namespace

Generators::Table Pythagoras() {
    return kRows;
}

} // namespace CoreGenerators
