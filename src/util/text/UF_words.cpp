#include "UF_words.h"

#include "AlgebraCompKestal.h"
#include "UF_numbers.h"
#include "UF_words_table.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <algorithm>

namespace UF {

namespace {

// The entry at a 1-based index, or the empty text outside the list.
template <std::size_t N> QString Lookup(const std::array<const char*, N>& list, int index) {
    if (index < 1 || index > int(N)) return {};
    return QString::fromUtf8(list[std::size_t(index - 1)]);
}

// Highest Unicode code point; anything above is not a character.
constexpr int kMaxCodePoint = 0x10FFFF;
// A worked solution never lists more multiples than this, whatever the two numbers.
constexpr long long kMaxMultiples = 10000;

} // namespace

QString NameString(int index, const QString& kind) {
    const bool man = index > WordTables::kLastWomansName;
    if (fw::TextEquals(kind, QStringLiteral("Name"))) return Lookup(WordTables::kFirstNames, index);
    if (fw::TextEquals(kind, QStringLiteral("hisher")))
        return man ? QStringLiteral(" his ") : QStringLiteral(" her ");
    if (fw::TextEquals(kind, QStringLiteral("heshe")))
        return man ? QStringLiteral(" he ") : QStringLiteral(" she ");
    return {};
}

QString LetterString(int index) {
    return Lookup(WordTables::kLabelLetters, index);
}

QString SquareString(int index) {
    return Lookup(WordTables::kSquarePlaces, index);
}

QString TriangleString(int index) {
    return Lookup(WordTables::kTrianglePlaces, index);
}

QString CuboidStr(int index) {
    return Lookup(WordTables::kBoxObjects, index);
}

QString PluralStr(int count) {
    return count == 1 ? QString() : QStringLiteral("s");
}

QString IncLet(bool capital) {
    // The same uniform draw over the pronumeral list as the question letters.
    const QString letter = Lookup(WordTables::kPronumerals, GNum(int(WordTables::kPronumerals.size()), 1, 1));
    return capital ? fw::Uppercase(letter) : letter;
}

QString SortLet(const QString& first, const QString& second) {
    return fw::TextCompare(second, first) < 0 ? second + first : first + second;
}

QString Proper(const QString& text) {
    if (text.isEmpty()) return {};
    return fw::Uppercase(fw::Left(text, 1)) + fw::Lowercase(fw::Mid(text, 2));
}

QString MultipleString(int number, int other) {
    auto& K = AlgebraCompKestal::P();
    QString text = QStringLiteral("Multiples of ") + fw::CStr(number) + QStringLiteral(" are:  ");
    // Only positive numbers have a list of multiples that reaches a common multiple.
    if (number > 0 && other > 0) {
        const long long limit = std::min<long long>(LCD(number, other), kMaxMultiples * number);
        long long m = number;
        for (; m <= limit; m += number)
            text += fw::CStr(qint64(m)) + QStringLiteral(", ");
        K.p = float(m);
    }
    return text + QStringLiteral("...");
}

QString ReflectBinaryInfo(const QString& pattern) {
    return fw::Mid(pattern, 7, 3) + fw::Mid(pattern, 4, 3) + fw::Mid(pattern, 1, 3);
}

QString Smble(const fw::Array1<int>& codes) {
    QString text;
    for (int k = 0; k <= codes.Ubound(); ++k) {
        const int code = codes(k);
        if (code < 0 || code > kMaxCodePoint) continue;
        text += fw::Chr(code);
        EventLoopTurn();
    }
    return text;
}

} // namespace UF
