// Qt makes its runtime folder in the system temp folder when XDG_RUNTIME_DIR is not set
// (every test with a GUI application object asks for it). The tests keep theirs in the
// build tree instead. This runs before main, so before any application object exists.
#include <QByteArray>
#include <QtGlobal>

namespace {

const bool kRuntimeFolderSet = [] {
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", VELQUIN_TEST_RUNTIME_DIR);
    return true;
}();

} // namespace
