// The fonts text is drawn in: the one serif fallback, the system font, and the mark for
// a letter that no installed font has, told once.
#include "GraphicsTestSupport.h"
#include "fw_painter_graphics.h"
#include "fw_textfonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <gtest/gtest.h>

using namespace fw;
using namespace velquin::test;

namespace {

// Text is drawn in one serif family: the program's text font as the system resolves it,
// and the same family for any font that is not installed, never the default sans.
TEST_F(FwGraphics, MissingFontsFallBackToTheOneSerifFamily) {
    QFont serifProbe(QStringLiteral("Times New Roman"));
    serifProbe.setStyleHint(QFont::Serif);
    const QString serif = QFontInfo(serifProbe).family();
    QFont sansProbe(QStringLiteral("No Such Family Velquin"));
    sansProbe.setStyleHint(QFont::SansSerif);
    const QString sans = QFontInfo(sansProbe).family();
    ASSERT_NE(serif, sans) << "this system has no separate serif face to check with";

    QImage img(200, 100, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter painter(&img);
    PainterGraphics g(&painter, 200, 100);
    for (const char* family : {"Times New Roman", "No Such Family Velquin", "Another Missing Face", ""}) {
        SCOPED_TRACE(family);
        g.TextFont = QString::fromLatin1(family);
        g.DrawString(QStringLiteral("of \u221A9."), 10, 50);
        EXPECT_EQ(QFontInfo(painter.font()).family(), serif);
        EXPECT_EQ(QFontInfo(TextFontOf(g.TextFont)).family(), serif);
    }
    // An installed family is used as it is.
    const QString installed = sans;
    g.TextFont = installed;
    g.DrawString(QStringLiteral("x"), 10, 50);
    EXPECT_EQ(QFontInfo(painter.font()).family(), installed);
}

// The tests' fonts have no Chinese or Korean letters: a name in them is drawn with a mark
// for each letter, never as nothing, measured as it is drawn, and the first drawing of
// one gives the notice, once; letters some installed font has are drawn as they are.
TEST_F(FwGraphics, LettersNoInstalledFontHasAreDrawnAsAMarkAndToldOnce) {
    const QString box{QChar(kMissingLetterMark)};
    const struct {
        const char* row;
        QString text;
        QString drawn;
    } rows[] = {
        {"a Latin name", QStringLiteral("Smith, Ann"), QStringLiteral("Smith, Ann")},
        {"a Chinese name", QStringLiteral("王, 芳"), box + QStringLiteral(", ") + box},
        {"a Korean name between Latin letters", QStringLiteral("Kim 김민준."),
         QStringLiteral("Kim ") + box + box + box + QStringLiteral(".")},
        {"Arabic and Hebrew, which the fallback faces have", QStringLiteral("O'Brien, محمد דוד"),
         QStringLiteral("O'Brien, محمد דוד")},
        {"a combining accent and a direction mark draw with their letters", QStringLiteral("Zoë ‏ד"),
         QStringLiteral("Zoë ‏ד")},
        {"accented Latin and Greek", QStringLiteral("Renée Σοφία"), QStringLiteral("Renée Σοφία")},
    };
    for (const char* family : {"Times New Roman", "Arial"}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(family) + ": " + row.row);
            bool marked = true;
            EXPECT_EQ(WithMissingLettersMarked(row.text, TextFontOf(QString::fromLatin1(family)), &marked),
                      row.drawn);
            EXPECT_EQ(marked, row.drawn != row.text);
        }
    }

    int notices = 0;
    SetMissingLettersNotice([&notices] { ++notices; });
    QImage img(300, 100, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter painter(&img);
    PainterGraphics g(&painter, 300, 100);
    g.TextFont = QStringLiteral("Times New Roman");
    g.TextSize = 24;
    const QString name = QStringLiteral("王芳");
    EXPECT_EQ(g.StringWidth(name), g.StringWidth(box + box)) << "measured as drawn";
    g.DrawString(QStringLiteral("Ann"), 10, 40);
    EXPECT_EQ(notices, 0) << "measuring and drawing letters the fonts have tell nothing";
    g.DrawString(name, 10, 80);
    EXPECT_EQ(notices, 1);
    // The marks are ink on the page: the box's sides.
    const int width = int(g.StringWidth(name));
    EXPECT_GT(countNonWhite(img, QRect(10, 50, width, 40)), 40);
    g.DrawString(name, 150, 80);
    g.DrawRotatedString(name, 150, 40, 90);
    EXPECT_EQ(notices, 1) << "told once in the program's run";
    SetMissingLettersNotice(nullptr);
}

// "System" asks for the platform's system font, the one the controls show, not the
// serif fallback of a font that is missing.
TEST_F(FwGraphics, TheSystemFontNameDrawsInThePlatformsSystemFont) {
    const QString system = QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
    QFont serifProbe(QStringLiteral("Times New Roman"));
    serifProbe.setStyleHint(QFont::Serif);
    ASSERT_NE(system, QFontInfo(serifProbe).family()) << "this system's font is its serif face";

    QImage img(200, 100, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter painter(&img);
    PainterGraphics g(&painter, 200, 100);
    for (const char* name : {"System", "system"}) {
        SCOPED_TRACE(name);
        g.TextFont = QString::fromLatin1(name);
        g.DrawString(QStringLiteral("Loading the questions"), 10, 50);
        EXPECT_EQ(QFontInfo(painter.font()).family(), system);
        EXPECT_EQ(ResolvedTextFamily(g.TextFont), system);
    }
}

} // namespace
