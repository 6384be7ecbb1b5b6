#include "PdfContent.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTransform>
#include <QtEndian>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

namespace printtest {

namespace {

// The body of object `number`, from its "obj" to its "endobj".
QByteArray objectBody(const QByteArray& pdf, int number) {
    const QRegularExpression start(QStringLiteral("(^|\\s)%1 0 obj").arg(number));
    const QString text = QString::fromLatin1(pdf);
    const QRegularExpressionMatch m = start.match(text);
    if (!m.hasMatch()) return {};
    const qsizetype from = m.capturedEnd();
    const qsizetype to = pdf.indexOf("endobj", from);
    return pdf.mid(from, to < 0 ? -1 : to - from);
}

// The data of a stream object, inflated when its dictionary asks for FlateDecode.
QByteArray streamData(const QByteArray& body) {
    qsizetype at = body.indexOf("stream");
    if (at < 0) return {};
    const QByteArray dictionary = body.left(at);
    at += 6;
    if (at < body.size() && body[at] == '\r') ++at;
    if (at < body.size() && body[at] == '\n') ++at;
    qsizetype end = body.lastIndexOf("endstream");
    if (end < at) return {};
    QByteArray data = body.mid(at, end - at);
    if (!dictionary.contains("/FlateDecode")) return data;
    // qUncompress reads a zlib stream after a four-byte length hint; it grows its
    // buffer when the hint is short.
    QByteArray framed(4, '\0');
    qToBigEndian<quint32>(quint32(data.size() * 8 + 1024), framed.data());
    framed += data;
    return qUncompress(framed);
}

bool isDelimiter(char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == '(' || c == ')' || c == '<' || c == '>' ||
           c == '[' || c == ']' || c == '{' || c == '}' || c == '/' || c == '%';
}

bool isStroke(const QByteArray& op) {
    return op == "S" || op == "s" || op == "B" || op == "B*" || op == "b" || op == "b*";
}

bool isFill(const QByteArray& op) {
    return op == "f" || op == "F" || op == "f*";
}

// Every operator of a content stream with the numbers before it, in order. Strings and
// names are skipped; a string operand clears the numbers, as no path operator takes one.
void forEachOperator(const QByteArray& content,
                     const std::function<void(const QByteArray&, const QVector<double>&)>& visit) {
    QVector<double> operands;
    const qsizetype n = content.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = content[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '%') {
            while (i < n && content[i] != '\n' && content[i] != '\r')
                ++i;
        } else if (c == '(') {
            // A literal string, with nested brackets and escapes.
            int depth = 0;
            for (; i < n; ++i) {
                if (content[i] == '\\') {
                    ++i;
                } else if (content[i] == '(') {
                    ++depth;
                } else if (content[i] == ')' && --depth == 0) {
                    ++i;
                    break;
                }
            }
            operands.clear();
        } else if (c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}') {
            if (c == '<' && i + 1 < n && content[i + 1] != '<') {
                const qsizetype close = content.indexOf('>', i);
                i = close < 0 ? n : close + 1;
            } else {
                ++i;
            }
        } else if (c == '/') {
            ++i;
            while (i < n && !isDelimiter(content[i]))
                ++i;
        } else {
            const qsizetype start = i;
            while (i < n && !isDelimiter(content[i]))
                ++i;
            const QByteArray token = content.mid(start, i - start);
            bool number = false;
            const double v = token.toDouble(&number);
            if (number) {
                operands << v;
                continue;
            }
            visit(token, operands);
            operands.clear();
        }
    }
}

// A word as pdftotext writes it into its XHTML output, with the markup's escapes undone.
QString unescaped(QString text) {
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// The dictionaries of the page objects, in file order, which is the order the pages
// were drawn in.
QStringList pageDictionaries(const QByteArray& pdf) {
    const QString text = QString::fromLatin1(pdf);
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    QStringList out;
    qsizetype from = 0;
    for (auto it = page.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() < from) continue;
        const qsizetype end = text.indexOf(QStringLiteral("endobj"), m.capturedEnd());
        out << text.mid(m.capturedStart(), end < 0 ? -1 : end - m.capturedStart());
        from = end < 0 ? text.size() : end;
    }
    return out;
}

