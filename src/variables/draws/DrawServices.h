#pragma once
// The services that drawing a set needs from the layers above and beside it: the
// acceptance check, the question-code table, the progress window and the turn of the
// event loop. The defaults call the real acceptance check and code table and take the
// maths utilities' turn of the event loop; the question cycle wires the set preparation
// and the progress window; tests may replace any of them.
#include <QString>
#include <functional>

namespace AlgebraCompKestal {

struct DrawServices {
    // The acceptance check of one pass: sets Repeat.
    std::function<void()> checkRandomVariables;
    // The same check without the repeat test against the earlier questions of the set.
    std::function<void()> checkRandomVariablesWithoutRepeats;
    // Sets TANG and the variable-count flag of SetQuestion.
    std::function<void()> setNoVarAndMultAnsRef;
    // Once per set before the first draw: the row counts of the answer layout and the
    // question window (the currency symbols are set by the set driver itself).
    std::function<void()> prepareSet;
    // Progress window: shown with its title, given a message, closed.
    std::function<void(const QString& title)> progressShow;
    std::function<void(const QString& message)> progressMessage;
    std::function<void()> progressClose;
    // One turn of the event loop.
    std::function<void()> yield;
};

// The services in use; DrawServicesReset() puts the defaults back.
DrawServices& Services();
void DrawServicesReset();

// Hands the event loop one turn through the yield service.
void YieldTurn();

} // namespace AlgebraCompKestal
