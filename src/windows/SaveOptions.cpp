#include "SaveOptions.h"

#include "AlgebraCompKestal.h"
#include "App.h"
#include "AppMenus.h"
#include "Controls.h"
#include "Messages.h"
#include "PrintDialogsWindow.h"
#include "SignInSettle.h"
#include "WindowPlacement.h"
#include "WindowWait.h"
#include "fw_bounded.h"
#include "fw_safewrites.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <dirent.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace {

// The window after its Open event: 710 wide, 416 high, limits 380 to 500 high.
constexpr int kWidth = 710;
constexpr int kOpenedHeight = 416;
constexpr int kMinHeight = 380;
constexpr int kMaxHeight = 500;
// The information text ends this far above the folder buttons below it.
constexpr int kInfoGapAboveButtons = 8;

QPointer<SaveOptions>& instanceSlot() {
    static QPointer<SaveOptions> window;
    return window;
}

template <typename T> T* place(T* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

QString filterOf(const QString& name, const QString& extension) {
    return name + QStringLiteral(" (*") + extension + QStringLiteral(")");
}

} // namespace

SaveOptions* SaveOptions::Instance(QWidget* parent) {
    if (!instanceSlot()) instanceSlot() = new SaveOptions(parent);
    return instanceSlot();
}

SaveOptions* SaveOptions::Current() {
    return instanceSlot();
}

