// The print command around the dialogs: page setup first when none is stored, the
// print dialog, cancelling either, a failed printer reported once, and the analysis
// window's list printed through the hook.
#include "AlgebraCompKestal.h"
#include "FullDisk.h"
#include "MessageRecorder.h"
#include "Messages.h"
#include "OneExample.h"
#include "PreferenceWriter.h"
#include "PrintDialogs.h"
#include "PrintFixture.h"
#include "PrintJob.h"
#include "TempDir.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Texts print as text in test failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

using printtest::MessageRecorder;

class PrintCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        ChangePresentation1::SetMessagePresenter(&messages);
        AlgebraCompKestal::ResetProperties();
        printtest::LoadOneExample();
        pdf = home.filePath(QStringLiteral("out.pdf"));
        saved = PrintDialogs::Hooks();
        PrintDialogs::Hooks().pageSetup = [this](QPrinter&) {
            steps << QStringLiteral("setup");
            return confirmSetup;
        };
        PrintDialogs::Hooks().print = [this](QPrinter& printer, QString&) {
            steps << QStringLiteral("print");
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return confirmPrint;
        };
    }
    void TearDown() override {
        // A page setup the test stored is written behind the window: written before the
        // test's home goes, and its news told here, so that no later test hears of it.
        ChangePresentation1::AwaitPreferenceWrites(std::chrono::steady_clock::time_point::max());
        QCoreApplication::processEvents();
        PrintDialogs::Hooks() = saved;
        ChangePresentation1::SetMessagePresenter(nullptr);
    }
    velquin::test::TempHome home;
    MessageRecorder messages;
    PrintDialogs::Dialogs saved;
    QStringList steps;
    QString pdf;
    bool confirmSetup = true;
    bool confirmPrint = true;
};

TEST_F(PrintCommand, FirstPrintAsksForThePageSetupThenPrints) {
    PrintDialogs::PrintQuestionsAndAnswers();
    EXPECT_EQ(steps, QStringList({"setup", "print"}));
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(AlgebraCompKestal::P().sPageSetup.isEmpty());
    steps.clear();
    PrintDialogs::PrintQuestionsAndAnswers();
    EXPECT_EQ(steps, QStringList({"print"})) << "a stored page setup is not asked again";
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(PrintCommand, CancelledPageSetupPrintsNothingAndSaysNothing) {
    confirmSetup = false;
    PrintDialogs::PrintQuestionsAndAnswers();
    EXPECT_EQ(steps, QStringList({"setup"}));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(AlgebraCompKestal::P().sPageSetup.isEmpty());
}

TEST_F(PrintCommand, CancelledPrintDialogKeepsTheConfirmedPageSetup) {
    confirmPrint = false;
    PrintDialogs::PrintQuestionsAndAnswers();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(AlgebraCompKestal::P().sPageSetup.isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(PrintCommand, PrinterThatCannotBeOpenedIsReportedOnce) {
    pdf = home.filePath(QStringLiteral("no/such/folder/out.pdf"));
    PrintDialogs::PrintQuestionsAndAnswers();
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("A Printing Error Occurred.")});
}

TEST_F(PrintCommand, AnalysisTablePrintsThroughTheSameDialogs) {
    AlgebraCompKestal::P().sPageSetup = QStringLiteral("size=A4;orientation=landscape;margins=10,10,10,10");
    ChangePresentation1::AnalysisTable table =
        ChangePresentation1::MakeAnalysisTable({"Exercise", "Score", "Hidden Time"}, {{"1A", "80%", "12"}});
    PrintDialogs::PrintAnalysis(table);
    EXPECT_EQ(steps, QStringList({"print"}));
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = printtest::PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("80%")));
    EXPECT_FALSE(text.contains(QStringLiteral("Hidden")));
}

