#pragma once
// How many times each folder was opened for listing (opendir) by this process: a test
// that links count_opendir.cpp sees every listing, the program's own and Qt's.
#include <QString>

namespace velquin::test {

// Listings of the folder at `path` since the last ForgetListings.
int ListingsOf(const QString& path);
// The most listings of any one folder at or under `root` since then.
int MostListingsOfOneFolderUnder(const QString& root);
void ForgetListings();

} // namespace velquin::test
