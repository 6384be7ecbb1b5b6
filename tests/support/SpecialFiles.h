#pragma once
// Things that are not regular files, put where a program reads a file: a named pipe
// (FIFO), a socket, a character device (a link to /dev/zero) and a folder; and a time
// limit for a reader that may block on one of them.
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

namespace velquin::test {

enum class SpecialKind { Fifo, Socket, Device, Folder };
inline constexpr SpecialKind kSpecialKinds[] = {SpecialKind::Fifo, SpecialKind::Socket, SpecialKind::Device,
                                                SpecialKind::Folder};
const char* SpecialKindName(SpecialKind kind);

// Puts an item of that kind at the path, making its parent folders; throws when it cannot.
void MakeSpecial(SpecialKind kind, const QString& path);

// Runs `body` and tells whether it returned within `limit`. Past the limit, a reader
// blocked on one of the named pipes is let go (the pipe is opened for writing and
// closed again, so the reader sees it empty): a test fails instead of hanging.
bool FinishesWithin(std::chrono::milliseconds limit, const QStringList& fifos,
                    const std::function<void()>& body);

} // namespace velquin::test
