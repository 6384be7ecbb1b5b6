// The drawing surface: the QPainter surface's state mapping, its pen, its text as drawText
// draws it and held, and pictures that really change where they are drawn on. The
// recording surface and the fonts have tests of their own beside this one.
#include "GraphicsTestSupport.h"
#include "fw_graphics.h"
#include "fw_painter_graphics.h"
#include "fw_textfonts.h"

#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

using namespace fw;
using namespace velquin::test;

TEST_F(FwGraphics, PictureChangesWhereDrawn) {
    Picture pic(120, 80);
    ASSERT_FALSE(pic.IsNull());
    EXPECT_EQ(pic.image().format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(countNonWhite(pic.image(), pic.image().rect()), 0);
    {
        std::unique_ptr<Graphics> g = pic.NewGraphics();
        EXPECT_EQ(g->Width(), 120);
        g->ForeColor = Qt::red;
        g->FillRect(10, 10, 20, 20);
        g->ForeColor = Qt::black;
        g->DrawLine(60, 5, 60, 75);
        g->TextFont = "Arial";
        g->TextSize = 14;
        g->DrawString("Hi", 80, 40);
    }
    const QImage& img = pic.image();
    EXPECT_EQ(img.pixelColor(15, 15), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(29, 29), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(31, 31), QColor(Qt::white));
    EXPECT_GT(countNonWhite(img, QRect(59, 5, 3, 70)), 50);
    EXPECT_GT(countNonWhite(img, QRect(78, 25, 30, 18)), 5); // the text
    EXPECT_EQ(countNonWhite(img, QRect(0, 50, 50, 30)), 0);  // untouched corner

    {
        std::unique_ptr<Graphics> g = pic.NewGraphics();
        g->ClearRect(0, 0, 120, 80);
    }
    EXPECT_EQ(countNonWhite(pic.image(), pic.image().rect()), 0);

    EXPECT_TRUE(Picture(0, 10).IsNull());
    EXPECT_TRUE(Picture(100000, 100000).IsNull());
    Picture none;
    std::unique_ptr<Graphics> g = none.NewGraphics();
    g->FillRect(0, 0, 10, 10); // draws nothing, and does not crash
    EXPECT_TRUE(none.IsNull());
}

TEST_F(FwGraphics, PainterSurfaceMapsTheState) {
    QImage img(200, 100, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter painter(&img);
    PainterGraphics g(&painter, 200, 100);

    g.TextFont = "Times New Roman";
    g.TextSize = 12;
    const double w12 = g.StringWidth("Hello");
    EXPECT_GT(w12, 0);
    g.TextSize = 0; // the system size, 12
    EXPECT_DOUBLE_EQ(g.StringWidth("Hello"), w12);
    g.TextSize = 24;
    EXPECT_GT(g.StringWidth("Hello"), 1.6 * w12);
    // A size is that many pixels high, whatever the resolution.
    EXPECT_NEAR(g.TextHeight(), 24 * 1.15, 24 * 0.35);
    EXPECT_LT(g.TextAscent(), g.TextHeight());
    g.TextSize = 12;
    g.Bold = true;
    EXPECT_GT(g.StringWidth("Hello"), w12);
    g.Bold = false;

    g.AntiAlias = false;
    g.DrawLine(0, 0, 10, 10);
    EXPECT_FALSE(painter.renderHints().testFlag(QPainter::Antialiasing));
    g.AntiAlias = true;
    g.DrawLine(0, 0, 10, 10);
    EXPECT_TRUE(painter.renderHints().testFlag(QPainter::Antialiasing));

    g.AntiAlias = false;
    g.PenWidth = 1;
    g.DrawLine(20, 50, 60, 50);
    g.PenWidth = 5;
    g.DrawLine(120, 50, 160, 50);
    painter.end();
    const int thin = countNonWhite(img, QRect(20, 40, 41, 20));
    const int thick = countNonWhite(img, QRect(120, 40, 41, 20));
    EXPECT_GE(thick, 4 * thin);

    // An inactive painter draws nothing.
    g.FillRect(0, 0, 200, 100);
    EXPECT_EQ(img.pixelColor(199, 99), QColor(Qt::white));
}

TEST_F(FwGraphics, PenHangsBelowTheLineAndOutlinesStayInsideTheirBox) {
    struct Row {
        const char* name;
        bool antiAlias;
        double pen;
    };
    const Row rows[] = {
        {"pen 1", false, 1},         {"pen 2", false, 2},         {"pen 3", false, 3},
        {"pen 1 smoothed", true, 1}, {"pen 2 smoothed", true, 2}, {"pen 4 smoothed", true, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Picture pic(60, 60);
        {
            std::unique_ptr<Graphics> g = pic.NewGraphics();
            g->AntiAlias = row.antiAlias;
            g->PenWidth = g->PenHeight = row.pen;
            g->DrawRect(10, 10, 20, 20);
            g->DrawLine(5, 45, 55, 45);
        }
        const QImage& img = pic.image();
        // The rectangle covers columns and rows 10 to 29, whatever the pen.
        EXPECT_FALSE(isBlank(img, 10, 20));
        EXPECT_FALSE(isBlank(img, 29, 20));
        EXPECT_TRUE(isBlank(img, 9, 20));
        EXPECT_TRUE(isBlank(img, 30, 20));
        EXPECT_FALSE(isBlank(img, 20, 29));
        EXPECT_TRUE(isBlank(img, 20, 30));
        // The line covers rows 45 to 45 + pen - 1.
        EXPECT_TRUE(isBlank(img, 30, 44));
        EXPECT_FALSE(isBlank(img, 30, 45));
        EXPECT_FALSE(isBlank(img, 30, 45 + int(row.pen) - 1));
        EXPECT_TRUE(isBlank(img, 30, 45 + int(row.pen)));
    }
}

// Text drawn through the surface (which keeps the shaped glyphs of short texts) gives
// the very pixels of a bare QPainter::drawText in the same font, the second time as the
// first: plain and bold, italic, unsmoothed, underlined, symbols from a fallback face,
// positions between pixels, and a moved painter.
TEST_F(FwGraphics, TextMatchesABareDrawTextPixelForPixel) {
    struct Row {
        const char* name;
        bool bold, italic, underline, antiAlias;
        double size, x, y, dx, dy;
    };
    const Row rows[] = {
        {"plain", false, false, false, true, 15, 10, 40, 0, 0},
        {"bold", true, false, false, true, 15, 10, 40, 0, 0},
        {"italic", false, true, false, true, 11, 7, 33, 0, 0},
        {"unsmoothed", false, false, false, false, 15, 10, 40, 0, 0},
        {"underlined", false, false, true, true, 13, 10, 40, 0, 0},
        {"between pixels", false, false, false, true, 15, 10.3, 40.6, 0, 0},
        {"on the 64ths grid", false, true, false, true, 15, 10.25, 40.5, 0, 0},
        {"moved painter", false, false, false, true, 15, 10, 40, 3.5, 2},
    };
    const QString texts[] = {
        QStringLiteral("x"),       QStringLiteral("W"),          QStringLiteral("12"),
        QStringLiteral("$1120"),   QStringLiteral("\u00D7"),     QStringLiteral("\u221A"),
        QStringLiteral("\u03C0r"), QStringLiteral("Area of fl"), QStringLiteral(" = ")};
    for (const Row& row : rows)
        for (const QString& text : texts) {
            SCOPED_TRACE(std::string(row.name) + " " + text.toStdString());
            QImage viaSurface(120, 60, QImage::Format_ARGB32_Premultiplied);
            QImage bare = viaSurface;
            for (int round = 0; round < 2; ++round) {
                viaSurface.fill(Qt::white);
                QPainter painter(&viaSurface);
                painter.translate(row.dx, row.dy);
                PainterGraphics g(&painter, 120, 60);
                g.TextFont = QStringLiteral("Times New Roman");
                g.TextSize = row.size;
                g.Bold = row.bold;
                g.Italic = row.italic;
                g.Underline = row.underline;
                g.AntiAlias = row.antiAlias;
                g.ForeColor = QColor(0, 0, 255);
                g.DrawString(text, row.x, row.y);

                bare.fill(Qt::white);
                QPainter plain(&bare);
                plain.translate(row.dx, row.dy);
                QFont font = TextFontOf(g.TextFont);
                font.setPointSizeF(row.size * 72.0 / bare.logicalDpiY());
                font.setBold(row.bold);
                font.setItalic(row.italic);
                font.setUnderline(row.underline);
                if (!row.antiAlias) font.setStyleStrategy(QFont::NoAntialias);
                plain.setFont(font);
                plain.setPen(QColor(0, 0, 255));
                plain.setRenderHint(QPainter::TextAntialiasing, row.antiAlias);
                plain.drawText(QPointF(row.x, row.y), text);
                plain.end();
                painter.end();
                ASSERT_GT(countNonWhite(bare, bare.rect()), 0);
                EXPECT_TRUE(viaSurface == bare) << "round " << round;
            }
        }
}

// A text is drawn in the direction of its own first letter, whatever direction the painter
// was begun with (a window of a right-to-left application gives its painter its own): a
// Latin caption stays left to right, and a Hebrew name followed by a Latin one is a
// right-to-left text, its Latin word at the left. Each matches Qt's own drawText in that
// direction, pixel for pixel.
TEST_F(FwGraphics, TextIsDrawnInItsOwnDirection) {
    const struct {
        const char* name;
        QString text;
        Qt::LayoutDirection painterDirection; // what the painter was begun with
        Qt::LayoutDirection textDirection;    // the direction it must be drawn in
    } rows[] = {
        {"Latin caption, right-to-left painter", QStringLiteral("12 apples, 3 pears (x)"), Qt::RightToLeft,
         Qt::LeftToRight},
        {"Hebrew and Latin, left-to-right painter", QString::fromUtf8("\u05D3\u05D5\u05D3 Levi"),
         Qt::LeftToRight, Qt::RightToLeft},
        {"Hebrew and Latin, right-to-left painter", QString::fromUtf8("\u05D3\u05D5\u05D3 Levi"),
         Qt::RightToLeft, Qt::RightToLeft},
    };
    auto bareDrawing = [](const QString& text, Qt::LayoutDirection direction, const QFont& font) {
        QImage image(200, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter plain(&image);
        plain.setLayoutDirection(direction);
        plain.setFont(font);
        plain.setPen(QColor(0, 0, 0));
        plain.drawText(QPointF(10, 40), text);
        plain.end();
        return image;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QImage viaSurface(200, 60, QImage::Format_ARGB32_Premultiplied);
        viaSurface.fill(Qt::white);
        QPainter painter(&viaSurface);
        painter.setLayoutDirection(row.painterDirection);
        PainterGraphics g(&painter, 200, 60);
        g.TextFont = QStringLiteral("Times New Roman");
        g.TextSize = 15;
        g.ForeColor = QColor(0, 0, 0);
        g.DrawString(row.text, 10, 40);
        // The painter keeps the direction it was given.
        EXPECT_EQ(painter.layoutDirection(), row.painterDirection);
        painter.end();
        QFont font = TextFontOf(g.TextFont);
        font.setPointSizeF(15 * 72.0 / viaSurface.logicalDpiY());
        const QImage wanted = bareDrawing(row.text, row.textDirection, font);
        const QImage other = bareDrawing(
            row.text, row.textDirection == Qt::LeftToRight ? Qt::RightToLeft : Qt::LeftToRight, font);
        ASSERT_FALSE(wanted == other) << "the two directions draw alike: the check would not tell them apart";
        EXPECT_TRUE(viaSurface == wanted);
    }
}

// Text held back (HoldText) is drawn by the time anything else is drawn, the state
// changes, the painter is handed out, the hold ends or the surface goes: each sequence
// gives the very pixels it gives drawn call by call.
TEST_F(FwGraphics, HeldTextGivesThePixelsOfTextDrawnAtOnce) {
    using Steps = std::function<void(PainterGraphics&)>;
    const struct {
        const char* name;
        Steps steps;
        bool release; // the hold is ended before the surface goes
    } rows[] = {
        {"a shape over the text",
         [](PainterGraphics& g) {
             g.DrawString(QStringLiteral("W"), 10, 40);
             g.DrawString(QStringLiteral("x"), 22, 40);
             g.ForeColor = QColor(255, 0, 0);
             g.FillRect(14, 20, 10, 25);
         },
         true},
        {"a colour and a font change",
         [](PainterGraphics& g) {
             g.DrawString(QStringLiteral("A"), 10, 40);
             g.ForeColor = QColor(255, 0, 0);
             g.DrawString(QStringLiteral("A"), 13, 40);
             g.Italic = true;
             g.DrawString(QStringLiteral("f"), 16, 40);
             g.AntiAlias = false;
             g.DrawString(QStringLiteral("B"), 19, 40);
         },
         true},
        {"the painter used directly",
         [](PainterGraphics& g) {
             g.DrawString(QStringLiteral("M"), 10, 40);
             g.painter()->fillRect(QRectF(12, 25, 6, 20), Qt::green);
             g.DrawString(QStringLiteral("M"), 14, 40);
         },
         true},
        {"a text laid out whole between held ones",
         [](PainterGraphics& g) {
             g.DrawString(QStringLiteral("1"), 10, 40);
             g.DrawString(QStringLiteral("2"), 10.3, 40.6); // off the glyph grid
             g.DrawString(QStringLiteral("3"), 12, 40);
         },
         true},
        {"the surface goes while holding",
         [](PainterGraphics& g) {
             g.DrawString(QStringLiteral("Q"), 10, 40);
             g.DrawString(QStringLiteral("Q"), 12, 40);
         },
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QImage images[2];
        for (int held = 0; held < 2; ++held) {
            QImage& image = images[held];
            image = QImage(80, 60, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            {
                PainterGraphics g(&painter, 80, 60);
                g.TextSize = 30;
                g.ForeColor = QColor(0, 0, 255);
                if (held) g.HoldText();
                row.steps(g);
                if (held && row.release) g.ReleaseText();
            }
            painter.end();
        }
        EXPECT_GT(countNonWhite(images[0], images[0].rect()), 0);
        EXPECT_TRUE(images[1] == images[0]);
    }
}