SaveOptions::SaveOptions(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SaveOptions"));
    setWindowTitle(QStringLiteral("Save Options"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    buildControls();
    if (App* app = App::Instance()) {
        m_menuBarHeight = app->Menus().InstallOn(this)->sizeHint().height();
        app->Menus().SetWindowHandler(this, QStringLiteral("MenuWindowMinimise"),
                                      [this] { _MenuWindowMinimise_Action(); });
    }
    Open();
}

SaveOptions::~SaveOptions() = default;

void SaveOptions::buildControls() {
    // The controls stand on a page of their own below the menu bar that the window
    // carries here, so the laid-out places count from the bar's lower edge.
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("SaveOptionsContent"));
    m_content->setGeometry(0, 0, kWidth, kOpenedHeight);
    PushSelectFolder = place(new CrossPlatPushButtonFont(QStringLiteral("Select a F&older"), m_content),
                             "PushSelectFolder", 576, 237, 114, 20);
    PushNoFolder = place(new CrossPlatPushButtonFont(QStringLiteral("&No Network Folder"), m_content),
                         "PushNoFolder", 424, 237, 140, 20);
    EditClassName = place(new CrossPlatformEditfield(m_content), "EditClassName", 128, 316, 200, 22);
    ListClassNames = place(new CrossPlatformListbox(m_content), "ListClassNames", 128, 346, 200, 100);
    PushAdd =
        place(new CrossPlatPushButtonFont(QStringLiteral("&Add"), m_content), "PushAdd", 340, 316, 80, 22);
    PushRemove = place(new CrossPlatPushButtonFont(QStringLiteral("Remo&ve"), m_content), "PushRemove", 340,
                       348, 80, 22);
    PushSaveChanges = place(new CrossPlatPushButtonFont(QStringLiteral("&Save Changes"), m_content),
                            "PushSaveChanges", 576, 376, 114, 20);
    PushCancel = place(new CrossPlatformPushButton(QStringLiteral("&Cancel"), m_content), "PushCancel", 496,
                       376, 68, 20);
    StaticFolderInfo = place(new CrossPlatformStatic(m_content), "StaticFolderInfo", 128, 91, 560, 178);
    StaticFolderInfo->setWordWrap(true);
    StaticFolderInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // "&&" shows one ampersand in a caption; a label with plain text shows the text as
    // it is, so the information text is given its shown form.
    StaticFolderInfo->setTextFormat(Qt::PlainText);
    StaticFolderInfo->setText(
        Results::SaveOptionsModel::FolderInfoText().replace(QStringLiteral("&&"), QStringLiteral("&")));
    EditDirSaveName = place(new QPlainTextEdit(m_content), "EditDirSaveName", 128, 44, 562, 37);
    EditDirSaveName->setReadOnly(true);
    StaticText3 = place(new CrossPlatformStatic(QStringLiteral("Network Save Folder Location:"), m_content),
                        "StaticText3", 20, 14, 220, 20);
    QFont bold = StaticText3->font();
    bold.setBold(true);
    StaticText3->setFont(bold);
    Separator1 = place(new QFrame(m_content), "Separator1", 20, 270, 670, 4);
    Separator1->setFrameShape(QFrame::HLine);
    CrossPlatformStatic1 = place(new CrossPlatformStatic(QStringLiteral("Class Names:"), m_content),
                                 "CrossPlatformStatic1", 400, 286, 100, 20);
    CrossPlatformStatic1->setFont(bold);
    CrossPlatformStatic2 = place(new CrossPlatformStatic(QStringLiteral("&Location:"), m_content),
                                 "CrossPlatformStatic2", 20, 45, 100, 20);
    CrossPlatformStatic2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CrossPlatformStatic3 = place(new CrossPlatformStatic(QStringLiteral("New Name:"), m_content),
                                 "CrossPlatformStatic3", 400, 317, 100, 20);
    CrossPlatformStatic3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Controls::NameByLabel(CrossPlatformStatic2, EditDirSaveName);
    Controls::NameByLabel(CrossPlatformStatic3, EditClassName);
    Controls::NameByLabel(CrossPlatformStatic1, ListClassNames);
    PushUp =
        place(new CrossPlatPushButtonFont(QStringLiteral("Move &Up"), m_content), "PushUp", 340, 380, 80, 22);
    PushDown = place(new CrossPlatPushButtonFont(QStringLiteral("Move &Down"), m_content), "PushDown", 340,
                     412, 80, 22);
    StaticStudentSaveScores =
        place(new CrossPlatformStatic(QStringLiteral("Student Save Scores Folder Location:"), m_content),
              "StaticStudentSaveScores", 20, 286, 300, 20);
    StaticStudentSaveScores->setFont(bold);
    RadioStandard =
        place(new CrossRadioButton(QStringLiteral("Standard (User Preferences Folder)"), m_content),
              "RadioStandard", 20, 316, 400, 20);
    RadioNonStandard =
        place(new CrossRadioButton(QStringLiteral("Non-Standard (Network Save Folder)"), m_content),
              "RadioNonStandard", 20, 344, 400, 20);

    // The class names group is made hidden and disabled; nothing in this window shows it.
    for (QWidget* w :
         std::initializer_list<QWidget*>{CrossPlatformStatic1, CrossPlatformStatic3, EditClassName,
                                         ListClassNames, PushAdd, PushRemove, PushUp, PushDown}) {
        w->setVisible(false);
        w->setEnabled(false);
    }

    // Return presses "Select a Folder"; Escape presses Cancel (reject).
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    PushSelectFolder->setDefault(true);

    for (QWidget* w : std::initializer_list<QWidget*>{
             PushSelectFolder, PushNoFolder, EditClassName, ListClassNames, PushAdd, PushRemove,
             PushSaveChanges, PushCancel, Separator1, CrossPlatformStatic1, CrossPlatformStatic3, PushUp,
             PushDown, StaticStudentSaveScores, RadioStandard, RadioNonStandard})
        m_bottomHeld.append({w, kOpenedHeight - w->y()});

    connect(PushSelectFolder, &QPushButton::clicked, this, &SaveOptions::PushSelectFolder_Action);
    connect(PushNoFolder, &QPushButton::clicked, this, &SaveOptions::PushNoFolder_Action);
    connect(PushSaveChanges, &QPushButton::clicked, this, &SaveOptions::PushSaveChanges_Action);
    connect(PushCancel, &QPushButton::clicked, this, &SaveOptions::PushCancel_Action);
    connect(PushAdd, &QPushButton::clicked, this, &SaveOptions::PushAdd_Action);
    connect(PushRemove, &QPushButton::clicked, this, &SaveOptions::PushRemove_Action);
    connect(PushUp, &QPushButton::clicked, this, &SaveOptions::PushUp_Action);
    connect(PushDown, &QPushButton::clicked, this, &SaveOptions::PushDown_Action);
    connect(RadioStandard, &QRadioButton::clicked, this, [this] {
        m_model.SetRadioStandard(true);
        sync();
    });
    connect(RadioNonStandard, &QRadioButton::clicked, this, [this] {
        m_model.SetRadioStandard(false);
        sync();
    });
    connect(EditClassName, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_model.EditClassName_TextChange(text);
        sync();
    });
    connect(ListClassNames, &QListWidget::currentRowChanged, this, [this](int row) {
        if (ListClassNames->signalsBlocked()) return;
        m_model.ListClassNames_Change(row);
        sync();
    });
}

