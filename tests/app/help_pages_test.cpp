// The manual, the study guide and the reading pages: which file is opened, and the
// message when it cannot be.
#include "AlgebraCompKestal.h"
#include "Folders.h"
#include "HelpPages.h"
#include "SaveFolders.h"
#include "ShellFixture.h"

#include <QDir>
#include <QFileInfo>
#include <functional>

using velquin::test::ShellFixture;

namespace {

// The commands under test leave their result in two places: a message goes to recorder.shown, and
// the path or address to open goes to opened. Nothing is really launched, so a test can provoke
// the message for a missing page, write that page below the resources path and run the same
// command again.
class HelpPages : public ShellFixture {};

// Three states are tried in turn: a resources folder without the manual, one with it, and no
// resources folder at all. The first and the last must end in the same headline, so the user gets
// a message about the manual in either case.
TEST_F(HelpPages, ManualOpensItsStartPageOrReportsItMissing) {
    ChangePresentation1::OpenAppleHelp();
    // The size is asserted, not just expected, because the lines below index the first entry and
    // must not run on an empty list.
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].message.message, QStringLiteral("Missing User's Manual"));
    EXPECT_EQ(recorder.shown[0].message.title, QStringLiteral("File Missing..."));
    EXPECT_EQ(recorder.shown[0].message.explanation,
              QStringLiteral(
                  "The User's Manual could not be found.  It may have been accidentally erased by an "
                  "administrator.  Reinstalling the software is recommended to restore the User's Manual."));
    EXPECT_TRUE(opened.isEmpty());

    writeResource(QStringLiteral("MacHelpYear7/index.html"), "<html></html>");
    // The message from the first call has to go, or the check that the second call shows none
    // would fail.
    recorder.shown.clear();
    ChangePresentation1::OpenAppleHelp();
    EXPECT_TRUE(recorder.shown.empty());
    EXPECT_EQ(opened, QStringList({resourcesPath(QStringLiteral("MacHelpYear7/index.html"))}));

    removeResources();
    ChangePresentation1::OpenAppleHelp();
    EXPECT_EQ(recorder.headlines(), QStringList({QStringLiteral("Missing User's Manual")}));
}

// The list opened is compared as a whole at the end. One path in it therefore proves two things:
// the second call opened the guide, and the first, with the guide missing, opened nothing.
TEST_F(HelpPages, StudyGuide) {
    ChangePresentation1::OpenStudyGuide();
    EXPECT_EQ(recorder.headlines(), QStringList({QStringLiteral("Unable to find the Study Guide.")}));
    EXPECT_EQ(recorder.shown[0].message.title, QStringLiteral("File Not Found"));
    EXPECT_EQ(
        recorder.shown[0].message.explanation,
        QStringLiteral("The Study Guide could not be located.  It may have been accidentally removed by an "
                       "administrator or user."));
    writeResource(QStringLiteral("Year 7 Study Guide.pdf"), "%PDF-1.4");
    ChangePresentation1::OpenStudyGuide();
    EXPECT_EQ(opened, QStringList({resourcesPath(QStringLiteral("Year 7 Study Guide.pdf"))}));
}

// The title passed in becomes part of both the headline and the explanation: "Support Reading"
// gives "Unable to find the Support Reading Page." A null item is handled as a page that was not
// found.
TEST_F(HelpPages, ReadingPageMessagesNameThePageTitle) {
    ChangePresentation1::LaunchHTMLpage(fw::FolderItem(), QStringLiteral("Support Reading"));
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].message.message, QStringLiteral("Unable to find the Support Reading Page."));
    EXPECT_EQ(recorder.shown[0].message.title, QStringLiteral("File Not Found"));
    EXPECT_EQ(recorder.shown[0].message.explanation,
              QStringLiteral(
                  "The Support Reading page could not be located in the standard folder.  It may have "
                  "been accidentally removed by an administrator or user or you may not have read access "
                  "to the directory that the file is located in."));
    writeResource(QStringLiteral("book/index.html"), "<html></html>");
    ChangePresentation1::LaunchHTMLpage(fw::FolderItem(resourcesPath(QStringLiteral("book/index.html"))),
                                        QStringLiteral("Support Material Contents"));
    EXPECT_EQ(opened, QStringList({resourcesPath(QStringLiteral("book/index.html"))}));
}

