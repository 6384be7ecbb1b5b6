#pragma once
// The class-copy thread: every write to the class's shared folder (the teacher's copy of
// a student's scores file, the copy of a finished set) runs here, in the order it was
// handed over, never on the window's thread. A share that stops answering (a server gone
// on a hard mount) holds this thread alone: the window goes on, and the student is told
// once that the class folder is not answering and that her work is kept on this computer
// (the scores file and the set at home), to reach the class folder later: the copy of the
// scores file follows the student's own file, so the next copy that gets through brings
// every line the class folder missed.
#include <chrono>
#include <functional>

namespace Results {

// Work for the class folder: runs on the class-copy thread and gives back what is to be
// told on the window's thread (nothing when there is nothing to tell).
using ClassCopyWork = std::function<std::function<void()>()>;
void HandClassCopy(ClassCopyWork work);
// Tells the student, on the window's thread, that the class folder is not answering and
// that her work is kept on this computer: once, until a copy gets through again.
void TellClassFolderNotAnswering();

// Tells, on the window's thread, what the copies done so far have to tell, in order (the
// class-copy thread asks for it through the event loop; a score save asks too).
void TellClassCopyNews();
// Waits until every copy handed over is done, or until the deadline; whether they are.
bool AwaitClassCopies(std::chrono::steady_clock::time_point deadline);
// News from work done behind the window (the record's writer, the class-copy thread),
// told on the window's thread with the class copies' news, in order.
void TellLater(std::function<void()> tell);
// Waits for the preferences kept and everything handed to the record's writer and to the
// class-copy thread, telling
// their news as it comes (tests; the session driver).
void FinishWritesBehind();

// How long a copy may take before the student is told that the class folder is not
// answering (tests shorten it).
void SetClassFolderPatience(std::chrono::milliseconds patience);

} // namespace Results
