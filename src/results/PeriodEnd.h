#pragma once
// The end of an interactive set's working period as the question cycle's end-of-set step
// takes it: the record of the open set told the line about to be appended, then the line
// appended to the scores file and its class copy.
namespace ChangePresentation1 {

// Appends the score line of this working period to the scores file in UserScoresDir
// and, under the standard arrangement with network saving on, to its network copy.
// On return Count has gCount added and iLoop is as at entry. Reports every failure.
void SaveScore();

} // namespace ChangePresentation1
