// Whether the desktop has a program to show a page: on a free desktop xdg-open starts and
// reports success even with no browser installed, so the default is looked up first.
#include "DesktopServices.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Checks how DesktopServices::HasViewerFor decides, using a made-up system in place of the real
// one. The struct holds what that system contains, and probe() wraps it in the callbacks
// HasViewerFor asks. The first test compares the decision row by row. The second ignores the
// decision and reads back the file types that were asked for, which the output callback adds to
// queried.
struct FakeSystem {
    QHash<QString, QString> environment;
    QSet<QString> programs;
    QHash<QString, QString> defaults; // file type -> desktop file that xdg-mime reports
    QStringList queried;

    // The callbacks capture this and read the fields when they are called, so the FakeSystem must
    // outlive the probe and must not be moved while one is in use.
    DesktopServices::SystemProbe probe() {
        DesktopServices::SystemProbe p;
        p.environment = [this](const QString& name) { return environment.value(name); };
        p.onPath = [this](const QString& program) { return programs.contains(program); };
        // Answers only "xdg-mime query default <type>". Any other command gets an empty string and
        // leaves no trace in queried. The size is tested before the elements, so a short argument
        // list is never indexed past its end.
        p.output = [this](const QString& program, const QStringList& arguments) {
            if (program != QStringLiteral("xdg-mime") || arguments.size() != 3 ||
                arguments[0] != QStringLiteral("query") || arguments[1] != QStringLiteral("default"))
                return QString();
            // Recorded before the lookup, so a type without a default is still listed.
            queried << arguments[2];
            return defaults.value(arguments[2]);
        };
        return p;
    }
};

TEST(DesktopViewer, AViewerIsFoundOnlyWhereTheDesktopHasOne) {
    const QString page = QStringLiteral("/res/book/index.html");
    const QString guide = QStringLiteral("/res/Year 7 Study Guide.pdf");
    const QString site = QStringLiteral("https://velquin.example.org");
    const QSet<QString> xdg{QStringLiteral("xdg-mime"), QStringLiteral("xdg-open")};
    struct Case {
        const char* name;
        QHash<QString, QString> environment;
        QSet<QString> programs;
        QHash<QString, QString> defaults;
        QString target;
        bool isUrl;
        bool expected;
    } cases[] = {
        {"xdg-open but nothing to open pages with", {}, xdg, {}, page, false, false},
        {"xdg-open but nothing to open addresses with", {}, xdg, {}, site, true, false},
        {"xdg-open but no PDF viewer", {}, xdg, {{"text/html", "firefox.desktop"}}, guide, false, false},
        {"default for web pages", {}, xdg, {{"text/html", "firefox.desktop"}}, page, false, true},
        {"default for https addresses", {}, xdg, {{"x-scheme-handler/https", "b.desktop"}}, site, true, true},
        {"web page default serves an address", {}, xdg, {{"text/html", "b.desktop"}}, site, true, true},
        {"default PDF viewer", {}, xdg, {{"application/pdf", "evince.desktop"}}, guide, false, true},
        {"BROWSER names one", {{"BROWSER", "lynx"}}, xdg, {}, page, false, true},
        {"BROWSER set but empty", {{"BROWSER", "  "}}, xdg, {}, page, false, false},
        {"a browser on the path", {}, xdg + QSet<QString>{QStringLiteral("x-www-browser")}, {}, site, true, true},
        {"a browser does not show PDFs", {}, xdg + QSet<QString>{QStringLiteral("firefox")}, {}, guide, false,
         false},
        {"no way to ask: the opener decides", {}, {}, {}, page, false, true},
    };
    // Each row gets its own FakeSystem, so nothing carries over. The braces fill its fields in
    // declaration order, with queried empty.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSystem system{c.environment, c.programs, c.defaults, {}};
        // In the row "web page default serves an address", x-scheme-handler/https has no entry and
        // gives an empty string, while text/html gives b.desktop, so the result is true.
        EXPECT_EQ(DesktopServices::HasViewerFor(c.target, c.isUrl, system.probe()), c.expected);
    }
}

TEST(DesktopViewer, TheFileTypeAskedForIsTheDocuments) {
    FakeSystem system;
    // With defaults left empty every query comes back empty, so no answer can end the search early
    // and the fallbacks show up in queried too.
    system.programs = {QStringLiteral("xdg-mime")};
    DesktopServices::HasViewerFor(QStringLiteral("/res/Year 7 Study Guide.pdf"), false, system.probe());
    DesktopServices::HasViewerFor(QStringLiteral("/res/book/year7/ch07_linear/symbols/symbols.htm"), false,
                                  system.probe());
    DesktopServices::HasViewerFor(QStringLiteral("http://velquin.example.org"), true, system.probe());
    // All three calls append to the same list, so order and repeats both count: five entries from
    // three calls means that some call asks more than once. The http address is asked for by its
    // own scheme.
    EXPECT_EQ(system.queried, QStringList({QStringLiteral("application/pdf"), QStringLiteral("text/html"),
                                           QStringLiteral("text/html"), QStringLiteral("x-scheme-handler/http"),
                                           QStringLiteral("text/html")}));
}

} // namespace
