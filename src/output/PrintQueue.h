#pragma once
// What the print system (CUPS, through its own library) says of a print queue and of the
// job handed to it. Qt gives a finished job to the print system while the painter ends
// and drops the print system's answer; these read that answer, so that a job the queue
// refused, or a queue that is gone, is reported instead of lost.
#include <QString>
#include <optional>

namespace ChangePresentation1 {

// Nothing when the queue exists and takes jobs (a stopped queue still takes them and
// keeps them until it is started); otherwise the print system's reason. `queue` is the
// printer name Qt uses, "name" or "name/instance".
std::optional<QString> QueueRefusal(const QString& queue);

// After a job was handed to the print system on this thread: nothing when it took the
// job, otherwise its reason. The print system keeps the status of the last request per
// thread, so this holds only right after the hand-over, with QueueRefusal asked first on
// the same thread (its request leaves a success status behind when the queue is fine).
std::optional<QString> SubmissionRefusal();

} // namespace ChangePresentation1
