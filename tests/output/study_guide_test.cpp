// The Study Guide: the PDF file that the build prints beside the program, its pages
// inside margins a desk printer can print, and its layout on the recording surface
// (every part of the contents on the page, above the footer, a chapter kept on one page).
#include "AlgebraCompKestal.h"
#include "Catalogue.h"
#include "PdfContent.h"
#include "PrintFixture.h"
#include "PrintLayout.h"
#include "RecordingTarget.h"
#include "SpecialFiles.h"
#include "StudyGuide.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A desk printer leaves a strip of a few millimetres at every edge unprinted: the guide's
// margins keep every word and every rule at least this far from the paper's edges.
constexpr double kMinMarginMm = 12.0;
constexpr double kPointsPerMm = 72.0 / 25.4;
// Positions are whole device pixels (0.06 pt at 1200 dots per inch), read back as decimals.
constexpr double kSlackPt = 0.1;

// What of a box, in points from the page's top left, lies in the margins (in points)
// of the page; empty when it lies inside them.
QString InMargins(const QRectF& box, const QSizeF& page, const QMarginsF& margins) {
    QStringList sides;
    if (box.left() < margins.left() - kSlackPt) sides << QStringLiteral("left %1 pt").arg(box.left());
    if (box.top() < margins.top() - kSlackPt) sides << QStringLiteral("top %1 pt").arg(box.top());
    if (box.right() > page.width() - margins.right() + kSlackPt)
        sides << QStringLiteral("right %1 pt").arg(page.width() - box.right());
    if (box.bottom() > page.height() - margins.bottom() + kSlackPt)
        sides << QStringLiteral("bottom %1 pt").arg(page.height() - box.bottom());
    return sides.join(QStringLiteral(", "));
}