// The printouts of the print command, small and large.
struct Printout {
    const char* name;
    std::function<void()> print;
};
std::vector<Printout> printouts() {
    const ChangePresentation1::AnalysisTable small =
        ChangePresentation1::MakeAnalysisTable({"Exercise", "Score"}, {{"1A", "80%"}});
    QVector<QStringList> many;
    for (int row = 1; row <= 400; ++row)
        many << QStringList{QStringLiteral("Exercise %1").arg(row), QStringLiteral("%1%").arg(row % 101)};
    const ChangePresentation1::AnalysisTable large =
        ChangePresentation1::MakeAnalysisTable({"Exercise", "Score"}, many);
    return {
        {"question set", [] { PrintDialogs::PrintQuestionsAndAnswers(); }},
        {"small analysis", [small] { PrintDialogs::PrintAnalysis(small); }},
        {"large analysis", [large] { PrintDialogs::PrintAnalysis(large); }},
    };
}

QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

const QByteArray kOldPdf = "%PDF-1.4\n% the report printed last week\n%%EOF\n";

// A PDF that cannot be written whole (a full disk, a file-size limit) never replaces the
// old one: it stays byte for byte, nothing is left beside it, and the print error is
// shown once, for a small printout as for a large one.
TEST_F(PrintCommand, APdfThatCannotBeWrittenWholeKeepsTheOldPdf) {
    AlgebraCompKestal::P().sPageSetup = QStringLiteral("size=A4;orientation=portrait;margins=10,10,10,10");
    velquin::test::FullDisk disk;
    const QStringList ways =
        disk.Ready() ? QStringList{"size limit", "full disk"} : QStringList{"size limit"};
    for (const Printout& printout : printouts()) {
        for (const QString& way : ways) {
            SCOPED_TRACE(std::string(printout.name) + " with a " + way.toStdString());
            const bool full = way == QStringLiteral("full disk");
            const QString place = full ? disk.Folder() : home.filePath(QStringLiteral("limited"));
            QDir().mkpath(place);
            pdf = place + QStringLiteral("/report.pdf");
            writeBytes(pdf, kOldPdf);
            messages.shown.clear();
            messages.explained.clear();
            {
                std::optional<velquin::test::FileSizeLimit> limit;
                if (full)
                    disk.Fill();
                else
                    limit.emplace(2048);
                printout.print();
            }
            QFile::remove(place + QStringLiteral("/filler"));
            EXPECT_EQ(messages.shown, QStringList{QStringLiteral("A Printing Error Occurred.")});
            if (full)
                EXPECT_TRUE(messages.explained.value(0).contains(QStringLiteral("the disk is full")))
                    << messages.explained.value(0).toStdString();
            QFile kept(pdf);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), kOldPdf);
            EXPECT_EQ(namesIn(place), QStringList{QStringLiteral("report.pdf")});
        }
    }
}