// The chapter comes from the three letters after the first character of the question code. An
// empty folder name in the table means that the code belongs to no chapter.
TEST_F(HelpPages, ChapterFoldersAndTheSymbolsPage) {
    struct Row {
        const char* code;
        const char* folder;
    };
    const Row rows[] = {{"QWHO24", "ch01_whole"},
                        {"QFDE12", "ch07_linear"},
                        {"QSLG15", "ch15_linear"},
                        {"QVOL3", "ch14_volume"},
                        {"QMIS1", ""},
                        {"", ""}};
    // mid(1, 3) takes "WHO" out of "QWHO24". For the empty code it returns an empty string, so the
    // lookup must also cope with being given nothing.
    for (const auto& r : rows)
        EXPECT_EQ(UF::BookChapterFolderName(QString::fromLatin1(r.code).mid(1, 3)),
                  QString::fromLatin1(r.folder))
            << r.code;

    auto& K = AlgebraCompKestal::P();
    K.SetQuestion = QStringLiteral("QFDE12");
    // The code has a chapter, ch07_linear, but its folder is not on the disk yet, so the item is
    // null and the symbols page is reported as missing.
    EXPECT_TRUE(UF::GetBookChapterFolderItem().IsNull());
    ChangePresentation1::Glossary();
    EXPECT_EQ(recorder.headlines(), QStringList({QStringLiteral("Unable to find the Symbols Page.")}));

    // Writing the page also makes the chapter folder above it, so this one step gives both the
    // lookup below and Glossary something to find.
    writeResource(QStringLiteral("book/year7/ch07_linear/symbols/symbols.htm"), "<html></html>");
    EXPECT_EQ(UF::GetBookChapterFolderItem().Path(), resourcesPath(QStringLiteral("book/year7/ch07_linear")));
    ChangePresentation1::Glossary();
    EXPECT_EQ(opened,
              QStringList({resourcesPath(QStringLiteral("book/year7/ch07_linear/symbols/symbols.htm"))}));
    // "MIS" has no chapter, so the answer is null again even though the folder of another chapter
    // now exists.
    K.SetQuestion = QStringLiteral("QMIS4");
    EXPECT_TRUE(UF::GetBookChapterFolderItem().IsNull());
}

