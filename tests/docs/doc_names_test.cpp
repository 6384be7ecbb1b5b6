// Every name the notes in docs/ put in backticks exists in the sources, so that the notes
// cannot drift from the code.
//
// The rules, kept simple on purpose:
// - A span is the text between two backticks on one line of a docs/*.md file, outside
//   fenced code blocks (``` ... ```: examples, not references).
// - Inside a span, text in "double quotes" is a program text (a caption, a message, a
//   file name the program writes) and is not checked, nor is a run holding a <placeholder>.
// - The rest is cut into runs of letters, digits and the characters _ . : / * ~ - (a
//   trailing "." or ":" is punctuation). A run without a letter (a number, a mode, a
//   size) or that starts with a digit is not checked. Each other run is:
//   - a path, when it holds a "/": under src/, tests/, bench/, packaging/, cmake/,
//     scripts/ or docs/ it must name a file or folder of the tree (a "*" matches within a
//     name, and a path may leave out its file's extension, as a test program's name
//     does); any other path (an installed one, /proc) is not checked;
//   - a file name, when it ends in an extension of the tree's files (.cpp, .h, .md, ...):
//     some file of the tree has that name;
//   - an option (--help, -platform) or a hyphenated program name: the very text is in the
//     sources;
//   - a qualified name, A::B or A.B (the Module.Procedure form): the very text is in the
//     sources, or B is a word of a file that also has the word A;
//   - a name with a "*" (velquin_exercises_*): some word of the sources matches it;
//   - anything else, one identifier: a word of the sources (whole words, case counts).
// - The sources are the text files under src/, tests/, bench/, packaging/, cmake/ and
//   scripts/, and the top-level CMakeLists.txt and Makefile; not docs/ itself, and not
//   this file's text, whose cases hold misspelled names on purpose (its name counts).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// What the notes are checked against: the words of each source file and the whole text.
struct Sources {
    QStringList files;                   // paths relative to the tree's root
    QHash<QString, QSet<int>> wordFiles; // word -> the files holding it
    QString allText;                     // every file's text, one after the other
    QSet<QString> baseNames;

    void Add(const QString& relativePath, const QString& text) {
        const int id = int(files.size());
        files << relativePath;
        baseNames.insert(QFileInfo(relativePath).fileName());
        allText += text;
        allText += QLatin1Char('\n');
        qsizetype i = 0;
        const qsizetype n = text.size();
        while (i < n) {
            if (!(text[i].isLetterOrNumber() || text[i] == QLatin1Char('_'))) {
                ++i;
                continue;
            }
            const qsizetype start = i;
            while (i < n && (text[i].isLetterOrNumber() || text[i] == QLatin1Char('_')))
                ++i;
            wordFiles[text.mid(start, i - start)].insert(id);
        }
    }
    bool HasWord(const QString& w) const { return wordFiles.contains(w); }
    bool HasText(const QString& t) const { return allText.contains(t); }
    // Some file holds both words.
    bool HasWordsTogether(const QString& a, const QString& b) const {
        const auto fa = wordFiles.constFind(a);
        const auto fb = wordFiles.constFind(b);
        if (fa == wordFiles.constEnd() || fb == wordFiles.constEnd()) return false;
        return fa->intersects(*fb);
    }
    // A path of the tree: a file or folder, with "*" matching within a name, or a file
    // whose name is the path's last part followed by an extension.
    bool HasPath(QString path) const {
        while (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(QRegularExpression::wildcardToRegularExpression(
                path, QRegularExpression::UnanchoredWildcardConversion)));
        const QRegularExpression stem(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(path) + QStringLiteral("\\.[A-Za-z0-9.]+")));
        for (const QString& f : files) {
            if (pattern.match(f).hasMatch() || stem.match(f).hasMatch()) return true;
            if (f.startsWith(path + QLatin1Char('/'))) return true; // a folder
            // A folder matched by a pattern.
            for (qsizetype slash = f.indexOf(QLatin1Char('/')); slash > 0;
                 slash = f.indexOf(QLatin1Char('/'), slash + 1))
                if (pattern.match(f.left(slash)).hasMatch()) return true;
        }
        return false;
    }
};

const QStringList kCheckedRoots = {QStringLiteral("src/"),   QStringLiteral("tests/"),
                                   QStringLiteral("bench/"), QStringLiteral("packaging/"),
                                   QStringLiteral("cmake/"), QStringLiteral("scripts/"),
                                   QStringLiteral("docs/")};
const QStringList kSourceRoots = {QStringLiteral("src"),   QStringLiteral("tests"),
                                  QStringLiteral("bench"), QStringLiteral("packaging"),
                                  QStringLiteral("cmake"), QStringLiteral("scripts")};

