// Saved revision exercises: templates in the program's revision folder and in the
// network revision folder become rows of aRevise.
#include "Catalogue.h"
#include "CatalogueFixture.h"
#include "FullDisk.h"
#include "MLMarkup.h"
#include "SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <sys/stat.h>

using namespace velquin::test;

namespace {

// The decoded text of a template: the marker, then the pairs the loader reads.
QString TemplateText(const QString& marker, const QString& title, const QString& number,
                     const QString& chapter, const QString& selections) {
    return marker + ObjectsModule::MLInp(QStringLiteral("Exercise"), true) +
           ObjectsModule::MLInp(QStringLiteral("Example"), false) +
           ObjectsModule::MLInp(QStringLiteral("Worksheet"), false) +
           ObjectsModule::MLInp(QStringLiteral("Test"), false) +
           ObjectsModule::MLInp(QStringLiteral("EditHeading1"), title) +
           ObjectsModule::MLInp(QStringLiteral("AssignToChapterIndex"), 15) +
           ObjectsModule::MLInp(QStringLiteral("AssignToChapterName"), chapter) +
           ObjectsModule::MLInp(QStringLiteral("AssNumber"), number) +
           ObjectsModule::MLInp(QStringLiteral("ListSelections"), selections);
}

class RevisionTest : public CatalogueFixture {
  protected:
    void writeTemplate(const QString& relative, const QString& text) {
        home->writeFile(relative, (UF::EncWrapper(text) + QStringLiteral("\r\n")).toUtf8());
    }
    const QString twoRows =
        QStringLiteral("1.  Whole Numbers~3.  Addition~1~10~QWHO3~1~4.  Fractions~1.  Fractions~5~8~QARI8~2");
};

TEST_F(RevisionTest, TemplatesOfTheRevisionFolderBecomeExercises) {
    writeTemplate(QStringLiteral("prog/resources/revision/Yr7Rev_Ch16_Topic3_Mixed.txt"),
                  TemplateText(QStringLiteral("7Template File"), QStringLiteral("Mixed"), QStringLiteral("3"),
                               QStringLiteral("QMIS"), twoRows));
    ChangePresentation1::GetSavedMiscExerInfo(false);
    const auto& R = AlgebraCompKestal::P().aRevise;
    ASSERT_EQ(R.Ubound(1), 0);
    EXPECT_EQ(R(0, 0).StringValue(), QStringLiteral("3.  Mixed"));
    EXPECT_EQ(R(0, 1).StringValue(), QStringLiteral("QMIS"));
    EXPECT_EQ(R(0, 2).IntegerValue(), 14); // questions 1 to 10 and 5 to 8
    EXPECT_TRUE(R(0, 3).StringValue().endsWith(QStringLiteral("Yr7Rev_Ch16_Topic3_Mixed.txt")));
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Files that are not templates of this edition are passed over without a message.
TEST_F(RevisionTest, FilesThatAreNotTemplatesArePassedOver) {
    const QString dir = QStringLiteral("prog/resources/revision/");
    writeTemplate(dir + QStringLiteral("a_year8.txt"),
                  TemplateText(QStringLiteral("8Template File"), QStringLiteral("Other year"),
                               QStringLiteral("1"), QStringLiteral("QMIS"), twoRows));
    writeTemplate(dir + QStringLiteral("b_untitled.txt"),
                  TemplateText(QStringLiteral("7Template File"), QStringLiteral("  "), QStringLiteral("1"),
                               QStringLiteral("QMIS"), twoRows));
    writeTemplate(dir + QStringLiteral("c_not_text.dat"),
                  TemplateText(QStringLiteral("7Template File"), QStringLiteral("Dat"), QStringLiteral("1"),
                               QStringLiteral("QMIS"), twoRows));
    home->writeFile(dir + QStringLiteral("d_garbage.txt"), QByteArray("\xff\xfe not base64 at all \x01", 24));
    home->writeFile(dir + QStringLiteral("e_empty.txt"), QByteArray());
    QDir().mkpath(home->filePath(dir + QStringLiteral("f_folder.txt")));
    writeTemplate(dir + QStringLiteral("g_good.txt"),
                  TemplateText(QStringLiteral("7Template File"), QStringLiteral("Good"), QStringLiteral("0"),
                               QStringLiteral("QFAC"), twoRows));
    ChangePresentation1::GetSavedMiscExerInfo(true);
    const auto& R = AlgebraCompKestal::P().aRevise;
    ASSERT_EQ(R.Ubound(1), 0);
    // Number 0 puts no number in front of the title.
    EXPECT_EQ(R(0, 0).StringValue(), QStringLiteral("Good"));
    EXPECT_EQ(R(0, 1).StringValue(), QStringLiteral("QFAC"));
}

// Damaged selection lists count only their readable ranges; none crashes.
TEST_F(RevisionTest, DamagedRangesCountNothing) {
    struct Row {
        const char* name;
        const char* selections;
        int questions;
    };
    const Row rows[] = {
        {"empty list", "", 0},
        {"end before start", "1.  W~3.  A~10~2~QWHO3~1", 0},
        {"words for numbers", "1.  W~3.  A~one~ten~QWHO3~1", 0},
        {"range past a graded list", "1.  W~3.  A~1~5000~QWHO3~1", 0},
        {"cut short", "1.  W~3.  A~2", 0},
        {"one good row of two", "1.  W~3.  A~2~4~QWHO3~1~x~y~z", 3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        writeTemplate(QStringLiteral("prog/resources/revision/t.txt"),
                      TemplateText(QStringLiteral("7Template File"), QStringLiteral("T"), QStringLiteral("1"),
                                   QStringLiteral("QMIS"), QString::fromLatin1(r.selections)));
        ChangePresentation1::GetSavedMiscExerInfo(true);
        ASSERT_EQ(AlgebraCompKestal::P().aRevise.Ubound(1), 0);
        EXPECT_EQ(AlgebraCompKestal::P().aRevise(0, 2).IntegerValue(), r.questions);
    }
}

TEST_F(RevisionTest, NetworkTemplatesFollowTheProgramsOwn) {
    writeTemplate(QStringLiteral("prog/resources/revision/own.txt"),
                  TemplateText(QStringLiteral("7Template File"), QStringLiteral("Own"), QStringLiteral("1"),
                               QStringLiteral("QMIS"), twoRows));
    writeTemplate(QStringLiteral("network/misc/shared.txt"),
                  TemplateText(QStringLiteral("7Template File"), QStringLiteral("Shared"),
                               QStringLiteral("2"), QStringLiteral("QWHO"), twoRows));
    AlgebraCompKestal::P().NetworkMiscDir = fw::FolderItem(home->filePath(QStringLiteral("network/misc")));
    ChangePresentation1::GetSavedMiscExerInfo(false);
    const auto& R = AlgebraCompKestal::P().aRevise;
    ASSERT_EQ(R.Ubound(1), 1);
    EXPECT_EQ(R(0, 0).StringValue(), QStringLiteral("1.  Own"));
    EXPECT_EQ(R(1, 0).StringValue(), QStringLiteral("2.  Shared"));
    EXPECT_EQ(R(1, 1).StringValue(), QStringLiteral("QWHO"));
}

TEST_F(RevisionTest, TheListIsReadOnceUnlessReloaded) {
    const QString file = QStringLiteral("prog/resources/revision/one.txt");
    writeTemplate(file, TemplateText(QStringLiteral("7Template File"), QStringLiteral("One"),
                                     QStringLiteral("1"), QStringLiteral("QMIS"), twoRows));
    ChangePresentation1::GetSavedMiscExerInfo(false);
    ASSERT_EQ(AlgebraCompKestal::P().aRevise.Ubound(1), 0);
    QFile::remove(home->filePath(file));
    ChangePresentation1::GetSavedMiscExerInfo(false);
    EXPECT_EQ(AlgebraCompKestal::P().aRevise.Ubound(1), 0);
    ChangePresentation1::GetSavedMiscExerInfo(true);
    EXPECT_EQ(AlgebraCompKestal::P().aRevise.Ubound(1), -1);
}

// An administrator keeps the program's revision folder to the teachers (root:teachers
// 2770). A student outside that group, a real other user, is told that it could not be
// read, and whom to ask, once however many chapters ask for the list, and "16. Revision"
// has no exercise; a teacher's import into it that cannot read it says the same. As root
// (CI) the student is the user nobody in a child process; as a user, the folder is one
// that user may not read.
TEST_F(RevisionTest, AnUnreadableFolderIsReported) {
    const QString dir = resources(QStringLiteral("revision"));
    ASSERT_TRUE(QDir().mkpath(dir));
    writeTemplate(QStringLiteral("prog/resources/revision/Yr7Rev_Ch16_Topic1_Kept.txt"),
                  TemplateText(QStringLiteral("7Template File"), QStringLiteral("Kept"), QStringLiteral("1"),
                               QStringLiteral("QMIS"), twoRows));
    writeTemplate(QStringLiteral("usb/Yr7Rev_Ch16_Topic2_New.txt"),
                  TemplateText(QStringLiteral("7Template File"), QStringLiteral("New"), QStringLiteral("2"),
                               QStringLiteral("QMIS"), twoRows));
    const bool asOtherUser = CanRunUnprivileged();
    OpenFoldersToAll(home->path());
    ASSERT_EQ(::chmod(QFile::encodeName(dir).constData(), asOtherUser ? 02770 : 0300), 0);
    const ChildRun run = RunInChild(std::chrono::seconds(60), asOtherUser, [&] {
        if (QFileInfo(dir).isReadable()) return QByteArray("readable");
        QByteArray told;
        const auto tell = [&](const char* step) {
            for (const auto& m : messages.shown)
                told += QByteArray(step) + '|' + m.message.toUtf8() + '|' + m.title.toUtf8() + '|' +
                        m.explanation.toUtf8() + '\n';
            messages.shown.clear();
        };
        // The contents ask for the list once a chapter, and again when shown again.
        for (int chapter = 1; chapter <= 32; ++chapter)
            ChangePresentation1::GetSavedMiscExerInfo(false);
        told += "rows " + QByteArray::number(AlgebraCompKestal::P().aRevise.Ubound(1) + 1) + '\n';
        tell("contents");
        ChangePresentation1::ImportNewExercises(fw::FolderItem(home->filePath(QStringLiteral("usb"))));
        tell("import");
        return told;
    });
    ::chmod(QFile::encodeName(dir).constData(), 0700);
    ASSERT_TRUE(run.finished) << run.why;
    if (run.output == "readable") GTEST_SKIP() << "permission bits are not enforced for this user here";
    const QList<QByteArray> lines = run.output.split('\n');
    ASSERT_EQ(lines.size(), 4) << run.output.toStdString();
    EXPECT_EQ(lines[0], "rows 0");
    const QByteArray where = QFile::encodeName(UF::DisplayPath(fw::FolderItem(dir)));
    EXPECT_EQ(lines[1],
              "contents|Revision Exercises.|Please note...|The revision exercises in " + where +
                  " could not be read.  Please ask the IT administrator to give you read permission "
                  "to that folder.  The exercises of the chapters are still available.");
    EXPECT_EQ(lines[2],
              "import|No Exercises Imported.|Import Exercises|The revision exercises in " + where +
                  " could not be read.  Please ask the IT administrator to give you read permission "
                  "to that folder.");
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/Yr7Rev_Ch16_Topic2_New.txt")));
}

} // namespace

namespace {

// File > "Import Exercises...": templates of this edition named for revision come into
// the program's revision folder; others, and files already loaded, stay out.
TEST_F(RevisionTest, ImportingExercisesFromAFolder) {
    const QString from = QStringLiteral("usb/");
    writeTemplate(from + QStringLiteral("Yr7Rev_Ch16_Topic1_Mix.txt"),
                  TemplateText(QStringLiteral("7Template File"), QStringLiteral("Mix"), QStringLiteral("1"),
                               QStringLiteral("QMIS"), twoRows));
    writeTemplate(from + QStringLiteral("Yr8Rev_Ch16_Topic1_Other.txt"),
                  TemplateText(QStringLiteral("7Template File"), QStringLiteral("Wrong name"),
                               QStringLiteral("2"), QStringLiteral("QMIS"), twoRows));
    writeTemplate(from + QStringLiteral("Yr7Rev_Ch16_Topic3_Year8.txt"),
                  TemplateText(QStringLiteral("8Template File"), QStringLiteral("Year 8"),
                               QStringLiteral("3"), QStringLiteral("QMIS"), twoRows));
    home->writeFile(from + QStringLiteral("Yr7Rev_broken.txt"), "not a template");
    QDir().mkpath(resources(QStringLiteral("revision")));
    const fw::FolderItem folder(home->filePath(from));

    EXPECT_EQ(ChangePresentation1::ImportNewExercises(folder), 1);
    EXPECT_TRUE(QFile::exists(resources(QStringLiteral("revision/Yr7Rev_Ch16_Topic1_Mix.txt"))));
    EXPECT_FALSE(QFile::exists(resources(QStringLiteral("revision/Yr8Rev_Ch16_Topic1_Other.txt"))));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].message, QStringLiteral("Import Success."));
    const auto& R = AlgebraCompKestal::P().aRevise;
    ASSERT_EQ(R.Ubound(1), 0);
    EXPECT_EQ(R(0, 0).StringValue(), QStringLiteral("1.  Mix"));

    // Importing again finds nothing new.
    messages.shown.clear();
    EXPECT_EQ(ChangePresentation1::ImportNewExercises(folder), 0);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].message, QStringLiteral("No Exercises Imported."));
    EXPECT_TRUE(messages.shown[0].explanation.contains(QStringLiteral("not already loaded")));
    EXPECT_FALSE(messages.shown[0].explanation.contains(QStringLiteral("not added")));
    EXPECT_EQ(AlgebraCompKestal::P().aRevise.Ubound(1), 0);
}

