#pragma once
// The screen reader's bus of the X11 reader tests (x11_reader_main.cpp).
#include <QString>

namespace displaytest {
// Why the accessibility bus is not there, empty while it is up.
const QString& WhyNoReaderBus();
} // namespace displaytest
