#pragma once
// A print to a PDF file, put in place behind the window: the pages are drawn into a private
// file on this computer's own disk first, and this copies that file into the folder the
// user chose, on a thread of its own (a hidden file beside the target, synced, renamed over
// it), so that a folder on a share that is slow or has stopped answering holds nobody. The
// asker looks at it from an event loop of its own and may give it up while the folder is
// silent; one given up never lands.
#include <QString>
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
    // How long the folder has said nothing: since the save's last step (a piece written,
    // the file made, synced or renamed) or its start.
    qint64 SilentMs() const;
    // The asker stops waiting for it: true when it will never land (it had not begun to put
    // the file in place; its hidden file goes once the folder answers again), false when it
    // is done or already putting the file in place, so that it lands all the same.
    bool GiveUp();
    // Once Done(): nothing when the PDF is in place, otherwise why not, in a user's words
    // ("the folder is read-only", "the disk is full").
    std::optional<QString> Failure() const;
    // The folder the PDF goes to, as the user is shown it.
    QString Folder() const;

    struct State;

  private:
    std::shared_ptr<State> m_state;
};

// The reason a write in a folder failed with `error` (an errno), in a user's words.
QString FolderFailure(int error);

} // namespace ChangePresentation1
