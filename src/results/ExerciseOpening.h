#pragma once
// Opening a saved exercise data file: a finished set is shown for review, an
// unfinished one resumed from its first unanswered question, a sheet shown again.
#include "fw_folderitem.h"

namespace ChangePresentation1 {

// `file` is the data file handed in (opened on the program or chosen in the analysis),
// or empty to ask for it with the open dialog. The file is read and checked whole
// before the session changes; the signed-in student and class are put back on every
// path on which the set does not run, and after a set from a file handed in has run.
// Returns when the set is over, left, declined or refused. It waits for the writes before
// it within the window's bound; a home that does not answer by then is told, and nothing
// is opened.
void ImportWindowOutput(const fw::FolderItem& file);

} // namespace ChangePresentation1
