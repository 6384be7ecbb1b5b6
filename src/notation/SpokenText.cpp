#include "SpokenText.h"

#include "DiagramCall.h"
#include "NotationText.h"
#include "QuestionsRenderer.h"
#include "SpokenDiagrams.h"
#include "SpokenTables.h"

#include "fw_graphics.h"
#include "fw_strings.h"

#include <QRegularExpression>
#include <QSet>

namespace SpokenText {

namespace {

using NotationText::Is;

// Longest text read; anything longer (only ever damaged data) is cut, as the renderer
// cuts it.
constexpr int kMaxText = QuestionsRenderer::kMaxTextLength;
// Most labels a diagram reading names: a graph's scale can write dozens of numbers, and
// a reading that never ends helps nobody.
constexpr int kMaxLabels = 60;

// Words after which a "-" is a negative sign, not a subtraction.
const QStringView kBeforeNegative[] = {u"plus", u"minus", u"equals", u"times", u"by",  u"of",
                                       u"than", u"to",    u"and",    u"over",  u"is",  u"negative",
                                       u"or",   u"from",  u"power",  u"sub",   u"root"};

struct State {
    bool italic = true;        // letters italic: pronumerals, not words or units
    bool grid = false;         // column arithmetic: raised and small digits are carries
    bool gridSeen = false;     // the line being read has cells of a grid
    bool longDivision = false; // the grid has a division bracket: its cells stay apart
    int rootDegree = 2;
};

// What has been said of one row so far. Spoken words are kept apart from their
// neighbours by single spaces; the characters of the text keep their own spacing.
class Out {
  public:
    QString s;
    // Where the last group of a grouped number ("40 000") was joined on: the number
    // goes on while each further group follows a whole group of three.
    qsizetype groupAt = -1;
    // Whether a separator at `i` of `t` only groups the digits of one number: three
    // digits follow it, the digits said before it are a whole first group (one to three
    // digits, not after a decimal point) or a whole group joined on before.
    bool groupsDigits(QStringView t, qsizetype i) const {
        for (qsizetype k = 1; k <= 3; ++k)
            if (i + k >= t.size() || !t[i + k].isDigit()) return false;
        if (i + 4 < t.size() && t[i + 4].isDigit()) return false;
        qsizetype digits = 0;
        while (digits < s.size() && s[s.size() - 1 - digits].isDigit())
            ++digits;
        if (digits == 0) return false;
        if (groupAt >= 0 && s.size() == groupAt + 3 && digits >= 3) return true;
        if (digits > 3) return false;
        const qsizetype before = s.size() - digits - 1;
        return before < 0 || (s[before] != QLatin1Char('.') && s[before] != QLatin1Char(','));
    }
    void raw(QStringView t) { s += t; }
    void raw(QChar c) { s += c; }
    void word(QStringView w) {
        if (w.isEmpty()) return;
        if (!s.isEmpty() && !s.back().isSpace()) s += QLatin1Char(' ');
        s += w;
        s += QLatin1Char(' ');
    }
    // The last word said (letters only), lower case.
    QString lastWord() const {
        qsizetype end = s.size();
        while (end > 0 && s[end - 1].isSpace())
            --end;
        qsizetype start = end;
        while (start > 0 && s[start - 1].isLetter())
            --start;
        return s.mid(start, end - start).toLower();
    }
    QChar lastVisible() const {
        for (qsizetype i = s.size() - 1; i >= 0; --i)
            if (!s[i].isSpace()) return s[i];
        return {};
    }
    // The term the text ends with when it is a number times letters ("10b", "6x"), with
    // a space after it; or empty.
    QString trailingTerm() const {
        qsizetype end = s.size();
        if (end < 2 || s[end - 1] != QLatin1Char(' ')) return QString();
        --end;
        qsizetype i = end;
        while (i > 0 && NotationText::IsLatinLetter(s[i - 1]))
            --i;
        if (i == end) return QString();
        qsizetype start = i;
        while (start > 0 && (s[start - 1].isDigit() || s[start - 1] == QLatin1Char('.')))
            --start;
        if (start == i || !s[start].isDigit()) return QString();
        if (start > 0 && (s[start - 1].isLetterOrNumber() || s[start - 1] == QLatin1Char('_')))
            return QString();
        return s.mid(start, end - start);
    }
    // The number the text ends with (spaces after it allowed), or empty. A number
    // followed by a comma ends a list item: "r = 123, t" has no number before the t.
    QString trailingNumber(bool& spaced) const {
        qsizetype end = s.size();
        while (end > 0 && s[end - 1] == QLatin1Char(' '))
            --end;
        spaced = end < s.size();
        if (end > 0 && s[end - 1] == QLatin1Char(',')) return QString();
        qsizetype start = end;
        while (start > 0 && (s[start - 1].isDigit() || s[start - 1] == QLatin1Char('.') ||
                             s[start - 1] == QLatin1Char(',')))
            --start;
        while (start < end && !s[start].isDigit())
            ++start;
        return s.mid(start, end - start);
    }
};

// One row as it is said: runs of blanks made one, no blank before a closing mark or
// after an opening bracket, no empty brackets, no blank or pause at either end. One
// pass, as the rows are tidied each time a question is read.
QString Tidy(const QString& text) {
    QString t;
    t.reserve(text.size());
    bool pendingSpace = false;
    for (const QChar c : text) {
        if (c.isSpace()) {
            pendingSpace = !t.isEmpty();
            continue;
        }
        const bool closing = c == QLatin1Char(',') || c == QLatin1Char('.') || c == QLatin1Char(';') ||
                             c == QLatin1Char(':') || c == QLatin1Char('?') || c == QLatin1Char('!') ||
                             c == QLatin1Char(')');
        if (c == QLatin1Char(')') && t.endsWith(QLatin1Char('('))) {
            t.chop(1); // "()": a note with nothing in it
            pendingSpace = !t.isEmpty() && t.back() == QLatin1Char(' ');
            if (pendingSpace) t.chop(1);
            continue;
        }
        if (pendingSpace && !closing && !t.endsWith(QLatin1Char('('))) t += QLatin1Char(' ');
        pendingSpace = false;
        t += c;
    }
    // A closing "end of ..." leaves a pause that the end of the line already makes.
    while (t.endsWith(QLatin1Char(',')) || t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

// One word or one number (a number may be written in groups: "100 000"): read without
// "the fraction ... end of fraction" around it.
bool IsSimple(const QString& spoken) {
    static const QRegularExpression groupedNumber(QStringLiteral("^\\d{1,3}( \\d{3})+(\\.\\d+)?$"));
    const QString t = spoken.trimmed();
    return !t.contains(QLatin1Char(' ')) || groupedNumber.match(t).hasMatch();
}

// Index of `code` in t from `from`, ignoring case; -1 when it is not there.
qsizetype Find(QStringView t, QStringView code, qsizetype from) {
    return t.indexOf(code, from, Qt::CaseInsensitive);
}

QString OrdinalRoot(int degree) {
    if (degree == 3) return QStringLiteral("the cube root of");
    if (degree <= 2) return QStringLiteral("the square root of");
    return QStringLiteral("the %1th root of").arg(degree);
}

void ReadSpan(QStringView t, State& st, Out& out);

QString Spoken(QStringView t, State& st) {
    Out sub;
    ReadSpan(t, st, sub);
    return Tidy(sub.s);
}

// "[" numerator "]/[" denominator "]" from `from`; `end` is the index after it.
bool ParseFraction(QStringView t, qsizetype from, QStringView& num, QStringView& den, qsizetype& end) {
    if (from >= t.size() || t[from] != QLatin1Char('[')) return false;
    const qsizetype close = t.indexOf(QLatin1Char(']'), from + 1);
    if (close < 0 || close == from + 1) return false;
    if (t.mid(close, 3) != u"]/[") return false;
    const qsizetype close2 = t.indexOf(QLatin1Char(']'), close + 3);
    if (close2 < 0 || close2 == close + 3) return false;
    num = t.mid(from + 1, close - from - 1);
    den = t.mid(close + 3, close2 - close - 3);
    end = close2 + 1;
    return true;
}

void SayFraction(QStringView num, QStringView den, State& st, Out& out, bool underRoot) {
    // A whole number written just before a fraction makes a mixed number.
    const bool mixed = !underRoot && !out.s.isEmpty() && out.s.back().isDigit();
    const QString n = Spoken(num, st);
    const QString d = Spoken(den, st);
    const bool simple = IsSimple(n) && IsSimple(d);
    if (underRoot) out.word(OrdinalRoot(st.rootDegree));
    if (mixed) out.word(u"and");
    if (simple) {
        out.word(n);
        out.word(u"over");
        out.word(d);
    } else {
        out.word(u"the fraction");
        out.word(n);
        out.word(u"over");
        out.word(d);
        out.raw(u", end of fraction, ");
    }
    if (underRoot && !simple) out.raw(u" end of root, ");
}

const SpokenTables::UnitWord* UnitOf(QStringView run) {
    for (const auto& u : SpokenTables::UnitWords())
        if (u.unit == run) return &u;
    return nullptr;
}

// A run of letters at i: a unit after a number, or the letters as they stand.
qsizetype SayLetters(QStringView t, qsizetype i, State& st, Out& out) {
    qsizetype j = i;
    while (j < t.size() && NotationText::IsLatinLetter(t[j]))
        ++j;
    const QStringView run = t.mid(i, j - i);
    bool spaced = false;
    const QString number = out.trailingNumber(spaced);
    const SpokenTables::UnitWord* unit = UnitOf(run);
    // "5m" in italics is five times m; "5 m", or "5m" set upright, is five metres, and
    // so is "6x m" beside a side of a figure. A unit of two or more letters set upright
    // is a unit anywhere ("change it into cm").
    const bool afterNumber = !number.isEmpty() && (spaced || !st.italic);
    const bool afterTerm = number.isEmpty() && !out.trailingTerm().isEmpty();
    const bool standing =
        !st.italic && run.size() == 2 && run != u"ha" && (out.s.isEmpty() || out.s.back().isSpace());
    if (unit && (afterNumber || afterTerm || standing)) {
        // The power of a unit may follow the end of its italics ("2!i km!i^2^^", as the
        // choices are written): it is still the unit's, said before it as a book says it.
        qsizetype power = j;
        int toggles = 0;
        while (Is(t.mid(power, 2), u"!i")) {
            power += 2;
            ++toggles;
        }
        QStringView prefix;
        qsizetype end = j;
        if (t.mid(power, 4) == u"^2^^") prefix = u"square";
        if (t.mid(power, 4) == u"^3^^") prefix = u"cubic";
        if (!prefix.isEmpty()) {
            end = power + 4;
            if (toggles % 2 == 1) st.italic = !st.italic;
        }
        out.word(prefix);
        out.word(number == u"1" ? unit->one : unit->many);
        return end;
    }
    out.raw(run);
    return j;
}

void SayMinus(QStringView t, qsizetype i, const State& st, Out& out) {
    if (st.grid) {
        out.word(u"minus"); // the sign of a subtraction set out in columns
        return;
    }
    const bool letterBefore = i > 0 && t[i - 1].isLetter();
    const bool letterAfter = i + 1 < t.size() && t[i + 1].isLetter();
    if (letterBefore && letterAfter && !st.italic) {
        out.raw(QLatin1Char('-')); // a hyphen in running words
        return;
    }
    const QChar last = out.lastVisible();
    bool negative = last.isNull() || last == QLatin1Char('(') || last == QLatin1Char('[') ||
                    last == QLatin1Char(',') || last == QLatin1Char(':');
    // "Toronto (T) -1!dC": a sign set against its number after a closing bracket.
    if (last == QLatin1Char(')') && i > 0 && t[i - 1] == QLatin1Char(' ') && i + 1 < t.size() &&
        t[i + 1].isDigit())
        negative = true;
    if (!negative && last.isLetter()) {
        const QString w = out.lastWord();
        for (QStringView b : kBeforeNegative)
            if (w == b) negative = true;
    }
    out.word(negative ? u"negative" : u"minus");
}

bool SaySign(QStringView two, Out& out, bool celsius) {
    for (const auto& sign : SpokenTables::SignWords()) {
        if (sign.code.size() != 2 || !Is(two, sign.code)) continue;
        if (Is(sign.code, u"!d") || Is(sign.code, u"!q")) {
            // One degree, one minute; a degree sign right after a letter keeps the
            // letter a name ("x degrees").
            bool spaced = false;
            const bool one = out.trailingNumber(spaced) == u"1";
            QStringView w = sign.words;
            if (one) w = Is(sign.code, u"!d") ? QStringView(u"degree") : QStringView(u"minute");
            out.word(w);
            // A temperature: "7!dC".
            if (Is(sign.code, u"!d") && celsius) out.word(u"Celsius");
        } else {
            out.word(sign.words);
        }
        return true;
    }
    return false;
}

bool IsGroupSeparator(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QChar(0x00a0) || c == QChar(0x2009);
}

// An amount of money from the digits at i ("$71 000", "$29.04"), said as a book says it:
// "71000 dollars", "29 dollars 4 cents". Returns the index after it.
qsizetype SayMoney(QStringView t, qsizetype i, Out& out) {
    const qsizetype n = t.size();
    QString whole;
    while (i < n) {
        if (t[i].isDigit()) {
            whole += t[i++];
            continue;
        }
        // A group separator with a whole group of three after it.
        if (IsGroupSeparator(t[i])) {
            bool group = true;
            for (qsizetype k = 1; k <= 3 && group; ++k)
                group = i + k < n && t[i + k].isDigit();
            if (group && !(i + 4 < n && t[i + 4].isDigit())) {
                ++i;
                continue;
            }
        }
        break;
    }
    QString cents;
    if (i + 1 < n && t[i] == QLatin1Char('.') && t[i + 1].isDigit()) {
        ++i;
        while (i < n && t[i].isDigit())
            cents += t[i++];
    }
    while (whole.size() > 1 && whole.front() == QLatin1Char('0'))
        whole.remove(0, 1);
    // Cents are the first two places; a third place (only from a rate) stays a decimal.
    if (cents.size() > 2) {
        out.word(whole + QLatin1Char('.') + cents);
        out.word(u"dollars");
        return i;
    }
    if (cents.size() == 1) cents += QLatin1Char('0');
    const int c = cents.toInt();
    if (whole != u"0" || c == 0) {
        out.word(whole);
        out.word(whole == u"1" ? u"dollar" : u"dollars");
    }
    if (c != 0) {
        out.word(QString::number(c));
        out.word(c == 1 ? u"cent" : u"cents");
    }
    return i;
}

void ReadSpan(QStringView t, State& st, Out& out) {
    qsizetype i = 0;
    const qsizetype n = t.size();
    while (i < n) {
        const QChar c = t[i];
        const QStringView two = t.mid(i, 2);
        // Root over a fraction, then the fraction.
        if (Is(t.mid(i, 4), u"!r!f")) {
            QStringView num, den;
            qsizetype end = 0;
            if (ParseFraction(t, i + 4, num, den, end)) {
                SayFraction(num, den, st, out, true);
                i = end;
                // The closing root marker of the pair, when written.
                if (Is(t.mid(i, 2), u"!r")) i += 2;
                continue;
            }
        }
        if (Is(two, u"!f")) {
            QStringView num, den;
            qsizetype end = 0;
            if (ParseFraction(t, i + 2, num, den, end)) {
                SayFraction(num, den, st, out, false);
                i = end;
            } else {
                i += 2; // a malformed fraction code is dropped
            }
            continue;
        }
        if (two == u"^^") {
            i += 2;
            continue;
        }
        if (c == QLatin1Char('^')) {
            qsizetype close = t.indexOf(u"^^", i + 1);
            if (close < 0) close = n;
            const QStringView raised = t.mid(i + 1, close - i - 1);
            if (!st.grid) {
                const QString p = Spoken(raised, st);
                if (p == u"2")
                    out.word(u"squared");
                else if (p == u"3")
                    out.word(u"cubed");
                else if (!p.isEmpty()) {
                    out.word(u"to the power");
                    out.word(p);
                    if (!IsSimple(p)) out.raw(u", ");
                }
            }
            i = std::min(n, close + 2);
            continue;
        }
        if (Is(two, u"#s")) {
            qsizetype close = Find(t, u"#s", i + 2);
            if (close < 0) close = n;
            if (!st.grid) {
                const QString p = Spoken(t.mid(i + 2, close - i - 2), st);
                if (!p.isEmpty()) {
                    out.word(u"sub");
                    out.word(p);
                }
            }
            i = std::min(n, close + 2);
            continue;
        }
        if (Is(two, u"!r")) {
            qsizetype close = Find(t, u"!r", i + 2);
            if (close < 0) close = n;
            const QString p = Spoken(t.mid(i + 2, close - i - 2), st);
            out.word(OrdinalRoot(st.rootDegree));
            out.word(p);
            if (!IsSimple(p)) out.raw(u", end of root, ");
            i = std::min(n, close + 2);
            continue;
        }
        if (c == QLatin1Char('-')) {
            SayMinus(t, i, st, out);
            ++i;
            continue;
        }
        if (two.size() == 2 && (c == QLatin1Char('#') || c == QLatin1Char('!'))) {
            if (Is(two, u"!i")) {
                st.italic = !st.italic;
                i += 2;
                continue;
            }
            if (Is(two, u"#e")) {
                st.grid = !st.grid;
                st.gridSeen = true;
                if (!st.grid) st.longDivision = false;
                i += 2;
                continue;
            }
            if (Is(two, u"#i")) {
                // The indent between a choice's letter and its text.
                out.raw(u": ");
                i += 2;
                continue;
            }
            if (Is(two, u"#-")) {
                out.raw(QLatin1Char('-'));
                i += 2;
                continue;
            }
            if (Is(two, u"#g")) {
                i += 2 + 9;
                continue;
            }
            if (Is(two, u"#k") || Is(two, u"#j")) {
                out.raw(QLatin1Char(' ')); // the pen moves across: a gap between words
                i += 2 + 3;
                continue;
            }
            if (Is(two, u"#h") || Is(two, u"#r") || Is(two, u"#o")) {
                i += 2 + 3;
                continue;
            }
            if (Is(two, u"#L") || Is(two, u"#y") || Is(two, u"#z")) {
                if (st.grid && Is(two, u"#y")) st.longDivision = true;
                i += 2 + 2;
                continue;
            }
            if (Is(two, u"#w")) {
                if (i + 2 < n && t[i + 2].isDigit()) st.rootDegree = t[i + 2].digitValue();
                i += 3;
                continue;
            }
            if (Is(two, u"#(") || Is(two, u"#)")) {
                // Sizes 0 and 1 draw nothing.
                if (i + 2 < n && t[i + 2].isDigit() && t[i + 2].digitValue() >= 2)
                    out.raw(Is(two, u"#(") ? u" (" : u") ");
                i += 3;
                continue;
            }
            if (Is(two, u"#}")) {
                i += 3;
                continue;
            }
            if (Is(two, u"#{")) {
                if (i + 2 < n && t[i + 2] == QLatin1Char('3')) {
                    out.word(u"a cross-multiplication figure");
                    i += 3 + 7;
                    continue;
                }
                // A note beside the working: its reason, said after the line's step.
                qsizetype close = Find(t, u"#}", i + 3);
                if (close < 0) close = n;
                const QString note = Spoken(t.mid(i + 3, close - i - 3), st);
                if (!note.isEmpty()) {
                    out.raw(u" (");
                    out.raw(note);
                    out.raw(u") ");
                }
                i = std::min(n, close + 3);
                continue;
            }
            if (Is(two, u"#b") || Is(two, u"#c") || Is(two, u"#f") || Is(two, u"#n") || Is(two, u"#q") ||
                Is(two, u"#1") || Is(two, u"#2") || Is(two, u"#v")) {
                i += 2;
                continue;
            }
            // A degree sign before an upright or italic "C" is a temperature.
            qsizetype after = i + 2;
            int toggles = 0;
            while (Is(t.mid(after, 2), u"!i")) {
                after += 2;
                ++toggles;
            }
            const bool celsius = Is(two, u"!d") && after < n && t[after] == QLatin1Char('C') &&
                                 (after + 1 >= n || !t[after + 1].isLetter());
            if (SaySign(two, out, celsius)) {
                if (celsius) {
                    i = after + 1;
                    if (toggles % 2) st.italic = !st.italic;
                } else {
                    i += 2;
                }
                continue;
            }
        }
        if (c == QLatin1Char('.') && t.mid(i, 3) == u"..." && out.lastVisible() == QLatin1Char(',')) {
            out.word(u"and so on"); // a list that goes on: "3, 6, 9,..."
            i += 3;
            continue;
        }
        if (c == QLatin1Char('.') && t.mid(i, 3) == u"..." && !out.s.isEmpty() && out.s.back().isDigit()) {
            out.word(u"recurring");
            i += 3;
            while (i < n && t[i] == QLatin1Char('.'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('_') && t.mid(i, 3) == u"___") {
            out.word(u"blank");
            while (i < n && t[i] == QLatin1Char('_'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('+')) {
            out.word(u"plus");
            ++i;
            continue;
        }
        if (c == QLatin1Char('=')) {
            out.word(u"equals");
            ++i;
            continue;
        }
        if (c == QLatin1Char('<') || c == QLatin1Char('>')) {
            out.word(c == QLatin1Char('<') ? u"is less than" : u"is greater than");
            ++i;
            continue;
        }
        if (c == QChar(0x00d7) || c == QChar(0x00f7)) {
            out.word(c == QChar(0x00d7) ? u"times" : u"divided by");
            ++i;
            continue;
        }
        if (NotationText::IsLatinLetter(c)) {
            i = SayLetters(t, i, st, out);
            continue;
        }
        if (!st.grid && IsGroupSeparator(c) && out.groupsDigits(t, i)) {
            // "40 000" is one number: its digits go on together, as a reader says them.
            out.groupAt = out.s.size();
            ++i;
            continue;
        }
        if (c == QLatin1Char(':') && !st.grid && i > 0 && t[i - 1] == QLatin1Char(' ') && i + 1 < n &&
            t[i + 1] == QLatin1Char(' ')) {
            out.word(u"to"); // a ratio, "4 : 12"
            ++i;
            continue;
        }
        if (c == QLatin1Char('%')) {
            out.word(u"per cent");
            ++i;
            continue;
        }
        if (c == QLatin1Char('$') && !st.grid && i + 1 < n && t[i + 1].isDigit()) {
            i = SayMoney(t, i + 1, out);
            continue;
        }
        out.raw(c);
        ++i;
    }
}

void JoinCells(QString& row) {
    QString joined;
    joined.reserve(row.size());
    const auto isCell = [](QChar c) { return c.isDigit() || c == QLatin1Char('.'); };
    for (qsizetype i = 0; i < row.size(); ++i) {
        if (row[i] == QLatin1Char(' ') && !joined.isEmpty() && isCell(joined.back())) {
            qsizetype j = i;
            while (j < row.size() && row[j] == QLatin1Char(' '))
                ++j;
            if (j < row.size() && isCell(row[j])) {
                i = j - 1;
                continue;
            }
        }
        joined += row[i];
    }
    row = joined;
}

} // namespace

QString Read(const QString& markup) {
    const QStringView text = QStringView(markup).left(kMaxText);
    State st;
    QStringList rows;
    QString row;
    // A segment's first line goes on the row where the previous segment ended; every
    // other line starts a row of its own.
    qsizetype segStart = 0;
    while (segStart <= text.size()) {
        qsizetype segEnd = text.indexOf(QLatin1Char('@'), segStart);
        if (segEnd < 0) segEnd = text.size();
        const QStringView segment = text.mid(segStart, segEnd - segStart);
        qsizetype lineStart = 0;
        bool firstLine = true;
        while (lineStart <= segment.size()) {
            qsizetype lineEnd = segment.indexOf(QLatin1Char('&'), lineStart);
            if (lineEnd < 0) lineEnd = segment.size();
            if (!firstLine) {
                rows << Tidy(row);
                row.clear();
            }
            Out out;
            st.gridSeen = st.grid;
            ReadSpan(segment.mid(lineStart, lineEnd - lineStart), st, out);
            // A row of column arithmetic has a cell for every digit, the empty ones where
            // carries stand: its digits make one number ("2 7" is 27). A division keeps
            // the divisor apart from the dividend.
            if ((st.gridSeen || st.grid) && !st.longDivision) JoinCells(out.s);
            if (!row.isEmpty() && !out.s.isEmpty()) row += QLatin1Char(' ');
            row += out.s;
            firstLine = false;
            lineStart = lineEnd + 1;
        }
        segStart = segEnd + 1;
    }
    rows << Tidy(row);
    rows.removeAll(QString());
    return rows.join(QLatin1Char('\n'));
}

QString DiagramKind(QStringView objectName) {
    for (const auto& k : SpokenTables::DiagramKinds())
        if (objectName.compare(k.objectName, Qt::CaseInsensitive) == 0) return k.shows.toString();
    // The words of the name: "BarChart2" says "bar chart".
    QString words;
    for (QChar c : objectName) {
        if (c.isUpper() && !words.isEmpty()) words += QLatin1Char(' ');
        if (c.isLetter() || c == QLatin1Char(' ')) words += c.toLower();
    }
    return words.trimmed();
}

namespace {

// A surface that draws nothing and measures every character alike: the painters run on
// it only for the labels they write.
class NullGraphics : public fw::Graphics {
  public:
    double Width() const override { return 800; }
    double Height() const override { return 600; }
    double StringWidth(const QString& text) override { return 0.5 * TextSize * text.size(); }
    double TextHeight() override { return TextSize; }
    double TextAscent() override { return 0.8 * TextSize; }
    void DrawString(const QString&, double, double) override {}
    void DrawRotatedString(const QString&, double, double, double) override {}
    void DrawLine(double, double, double, double) override {}
    void DrawRect(double, double, double, double) override {}
    void FillRect(double, double, double, double) override {}
    void ClearRect(double, double, double, double) override {}
    void DrawOval(double, double, double, double) override {}
    void FillOval(double, double, double, double) override {}
    void DrawPolygon(const QVector<QPointF>&) override {}
    void FillPolygon(const QVector<QPointF>&) override {}
    void DrawPolyline(const QVector<QPointF>&) override {}
    void DrawArc(double, double, double, double, double, double) override {}
    void FillPie(double, double, double, double, double, double) override {}
    void DrawCurve(QPointF, QPointF, QPointF, QPointF) override {}
    void DrawPicture(const fw::Picture&, double, double) override {}
    void DrawPictureScaled(const fw::Picture&, double, double, double, double) override {}
    void DrawObject(const fw::Object2D&, double, double) override {}
};

// The facts an object gives without labels, told from its tags; empty when the table
// has none for it or a tag it needs is missing.
QString FactsOf(const QString& name, const QString& parameters) {
    for (const auto& f : SpokenTables::DiagramFacts()) {
        if (name.compare(f.objectName, Qt::CaseInsensitive) != 0) continue;
        const DiagramDispatch::TagReader tags(parameters);
        QString facts;
        for (qsizetype i = 0; i < f.facts.size(); ++i) {
            if (f.facts[i] != QLatin1Char('{')) {
                facts += f.facts[i];
                continue;
            }
            const qsizetype close = f.facts.indexOf(QLatin1Char('}'), i);
            QStringView tag = f.facts.mid(i + 1, close - i - 1);
            // "{Tag;pairs}": a list "name;value;name;value" said "name at value, ...".
            const bool pairs = tag.endsWith(u";pairs");
            if (pairs) tag.chop(6);
            // "{Tag;cube|cubes}": the number with its noun, "1 cube", "3 cubes".
            QStringView one, many;
            if (const qsizetype semi = tag.indexOf(QLatin1Char(';')); !pairs && semi >= 0) {
                const QStringView nouns = tag.mid(semi + 1);
                const qsizetype bar = nouns.indexOf(QLatin1Char('|'));
                one = nouns.left(bar);
                many = bar < 0 ? one : nouns.mid(bar + 1);
                tag = tag.left(semi);
            }
            if (!tags.Has(tag)) return QString();
            QString value;
            if (pairs) {
                const QStringList items = tags.Str(tag).split(QLatin1Char(';'));
                QStringList said;
                for (qsizetype k = 0; k + 1 < items.size(); k += 2)
                    said << Read(items[k]).simplified() + QStringLiteral(" at ") +
                                Read(items[k + 1]).simplified();
                value = said.join(QStringLiteral(", "));
            } else {
                value = Read(tags.Str(tag)).simplified();
                if (!value.isEmpty() && !many.isEmpty())
                    value += QLatin1Char(' ') +
                             (tags.Str(tag).trimmed() == QLatin1String("1") ? one : many).toString();
            }
            if (value.isEmpty()) return QString();
            facts += value;
            i = close;
        }
        return facts;
    }
    return QString();
}

struct DiagramObject {
    QString name;
    QString parameters;
};

// The objects of a graphics string, in order.
QList<DiagramObject> Objects(const QString& graphics) {
    QList<DiagramObject> objects;
    const int n = fw::CountFields(graphics, QStringLiteral("@"));
    for (int k = 1; k <= n; ++k) {
        const QString segment = fw::NthField(graphics, QStringLiteral("@"), k);
        const qsizetype open = segment.indexOf(QStringLiteral("<o>"), 0, Qt::CaseInsensitive);
        if (open < 0) continue;
        const qsizetype close = segment.indexOf(QStringLiteral("</o>"), open + 3, Qt::CaseInsensitive);
        if (close <= open + 3) continue;
        objects.append({segment.mid(open + 3, close - open - 3).trimmed(), segment.mid(close + 4)});
    }
    return objects;
}

} // namespace

QStringList DiagramLabels(const QString& graphics, int row) {
    QStringList labels;
    if (graphics.trimmed().isEmpty()) return labels;
    // A renderer of its own: the painters' labels come to it and are only noted, so
    // nothing of the shown question's layout or per-row extents changes.
    QuestionsRenderer capture;
    capture.LabelCapture = &labels;
    NullGraphics g;
    capture.DrawGraphObj1(g, graphics.left(kMaxText), row, 1, 0, 0);
    return labels;
}

QString ReadDiagram(const QString& graphics, int row, const QString& question) {
    const QList<DiagramObject> objects = Objects(graphics.left(kMaxText));
    if (objects.isEmpty()) return QString();
    QStringList kinds;
    for (const DiagramObject& o : objects) {
        const QString kind = DiagramKind(o.name);
        if (!kind.isEmpty() && !kinds.contains(kind)) kinds << kind;
    }
    QString reading = QStringLiteral("Diagram: ") +
                      (kinds.isEmpty() ? QStringLiteral("a figure") : kinds.join(QStringLiteral(" and "))) +
                      QStringLiteral(".");
    // Object by object, so that the labels of one (the five number lines of a question
    // whose choices are drawn) are heard together.
    int labelsSaid = 0;
    for (const DiagramObject& o : objects) {
        const DiagramDispatch::TagReader tags(o.parameters);
        const std::optional<SpokenDiagrams::Facts> told = SpokenDiagrams::FactsOf(o.name, tags, question);
        QStringList covered = told ? told->covered : QStringList();
        QStringList said;
        // A graph's two scales write the same numbers: each is said once. Every other
        // label is said as often as it is written (two angles both marked z).
        const bool scales = o.name.startsWith(QStringLiteral("Graph"), Qt::CaseInsensitive);
        QSet<QString> seen;
        const QString one = QStringLiteral("<o>") + o.name + QStringLiteral("</o>") + o.parameters;
        const QStringList labels = told && told->allLabels ? QStringList() : DiagramLabels(one, row);
        for (const QString& label : labels) {
            if (labelsSaid >= kMaxLabels) break;
            QString words = Read(label);
            words.replace(QLatin1Char('\n'), QLatin1Char(' '));
            words = words.simplified();
            if (words.isEmpty()) continue;
            if (covered.removeOne(words)) continue; // the facts say it, with its place
            if (scales && seen.contains(words)) continue;
            seen.insert(words);
            if (label.contains(QStringLiteral("!d"), Qt::CaseInsensitive) &&
                !words.contains(QStringLiteral("Celsius")))
                words = QStringLiteral("angle ") + words;
            said << words;
            ++labelsSaid;
        }
        if (!said.isEmpty())
            reading += QStringLiteral(" Marked: ") + said.join(QStringLiteral(", ")) + QStringLiteral(".");
        if (told && !told->sentences.isEmpty()) reading += QLatin1Char(' ') + told->sentences;
        const QString facts = FactsOf(o.name, o.parameters);
        if (!facts.isEmpty()) reading += QStringLiteral(" It shows ") + facts + QStringLiteral(".");
    }
    return reading;
}

QString ReadQuestionRow(const QString& text, const QString& answerPart, const QString& graphics, int row) {
    // The diagram is read after the question's words and before its choices, as a
    // sighted student meets it; with no choices, before the worked solution.
    qsizetype split = text.indexOf(QStringLiteral("#bA#b#i"), 0, Qt::CaseInsensitive);
    if (split >= 2 && Is(QStringView(text).mid(split - 2, 2), u"!i")) split -= 2;
    if (split < 0) split = text.indexOf(QStringLiteral("#bSolution:"), 0, Qt::CaseInsensitive);
    if (split < 0) split = text.size();
    QStringList parts;
    const QString question = Read(text.left(split));
    parts << question << ReadDiagram(graphics, row, question) << Read(text.mid(split)) << Read(answerPart);
    parts.removeAll(QString());
    return parts.join(QLatin1Char('\n'));
}

QString ReadSolution(const QString& text) {
    const qsizetype at = text.indexOf(QStringLiteral("Solution:"), 0, Qt::CaseInsensitive);
    if (at < 0) return QString();
    return Read(text.mid(at));
}

} // namespace SpokenText