void SaveOptions::Open() {
    setMinimumSize(kWidth, kMinHeight + m_menuBarHeight);
    setMaximumSize(kWidth, kMaxHeight + m_menuBarHeight);
    resize(kWidth, kOpenedHeight + m_menuBarHeight);
    PositionObjects::CentreFormRelToScreen(this);
    m_model.Open();
    syncList();
    sync();
}

void SaveOptions::sync() {
    EditDirSaveName->setPlainText(m_model.EditDirSaveName);
    RadioStandard->setChecked(m_model.RadioStandard);
    RadioNonStandard->setChecked(!m_model.RadioStandard);
    PushSaveChanges->setEnabled(m_model.PushSaveChangesEnabled);
    PushAdd->setEnabled(m_model.PushAddEnabled);
    PushRemove->setEnabled(m_model.PushRemoveEnabled);
    PushUp->setEnabled(m_model.PushUpEnabled);
    PushDown->setEnabled(m_model.PushDownEnabled);
}

void SaveOptions::syncList() {
    const QSignalBlocker block(ListClassNames);
    ListClassNames->clear();
    ListClassNames->addItems(m_model.ListClassNames);
    ListClassNames->setCurrentRow(m_model.SelectedRow);
}

void SaveOptions::PushSelectFolder_Action() {
    m_model.PushSelectFolder_Action(this);
    sync();
}

void SaveOptions::PushNoFolder_Action() {
    m_model.PushNoFolder_Action();
    sync();
}

void SaveOptions::PushSaveChanges_Action() {
    if (!m_model.PushSaveChanges_Action(this)) return;
    m_saved = true;
    close();
}

void SaveOptions::PushCancel_Action() {
    close();
}

void SaveOptions::reject() {
    PushCancel_Action();
}

void SaveOptions::closeEvent(QCloseEvent* e) {
    // Cancel, Escape and the close box leave the session as the window found it. The
    // dialog's own close handling would turn the close into reject() and back.
    if (!m_saved) m_model.RollBack();
    QWidget::closeEvent(e);
}

void SaveOptions::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    const int h = qMax(0, e->size().height() - m_menuBarHeight);
    m_content->setGeometry(0, m_menuBarHeight, e->size().width(), h);
    for (const auto& [w, gap] : m_bottomHeld)
        w->move(w->x(), h - gap);
    // The shared fitting runs only as the window opens, but the user may make the window
    // shorter or taller while it is open, which changes the information text's room.
    fitTexts();
}

void SaveOptions::fitTexts() {
    // The information text stretches with the window but ends above the folder buttons,
    // which it would otherwise run under; it is drawn smaller when the standard size
    // needs more lines than that room. It starts again from the standard size, so that
    // the text grows back when the window is made taller.
    StaticFolderInfo->resize(StaticFolderInfo->width(),
                             qMax(0, PushNoFolder->y() - kInfoGapAboveButtons - StaticFolderInfo->y()));
    Controls::SetTextSize(StaticFolderInfo, Controls::kStandardTextSize);
    Controls::FitWrappedText(StaticFolderInfo);
}