// Installed, the program's revision folder is a link out of its read-only tree to the
// folder an administrator may write (/var/lib/velquin/revision): the folder link is
// followed, the templates land in the linked folder and are offered from there.
TEST_F(RevisionTest, ImportingIntoARevisionFolderLinkedOutOfTheProgramsTree) {
    const QString shared = home->filePath(QStringLiteral("var/lib/velquin/revision"));
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_TRUE(QFile::link(shared, resources(QStringLiteral("revision"))));
    writeTemplate(QStringLiteral("usb/Yr7Rev_Ch16_Topic1_Mix.txt"),
                  TemplateText(QStringLiteral("7Template File"), QStringLiteral("Mix"), QStringLiteral("1"),
                               QStringLiteral("QMIS"), twoRows));

    const fw::FolderItem usb(home->filePath(QStringLiteral("usb")));
    EXPECT_EQ(ChangePresentation1::ImportNewExercises(usb), 1);
    EXPECT_EQ(messages.shown.value(0).message, QStringLiteral("Import Success."));
    EXPECT_TRUE(QFile::exists(shared + QStringLiteral("/Yr7Rev_Ch16_Topic1_Mix.txt")));
    EXPECT_TRUE(QFileInfo(resources(QStringLiteral("revision"))).isSymLink());
    const auto& R = AlgebraCompKestal::P().aRevise;
    ASSERT_EQ(R.Ubound(1), 0);
    EXPECT_EQ(R(0, 0).StringValue(), QStringLiteral("1.  Mix"));
}

