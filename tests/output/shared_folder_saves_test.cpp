// A teacher's PDF and revision template saved into a class folder (root:class 3770: sticky,
// but not open to all, so the kernel's protection of links does not apply) where a student
// put a link at the name, to the teacher's private file, or a file of her own: refused and
// told as what stands there, the teacher's file untouched, the student's link or file as it
// was. Real distinct users: the student plants, the teacher saves. And the program's exit
// lets a PDF save on a share that answers finish within its bound.
#include "DelayedHome.h"
#include "PdfFileSave.h"
#include "RevisionTemplate.h"
#include "ScoresCsv.h"
#include "SpecialFiles.h"
#include "TempDir.h"
#include "fw_classfolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using velquin::test::TempDir;
using velquin::test::TestUser;
using velquin::test::TextAsUser;
using velquin::test::TextOf;

namespace {

constexpr gid_t kClass = 61720;
const TestUser kStudent{61721, 61721, {kClass}};
const TestUser kTeacher{61723, 61723, {kClass}};
const QString kOk = QStringLiteral("ok");

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// Writes `bytes` to a new file; kOk or why not.
QString written(const QString& path, const QByteArray& bytes, mode_t mode) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return QStringLiteral("not written");
    f.close();
    ::chmod(native(path).constData(), mode);
    return kOk;
}

// Waits for the save to end, a bounded time; how it ended, as the window is told it.
QString endOf(ChangePresentation1::PdfFileSave& save) {
    QElapsedTimer since;
    since.start();
    while (!save.Done() && since.elapsed() < 20000)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!save.Done()) return QStringLiteral("still going");
    const std::optional<QString> failure = save.Failure();
    if (!failure) return QStringLiteral("saved");
    return (save.NameRefused() ? QStringLiteral("refused: ") : QStringLiteral("failed: ")) + *failure;
}

class SharedFolderSaves : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as several users";
        shared.emplace(tmp.path(), kClass, kTeacher);
        teacherHome = shared->teacherHome;
        notes = shared->notes;
        classFolder = shared->classFolder;
        fw::SetClassFolder(classFolder);
    }
    void TearDown() override { fw::SetClassFolder({}); }
    // What the student leaves at the name: a link to the teacher's notes, or her own file.
    void plant(const QString& path, bool link) {
        const QString name = QFileInfo(path).fileName();
        ASSERT_EQ(link ? shared->LinkToNotes(kStudent, name) : shared->FileOfHers(kStudent, name), kOk);
    }
    // The student's link or file is as she left it, and the teacher's notes are untouched.
    void expectUntouched(const QString& path, bool link) {
        struct stat st {};
        ASSERT_EQ(::lstat(native(path).constData(), &st), 0);
        EXPECT_EQ(bool(S_ISLNK(st.st_mode)), link);
        EXPECT_EQ(st.st_uid, kStudent.uid);
        if (!link) {
            EXPECT_EQ(TextOf(path), QStringLiteral("her work"));
        }
        EXPECT_EQ(TextOf(notes), QStringLiteral("private notes"));
        EXPECT_EQ(QDir(classFolder).entryList({QStringLiteral(".velquin-*")}, QDir::Files | QDir::Hidden),
                  QStringList{})
            << "a hidden file was left";
    }
    struct Row {
        const char* name;
        bool link;
        const char* told; // the start of what the teacher is told
    };
    static constexpr Row kRows[] = {
        {"the student's link to the teacher's notes", true, "A link that someone else may have made is at"},
        {"the student's own 0666 file", false, "A file of another account's is at"},
    };
    TempDir tmp;
    std::optional<velquin::test::ClassFolderWithNotes> shared;
    QString teacherHome;
    QString notes;
    QString classFolder;
};

TEST_F(SharedFolderSaves, APdfSavedAtAStudentsLinkOrFileIsRefusedAsWhatStandsThere) {
    int n = 0;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        const QString pdf = classFolder + QStringLiteral("/Worksheet %1.pdf").arg(++n);
        plant(pdf, row.link);
        const QString ended = TextAsUser(kTeacher, [&] {
            const QString drawn = teacherHome + QStringLiteral("/drawn%1.pdf").arg(n);
            if (written(drawn, "%PDF-1.4 drawn pages", 0600) != kOk) return QStringLiteral("no drawn file");
            const int fd = ::open(native(drawn).constData(), O_RDONLY | O_CLOEXEC);
            ChangePresentation1::PdfFileSave save(fd, pdf);
            return endOf(save);
        });
        EXPECT_TRUE(ended.startsWith(QStringLiteral("refused: ") + QString::fromLatin1(row.told)))
            << ended.toStdString();
        EXPECT_TRUE(ended.contains(QStringLiteral("\"Worksheet %1.pdf\"").arg(n)) &&
                    ended.endsWith(QStringLiteral(": choose another name")))
            << ended.toStdString();
        expectUntouched(pdf, row.link);
    }
}

