#pragma once
// A print to a PDF file, put in place behind the window: the pages are drawn into a private
// file on this computer's own disk first, and this copies that file into the folder the
// user chose, on a thread of its own (a hidden file beside the target, synced, renamed over
// it), so that a folder on a share that is slow or has stopped answering holds nobody. The
// folder is opened one folder at a time and the file named from it, never through a link
// at the name in a folder others may write. The asker looks at it from an event loop of its
// own and may give it up while the folder is silent; one given up before its rename never
// lands, one given up during its rename lands when the folder answers and says so then.
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace ChangePresentation1 {

class PdfFileSave {
  public:
    // `drawn` is an open descriptor of the whole drawn PDF, taken over (closed by the
    // save); `target` the file the user named.
    PdfFileSave(int drawn, const QString& target);
    ~PdfFileSave();
    PdfFileSave(const PdfFileSave&) = delete;
    PdfFileSave& operator=(const PdfFileSave&) = delete;

    bool Done() const;
    // How long the folder has said nothing: since it last answered one of the save's
    // operations, or a look at the folder that the save makes while an operation of its
    // own is slow to come back (a rename on a share is several round trips), or its start.
    qint64 SilentMs() const;
    // How far it is: bytes of the PDF written of its size.
    qint64 Written() const;
    qint64 Size() const;
    // Being renamed into place: from here it lands whatever the asker does.
    bool Landing() const;

    // What giving a save up leaves.
    enum class Left {
        NeverLands, // it had not begun to put the file in place: its hidden file goes once
                    // the folder answers again, and nothing lands
        Lands,      // it is being put in place: it lands once the folder answers, and
                    // `late` is called then (on the save's thread) with Failure()
        Over,       // it was done already: Failure() tells how it ended
    };
    Left GiveUp(std::function<void(std::optional<QString> failure)> late = {});

    // Once Done(): nothing when the PDF is in place, otherwise why not, in a user's words
    // ("the folder is read-only", "the disk is full").
    std::optional<QString> Failure() const;
    // The failure is what stands at the name (a link or another account's file in a folder
    // others may write, something that is not a file): Failure() is then a whole sentence
    // that says so and asks for another name.
    bool NameRefused() const;
    // The folder the PDF goes to, and its name there, as the user is shown them.
    QString Folder() const;
    QString FileName() const;

    struct State;

  private:
    std::shared_ptr<State> m_state;
};

// The reason a write in a folder failed with `error` (an errno), in a user's words.
QString FolderFailure(int error);

// Waits until `until` for the saves of PDF files still going (on a share that answers,
// they finish); true when none is left. Each save left is then noted in the file `note`
// (when one is named; the note is written a moment past `until` at most), so that the next
// start can tell of it and remove its hidden file (SettleUnfinishedPdfSaves).
bool AwaitPdfSaves(std::chrono::steady_clock::time_point until, const QString& note = {});

// The program's exit waits for the saves still going within the exit's bound, and notes
// what it could not finish in `note`. Installed once at start, before the exit's other waits
// are, so that it runs after them.
void InstallPdfSavesExitWait(const QString& note);

// What the saves noted in `note` by a run that ended before they finished came to: each
// one's hidden file, where it is still there and no writer holds it, is removed (only a
// print's hidden file, whatever the note says), and the note goes. The PDFs' paths, as the
// user is shown them; none when there is no note.
QStringList SettleUnfinishedPdfSaves(const QString& note);

} // namespace ChangePresentation1
