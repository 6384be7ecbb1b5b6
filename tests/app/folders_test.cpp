// Student file names, folder walking and making, the program's folders, the folder of
// the output kind, the scores file list and the class list.
#include "AlgebraCompKestal.h"
#include "Folders.h"
#include "MLMarkup.h"
#include "ShellFixture.h"

#include <QDir>
#include <QFileInfo>

using velquin::test::ShellFixture;

namespace {

// One row of the table below: a first and a last name as typed, and the file name they must give.
// The row text only labels a failure, so a new case needs a text that tells it from the others.
struct NameCase {
    const char* row;
    const char* first;
    const char* last;
    const char* fileName;
};

// Two routes must give the same name: RenameStudFileName takes both names as arguments, while
// SetStudFileName takes them from the shared AlgebraCompKestal object. Only the first letter of
// each name is raised, so "mcDONALD" becomes "McDONALD" and "van der berg" becomes "Van der berg".
// The underscore is written even when a name is empty, which is why two empty names give "_".
TEST(StudentFileName, SurnameThenFirstNameEachCapitalised) {
    const NameCase cases[] = {
        {"trimmed and capitalised", "  anna ", "smith", "Smith_Anna"},
        {"empty surname", "Anna", "", "_Anna"},
        {"empty first name", "", "Smith", "Smith_"},
        {"both empty", "", "", "_"},
        {"inner blanks kept", "jo", "van der berg", "Van der berg_Jo"},
        {"other letters keep their case", "ann", "mcDONALD", "McDONALD_Ann"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(UF::RenameStudFileName(QString::fromUtf8(c.first), QString::fromUtf8(c.last)),
                  QString::fromUtf8(c.fileName));
        // P() hands out the shared object by reference, so these assignments are what
        // SetStudFileName sees. Both names are set in each row, or a name from the row before
        // would leak in.
        auto& K = AlgebraCompKestal::P();
        K.FirstNameStr = QString::fromUtf8(c.first);
        K.LastNameStr = QString::fromUtf8(c.last);
        EXPECT_EQ(UF::SetStudFileName(), QString::fromUtf8(c.fileName));
    }
}

// The file name is split at its first underscore only: "Smith_Anna_Lee" gives the surname "Smith"
// and the first name "Anna_Lee". With no underscore the whole text counts as the surname; the
// first form then still ends in its blank, "Smith ", while the second leaves out the comma.
TEST(StudentFileName, DisplayForms) {
    EXPECT_EQ(UF::SetStudFirstLastName(QStringLiteral("Smith_Anna")), QStringLiteral("Anna Smith"));
    EXPECT_EQ(UF::SetStudFirstLastName(QStringLiteral("Smith_Anna_Lee")), QStringLiteral("Anna_Lee Smith"));
    EXPECT_EQ(UF::SetStudFirstLastName(QStringLiteral("Smith")), QStringLiteral("Smith "));
    EXPECT_EQ(UF::SetStudLastFirstName(QStringLiteral("Smith_Anna")), QStringLiteral("Smith, Anna"));
    EXPECT_EQ(UF::SetStudLastFirstName(QStringLiteral("Smith_Anna_Lee")), QStringLiteral("Smith, Anna_Lee"));
    EXPECT_EQ(UF::SetStudLastFirstName(QStringLiteral("Smith")), QStringLiteral("Smith"));
}

TEST(StudentFileName, CheckedNameText) {
    // An apostrophe, a hyphen, inner blanks, a leading digit and an accented letter are all
    // accepted in a name.
    for (const char* good : {"Anna", "O'Brien", "Mary-Jane", "Van der Berg", "7B", "Zoë"})
        EXPECT_TRUE(UF::IsCheckedNameText(QString::fromUtf8(good))) << good;
    // Blanks alone do not make a name. An underscore inside a surname would move the point where
    // the display forms split the file name, and a tilde is the separator that SemiTildaStr puts
    // between joined parts.
    for (const char* bad : {"", "   ", "Smith_Anna", "a/b", "..", "x<y>", "a~b", "semi;colon"})
        EXPECT_FALSE(UF::IsCheckedNameText(QString::fromUtf8(bad))) << bad;
}

// Names in scripts whose letters carry vowel signs and other combining marks: a mark
// that follows a letter is part of that letter; a joiner inside a word of a script
// that shapes its letters together is too. A mark with no letter before it, a joiner
// between letters that never join, and symbols stay refused.
TEST(StudentFileName, CheckedNameTextInOtherScripts) {
    // The name is the label printed on failure, text is the name under test, and accepted is the
    // answer that both spellings of it must get.
    struct Case {
        const char* name;
        const char* text;
        bool accepted;
    };
    // Several refused rows differ from an accepted one in a single point. A virama followed by one
    // joiner passes inside a word, but two joiners in a row fail; a joiner at the end of a word
    // passes after a virama, as in the Malayalam row, but fails straight after a letter.
    const Case cases[] = {
        {"Devanagari, vowel sign i (Mc)", "\u0905\u0928\u093F\u0932", true}, // अनिल
        {"Devanagari, two words", "\u0905\u0928\u093F\u0932 \u0915\u0941\u092E\u093E\u0930",
         true}, // अनिल कुमार
        {"Devanagari, virama and joiner", "\u0915\u094D\u200D\u0937\u093F\u0924\u093F",
         true},                                                                 // क्‍षिति
        {"Thai", "\u0E2A\u0E21\u0E0A\u0E32\u0E22", true},                       // สมชาย
        {"Thai, above vowel and tone mark", "\u0E19\u0E34\u0E48\u0E21", true},  // นิ่ม
        {"Tamil", "\u0BAE\u0BC1\u0BB0\u0BC1\u0B95\u0BA9\u0BCD", true},          // முருகன்
        {"Bengali", "\u0985\u09AE\u09BF\u09A4", true},                          // অমিত
        {"Persian, joiner-free break", "\u0645\u0647\u200C\u0633\u0627", true}, // مه‌سا
        {"Malayalam, old chillu at word end", "\u0D05\u0D30\u0D4D\u0D1C\u0D41\u0D28\u0D4D\u200D", true},
        {"Arabic", "\u0645\u062D\u0645\u062F", true}, // محمد
        {"Arabic and Latin", "\u0645\u062D\u0645\u062F O'Brien", true},
        {"Chinese", "\u738B\u82B3", true},                            // 王芳
        {"Chinese beyond the basic plane", "\U00020BB7\u82B3", true}, // 𠮷芳
        {"Polish", "\u0141ukasz", true},
        {"Vietnamese, composed", "Nguy\u1EC5n", true},
        {"Vietnamese, decomposed", "Nguye\u0302\u0303n", true},
        {"Zoe with a combining diaeresis", "Zoe\u0308", true},
        {"only a mark", "\u093F", false},
        {"starts with a mark", "\u093F\u0905\u0928", false},
        {"mark after a blank", "\u0905\u0928 \u093F\u0932", false},
        {"mark after a hyphen", "Ann-\u0308e", false},
        {"mark after a digit", "7\u20E3", false},
        {"only marks", "\u0301\u0302", false},
        {"joiner at the start", "\u200D\u0915", false},
        {"joiner between Latin letters", "An\u200Cna", false},
        {"two joiners", "\u0915\u094D\u200D\u200D\u0937", false},
        {"joiner at word end without a virama", "\u0915\u200D", false},
        {"joiner before a blank", "\u0645\u200C \u0633", false},
        {"emoji", "Anna \U0001F600", false},
        {"Devanagari danda", "\u0905\u0928\u093F\u0932\u0964", false},
        {"soft hyphen", "An\u00ADna", false},
        {"left-to-right mark", "\u200EAnna", false},
    };
    for (const Case& c : cases) {
        // QString holds UTF-16, so U+20BB7 in the "beyond the basic plane" row arrives as two
        // QChar units. The check has to judge such a pair as one character.
        const QString text = QString::fromUtf8(c.text);
        // The decomposed Vietnamese row enters here as "e" with two marks and below, after
        // TypedName, as one composed letter; the verdict must not depend on which spelling the
        // keyboard sent.
        EXPECT_EQ(UF::IsCheckedNameText(text), c.accepted) << c.name;
        // The form a typed name is kept in is judged the same.
        EXPECT_EQ(UF::IsCheckedNameText(UF::TypedName(text)), c.accepted) << c.name << " (normal form C)";
    }
    // Half of a character beyond the basic plane is no letter.
    EXPECT_FALSE(UF::IsCheckedNameText(QStringLiteral("Anna") + QChar(0xD842)));
    // The same test with the other half, this time at the start. D842 followed by DFB7 is the pair
    // for U+20BB7, which the table accepts, so it is only the missing partner that makes each half
    // fail.
    EXPECT_FALSE(UF::IsCheckedNameText(QChar(0xDFB7) + QStringLiteral("Anna")));
}

// An empty first part brings no tilde, so a list can be grown from an empty string: "" and "a"
// give "a", then "a" and "b" give "a~b". An empty second part does keep its tilde, "a~", which
// marks an empty last entry.
TEST(SemiTildaStr, JoinsWithTilde) {
    EXPECT_EQ(UF::SemiTildaStr(QString(), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(UF::SemiTildaStr(QStringLiteral("a"), QString()), QStringLiteral("a~"));
    EXPECT_EQ(UF::SemiTildaStr(QString(), QString()), QString());
    EXPECT_EQ(UF::SemiTildaStr(QStringLiteral("a~b"), QStringLiteral("c")), QStringLiteral("a~b~c"));
}

// GoogleTest builds a new fixture object for each test, and the tests make their folders under its
// home or resources path. Values in the shared AlgebraCompKestal object are set by each test that
// depends on them.
class FolderHelpers : public ShellFixture {};

// A non-null result means that something of that name exists, not that it is a folder: an item
// already there comes back whatever its kind. A caller that needs a folder has to check for one.
TEST_F(FolderHelpers, CheckCreateChildFoldMakesOrReturnsTheExistingItem) {
    const fw::FolderItem base(home->path());
    const fw::FolderItem made = UF::CheckCreateChildFold(base, QStringLiteral("results"));
    ASSERT_FALSE(made.IsNull());
    EXPECT_TRUE(QFileInfo(home->filePath(QStringLiteral("results"))).isDir());

    // A plain file now holds the name "results", so no folder can be made there.
    blockWithFile(home->filePath(QStringLiteral("other/results")));
    const fw::FolderItem file = UF::CheckCreateChildFold(
        fw::FolderItem(home->filePath(QStringLiteral("other"))), QStringLiteral("results"));
    ASSERT_FALSE(file.IsNull());
    EXPECT_TRUE(QFileInfo(file.Path()).isFile()) << "an existing file is returned unchanged";

    // Nothing can be made inside a file.
    EXPECT_TRUE(UF::CheckCreateChildFold(file, QStringLiteral("scores")).IsNull());
    EXPECT_TRUE(UF::CheckCreateChildFold2(fw::FolderItem(), QStringLiteral("scores")).IsNull());
}

// Both walks give a null item as soon as a step is missing, instead of a path that leads nowhere.
// Zero steps, or an empty list of names, give back the starting item.
TEST_F(FolderHelpers, GetParentAndGetChildStopAtTheFirstMissingStep) {
    QDir().mkpath(home->filePath(QStringLiteral("a/b/c")));
    const fw::FolderItem c(home->filePath(QStringLiteral("a/b/c")));
    EXPECT_EQ(UF::GetParent(c, 0).Path(), c.Path());
    // Two steps up from a/b/c is a. Both sides go through canonicalPath so that links or a
    // different spelling of the home path cannot make equal folders look different; it returns an
    // empty string for a missing path, so the mkpath above has to come first.
    EXPECT_EQ(QDir(UF::GetParent(c, 2).Path()).canonicalPath(),
              QDir(home->filePath(QStringLiteral("a"))).canonicalPath());
    const fw::FolderItem ghost(home->filePath(QStringLiteral("gone/ghost/file")));
    EXPECT_TRUE(UF::GetParent(ghost, 2).IsNull()) << "the parent does not exist";

    const fw::FolderItem a(home->filePath(QStringLiteral("a")));
    EXPECT_EQ(UF::GetChild(a, {}).Path(), a.Path());
    EXPECT_FALSE(UF::GetChild(a, {QStringLiteral("b"), QStringLiteral("c")}).IsNull());
    EXPECT_TRUE(UF::GetChild(a, {QStringLiteral("b"), QStringLiteral("missing")}).IsNull());
    // The walk stops at the first name, although a folder "c" does exist deeper down, under "b".
    EXPECT_TRUE(UF::GetChild(a, {QStringLiteral("missing"), QStringLiteral("c")}).IsNull());
}

// Two null items count as equal, but a null item never equals a real one, whichever side it is on.
TEST_F(FolderHelpers, EqualsComparesNamesIgnoringCase) {
    QDir().mkpath(home->filePath(QStringLiteral("Scores")));
    const fw::FolderItem one(home->filePath(QStringLiteral("Scores")));
    // Only "Scores" was made, so on a case-sensitive file system this path names nothing. The
    // items are still equal, because the names are compared and not what is on the disk.
    const fw::FolderItem two(home->filePath(QStringLiteral("scores")));
    EXPECT_TRUE(UF::Equals(fw::FolderItem(), fw::FolderItem()));
    EXPECT_FALSE(UF::Equals(fw::FolderItem(), one));
    EXPECT_FALSE(UF::Equals(one, fw::FolderItem()));
    EXPECT_TRUE(UF::Equals(one, two));
    EXPECT_FALSE(UF::Equals(one, fw::FolderItem(home->filePath(QStringLiteral("Other")))));
}

TEST_F(FolderHelpers, DisplayPathIsThePathAUserTypes) {
    QDir().mkpath(home->filePath(QStringLiteral("Users/anna")));
    const QString top = QDir(home->path()).absolutePath();
    // The path is tidied as text and the folder need not exist: "Users/anna/../anna/./" loses its
    // steps and its final slash, "Users/ben" is never made, and "/" alone keeps its slash.
    const struct {
        const char* row;
        QString item;
        QString shown;
    } cases[] = {
        {"a folder", home->filePath(QStringLiteral("Users/anna")), top + QStringLiteral("/Users/anna")},
        {"a folder not made yet", home->filePath(QStringLiteral("Users/ben")),
         top + QStringLiteral("/Users/ben")},
        {"steps up and down", home->filePath(QStringLiteral("Users/anna/../anna/./")),
         top + QStringLiteral("/Users/anna")},
        {"the top of the file system", QStringLiteral("/"), QStringLiteral("/")},
        {"a school share", QStringLiteral("/srv/velquin-class10"), QStringLiteral("/srv/velquin-class10")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(UF::DisplayPath(fw::FolderItem(c.item)), c.shown);
    }
}

// The steps build on each other: the resources folder is first seen without "revision", then with
// it, and is then removed altogether.
TEST_F(FolderHelpers, ProgramFoldersBesideTheExecutable) {
    EXPECT_EQ(UF::GetMacResourcesFolder().Path(), resourcesPath());
    EXPECT_EQ(UF::GetSettingsFolder().Path(), resourcesPath(QStringLiteral("settings")));
    EXPECT_TRUE(UF::GetRevisionFolder().IsNull()) << "revision is given only when it exists";
    QDir().mkpath(resourcesPath(QStringLiteral("revision")));
    EXPECT_EQ(UF::GetRevisionFolder().Path(), resourcesPath(QStringLiteral("revision")));
    // GetSettingsFolder gave a path a few lines up and must now give null, so an answer kept from
    // the earlier call would fail here.
    removeResources();
    EXPECT_TRUE(UF::GetSettingsFolder().IsNull());

    // The preferences folder is asked for after the resources are gone, so it must not depend on
    // them. The call has to leave a real folder behind, not just name one.
    const fw::FolderItem prefs = UF::SetMacPrefDir();
    ASSERT_FALSE(prefs.IsNull());
    EXPECT_EQ(prefs.Path(), prefsPath());
    EXPECT_TRUE(QFileInfo(prefsPath()).isDir());
}

TEST_F(FolderHelpers, OutputKindFolders) {
    auto& K = AlgebraCompKestal::P();
    // These paths are only markers and need not exist. All eight differ, so a folder taken from
    // the wrong field shows up at once.
    K.UserCustomExerDir = fw::FolderItem(QStringLiteral("/u/custom"));
    K.UserEgDir = fw::FolderItem(QStringLiteral("/u/eg"));
    K.UserWShDir = fw::FolderItem(QStringLiteral("/u/wsh"));
    K.UserSolDir = fw::FolderItem(QStringLiteral("/u/sol"));
    K.NetworkExerDir = fw::FolderItem(QStringLiteral("/n/exer"));
    K.NetworkEgDir = fw::FolderItem(QStringLiteral("/n/eg"));
    K.NetworkWShDir = fw::FolderItem(QStringLiteral("/n/wsh"));
    K.NetworkSolDir = fw::FolderItem(QStringLiteral("/n/sol"));
    struct Case {
        const char* row;
        bool ques, eg, wsh, sol;
        const char* user;
        const char* userName;
        const char* network;
        const char* networkName;
    };
    // The worksheet row sets both bWsh and bSol and expects the worksheet folder: the solutions
    // folder is chosen only when bSol stands without bWsh.
    const Case cases[] = {
        {"questions", true, false, false, false, "/u/custom", "UserCustomExerDir", "/n/exer",
         "NetworkExerDir"},
        {"example sheet", false, true, false, false, "/u/eg", "UserEgDir", "/n/eg", "NetworkEgDir"},
        {"worksheet with solutions", false, false, true, true, "/u/wsh", "UserWShDir", "/n/wsh",
         "NetworkWShDir"},
        {"solutions", false, false, false, true, "/u/sol", "UserSolDir", "/n/sol", "NetworkSolDir"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        K.bQues = c.ques;
        K.bEg = c.eg;
        K.bWsh = c.wsh;
        K.bSol = c.sol;
        EXPECT_EQ(UF::RetrieveRightUserFold().Path(), QString::fromLatin1(c.user));
        // Each call gives two results, the folder and the field name left in sWhichFolder. The
        // network call overwrites that name, so it has to be read before the next call is made.
        EXPECT_EQ(K.sWhichFolder, QString::fromLatin1(c.userName));
        EXPECT_EQ(UF::RetrieveRightNetworkFold().Path(), QString::fromLatin1(c.network));
        EXPECT_EQ(K.sWhichFolder, QString::fromLatin1(c.networkName));
    }
    // With no output kind set, both calls give null and leave sWhichFolder alone; "kept" is a
    // marker that would be lost if either wrote to it.
    K.bQues = K.bEg = K.bWsh = K.bSol = false;
    K.sWhichFolder = QStringLiteral("kept");
    EXPECT_TRUE(UF::RetrieveRightUserFold().IsNull());
    EXPECT_TRUE(UF::RetrieveRightNetworkFold().IsNull());
    EXPECT_EQ(K.sWhichFolder, QStringLiteral("kept"));
}

// The documents folder is the answer both for no stored text at all and for a GetSaveInfo pair
// with nothing inside.
TEST_F(FolderHelpers, RememberedFolderFallsBackToDocuments) {
    const QString docs = UF::CrossPlatDocFolder().Path();
    EXPECT_FALSE(docs.isEmpty());
    EXPECT_EQ(UF::SetSaveFolderItem(QString()).Path(), docs);
    EXPECT_EQ(UF::SetSaveFolderItem(QStringLiteral("<GetSaveInfo></GetSaveInfo>")).Path(), docs);
    // The stored form is built the way SetSaveFolderItem reads it: the path goes through
    // EncWrapper first and is then put inside the GetSaveInfo pair.
    const QString stored = ObjectsModule::MLInp(QStringLiteral("GetSaveInfo"), UF::EncWrapper(home->path()));
    EXPECT_EQ(UF::SetSaveFolderItem(stored).Path(), home->path());
}

TEST_F(FolderHelpers, ScoresFileListIsFilteredAndSortedIgnoringCase) {
    auto& K = AlgebraCompKestal::P();
    // The folder is only named here and not yet made, so the first call below meets a missing
    // folder.
    K.UserScoresDir = fw::FolderItem(home->filePath(QStringLiteral("scores")));
    UF::RetDirFile(QStringLiteral("Student"));
    EXPECT_EQ(K.FileArrayStr.Ubound(), 0) << "a missing folder leaves only element 0";

    // Three of the five names are kept. "notes.txt" and the "._Student" file do not start with the
    // prefix, while "student_Adams" does once case is ignored.
    for (const char* name : {"Student_Brown_Zoe_Class_7A.txt", "._Student_Hidden_Class_7A.txt",
                             "Student_brown_Ann_Class_7B.txt", "notes.txt", "student_Adams_Bo_Class_7A.txt"})
        home->writeFile(QStringLiteral("scores/") + QString::fromLatin1(name), "x");
    UF::RetDirFile(QStringLiteral("Student"));
    // Ubound is the last index, not the count: element 0 stays empty and the files run from 1 to
    // 3. A case-sensitive sort would put "student_Adams" last, since capitals come before small
    // letters.
    ASSERT_EQ(K.FileArrayStr.Ubound(), 3);
    EXPECT_EQ(K.FileArrayStr(0), QString());
    EXPECT_EQ(K.FileArrayStr(1), QStringLiteral("student_Adams_Bo_Class_7A.txt"));
    EXPECT_EQ(K.FileArrayStr(2), QStringLiteral("Student_brown_Ann_Class_7B.txt"));
    EXPECT_EQ(K.FileArrayStr(3), QStringLiteral("Student_Brown_Zoe_Class_7A.txt"));

    // The teacher's analysis with network saving lists the network folder.
    K.ShowAll = true;
    K.bSaveToNetwork = true;
    K.NetworkScoresDir = fw::FolderItem(home->filePath(QStringLiteral("net")));
    EXPECT_EQ(UF::GetScoresFolder().Path(), K.NetworkScoresDir.Path());
    // ShowAll is still set, so clearing bSaveToNetwork alone brings back the user's folder: both
    // flags are needed for the network one. The "net" folder is never made, so its path is given
    // without a look at the disk.
    K.bSaveToNetwork = false;
    EXPECT_EQ(UF::GetScoresFolder().Path(), K.UserScoresDir.Path());
}

TEST_F(FolderHelpers, ClassListFromTheSettingsFolder) {
    // A null content means that no file is written, which is a different case from a file that
    // holds no usable list.
    struct Case {
        const char* row;
        const char* content; // nullptr: no file
        QStringList classes;
    };
    const QStringList defaults{"7A", "7B", "7C", "7D", "7E", "7F", "7G", "7H", "7I", "7J", "7K", "7L"};
    // Only the first line counts: a pair on the second line is passed over and the defaults are
    // used, and text after the first line break is ignored. "7A~" splits into "7A" and an empty
    // class, which is kept.
    const Case cases[] = {
        {"no file", nullptr, defaults},
        {"three classes", "<Class Name>7A~7B~7C</Class Name>\r\nignored", {"7A", "7B", "7C"}},
        {"empty first line", "\n<Class Name>7A</Class Name>\n", defaults},
        {"no Class Name pair", "<Classes>7A</Classes>\n", defaults},
        {"trailing tilde keeps an empty class", "<Class Name>7A~</Class Name>", {"7A", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The file from the row before would otherwise still be there, so removing it makes the
        // rows independent of their order.
        QFile::remove(resourcesPath(QStringLiteral("settings/YR7classes.txt")));
        if (c.content) writeResource(QStringLiteral("settings/YR7classes.txt"), QByteArray(c.content));
        EXPECT_EQ(UF::ClassChoices(), c.classes);
    }
}

TEST_F(FolderHelpers, CalculatorIsTheFirstFoundOnThePath) {
    // PATH belongs to the whole process, so it is kept here and put back at the end; later tests
    // would otherwise search only this test's folder.
    const QByteArray oldPath = qgetenv("PATH");
    const QString bin = home->filePath(QStringLiteral("bin"));
    // With this folder as the only entry, a calculator installed on the machine cannot be found.
    // The folder does not exist yet, so the first search finds nothing.
    qputenv("PATH", bin.toUtf8());
    EXPECT_TRUE(UF::FindSystemCalculator().IsNull());
    // Both are present when the search runs, and "kcalc" must win although "xcalc" is written
    // first: the order in which the files were made does not decide.
    for (const char* name : {"xcalc", "kcalc"}) {
        const QString path =
            home->writeFile(QStringLiteral("bin/") + QString::fromLatin1(name), "#!/bin/sh\n");
        // setPermissions replaces the whole set of rights, so reading and writing are named along
        // with the right to execute.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_EQ(UF::FindSystemCalculator().Path(), bin + QStringLiteral("/kcalc"));
    qputenv("PATH", oldPath);
}

} // namespace