TEST_F(SharedFolderSaves, ARevisionTemplateSavedAtAStudentsLinkOrFileIsRefusedAsWhatStandsThere) {
    int n = 0;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        const QString file = classFolder + QStringLiteral("/Yr7Rev_Ch1_Topic%1_Fractions.txt").arg(++n);
        plant(file, row.link);
        // The window's look before the save, and the save itself, which a link planted
        // after that look reaches.
        const QString told = TextAsUser(kTeacher, [&] {
            RevisionTemplate::Template t;
            t.name = QStringLiteral("Fractions");
            const std::optional<RevisionTemplate::Problem> looked =
                RevisionTemplate::RefusedAtName(fw::FolderItem(file));
            const std::optional<RevisionTemplate::Problem> saved =
                RevisionTemplate::Write(fw::FolderItem(file), t, true);
            if (!looked || !saved) return QStringLiteral("not refused");
            if (looked->explanation != saved->explanation) return QStringLiteral("told two ways");
            return saved->explanation;
        });
        EXPECT_TRUE(told.startsWith(QString::fromLatin1(row.told))) << told.toStdString();
        expectUntouched(file, row.link);
    }
}

// The analysis's CSV export to a name in the class folder: neither the student's link nor her
// file is written through or replaced.
TEST_F(SharedFolderSaves, ACsvExportAtAStudentsLinkOrFileIsRefused) {
    int n = 0;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        const QString file = classFolder + QStringLiteral("/Year 7 Scores %1.csv").arg(++n);
        plant(file, row.link);
        EXPECT_EQ(TextAsUser(kTeacher,
                             [&] {
                                 int code = 0;
                                 return Results::WriteCsvFile(fw::FolderItem(file), QStringLiteral("a,b\r\n"),
                                                              &code)
                                            ? QStringLiteral("written")
                                            : QStringLiteral("refused");
                             }),
                  QStringLiteral("refused"));
        expectUntouched(file, row.link);
    }
}

// SIGTERM at a logout comes as a PDF is being saved on a share that answers every operation
// within 200 ms: the exit's wait lets it land whole, and no hidden file is left.
TEST(PdfSaveAtTheExit, TheExitsWaitLetsASaveOnAShareThatAnswersLand) {
    DelayedHome share(200);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    const QString folder = share.Path() + QStringLiteral("/reports");
    ASSERT_TRUE(QDir().mkpath(folder));
    TempDir local;
    const QByteArray pages(200000, 'x');
    ASSERT_EQ(written(local.filePath(QStringLiteral("drawn.pdf")), pages, 0600), kOk);
    const int fd =
        ::open(native(local.filePath(QStringLiteral("drawn.pdf"))).constData(), O_RDONLY | O_CLOEXEC);
    {
        ChangePresentation1::PdfFileSave save(fd, folder + QStringLiteral("/sheet.pdf"));
        // The window is gone and the program ends while the save is half-way.
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        EXPECT_FALSE(save.Done()) << "the save was over before the exit";
    }
    EXPECT_TRUE(
        ChangePresentation1::AwaitPdfSaves(std::chrono::steady_clock::now() + std::chrono::seconds(8)));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("sheet.pdf")});
    EXPECT_EQ(QFileInfo(folder + QStringLiteral("/sheet.pdf")).size(), pages.size());
}

