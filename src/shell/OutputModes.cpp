/*
 * Turns the check marks of three menu items into output flags, and derives the edition's texts
 * from its version string. Flags and texts live in the shared program state, and each is refreshed
 * only when its routine is called. VerLicense sets the version, so it has to run before
 * SetEditionFromVersion, which in turn comes before FullTitle.
 */
#include "OutputModes.h"

#include "AlgebraCompKestal.h"
#include "MenuModel.h"
#include "fw_strings.h"

namespace ChangePresentation1 {

void AllFalse() {
    auto& K = AlgebraCompKestal::P();
    K.bQues = false;
    K.bEg = false;
    K.bWsh = false;
    K.bSol = false;
}

void SetFileMenuBool() {
    auto& K = AlgebraCompKestal::P();
    AllFalse();
    K.SetQuestion.clear();
    MenuItem* ques = MainMenuInteractiveQuestions();
    MenuItem* eg = MainMenuExamplesSheet();
    MenuItem* wsh = MainMenuWorksheetsandSolutions();
    // The first checked item in this order wins, so at most one mode results. Worksheets switch on
    // two flags, as their solutions go with them. With no mark, or with the items gone from the
    // menu, all four flags stay off.
    if (ques && ques->Checked()) {
        K.bQues = true;
    } else if (eg && eg->Checked()) {
        K.bEg = true;
    } else if (wsh && wsh->Checked()) {
        K.bWsh = true;
        K.bSol = true;
    }
}

// Clearing all three before setting one keeps the marks exclusive. The menu observer is called for
// each step, so it briefly sees no mark at all. A null item leaves the mode unset.
void ToggleOutput(MenuItem* item) {
    for (MenuItem* mark :
         {MainMenuInteractiveQuestions(), MainMenuExamplesSheet(), MainMenuWorksheetsandSolutions()})
        if (mark) mark->SetChecked(false);
    if (item) item->SetChecked(true);
}

void VerLicense() {
    AlgebraCompKestal::P().Version = QStringLiteral("year7");
}

// sComma does not follow bComma by itself; call this again after the preference changes.
void SetComma() {
    auto& K = AlgebraCompKestal::P();
    K.sComma = K.bComma ? QStringLiteral(",") : QStringLiteral(" ");
}

} // namespace ChangePresentation1

namespace Edition {

void SetEditionFromVersion() {
    auto& K = AlgebraCompKestal::P();
    // "year7" gives "7", "year10" gives "10"; the data-file extension takes the last
    // digit, so Year 10 files end in "0".
    K.YrStr = fw::Right(K.Version, fw::Len(K.Version) - 4);
    // Taken from YrStr, so it must follow the line above: "year7" gives ".vq7" and "year10" gives
    // ".vq0".
    K.sFileExt = QStringLiteral(".vq") + fw::Right(K.YrStr, 1);
}

QString FullTitle() {
    return QStringLiteral("Year ") + AlgebraCompKestal::P().YrStr + QStringLiteral(" Velquin");
}

QString CopyrightLine(const QString& version) {
    if (fw::TextEquals(version, QStringLiteral("year7")) || fw::TextEquals(version, QStringLiteral("year8")))
        return QStringLiteral("Copyright \u00A9 2026 The Velquin authors.  Years 7 and 8.");
    if (fw::TextEquals(version, QStringLiteral("year9")))
        return QStringLiteral("Copyright \u00A9 2026 The Velquin authors.  Year 9.");
    if (fw::TextEquals(version, QStringLiteral("year10")))
        return QStringLiteral("Copyright \u00A9 2026 The Velquin authors.  Year 10.");
    return {};
}

QString HomePageAddress() {
    return QStringLiteral("https://velquin.example.org");
}

} // namespace Edition
