#pragma once
// The output mode lives only in the check marks of the three output-mode items of the
// File menu; the output flags are worked out from the marks when a set starts. Also
// the edition and the thousands separator.
#include <QString>

class MenuItem;

namespace ChangePresentation1 {

// bQues, bEg, bWsh and bSol all off.
void AllFalse();
// The output flags from the check marks; clears SetQuestion.
void SetFileMenuBool();
// Moves the check mark to the item; the flags follow at the next set.
void ToggleOutput(MenuItem* item);
// The edition of this build: Version = "year7".
void VerLicense();
// sComma = "," with the comma preference on, else one blank.
void SetComma();

} // namespace ChangePresentation1

namespace Edition {
// YrStr, sFileExt and the captions built from them, from Version.
void SetEditionFromVersion();
// "Year " + YrStr + " Velquin".
QString FullTitle();
// The copyright line of an edition ("" for an unknown one).
QString CopyrightLine(const QString& version);
// The address of the maker's home page.
QString HomePageAddress();
} // namespace Edition