// The program ends while a PDF save waits on a share that has stopped: the exit's wait gives
// up at its bound and notes the save, and what the next start reads of the note names the
// PDF, once (the note goes).
TEST(PdfSaveAtTheExit, ASaveTheExitCannotFinishIsNotedForTheNextStart) {
    DelayedHome share(100);
    if (!share.Failure().isEmpty()) GTEST_SKIP() << share.Failure().toStdString();
    const QString folder = share.Path() + QStringLiteral("/reports");
    ASSERT_TRUE(QDir().mkpath(folder));
    TempDir local;
    ASSERT_EQ(written(local.filePath(QStringLiteral("drawn.pdf")), QByteArray(300000, 'x'), 0600), kOk);
    const QString note = local.filePath(QStringLiteral("Unfinished PDF Saves.txt"));
    const int fd =
        ::open(native(local.filePath(QStringLiteral("drawn.pdf"))).constData(), O_RDONLY | O_CLOEXEC);
    ChangePresentation1::PdfFileSave save(fd, folder + QStringLiteral("/sheet.pdf"));
    // Stopped once the hidden file is there, as the server's own disk shows it.
    const QDir source(share.Source() + QStringLiteral("/reports"));
    QElapsedTimer since;
    since.start();
    while (source.entryList({QStringLiteral(".velquin-print-*")}, QDir::Files | QDir::Hidden).isEmpty() &&
           since.elapsed() < 15000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    share.Stop();
    EXPECT_FALSE(ChangePresentation1::AwaitPdfSaves(
        std::chrono::steady_clock::now() + std::chrono::milliseconds(300), note));
    EXPECT_TRUE(QFileInfo::exists(note)) << "nothing was noted";
    // This process lives on: the save is given up, and drops its hidden file once the share
    // answers, as a run that ended cannot.
    save.GiveUp();
    share.Resume();
    since.restart();
    while (!source.entryList(QDir::Files | QDir::Hidden).isEmpty() && since.elapsed() < 15000)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(ChangePresentation1::SettleUnfinishedPdfSaves(note),
              QStringList{folder + QStringLiteral("/sheet.pdf")});
    EXPECT_FALSE(QFileInfo::exists(note));
    EXPECT_EQ(ChangePresentation1::SettleUnfinishedPdfSaves(note), QStringList{}) << "told twice";
}

// A note is outside input: of what it names, only a print's hidden file that is the user's and
// no writer holds is removed; a file of any other name, a hidden file a writer still holds
// and a line whose folder is not a whole path stay.
TEST(PdfSaveAtTheExit, TheNextStartRemovesOnlyTheHiddenFilesOfPrintsNoWriterHolds) {
    TempDir local;
    const QString folder = local.filePath(QStringLiteral("reports"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* name : {".velquin-print-left.tmp", ".velquin-print-held.tmp", "notes.txt"})
        ASSERT_EQ(written(folder + QLatin1Char('/') + QString::fromLatin1(name), "bytes", 0600), kOk);
    const int held =
        ::open(native(folder + QStringLiteral("/.velquin-print-held.tmp")).constData(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const auto line = [](const QString& dir, const char* pdf, const char* temp) {
        return dir.toUtf8().toBase64() + '\t' + QByteArray(pdf).toBase64() + '\t' +
               QByteArray(temp).toBase64() + '\n';
    };
    const QString note = local.filePath(QStringLiteral("note.txt"));
    ASSERT_EQ(written(note,
                      line(folder, "a.pdf", ".velquin-print-left.tmp") +
                          line(folder, "b.pdf", ".velquin-print-held.tmp") +
                          line(folder, "c.pdf", "notes.txt") +
                          line(QStringLiteral("reports"), "d.pdf", ".velquin-print-x.tmp") +
                          "not a line of the note\n",
                      0600),
              kOk);
    EXPECT_EQ(ChangePresentation1::SettleUnfinishedPdfSaves(note),
              (QStringList{folder + QStringLiteral("/a.pdf"), folder + QStringLiteral("/b.pdf"),
                           folder + QStringLiteral("/c.pdf")}));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".velquin-print-held.tmp"), QStringLiteral("notes.txt")}));
    ::close(held);
}

// Two starts at once (two programs of hers) find the same note: it is told by one of them.
TEST(PdfSaveAtTheExit, TwoStartsAtOnceTellANoteOnce) {
    TempDir local;
    const QString note = local.filePath(QStringLiteral("note.txt"));
    const QByteArray line = local.path().toUtf8().toBase64() + '\t' + QByteArray("a.pdf").toBase64() + '\t' +
                            QByteArray(".velquin-print-x.tmp").toBase64() + '\n';
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(written(note, line, 0600), kOk);
        std::atomic<int> ready{0};
        QStringList told[2];
        std::thread starts[2];
        for (int k = 0; k < 2; ++k)
            starts[k] = std::thread([&, k] {
                ++ready;
                while (ready < 2) {
                }
                told[k] = ChangePresentation1::SettleUnfinishedPdfSaves(note);
            });
        for (std::thread& t : starts)
            t.join();
        ASSERT_EQ(told[0].size() + told[1].size(), 1) << "told by both starts, or by none";
        ASSERT_FALSE(QFileInfo::exists(note));
    }
    EXPECT_EQ(QDir(local.path()).entryList(QDir::Files | QDir::Hidden), QStringList{})
        << "nothing left behind";
}

// A start that takes the note while an exit is still writing it (the exit holds the note's
// append lock as it writes): the note is read once the exit has let it go, its line in it.
TEST(PdfSaveAtTheExit, ANoteStillBeingWrittenIsReadWhole) {
    TempDir local;
    const QString note = local.filePath(QStringLiteral("note.txt"));
    const QByteArray line = local.path().toUtf8().toBase64() + '\t' + QByteArray("a.pdf").toBase64() + '\t' +
                            QByteArray(".velquin-print-x.tmp").toBase64() + '\n';
    const int exitFd =
        ::open(QFile::encodeName(note).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    ASSERT_GE(exitFd, 0);
    ASSERT_EQ(::flock(exitFd, LOCK_EX), 0);
    QStringList told;
    std::thread start([&] { told = ChangePresentation1::SettleUnfinishedPdfSaves(note); });
    // The start has taken the note by its rename, and opened it.
    QElapsedTimer waited;
    waited.start();
    while (QFileInfo::exists(note) && waited.elapsed() < 5000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(QFileInfo::exists(note)) << "the start never took the note";
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(::write(exitFd, line.constData(), size_t(line.size())), ssize_t(line.size()));
    ::flock(exitFd, LOCK_UN);
    ::close(exitFd);
    start.join();
    EXPECT_EQ(told, QStringList{QDir::toNativeSeparators(local.filePath(QStringLiteral("a.pdf")))});
}

} // namespace
