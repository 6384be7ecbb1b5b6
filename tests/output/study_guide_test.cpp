// The Study Guide: the PDF file that the build prints beside the program, and its
// layout on the recording surface (every part of the contents on the page, above the
// footer, a chapter kept on one page).
#include "AlgebraCompKestal.h"
#include "Catalogue.h"
#include "PrintFixture.h"
#include "PrintLayout.h"
#include "RecordingTarget.h"
#include "StudyGuide.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace ChangePresentation1;

namespace {

// Every chapter title of the edition ("Chapter 1.  Whole Numbers") and its exercises.
struct CourseChapter {
    QString title;
    QStringList exercises;
};
QVector<CourseChapter> Course() {
    QStringList names;
    AddChapterNames(names);
    QVector<CourseChapter> chapters;
    for (int k = 1; k <= names.size(); ++k)
        chapters.append({ChapterNumber(2 * k - 1, QString()).StringValue(), Catalogue::ExerciseTitles(k)});
    return chapters;
}

// Runs of blanks become one, so texts compare as they read whatever the spacing.
QString Spaced(const QString& text) {
    return text.simplified();
}

class StudyGuideTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AlgebraCompKestal::ResetProperties();
        auto& K = AlgebraCompKestal::P();
        K.Version = QStringLiteral("year7");
        K.YrStr = QStringLiteral("7");
        K.sCopyright = QStringLiteral("Copyright 2026 The Velquin authors.");
    }
    void TearDown() override { AlgebraCompKestal::ResetProperties(); }
};

TEST_F(StudyGuideTest, TheBuiltGuideIsAPdfOfTheWholeCourse) {
    const QString path = QStringLiteral(VELQUIN_STUDY_GUIDE_FILE);
    ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    EXPECT_GT(printtest::PdfPages(path), 0);

    const QString text = Spaced(printtest::PdfText(path));
    EXPECT_TRUE(text.contains(QStringLiteral("Year 7 Velquin Study Guide")));
    EXPECT_TRUE(text.contains(QStringLiteral("How a Set Is Worked")));
    const QVector<CourseChapter> course = Course();
    ASSERT_EQ(course.size(), 16);
    for (const CourseChapter& chapter : course)
        EXPECT_TRUE(text.contains(Spaced(chapter.title))) << chapter.title.toStdString();
    // The pages are kept beside the test's other PDF files for a person to look at.
    const QString copy = printtest::OutputDir() + QStringLiteral("/study-guide.pdf");
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(path, copy));
    printtest::KeepPngPages(copy);
}

TEST_F(StudyGuideTest, ContentsFollowTheCatalogue) {
    const QVector<StudyGuide::Block> blocks = StudyGuide::Contents();
    ASSERT_FALSE(blocks.isEmpty());
    EXPECT_EQ(blocks.first().kind, StudyGuide::Kind::Title);
    EXPECT_EQ(blocks.first().text, QStringLiteral("Year 7 Velquin Study Guide"));
    // The chapters in order, each followed by exactly its exercises; the revision
    // chapter, which has none in the catalogue, by the note on where they come from.
    QVector<CourseChapter> listed;
    QStringList notes;
    for (const StudyGuide::Block& b : blocks) {
        if (b.kind == StudyGuide::Kind::Chapter) listed.append({b.text, {}});
        if (b.kind == StudyGuide::Kind::Exercise && !listed.isEmpty()) listed.last().exercises << b.text;
        if (b.kind == StudyGuide::Kind::Text && !listed.isEmpty()) notes << listed.last().title;
    }
    const QVector<CourseChapter> course = Course();
    ASSERT_EQ(listed.size(), course.size());
    for (int k = 0; k < course.size(); ++k) {
        EXPECT_EQ(listed[k].title, course[k].title);
        EXPECT_EQ(listed[k].exercises, course[k].exercises) << course[k].title.toStdString();
    }
    EXPECT_EQ(notes, QStringList({QStringLiteral("Chapter 16.  Revision")}));
}

