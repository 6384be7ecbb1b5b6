#pragma once
// Student passwords are kept only as Argon2id hash strings (libsodium's
// crypto_pwhash_str), never in the clear and never in Base64 alone. A password keeps
// its letter case. The scores file's password line is the ML pair "Password" around
// the hash; the sign-in and the student details window both use these routines.
#include <QString>
#include <optional>

namespace PasswordHash {

// The Argon2id hash string of the password (UTF-8), or nothing when libsodium could
// not be started or ran out of memory.
std::optional<QString> Hash(const QString& password);
// True exactly when `stored` is an Argon2id hash string and the password matches it.
// Anything else (an empty value, a value that is not a hash) never matches.
bool Verify(const QString& stored, const QString& password);
// True when the stored value is a hash string of the form and the costs that this module
// writes. Any other value, an edited hash among them, must be reset by the teacher.
bool IsHash(const QString& stored);

// The decoded text of a password line for the password: <Password>hash</Password>.
std::optional<QString> PasswordLineText(const QString& password);
// The ML tag that marks a password line.
inline const QString kPasswordTag = QStringLiteral("<Password>");
// A decoded scores-file line is a password line exactly when it holds the opening
// tag (letter case ignored); the word alone, in an exercise name, is not enough.
bool IsPasswordLine(const QString& decoded);

} // namespace PasswordHash
