#include "Catalogue.h"

#include "CatalogueTables.h"

#include "AlgebraCompKestal.h"
#include "Folders.h"
#include "HelpPages.h"
#include "MLMarkup.h"
#include "Messages.h"
#include "fw_application.h"
#include "fw_numbers.h"
#include "fw_strings.h"

#include <optional>
#include <pthread.h>
#include <thread>
#include <vector>

namespace {

using Catalogue::ChapterRow;

// The chapters of the current edition; only the Year 7 book is carried by this build.
std::span<const ChapterRow> EditionChapters() {
    if (fw::TextEquals(AlgebraCompKestal::P().Version, QStringLiteral("year7")))
        return Catalogue::Year7Chapters();
    return {};
}

QString ChapterTitle(int chapter) {
    const auto chapters = EditionChapters();
    return QStringLiteral("Chapter %1.  %2")
        .arg(chapter)
        .arg(QString::fromLatin1(chapters[chapter - 1].name));
}

bool ListsCode(const char* codes, const QString& code) {
    const QString list = QString::fromLatin1(codes);
    for (const QString& c : list.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (fw::TextEquals(c, code)) return true;
    return false;
}

// A revision template is one Base64 line; anything much larger is not one.
constexpr qint64 kMaxTemplateBytes = 1024 * 1024;
// Fields per selection row of a template: chapter, exercise, start, end, code, marks.
constexpr int kFieldsPerSelection = 6;

// The questions a template's selections ask: the sum of their ranges, each at most a
// graded list long; a range that does not read as start <= end adds nothing.
int TemplateQuestionCount(const QString& selections) {
    const int fields = fw::CountFields(selections, QStringLiteral("~"));
    int count = 0;
    for (int start = 1; start + 3 <= fields; start += kFieldsPerSelection) {
        const int first = fw::ToInteger(fw::Val(fw::NthField(selections, QStringLiteral("~"), start + 2)));
        const int last = fw::ToInteger(fw::Val(fw::NthField(selections, QStringLiteral("~"), start + 3)));
        if (first < 1 || last < first || last > Catalogue::kMaxExerciseRows) continue;
        count += last - first + 1;
    }
    return count;
}

struct RevisionTemplate {
    QString title;
    QString code;
    int questions = 0;
};

// A revision template of this edition with a title, or nothing.
// The template that a file's text holds, from its first line.
std::optional<RevisionTemplate> ParseRevisionTemplate(const QString& fileText) {
    const QString text = UF::DecWrapper(fw::Trim(fw::SplitLines(fileText).value(0)));
    if (fw::InStr(text, Catalogue::TemplateMarker()) == 0) return std::nullopt;
    RevisionTemplate t;
    t.title = ObjectsModule::MLExtractStr(text, QStringLiteral("EditHeading1"));
    if (fw::Trim(t.title).isEmpty()) return std::nullopt;
    const int number = ObjectsModule::MLExtractInt(text, QStringLiteral("AssNumber"));
    if (number > 0) t.title = fw::CStr(number) + QStringLiteral(".  ") + t.title;
    t.code = ObjectsModule::MLExtractStr(text, QStringLiteral("AssignToChapterName"));
    t.questions = TemplateQuestionCount(ObjectsModule::MLExtractStr(text, QStringLiteral("ListSelections")));
    return t;
}

// Reads a template file's bytes: never waiting on a named pipe, only a regular file.
std::optional<QByteArray> ReadTemplateBytes(const fw::FolderItem& file) {
    QByteArray bytes;
    if (file.IsNull() || fw::ReadWholeFile(file, kMaxTemplateBytes, &bytes) != fw::kNoError)
        return std::nullopt;
    return bytes;
}

} // namespace

namespace ChangePresentation1 {

fw::Variant ChapterNumber(int index, const QString& heading) {
    const auto chapters = EditionChapters();
    const int count = int(chapters.size());
    if (index == 0) {
        const QString wanted = heading.isEmpty() ? AlgebraCompKestal::P().ChapterHeading : heading;
        for (int k = 1; k <= count; ++k)
            if (fw::TextEquals(ChapterTitle(k), wanted)) return 2 * k - 1;
        return {};
    }
    if (index < 0 || index > 2 * count - 1 || index % 2 == 0) return QString();
    return ChapterTitle((index + 1) / 2);
}

QString ExerChos(int row, int column) {
    const auto chapters = EditionChapters();
    if (row < 1 || row > Catalogue::kMaxExerciseRows || column < 1) return {};
    const int chapter = (column + 1) / 2;
    if (chapter > int(chapters.size())) return {};
    const auto exercises = chapters[chapter - 1].exercises;
    if (row > int(exercises.size())) return {};
    const auto& exercise = exercises[row - 1];
    return QString::fromLatin1(column % 2 == 1 ? exercise.title : exercise.code);
}

QString ChapCodeSetQues(const QString& chapterTitle, int column) {
    if (fw::InStr(chapterTitle, QStringLiteral("Revision")) > 0 &&
        fw::InStr(chapterTitle, QStringLiteral("Arithmetic Revision")) == 0)
        return QStringLiteral("QMIS");
    return fw::Left(ExerChos(1, column + 1), 4);
}

void AddChapterNames(QStringList& popup) {
    const auto chapters = EditionChapters();
    for (int k = 1; k <= int(chapters.size()); ++k)
        popup << QStringLiteral("%1.  %2").arg(k).arg(QString::fromLatin1(chapters[k - 1].name));
}

int MaxNumQues() {
    const QString& code = AlgebraCompKestal::P().SetQuestion;
    for (const auto& row : Catalogue::ItemCounts())
        if (fw::TextEquals(code, QString::fromLatin1(row.code))) return row.items;
    return Catalogue::kUsualItemCount;
}

int SRec() {
    return fw::Min(Catalogue::kDefaultQuestions, MaxNumQues());
}

StartEndQues ResetStartEndQues(int exerciseIndex, int column, int reviseRow) {
    auto& K = AlgebraCompKestal::P();
    StartEndQues result;
    if (exerciseIndex < 0) {
        K.SetQuestion.clear();
        K.SubTopicHeading.clear();
        return result;
    }
    result.enabled = true;
    result.refill = true;
    int items = 0;
    int defaultEnd = 0;
    if (reviseRow >= 0 && reviseRow <= K.aRevise.Ubound(1) && K.aRevise.Ubound(2) >= 2) {
        K.SubTopicHeading = K.aRevise(reviseRow, 0).StringValue();
        K.SetQuestion = K.aRevise(reviseRow, 1).StringValue();
        items = fw::Max(K.aRevise(reviseRow, 2).IntegerValue(), 0);
        defaultEnd = items;
    } else {
        K.SubTopicHeading = ExerChos(exerciseIndex + 1, column);
        K.SetQuestion = ExerChos(exerciseIndex + 1, column + 1);
        items = MaxNumQues();
        defaultEnd = SRec();
    }
    // A place with no exercise behind it offers nothing to choose.
    if (K.SetQuestion.isEmpty()) {
        result.enabled = false;
        items = 0;
    }
    for (int n = 1; n <= items; ++n)
        result.numbers << fw::CStr(n);
    if (items > 0) {
        result.startIndex = 0;
        result.endIndex = fw::Min(fw::Max(defaultEnd, 1), items) - 1;
    }
    return result;
}

namespace {
std::function<void()>& revisionListReloaded() {
    static std::function<void()> handler;
    return handler;
}
} // namespace

void SetRevisionListReloaded(std::function<void()> handler) {
    revisionListReloaded() = std::move(handler);
}

namespace {

// The program's revision folder as the list reads it: the one UF::GetRevisionFolder gives,
// or, where that gives none because the folder is there but cannot be read (an
// administrator kept it to teachers), that folder all the same, so that reading it tells
// the user so instead of leaving the revision chapter empty without a word.
fw::FolderItem ProgramRevisionFolder() {
    const fw::FolderItem readable = UF::GetRevisionFolder();
    if (!readable.IsNull()) return readable;
    const fw::FolderItem res = UF::GetMacResourcesFolder();
    if (res.IsNull() || !res.Exists()) return {};
    const fw::FolderItem revision = res.Child(QStringLiteral("revision"));
    if (revision.IsNull() || !revision.Exists() || !revision.Directory()) return {};
    return revision;
}

// The sentence of a report about a revision folder that cannot be read, with whom to ask.
QString UnreadableRevisionFolderText(const fw::FolderItem& folder) {
    return QStringLiteral("The revision exercises in ") + UF::DisplayPath(folder) +
           QStringLiteral(" could not be read.  Please ask the IT administrator to give you read "
                          "permission to that folder.");
}

} // namespace

namespace {

// The revision templates of the folders, as the list holds them, and what could not be
// read; looked at without the session state, so that it may run on any thread.
struct ListedTemplate {
    QString title;
    QString code;
    int questions = 0;
    QString saveInfo;
};
struct RevisionListing {
    std::vector<ListedTemplate> templates;
    QStringList unreadable;
};

// One folder's templates, added to `listing`; a folder that is there but cannot be read
// is added to its unreadable ones when `tellUnreadable`, passed over otherwise.
void listFolder(const fw::FolderItem& folder, bool tellUnreadable, RevisionListing& listing) {
    if (folder.IsNull() || !folder.Exists() || !folder.Directory()) return;
    if (!folder.IsReadable()) {
        if (tellUnreadable)
            listing.unreadable << UnreadableRevisionFolderText(folder) +
                                      QStringLiteral("  The exercises of the chapters are still available.");
        return;
    }
    for (const QString& name : folder.EntryNames()) {
        if (fw::InStr(name, QStringLiteral(".txt")) == 0) continue;
        const fw::FolderItem file = folder.Child(name);
        const auto bytes = ReadTemplateBytes(file);
        if (!bytes) continue;
        if (const auto t = ParseRevisionTemplate(fw::TextOfFileBytes(*bytes)))
            listing.templates.push_back({t->title, t->code, t->questions, file.GetSaveInfo()});
    }
}

// The program's own templates first, then the network folder's; a network folder that
// cannot be read is passed over without a word.
RevisionListing listRevisionFolders(const fw::FolderItem& program, const fw::FolderItem& network) {
    RevisionListing listing;
    listFolder(program, true, listing);
    listFolder(network, false, listing);
    return listing;
}

// The listing's templates from row `firstRow` of aRevise on (the rows before it stay);
// what could not be read is told.
void installListing(const RevisionListing& listing, int firstRow) {
    auto& K = AlgebraCompKestal::P();
    if (K.aRevise.Ubound(2) < 3) K.aRevise.Redim(-1, 3);
    const int keep = fw::Min(fw::Max(firstRow, 0), K.aRevise.Ubound(1) + 1);
    const int rows = keep + int(listing.templates.size());
    // Array2 keeps nothing on Redim, so the rows kept are copied across.
    fw::Array2<fw::Variant> list(rows - 1, 3);
    for (int r = 0; r < keep; ++r)
        for (int c = 0; c <= 3; ++c)
            list(r, c) = K.aRevise(r, c);
    for (int k = 0; k < int(listing.templates.size()); ++k) {
        const ListedTemplate& t = listing.templates[std::size_t(k)];
        list(keep + k, 0) = t.title;
        list(keep + k, 1) = t.code;
        list(keep + k, 2) = t.questions;
        list(keep + k, 3) = t.saveInfo;
    }
    K.aRevise = list;
    for (const QString& why : listing.unreadable)
        ResComment(QStringLiteral("Revision Exercises."), QStringLiteral("Please note..."), why);
}

// The reads of the list: the number of the last one asked for, on the window's thread,
// and whether one behind the window is still under way. A read asked for later makes an
// earlier one's result count for nothing.
struct ListReads {
    quint64 asked = 0;
    bool behind = false;
};
ListReads& listReads() {
    static ListReads reads;
    return reads;
}

bool listHeld() {
    return AlgebraCompKestal::P().aRevise.Ubound(2) >= 3;
}

} // namespace

void GetSavedMiscExerInfo(bool reload) {
    // Once read, the list stands until a reload, even when it found nothing: every chapter
    // asks for it, and a folder that cannot be read is told once, not once a chapter.
    if (listHeld() && !reload) return;
    ++listReads().asked;
    listReads().behind = false;
    installListing(listRevisionFolders(ProgramRevisionFolder(), AlgebraCompKestal::P().NetworkMiscDir), 0);
    // Only a reload on request tells: the first filling is what the chapters are
    // worked out from, and telling then would ask again while they are.
    if (reload && revisionListReloaded()) revisionListReloaded()();
}

bool BeginSavedMiscExerInfo(bool reload) {
    if (listHeld() && !reload) return true;
    ListReads& reads = listReads();
    if (reads.behind && !reload) return false;
    const quint64 number = ++reads.asked;
    reads.behind = true;
    // The folders are named here, from the session state; they are looked at on the
    // reader's thread: the network folder lies on the class share.
    const fw::FolderItem program = ProgramRevisionFolder();
    const fw::FolderItem network = AlgebraCompKestal::P().NetworkMiscDir;
    std::thread([number, program, network] {
        ::pthread_setname_np(::pthread_self(), "velquin-revise");
        RevisionListing listing = listRevisionFolders(program, network);
        // Told on the application's thread; once the application has gone there is no
        // one to tell.
        fw::PostToApplication([number, listing = std::move(listing)] {
            ListReads& reads = listReads();
            if (number != reads.asked) return;
            reads.behind = false;
            installListing(listing, 0);
            if (revisionListReloaded()) revisionListReloaded()();
        });
    }).detach();
    return false;
}

int GetMiscExerFor_aRevise(const fw::FolderItem& folder, int firstRow) {
    RevisionListing listing;
    listFolder(folder, true, listing);
    installListing(listing, firstRow);
    return AlgebraCompKestal::P().aRevise.Ubound(1) + 1;
}

namespace {

// The paragraphs of an import report that name the templates left out, grouped by why,
// each name on a line of its own.
QStringList LeftOutParagraphs(const QStringList& taken, const QStringList& unwritten) {
    QStringList paragraphs;
    if (!taken.isEmpty())
        paragraphs
            << (taken.size() == 1
                    ? QStringLiteral("This template was not added, because its name is already taken in "
                                     "the program's revision folder by a file or link that is not a "
                                     "loaded revision exercise:")
                    : QStringLiteral("These templates were not added, because their names are already "
                                     "taken in the program's revision folder by files or links that are "
                                     "not loaded revision exercises:")) +
                   QLatin1Char('\n') + taken.join(QLatin1Char('\n'));
    if (!unwritten.isEmpty())
        paragraphs
            << (unwritten.size() == 1
                    ? QStringLiteral("This template was not added, because its copy could not be written "
                                     "to the program's revision folder:")
                    : QStringLiteral("These templates were not added, because their copies could not be "
                                     "written to the program's revision folder:")) +
                   QLatin1Char('\n') + unwritten.join(QLatin1Char('\n'));
    return paragraphs;
}

// The last paragraph of a report that left templates out: where to look.
QString RevisionFolderNote(const fw::FolderItem& target) {
    return QStringLiteral("The program's revision folder is ") + UF::DisplayPath(target) +
           QStringLiteral(".  Please ask the IT administrator to look at it.");
}

} // namespace

int ImportNewExercises(const fw::FolderItem& from) {
    auto& K = AlgebraCompKestal::P();
    const QString title = QStringLiteral("Import Exercises");
    const fw::FolderItem target = ProgramRevisionFolder();
    if (!target.IsNull() && !target.IsReadable()) {
        ResComment(QStringLiteral("No Exercises Imported."), title, UnreadableRevisionFolderText(target));
        return 0;
    }
    if (target.IsNull() || !target.Exists() || !target.Directory() || !target.IsWriteable()) {
        ResComment(
            QStringLiteral("No Exercises Imported."), title,
            QStringLiteral("The program's revision folder is missing or cannot be written.  Please ask "
                           "the IT administrator to give you write permission to it."));
        return 0;
    }
    if (from.IsNull() || !from.Exists() || !from.Directory() || !from.IsReadable()) {
        ResComment(QStringLiteral("No Exercises Imported."), title,
                   QStringLiteral("The chosen folder could not be read."));
        return 0;
    }
    GetSavedMiscExerInfo(false);
    QStringList loaded;
    for (int r = 0; r <= K.aRevise.Ubound(1) && K.aRevise.Ubound(2) >= 3; ++r)
        loaded << fw::FolderItem::FromSaveInfo(K.aRevise(r, 3).StringValue()).Name();
    const QString namePart = QStringLiteral("Yr") + K.YrStr + QStringLiteral("Rev");
    int copied = 0;
    int alreadyLoaded = 0;
    // Templates left out: the name is taken in the revision folder by something that is
    // not a loaded revision exercise, or the copy could not be written.
    QStringList taken, unwritten;
    for (const QString& name : from.EntryNames()) {
        if (fw::InStr(name, QStringLiteral(".txt")) == 0 || fw::InStr(name, namePart) == 0) continue;
        bool known = false;
        for (const QString& l : loaded)
            known = known || fw::TextEquals(l, name);
        // The bytes that were checked are the bytes that are copied: a file changed or
        // swapped for a named pipe after its check is never what comes in.
        const auto bytes = ReadTemplateBytes(from.Child(name));
        if (!bytes || !ParseRevisionTemplate(fw::TextOfFileBytes(*bytes))) continue;
        if (known) {
            ++alreadyLoaded;
            continue;
        }
        // Whatever stands at that name in the revision folder (a file, a link, a link to
        // nothing) is never replaced or written through.
        const fw::FolderItem copy = target.Child(name);
        if (copy.IsNull()) {
            unwritten << name;
        } else if (copy.Exists()) {
            taken << name;
        } else if (fw::WriteNewFile(copy, *bytes) == fw::kNoError) {
            ++copied;
        } else {
            // Something may have taken the name while the copy was written.
            (copy.Exists() ? taken : unwritten) << name;
        }
    }
    GetSavedMiscExerInfo(true);
    const bool leftOut = !taken.isEmpty() || !unwritten.isEmpty();
    if (copied > 0) {
        QStringList paragraphs{fw::CStr(copied) +
                               (copied == 1 ? QStringLiteral(" revision exercise has")
                                            : QStringLiteral(" revision exercises have")) +
                               QStringLiteral(" been added to the chapters they are assigned to.")};
        if (leftOut) paragraphs << LeftOutParagraphs(taken, unwritten) << RevisionFolderNote(target);
        ResComment(QStringLiteral("Import Success."), title, paragraphs.join(QStringLiteral("\n\n")));
    } else if (leftOut) {
        QStringList paragraphs{QStringLiteral("No revision template of the chosen folder could be added.")};
        paragraphs << LeftOutParagraphs(taken, unwritten);
        if (alreadyLoaded > 0)
            paragraphs << QStringLiteral(
                "The other revision templates of this year level in the chosen folder "
                "are already loaded.");
        paragraphs << RevisionFolderNote(target);
        ResComment(QStringLiteral("No Exercises Imported."), title, paragraphs.join(QStringLiteral("\n\n")));
    } else {
        ResComment(
            QStringLiteral("No Exercises Imported."), title,
            QStringLiteral("The chosen folder holds no revision templates of this year level (files named "
                           "\"") +
                namePart + QStringLiteral("...txt\") that are not already loaded."));
    }
    return copied;
}

} // namespace ChangePresentation1

namespace ExChos7 {

QString RelevantPage(const QString& questionCode) {
    for (const auto& row : Catalogue::Year7ReadingLinks())
        if (ListsCode(row.codes, questionCode))
            return QString::fromLatin1(row.section) + QLatin1Char('/') + QString::fromLatin1(row.page);
    return {};
}

void RelevantLinks7() {
    const QString page = RelevantPage(AlgebraCompKestal::P().SetQuestion);
    if (page.isEmpty()) return;
    const fw::FolderItem chapter = UF::GetBookChapterFolderItem();
    fw::FolderItem file;
    if (!chapter.IsNull() && chapter.Exists() && chapter.IsReadable())
        file = UF::GetChild(chapter, page.split(QLatin1Char('/')));
    ChangePresentation1::LaunchHTMLpage(file, QStringLiteral("Support Reading"));
}

} // namespace ExChos7

namespace ExChos8 {
void RelevantLinks8() {}
} // namespace ExChos8
namespace ExChos9 {
void RelevantLinks9() {}
} // namespace ExChos9
namespace ExChos10 {
void RelevantLinks10() {}
} // namespace ExChos10

namespace Catalogue {

void InstallReadingLinks() {
    ChangePresentation1::SetRelevantLinksRoutine(QStringLiteral("year7"), ExChos7::RelevantLinks7);
    ChangePresentation1::SetRelevantLinksRoutine(QStringLiteral("year8"), ExChos8::RelevantLinks8);
    ChangePresentation1::SetRelevantLinksRoutine(QStringLiteral("year9"), ExChos9::RelevantLinks9);
    ChangePresentation1::SetRelevantLinksRoutine(QStringLiteral("year10"), ExChos10::RelevantLinks10);
}

QStringList ExerciseTitles(int chapter) {
    QStringList titles;
    for (int row = 1; row <= kMaxExerciseRows; ++row) {
        const QString title = ChangePresentation1::ExerChos(row, 2 * chapter - 1);
        if (title.isEmpty()) break;
        titles << title;
    }
    return titles;
}

QStringList ExerciseCodes(int chapter) {
    QStringList codes;
    for (int row = 1; row <= kMaxExerciseRows; ++row) {
        const QString code = ChangePresentation1::ExerChos(row, 2 * chapter);
        if (code.isEmpty()) break;
        codes << code;
    }
    return codes;
}

bool FillExerciseSet(const QString& code, int first, int last) {
    if (code.isEmpty() || first < 1 || last < first || last > kMaxExerciseRows * kUsualItemCount)
        return false;
    int perQuestion = 1;
    for (const auto& row : ItemsPerQuestion())
        if (fw::TextEquals(code, QString::fromLatin1(row.code))) perQuestion = row.items;
    const int firstItem = perQuestion * (first - 1) + 1;
    const int lastItem = perQuestion * last;
    const int n = lastItem - firstItem + 1;
    auto& K = AlgebraCompKestal::P();
    K.NumberOfQuestions = n;
    K.QuesAry.Redim(n, 7);
    K.QuesAry(0, 1) = code;
    for (int r = 1; r <= n; ++r) {
        K.QuesAry(r, 1) = code;
        K.QuesAry(r, 5) = fw::CStr(firstItem + r - 1);
    }
    // Items that come several to a question are numbered on from 1 (item 7 of a set
    // that starts there shows as question 1); every other item shows its own number.
    K.iQNumAdj = perQuestion > 1 ? 1 - firstItem : 0;
    return true;
}

QStringList AllCodes() {
    QStringList codes;
    for (int chapter = 1; chapter <= int(EditionChapters().size()); ++chapter)
        codes << ExerciseCodes(chapter);
    return codes;
}

QString TemplateMarker() {
    return AlgebraCompKestal::P().YrStr + QStringLiteral("Template File");
}

} // namespace Catalogue