// A PDF into a folder that cannot be written (a read-only mount; for a user, a folder
// without the right to write) is told with its reason, the folder named, not with the
// advice to look at Page Setup; the old PDF stays.
TEST_F(PrintCommand, APdfIntoAReadOnlyFolderSaysTheFolderIsReadOnly) {
    AlgebraCompKestal::P().sPageSetup = QStringLiteral("size=A4;orientation=portrait;margins=10,10,10,10");
    const QString place = home.filePath(QStringLiteral("readonly"));
    QDir().mkpath(place);
    pdf = place + QStringLiteral("/report.pdf");
    writeBytes(pdf, kOldPdf);
    bool mounted = false;
    if (::geteuid() == 0) {
        // Root writes anywhere the permissions say no: the folder is made read-only itself.
        mounted = ::mount(QFile::encodeName(place).constData(), QFile::encodeName(place).constData(), nullptr,
                          MS_BIND, nullptr) == 0 &&
                  ::mount(nullptr, QFile::encodeName(place).constData(), nullptr,
                          MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        if (!mounted) GTEST_SKIP() << "no read-only mount here";
    } else {
        ASSERT_TRUE(QFile::setPermissions(place, QFile::ReadOwner | QFile::ExeOwner));
    }
    messages.shown.clear();
    messages.explained.clear();
    PrintDialogs::PrintQuestionsAndAnswers();
    if (mounted)
        ::umount2(QFile::encodeName(place).constData(), MNT_DETACH);
    else
        QFile::setPermissions(place, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(messages.shown, QStringList{QStringLiteral("A Printing Error Occurred.")});
    const QString explained = messages.explained.value(0);
    EXPECT_TRUE(explained.contains(QStringLiteral("The PDF could not be saved in ") +
                                   QDir::toNativeSeparators(place) +
                                   QStringLiteral(": the folder is read-only")))
        << explained.toStdString();
    EXPECT_FALSE(explained.contains(QStringLiteral("Page Setup"))) << explained.toStdString();
    QFile kept(pdf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), kOldPdf);
}

// With room, a print over an old PDF replaces it with the whole new one and leaves
// nothing else beside it.
TEST_F(PrintCommand, APrintReplacesTheOldPdfWithAWholeOne) {
    AlgebraCompKestal::P().sPageSetup = QStringLiteral("size=A4;orientation=portrait;margins=10,10,10,10");
    const QString place = home.filePath(QStringLiteral("reports"));
    QDir().mkpath(place);
    pdf = place + QStringLiteral("/report.pdf");
    for (const Printout& printout : printouts()) {
        SCOPED_TRACE(printout.name);
        writeBytes(pdf, kOldPdf);
        messages.shown.clear();
        printout.print();
        EXPECT_TRUE(messages.shown.isEmpty());
        EXPECT_GE(printtest::PdfPages(pdf), 1);
        EXPECT_EQ(namesIn(place), QStringList{QStringLiteral("report.pdf")});
    }
}

// A PDF name that is a link (made with `ln -s`, relative to its folder) is followed as
// a save follows it: the print replaces the file the link names with the whole new
// PDF, the link stays as it was, and nothing is left in either folder.
TEST_F(PrintCommand, APrintThroughALinkReplacesTheFileItNamesAndKeepsTheLink) {
    AlgebraCompKestal::P().sPageSetup = QStringLiteral("size=A4;orientation=portrait;margins=10,10,10,10");
    const QString place = home.filePath(QStringLiteral("reports"));
    const QString elsewhere = home.filePath(QStringLiteral("elsewhere"));
    QDir().mkpath(place);
    QDir().mkpath(elsewhere);
    pdf = place + QStringLiteral("/report.pdf");
    const QString target = elsewhere + QStringLiteral("/report.pdf");
    ASSERT_EQ(::symlink("../elsewhere/report.pdf", QFile::encodeName(pdf).constData()), 0);
    for (const Printout& printout : printouts()) {
        SCOPED_TRACE(printout.name);
        writeBytes(target, kOldPdf);
        messages.shown.clear();
        printout.print();
        EXPECT_TRUE(messages.shown.isEmpty());
        EXPECT_TRUE(QFileInfo(pdf).isSymLink()) << "the link was replaced";
        EXPECT_EQ(QFile::symLinkTarget(pdf), target);
        QFile printed(target);
        ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
        EXPECT_NE(printed.readAll(), kOldPdf) << "the file the link names kept the old PDF";
        EXPECT_GE(printtest::PdfPages(target), 1);
        EXPECT_EQ(namesIn(place), QStringList{QStringLiteral("report.pdf")});
        EXPECT_EQ(namesIn(elsewhere), QStringList{QStringLiteral("report.pdf")});
    }
}

// Sets a file's modification time `seconds` into the past.
void ageFile(const QString& path, int seconds) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        f.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

// The hidden files that prints in the folder are writing or left behind.
QStringList printTemps(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral(".velquin-print-*.tmp")}, QDir::Files | QDir::Hidden);
}