// Where the desktop opens nothing (no web browser or viewer installed), the user is
// told so instead of the command seeming to do nothing: a web page asks for a web
// browser, the Study Guide (a PDF document) for a program that shows it.
TEST_F(HelpPages, APageThatNothingCanOpenIsReported) {
    // All four pages are put in place first. A message in this test can then only come from the
    // opener, not from the check for a missing file.
    writeResource(QStringLiteral("MacHelpYear7/index.html"), "<html></html>");
    writeResource(QStringLiteral("Year 7 Study Guide.pdf"), "%PDF-1.4");
    writeResource(QStringLiteral("book/year7/ch07_linear/symbols/symbols.htm"), "<html></html>");
    writeResource(QStringLiteral("book/index.html"), "<html></html>");
    AlgebraCompKestal::P().SetQuestion = QStringLiteral("QFDE12");
    // Element 0 is the headline and element 1 the title; the checks at the end of the test read
    // them by these positions.
    const char* const webPage[] = {"Unable to Open the Page.", "No Web Browser"};
    const char* const pdf[] = {"Unable to Open the Study Guide.", "No PDF Viewer"};
    // Every row is run once for each outcome, so a new command needs just one row here: what to
    // call, which page it opens and which report it gives.
    struct Row {
        const char* name;
        std::function<void()> command;
        const char* page;
        const char* const* report; // headline and title when nothing opens it
    } rows[] = {
        {"manual", [] { ChangePresentation1::OpenAppleHelp(); }, "MacHelpYear7/index.html", webPage},
        {"study guide", [] { ChangePresentation1::OpenStudyGuide(); }, "Year 7 Study Guide.pdf", pdf},
        {"symbols", [] { ChangePresentation1::Glossary(); }, "book/year7/ch07_linear/symbols/symbols.htm",
         webPage},
        {"reading page",
         [this] {
             ChangePresentation1::LaunchHTMLpage(
                 fw::FolderItem(resourcesPath(QStringLiteral("book/index.html"))),
                 QStringLiteral("Support Material Contents"));
         },
         "book/index.html", webPage},
    };
    // The opener may know at once that nothing opens, or only when the desktop's opener
    // has ended; either way the page is reported, and only then.
    enum class Outcome { Opens, FailsAtOnce, FailsLater };
    const struct {
        Outcome outcome;
        const char* name;
    } outcomes[] = {{Outcome::Opens, " opens"},
                    {Outcome::FailsAtOnce, " opens nothing"},
                    {Outcome::FailsLater, " opens nothing, known later"}};
    for (const auto& o : outcomes) {
        const bool opens = o.outcome == Outcome::Opens;
        // This holds the callback handed to the opener until the test chooses to run it. It lives
        // outside the opener so that the loop below can reach it.
        std::function<void()> later;
        // The opener is set anew for each outcome, since it refers to this round's o and later and
        // must not be called once the round is over.
        ChangePresentation1::SetDocumentOpener(
            [this, &o, &later](const QString& target, bool, std::function<void()> notShown) {
                opened << target;
                // For a late failure the callback is kept and the opener still returns true, as if
                // the page had opened. For a failure at once it returns false and the callback is
                // not kept.
                if (o.outcome == Outcome::FailsLater) later = std::move(notShown);
                return o.outcome != Outcome::FailsAtOnce;
            });
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.name) + o.name);
            recorder.shown.clear();
            opened.clear();
            // Without this reset, a command that passed no callback could go unnoticed, because
            // the one from the row before would still be here.
            later = nullptr;
            r.command();
            EXPECT_EQ(opened, QStringList({resourcesPath(QString::fromLatin1(r.page))}));
            if (o.outcome == Outcome::FailsLater) {
                // The opener has returned true by now, so a message at this point would be too
                // early. It may come only from the callback that is run next.
                EXPECT_TRUE(recorder.shown.empty()) << "reported before the opener ended";
                // Calling an empty std::function throws, so the test stops here if the command
                // gave no callback.
                ASSERT_TRUE(later);
                later();
            }
            if (opens) {
                EXPECT_TRUE(recorder.shown.empty());
            } else {
                // Exactly one message is wanted on both ways of failing. For a page that opens,
                // the branch above wants none.
                ASSERT_EQ(recorder.shown.size(), 1u);
                EXPECT_EQ(recorder.shown[0].message.message, QString::fromLatin1(r.report[0]));
                EXPECT_EQ(recorder.shown[0].message.title, QString::fromLatin1(r.report[1]));
                // The explanation must hold the full path, so that the user can find the page and
                // open it by hand.
                EXPECT_TRUE(recorder.shown[0].message.explanation.contains(
                    resourcesPath(QString::fromLatin1(r.page))));
            }
        }
    }
}

TEST_F(HelpPages, ReadingLinksGoToTheEditionsRoutine) {
    // The routines below add to this list, so it shows both which of them ran and in what order.
    QStringList called;
    ChangePresentation1::SetRelevantLinksRoutine(QStringLiteral("year7"),
                                                 [&] { called << QStringLiteral("7"); });
    ChangePresentation1::SetRelevantLinksRoutine(QStringLiteral("year8"),
                                                 [&] { called << QStringLiteral("8"); });
    auto& K = AlgebraCompKestal::P();
    // Version has not been touched by this test yet, and the expected "7" shows that it starts as
    // "year7". The third call, with "other", has no routine to go to and must do nothing, so the
    // list ends with two entries.
    ChangePresentation1::RelevantLinks();
    K.Version = QStringLiteral("year8");
    ChangePresentation1::RelevantLinks();
    K.Version = QStringLiteral("other");
    ChangePresentation1::RelevantLinks();
    EXPECT_EQ(called, QStringList({QStringLiteral("7"), QStringLiteral("8")}));
    // Both routines refer to the local list called, which ends with this test. Empty functions
    // take their place so that a later RelevantLinks does not call into it.
    ChangePresentation1::SetRelevantLinksRoutine(QStringLiteral("year7"), {});
    ChangePresentation1::SetRelevantLinksRoutine(QStringLiteral("year8"), {});
}

// The address reaches the opener unchanged and is not looked up as a file.
TEST_F(HelpPages, HomePageOpensTheAddress) {
    ChangePresentation1::HomePage(QStringLiteral("https://velquin.example.org"));
    EXPECT_EQ(opened, QStringList({QStringLiteral("https://velquin.example.org")}));
}

