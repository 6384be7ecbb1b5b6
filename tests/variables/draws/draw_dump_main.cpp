// velquin-draw-dump: writes the record of the drawn sets of question codes.
//   velquin-draw-dump [CODE ...]            the whole record of each code (every code
//                                           of the question-code table when none given)
//   velquin-draw-dump --hashes [CODE ...]   one "CODE HASH" line per code, the form of
//                                           the fixture data/drawn_sets.txt
#include "DrawDump.h"
#include "QuestionCodeTable.h"
#include "fw_safewrites.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // A record that a file-size limit cuts short is reported below, not ended by a signal.
    fw::IgnoreFileSizeLimitSignal();
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool hashes = arguments.removeAll(QStringLiteral("--hashes")) > 0;
    QStringList codes;
    for (const QString& argument : arguments) {
        if (!QuestionCodeTable::Contains(argument)) {
            std::fprintf(stderr, "unknown question code \"%s\"\n", qPrintable(argument));
            return 2;
        }
        codes << QString::fromLatin1(QuestionCodeTable::Find(argument)->code);
    }
    if (codes.isEmpty())
        for (const auto& row : QuestionCodeTable::Rows())
            codes << QString::fromLatin1(row.code);
    for (const QString& code : codes) {
        const QByteArray text = hashes ? DrawDump::HashLines({code}) : DrawDump::Record(code);
        if (std::fwrite(text.constData(), 1, size_t(text.size()), stdout) != size_t(text.size())) break;
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "the record could not be written whole\n");
        return 3;
    }
    return 0;
}
