#pragma once
// Preferences changed while the program runs are written behind the window: the new value
// holds at once (the caller has set it in the session), and its file is written on a
// thread of its own, in the order kept, so that a home on a slow or stalled network never
// holds the window for it. A value kept again before its file is written takes the older
// one's place. A file that cannot be written is told as SetPreference tells it, on the
// application's thread. Reading a preference whose write is still waiting gives the value
// kept. The exit waits for what is left within its one bound.
#include "fw_variant.h"

#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace ChangePresentation1 {

void KeepPreference(const QString& key, const QString& fileName, const fw::Variant& value);
// The whole line kept for the file and not written yet, if any.
std::optional<QString> PreferenceLineWaiting(const QString& fileName);
// Waits until every preference kept is written (or failed), or `until` (time_point::max()
// for no bound); true when none is left.
bool AwaitPreferenceWrites(std::chrono::steady_clock::time_point until);

// For tests: called on the writer's thread before each file is written.
void SetPreferenceWriteHook(std::function<void(const QString& fileName)> hook);

} // namespace ChangePresentation1
