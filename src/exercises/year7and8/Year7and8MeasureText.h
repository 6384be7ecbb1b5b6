#pragma once
// Small pieces the area, volume and capacity generators share: texts in italics and the
// raised unit the choices of an area or a volume carry.
#include "MultipleChoiceAnswers.h"

#include "AlgebraCompKestal.h"

#include <QString>

namespace Year7and8Measure {

inline QString Italic(const QString& text) {
    return QStringLiteral("!i") + text + QStringLiteral("!i");
}

// The unit of the choices: a raised 2 after the question's unit.
inline void AreaUnitOnChoices() {
    MultipleChoiceAnswers::CAAS(AlgebraCompKestal::P().AP1 + QStringLiteral("^2^^"), 12, QString());
}

// The unit of the choices: a raised 3 after the question's unit.
inline void VolumeUnitOnChoices() {
    MultipleChoiceAnswers::CAAS(AlgebraCompKestal::P().AP1 + QStringLiteral("^3^^"), 12, QString());
}

} // namespace Year7and8Measure
