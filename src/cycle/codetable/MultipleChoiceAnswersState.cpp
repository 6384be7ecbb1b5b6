/*
 * Holds the one choice set that all callers share; a reset assigns over it, so references from P()
 * stay valid.
 */
#include "MultipleChoiceAnswersState.h"

namespace MultipleChoiceAnswers {

Properties::Properties() {
    ArAnsNum.Redim(5);
    ArAns.Redim(5, 4);
    StoreOrdAr.Redim(0, 0);
}

Properties& P() {
    static Properties properties;
    return properties;
}

void ResetProperties() {
    P() = Properties();
}

} // namespace MultipleChoiceAnswers
