#include "TestFonts.h"

#include <QByteArray>
#include <QDir>
#include <QSaveFile>
#include <QtGlobal>

namespace velquin::test::TestFonts {

namespace {

const char* const kDefaultFamily = "DejaVu Sans";

// The names the program asks for, with the faces Debian gives them (the Liberation
// fonts are metric-compatible with them), and the generic families with the faces
// Debian's default configuration gives them.
struct Alias {
    const char* name;
    const char* face;
};
const Alias kNamed[] = {
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"serif", "DejaVu Serif"},
    {"monospace", "DejaVu Sans Mono"},
};
// The names under which programs ask for the desktop's own font.
const char* const kDesktopNames[] = {"sans-serif", "Sans Serif", "Sans", "system-ui"};

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

QString slug(const QString& family) {
    QString s = family;
    s.replace(QLatin1Char(' '), QLatin1Char('_'));
    return s;
}

// A family beyond the known ones that a test program is run with (VELQUIN_TEST_FONT_EXTRA),
// such as a font with the letters of another script.
QString extraFromEnvironment() {
    return qEnvironmentVariable("VELQUIN_TEST_FONT_EXTRA");
}

QString familyFromEnvironment() {
    const QString asked = qEnvironmentVariable("VELQUIN_TEST_FONT");
    return asked.isEmpty() ? QString::fromLatin1(kDefaultFamily) : asked;
}

// Only the desktop family in force of the other desktops' fonts: a character it lacks
// falls back to the same faces on every machine.
QStringList familiesFor(const QString& family) {
    QStringList known = {QString::fromLatin1(kDefaultFamily), family};
    for (const Alias& a : kNamed)
        known << QString::fromLatin1(a.face);
    if (!extraFromEnvironment().isEmpty()) known << extraFromEnvironment();
    known.removeDuplicates();
    return known;
}

// Written once before main, so that the first font the application looks up already
// comes from it. Programs run side by side write the same file: each writes a copy and
// renames it over the old one.
const QString kConfigFile = [] {
    const QString family = familyFromEnvironment();
    const QString folder = QStringLiteral(VELQUIN_TEST_FONTS_DIR);
    QDir().mkpath(folder + QStringLiteral("/cache"));
    const QString extra =
        extraFromEnvironment().isEmpty() ? QString() : QLatin1Char('+') + slug(extraFromEnvironment());
    const QString path = folder + QLatin1Char('/') + slug(family) + extra + QStringLiteral(".conf");
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(ConfigFor(family).toUtf8());
        file.commit();
    }
    qputenv("FONTCONFIG_FILE", QFile::encodeName(path));
    qputenv("VELQUIN_TEST_FONT", family.toUtf8());
    return path;
}();

} // namespace

QStringList DesktopFamilies() {
    return {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"), QStringLiteral("Liberation Sans"),
            QStringLiteral("Cantarell")};
}

QStringList KnownFamilies() {
    return familiesFor(Family());
}

QString Family() {
    return familyFromEnvironment();
}

QString ExtraFamily() {
    return extraFromEnvironment();
}

QString ConfigFile() {
    return kConfigFile;
}

QString ConfigFor(const QString& family) {
    QString conf = QStringLiteral("<?xml version=\"1.0\"?>\n"
                                  "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                                  "<fontconfig>\n"
                                  "  <dir>/usr/share/fonts</dir>\n"
                                  "  <dir>/usr/local/share/fonts</dir>\n"
                                  // The system's caches are read; anything new is cached
                                  // in the build tree, never in a home folder.
                                  "  <cachedir>/var/cache/fontconfig</cachedir>\n"
                                  "  <cachedir>" VELQUIN_TEST_FONTS_DIR "/cache</cachedir>\n"
                                  "  <selectfont>\n    <acceptfont>\n");
    for (const QString& f : familiesFor(family))
        conf +=
            QStringLiteral("      <pattern><patelt name=\"family\"><string>%1</string></patelt></pattern>\n")
                .arg(escaped(f));
    conf += QStringLiteral("    </acceptfont>\n    <rejectfont><pattern/></rejectfont>\n  </selectfont>\n");
    auto alias = [&conf](const QString& name, const QString& face) {
        conf +=
            QStringLiteral("  <alias binding=\"same\"><family>%1</family><prefer><family>%2</family></prefer>"
                           "</alias>\n")
                .arg(escaped(name), escaped(face));
    };
    for (const Alias& a : kNamed)
        alias(QString::fromLatin1(a.name), QString::fromLatin1(a.face));
    for (const char* name : kDesktopNames)
        alias(QString::fromLatin1(name), family);
    // Drawn as Debian's default configuration draws: smoothed, with slight hinting.
    conf += QStringLiteral("  <match target=\"pattern\">\n"
                           "    <edit name=\"antialias\" mode=\"append\"><bool>true</bool></edit>\n"
                           "    <edit name=\"hintstyle\" mode=\"append\"><const>hintslight</const></edit>\n"
                           "    <edit name=\"lcdfilter\" mode=\"append\"><const>lcddefault</const></edit>\n"
                           "  </match>\n");
    // Any other family, and every character the asked face lacks, falls back to the
    // desktop's font first.
    conf += QStringLiteral("  <match target=\"pattern\"><edit name=\"family\" mode=\"append_last\">"
                           "<string>%1</string></edit></match>\n")
                .arg(escaped(family));
    conf += QStringLiteral("</fontconfig>\n");
    return conf;
}

} // namespace velquin::test::TestFonts