void SaveOptions::PushAdd_Action() {
    m_model.PushAdd_Action(this);
    syncList();
    sync();
}

void SaveOptions::PushRemove_Action() {
    m_model.PushRemove_Action(this);
    syncList();
    sync();
}

void SaveOptions::PushUp_Action() {
    m_model.PushUp_Action();
    syncList();
    sync();
}

void SaveOptions::PushDown_Action() {
    m_model.PushDown_Action();
    syncList();
    sync();
}

void SaveOptions::_MenuWindowMinimise_Action() {
    showMinimized();
}

namespace {

// The nearest folder that exists at or above the path, else the home folder. The dialog
// then asks the folder's server on the window's thread (for the folder, its files and the
// file it is to name): the folder is opened and read, and that file looked for, here first,
// where a server that does not answer holds nobody. (What this computer cached of a folder
// answers a look at it without its server.)
QString nearestFolder(QString path, const QString& fileName) {
    while (!path.isEmpty()) {
        const QFileInfo info(path);
        if (info.isDir()) {
            const QString folder = info.absoluteFilePath();
            if (DIR* listing = ::opendir(QFile::encodeName(folder).constData())) {
                (void)::readdir(listing);
                ::closedir(listing);
            }
            if (!fileName.isEmpty()) (void)QFileInfo::exists(folder + QLatin1Char('/') + fileName);
            return folder;
        }
        const QString parent = info.absolutePath();
        if (parent == info.absoluteFilePath()) break;
        path = parent;
    }
    return QDir::homePath();
}

} // namespace

namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds leftUntil(Clock::time_point until) {
    return std::max(std::chrono::milliseconds::zero(),
                    std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()));
}

// A remembered folder that has gone (or a documents folder never made) opens the nearest
// folder above it that exists, else the home folder, never the folder the program happened
// to be started from. It may lie on a share that does not answer: looked at on a thread of
// its own until `until`, the windows painting meanwhile, the home folder opened when it has
// not answered.
QString startFolderBefore(const fw::FolderItem& folder, const QString& fileName, Clock::time_point until) {
    if (folder.IsNull()) return QDir::homePath();
    const QString path = folder.Path();
    return PrintDialogs::LookedAtWithin<QString>([path, fileName] { return nearestFolder(path, fileName); },
                                                 leftUntil(until))
        .value_or(QDir::homePath());
}

// While it lives, the wait is shown (the wait cursor) once it has gone on for a moment, as
// every bounded wait of the window's thread shows it.
class WaitShownAfterAMoment {
  public:
    WaitShownAfterAMoment() {
        m_moment.setSingleShot(true);
        QObject::connect(&m_moment, &QTimer::timeout, [this] {
            m_shown = true;
            Results::ShowWindowWait(true);
        });
        m_moment.start(Results::kWindowWaitQuiet);
    }
    ~WaitShownAfterAMoment() {
        if (m_shown) Results::ShowWindowWait(false);
    }
    WaitShownAfterAMoment(const WaitShownAfterAMoment&) = delete;
    WaitShownAfterAMoment& operator=(const WaitShownAfterAMoment&) = delete;

  private:
    QTimer m_moment;
    bool m_shown = false;
};

// The home folder looked at and read, as a file window shown next looks at it on the
// window's thread (its side bar names it).
bool homeRead(const QString& home) {
    if (QFileInfo(home).isDir()) {
        if (DIR* listing = ::opendir(QFile::encodeName(home).constData())) {
            (void)::readdir(listing);
            ::closedir(listing);
        }
    }
    return true;
}

