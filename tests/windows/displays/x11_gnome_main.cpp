/*
 * Runs the display tests under the X11Gnome kind, returning the runner's result.
 */
#include "DisplayMain.h"

int main(int argc, char** argv) {
    return displaytest::RunTests(displaytest::Kind::X11Gnome, argc, argv);
}
