#include "AlgebraCompKestal.h"

#include <algorithm>

namespace AlgebraCompKestal {

// The array initialisers, in the order in which they run at program start.
Properties::Properties() {
    QuestionAskedBefore.Redim(-1, -1);
    ArrayRange.Redim(100, -1);
    StatsArray.Redim(-1, -1, -1);
    ModeArray.Redim(-1, -1);
    XYDataArray.Redim(-1, -1);
    RememberRow.Redim(-1);
    LetterAskedBefore.Redim(-1, -1);
    FileArrayStr.Redim(-1);
    QuesAry.Redim(-1, -1);
    FactorArray.Redim(0);
    FactorsPairs.Redim(0);
    FirstFourPrimes.Redim(27, 2);
    LaunchFold.Redim(4);
    LaunchHor.Redim(4);
    LaunchVer.Redim(4);
    LaunchIconIndex.Redim(4);
    aRevise.Redim(-1, -1);
    MarksAry.Redim(-1);
    aYPosForDraw.Redim(-1);
    aFinalCanvasWidthForDraw.Redim(-1);
    aXHintsForDraw.Redim(-1);
    aMinWidthForDraw.Redim(-1);
    aEqualsPosForDraw.Redim(-1);
    aHeightForCopy.Redim(-1);
}

Properties& P() {
    static Properties properties;
    return properties;
}

void ResetProperties() {
    P() = Properties();
}

double PeriodSeconds() {
    const auto& K = P();
    if (K.PeriodClock.isValid()) return double(K.PeriodClock.elapsed() / 1000);
    const double now = K.Date1 ? K.Date1->TotalSeconds() : fw::Date().TotalSeconds();
    const double started = K.TimeTaken ? K.TimeTaken->TotalSeconds() : now;
    return std::max(0.0, now - started);
}

StudentPart& Student() {
    return P();
}
SettingsPart& Settings() {
    return P();
}
FoldersPart& Folders() {
    return P();
}
RunningSetPart& RunningSet() {
    return P();
}
DrawPart& Drawn() {
    return P();
}
QuestionTextPart& QuestionText() {
    return P();
}
LayoutPart& Layout() {
    return P();
}

} // namespace AlgebraCompKestal
