/*
 * Opens the manual, reading pages, study guide and web addresses through one replaceable opener
 * function, and finds the book folder of the current question's topic. A command first finds its
 * item under the resources folder, then tests that it exists and can be read, and then hands its
 * path to the opener; a failed step ends in a message of its own. Until SetDocumentOpener has been
 * called, documents are reported as not shown and HomePage does nothing. The opener and the table
 * of link routines are shared by the whole process and have no lock.
 */
#include "HelpPages.h"

#include "AlgebraCompKestal.h"
#include "Folders.h"
#include "Messages.h"
#include "fw_strings.h"

#include <QHash>

namespace ChangePresentation1 {

namespace {

// Held in a function so that it is constructed at first use, whatever the order in which other
// static objects are set up.
DocumentOpener& openerSlot() {
    static DocumentOpener opener;
    return opener;
}

QHash<QString, std::function<void()>>& linkRoutines() {
    static QHash<QString, std::function<void()>> routines;
    return routines;
}

// False means that nothing was opened, which includes having no opener; `notShown` is for a
// failure that the opener learns of later.
bool openDocument(const QString& target, bool isUrl, std::function<void()> notShown) {
    if (!openerSlot()) return false;
    return openerSlot()(target, isUrl, std::move(notShown));
}

// A page or document that nothing showed (no web browser or viewer is installed for
// it) is reported with `notShown`, whether the opener knew at once or only when it
// ended, so that the command does not seem to do nothing.
void openDocumentOrSay(const QString& target, const Message& notShown) {
    // Captures the message by value, as the opener may call this after openDocumentOrSay has
    // returned and its arguments are gone.
    auto say = [notShown] { ResComment(notShown); };
    // An opener that returns false must not call `say` as well, or the user gets the message
    // twice.
    if (!openDocument(target, false, say)) say();
}

// A web page (the manual and the reading pages) needs a web browser.
void openPageOrSay(const QString& target) {
    openDocumentOrSay(target,
                      {QStringLiteral("Unable to Open the Page."), QStringLiteral("No Web Browser"),
                       QStringLiteral("No web browser or other program could be opened to show ") + target +
                           QStringLiteral(".  Please ask the IT administrator to install a web browser.")});
}

bool usable(const fw::FolderItem& f) {
    return !f.IsNull() && f.Exists();
}

} // namespace

void SetDocumentOpener(DocumentOpener opener) {
    openerSlot() = std::move(opener);
}

void HomePage(const QString& address) {
    // The home page reports nothing when it cannot be shown.
    openDocument(address, true, {});
}

void OpenAppleHelp() {
    const fw::FolderItem resources = UF::GetMacResourcesFolder();
    if (!usable(resources)) {
        NoUserManualMsg();
        return;
    }
    // With YrStr "7" this is MacHelpYear7/index.html. GetChild gives an empty item when a step is
    // missing or unreadable, and LaunchHelpManual then reports that there is no manual.
    const fw::FolderItem startPage =
        UF::GetChild(resources, {QStringLiteral("MacHelpYear") + AlgebraCompKestal::P().YrStr,
                                 QStringLiteral("index.html")});
    // This platform has no help viewer of its own: the manual opens in the browser.
    LaunchHelpManual(startPage);
}

void LaunchHelpManual(const fw::FolderItem& startPage) {
    if (!usable(startPage)) {
        NoUserManualMsg();
        return;
    }
    // A page found through GetChild has passed this test already; it matters for an item that was
    // obtained in another way.
    if (!startPage.IsReadable()) {
        ResComment(QStringLiteral("Read Permission Denied for User's Manual"),
                   QStringLiteral("Denied Access..."),
                   QStringLiteral(
                       "You are a restricted user and have been denied read access to the User's Manual "
                       "based on the computer login that you used to access this computer.  Please inform "
                       "the IT administrator about this problem."));
        return;
    }
    openPageOrSay(startPage.Path());
}

// `pageTitle` goes into the middle of the message texts, as in "Unable to find the Symbols Page.",
// so it is passed without the word "page".
void LaunchHTMLpage(const fw::FolderItem& page, const QString& pageTitle) {
    if (!usable(page)) {
        ResComment(
            QStringLiteral("Unable to find the ") + pageTitle + QStringLiteral(" Page."),
            QStringLiteral("File Not Found"),
            QStringLiteral("The ") + pageTitle +
                QStringLiteral(" page could not be located in the standard folder.  It may have been "
                               "accidentally removed by an administrator or user or you may not have read "
                               "access to the directory that the file is located in."));
        return;
    }
    if (!page.IsReadable()) {
        ResComment(
            QStringLiteral("Read Permission Denied."), QStringLiteral("File Access"),
            QStringLiteral("You are not permitted to read the ") + pageTitle +
                QStringLiteral(" page using your current user login.  Please notify the IT administrator "
                               "about this issue."));
        return;
    }
    openPageOrSay(page.Path());
}

// An unknown topic or a missing chapter leaves `page` empty, and LaunchHTMLpage turns that into
// its "File Not Found" message, so nothing is reported here.
void Glossary() {
    const fw::FolderItem chapter = UF::GetBookChapterFolderItem();
    fw::FolderItem page;
    if (usable(chapter) && chapter.IsReadable())
        page = UF::GetChild(chapter, {QStringLiteral("symbols"), QStringLiteral("symbols.htm")});
    LaunchHTMLpage(page, QStringLiteral("Symbols"));
}

// Keys are lower-cased here and in RelevantLinks, so the case of the version does not matter. A
// second routine for the same version replaces the first.
void SetRelevantLinksRoutine(const QString& version, std::function<void()> routine) {
    linkRoutines().insert(version.toLower(), std::move(routine));
}

void RelevantLinks() {
    const QString version = AlgebraCompKestal::P().Version.toLower();
    static const QStringList kEditions{QStringLiteral("year7"), QStringLiteral("year8"),
                                       QStringLiteral("year9"), QStringLiteral("year10")};
    // A routine registered under a version outside this list is never run.
    if (!kEditions.contains(version)) return;
    const auto it = linkRoutines().constFind(version);
    // A version with no routine, or with an empty one, is passed over without a message.
    if (it != linkRoutines().constEnd() && *it) (*it)();
}

void OpenStudyGuide() {
    const fw::FolderItem resources = UF::GetMacResourcesFolder();
    // Starting from the resources folder keeps two failures apart: if that folder is missing, the
    // item fails the `usable` test below, and if it is there but unreadable, the item stays the
    // folder itself and gets the permission message.
    fw::FolderItem item = resources;
    if (usable(resources) && resources.IsReadable())
        item = UF::GetChild(resources, {QStringLiteral("Year ") + AlgebraCompKestal::P().YrStr +
                                        QStringLiteral(" Study Guide.pdf")});
    if (!usable(item)) {
        ResComment(QStringLiteral("Unable to find the Study Guide."), QStringLiteral("File Not Found"),
                   QStringLiteral(
                       "The Study Guide could not be located.  It may have been accidentally removed by an "
                       "administrator or user."));
        return;
    }
    // The folder test keeps a directory, such as one bearing the guide's name, from being handed
    // to the opener as a document.
    if (!item.IsReadable() || item.Directory()) {
        ResComment(
            QStringLiteral("Read Permission Denied."), QStringLiteral("File Access"),
            QStringLiteral("You are not permitted to read the Study Guide using your current user login.  "
                           "Please notify the IT administrator about this issue."));
        return;
    }
    // The Study Guide is a PDF document: what it needs is a program that shows PDF
    // documents, not a web browser.
    openDocumentOrSay(
        item.Path(),
        {QStringLiteral("Unable to Open the Study Guide."), QStringLiteral("No PDF Viewer"),
         QStringLiteral("No program on this computer could open the Study Guide, ") + item.Path() +
             QStringLiteral(".  Please ask the IT administrator to install a program that shows PDF "
                            "documents.")});
}

} // namespace ChangePresentation1