// The folder every file window can fall back on: this computer's own top folder.
const QString& topFolder() {
    static const QString top = QDir::rootPath();
    return top;
}

} // namespace

QString ResultsFileDialogs::StartFolder(const fw::FolderItem& folder, const QString& fileName) {
    return startFolderBefore(folder, fileName, Clock::now() + Results::WindowWaitBound());
}

ResultsFileDialogs::Opening ResultsFileDialogs::OpeningFolder(const fw::FolderItem& folder,
                                                              const QString& fileName) {
    const QString home = QDir::homePath();
    Opening opening;
    {
        // Ended before anything is told.
        const WaitShownAfterAMoment waitShown;
        // Both begun at once, each on a thread of its own, and waited for together.
        const auto homeLook =
            fw::GoingOn<bool>::Begin([home](const std::function<void()>&) { return homeRead(home); });
        const QString path = folder.IsNull() ? QString() : folder.Path();
        fw::GoingOn<QString> folderLook;
        if (!path.isEmpty())
            folderLook = fw::GoingOn<QString>::Begin(
                [path, fileName](const std::function<void()>&) { return nearestFolder(path, fileName); });
        const std::chrono::milliseconds bound = Results::WindowWaitBound();
        opening.homeAnswered = homeLook.Await(bound, {}, {}, Results::PaintTurn).has_value();
        const std::optional<QString> near = folderLook.Await(bound, {}, {}, Results::PaintTurn);
        // The nearest folder to a folder that has gone is the home only where the home
        // answered; else the computer's own top folder.
        const QString fallback = opening.homeAnswered ? home : topFolder();
        opening.folder = near && (opening.homeAnswered || *near != home) ? *near : fallback;
    }
    return opening;
}

namespace {

// The icons and the type names of what a file window lists, kept from the start. Qt's own
// look each up on the window's thread as a folder is listed, in the icon theme and in the
// database of file types, whose folders lie in the home too (and the database looks at
// its folders again every few seconds): a home that stops answering would hold the window.
class KeptFileIcons final : public QAbstractFileIconProvider {
  public:
    KeptFileIcons() {
        const QFileIconProvider theirs;
        for (const IconType type : {Computer, Desktop, Trashcan, Network, Drive, Folder, File})
            m_icons[type] = kept(theirs.icon(type));
    }
    QIcon icon(IconType type) const override { return m_icons[type]; }
    // What the file window's own thread found of the item (the look here is held by it).
    QIcon icon(const QFileInfo& info) const override {
        if (info.isRoot()) return m_icons[Drive];
        return m_icons[info.isDir() ? Folder : File];
    }
    QString type(const QFileInfo& info) const override {
        if (info.isRoot()) return QStringLiteral("Drive");
        if (info.isFile())
            return info.suffix().isEmpty() ? QStringLiteral("File")
                                           : info.suffix().toUpper() + QStringLiteral(" File");
        if (info.isDir()) return QStringLiteral("Folder");
        if (info.isSymLink()) return QStringLiteral("Shortcut");
        return QStringLiteral("Unknown");
    }

  private:
    // The icon drawn now, at each size a file window shows, for every screen's scale.
    static QIcon kept(const QIcon& theirs) {
        QIcon icon;
        qreal scale = 1;
        if (qGuiApp)
            for (const QScreen* screen : QGuiApplication::screens())
                scale = std::max(scale, screen->devicePixelRatio());
        for (const int side : {16, 22, 24, 32, 48}) {
            icon.addPixmap(theirs.pixmap(QSize(side, side), 1));
            if (scale > 1) icon.addPixmap(theirs.pixmap(QSize(side, side), scale));
        }
        return icon;
    }
    QIcon m_icons[File + 1];
};

// The prompt of a file window: a wrapped line of its own under the file type row, so the
// file name field and the folder list keep their full width (as a field's label it
// squeezed the field until a file name no longer showed); hidden where there is none.
void setPrompt(QFileDialog& dialog, const QString& prompt) {
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("StaticPrompt"));
    if (!label) {
        auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
        if (!grid) return dialog.setLabelText(QFileDialog::LookIn, prompt);
        label = new QLabel(&dialog);
        label->setObjectName(QStringLiteral("StaticPrompt"));
        label->setWordWrap(true);
        grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
    }
    label->setText(prompt);
    label->setVisible(!prompt.isEmpty());
}