bool isFileName(const QString& run) {
    static const QRegularExpression ext(
        QStringLiteral("\\.(cpp|h|c|md|txt|cmake|sh|in|png|desktop|xml|json|1|conf|service|py|qrc)$"));
    return ext.match(run).hasMatch();
}

// Why a run is not in the sources, or an empty text when it is (or is not checked).
QString faultOf(const QString& run, const Sources& s) {
    if (run.isEmpty() || run.front().isDigit() ||
        std::none_of(run.begin(), run.end(), [](QChar c) { return c.isLetter(); }))
        return {};
    if (run.contains(QLatin1Char('/'))) {
        if (std::none_of(kCheckedRoots.begin(), kCheckedRoots.end(),
                         [&](const QString& root) { return run.startsWith(root); }))
            return {};
        return s.HasPath(run) ? QString() : QStringLiteral("no such file or folder");
    }
    if (isFileName(run))
        return s.baseNames.contains(run) ? QString() : QStringLiteral("no file of that name");
    if (run.startsWith(QLatin1Char('-')) || run.contains(QLatin1Char('-')))
        return s.HasText(run) ? QString() : QStringLiteral("not in the sources");
    static const QRegularExpression qualified(
        QStringLiteral("^[A-Za-z_~][\\w~]*((::|\\.)[A-Za-z_~][\\w~]*)+$"));
    if (qualified.match(run).hasMatch()) {
        if (s.HasText(run) || s.HasText(QString(run).replace(QLatin1Char('.'), QStringLiteral("::"))))
            return {};
        QStringList parts = run.split(QRegularExpression(QStringLiteral("::|\\.")));
        for (QString& p : parts)
            p.remove(QLatin1Char('~'));
        const QString last = parts.takeLast();
        if (s.HasWordsTogether(parts.last(), last)) return {};
        return QStringLiteral("no file has both %1 and %2").arg(parts.last(), last);
    }
    QString word = run;
    word.remove(QLatin1Char('~'));
    if (word.contains(QLatin1Char('*'))) {
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(word).replace(QStringLiteral("\\*"), QStringLiteral("\\w*"))));
        for (auto it = s.wordFiles.constBegin(); it != s.wordFiles.constEnd(); ++it)
            if (pattern.match(it.key()).hasMatch()) return {};
        return QStringLiteral("no word of the sources matches");
    }
    if (word.contains(QLatin1Char('.')) || word.contains(QLatin1Char(':')))
        return s.HasText(run) ? QString() : QStringLiteral("not in the sources");
    return s.HasWord(word) ? QString() : QStringLiteral("no such word in the sources");
}

struct Fault {
    int line;
    QString run;
    QString why;
};

// Every checked run of every span of a note that is not in the sources.
std::vector<Fault> faultsOf(const QString& note, const Sources& s) {
    std::vector<Fault> faults;
    static const QRegularExpression span(QStringLiteral("`([^`]+)`"));
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\""));
    static const QRegularExpression runs(QStringLiteral("[\\w.:/*~<>-]+"));
    const QStringList lines = note.split(QLatin1Char('\n'));
    bool fenced = false;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (lines[n].trimmed().startsWith(QStringLiteral("```"))) {
            fenced = !fenced;
            continue;
        }
        if (fenced) continue;
        for (auto m = span.globalMatch(lines[n]); m.hasNext();) {
            QString text = m.next().captured(1);
            text.replace(quoted, QStringLiteral(" "));
            for (auto r = runs.globalMatch(text); r.hasNext();) {
                QString run = r.next().captured(0);
                if (run.contains(QLatin1Char('<')) || run.contains(QLatin1Char('>'))) continue;
                while (!run.isEmpty() && (run.endsWith(QLatin1Char('.')) || run.endsWith(QLatin1Char(':'))))
                    run.chop(1);
                while (!run.isEmpty() &&
                       (run.startsWith(QLatin1Char('.')) || run.startsWith(QLatin1Char(':'))))
                    run.remove(0, 1);
                if (const QString why = faultOf(run, s); !why.isEmpty())
                    faults.push_back({int(n) + 1, run, why});
            }
        }
    }
    return faults;
}

QString sourceRoot() {
    const QString fromTest = qEnvironmentVariable("VELQUIN_TEST_SOURCE_DIR");
    return fromTest.isEmpty() ? QStringLiteral(VELQUIN_SOURCE_ROOT) : fromTest;
}

bool isText(const QByteArray& bytes) {
    return !bytes.contains('\0');
}

