#pragma once
// The passes of the one gate to a student's files. A record of a set left open by an end
// the program was not told about is settled at sign-in on a thread of its own (the set
// saved, its score line appended, the class copy of the scores file brought up); whatever
// reads or writes the student's sets and scores must not run before that, or it would
// resume a set at its older state and count its answers twice.
//
// So every function that reads or writes them takes a pass, and a pass can only be had
// from the gate (SignInSettle.h), which waits for the settle first. The data flows two
// ways, and so do the passes:
// - `HomeSettled`: the records are settled; the student's own files (home, or the one
//   results folder) may be read and written;
// - `ClassCopyCaughtUp`: the class's copy of the scores file is brought up as well; the
//   copy may be written.
// A pass is neither copied nor kept: it is taken where the work starts and handed down
// by reference, so the work that holds one has passed the gate in this very call.
#include <functional>

namespace Results {

class HomeSettled;
class ClassCopyCaughtUp;

// The gate itself (defined with the settle): the only makers of passes.
HomeSettled AwaitHomeSettled();
HomeSettled HomeSettledBehind();
bool AwaitHomeWrittenBounded(const std::function<void(const HomeSettled&)>& read);
ClassCopyCaughtUp AwaitClassCopyCaughtUp();
// A pass for work its holder hands to a thread of its own, which keeps it for itself.
HomeSettled PassedOn(const HomeSettled& pass);

class HomeSettled {
  public:
    HomeSettled(const HomeSettled&) = delete;
    HomeSettled& operator=(const HomeSettled&) = delete;

  private:
    HomeSettled() = default;
    friend HomeSettled AwaitHomeSettled();
    friend HomeSettled HomeSettledBehind();
    friend bool AwaitHomeWrittenBounded(const std::function<void(const HomeSettled&)>& read);
    friend HomeSettled PassedOn(const HomeSettled& pass);
};

inline HomeSettled PassedOn(const HomeSettled&) {
    return HomeSettled();
}

class ClassCopyCaughtUp {
  public:
    ClassCopyCaughtUp(const ClassCopyCaughtUp&) = delete;
    ClassCopyCaughtUp& operator=(const ClassCopyCaughtUp&) = delete;

  private:
    ClassCopyCaughtUp() = default;
    friend ClassCopyCaughtUp AwaitClassCopyCaughtUp();
};

} // namespace Results
