#pragma once
// The smallest loaded printout: an example sheet of one example, as the print command
// tests print it.
#include "AlgebraCompKestal.h"

#include <QString>

namespace printtest {

inline void LoadOneExample() {
    AlgebraCompKestal::ResetProperties();
    auto& K = AlgebraCompKestal::P();
    K.bEg = true;
    K.NumberOfQuestions = 1;
    K.QuesAry.Redim(1, 7);
    K.QuesAry(1, 2) = QStringLiteral("&Example 1@&Find 2 + 2.");
    K.ArrayRange.Redim(2, 2);
    K.ArrayRange(1, 2) = 2;
}

} // namespace printtest
