// Opening pages and documents on this desktop: whether something showed them is judged
// by how the desktop's opener ended, and a page that nothing showed is reported with the
// no-browser message. Stand-in openers on a search path of their own take the place of
// xdg-open.
#include "DesktopServices.h"
#include "HelpPages.h"
#include "ShellFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using velquin::test::ShellFixture;
using velquin::test::TempDir;

namespace {

// A folder holding stand-in programs, put first on the search path for the test.
class StandInPrograms {
  public:
    StandInPrograms() : m_oldPath(qgetenv("PATH")) {
        qputenv("PATH", (m_dir.path() + QStringLiteral(":/usr/bin:/bin")).toLocal8Bit());
    }
    ~StandInPrograms() { qputenv("PATH", m_oldPath); }
    // A shell script of that name that runs `body`.
    QString add(const QString& name, const QByteArray& body) const {
        const QString path = m_dir.writeFile(name, "#!/bin/sh\n" + body + "\n");
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        return path;
    }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

  private:
    TempDir m_dir;
    QByteArray m_oldPath;
};

bool waitFor(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 10000)
        QTest::qWait(10);
    return condition();
}

// Every opener started has ended and been let go (each is the application's child
// until then), so nothing more can be told of it.
bool openersEnded() {
    return waitFor([] {
        return QCoreApplication::instance()->findChildren<QProcess*>(Qt::FindDirectChildrenOnly).isEmpty();
    });
}

class DesktopOpener : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        writeResource(QStringLiteral("book/index.html"), "<html></html>");
        // A desktop that names a default browser, as a system can while opening fails.
        programs.add(QStringLiteral("xdg-mime"), "echo firefox.desktop");
    }
    // The program's own opener, with this fixture's recorder for its messages.
    void installDesktopOpener() {
        DesktopServices::Install();
        ChangePresentation1::SetMessagePresenter(&recorder);
    }
    void openTextbook() {
        ChangePresentation1::LaunchHTMLpage(fw::FolderItem(resourcesPath(QStringLiteral("book/index.html"))),
                                            QStringLiteral("Support Material Contents"));
    }
    StandInPrograms programs;
};

// xdg-open with no browser or PDF viewer installed ends with "no method available"
// (status 3): the user is told that nothing could show the page, and what is missing: a
// web browser for a web page, a program that shows PDF documents for the Study Guide.
TEST_F(DesktopOpener, AnOpenerThatFailsSaysWhatCouldNotShowIt) {
    programs.add(QStringLiteral("xdg-open"), "echo \"xdg-open: no method available\" >&2\nexit 3");
    writeResource(QStringLiteral("Year 7 Study Guide.pdf"), "%PDF-1.4");
    installDesktopOpener();
    const struct {
        const char* name;
        std::function<void()> command;
        const char* target;
        const char* headline;
        const char* title;
    } cases[] = {
        {"textbook page", [this] { openTextbook(); }, "book/index.html", "Unable to Open the Page.",
         "No Web Browser"},
        {"study guide", [] { ChangePresentation1::OpenStudyGuide(); }, "Year 7 Study Guide.pdf",
         "Unable to Open the Study Guide.", "No PDF Viewer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.shown.clear();
        c.command();
        ASSERT_TRUE(waitFor([this] { return !recorder.shown.empty(); })) << "nothing was reported";
        ASSERT_TRUE(openersEnded());
        ASSERT_EQ(recorder.shown.size(), 1u);
        EXPECT_EQ(recorder.shown[0].message.message, QString::fromLatin1(c.headline));
        EXPECT_EQ(recorder.shown[0].message.title, QString::fromLatin1(c.title));
        EXPECT_TRUE(
            recorder.shown[0].message.explanation.contains(resourcesPath(QString::fromLatin1(c.target))));
    }
}

// How the opener ended decides: a clean exit is a shown page; a failing status, a crash
// or an opener that cannot be started is not. Each outcome is told exactly once.
TEST_F(DesktopOpener, TheOpenersEndingDecidesWhetherThePageShowed) {
    const struct {
        const char* name;
        const char* body; // nullptr: no such program
        bool shown;
    } cases[] = {
        {"a browser opened it", "exit 0", true},
        {"no method available", "echo \"xdg-open: no method available\" >&2\nexit 3", false},
        {"the action failed", "exit 4", false},
        {"the opener crashed", "kill -SEGV $$", false},
        {"no opener", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString opener = c.body ? programs.add(QStringLiteral("opener"), c.body)
                                      : programs.filePath(QStringLiteral("missing-opener"));
        QList<bool> told;
        DesktopServices::OpenWith(opener, resourcesPath(QStringLiteral("book/index.html")),
                                  [&told](bool shown) { told << shown; });
        ASSERT_TRUE(openersEnded());
        EXPECT_EQ(told, QList<bool>{c.shown});
    }
}

// The target reaches the opener whole, as its one argument, spaces and all; no shell
// reads it on the way.
TEST_F(DesktopOpener, TheTargetIsTheOpenersOneArgument) {
    const QString record = home->filePath(QStringLiteral("arguments.txt"));
    const QString opener = programs.add(QStringLiteral("opener"),
                                        "printf '%s\\n' \"$#\" \"$@\" > \"" + record.toLocal8Bit() + "\"");
    const QString guide = resourcesPath(QStringLiteral("Year 7 Study Guide; $(echo x).pdf"));
    bool done = false;
    DesktopServices::OpenWith(opener, guide, [&done](bool) { done = true; });
    ASSERT_TRUE(waitFor([&done] { return done; }));
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLocal8Bit(file.readAll()), QStringLiteral("1\n") + guide + QStringLiteral("\n"));
}

// With an opener that shows the page nothing is reported; the home page reports nothing
// even when nothing shows it.
TEST_F(DesktopOpener, OnlyAPageThatNothingShowedIsReported) {
    const QString record = home->filePath(QStringLiteral("opened.txt"));
    programs.add(QStringLiteral("xdg-open"), "echo \"$1\" >> \"" + record.toLocal8Bit() + "\"");
    installDesktopOpener();
    openTextbook();
    ASSERT_TRUE(openersEnded());
    EXPECT_TRUE(QFileInfo(record).size() > 0) << "the opener was not run";
    EXPECT_TRUE(recorder.shown.empty());

    programs.add(QStringLiteral("xdg-open"), "exit 3");
    ChangePresentation1::HomePage(QStringLiteral("https://velquin.example.org"));
    ASSERT_TRUE(openersEnded());
    EXPECT_TRUE(recorder.shown.empty());
}

} // namespace
