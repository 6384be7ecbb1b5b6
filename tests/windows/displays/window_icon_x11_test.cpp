// What a window's icon costs on an X server: each window the program makes (an answer
// form and a Result window for every question) hands the window system its icon, every
// size of it converted and sent whole. The icon the X server holds for a window, read
// back as a desktop's task bar reads it (_NET_WM_ICON, through xprop), has only the small
// sizes a window's icon is drawn at.
#include "DisplayMain.h"

#include "ProgramIdentity.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The sizes of the pictures in the window's _NET_WM_ICON, "" when it has none.
QList<QSize> iconSizesOnTheServer(WId window) {
    QProcess xprop;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), displaytest::XDisplay());
    xprop.setProcessEnvironment(env);
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_ICON")});
    if (!xprop.waitForFinished(10000)) return {};
    QList<QSize> sizes;
    static const QRegularExpression icon(QStringLiteral("Icon \\((\\d+) x (\\d+)\\)"));
    for (auto m = icon.globalMatch(QString::fromLocal8Bit(xprop.readAllStandardOutput())); m.hasNext();) {
        const QRegularExpressionMatch one = m.next();
        sizes << QSize(one.captured(1).toInt(), one.captured(2).toInt());
    }
    return sizes;
}

TEST(WindowIconX11, AWindowCarriesOnlyTheSmallSizesOfTheProgramsIcon) {
    if (!displaytest::WhyNoDisplay().isEmpty()) GTEST_SKIP() << displaytest::WhyNoDisplay().toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        GTEST_SKIP() << "xprop is not installed (Debian's x11-utils)";
    ProgramIdentity::Install();
    QDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QList<QSize> sizes;
    // The icon goes to the server with the window; read once it is there.
    for (int tries = 0; tries < 100 && sizes.isEmpty(); ++tries) {
        sizes = iconSizesOnTheServer(dialog.winId());
        if (sizes.isEmpty()) QTest::qWait(20);
    }
    ASSERT_FALSE(sizes.isEmpty()) << "the window has no icon";
    qint64 bytes = 0;
    for (const QSize& s : sizes) {
        EXPECT_LE(s.width(), 48) << s.width() << "x" << s.height();
        EXPECT_LE(s.height(), 48) << s.width() << "x" << s.height();
        bytes += 8 + 4 * qint64(s.width()) * s.height();
    }
    // The task bar's sizes are there: a window list draws 16 or 24, a switcher 48.
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(48, 48)));
    EXPECT_LE(bytes, 20 * 1024);
}

} // namespace