TEST_F(StudyGuideTest, EveryPageKeepsItsTextAndDrawingInsideMarginsADeskPrinterCanPrint) {
    const QMarginsF guideMm = StudyGuide::PageMargins();
    for (const double side : {guideMm.left(), guideMm.top(), guideMm.right(), guideMm.bottom()})
        EXPECT_GE(side, kMinMarginMm);
    const QMarginsF margins = guideMm * kPointsPerMm;

    velquin::test::TempDir dir;
    const QString path = dir.filePath(QStringLiteral("Year 7 Study Guide.pdf"));
    ASSERT_EQ(StudyGuide::WritePdf(path), QString());
    const QVector<QSizeF> pages = printtest::PageSizes(path);
    ASSERT_FALSE(pages.isEmpty());

    const QVector<printtest::PdfWord> words = printtest::PdfWords(path);
    QVector<int> wordsOnPage(pages.size() + 1, 0);
    QStringList printed;
    for (const printtest::PdfWord& word : words) {
        ASSERT_TRUE(word.page >= 1 && word.page <= pages.size()) << word.text.toStdString();
        ++wordsOnPage[word.page];
        printed << word.text;
        const QString outside = InMargins(word.box, pages[word.page - 1], margins);
        EXPECT_TRUE(outside.isEmpty()) << "page " << word.page << " \"" << word.text.toStdString()
                                       << "\" reaches into the margin: " << outside.toStdString();
    }
    for (int page = 1; page <= pages.size(); ++page)
        EXPECT_GT(wordsOnPage[page], 0) << "page " << page << " has text";

    // The rule under the title is drawn, and it, like every drawing, keeps to the margins:
    // it spans no more than the text width.
    const QVector<printtest::PdfPath> paths = printtest::PdfPaths(path);
    EXPECT_TRUE(std::any_of(paths.begin(), paths.end(), [](const auto& p) { return p.page == 1; }))
        << "the title's rule";
    for (const printtest::PdfPath& drawn : paths) {
        ASSERT_TRUE(drawn.page >= 1 && drawn.page <= pages.size());
        const QString outside = InMargins(drawn.box, pages[drawn.page - 1], margins);
        EXPECT_TRUE(outside.isEmpty())
            << "page " << drawn.page << ": a drawing reaches into the margin: " << outside.toStdString();
    }

    // Nothing is lost on the way to the paper: every word of the contents is printed.
    printed.sort();
    QStringList missing;
    for (const QString& word : WordsOf(StudyGuide::Contents())) {
        const qsizetype at = printed.indexOf(word);
        if (at < 0)
            missing << word;
        else
            printed.removeAt(at);
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
}

// A4 at a printer's high resolution, and a small page at screen resolution, on which
// the paragraphs and the exercise titles wrap and the guide takes more pages.
const PrinterGeometry kA4{1200, -472, 8976, 13086, 9921};
const PrinterGeometry kSmall{96, -20, 560, 1100, 600};
// A4 at high resolution less the guide's margins of 20 mm, as the guide is printed.
const PrinterGeometry kGuideA4{1200, -945, 8031, 12142, 9921};

struct PageCase {
    const char* name;
    PrinterGeometry geometry;
};
void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class StudyGuidePages : public StudyGuideTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(StudyGuidePages, EveryPartIsPlacedAboveTheFooterAndAChapterKeepsToOnePage) {
    const PageFrame f = StudyGuide::Frame(GetParam().geometry);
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
    // A heading is never left alone at the foot of a page: what it heads follows it there.
    QStringList stranded;
    for (int k = 0; k + 1 < layout.lines.size(); ++k)
        if (layout.lines[k].kind == StudyGuide::Kind::Heading &&
            layout.lines[k + 1].page != layout.lines[k].page)
            stranded << layout.lines[k].text;
    EXPECT_TRUE(stranded.isEmpty()) << "headings parted from what follows them: "
                                    << stranded.join(QStringLiteral(" | ")).toStdString();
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
                         ::testing::Values(PageCase{"A4", kA4}, PageCase{"Small", kSmall},
                                           PageCase{"GuideA4", kGuideA4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StudyGuideTest, ASmallPageTakesMorePages) {
    const PageFrame a4 = StudyGuide::Frame(kA4);
    const PageFrame small = StudyGuide::Frame(kSmall);
    printtest::RecordingTarget a(a4.W, a4.H), b(small.W, small.H);
    const int a4Pages = StudyGuide::LayOut(a.G(), a4, StudyGuide::Contents()).pages;
    EXPECT_GT(a4Pages, 1);
    EXPECT_GT(StudyGuide::LayOut(b.G(), small, StudyGuide::Contents()).pages, a4Pages);
}

// The Study Guide tool, which prints its PDF as the program's prints on a printer do, run by
// a teacher (a real user of her own) to a name in a class folder (root:class 3770: sticky but
// not open to all, so the kernel's protection of links does not apply) where a student put a
// link to the teacher's private notes, or a file of her own: refused, told as what stands
// there, the notes and the student's link or file as they were. In the teacher's own folder
// her own link is followed as before: the file it names gets the guide, the link stays.
TEST(StudyGuideTool, AStudentsLinkOrFileAtTheNameInAClassFolderIsRefusedAndTheTeachersOwnLinkFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as several users";
    constexpr gid_t kClass = 61760;
    const velquin::test::TestUser student{61761, 61761, {kClass}};
    const velquin::test::TestUser teacher{61763, 61763, {kClass}};
    velquin::test::TempDir tmp;
    const velquin::test::ClassFolderWithNotes shared(tmp.path(), kClass, teacher);
    const QString& teacherHome = shared.teacherHome;
    const QString& notes = shared.notes;
    const QString& classFolder = shared.classFolder;
    const QString ownGuide = teacherHome + QStringLiteral("/guide of last year.pdf");
    const QString ownLink = teacherHome + QStringLiteral("/Year 7 Study Guide.pdf");
    ASSERT_EQ(velquin::test::TextAsUser(teacher,
                                        [&] {
                                            QFile g(ownGuide);
                                            if (!g.open(QIODevice::WriteOnly) || g.write("old guide") != 9)
                                                return QStringLiteral("not written");
                                            return ::symlink("guide of last year.pdf",
                                                             QFile::encodeName(ownLink).constData()) == 0
                                                       ? QStringLiteral("ok")
                                                       : QStringLiteral("no link");
                                        }),
              QStringLiteral("ok"));
    const QString linked = classFolder + QStringLiteral("/Year 7 Study Guide.pdf");
    const QString hers = classFolder + QStringLiteral("/Study Guide.pdf");
    ASSERT_EQ(shared.LinkToNotes(student, QStringLiteral("Year 7 Study Guide.pdf")), QStringLiteral("ok"));
    ASSERT_EQ(shared.FileOfHers(student, QStringLiteral("Study Guide.pdf")), QStringLiteral("ok"));

    // The tool as the teacher can run it: a copy of her own where the build lies behind a
    // folder she cannot pass (root's own home).
    const QString toolFile = velquin::test::ReachableFor(teacher, QStringLiteral(VELQUIN_STUDY_GUIDE_TOOL),
                                                         tmp.filePath(QStringLiteral("tool")));
    ASSERT_FALSE(toolFile.isEmpty()) << "no copy of the tool the teacher can run";
    // The tool run as the teacher; its exit status and what it said.
    const auto runAsTeacher = [&](const QString& pdf) {
        QProcess tool;
        const pid_t parent = ::getpid();
        tool.setChildProcessModifier([teacher, parent] {
            if (!velquin::test::BecomeUserInChild(teacher, parent)) ::_exit(121);
        });
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), teacherHome);
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        tool.setProcessEnvironment(environment);
        tool.start(toolFile, {pdf});
        if (!tool.waitForFinished(120000)) {
            tool.kill();
            tool.waitForFinished();
            return std::make_pair(-1, QStringLiteral("did not end"));
        }
        return std::make_pair(tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
                              QString::fromUtf8(tool.readAllStandardError()));
    };
    const struct {
        const char* name;
        QString pdf;
        QString told;
    } refused[] = {
        {"the student's link to the teacher's notes", linked,
         QStringLiteral("A link that someone else may have made is at \"Year 7 Study Guide.pdf\"")},
        {"the student's own 0666 file", hers,
         QStringLiteral("A file of another account's is at \"Study Guide.pdf\": choose another name")},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.name);
        const auto [status, said] = runAsTeacher(row.pdf);
        EXPECT_EQ(status, 1) << said.toStdString();
        EXPECT_TRUE(said.contains(row.told)) << said.toStdString();
        EXPECT_EQ(velquin::test::TextOf(notes).toStdString(), "private notes");
        EXPECT_EQ(velquin::test::TextOf(hers).toStdString(), "her work");
        EXPECT_TRUE(QFileInfo(linked).isSymLink());
        EXPECT_EQ(QDir(classFolder)
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)
                      .join(QLatin1Char('|'))
                      .toStdString(),
                  "Study Guide.pdf|Year 7 Study Guide.pdf")
            << "something was left in the class folder";
    }
    {
        SCOPED_TRACE("the teacher's own link in her own folder");
        const auto [status, said] = runAsTeacher(ownLink);
        EXPECT_EQ(status, 0) << said.toStdString();
        EXPECT_TRUE(QFileInfo(ownLink).isSymLink());
        EXPECT_FALSE(printtest::PageSizes(ownGuide).isEmpty()) << "the file the link names has no guide";
        EXPECT_EQ(velquin::test::TextOf(notes).toStdString(), "private notes");
    }
}

} // namespace