// The media box of a page dictionary, in default user space (y upwards); A4 when the
// dictionary names none.
QRectF mediaBox(const QString& dictionary) {
    static const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"));
    const QRegularExpressionMatch m = box.match(dictionary);
    if (!m.hasMatch()) return QRectF(0, 0, 595, 842);
    return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                  QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))
        .normalized();
}

} // namespace

QVector<QByteArray> PageContents(const QString& pdfPath) {
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray pdf = file.readAll();
    static const QRegularExpression contents(QStringLiteral("/Contents\\s+(\\d+)\\s+0\\s+R"));
    QVector<QByteArray> out;
    for (const QString& dictionary : pageDictionaries(pdf)) {
        const QRegularExpressionMatch c = contents.match(dictionary);
        if (!c.hasMatch()) continue;
        out << streamData(objectBody(pdf, c.captured(1).toInt()));
    }
    return out;
}

QVector<double> StrokeWidths(const QByteArray& content) {
    QVector<double> widths;
    QVector<double> stack{1.0}; // PDF's initial line width is 1
    forEachOperator(content, [&](const QByteArray& op, const QVector<double>& operands) {
        if (op == "w" && !operands.isEmpty()) {
            stack.last() = operands.last();
        } else if (op == "q") {
            stack << stack.last();
        } else if (op == "Q") {
            if (stack.size() > 1) stack.removeLast();
        } else if (isStroke(op)) {
            widths << stack.last();
        }
    });
    return widths;
}

QVector<QSizeF> PageSizes(const QString& pdfPath) {
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QVector<QSizeF> sizes;
    for (const QString& dictionary : pageDictionaries(file.readAll()))
        sizes << mediaBox(dictionary).size();
    return sizes;
}

QVector<PdfPath> PdfPaths(const QString& pdfPath) {
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray pdf = file.readAll();
    static const QRegularExpression contents(QStringLiteral("/Contents\\s+(\\d+)\\s+0\\s+R"));
    QVector<PdfPath> paths;
    int page = 0;
    for (const QString& dictionary : pageDictionaries(pdf)) {
        ++page;
        const QRegularExpressionMatch c = contents.match(dictionary);
        if (!c.hasMatch()) continue;
        const QRectF media = mediaBox(dictionary);
        struct GraphicsState {
            QTransform ctm;
            double lineWidth = 1.0; // PDF's initial line width
        };
        QVector<GraphicsState> stack{GraphicsState{}};
        QRectF bounds; // of the path being built, in default user space
        bool building = false;
        auto take = [&](double x, double y) {
            const QPointF p = stack.last().ctm.map(QPointF(x, y));
            bounds = building ? bounds.united(QRectF(p, p)) : QRectF(p, p);
            building = true;
        };
        const QByteArray content = streamData(objectBody(pdf, c.captured(1).toInt()));
        forEachOperator(content, [&](const QByteArray& op, const QVector<double>& v) {
            const qsizetype n = v.size();
            if (op == "q") {
                stack << stack.last();
            } else if (op == "Q") {
                if (stack.size() > 1) stack.removeLast();
            } else if (op == "cm" && n >= 6) {
                stack.last().ctm =
                    QTransform(v[n - 6], v[n - 5], v[n - 4], v[n - 3], v[n - 2], v[n - 1]) * stack.last().ctm;
            } else if (op == "w" && n >= 1) {
                stack.last().lineWidth = v[n - 1];
            } else if ((op == "m" || op == "l") && n >= 2) {
                take(v[n - 2], v[n - 1]);
            } else if ((op == "v" || op == "y") && n >= 4) {
                // A curve lies inside the hull of its control points.
                take(v[n - 4], v[n - 3]);
                take(v[n - 2], v[n - 1]);
            } else if (op == "c" && n >= 6) {
                take(v[n - 6], v[n - 5]);
                take(v[n - 4], v[n - 3]);
                take(v[n - 2], v[n - 1]);
            } else if (op == "re" && n >= 4) {
                take(v[n - 4], v[n - 3]);
                take(v[n - 4] + v[n - 2], v[n - 3] + v[n - 1]);
                take(v[n - 4] + v[n - 2], v[n - 3]);
                take(v[n - 4], v[n - 3] + v[n - 1]);
            } else if (isStroke(op) || isFill(op) || op == "n") {
                if (building && op != "n") {
                    QRectF box = bounds;
                    if (isStroke(op)) {
                        // Half the line width, in default user space, on every side.
                        const QTransform& m = stack.last().ctm;
                        const double scale =
                            std::max(std::hypot(m.m11(), m.m12()), std::hypot(m.m21(), m.m22()));
                        const double half = stack.last().lineWidth * scale / 2;
                        box.adjust(-half, -half, half, half);
                    }
                    // From the media box's bottom left, y upwards, to the page's top left.
                    paths << PdfPath{page,
                                     QRectF(QPointF(box.left() - media.left(), media.bottom() - box.bottom()),
                                            QPointF(box.right() - media.left(), media.bottom() - box.top()))};
                }
                building = false;
            }
        });
    }
    return paths;
}

