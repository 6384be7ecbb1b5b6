#pragma once
// What a diagram shows beyond its labels, told from its tags as a teacher tells it to a
// student who cannot see it: a table row by row with every cell, each angle mark with
// the corner or the crossing it stands at, the arrow of a number line by its mark, the
// lettered points of a grid by their coordinates, which lines are parallel. A fact that
// is the question's answer is named as the thing to find, never given.
#include "DiagramCall.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace SpokenDiagrams {

struct Facts {
    // Whole sentences, said after what the diagram is.
    QString sentences;
    // The labels (as said) that the sentences already give: each is left out of the
    // list of the diagram's other labels, once for each time it is given.
    QStringList covered;
    // The sentences give every label of the object: no list of labels is said.
    bool allLabels = false;
};

// The facts of one object of a graphics string, or nothing for an object whose labels
// say all it shows. `question` is the question's words as said, which name what the
// student must find ("point A").
std::optional<Facts> FactsOf(QStringView objectName, const DiagramDispatch::TagReader& tags,
                             const QString& question);

// An angle mark as said: "angle 53 degrees", "angle z", "angle 6b degrees".
QString AngleMark(const QString& label);

} // namespace SpokenDiagrams
