#include "PdfContent.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtEndian>

#include <cctype>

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

} // namespace

QVector<QByteArray> PageContents(const QString& pdfPath) {
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray pdf = file.readAll();
    const QString text = QString::fromLatin1(pdf);
    // Page objects in file order, which is the order the pages were drawn in.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    static const QRegularExpression contents(QStringLiteral("/Contents\\s+(\\d+)\\s+0\\s+R"));
    QVector<QByteArray> out;
    qsizetype from = 0;
    for (auto it = page.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() < from) continue;
        const qsizetype end = text.indexOf(QStringLiteral("endobj"), m.capturedEnd());
        const QString dictionary = text.mid(m.capturedStart(), end - m.capturedStart());
        const QRegularExpressionMatch c = contents.match(dictionary);
        if (!c.hasMatch()) continue;
        out << streamData(objectBody(pdf, c.captured(1).toInt()));
        from = end;
    }
    return out;
}

QVector<double> StrokeWidths(const QByteArray& content) {
    QVector<double> widths;
    QVector<double> stack{1.0}; // PDF's initial line width is 1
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
            if (token == "w" && !operands.isEmpty()) {
                stack.last() = operands.last();
            } else if (token == "q") {
                stack << stack.last();
            } else if (token == "Q") {
                if (stack.size() > 1) stack.removeLast();
            } else if (token == "S" || token == "s" || token == "B" || token == "B*" || token == "b" ||
                       token == "b*") {
                widths << stack.last();
            }
            operands.clear();
        }
    }
    return widths;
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
        w.text = m.captured(5);
        w.box = QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                       QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        words << w;
    }
    return words;
}

} // namespace printtest