enum class FileWindowKind { Save, Open, Folder };

// A file window of the kind, Qt's own (the program asks its own questions, and keeps its
// prompt line), in the computer's top folder.
QFileDialog* madeFileWindow(FileWindowKind kind) {
    static KeptFileIcons* const icons = new KeptFileIcons; // for the run, as the windows are
    QFileDialog* dialog = kind == FileWindowKind::Save ? new SaveFileDialog(nullptr, QString(), topFolder())
                                                       : new QFileDialog(nullptr, QString(), topFolder());
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    if (kind == FileWindowKind::Open) {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    } else if (kind == FileWindowKind::Folder) {
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
    }
    dialog->setIconProvider(icons);
    setPrompt(*dialog, QString());
    return dialog;
}

// The file windows, made at the start while the home answers and kept for the run. Qt's
// file window looks at the home on the window's thread as it is made (its side bar names
// it), and its icons and fonts are looked up as it is first drawn: a window made once the
// home has stopped would hold the program. Never freed: at the end a window's folder
// model waits for its own thread, which may be held by a share that stopped.
QFileDialog*& keptFileWindow(FileWindowKind kind) {
    static QFileDialog* windows[3] = {};
    return windows[int(kind)];
}

// A file window of the kind for one use, opened in the folder found: the kept one, or (as
// a question of a file window asks for another) one made for this use, where the home
// answered. A home that did not answer is told over `served`, with where the window opens,
// or that none can open. Left at the end in the computer's top folder, so that the window
// does not watch a folder of a share for the rest of the run.
class FileWindowUse {
  public:
    FileWindowUse(FileWindowKind kind, const ResultsFileDialogs::Opening& opening, const QString& caption,
                  QWidget* served) {
        QFileDialog*& kept = keptFileWindow(kind);
        if (!kept && opening.homeAnswered) kept = madeFileWindow(kind);
        if (kept && !kept->isVisible())
            m_window = kept;
        else if (opening.homeAnswered)
            m_window = m_own = madeFileWindow(kind);
        if (!opening.homeAnswered && !m_window) ChangePresentation1::TellHomeNotAnswering(served);
        if (!opening.homeAnswered && m_window)
            ChangePresentation1::ResComWithin(
                served, QStringLiteral("Your Home Folder Is Not Answering."),
                QStringLiteral("Home Folder Not Answering"),
                QStringLiteral(
                    "Your folder on the network is not answering at the moment, so the file window "
                    "opens in %1.  Nothing of your work is lost: what was saved before stays saved.  "
                    "Please tell your teacher if this goes on.")
                    .arg(QDir::toNativeSeparators(opening.folder)));
        if (!m_window) return;
        m_window->setWindowTitle(caption);
        m_window->setObjectName(QString());
        m_window->setDirectory(opening.folder);
        // The home is offered only while it answers: a click on it looks at it here.
        QList<QUrl> places{QUrl(QStringLiteral("file:"))};
        if (opening.homeAnswered) places << QUrl::fromLocalFile(QDir::homePath());
        m_window->setSidebarUrls(places);
        m_window->setHistory({});
        if (auto* field = m_window->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) field->clear();
        setPrompt(*m_window, QString());
        Placement::BelongTo(m_window, served);
    }
    ~FileWindowUse() {
        if (m_window) m_window->setDirectory(topFolder());
        delete m_own;
    }
    FileWindowUse(const FileWindowUse&) = delete;
    FileWindowUse& operator=(const FileWindowUse&) = delete;
    // None when neither a kept window nor the home was there.
    QFileDialog* Window() const { return m_window; }