// A print killed half-way (kill -9, a size limit) leaves its hidden file beside the
// target. The next print in that folder removes it once it is old and no print holds
// it; a young one, one that a print still holds, and every other file stay.
TEST_F(PrintCommand, APrintRemovesWhatAKilledPrintLeftBehindButNothingElse) {
    AlgebraCompKestal::P().sPageSetup = QStringLiteral("size=A4;orientation=portrait;margins=10,10,10,10");
    const QString place = home.filePath(QStringLiteral("reports"));
    QDir().mkpath(place);
    pdf = place + QStringLiteral("/report.pdf");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        ChangePresentation1::PrintPages(
            printer, [](ChangePresentation1::PrintTarget&) -> ChangePresentation1::PrintReport {
                ::_exit(0); // killed half-way through the pages
            });
        ::_exit(1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const QStringList killed = printTemps(place);
    ASSERT_EQ(killed.size(), 1) << "the killed print left its file";
    ageFile(place + QLatin1Char('/') + killed[0], 3600);

    const QStringList kept = {QStringLiteral(".velquin-print-young.tmp"),
                              QStringLiteral(".velquin-print-held.tmp"),
                              QStringLiteral(".velquin-save-old.tmp"),
                              QStringLiteral(".velquin-print-old.txt"),
                              QStringLiteral("old.tmp"),
                              QStringLiteral("notes.txt")};
    for (const QString& name : kept) {
        writeBytes(place + QLatin1Char('/') + name, "kept");
        if (name != QStringLiteral(".velquin-print-young.tmp"))
            ageFile(place + QLatin1Char('/') + name, 3600);
    }
    QFile held(place + QStringLiteral("/.velquin-print-held.tmp"));
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);

    PrintDialogs::PrintQuestionsAndAnswers();
    EXPECT_TRUE(messages.shown.isEmpty());
    QStringList expected = kept;
    expected << QStringLiteral("report.pdf");
    expected.sort();
    QStringList left = namesIn(place);
    left.sort();
    EXPECT_EQ(left, expected);
}

// A print that is still drawing its pages, however long it takes, is never taken for
// the leftover of a killed one by another print in the folder.
TEST_F(PrintCommand, AnotherPrintInTheFolderLeavesAPrintInProgressAlone) {
    const QString place = home.filePath(QStringLiteral("reports"));
    QDir().mkpath(place);
    QPrinter first(QPrinter::HighResolution);
    first.setOutputFormat(QPrinter::PdfFormat);
    first.setOutputFileName(place + QStringLiteral("/first.pdf"));
    QStringList during;
    ChangePresentation1::PrintPages(first, [&](ChangePresentation1::PrintTarget& target) {
        const QStringList inProgress = printTemps(place);
        EXPECT_EQ(inProgress.size(), 1);
        for (const QString& name : inProgress)
            ageFile(place + QLatin1Char('/') + name, 3600);
        QPrinter second(QPrinter::HighResolution);
        second.setOutputFormat(QPrinter::PdfFormat);
        second.setOutputFileName(place + QStringLiteral("/second.pdf"));
        ChangePresentation1::PrintPages(second, [](ChangePresentation1::PrintTarget& t) {
            t.G().DrawString(QStringLiteral("second"), 10, 20);
            return ChangePresentation1::PrintReport{1, {}};
        });
        during = printTemps(place);
        target.G().DrawString(QStringLiteral("first"), 10, 20);
        return ChangePresentation1::PrintReport{1, {}};
    });
    EXPECT_EQ(during.size(), 1) << "the print in progress lost its file";
    EXPECT_GE(printtest::PdfPages(place + QStringLiteral("/first.pdf")), 1);
    EXPECT_GE(printtest::PdfPages(place + QStringLiteral("/second.pdf")), 1);
    EXPECT_EQ(namesIn(place), QStringList({QStringLiteral("first.pdf"), QStringLiteral("second.pdf")}));
}

} // namespace
