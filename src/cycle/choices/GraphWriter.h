#pragma once
// The writer of Graph objects that the straight-line graph generators call. It sits
// with the five-choice state because a Graph object carries the current question's
// context: its place in the set, its code and the slots of its five choices.
#include <QString>

namespace ObjectsModule {

// "<o>Graph</o>" followed by the pairs XPos, YPos, XYCoordDim1, XYCoordDim2,
// XYCoordinates and QuesNum (iLoop), then `extra` unchanged, then LocalQues
// (SetQuestion), IntCChoice and IntIChoice1 to IntIChoice4, read at the moment of the
// call. Nothing is checked.
QString ParamGraph(int xPos, int yPos, int dim1, int dim2, const QString& coordinates, const QString& extra);

} // namespace ObjectsModule
