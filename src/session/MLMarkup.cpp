#include "MLMarkup.h"

#include "AlgebraCompKestal.h"
#include "fw_base64.h"
#include "fw_numbers.h"
#include "fw_strings.h"

namespace ObjectsModule {

QString MLInp(const QString& tag, const fw::Variant& value) {
    return QLatin1Char('<') + tag + QLatin1Char('>') + value.StringValue() + QStringLiteral("</") + tag +
           QLatin1Char('>');
}

QString MLExtractStr(const QString& text, const QString& tag) {
    // Both searches start at the first character, independently of each other, so a
    // later pair of the same tag is never read and the first closing tag ends the value.
    const int open = fw::InStr(text, QLatin1Char('<') + tag + QLatin1Char('>'));
    const int close = fw::InStr(text, QStringLiteral("</") + tag + QLatin1Char('>'));
    if (open == 0 || close == 0) return {};
    const int start = open + 2 + fw::Len(tag);
    if (close < start) return {};
    return fw::Mid(text, start, close - start);
}

double MLExtractDbl(const QString& text, const QString& tag) {
    return fw::Val(MLExtractStr(text, tag));
}

int MLExtractInt(const QString& text, const QString& tag) {
    return fw::ToInteger(MLExtractDbl(text, tag));
}

bool MLExtractBool(const QString& text, const QString& tag) {
    return fw::TextEquals(MLExtractStr(text, tag), QStringLiteral("True"));
}

void UpdateGraphicsStr(const QString& graphics) {
    auto& K = AlgebraCompKestal::P();
    if (K.bQues)
        K.QuesAry(K.iLoop, 4) = graphics;
    else
        K.GraphicsStr = graphics;
}

} // namespace ObjectsModule

namespace UF {

QString EncWrapper(const QString& text) {
    return fw::EncodeBase64(text);
}

QString DecWrapper(const QString& encoded) {
    bool ok = false;
    const QString decoded = fw::DecodeBase64(encoded, &ok);
    return ok ? decoded : QString();
}

} // namespace UF
