#pragma once
// The module properties of MultipleChoiceAnswers: the current question's five-choice
// set. The operations on it are in MultipleChoiceAnswers.h (velquin_choices); the
// properties sit here, below the variables layer, because the question-code table is
// the one writer of TANG.
#include "fw_array.h"

#include <QString>

namespace MultipleChoiceAnswers {

struct Properties {
    // Multiple-choice code of the current question; written only by
    // ControlStructure::SetNoVarAndMultAnsRef.
    QString TANG;
    // Slot (1 to 5) of the correct choice and of the four wrong ones.
    int CChoice = 0;
    int IChoice1 = 0, IChoice2 = 0, IChoice3 = 0, IChoice4 = 0;
    // Numeric value of the choice in slot k at index k (0 unused), indices 0 to 5.
    fw::Array1<double> ArAnsNum;
    // Text of the choice in slot k at (k, 1); indices 0 to 5 by 0 to 4, only column 1
    // of rows 1 to 5 is used.
    fw::Array2<QString> ArAns;
    // A worksheet's slots: (1, q) = CChoice, (2..5, q) = IChoice1..4 of row q.
    fw::Array2<int> StoreOrdAr;

    Properties();
};

Properties& P();
void ResetProperties();

} // namespace MultipleChoiceAnswers
