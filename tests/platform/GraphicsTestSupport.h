#pragma once
// What the drawing surface's tests share: an application object for the fonts, and
// counts of what an image shows.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

namespace velquin::test {

inline int countNonWhite(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) ++n;
    return n;
}

inline bool isBlank(const QImage& image, int x, int y) {
    return image.pixelColor(x, y) == QColor(Qt::white);
}

class FwGraphics : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!QGuiApplication::instance()) {
            static int argc = 1;
            static char name[] = "fw_graphics_test";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
    }
};

} // namespace velquin::test
