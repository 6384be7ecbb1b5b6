// Loaded into the program (LD_PRELOAD) by the sign-in benchmark: it signs a student in as
// she would, and tells on standard error when the first frame of any window
// ("velquin-first-frame") and the contents window's first frame are painted. Once the first window paints, a
// timer of the window's thread looks at the windows every few milliseconds: the sign-in window gets the
// student's name and class (VELQUIN_PROBE_STUDENT: "First Surname Class") and its Start pressed; the password
// window gets VELQUIN_PROBE_PASSWORD, typed twice where a new one is asked for; a message
// box is answered with its default button, its text told. Nothing else changes. It also
// tells the sign-in window's own first frame ("velquin-signin-painted"), each new count of
// its past students ("velquin-past-students N") and each new text of the note beside them
// ("velquin-note TEXT", a picture of the window saved in the folder VELQUIN_SCREENSHOTS
// names, if any), and each new longest gap between its timer's calls once the first
// window painted ("velquin-stall MS"): how long the window's thread was held.
#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>

#include <atomic>
#include <dlfcn.h>
#include <unistd.h>

namespace {

void tell(const QByteArray& line) {
    const QByteArray text = line + '\n';
    (void)!::write(STDERR_FILENO, text.constData(), size_t(text.size()));
}

QWidget* shown(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(name)) return w;
    return nullptr;
}

void setText(QWidget* window, const char* field, const QString& text) {
    if (auto* edit = window->findChild<QLineEdit*>(QLatin1String(field)))
        edit->setText(text);
    else if (auto* combo = window->findChild<QComboBox*>(QLatin1String(field)))
        combo->setEditText(text);
}

// Pressed from an event of its own: a button whose press runs a modal loop would hold the
// timer's own call, and a timer never fires again inside its own call.
void click(QWidget* window, const char* button) {
    if (auto* b = window->findChild<QAbstractButton*>(QLatin1String(button)))
        QMetaObject::invokeMethod(b, &QAbstractButton::click, Qt::QueuedConnection);
}

// What the sign-in window shows of its past students, told as it changes.
void watchPastStudents() {
    QWidget* page = shown("FirstPage");
    if (!page) return;
    static int count = -1;
    if (auto* list = page->findChild<QListWidget*>(QStringLiteral("ListPastStudents")))
        if (list->count() != count) {
            count = list->count();
            tell("velquin-past-students " + QByteArray::number(count));
        }
    static QString note;
    static bool noteTold = false;
    if (auto* label = page->findChild<QLabel*>(QStringLiteral("StaticPastStudentsNote")))
        if (!noteTold || label->text() != note) {
            noteTold = true;
            note = label->text();
            tell("velquin-note " + note.toUtf8());
            // A picture of the window as each note shows, where pictures are wanted.
            static int pictures = 0;
            const QString folder = qEnvironmentVariable("VELQUIN_SCREENSHOTS");
            if (!folder.isEmpty())
                page->grab().save(folder + QStringLiteral("/signin-note-%1.png").arg(++pictures));
        }
}

// The longest the window's thread went without a call of the timer.
void watchStall() {
    static QElapsedTimer since;
    static qint64 longest = 0;
    if (since.isValid()) {
        const qint64 gap = since.elapsed();
        if (gap > longest) {
            longest = gap;
            tell("velquin-stall " + QByteArray::number(longest));
        }
    }
    since.start();
}

// One look at the windows: whatever waits for the student is answered.
void drive() {
    watchStall();
    watchPastStudents();
    static bool signedIn = false;
    QWidget* box = QApplication::activeModalWidget();
    // A box modal to its window only is not the application's modal one.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!box && w->isVisible() && w->isModal()) box = w;
    // A box answered and not yet gone is answered once.
    static QPointer<QWidget> answered;
    if (box && box != answered) {
        answered = box;
        if (auto* message = qobject_cast<QMessageBox*>(box)) {
            tell("velquin-message " + message->text().toUtf8());
            if (QAbstractButton* b = message->defaultButton())
                QMetaObject::invokeMethod(b, &QAbstractButton::click, Qt::QueuedConnection);
            else
                QMetaObject::invokeMethod(message, &QDialog::accept, Qt::QueuedConnection);
            return;
        }
        if (box->objectName() == QLatin1String("VerifyPassword")) {
            const QString password = qEnvironmentVariable("VELQUIN_PROBE_PASSWORD");
            setText(box, "EditPassword", password);
            setText(box, "EditPassword2", password);
            click(box, "PushOK");
            return;
        }
    }
    if (signedIn) return;
    if (QWidget* page = shown("FirstPage")) {
        const QStringList student = qEnvironmentVariable("VELQUIN_PROBE_STUDENT").split(QLatin1Char(' '));
        if (student.size() != 3) return;
        signedIn = true;
        setText(page, "EditFirstName", student[0]);
        setText(page, "EditSurname", student[1]);
        setText(page, "ComboClass", student[2]);
        click(page, "StartButton");
    }
}

} // namespace

void QBackingStore::endPaint() {
    using Real = void (*)(QBackingStore*);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "_ZN13QBackingStore8endPaintEv"));
    if (real) real(this);
    static std::atomic<bool> started{false};
    if (!started.exchange(true)) {
        // A modal box runs a loop of its own; a timer of the application object fires in it.
        auto* timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, qApp, [] { drive(); });
        timer->start(5);
    }
    // The first frame of any window: the sign-in window's, or a bare window's.
    static std::atomic<bool> toldFirst{false};
    if (!toldFirst.exchange(true)) tell("velquin-first-frame");
    static std::atomic<bool> toldSignIn{false};
    if (!toldSignIn)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == window() && w->objectName() == QLatin1String("FirstPage") &&
                !toldSignIn.exchange(true))
                tell("velquin-signin-painted");
    static std::atomic<bool> toldContents{false};
    if (toldContents) return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window() && w->objectName() == QLatin1String("TopicsScreen") &&
            !toldContents.exchange(true))
            tell("velquin-contents-painted");
}
