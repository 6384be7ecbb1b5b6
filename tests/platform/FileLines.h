#pragma once
// The lines of a text file as the program's reader gives them (a bounded read), for the
// tests of the files code.
#include "fw_filereads.h"

#include <QStringList>

namespace velquin::test {

inline QStringList ReadLines(const fw::FolderItem& f) {
    fw::TextInputStream in = fw::TextInputStream::Open(f);
    QStringList lines;
    for (int guard = 0; guard < 1000 && !in.EndOfFile(); ++guard)
        lines.append(in.ReadLine());
    return lines;
}

} // namespace velquin::test