const Sources& treeSources() {
    static const Sources sources = [] {
        Sources s;
        const QDir root(sourceRoot());
        const auto add = [&](const QString& path) {
            const QString relative = root.relativeFilePath(path);
            QFile f(path);
            if (f.size() > 4 * 1024 * 1024 || !f.open(QIODevice::ReadOnly)) return;
            const QByteArray bytes = f.readAll();
            // Binary files (pictures), and this file with its misspelled cases, count by
            // their names only.
            const bool byName = !isText(bytes) || relative == QStringLiteral("tests/docs/doc_names_test.cpp");
            s.Add(relative, byName ? QString() : QString::fromUtf8(bytes));
        };
        for (const QString& top : kSourceRoots)
            for (QDirIterator it(root.filePath(top), QDir::Files | QDir::Hidden,
                                 QDirIterator::Subdirectories);
                 it.hasNext();)
                add(it.next());
        for (const char* file : {"CMakeLists.txt", "Makefile"})
            add(root.filePath(QString::fromLatin1(file)));
        // The notes' own pictures and files are paths of the tree too, checked by name.
        for (QDirIterator it(root.filePath(QStringLiteral("docs")), QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString relative = root.relativeFilePath(it.next());
            s.files << relative;
            s.baseNames.insert(QFileInfo(relative).fileName());
        }
        return s;
    }();
    return sources;
}

TEST(DocNames, EveryBacktickedNameOfTheNotesIsInTheSources) {
    const QDir docs(QDir(sourceRoot()).filePath(QStringLiteral("docs")));
    const QStringList notes = docs.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(notes.isEmpty()) << "no notes under " << docs.path().toStdString();
    ASSERT_GT(treeSources().files.size(), 100) << "the sources were not found";
    for (const QString& name : notes) {
        QFile f(docs.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        for (const Fault& fault : faultsOf(QString::fromUtf8(f.readAll()), treeSources()))
            ADD_FAILURE() << "docs/" << name.toStdString() << ":" << fault.line << ": `"
                          << fault.run.toStdString() << "`: " << fault.why.toStdString();
    }
}

// The rules on a small tree of their own: a misspelled name of each kind is caught, and
// what the rules leave alone is left alone.
TEST(DocNames, EachKindOfMisspelledNameIsCaught) {
    Sources s;
    s.Add(QStringLiteral("src/results/OpenSet.cpp"),
          QStringLiteral("namespace ChangePresentation1 { void AwaitOpenSetRecovery(); }\n"
                         "void OpenSetWriter::Flush() {}\n// velquin-session-driver --help\n"));
    s.Add(QStringLiteral("src/output/PrintJob.h"), QStringLiteral("namespace fw { class PrintJob; }"));
    s.Add(QStringLiteral("tests/windows/displays/x11_test.cpp"), QStringLiteral("TEST(X11, Runs) {}"));
    struct Case {
        const char* name;
        const char* line;
        QStringList caught;
    };
    const Case cases[] = {
        {"an identifier", "the writer (`OpenSetWriter`)", {}},
        {"a misspelled identifier", "the writer (`OpenSetWritter`)", {"OpenSetWritter"}},
        {"a qualified name written in the code", "`ChangePresentation1::AwaitOpenSetRecovery`", {}},
        {"a qualified name of one file", "`OpenSetWriter::Flush` and `fw::PrintJob`", {}},
        {"a misspelled qualified name",
         "`ChangePresentation1::AwaitOpenSetRecover`",
         {"ChangePresentation1::AwaitOpenSetRecover"}},
        {"a qualifier that is not the name's", "`fw::AwaitOpenSetRecovery`", {"fw::AwaitOpenSetRecovery"}},
        {"the Module.Procedure form", "`ChangePresentation1.AwaitOpenSetRecovery`", {}},
        {"paths, a folder, a file without its extension",
         "`src/results/OpenSet.cpp`, `tests/windows/displays`, `tests/windows/displays/x11_test`",
         {}},
        {"a misspelled path", "`src/result/OpenSet.cpp`", {"src/result/OpenSet.cpp"}},
        {"a path with a pattern", "`src/*/OpenSet.cpp` and `src/*/Missing.cpp`", {"src/*/Missing.cpp"}},
        {"a file name", "`PrintJob.h` and `PrintJobs.h`", {"PrintJobs.h"}},
        {"a name with a pattern", "`OpenSet*` and `OpenGet*`", {"OpenGet*"}},
        {"a program and its option", "`velquin-session-driver --help` and `--helps`", {"--helps"}},
        {"program texts in double quotes", "`\"Open Setz\"` and the name `\"yr7Class\" + OpenSetWriter`", {}},
        {"placeholders, numbers, installed paths", "`<data>/open sets/x`, `0700`, `/usr/lib/velquin`", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList caught;
        for (const Fault& f : faultsOf(QString::fromUtf8(c.line), s))
            caught << f.run;
        EXPECT_EQ(caught, c.caught);
    }
    // Spans in a fenced block are examples, not references.
    EXPECT_TRUE(faultsOf(QStringLiteral("```\n`NoSuchName`\n```\n"), s).empty());
    EXPECT_EQ(faultsOf(QStringLiteral("```\n```\n`NoSuchName`\n"), s).size(), 1u);
}

} // namespace
