// The platform asked for at start-up, from the environment and the arguments alone.
#include "PlatformChoice.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

struct ChoiceCase {
    const char* name;
    QMap<QByteArray, QByteArray> environment;
    QStringList arguments;
    const char* asked;
};

TEST(PlatformChoice, X11FirstOnlyWhereBothAreOfferedAndNothingWasChosen) {
    const QStringList plain{QStringLiteral("velquin")};
    const ChoiceCase cases[] = {
        {"both offered", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, plain, "xcb;wayland"},
        {"both offered, the variable set but empty",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", ""}},
         plain,
         "xcb;wayland"},
        {"only Wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, plain, ""},
        {"only X11", {{"DISPLAY", ":0"}}, plain, ""},
        {"neither", {}, plain, ""},
        {"the user's variable",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}},
         plain,
         ""},
        {"-platform on the command line",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
         {QStringLiteral("velquin"), QStringLiteral("-platform"), QStringLiteral("wayland")},
         ""},
        {"--platform on the command line",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
         {QStringLiteral("velquin"), QStringLiteral("--platform"), QStringLiteral("wayland")},
         ""},
        {"a document named -platform is not the program's name",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
         {QStringLiteral("-platform")},
         "xcb;wayland"},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto environment = [&c](const char* name) { return c.environment.value(QByteArray(name)); };
        EXPECT_EQ(AppStart::PlatformToAsk(environment, c.arguments).toStdString(), c.asked);
    }
}

} // namespace