QVector<PdfWord> PdfWords(const QString& pdfPath) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression item(
        QStringLiteral("<page\\b|<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" "
                       "yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    QVector<PdfWord> words;
    int page = 0;
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        PdfWord w;
        w.page = page;
        w.text = unescaped(m.captured(5));
        w.box = QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                       QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        words << w;
    }
    return words;
}

QString RightToLeftOrderFault(const QVector<PdfWord>& words, int page, double top, const QString& typed,
                              int* lettersFound) {
    // The letters of the line, each with the middle of its share of its glyph's box. A word's
    // text holds its glyphs left to right; a glyph may be a ligature of the font (lam-alef is
    // one glyph, read back as one presentation form), whose letters its compatibility
    // decomposition gives in typed order: right-to-left letters of one glyph stand right to
    // left within it, so the first typed is the rightmost.
    QVector<QPair<QChar, double>> glyphs;
    for (const PdfWord& w : words) {
        if (w.page != page || std::abs(w.box.top() - top) > w.box.height() / 2) continue;
        const QString& drawn = w.text;
        for (int i = 0; i < drawn.size(); ++i) {
            const double left = w.box.left() + w.box.width() * i / drawn.size();
            const double width = w.box.width() / drawn.size();
            QString letters = QString(drawn[i]).normalized(QString::NormalizationForm_KC);
            if (letters.size() > 1 &&
                (letters[0].direction() == QChar::DirR || letters[0].direction() == QChar::DirAL))
                std::reverse(letters.begin(), letters.end());
            for (int j = 0; j < letters.size(); ++j)
                glyphs.append({letters[j], left + width * (j + 0.5) / letters.size()});
        }
    }
    double before = 1e12;
    int found = 0;
    for (const QChar letter : typed.normalized(QString::NormalizationForm_KC)) {
        const QChar::Direction d = letter.direction();
        if (d == QChar::DirL) before = 1e12; // a new right-to-left run starts after it
        if (d != QChar::DirR && d != QChar::DirAL) continue;
        double at = -1;
        for (const auto& g : glyphs)
            if (g.first == letter && g.second < before) at = std::max(at, g.second);
        if (at < 0)
            return QStringLiteral("letter U+%1 (%2 of \"%3\") does not stand left of the one typed before it")
                .arg(QString::number(letter.unicode(), 16))
                .arg(found + 1)
                .arg(typed);
        before = at;
        ++found;
    }
    if (lettersFound) *lettersFound = found;
    return {};
}

} // namespace printtest