namespace UF {

namespace {
// Pairs a three-letter topic code with the name of its chapter folder inside a year's book folder.
struct ChapterRow {
    const char* topic;
    const char* folder;
};
const ChapterRow kChapterFolders[] = {
    {"WHO", "ch01_whole"},    {"ROO", "ch02_power"},      {"FAC", "ch03_prime"},  {"ARI", "ch04_frac"},
    {"TDL", "ch05_algebra"},  {"DEC", "ch06_decimals"},   {"FDE", "ch07_linear"}, {"GEO", "ch08_angles"},
    {"POL", "ch09_polygons"}, {"PAI", "ch10_percentage"}, {"RAP", "ch11_ratios"}, {"PER", "ch12_length"},
    {"AOP", "ch13_area"},     {"VOL", "ch14_volume"},     {"SLG", "ch15_linear"},
};
} // namespace

// Goes through the rows in order, comparing without regard to case, so "fac" and "FAC" both give
// "ch03_prime". An unknown topic gives the empty text, which GetBookChapterFolderItem takes as
// having no chapter.
QString BookChapterFolderName(const QString& topic) {
    for (const auto& row : kChapterFolders)
        if (fw::TextEquals(topic, QString::fromLatin1(row.topic))) return QString::fromLatin1(row.folder);
    return {};
}

fw::FolderItem GetBookChapterFolderItem() {
    const auto& K = AlgebraCompKestal::P();
    // Mid counts from 1, so this takes the second to fourth characters: a SetQuestion of "xFACy"
    // gives "FAC". A text too short to hold a whole code matches no row.
    const QString chapter = BookChapterFolderName(fw::Mid(K.SetQuestion, 2, 3));
    if (chapter.isEmpty()) return {};
    const fw::FolderItem resources = GetMacResourcesFolder();
    if (resources.IsNull() || !resources.Exists() || !resources.IsReadable()) return {};
    const fw::FolderItem book = GetChild(resources, {QStringLiteral("book")});
    // GetChild calls Child on its start before testing anything, so an empty `book` has to stop
    // here.
    if (book.IsNull()) return {};
    // For year 7 and topic FAC the path below the resources folder is book/year7/ch03_prime; the
    // result is empty if either level is missing or unreadable.
    return GetChild(book, {QStringLiteral("year") + K.YrStr, chapter});
}

} // namespace UF