// The names listed under the paragraph of the report that gives that reason, one a line
// after the paragraph's first line; nothing when no paragraph gives it.
QStringList NamesListedFor(const QString& explanation, const QString& reason) {
    for (const QString& paragraph : explanation.split(QStringLiteral("\n\n"))) {
        QStringList lines = paragraph.split(QLatin1Char('\n'));
        if (!lines.first().contains(reason)) continue;
        lines.removeFirst();
        return lines;
    }
    return {};
}

// Templates refused because their name is taken in the program's revision folder by
// something that is not a loaded revision exercise (a planted link, a link to nothing,
// a file that did not load), or because their copy could not be written, are named in
// the report with that reason. Nothing is written through a link, and nothing appears
// where a dangling link points.
TEST_F(RevisionTest, ImportNamesTheTemplatesItLeftOutAndWhy) {
    const QString linked = QStringLiteral("Yr7Rev_Ch16_Topic1_Linked.txt");
    const QString dangling = QStringLiteral("Yr7Rev_Ch16_Topic2_Dangling.txt");
    const QString unloadable = QStringLiteral("Yr7Rev_Ch16_Topic3_Unloadable.txt");
    const QString loaded = QStringLiteral("Yr7Rev_Ch16_Topic4_Loaded.txt");
    const QString fresh = QStringLiteral("Yr7Rev_Ch16_Topic5_Fresh.txt");
    const QString taken = QStringLiteral("already taken");
    const QString unwritten = QStringLiteral("could not be written");
    struct Row {
        const char* name;
        QStringList templates;  // in the chosen folder
        QStringList blocked;    // a link, a dangling link or a file that did not load at these names
        bool loadedAlready;     // `loaded` is in the revision folder and loaded before the import
        bool fullDisk;          // no copy can be written
        int copied;
        const char* headline;
        QStringList takenNames;
        QStringList unwrittenNames;
        bool saysAlreadyLoaded;
    };
    const Row rows[] = {
        {"a link and a dangling link", {linked, dangling}, {linked, dangling}, false, false, 0,
         "No Exercises Imported.", {linked, dangling}, {}, false},
        {"a link and a dangling link beside a template that comes in", {linked, dangling, fresh},
         {linked, dangling}, false, false, 1, "Import Success.", {linked, dangling}, {}, false},
        {"a file that did not load", {unloadable}, {unloadable}, false, false, 0, "No Exercises Imported.",
         {unloadable}, {}, false},
        {"a loaded template beside a link", {linked, loaded}, {linked}, true, false, 0,
         "No Exercises Imported.", {linked}, {}, true},
        {"a copy that cannot be written", {fresh}, {}, false, true, 0, "No Exercises Imported.", {},
         {fresh}, false},
    };
    const QString outside = home->filePath(QStringLiteral("outside/"));
    QDir().mkpath(outside);
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const QString from = QStringLiteral("usb%1/").arg(++n);
        for (const QString& name : r.templates)
            writeTemplate(from + name, TemplateText(QStringLiteral("7Template File"), name.section('_', 3, 3),
                                                    QStringLiteral("1"), QStringLiteral("QMIS"), twoRows));
        const QString revision = resources(QStringLiteral("revision"));
        QDir(revision).removeRecursively();
        QDir().mkpath(revision);
        const QString victim = outside + QStringLiteral("victim.txt");
        const QString nowhere = outside + QStringLiteral("nowhere.txt");
        QFile::remove(victim);
        home->writeFile(QStringLiteral("outside/victim.txt"), "someone else's file");
        for (const QString& name : r.blocked) {
            const QString at = revision + QStringLiteral("/") + name;
            if (name == linked) {
                ASSERT_TRUE(QFile::link(victim, at));
            } else if (name == dangling) {
                ASSERT_TRUE(QFile::link(nowhere, at));
            } else if (name == unloadable) {
                home->writeFile(QStringLiteral("prog/resources/revision/") + name, "junk");
            }
        }
        if (r.loadedAlready)
            writeTemplate(QStringLiteral("prog/resources/revision/") + loaded,
                          TemplateText(QStringLiteral("7Template File"), QStringLiteral("Loaded"),
                                       QStringLiteral("4"), QStringLiteral("QMIS"), twoRows));
        AlgebraCompKestal::P().aRevise.Redim(-1, -1); // not read yet: the import reads it
        messages.shown.clear();

        int copied = -1;
        {
            std::optional<FileSizeLimit> full;
            if (r.fullDisk) full.emplace(16);
            copied = ChangePresentation1::ImportNewExercises(fw::FolderItem(home->filePath(from)));
        }

        EXPECT_EQ(copied, r.copied);
        ASSERT_EQ(messages.shown.size(), 1);
        const auto& m = messages.shown[0];
        EXPECT_EQ(m.message, QString::fromLatin1(r.headline));
        EXPECT_EQ(m.title, QStringLiteral("Import Exercises"));
        EXPECT_EQ(NamesListedFor(m.explanation, taken), r.takenNames) << m.explanation.toStdString();
        EXPECT_EQ(NamesListedFor(m.explanation, unwritten), r.unwrittenNames) << m.explanation.toStdString();
        EXPECT_EQ(m.explanation.contains(QStringLiteral("already loaded")), r.saysAlreadyLoaded)
            << m.explanation.toStdString();
        if (r.copied == 1) {
            EXPECT_TRUE(m.explanation.startsWith(QStringLiteral("1 revision exercise has been added")));
        }

        EXPECT_EQ(home->readFile(QStringLiteral("outside/victim.txt")), QByteArray("someone else's file"));
        EXPECT_FALSE(QFileInfo::exists(nowhere)) << "a file appeared where the dangling link points";
        for (const QString& name : r.blocked) {
            if (name == unloadable) {
                EXPECT_EQ(home->readFile(QStringLiteral("prog/resources/revision/") + name), QByteArray("junk"));
            } else {
                EXPECT_TRUE(QFileInfo(revision + QStringLiteral("/") + name).isSymLink());
            }
        }
        EXPECT_EQ(QFile::exists(revision + QStringLiteral("/") + fresh), r.copied == 1);
    }
}

} // namespace
