#include "fw_base64.h"

#include <QByteArray>
#include <QStringDecoder>

namespace fw {

QString EncodeBase64(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString DecodeBase64(const QString& encoded, bool* ok) {
    if (ok) *ok = false;
    QByteArray compact;
    compact.reserve(encoded.size());
    for (QChar c : encoded) {
        if (c.isSpace()) continue;
        const char16_t u = c.unicode();
        const bool valid = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') ||
                           u == u'+' || u == u'/' || u == u'=';
        if (!valid) return {};
        compact.append(char(u));
    }
    if (compact.size() % 4 != 0) return {};
    // Padding only at the end, at most two characters.
    const qsizetype firstPad = compact.indexOf('=');
    if (firstPad >= 0) {
        if (compact.size() - firstPad > 2) return {};
        for (qsizetype i = firstPad; i < compact.size(); ++i)
            if (compact[i] != '=') return {};
    }
    const auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::Base64Encoding |
                                                                     QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok) return {};
    // A stored line is the whole text, not a file: a leading U+FEFF is one of its
    // characters, not a byte-order mark to drop. Noncharacters (U+FFFE, U+FFFF) are
    // valid text and come back as they went in.
    QStringDecoder toUtf16(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = toUtf16.decode(decoded.decoded);
    if (toUtf16.hasError()) return {};
    if (ok) *ok = true;
    return text;
}

} // namespace fw
