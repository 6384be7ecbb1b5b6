#include "PasswordHash.h"

#include "MLMarkup.h"
#include "fw_strings.h"

#include <sodium.h>

namespace PasswordHash {

namespace {

bool sodiumReady() {
    // sodium_init is safe to call again; 0 first time, 1 when already started.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

std::optional<QString> Hash(const QString& password) {
    if (!sodiumReady()) return std::nullopt;
    const QByteArray bytes = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return QString::fromLatin1(out);
}

bool IsHash(const QString& stored) {
    if (!stored.startsWith(QLatin1String("$argon2id$")) || stored.size() >= crypto_pwhash_STRBYTES)
        return false;
    if (!sodiumReady()) return false;
    // Only the costs this program writes are accepted: a hash edited to ask for gigabytes
    // or thousands of passes would stall the check, and weaker costs are not to be kept.
    const QByteArray hash = stored.toLatin1();
    return crypto_pwhash_str_needs_rehash(hash.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0;
}

bool Verify(const QString& stored, const QString& password) {
    if (!IsHash(stored) || !sodiumReady()) return false;
    const QByteArray hash = stored.toLatin1();
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size())) == 0;
}

std::optional<QString> PasswordLineText(const QString& password) {
    const auto hash = Hash(password);
    if (!hash) return std::nullopt;
    return ObjectsModule::MLInp(QStringLiteral("Password"), *hash);
}

bool IsPasswordLine(const QString& decoded) {
    return fw::InStr(decoded, kPasswordTag) > 0;
}

} // namespace PasswordHash