  private:
    QFileDialog* m_window = nullptr;
    QFileDialog* m_own = nullptr;
};

// Shows the window and gives the item chosen, or an empty item.
fw::FolderItem chosenIn(QFileDialog& dialog) {
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    const QString item = chosen ? dialog.selectedFiles().first() : QString();
    return item.isEmpty() ? fw::FolderItem() : fw::FolderItem(item);
}

} // namespace

void ResultsFileDialogs::MakeWindows() {
    for (const FileWindowKind kind : {FileWindowKind::Save, FileWindowKind::Open, FileWindowKind::Folder}) {
        QFileDialog*& kept = keptFileWindow(kind);
        if (kept) continue;
        kept = madeFileWindow(kind);
        // Drawn once, off the screen: its icons and fonts are looked up now.
        (void)kept->grab();
    }
}

namespace {

// What stands at the name chosen in a save window, as the save will find it.
struct ChosenName {
    enum Kind { Free, Folder, Taken, Refused };
    Kind kind = Free;
    fw::AtSaveName at = fw::AtSaveName::Free;
    QString file; // the name as the window gives it, its default extension added
};

// The name typed in the window (or put there by a click on a file), as a path, without a
// look at any folder: Qt's own reading of it asks the folder on the window's thread.
QString typedPath(const QFileDialog& dialog) {
    const auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QString typed = field ? field->text() : QString();
    if (typed.isEmpty()) return {};
    if (typed == QLatin1String("~") || typed.startsWith(QLatin1String("~/")))
        typed = QDir::homePath() + typed.mid(1);
    return QDir::isAbsolutePath(typed) ? typed : dialog.directory().absolutePath() + QLatin1Char('/') + typed;
}

// Looked at as the save looks (fw::OpenSaveTarget): a link at the name is followed only in
// a folder nobody else may write. A name without an extension gets the window's own, as
// Qt's window adds it, unless it names a folder. A name whose folder cannot be opened is
// left to Qt's window and to the save, which tell why.
ChosenName lookAtChosenName(const QString& typed, const QString& extension) {
    // A folder is opened by Qt's window, also through a link: that writes nothing.
    const auto isFolder = [](const QString& path) {
        struct stat named {};
        return ::stat(QFile::encodeName(path).constData(), &named) == 0 && S_ISDIR(named.st_mode);
    };
    ChosenName chosen{ChosenName::Free, fw::AtSaveName::Free, typed};
    if (!extension.isEmpty() && !QFileInfo(typed).fileName().contains(QLatin1Char('.'))) {
        if (isFolder(typed)) return {ChosenName::Folder, fw::AtSaveName::Free, typed};
        chosen.file += QLatin1Char('.') + extension;
    }
    fw::SaveTarget target;
    if (fw::OpenSaveTarget(chosen.file, fw::AtLink::Follow, &target) != 0 || !target.Old()) return chosen;
    chosen.at = target.At();
    if (S_ISDIR(target.Old()->st_mode) || (target.At() == fw::AtSaveName::Link && isFolder(chosen.file)))
        chosen.kind = ChosenName::Folder;
    else
        chosen.kind = target.Refused() ? ChosenName::Refused : ChosenName::Taken;
    return chosen;
}

} // namespace

SaveFileDialog::SaveFileDialog(QWidget* parent, const QString& caption, const QString& folder,
                               const QString& filter)
    : QFileDialog(parent, caption, folder, filter) {
    // Qt's own window, whose accept the question below takes the place of.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::DontConfirmOverwrite);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
}

