/*
 * Builds the markup of one graph from the caller's position, dimensions and coordinates and from
 * the shared question state. That state is read at the moment of the call, so iLoop, SetQuestion
 * and the choice numbers must already belong to the question being drawn.
 */
#include "GraphWriter.h"

#include "AlgebraCompKestal.h"
#include "MLMarkup.h"
#include "MultipleChoiceAnswersState.h"

namespace ObjectsModule {

QString ParamGraph(int xPos, int yPos, int dim1, int dim2, const QString& coordinates, const QString& extra) {
    const auto& K = AlgebraCompKestal::P();
    const auto& M = MultipleChoiceAnswers::P();
    // The extra text goes in as it stands, between QuesNum and LocalQues.
    return QStringLiteral("<o>Graph</o>") + MLInp(QStringLiteral("XPos"), xPos) +
           MLInp(QStringLiteral("YPos"), yPos) + MLInp(QStringLiteral("XYCoordDim1"), dim1) +
           MLInp(QStringLiteral("XYCoordDim2"), dim2) + MLInp(QStringLiteral("XYCoordinates"), coordinates) +
           MLInp(QStringLiteral("QuesNum"), K.iLoop) + extra +
           MLInp(QStringLiteral("LocalQues"), K.SetQuestion) +
           MLInp(QStringLiteral("IntCChoice"), M.CChoice) + MLInp(QStringLiteral("IntIChoice1"), M.IChoice1) +
           MLInp(QStringLiteral("IntIChoice2"), M.IChoice2) +
           MLInp(QStringLiteral("IntIChoice3"), M.IChoice3) +
           MLInp(QStringLiteral("IntIChoice4"), M.IChoice4);
}

} // namespace ObjectsModule
