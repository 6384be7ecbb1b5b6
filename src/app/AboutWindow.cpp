/*
 * Builds the About window once and hands the same one out until it is closed. The constructor lays
 * the widgets out at a provisional size, then three opening steps load the picture, write the
 * texts and fit the window to the main screen. The final size reaches the blue band through
 * resizeEvent. Closing deletes the window, and the next request builds a new one with fresh texts.
 */
#include "AboutWindow.h"

#include "AlgebraCompKestal.h"
#include "Controls.h"
#include "OutputModes.h"
#include "WindowPlacement.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#ifndef VELQUIN_VERSION
// Used only when the build defines no version; LongVersion falls back on it.
#define VELQUIN_VERSION "0"
#endif

namespace {

// Layout of the window as designed, in content-area pixels.
constexpr int kLayoutWidth = 800;
constexpr int kLayoutHeight = 520;
constexpr int kCanvasLeft = 102;
// Negative, so the top 18 pixels of the canvas lie above the content area. At its first height of
// 285 it ends at 267, 8 pixels above the title.
constexpr int kCanvasTop = -18;
constexpr int kLabelHeight = 20;
constexpr int kTitleTop = 275;
constexpr int kVersionTop = 385;
constexpr int kCopyrightTop = 405;
constexpr int kBandHeight = 30;

// A QPointer, because the window deletes itself on close: the pointer then turns null by itself
// and Instance knows to build again.
QPointer<AboutWindow>& openWindow() {
    static QPointer<AboutWindow> window;
    return window;
}

// The label spans the whole window width and centres its text, so a text of another length needs
// no new position.
QLabel* makeLabel(QWidget* parent, const char* name, int top, int points) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(0, top, Placement::kAboutWidth, kLabelHeight);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(points);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("color: black;"));
    return label;
}

} // namespace

// The window is returned without being shown; the caller shows it and brings it to the front.
AboutWindow* AboutWindow::Instance() {
    if (!openWindow()) openWindow() = new AboutWindow();
    return openWindow();
}

// A version set on the application object wins over the one compiled in.
QString AboutWindow::LongVersion() {
    const QString v = QCoreApplication::applicationVersion();
    return v.isEmpty() ? QStringLiteral(VELQUIN_VERSION) : v;
}

AboutWindow::AboutWindow()
    : QWidget(nullptr,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
    setObjectName(QStringLiteral("AboutWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    Controls::SetOwnGround(this, QColor(0xFF, 0xFF, 0xFF));
    resize(kLayoutWidth, kLayoutHeight);

    Canvas1 = new BackdropCanvas(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(kCanvasLeft, kCanvasTop, 297, 285);
    StaticTitle = makeLabel(this, "StaticTitle", kTitleTop, 15);
    StaticVersion = makeLabel(this, "StaticVersion", kVersionTop, 11);
    StaticCopyright = makeLabel(this, "StaticCopyright", kCopyrightTop, 11);
    Rectangle1 = new QWidget(this);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    Rectangle1->setStyleSheet(QStringLiteral("background-color: #0000FF; border: 1px solid #0000FF;"));
    Rectangle1->setAttribute(Qt::WA_StyledBackground);
    Rectangle1->setGeometry(0, kLayoutHeight - kBandHeight, kLayoutWidth, kBandHeight);

    // The order matters: the version label writes into labels made after it, and the
    // window centres the canvas by the width the canvas took from its picture.
    Canvas1_Open();
    StaticVersion_Open();
    Window_Open();
}

void AboutWindow::Canvas1_Open() {
    ChangePresentation1::CanvPic(Canvas1);
}

void AboutWindow::StaticVersion_Open() {
    const QString fullTitle = Edition::FullTitle();
    setWindowTitle(QStringLiteral("About ") + fullTitle);
    StaticTitle->setText(fullTitle + QStringLiteral(" (Second Edition)"));
    StaticVersion->setText(QStringLiteral("Version ") + LongVersion());
    StaticCopyright->setText(AlgebraCompKestal::P().sCopyright);
}

// Replaces the provisional 800 by 520 layout with the placement worked out from the main screen
// and the title bar height. The size is fixed, so the user cannot change it. The canvas moves
// sideways only and keeps its top.
void AboutWindow::Window_Open() {
    const Placement::Rect r = Placement::AboutWindowRect(Placement::MainScreen(), UF::GetTitleHeight(this));
    setFixedSize(r.Width, r.Height);
    Placement::Apply(this, r);
    Canvas1->move(Placement::AboutCanvasLeft(Canvas1->width()), Canvas1->y());
}

void AboutWindow::resizeEvent(QResizeEvent* e) {
    // The blue band is locked to the left, right and bottom edges.
    if (Rectangle1) Rectangle1->setGeometry(0, height() - kBandHeight, width(), kBandHeight);
    QWidget::resizeEvent(e);
}
