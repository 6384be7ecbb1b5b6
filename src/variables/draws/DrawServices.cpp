/*
 * Keeps one shared set of callbacks, built from the defaults on first use, through which the
 * drawing code reaches its surroundings. Replacing a member changes it for all later callers until
 * the reset.
 */
#include "DrawServices.h"

#include "CheckRandomVariables.h"
#include "SetNoVarAndMultAnsRef.h"
#include "UF_numbers.h"

namespace AlgebraCompKestal {

namespace {
DrawServices Defaults() {
    DrawServices services;
    services.checkRandomVariables = [] { CheckRandomVariables(); };
    services.checkRandomVariablesWithoutRepeats = [] { CheckRandomVariablesWithoutRepeatTest(); };
    services.setNoVarAndMultAnsRef = [] { ControlStructure::SetNoVarAndMultAnsRef(); };
    // These do nothing but are not left empty, because Algebra calls the progress services without
    // testing them and an empty std::function throws.
    services.prepareSet = [] {};
    services.progressShow = [](const QString&) {};
    services.progressMessage = [](const QString&) {};
    services.progressClose = [] {};
    // The same turn as the long loops of the maths utilities take.
    services.yield = [] { UF::EventLoopTurn(); };
    return services;
}
} // namespace

DrawServices& Services() {
    static DrawServices services = Defaults();
    return services;
}

void DrawServicesReset() {
    Services() = Defaults();
}

void YieldTurn() {
    if (Services().yield) Services().yield();
}

} // namespace AlgebraCompKestal
