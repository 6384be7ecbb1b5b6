#include "fw_application.h"

#include <QCoreApplication>
#include <mutex>

namespace fw {

namespace {

// The application work may be posted to, under the lock a poster holds while it posts:
// set as each application object is made, cleared as its destruction begins, so that no
// thread posts to one that is going.
struct Posting {
    std::mutex lock;
    QCoreApplication* application = nullptr;
};
Posting& posting() {
    static Posting* p = new Posting; // never destroyed: a thread may post after the statics go
    return *p;
}

void applicationGoing() {
    const std::lock_guard held(posting().lock);
    posting().application = nullptr;
}

void applicationMade() {
    const std::lock_guard held(posting().lock);
    posting().application = QCoreApplication::instance();
    qAddPostRoutine(applicationGoing);
}
Q_COREAPP_STARTUP_FUNCTION(applicationMade)

} // namespace

void PostToApplication(std::function<void()> work) {
    const std::lock_guard held(posting().lock);
    if (QCoreApplication* application = posting().application)
        QMetaObject::invokeMethod(application, std::move(work), Qt::QueuedConnection);
}

} // namespace fw
