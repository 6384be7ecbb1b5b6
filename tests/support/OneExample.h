#pragma once
// The smallest loaded printout: an example sheet of one example, put into the session
// as it stands (the caller resets it first where it must start clean).
#include "AlgebraCompKestal.h"

#include <QString>

namespace printtest {

inline void LoadOneExample() {
    auto& K = AlgebraCompKestal::P();
    K.bEg = true;
    K.NumberOfQuestions = 1;
    K.QuesAry.Redim(1, 7);
    K.QuesAry(1, 2) = QStringLiteral("&Example 1@&Find 2 + 2.");
    K.ArrayRange.Redim(2, 2);
    K.ArrayRange(1, 2) = 2;
}

} // namespace printtest
