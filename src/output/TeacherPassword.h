#pragma once
// The teacher password guards the revision material window, the analysis of all
// students and the switch to example sheets or worksheets. It is kept only as an
// Argon2id hash in the settings file "TeacherPassword.txt" of the program's settings
// folder; without that file the hash the program shipped with serves. An
// administrator sets a new one with `velquin --set-teacher-password`, which reads the
// password from standard input.
#include <QString>

class QTextStream;

namespace TeacherPassword {

// The settings file's name and its one ML tag.
inline const QString kFileName = QStringLiteral("TeacherPassword.txt");
inline const QString kTag = QStringLiteral("TeacherPassword");
// The command-line switch of the program that sets a new password.
inline const QString kSetCommand = QStringLiteral("--set-teacher-password");

// The stored hash: the settings file's, else the shipped default. A file that exists
// but holds no hash gives the empty text, which nothing matches.
QString StoredHash();
// True when the typed text, in lower case, is the teacher password (nothing trimmed).
bool Check(const QString& typed);

enum class SetResult { Saved, TooShort, TooLong, NoSettingsFolder, HashFailed, WriteFailed };
// Stores the hash of the password (in lower case, as it is checked).
SetResult SetNew(const QString& password);
// The command: reads one line from `in` and stores it. Returns the exit code (0 saved).
int RunSetCommand(QTextStream& in, QTextStream& out, QTextStream& err);

constexpr int kMinLength = 6;
constexpr int kMaxLength = 128;

} // namespace TeacherPassword
