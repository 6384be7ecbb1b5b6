// A whole-file save to a name the user picked, in a folder that others may write (a class
// folder, a folder open to all): a classmate's link at the name is never followed, and
// neither it nor what it names is replaced; a classmate's own file there is refused as hers.
// In the user's own folder a link she made is followed as before. Every case runs as real
// distinct users: a student who plants the link, the teacher who saves.
#include "SpecialFiles.h"
#include "TempDir.h"
#include "fw_classfolder.h"
#include "fw_safewrites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace fw;
using velquin::test::TempDir;
using velquin::test::TestUser;
using velquin::test::TextAsUser;
using velquin::test::TextOf;

namespace {

constexpr gid_t kClass = 61710;
const TestUser kStudent{61711, 61711, {kClass}};
const TestUser kTeacher{61713, 61713, {kClass}};

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// What a teacher's save of "new text" to the name did: "saved", or "refused" with what it
// told of the name.
QString saveAs(const TestUser& user, const QString& path) {
    return TextAsUser(user, [&] {
        TextOutputStream out = TextOutputStream::Create(FolderItem(path));
        out.Write(QStringLiteral("new text"));
        if (out.Close()) return QStringLiteral("saved");
        switch (out.RefusedAt()) {
        case AtSaveName::Link:
            return QStringLiteral("refused: a link");
        case AtSaveName::FileOfOthers:
            return QStringLiteral("refused: another account's file");
        default:
            return QStringLiteral("refused: code %1").arg(out.LastErrorCode());
        }
    });
}

class SharedFolderSave : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as several users";
        ::chmod(native(tmp.path()).constData(), 0755);
        // The teacher's own folder (0700) with her private notes (0600).
        teacherHome = tmp.filePath(QStringLiteral("teacher"));
        QDir().mkpath(teacherHome);
        ::chown(native(teacherHome).constData(), kTeacher.uid, kTeacher.gid);
        ::chmod(native(teacherHome).constData(), 0700);
        notes = teacherHome + QStringLiteral("/notes.txt");
        ASSERT_EQ(TextAsUser(kTeacher,
                             [&] {
                                 QFile f(notes);
                                 if (!f.open(QIODevice::WriteOnly)) return QStringLiteral("no notes");
                                 f.write("private notes");
                                 f.close();
                                 ::chmod(native(notes).constData(), 0600);
                                 return QStringLiteral("ok");
                             }),
                  QStringLiteral("ok"));
    }
    void TearDown() override { SetClassFolder({}); }
    // A folder made by the administrator, root-owned, of that group and mode.
    QString folder(const QString& name, mode_t mode, gid_t group) const {
        const QString path = tmp.filePath(name);
        QDir().mkpath(path);
        ::chown(native(path).constData(), 0, group);
        ::chmod(native(path).constData(), mode);
        return path;
    }
    QStringList hiddenIn(const QString& dir) const {
        return QDir(dir).entryList({QStringLiteral(".velquin-*")}, QDir::Files | QDir::Hidden | QDir::System);
    }
    TempDir tmp;
    QString teacherHome;
    QString notes;
};

// The student's link at the name a teacher saves to, in each kind of folder others may
// write (sticky or not, so the kernel's protection of links in sticky folders open to all
// does not decide it): refused as a link, the teacher's notes untouched, the link still the
// student's link, nothing made where a dangling link points, no hidden file left.
TEST_F(SharedFolderSave, AClassmatesLinkAtTheNameIsNeverFollowedNorReplaced) {
    struct Layout {
        const char* name;
        mode_t mode;
        gid_t group;
    };
    const Layout layouts[] = {
        {"root:class 3770", 03770, kClass},
        {"root:class 2770, not sticky", 02770, kClass},
        {"root:root 1777, open to all", 01777, 0},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        const QString shared =
            folder(QStringLiteral("class%1").arg(layout.mode, 0, 8), layout.mode, layout.group);
        SetClassFolder(shared);
        const QString toNotes = shared + QStringLiteral("/Worksheet B.pdf");
        const QString dangling = shared + QStringLiteral("/Worksheet C.pdf");
        const QString planted = teacherHome + QStringLiteral("/planted.txt");
        ASSERT_EQ(TextAsUser(kStudent,
                             [&] {
                                 return ::symlink(native(notes).constData(), native(toNotes).constData()) ==
                                                    0 &&
                                                ::symlink(native(planted).constData(),
                                                          native(dangling).constData()) == 0
                                            ? QStringLiteral("ok")
                                            : QStringLiteral("no link");
                             }),
                  QStringLiteral("ok"));
        for (const QString& at : {toNotes, dangling}) {
            EXPECT_EQ(saveAs(kTeacher, at), QStringLiteral("refused: a link")) << at.toStdString();
            struct stat st {};
            ASSERT_EQ(::lstat(native(at).constData(), &st), 0);
            EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced";
            EXPECT_EQ(st.st_uid, kStudent.uid);
        }
        EXPECT_EQ(TextOf(notes), QStringLiteral("private notes"));
        EXPECT_FALSE(QFile::exists(planted)) << "a file was made where the dangling link points";
        EXPECT_EQ(hiddenIn(shared), QStringList{});
    }
}

