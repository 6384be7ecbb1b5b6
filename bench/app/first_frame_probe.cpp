// Loaded before Qt into a program the start-up benchmark starts (LD_PRELOAD): the end of
// the first paint of any window into its buffer, the moment its first frame goes to the
// window system, is told on standard error with the window's title. Nothing else changes.
#include <QBackingStore>
#include <QWindow>

#include <atomic>
#include <dlfcn.h>
#include <unistd.h>

void QBackingStore::endPaint() {
    using Real = void (*)(QBackingStore*);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "_ZN13QBackingStore8endPaintEv"));
    if (real) real(this);
    static std::atomic<bool> told{false};
    if (told.exchange(true)) return;
    const QByteArray line =
        "velquin-first-frame " + (window() ? window()->title().toUtf8() : QByteArray()) + "\n";
    (void)!::write(STDERR_FILENO, line.constData(), size_t(line.size()));
}