// The home page reports nothing when nothing shows it, at once or later.
TEST_F(HelpPages, AHomePageThatNothingShowsIsNotReported) {
    for (const bool atOnce : {true, false}) {
        SCOPED_TRACE(atOnce ? "at once" : "later");
        ChangePresentation1::SetDocumentOpener(
            [atOnce](const QString&, bool, std::function<void()> notShown) {
                // The two ways of failing are kept apart: at once means returning false without
                // using the callback, later means running the callback and returning true. The
                // callback is tested first because it may be empty, and calling an empty one would
                // throw.
                if (!atOnce && notShown) notShown();
                return !atOnce;
            });
        ChangePresentation1::HomePage(QStringLiteral("https://velquin.example.org"));
        EXPECT_TRUE(recorder.shown.empty());
    }
}

} // namespace

namespace {

// The resources folder shipped with the program, as the build puts it beside the program:
// its settings folder is empty, as an installation's is, and the shipped settings beside
// it give a quiet first start with the standard save; the manual and the book's contents
// are there.
class ShippedResources : public ShellFixture {
  protected:
    // The base class is set up first, so that the program file named here replaces whatever was
    // set before it. From then on the resources are looked for beside the built program.
    void SetUp() override {
        ShellFixture::SetUp();
        UF::SetExecutableFileForTesting(QStringLiteral(VELQUIN_PROGRAM_FILE));
        shipped =
            QFileInfo(QStringLiteral(VELQUIN_PROGRAM_FILE)).absolutePath() + QStringLiteral("/resources");
        // A fatal failure in SetUp makes GoogleTest skip the test body. A missing folder of
        // shipped settings is therefore reported here and not as a row of puzzling failures later.
        ASSERT_TRUE(QFileInfo(QStringLiteral(VELQUIN_SOURCE_ROOT "/resources/settings-default")).isDir());
    }
    QString shipped;
};

TEST_F(ShippedResources, FirstStartIsQuietAndTheManualOpens) {
    // The flag is set before the call because SetSaveFolders must leave it on when it can set up
    // the folders without trouble.
    AlgebraCompKestal::P().bSaveScores = true;
    AppFolders::SetSaveFolders();
    // On failure the headlines are printed, joined by bars, so the log names the messages that
    // broke the quiet start.
    EXPECT_TRUE(recorder.shown.empty()) << recorder.headlines().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(AlgebraCompKestal::P().bStandardSave);
    EXPECT_TRUE(AlgebraCompKestal::P().bSaveScores);
    EXPECT_FALSE(AlgebraCompKestal::P().bSaveToNetwork);
    EXPECT_EQ(UF::ClassChoices().size(), 12) << "no class list is shipped: the twelve defaults";

    ChangePresentation1::OpenAppleHelp();
    EXPECT_EQ(opened, QStringList({shipped + QStringLiteral("/MacHelpYear7/index.html")}));
    // The book and the revision folder are only looked for on the disk; no command opens them
    // here.
    EXPECT_TRUE(QFileInfo(shipped + QStringLiteral("/book/index.html")).isFile());
    EXPECT_TRUE(QFileInfo(shipped + QStringLiteral("/revision")).isDir());
    EXPECT_TRUE(recorder.shown.empty());
}

} // namespace

namespace {

// The program as the build leaves it: Help > Study Guide finds the guide that the build
// printed into the resources folder beside the program.
class BuiltProgram : public ShellFixture {
  protected:
    // The same order as in ShippedResources: base first, then the real program file, so that the
    // guide is looked for where the build puts it.
    void SetUp() override {
        ShellFixture::SetUp();
        UF::SetExecutableFileForTesting(QStringLiteral(VELQUIN_PROGRAM_FILE));
    }
};

TEST_F(BuiltProgram, StudyGuideOpensTheGuideBuiltBesideTheProgram) {
    // The expected path is worked out from the program's own place and not through the lookup
    // under test, so a wrong lookup cannot agree with itself.
    const QString guide = QFileInfo(QStringLiteral(VELQUIN_PROGRAM_FILE)).absolutePath() +
                          QStringLiteral("/resources/Year 7 Study Guide.pdf");
    ChangePresentation1::OpenStudyGuide();
    EXPECT_TRUE(recorder.shown.empty()) << recorder.headlines().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(opened, QStringList({guide}));
    // The list opened holds only the text of a path. This check adds that there is a real file
    // behind it.
    EXPECT_TRUE(QFileInfo(guide).isFile());
}

} // namespace
