// Preference files: names, contents, defaults, round trips, the report of a failed
// write, and what is kept behind the window.
#include "AlgebraCompKestal.h"
#include "Folders.h"
#include "HeldPreferenceWriter.h"
#include "PreferenceWriter.h"
#include "Preferences.h"
#include "ShellFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

using namespace ChangePresentation1;
using velquin::test::ShellFixture;

namespace {

// Gives the tests direct access to the bytes on disk, past the preference functions. A test can
// then check what SetPreference wrote without trusting GetPreference, or plant a file that
// SetPreference would not produce, and a mistake shared by the writer and the reader still shows.
class PreferenceFiles : public ShellFixture {
  protected:
    // A file that cannot be opened and a file of no bytes both give an empty array. An empty
    // result therefore means that nothing has been written there yet, not that the file is
    // missing.
    QByteArray stored(const QString& file) const {
        QFile f(prefsPath(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The path is spelled out from the home folder here, while stored goes through prefsPath. Both
    // must name the same folder, or the tests would plant files that the program does not look at.
    void store(const QString& file, const QByteArray& bytes) const {
        home->writeFile(QStringLiteral(".config/org.velquin/Year 7 Velquin/") + file, bytes);
    }
};

TEST(PreferenceNames, FileNamesAndLabels) {
    // The file name is not simply the key with Pref added. SmoothText loses its second word, and
    // the digit of PrinterSetup2 moves behind Pref, while the digit of LaunchProg3 stays in front
    // of it.
    EXPECT_EQ(PreferenceFileName(QStringLiteral("SmoothText")), QStringLiteral("SmoothPref"));
    EXPECT_EQ(PreferenceFileName(QStringLiteral("PrinterSetup2")), QStringLiteral("PrinterSetupPref2"));
    EXPECT_EQ(PreferenceFileName(QStringLiteral("SaveScores")), QStringLiteral("SaveScoresPref"));
    EXPECT_EQ(PreferenceFileName(QStringLiteral("LaunchProg3")), QStringLiteral("LaunchProg3Pref"));
    struct Row {
        const char* key;
        const char* label;
    };
    // The labels go into the failure messages as they stand, so the quotes around 'Smooth Text'
    // belong to the label, and Save Scores has none. A key such as UserEgDir has an empty label,
    // and its message then shows only the blanks around it.
    const Row rows[] = {{"SmoothText", "'Smooth Text'"},        {"SaveQandA", "'Save Q & A'"},
                        {"SaveScores", "Save Scores"},          {"ShowOnFile", "Show Q & A On File"},
                        {"Comma", "Thousands Digit Separator"}, {"LaunchProg4", "Launch Program"},
                        {"PrinterSetup2", "Printer Setup"},     {"UserEgDir", ""}};
    for (const auto& r : rows)
        EXPECT_EQ(PreferenceLabel(QString::fromLatin1(r.key)), QString::fromLatin1(r.label)) << r.key;
}

TEST_F(PreferenceFiles, BooleanRoundTripWritesOnePairAndALineEnd) {
    ASSERT_TRUE(SetPreference(QStringLiteral("SmoothText"), QStringLiteral("SmoothPref"), fw::Variant(true)));
    EXPECT_EQ(stored(QStringLiteral("SmoothPref")), QByteArray("<SmoothText>True</SmoothText>\n"));
    // The default handed to each read is the opposite of the value just written. A read that
    // quietly fell back to its default would give false here and true below, and fail both times.
    EXPECT_TRUE(bGetPreference(QStringLiteral("SmoothText"), QStringLiteral("SmoothPref"), false));
    ASSERT_TRUE(
        SetPreference(QStringLiteral("SmoothText"), QStringLiteral("SmoothPref"), fw::Variant(false)));
    EXPECT_FALSE(bGetPreference(QStringLiteral("SmoothText"), QStringLiteral("SmoothPref"), true));
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(PreferenceFiles, MissingFileGivesTheDefaultSilently) {
    EXPECT_TRUE(bGetPreference(QStringLiteral("SaveScores"), QStringLiteral("SaveScoresPref"), true));
    // The default is a letter and not an empty text, so that the default of a missing file can be
    // told from an empty value.
    EXPECT_EQ(
        sGetPreference(QStringLiteral("UserEgDir"), QStringLiteral("UserEgDirPref"), QStringLiteral("d")),
        QStringLiteral("d"));
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(PreferenceFiles, ADamagedFileGivesTheDefaultWithAMessage) {
    struct Row {
        const char* name;
        const char* key;
        const char* type;
        QByteArray bytes;
    };
    // The zero byte at the head of the binary row is why its length of 8 is given: without it the
    // array would end at that byte and the row would repeat the empty one. The last row is 2 MiB
    // (2097152 bytes) without any tag. Where a row holds a readable value it is False, so the true
    // expected below can only come from the default.
    const Row rows[] = {
        {"empty", "SaveScores", "Boolean", ""},
        {"another key", "SaveScores", "Boolean", "<Other>False</Other>\n"},
        {"no closing tag", "SaveScores", "Boolean", "<SaveScores>False\n"},
        {"closing tag first", "SaveScores", "Boolean", "</SaveScores>False<SaveScores>\n"},
        {"not a Boolean", "SaveScores", "Boolean", "<SaveScores>Fals</SaveScores>\n"},
        {"not a number", "Comma", "Double", "<Comma>1x</Comma>\n"},
        {"binary junk", "SaveScores", "Boolean", QByteArray("\x00\xff\xfe<Save", 8)},
        {"too large", "SaveScores", "Boolean", QByteArray(2 * 1024 * 1024, 'x')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The list is emptied for each row, so the count of one below belongs to this row's read
        // alone.
        recorder.shown.clear();
        const QString key = QString::fromLatin1(row.key);
        // Adding Pref to the key gives the right file name for the keys used in this table. It
        // would not do for SmoothText or PrinterSetup2, whose file names are formed differently.
        store(key + "Pref", row.bytes);
        // The default is a Boolean even in the row read as a Double. It has to come back as it was
        // given, without being turned into the type asked for.
        const fw::Variant got =
            GetPreference(key, key + "Pref", fw::Variant(true), QString::fromLatin1(row.type));
        EXPECT_TRUE(got.BooleanValue());
        ASSERT_EQ(recorder.shown.size(), 1u);
        EXPECT_EQ(recorder.shown[0].message.message, QStringLiteral("Damaged Preference File."));
        EXPECT_TRUE(recorder.shown[0].message.explanation.contains(key + "Pref"));
    }
    // An empty value is a value: the text preference reads back empty, without a message.
    recorder.shown.clear();
    store(QStringLiteral("UserEgDirPref"), "<UserEgDir></UserEgDir>\n");
    EXPECT_EQ(
        sGetPreference(QStringLiteral("UserEgDir"), QStringLiteral("UserEgDirPref"), QStringLiteral("d")),
        QString());
    // The date of the last start is passed over quietly.
    store(QStringLiteral("LastDatePref"), "<Other>5</Other>\n");
    // The file holds a 5 under another key and the default is 7, so the 7 shows that the stray
    // value was not taken.
    EXPECT_EQ(GetPreference(QStringLiteral("LastDate"), QStringLiteral("LastDatePref"), fw::Variant(7),
                            QStringLiteral("Double"))
                  .DoubleValue(),
              7.0);
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(PreferenceFiles, OnlyThePageSetupReadsPastTheFirstLine) {
    // The value split over two lines is damaged, as the first line holds no closing tag.
    store(QStringLiteral("SaveQandAPref"), "<SaveQandA>True\n</SaveQandA>\n");
    // The file says True and the default is False, so False means that the split value was
    // refused. Joining the two lines would have given True.
    EXPECT_FALSE(bGetPreference(QStringLiteral("SaveQandA"), QStringLiteral("SaveQandAPref"), false));
    EXPECT_EQ(recorder.shown.size(), 1u);
    recorder.shown.clear();
    // The same split that damages SaveQandA is accepted for this key, and the value keeps its
    // carriage return and line feed. The line end after the closing tag is not part of it.
    store(QStringLiteral("PrinterSetupPref2"), "<PrinterSetup2>QUJD\r\nREVG</PrinterSetup2>\r\n");
    EXPECT_EQ(sGetPreference(QStringLiteral("PrinterSetup2"), QStringLiteral("PrinterSetupPref2"), QString()),
              QStringLiteral("QUJD\r\nREVG"))
        << "the whole file, line ends included";
    store(QStringLiteral("ShowOnFilePref"),
          "<ShowOnFile>False</ShowOnFile>\r\n<ShowOnFile>True</ShowOnFile>\r\n");
    // The two lines disagree and the default is true, so false can only have come from the first
    // line.
    EXPECT_FALSE(bGetPreference(QStringLiteral("ShowOnFile"), QStringLiteral("ShowOnFilePref"), true));
}

// The start reads its text preferences through the folder it opened and listed once: what
// it gets, and what it tells, is what a read of the file by its path gives.
TEST_F(PreferenceFiles, TheStartReadsATextPreferenceAsAReadByItsPathDoes) {
    // One row is one state of the disk. As empty bytes stand for no file at all, a file of no
    // length cannot be put in this table.
    struct Row {
        const char* name;
        const char* key;
        const char* file;
        QByteArray bytes; // empty: no file
        bool folder;      // a folder stands at the file's name
    };
    const Row rows[] = {
        {"a value", "UserEgDir", "UserEgDirPref", "<UserEgDir>QUJD</UserEgDir>\r\n", false},
        {"the page setup over two lines", "PrinterSetup2", "PrinterSetupPref2",
         "<PrinterSetup2>QUJD\r\nREVG</PrinterSetup2>\r\n", false},
        {"past the first line", "LaunchProg2", "LaunchProg2Pref", "<LaunchProg2>a\n</LaunchProg2>\n", false},
        {"an empty value", "UserEgDir", "UserEgDirPref", "<UserEgDir></UserEgDir>\n", false},
        {"another key", "LaunchProg1", "LaunchProg1Pref", "<Other>x</Other>\n", false},
        {"too large", "LaunchProg1", "LaunchProg1Pref", QByteArray(2 * 1024 * 1024, 'x'), false},
        {"missing", "UserSolDir", "UserSolDirPref", QByteArray(), false},
        {"a folder at its name", "UserSolDir", "UserSolDirPref", QByteArray(), true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const QString key = QString::fromLatin1(r.key), file = QString::fromLatin1(r.file);
        // The whole preference folder goes before each row, so that neither reader meets a file or
        // a folder left by the row before. Several rows share a file name, and the missing row
        // would otherwise find something.
        QDir(prefsPath(QString())).removeRecursively();
        if (!r.bytes.isEmpty()) store(file, r.bytes);
        if (r.folder) ASSERT_TRUE(QDir().mkpath(prefsPath(file)));
        recorder.shown.clear();
        // The read by path supplies the expected answer, so the table needs no expected values.
        // The test holds the two readers together, and the tests above settle what the answer
        // itself should be.
        const QString byPath = sGetPreference(key, file, QString());
        const std::size_t toldByPath = recorder.shown.size();
        recorder.shown.clear();
        // The object takes its listing when it is made, so it must come after the row's file is in
        // place. Made earlier, it would answer from a listing that does not hold the file.
        const PreferencesAtStart start(UF::SetMacPrefDir());
        EXPECT_EQ(ReadTextAtStart(start, key, file), byPath);
        // The numbers of messages are compared, not their words.
        EXPECT_EQ(recorder.shown.size(), toldByPath);
    }
}

// A Boolean file the start's listing does not name is not there for it: its default holds
// and nothing is written over what another computer of hers wrote meanwhile.
TEST_F(PreferenceFiles, TheStartGivesTheDefaultOfAFileItsListingDoesNotName) {
    QDir(prefsPath(QString())).removeRecursively();
    const PreferencesAtStart start(UF::SetMacPrefDir());
    // Written after the listing, as by another computer of the student's a moment later.
    store(QStringLiteral("CommaPref"), "<Comma>True</Comma>\n");
    // The file now says True and the default is false, so false shows that the listing decided and
    // the file was not looked up again.
    EXPECT_FALSE(ReadSettingAtStart(start, QStringLiteral("Comma"), QStringLiteral("CommaPref"), false));
    EXPECT_TRUE(recorder.shown.empty());
    EXPECT_EQ(stored(QStringLiteral("CommaPref")), QByteArray("<Comma>True</Comma>\n"));
    // Read through a listing that names it.
    const PreferencesAtStart again(UF::SetMacPrefDir());
    EXPECT_TRUE(ReadSettingAtStart(again, QStringLiteral("Comma"), QStringLiteral("CommaPref"), false));
}

TEST_F(PreferenceFiles, LastDateIsAWholeNumberOfSeconds) {
    // The number lies above the signed 32-bit limit of 2147483647, so a path through a plain int
    // would spoil it. The bytes checked next also show that it is written in full digits, without
    // an exponent or a decimal point.
    ASSERT_TRUE(
        SetPreference(QStringLiteral("LastDate"), QStringLiteral("LastDatePref"), fw::Variant(3849372000.0)));
    EXPECT_EQ(stored(QStringLiteral("LastDatePref")), QByteArray("<LastDate>3849372000</LastDate>\n"));
    EXPECT_EQ(GetPreference(QStringLiteral("LastDate"), QStringLiteral("LastDatePref"), fw::Variant(0),
                            QStringLiteral("Double"))
                  .DoubleValue(),
              3849372000.0);
    // Zero is written as an empty pair, and an empty pair reads back as zero and not as the
    // default of 9. For a number too, then, an empty value counts as a value, while text such as
    // 1x counts as damage.
    ASSERT_TRUE(SetPreference(QStringLiteral("LastDate"), QStringLiteral("LastDatePref"), fw::Variant(0.0)));
    EXPECT_EQ(stored(QStringLiteral("LastDatePref")), QByteArray("<LastDate></LastDate>\n"));
    EXPECT_EQ(GetPreference(QStringLiteral("LastDate"), QStringLiteral("LastDatePref"), fw::Variant(9),
                            QStringLiteral("Double"))
                  .DoubleValue(),
              0.0);
}

TEST_F(PreferenceFiles, EmptyHelperSlotReadsBackEmpty) {
    // Clearing a slot leaves a file with an empty pair instead of removing the file. A removed
    // file would give the default x on the next read.
    ASSERT_TRUE(SetPreference(QStringLiteral("LaunchProg2"), QStringLiteral("LaunchProg2Pref"),
                              fw::Variant(QString())));
    EXPECT_EQ(stored(QStringLiteral("LaunchProg2Pref")), QByteArray("<LaunchProg2></LaunchProg2>\n"));
    EXPECT_EQ(
        sGetPreference(QStringLiteral("LaunchProg2"), QStringLiteral("LaunchProg2Pref"), QStringLiteral("x")),
        QString());
}

TEST_F(PreferenceFiles, FailedWriteIsReportedWithTheKeysLabel) {
    // A file where the maker's folder must be: no preference can be written or read.
    blockWithFile(configPath(QStringLiteral("org.velquin")));
    // The setting is changed before it is saved, as a caller would do it. The check after the
    // failed write shows that SetPreference does not put the old value back into the running
    // program.
    auto& K = AlgebraCompKestal::P();
    K.bSmoothText = false;
    EXPECT_FALSE(
        SetPreference(QStringLiteral("SmoothText"), QStringLiteral("SmoothPref"), fw::Variant(false)));
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].message.message, QStringLiteral("Error Saving 'Smooth Text' Preference."));
    EXPECT_EQ(recorder.shown[0].message.title, QStringLiteral("Access Error"));
    EXPECT_EQ(
        recorder.shown[0].message.explanation,
        QStringLiteral("An error occurred in saving your new  'Smooth Text' preference setting on this "
                       "computer.  It has been set as requested for this session but will be restored to the "
                       "previous setting when you next use the software."));
    EXPECT_FALSE(K.bSmoothText) << "the caller's value stands for the run";
    // The running program holds false, yet the read gives its default of true: GetPreference
    // answers from the preference files, not from the program's settings.
    EXPECT_TRUE(bGetPreference(QStringLiteral("SmoothText"), QStringLiteral("SmoothPref"), true));

    recorder.shown.clear();
    // With an empty label the blanks around it meet: two of them stand in the headline and three
    // in the explanation.
    SetPreference(QStringLiteral("UserEgDir"), QStringLiteral("UserEgDirPref"), fw::Variant(QString()));
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].message.message, QStringLiteral("Error Saving  Preference."));
    EXPECT_TRUE(recorder.shown[0].message.explanation.startsWith(
        QStringLiteral("An error occurred in saving your new   preference")));

    recorder.shown.clear();
    SetPreference(QStringLiteral("LastDate"), QStringLiteral("LastDatePref"), fw::Variant(5.0));
    EXPECT_TRUE(recorder.shown.empty()) << "a failed LastDate write is silent";
}

TEST_F(PreferenceFiles, FolderWhereThePreferenceFileMustBeFailsTheWrite) {
    // Here the preference folder itself is in order and only the file's own name is taken, so the
    // failure comes at the file and not on the way to it.
    QDir().mkpath(prefsPath(QStringLiteral("CommaPref")));
    EXPECT_FALSE(SetPreference(QStringLiteral("Comma"), QStringLiteral("CommaPref"), fw::Variant(true)));
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].message.message,
              QStringLiteral("Error Saving Thousands Digit Separator Preference."));
    EXPECT_FALSE(bGetPreference(QStringLiteral("Comma"), QStringLiteral("CommaPref"), false));
}

TEST_F(PreferenceFiles, APreferenceKeptIsWrittenBehindTheCallerAndReadAsKeptMeanwhile) {
    using velquin::test::HeldPreferenceWriter;
    // The held writer must be in place before the first KeepPreference. Otherwise the write could
    // be finished before the test looked, and the checks on values still waiting would prove
    // nothing.
    auto held = std::make_unique<HeldPreferenceWriter>();
    KeepPreference(QStringLiteral("Comma"), QStringLiteral("CommaPref"), fw::Variant(true));
    // Once this returns, the write of Comma has been asked for and is held, so the preferences
    // kept below have to wait behind it. That gives both states to check: a value being written
    // and a value still queued.
    ASSERT_TRUE(held->awaitAsked());
    // Kept twice while the writer is held: the second takes the first's place.
    KeepPreference(QStringLiteral("SmoothText"), QStringLiteral("SmoothPref"), fw::Variant(false));
    KeepPreference(QStringLiteral("SmoothText"), QStringLiteral("SmoothPref"), fw::Variant(true));
    KeepPreference(QStringLiteral("UserEgDir"), QStringLiteral("UserEgDirPref"),
                   fw::Variant(QStringLiteral("/home/sam/sheets")));
    EXPECT_FALSE(held->heldTheCaller());
    EXPECT_TRUE(stored(QStringLiteral("CommaPref")).isEmpty()) << "written behind the caller";
    EXPECT_TRUE(bGetPreference(QStringLiteral("Comma"), QStringLiteral("CommaPref"), false))
        << "the value being written is the preference";
    EXPECT_TRUE(bGetPreference(QStringLiteral("SmoothText"), QStringLiteral("SmoothPref"), false))
        << "the last value kept is the preference";
    EXPECT_EQ(sGetPreference(QStringLiteral("UserEgDir"), QStringLiteral("UserEgDirPref"), QString()),
              QStringLiteral("/home/sam/sheets"));
    // The limit is a point in time, here 50 ms from now. The writer is still held, so the wait
    // cannot succeed and has to come back with false instead of hanging.
    EXPECT_FALSE(AwaitPreferenceWrites(std::chrono::steady_clock::now() + std::chrono::milliseconds(50)))
        << "the exit's wait ends at its bound";

    ASSERT_TRUE(held->letGoAndAwait());
    // Four calls kept a preference but three files are written. SmoothText was kept twice while
    // waiting, and only its last value went to the disk.
    EXPECT_EQ(held->files(), (QStringList{QStringLiteral("CommaPref"), QStringLiteral("SmoothPref"),
                                          QStringLiteral("UserEgDirPref")}));
    EXPECT_FALSE(held->heldTheCaller());
    held.reset();
    EXPECT_EQ(stored(QStringLiteral("CommaPref")), QByteArray("<Comma>True</Comma>\n"));
    EXPECT_EQ(stored(QStringLiteral("SmoothPref")), QByteArray("<SmoothText>True</SmoothText>\n"));
    EXPECT_EQ(sGetPreference(QStringLiteral("UserEgDir"), QStringLiteral("UserEgDirPref"), QString()),
              QStringLiteral("/home/sam/sheets"));
    EXPECT_TRUE(recorder.shown.empty());
}

TEST_F(PreferenceFiles, AKeptPreferenceThatCannotBeWrittenIsToldOnTheApplicationsThread) {
    blockWithFile(configPath(QStringLiteral("org.velquin")));
    KeepPreference(QStringLiteral("SaveScores"), QStringLiteral("SaveScoresPref"), fw::Variant(false));
    KeepPreference(QStringLiteral("LastDate"), QStringLiteral("LastDatePref"), fw::Variant(5.0));
    // True means that nothing is left to write, not that the writes succeeded: both of these fail.
    ASSERT_TRUE(AwaitPreferenceWrites(std::chrono::steady_clock::now() + std::chrono::seconds(10)));
    EXPECT_TRUE(recorder.shown.empty()) << "told when the application's events are seen to";
    // The failure was met behind the caller, and its message waits for the application's event
    // loop. Without this call the recorder would stay empty.
    QCoreApplication::processEvents();
    ASSERT_EQ(recorder.shown.size(), 1u) << "a failed LastDate write is silent";
    EXPECT_EQ(recorder.shown[0].message.message, QStringLiteral("Error Saving Save Scores Preference."));
    EXPECT_EQ(recorder.shown[0].message.title, QStringLiteral("Access Error"));
}

} // namespace
