/*
 * Checks a typed password against one stored hash and replaces that hash on request. Reading and
 * writing meet in one tagged line of the settings file, so the file name, the tag and the
 * lower-casing must stay the same on both sides. Nothing is cached: a check reads the file again,
 * so a new password counts from the next check.
 */
#include "TeacherPassword.h"

#include "Folders.h"
#include "MLMarkup.h"
#include "PasswordHash.h"
#include "fw_filereads.h"
#include "fw_safewrites.h"

#include <QTextStream>

namespace TeacherPassword {

namespace {

// The hash of the password the program ships with (ten lower-case letters, given to
// schools with the program); never the password itself.
const char* const kShippedHash =
    "$argon2id$v=19$m=65536,t=2,p=1$Lnx8xwJ2RrwxeIGm0ppj1Q$ww+TujOk9GCYxcTo7kQOqnzli9C0i+pcV+3obS5cu7Y";

fw::FolderItem settingsFile() {
    const fw::FolderItem folder = UF::GetSettingsFolder();
    if (folder.IsNull()) return {};
    return folder.Child(kFileName);
}

} // namespace

QString StoredHash() {
    // With no settings folder or no file yet, the shipped hash serves.
    const fw::FolderItem file = settingsFile();
    if (file.IsNull() || !file.Exists()) return QString::fromLatin1(kShippedHash);
    fw::TextInputStream in = fw::TextInputStream::Open(file, 4096);
    // A file that is there but can't be opened gives the empty text, not the shipped hash, so
    // damage to it doesn't bring the shipped password back.
    if (in.LastErrorCode() != fw::kNoError || !in.IsOpen()) return {};
    const QString hash = ObjectsModule::MLExtractStr(in.ReadLine(), kTag).trimmed();
    return PasswordHash::IsHash(hash) ? hash : QString();
}

bool Check(const QString& typed) {
    if (typed.isEmpty() || typed.size() > kMaxLength) return false;
    return PasswordHash::Verify(StoredHash(), typed.toLower());
}

SetResult SetNew(const QString& password) {
    if (password.size() < kMinLength) return SetResult::TooShort;
    if (password.size() > kMaxLength) return SetResult::TooLong;
    const fw::FolderItem folder = UF::GetSettingsFolder();
    if (folder.IsNull()) return SetResult::NoSettingsFolder;
    if (!folder.Exists() && !fw::FolderItem(folder).CreateAsFolderWithParents())
        return SetResult::NoSettingsFolder;
    // Hashed before the file is created, so a failure here leaves the stored password as it was.
    const auto hash = PasswordHash::Hash(password.toLower());
    if (!hash) return SetResult::HashFailed;
    fw::TextOutputStream out = fw::TextOutputStream::Create(folder.Child(kFileName));
    if (!out.IsOpen()) return SetResult::WriteFailed;
    out.WriteLine(ObjectsModule::MLInp(kTag, fw::Variant(*hash)));
    // Saved is reported only once the stream has closed with success.
    return out.Close() ? SetResult::Saved : SetResult::WriteFailed;
}

int RunSetCommand(QTextStream& in, QTextStream& out, QTextStream& err) {
    // Two characters over the limit are enough to tell a long line: one of 300 characters is cut
    // to 130, still above 128, and SetNew answers TooLong instead of storing a shortened password.
    QString line = in.readLine(kMaxLength + 2);
    // Only the line end goes; the password's own blanks count.
    while (line.endsWith(QLatin1Char('\r')) || line.endsWith(QLatin1Char('\n')))
        line.chop(1);
    switch (SetNew(line)) {
    case SetResult::Saved:
        out << "The teacher password has been changed.\n";
        out.flush();
        return 0;
    case SetResult::TooShort:
        err << "The teacher password must have at least " << kMinLength << " characters.\n";
        break;
    case SetResult::TooLong:
        err << "The teacher password may have at most " << kMaxLength << " characters.\n";
        break;
    case SetResult::NoSettingsFolder:
        err << "The program's settings folder " << UF::SettingsFolderPath()
            << " could not be found or made; an administrator (root) can make it:\n"
            << "  echo 'new password' | sudo velquin " << kSetCommand << "\n";
        break;
    case SetResult::HashFailed:
        err << "The password could not be protected (libsodium failed).\n";
        break;
    case SetResult::WriteFailed:
        err << "The teacher password file could not be written; the old password still holds.\n"
            << "It is kept in " << UF::SettingsFolderPath()
            << ", which only an administrator (root) may change: run the command as root,\n"
            << "  echo 'new password' | sudo velquin " << kSetCommand << "\n";
        break;
    }
    err.flush();
    return 1;
}

} // namespace TeacherPassword
