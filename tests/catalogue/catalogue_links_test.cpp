// Reading pages: every exercise of the contents has a page, the page exists in the
// book that ships with the program, and the answer form's Support command opens it.
#include "Catalogue.h"
#include "CatalogueFixture.h"
#include "CatalogueTables.h"

#include <QFile>
#include <QFileInfo>

using namespace velquin::test;

namespace {

using LinksTest = CatalogueFixture;

QString SourceBook() {
    return qEnvironmentVariable("VELQUIN_TEST_SOURCE_DIR") + QStringLiteral("/resources/book/year7/");
}

TEST_F(LinksTest, EveryExerciseHasAReadingPageThatShipsWithTheProgram) {
    ASSERT_FALSE(qEnvironmentVariable("VELQUIN_TEST_SOURCE_DIR").isEmpty());
    for (const QString& code : Catalogue::AllCodes()) {
        SCOPED_TRACE(code.toStdString());
        const QString page = ExChos7::RelevantPage(code);
        ASSERT_FALSE(page.isEmpty());
        const QString chapter = UF::BookChapterFolderName(code.mid(1, 3));
        ASSERT_FALSE(chapter.isEmpty());
        EXPECT_TRUE(QFileInfo(SourceBook() + chapter + QLatin1Char('/') + page).isFile());
    }
}

// The links table names only codes of the contents, each once.
TEST_F(LinksTest, LinkRowsNameCodesOfTheContentsOnce) {
    const QStringList all = Catalogue::AllCodes();
    QStringList linked;
    for (const auto& row : Catalogue::Year7ReadingLinks())
        linked << QString::fromLatin1(row.codes).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    EXPECT_EQ(linked.size(), all.size());
    for (const QString& code : linked) {
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(linked.count(code), 1);
        EXPECT_TRUE(all.contains(code));
    }
}

// Every chapter folder has its index page and its symbols page.
TEST_F(LinksTest, EveryChapterFolderHasItsIndexAndSymbolsPages) {
    for (const QString& code : Catalogue::AllCodes()) {
        const QString chapter = SourceBook() + UF::BookChapterFolderName(code.mid(1, 3));
        SCOPED_TRACE(chapter.toStdString());
        EXPECT_TRUE(QFileInfo(chapter + QStringLiteral("/year7index.htm")).isFile());
        EXPECT_TRUE(QFileInfo(chapter + QStringLiteral("/symbols/symbols.htm")).isFile());
    }
}

TEST_F(LinksTest, SupportOpensThePageOfTheCurrentCode) {
    Catalogue::InstallReadingLinks();
    home->writeFile(QStringLiteral("prog/resources/book/year7/ch01_whole/01_whole/whole.htm"),
                    "<html></html>");
    struct Row {
        const char* code;
        const char* opens; // relative to the resources folder, "" for nothing opened
        bool reported;     // the page is reported missing
    };
    const Row rows[] = {
        {"QWHO1", "book/year7/ch01_whole/01_whole/whole.htm", false},
        {"qwho2", "book/year7/ch01_whole/01_whole/whole.htm", false},
        // A linked page that is not in the book is reported, not opened.
        {"QWHO3", "", true},
        // A code without a page opens nothing and says nothing.
        {"QIND1", "", false},
        {"QMIS", "", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        opened.clear();
        messages.shown.clear();
        AlgebraCompKestal::P().SetQuestion = QString::fromLatin1(r.code);
        ChangePresentation1::RelevantLinks();
        if (*r.opens) {
            ASSERT_EQ(opened.size(), 1);
            EXPECT_EQ(QFileInfo(opened[0]).canonicalFilePath(),
                      QFileInfo(resources(QString::fromLatin1(r.opens))).canonicalFilePath());
        } else {
            EXPECT_TRUE(opened.isEmpty());
        }
        EXPECT_EQ(messages.shown.size(), r.reported ? 1 : 0);
        if (r.reported) {
            EXPECT_EQ(messages.shown[0].message, QStringLiteral("Unable to find the Support Reading Page."));
        }
    }
}

TEST_F(LinksTest, OtherEditionsOpenNothing) {
    Catalogue::InstallReadingLinks();
    home->writeFile(QStringLiteral("prog/resources/book/year8/ch01_whole/01_whole/whole.htm"),
                    "<html></html>");
    auto& K = AlgebraCompKestal::P();
    K.Version = QStringLiteral("year8");
    K.YrStr = QStringLiteral("8");
    K.SetQuestion = QStringLiteral("QWHO1");
    ChangePresentation1::RelevantLinks();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());
}

} // namespace
