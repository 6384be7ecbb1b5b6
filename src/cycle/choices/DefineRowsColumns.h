#pragma once
// The row-count constants that answer generators pass to FormatModule::FormPER.

namespace AlgebraCompKestal {

// L1 = 0 (not 1: a solution stated with L1 adds no row of its own), and Lk = k for k = 2
// to 25. Run when a set's values are drawn and when an exercise data file is opened.
void DefineRowsColumns();

} // namespace AlgebraCompKestal