// A classmate's own file at the name in the class folder is hers: refused and told as
// another account's file (not as a folder the teacher may not write), and left as it was,
// even when its mode would let the teacher write it. The teacher's own file there is saved.
TEST_F(SharedFolderSave, AClassmatesFileIsToldAsHersAndTheUsersOwnIsSaved) {
    const QString shared = folder(QStringLiteral("class"), 03770, kClass);
    SetClassFolder(shared);
    struct Row {
        const char* name;
        const TestUser* owner;
        mode_t mode;
        const char* expected;
    };
    const Row rows[] = {
        {"a classmate's 0644 file", &kStudent, 0644, "refused: another account's file"},
        {"a classmate's 0666 file", &kStudent, 0666, "refused: another account's file"},
        {"the teacher's own file", &kTeacher, 0644, "saved"},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = shared + QStringLiteral("/sheet%1.txt").arg(++n);
        ASSERT_EQ(TextAsUser(*row.owner,
                             [&] {
                                 QFile f(path);
                                 if (!f.open(QIODevice::WriteOnly)) return QStringLiteral("not made");
                                 f.write("old text");
                                 f.close();
                                 ::chmod(native(path).constData(), row.mode);
                                 return QStringLiteral("ok");
                             }),
                  QStringLiteral("ok"));
        EXPECT_EQ(saveAs(kTeacher, path), QString::fromLatin1(row.expected));
        const bool saved = row.owner == &kTeacher;
        EXPECT_EQ(TextOf(path), saved ? QStringLiteral("new text") : QStringLiteral("old text"));
        struct stat st {};
        ASSERT_EQ(::lstat(native(path).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, row.owner->uid);
    }
    EXPECT_EQ(hiddenIn(shared), QStringList{});
}

// In the teacher's own folder a link she made is followed as before: the file it names is
// replaced and the link stays.
TEST_F(SharedFolderSave, ALinkInTheUsersOwnFolderIsFollowed) {
    const QString link = teacherHome + QStringLiteral("/latest.txt");
    EXPECT_EQ(TextAsUser(kTeacher,
                         [&] {
                             return ::symlink("notes.txt", native(link).constData()) == 0
                                        ? QStringLiteral("ok")
                                        : QStringLiteral("no link");
                         }),
              QStringLiteral("ok"));
    EXPECT_EQ(saveAs(kTeacher, link), QStringLiteral("saved"));
    EXPECT_EQ(TextOf(notes), QStringLiteral("new text"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// Two teachers save to one new name in the class folder at the same moment, from two
// programs: one file lands whole and stays the one who saved it, the other save is refused
// (the name was taken meanwhile, or is the other's file), never put over it; no hidden file
// is left. Rounds, since which comes first differs.
TEST_F(SharedFolderSave, TwoUsersSavingOneNewNameAtOnceNeverReplaceEachOther) {
    const TestUser kOther{61714, 61714, {kClass}};
    for (const mode_t mode : {mode_t(02770), mode_t(03770)}) {
        SCOPED_TRACE(mode == 02770 ? "root:class 2770" : "root:class 3770");
        const QString shared = folder(QStringLiteral("class%1").arg(mode, 0, 8), mode, kClass);
        SetClassFolder(shared);
        for (int round = 0; round < 10; ++round) {
            const QString path = shared + QStringLiteral("/sheet%1.txt").arg(round);
            const auto start = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
            QString told[2];
            const TestUser* users[2] = {&kTeacher, &kOther};
            std::thread second([&] {
                told[1] = TextAsUser(*users[1], [&] {
                    std::this_thread::sleep_until(start);
                    TextOutputStream out = TextOutputStream::Create(FolderItem(path));
                    out.Write(QStringLiteral("from 1"));
                    return out.Close() ? QStringLiteral("saved") : QStringLiteral("refused");
                });
            });
            told[0] = TextAsUser(*users[0], [&] {
                std::this_thread::sleep_until(start);
                TextOutputStream out = TextOutputStream::Create(FolderItem(path));
                out.Write(QStringLiteral("from 0"));
                return out.Close() ? QStringLiteral("saved") : QStringLiteral("refused");
            });
            second.join();
            const int saved =
                int(told[0] == QStringLiteral("saved")) + int(told[1] == QStringLiteral("saved"));
            ASSERT_EQ(saved, 1) << told[0].toStdString() << ", " << told[1].toStdString();
            const int who = told[0] == QStringLiteral("saved") ? 0 : 1;
            EXPECT_EQ(TextOf(path), QStringLiteral("from %1").arg(who));
            struct stat st {};
            ASSERT_EQ(::lstat(native(path).constData(), &st), 0);
            EXPECT_EQ(st.st_uid, users[who]->uid);
        }
        EXPECT_EQ(hiddenIn(shared), QStringList{});
    }
}

} // namespace
