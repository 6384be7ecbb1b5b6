#pragma once
// The program's wiring: every hook through which a lower layer reaches a higher one is
// installed here, once, at start-up (and by the end-to-end tests), so that the real
// program and the tests run the same connections.
namespace ProgramServices {

// Installs the question cycle's window interface and saving, the window services of
// the shell, the progress window, the question framing of the generators, the reading
// links, the results files' hooks and file dialogs. Safe to call more than once.
void Install();

} // namespace ProgramServices
