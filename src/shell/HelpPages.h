#pragma once
// The reading matter that comes with the program (the manual, the study guide and the
// textbook's reading pages), all in the program resources folder and all opened in
// another application. Opening goes through an installable document opener, so that
// the catalogue and the tests can use these routines without a window system.
#include "fw_folderitem.h"

#include <QString>
#include <functional>

namespace ChangePresentation1 {

// Opens a local file or a web address in its default application; false when the
// system could not at once. An opener that learns only later that nothing showed the
// document (the desktop's opener ending in failure) calls `notShown` then, once; it may
// be empty. The widget layer installs the desktop's opener.
using DocumentOpener =
    std::function<bool(const QString& pathOrUrl, bool isUrl, std::function<void()> notShown)>;
void SetDocumentOpener(DocumentOpener opener);

// Opens the address in the web browser.
void HomePage(const QString& address);
// Shows the manual: its start page in the browser, or the missing-manual message.
void OpenAppleHelp();
void LaunchHelpManual(const fw::FolderItem& startPage);
// Opens a reading page, or tells why not.
void LaunchHTMLpage(const fw::FolderItem& page, const QString& pageTitle);
// Opens the symbols page of the current question's chapter.
void Glossary();
// Opens the reading page of the current question through the edition's link routine.
void RelevantLinks();
// The link routine of an edition ("year7", ...), installed by the catalogue.
void SetRelevantLinksRoutine(const QString& version, std::function<void()> routine);
// The study guide command.
void OpenStudyGuide();

} // namespace ChangePresentation1

namespace UF {
// The chapter folder of the current question code inside the book, or empty.
fw::FolderItem GetBookChapterFolderItem();
// The chapter folder name of a topic ("WHO" -> "ch01_whole"); "" for other topics.
QString BookChapterFolderName(const QString& topic);
} // namespace UF