// The words of every part, the steps' numbers with them: what the layout must place.
QStringList WordsOf(const QVector<StudyGuide::Block>& blocks) {
    QStringList words;
    int step = 0;
    for (const StudyGuide::Block& b : blocks) {
        if (b.kind == StudyGuide::Kind::Heading) step = 0;
        if (b.kind == StudyGuide::Kind::Step) words << QString::number(++step) + QStringLiteral(".");
        words += b.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    words.sort();
    return words;
}

// A4 at a printer's high resolution, and a small page at screen resolution, on which
// the paragraphs and the exercise titles wrap and the guide takes more pages.
const PrinterGeometry kA4{1200, -472, 8976, 13086, 9921};
const PrinterGeometry kSmall{96, -20, 560, 1100, 600};

struct PageCase {
    const char* name;
    PrinterGeometry geometry;
};
void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class StudyGuidePages : public StudyGuideTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(StudyGuidePages, EveryPartIsPlacedAboveTheFooterAndAChapterKeepsToOnePage) {
    const PageFrame f = PageFrame::From(GetParam().geometry, false);
    printtest::RecordingTarget target(f.W, f.H);
    const QVector<StudyGuide::Block> blocks = StudyGuide::Contents();
    const StudyGuide::Layout layout = StudyGuide::LayOut(target.G(), f, blocks);
    ASSERT_FALSE(layout.lines.isEmpty());

    QStringList placedWords;
    QHash<QString, int> chapterPage;
    QString chapter;
    int lastPage = 1;
    for (const StudyGuide::PlacedLine& line : layout.lines) {
        SCOPED_TRACE(line.text.toStdString());
        EXPECT_GE(line.page, lastPage) << "pages run forwards";
        lastPage = line.page;
        EXPECT_GE(line.y, 0);
        EXPECT_LE(line.y + f.rh, f.B) << "above the footer";
        EXPECT_GE(line.x, f.L);
        EXPECT_LT(line.x, f.W);
        if (line.kind == StudyGuide::Kind::Chapter) {
            chapter = line.text;
            chapterPage.insert(chapter, line.page);
        }
        if (line.kind == StudyGuide::Kind::Exercise) {
            EXPECT_EQ(line.page, chapterPage.value(chapter)) << "on its chapter's page";
            EXPECT_TRUE((line.x >= f.L && line.x < f.L + f.C) || (line.x >= f.R && line.x < f.R + f.C))
                << "in a column";
        }
        placedWords += line.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    placedWords.sort();
    EXPECT_EQ(placedWords, WordsOf(blocks)) << "every word placed once";
    EXPECT_EQ(chapterPage.size(), 16);
    EXPECT_EQ(layout.pages, lastPage);

    // Drawn: one page more for every page break, and the footer on every page, the only
    // text below the bottom limit.
    const PrintReport report = StudyGuide::Draw(target, f);
    EXPECT_EQ(report.pages, layout.pages);
    ASSERT_EQ(target.pages, layout.pages);
    const QVector<fw::DrawCall>& calls = target.graphics.calls();
    for (int page = 1; page <= target.pages; ++page) {
        const int from = page == 1 ? 0 : target.pageStarts[page - 2];
        const int to = page == target.pages ? int(calls.size()) : target.pageStarts[page - 1];
        int footerText = 0;
        for (int k = from; k < to; ++k)
            if (calls[k].op == QLatin1String("string") && calls[k].args.value(1) > f.B) ++footerText;
        EXPECT_GT(footerText, 0) << "page " << page;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, StudyGuidePages,
                         ::testing::Values(PageCase{"A4", kA4}, PageCase{"Small", kSmall}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StudyGuideTest, ASmallPageTakesMorePages) {
    const PageFrame a4 = PageFrame::From(kA4, false);
    const PageFrame small = PageFrame::From(kSmall, false);
    printtest::RecordingTarget a(a4.W, a4.H), b(small.W, small.H);
    const int a4Pages = StudyGuide::LayOut(a.G(), a4, StudyGuide::Contents()).pages;
    EXPECT_GT(a4Pages, 1);
    EXPECT_GT(StudyGuide::LayOut(b.G(), small, StudyGuide::Contents()).pages, a4Pages);
}

} // namespace
