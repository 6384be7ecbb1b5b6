// The windows' icon: the small pictures built into the program, each as it is stored,
// made without asking the image plugins (the icon is made before the first window).
#include "ProgramIdentity.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// True when an image plugin of Qt's is loaded into this process.
bool imagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return false;
    return maps.readAll().contains("/imageformats/");
}

TEST(ProgramIcon, HoldsEachSmallPictureAsStored) {
    const QIcon icon = ProgramIdentity::ProgramIcon();
    const QList<QSize> sizes = icon.availableSizes();
    ASSERT_EQ(sizes.size(), 4);
    for (int size : {16, 24, 32, 48}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(sizes.contains(QSize(size, size)));
        const QImage stored = QImage(QStringLiteral(":/velquin/icons/%1-%2.png")
                                         .arg(QLatin1String(ProgramIdentity::kDesktopId))
                                         .arg(size))
                                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(stored.isNull());
        const QImage shown =
            icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_TRUE(shown == stored);
    }
}

TEST(ProgramIcon, IsMadeWithoutLoadingAnImagePlugin) {
    if (imagePluginLoaded()) GTEST_SKIP() << "an image plugin was loaded before this test (run it alone)";
    (void)ProgramIdentity::ProgramIcon();
    EXPECT_FALSE(imagePluginLoaded());
}

} // namespace