void SaveFileDialog::accept() {
    const QString typed = typedPath(*this);
    if (typed.isEmpty()) return QFileDialog::accept();
    const QString extension = defaultSuffix();
    std::optional<ChosenName> chosen;
    {
        // Ended before anything is told.
        const WaitShownAfterAMoment waitShown;
        chosen = PrintDialogs::LookedAtWithin<ChosenName>(
            [typed, extension] { return lookAtChosenName(typed, extension); }, Results::WindowWaitBound());
    }
    if (!chosen)
        return ChangePresentation1::TellFolderNotAnswering(this, fw::FolderItem(typed),
                                                           QStringLiteral("nothing can be saved there"));
    const QFileInfo info(chosen->file);
    const QString shown = QStringLiteral("\"%1\"").arg(info.fileName());
    if (chosen->kind == ChosenName::Refused)
        return ChangePresentation1::ResComWithin(this, QStringLiteral("Please Choose Another Name."),
                                                 windowTitle(),
                                                 fw::SaveNameRefusal(chosen->at, shown) + QLatin1Char('.'));
    if (chosen->kind == ChosenName::Taken &&
        !ChangePresentation1::DialogYesNo(
            QStringLiteral("File Already Exists."),
            QStringLiteral("A file named %1 is already in %2.  Do you wish to replace it?")
                .arg(shown, QDir::toNativeSeparators(info.absolutePath())),
            windowTitle(), QStringLiteral("Replace"), QStringLiteral("Cancel"), false, this))
        return;
    QFileDialog::accept();
}

fw::FolderItem ResultsFileDialogs::ChooseSaveFile(const Results::SaveFileRequest& request) {
    const Opening opening = OpeningFolder(request.initialFolder, request.suggestedName);
    const FileWindowUse use(FileWindowKind::Save, opening, request.title, Placement::WindowInFront());
    if (!use.Window()) return fw::FolderItem();
    QFileDialog& dialog = *use.Window();
    dialog.setNameFilter(filterOf(request.filterName, request.extension));
    dialog.setDefaultSuffix(request.extension.mid(1));
    dialog.selectFile(request.suggestedName);
    setPrompt(dialog, request.prompt);
    return chosenIn(dialog);
}

fw::FolderItem ResultsFileDialogs::ChooseOpenFile(const Results::OpenFileRequest& request) {
    const Opening opening = OpeningFolder(request.initialFolder, QString());
    const FileWindowUse use(FileWindowKind::Open, opening, request.title, Placement::WindowInFront());
    if (!use.Window()) return fw::FolderItem();
    QFileDialog& dialog = *use.Window();
    dialog.setNameFilter(filterOf(request.filterName, request.extension));
    setPrompt(dialog, request.prompt);
    return chosenIn(dialog);
}

fw::FolderItem ResultsFileDialogs::SelectFolder(const Results::SelectFolderRequest& request) {
    // In the home folder, not in the last folder a window showed.
    const Opening opening = OpeningFolder(fw::FolderItem(), QString());
    const FileWindowUse use(FileWindowKind::Folder, opening, request.title, Placement::WindowInFront());
    if (!use.Window()) return fw::FolderItem();
    QFileDialog& dialog = *use.Window();
    dialog.setLabelText(QFileDialog::Accept, request.actionCaption);
    setPrompt(dialog, request.prompt);
    return chosenIn(dialog);
}

fw::FolderItem ResultsFileDialogs::ChoosePdfFile(const QString& named, QWidget* served) {
    const QFileInfo namedFile(named);
    const Opening opening =
        OpeningFolder(named.isEmpty() ? fw::FolderItem() : fw::FolderItem(namedFile.absolutePath()),
                      named.isEmpty() ? QString() : namedFile.fileName());
    const FileWindowUse use(FileWindowKind::Save, opening, QStringLiteral("Print to File"), served);
    if (!use.Window()) return fw::FolderItem();
    QFileDialog& dialog = *use.Window();
    dialog.setObjectName(QStringLiteral("PrintToFileDialog"));
    dialog.setNameFilter(QStringLiteral("PDF files (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (!named.isEmpty()) dialog.selectFile(namedFile.fileName());
    return chosenIn(dialog);
}
