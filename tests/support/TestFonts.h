#pragma once
// The fonts every test program sees, whatever the machine has installed: fontconfig is
// pointed, before any application object exists, at a configuration of the tests' own
// that lists only the families below, with the desktop's font (sans-serif, the system
// font, and any family the machine does not have) set to one of the desktop families.
// VELQUIN_TEST_FONT names that family; DejaVu Sans, Debian's own default, without it.
// None of them has Chinese, Japanese or Korean letters.
#include <QString>
#include <QStringList>

namespace velquin::test::TestFonts {

// The desktop fonts a school's computers bring: Debian's default, Noto Sans (with
// LibreOffice, or the program's own recommended fonts), Liberation Sans, and Cantarell
// (GNOME's).
QStringList DesktopFamilies();
// Every family the tests' configuration lets the programs see: Debian's default, the
// desktop family in force, and the faces that the program's named fonts ("Times New
// Roman", "Arial", "Courier New") and the generic serif and fixed-width resolve to.
QStringList KnownFamilies();
// The desktop family in force in this test program.
QString Family();
// The family the program is run with beyond those (VELQUIN_TEST_FONT_EXTRA), empty
// without one: a font with the letters of a script the others lack.
QString ExtraFamily();
// The configuration file fontconfig reads.
QString ConfigFile();
// The text of the configuration for a desktop family.
QString ConfigFor(const QString& family);

} // namespace velquin::test::TestFonts
