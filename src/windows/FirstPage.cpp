#include "FirstPage.h"

#include "AlgebraCompKestal.h"
#include "App.h"
#include "AppMenus.h"
#include "Controls.h"
#include "Folders.h"
#include "Messages.h"
#include "OutputModes.h"
#include "SaveFolders.h"
#include "TopicsScreen.h"
#include "WindowPlacement.h"

#include "ClassNames.h"
#include "ErrorReports.h"
#include "MLMarkup.h"
#include "PasswordHash.h"
#include "ResultsFiles.h"
#include "ScoresFile.h"
#include "ScoresMatching.h"
#include "SignInSettle.h"
#include "WindowWait.h"
#include "fw_strings.h"

#include <QDir>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <unordered_set>
#include <utility>

namespace {

// Layout of the controls in the 800 by 600 sign-in window.
constexpr int kPictureLeft = 40;
constexpr int kPictureTop = 40;
constexpr int kLabelLeft = 390;
constexpr int kFieldLeft = 500;
constexpr int kFieldWidth = 240;
constexpr int kRowHeight = 24;
constexpr int kFirstRowTop = 130;
constexpr int kRowStep = 40;
// The note on refused characters, under Start, has room for three wrapped lines; the
// past students follow it, their list ending where it always has.
constexpr int kNoteTop = kFirstRowTop + 3 * kRowStep + 40;
constexpr int kNoteHeight = 3 * kRowHeight;
constexpr int kPastStudentsTop = kNoteTop + kNoteHeight + 2;
// The room around the note's text on its own ground.
constexpr int kNotePadding = 4;
constexpr int kListBottom = kPictureTop + 300 + kRowHeight + 4 + 170;

const QString kPleaseNote = QStringLiteral("Please Note...");
const QString kPasswordTitle = QStringLiteral("Student Password");
const QString kAllowedCharacters =
    QStringLiteral("Only letters, digits, spaces, hyphens and apostrophes can be used in names and classes.");

// The characters a name or class may be typed with: they become part of file names.
QValidator* NameValidator(QObject* parent) {
    return new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\p{L}\\p{M}\\p{N}\\x{200C}\\x{200D} '\\-]*")), parent);
}

template <typename T> T* place(T* control, const char* name, int left, int top, int width, int height) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

// The scores file read for the password: whether its folder is there, and what was read.
struct ScoresRead {
    bool folderThere = false;
    Results::SignInPasswordRead got;
};

// The scores file read for the password, within `bound`.
std::optional<ScoresRead> readScoresWithin(const fw::FolderItem& folder, const fw::FolderItem& file,
                                           std::chrono::milliseconds bound) {
    return Results::AnswerWithinPainted<ScoresRead>(
        [folder, file] {
            ScoresRead r;
            r.folderThere = !folder.IsNull() && folder.Exists();
            if (r.folderThere && !file.IsNull()) r.got = Results::ReadSignInPassword(file);
            return r;
        },
        bound);
}

// A new student's first password as stored, or found stored by another computer.
struct PasswordKept {
    Results::FirstPassword kept = Results::FirstPassword::Failed;
    QString stored;
    int code = fw::kNoError;
    Results::AtName found; // what stood at her name when it is not hers
};

} // namespace

namespace {

// How long the opening waits for the looks it began, beside fontconfig's load: a folder on
// this computer has answered by then, and the window opens with what it found; a share
// that has not is taken up behind the window.
constexpr std::chrono::milliseconds kOpeningWait{200};
// How often the window looks at what the looks behind it have answered.
constexpr std::chrono::milliseconds kLookAgainEvery{50};

const QString kLookingNote = QStringLiteral("Looking for past students...");

// The past students of `folder` (its own names; every name for a keeper), listed and
// looked at on a thread of their own.
FirstPage::PastStudentsLook listPastStudents(const fw::FolderItem& folder, bool keeper,
                                             const std::shared_ptr<std::atomic<bool>>& givenUp,
                                             const std::shared_ptr<std::atomic<bool>>& everyName) {
    const QString yrStr = AlgebraCompKestal::P().YrStr;
    return FirstPage::PastStudentsLook::Begin(
        [folder, keeper, givenUp, everyName, yrStr](const std::function<void()>& wentOn) {
            if (folder.IsNull() || !folder.Exists() || !folder.Directory() || !folder.IsReadable())
                return QList<FirstPage::PastStudent>();
            wentOn();
            // A shared scores folder lists only the user's own names (every name for whoever
            // keeps the class folder): a name a classmate used is no past student of this user.
            bool every = false;
            const QStringList names = Results::OwnEntryNames(folder, keeper, wentOn, givenUp.get(), &every);
            *everyName = every;
            return FirstPage::PastStudents(names, yrStr);
        });
}

// Whether `folder` lies in the run's class folder.
bool liesInClassFolder(const fw::FolderItem& folder) {
    const fw::FolderItem& root = AlgebraCompKestal::P().NetworkRootDir;
    return !folder.IsNull() && !root.IsNull() &&
           QDir::cleanPath(folder.Path()).startsWith(QDir::cleanPath(root.Path()) + QLatin1Char('/'));
}

} // namespace

FirstPage::OpeningFolders FirstPage::FindOpeningFolders() {
    // The results folders and saving switches are worked out afresh at every opening,
    // before the controls are filled: those on this computer at once, the class folder's
    // behind the window.
    OpeningFolders found;
    found.openBy = std::chrono::steady_clock::now() + kOpeningWait;
    found.look = AppFolders::ClassFolderLook::Begin();
    const auto& K = AlgebraCompKestal::P();
    // The standard layout's past students are the home's, whoever keeps the class folder.
    if (K.bStandardSave) {
        found.listedAsKeeper = AppFolders::KeepsClassFolder();
        found.givenUp = std::make_shared<std::atomic<bool>>(false);
        found.pastStudents =
            listPastStudents(K.UserScoresDir, found.listedAsKeeper, found.givenUp, found.everyName);
    }
    found.look.AwaitUntil(found.openBy);
    return found;
}

FirstPage::FirstPage(QWidget* parent) : FirstPage(FindOpeningFolders(), parent) {}

FirstPage::FirstPage(const OpeningFolders& found, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FirstPage"));
    m_look = found.look;
    m_pastStudents = found.pastStudents;
    m_listedAsKeeper = found.listedAsKeeper;
    if (found.givenUp) m_pastStudentsGivenUp = found.givenUp;
    m_pastStudentsEveryName = found.everyName;
    m_listingOnShare = liesInClassFolder(AlgebraCompKestal::P().UserScoresDir);
    buildControls();
    if (App* app = App::Instance()) {
        app->Menus().InstallOn(this);
        app->Menus().SetWindowHandler(this, QStringLiteral("MenuWindowMinimise"),
                                      [this] { _MenuWindowMinimise_Action(); });
    }
    Open(found);
}

void FirstPage::buildControls() {
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("Content"));
    setCentralWidget(content);

    Canvas1 = place(new BackdropCanvas(content), "Canvas1", kPictureLeft, kPictureTop, 297, 285);
    StaticTitle = place(new QLabel(content), "StaticTitle", kLabelLeft, 60, 350, 40);
    StaticFirstName = place(new CrossPlatformStatic(QStringLiteral("First &name:"), content),
                            "StaticFirstName", kLabelLeft, kFirstRowTop, 100, kRowHeight);
    StaticSurname = place(new CrossPlatformStatic(QStringLiteral("S&urname:"), content), "StaticSurname",
                          kLabelLeft, kFirstRowTop + kRowStep, 100, kRowHeight);
    StaticClass = place(new CrossPlatformStatic(QStringLiteral("C&lass:"), content), "StaticClass",
                        kLabelLeft, kFirstRowTop + 2 * kRowStep, 100, kRowHeight);
    EditFirstName = place(new CrossPlatformEditfield(content), "EditFirstName", kFieldLeft, kFirstRowTop,
                          kFieldWidth, kRowHeight);
    EditSurname = place(new CrossPlatformEditfield(content), "EditSurname", kFieldLeft,
                        kFirstRowTop + kRowStep, kFieldWidth, kRowHeight);
    ComboClass = place(new CrossPlatformCombo(content), "ComboClass", kFieldLeft, kFirstRowTop + 2 * kRowStep,
                       120, kRowHeight);
    StartButton = place(new CrossPlatformPushButton(QStringLiteral("Start"), content), "StartButton",
                        kFieldLeft, kFirstRowTop + 3 * kRowStep + 10, 68, 20);
    StartButton->setDefault(true);
    connect(StartButton, &QPushButton::clicked, this, [this] {
        // A sign-in before settles the sets it found left open before this one reads the
        // students' files; a home that does not answer meanwhile is told, and Start
        // pressed again later goes on from here.
        if (!Results::HomeSettlesWithin(Results::HomeAnswerBound())) {
            ChangePresentation1::TellHomeNotAnswering(nullptr, ChangePresentation1::HomeWaitOf::SignIn);
            return;
        }
        // The class folder's look, where it has not answered yet, within its bound.
        finishClassFolderLook(true);
        const Results::HomeSettled& home = Results::AwaitHomeSettled();
        if (!StartButton_Action()) return;
        // Whose her name is in the class folder is told before her password is asked.
        ChangePresentation1::CheckClassFolderNames();
        if (!CheckStudentPassword(home)) return;
        // A set the program was ended in, without being told, is saved and counted on a
        // thread of its own: the contents open at once, and whatever reads or writes the
        // student's sets or scores waits for it.
        ChangePresentation1::BeginRecoverOpenSet(std::exchange(m_scoresRead, nullptr));
        emit Started();
        ShowContents();
    });
    // Return starts from every field: the names, the class and the past students.
    connect(EditFirstName, &QLineEdit::returnPressed, StartButton, &QPushButton::click);
    connect(EditSurname, &QLineEdit::returnPressed, StartButton, &QPushButton::click);

    // A character that cannot be part of a file name is refused as it is typed, and the
    // note under the fields says why. It spans the labels and fields column and wraps, so
    // the whole sentence shows above the past students. Dark red is a colour for a light
    // ground: while the note says something it stands on a light patch of its own, made
    // before it so that it lies behind it, a little wider than its text. On a light desktop
    // the patch has the window's own colour.
    NameNoteGround = place(new QWidget(content), "NameNoteGround", kLabelLeft, kNoteTop, 0, 0);
    Controls::SetOwnGround(NameNoteGround);
    NameNoteGround->hide();
    StaticNameNote = place(new CrossPlatformStatic(QString(), content), "StaticNameNote", kLabelLeft,
                           kNoteTop, kFieldLeft + kFieldWidth - kLabelLeft, kNoteHeight);
    StaticNameNote->setWordWrap(true);
    StaticNameNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette red = NameNoteGround->palette();
    red.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x00));
    StaticNameNote->setPalette(red);
    for (QLineEdit* field : {static_cast<QLineEdit*>(EditFirstName), static_cast<QLineEdit*>(EditSurname),
                             ComboClass->lineEdit()}) {
        if (!field) continue;
        field->setValidator(NameValidator(field));
        connect(field, &QLineEdit::inputRejected, this, [this] { SetNameNote(kAllowedCharacters); });
        // A refused character never enters a field, so the next accepted edit clears
        // the note.
        connect(field, &QLineEdit::textEdited, this, [this] { SetNameNote(QString()); });
    }

    StaticPastStudents = place(new CrossPlatformStatic(QStringLiteral("&Past students:"), content),
                               "StaticPastStudents", kPictureLeft, kPastStudentsTop, 200, kRowHeight);
    ListPastStudents =
        place(new CrossPlatformListbox(content), "ListPastStudents", kPictureLeft,
              kPastStudentsTop + kRowHeight + 4, 700, kListBottom - (kPastStudentsTop + kRowHeight + 4));
    connect(ListPastStudents, &QListWidget::currentRowChanged, this, [this] { ListPastStudents_Change(); });
    StaticPastStudentsNote = place(new CrossPlatformStatic(QString(), content), "StaticPastStudentsNote",
                                   kPictureLeft + 200, kPastStudentsTop, 500, kRowHeight);
    // A screen reader names each field by its label.
    Controls::NameByLabel(StaticFirstName, EditFirstName);
    Controls::NameByLabel(StaticSurname, EditSurname);
    Controls::NameByLabel(StaticClass, ComboClass);
    Controls::NameByLabel(StaticPastStudents, ListPastStudents);
    // The class box hands its keys on to its own field, so Return is taken before either
    // sees it; the list of past students has no Return of its own.
    for (QWidget* field : {static_cast<QWidget*>(ComboClass), static_cast<QWidget*>(ListPastStudents)})
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            auto* start = new QShortcut(QKeySequence(key), field);
            start->setContext(Qt::WidgetWithChildrenShortcut);
            connect(start, &QShortcut::activated, StartButton, &QPushButton::click);
        }
}

void FirstPage::Open(const OpeningFolders& found) {
    const QString title = Edition::FullTitle();
    setWindowTitle(title);
    StaticTitle->setText(title);
    QFont heading = StaticTitle->font();
    heading.setPointSize(20);
    heading.setBold(true);
    StaticTitle->setFont(heading);
    ChangePresentation1::CanvPic(Canvas1);

    const QString classes = UF::GetClassNames();
    if (!classes.isEmpty()) ComboClass->addItems(classes.split(QLatin1Char('~'), Qt::KeepEmptyParts));
    ChangePresentation1::FillComboClass(ComboClass);
    ComboClass->setCurrentIndex(-1);
    ComboClass->setEditText(QString());

    // What answered while the start waited opens with the window, as it always has; the
    // rest is taken up as it answers.
    if (m_look.Pending() && m_look.Over()) finishClassFolderLook(false);
    if (!m_look.Pending() && !m_pastStudents.Begun()) beginPastStudents(AppFolders::KeepsClassFolder());
    // A listing begun just now (the class folder's, once its look answered) is given the
    // moment of a look of the timer: on this computer's disk it has answered by then.
    m_pastStudents.AwaitUntil(std::max(found.openBy, std::chrono::steady_clock::now() + kLookAgainEvery));
    m_looks = new QTimer(this);
    m_looks->setInterval(kLookAgainEvery);
    connect(m_looks, &QTimer::timeout, this, [this] { takeUpLooks(); });
    takeUpLooks();

    ChangePresentation1::SetWin800by600(this, false);
    ChangePresentation1::CheckAvailableHeightWidth();
}

void FirstPage::finishClassFolderLook(bool atStart) {
    if (!m_look.Pending()) return;
    // A message it shows runs a loop of its own, in which the window's timer fires: what
    // answers meanwhile is taken up after it.
    m_takingUp = true;
    if (atStart)
        m_look.Finish(
            Results::ShowWindowWait, [] { UF::EventLoopTurn(UF::Turn::PaintOnly); },
            Results::kWindowWaitQuiet);
    else
        m_look.Finish();
    m_takingUp = false;
}

void FirstPage::beginPastStudents(bool keeper) {
    const fw::FolderItem scores = AlgebraCompKestal::P().UserScoresDir;
    m_listedAsKeeper = keeper;
    m_listingOnShare = liesInClassFolder(scores);
    // A listing begun before (the home's, as the student's own names) is wanted no more.
    if (m_pastStudents.Begun()) {
        *m_pastStudentsGivenUp = true;
        m_pastStudentsGivenUp = std::make_shared<std::atomic<bool>>(false);
    }
    m_pastStudentsEveryName = std::make_shared<std::atomic<bool>>(false);
    m_pastStudents = listPastStudents(scores, keeper, m_pastStudentsGivenUp, m_pastStudentsEveryName);
    m_pastStudentsShown = false;
}

void FirstPage::closeEvent(QCloseEvent* event) {
    m_closed = true;
    *m_pastStudentsGivenUp = true;
    if (m_looks && !m_look.Pending()) m_looks->stop();
    QMainWindow::closeEvent(event);
}

void FirstPage::takeUpLooks() {
    if (m_takingUp) return;
    if (m_look.Pending() && m_look.Over()) finishClassFolderLook(false);
    if (!m_look.Pending() && !m_closed) {
        // The standard layout's home was listed as the student's own names; a keeper of the
        // class folder, found so by its look, sees every name.
        const bool keeper = AppFolders::KeepsClassFolder();
        // The home's own names, listed before the look answered, are listed again for a keeper
        // only where some name was left out: a folder listed whole is every name already.
        const bool listedWhole = m_pastStudents.Done() && *m_pastStudentsEveryName;
        const bool relist =
            keeper && !m_listedAsKeeper && !listedWhole && (m_listingOnShare || m_pastStudents.Done());
        if (!m_pastStudents.Begun() || relist) beginPastStudents(keeper);
    }
    if (m_pastStudents.Done()) {
        if (!m_pastStudentsShown) {
            fillPastStudents(m_pastStudents.Answer().value_or(QList<PastStudent>()));
            m_pastStudentsShown = true;
        }
        StaticPastStudentsNote->setText(QString());
    } else if (m_pastStudents.SilentFor(Results::WindowWaitBound())) {
        // Told as the analysis tells it; the listing goes on, and the list fills in once
        // the folder answers.
        StaticPastStudentsNote->setText(
            m_listingOnShare
                ? QStringLiteral(
                      "The Class Folder Is Not Answering.  Past students are listed once it answers.")
                : QStringLiteral(
                      "Your Home Folder Is Not Answering.  Past students are listed once it answers."));
    } else {
        StaticPastStudentsNote->setText(kLookingNote);
    }
    const bool over = !m_look.Pending() && m_pastStudentsShown;
    if (over)
        m_looks->stop();
    else if (!m_looks->isActive())
        m_looks->start();
}

QList<FirstPage::PastStudent> FirstPage::PastStudents(const QStringList& scoresFileNames,
                                                      const QString& yrStr) {
    QList<PastStudent> students;
    std::unordered_set<QString> listed;
    const QString prefix = QStringLiteral("yr") + yrStr + QStringLiteral("Class");
    const QString studentTag = QStringLiteral("Student");
    const QString extension = QStringLiteral(".txt");
    for (const QString& name : scoresFileNames) {
        if (!name.startsWith(prefix, Qt::CaseInsensitive) || !name.endsWith(extension, Qt::CaseInsensitive))
            continue;
        const QString rest = name.mid(prefix.size(), name.size() - prefix.size() - extension.size());
        // The class holds no "_" and the student part has exactly one, so the student tag
        // comes before the "_"; a class or a surname may itself hold the word, so the
        // last tag that splits the name into a checked class and student counts.
        const qsizetype underscore = rest.indexOf(QLatin1Char('_'));
        if (underscore < 0) continue;
        QString className;
        QString studentFile;
        bool found = false;
        for (qsizetype tag = rest.left(underscore).lastIndexOf(studentTag, -1, Qt::CaseInsensitive);
             tag >= 0 && !found;
             tag = tag > 0 ? rest.left(tag).lastIndexOf(studentTag, -1, Qt::CaseInsensitive) : -1) {
            className = rest.left(tag);
            // Her account's tagged file (another account used the name first) is her
            // name all the same.
            QString accountTag;
            found = (className.isEmpty() || Results::IsCheckedClassName(className)) &&
                    Results::SplitTaggedStudent(rest.mid(tag + studentTag.size()), &studentFile, &accountTag);
        }
        if (!found) continue;
        // Her plain and tagged files are one past student: listed once, looked up by key (a
        // keeper's class folder has many thousand names).
        if (!listed.insert(className + QLatin1Char('/') + studentFile).second) continue;
        const qsizetype cut = studentFile.indexOf(QLatin1Char('_'));
        students.append({studentFile.mid(cut + 1), studentFile.left(cut), className});
    }
    return students;
}

void FirstPage::fillPastStudents(const QList<PastStudent>& students) {
    ListPastStudents->clear();
    m_past = students;
    QStringList rows;
    rows.reserve(m_past.size());
    for (const PastStudent& p : m_past)
        rows << p.firstName + QStringLiteral(" ") + p.surname +
                    (p.className.isEmpty() ? QString()
                                           : QStringLiteral("  (") + p.className + QStringLiteral(")"));
    // In one go: a keeper's class folder has many thousand.
    ListPastStudents->addItems(rows);
}

void FirstPage::ListPastStudents_Change() {
    const int row = ListPastStudents->currentRow();
    if (row < 0 || row >= m_past.size()) return;
    EditFirstName->setText(m_past[row].firstName);
    EditSurname->setText(m_past[row].surname);
    ComboClass->setEditText(m_past[row].className);
    SetNameNote(QString());
}

void FirstPage::SetNameNote(const QString& text) {
    StaticNameNote->setText(text);
    if (text.isEmpty()) {
        NameNoteGround->hide();
        return;
    }
    const QRect used = StaticNameNote->fontMetrics().boundingRect(
        StaticNameNote->contentsRect(), int(StaticNameNote->alignment()) | Qt::TextWordWrap, text);
    NameNoteGround->setGeometry(
        used.translated(StaticNameNote->pos())
            .adjusted(-kNotePadding, -kNotePadding / 2, kNotePadding, kNotePadding / 2));
    NameNoteGround->show();
}

bool FirstPage::CheckStudentPassword(const Results::HomeSettled&) {
    m_scoresRead.reset();
    const auto& K = AlgebraCompKestal::P();
    if (!K.bSaveToNetwork) return true;
    const fw::FolderItem folder = K.UserScoresDir;
    const fw::FolderItem file =
        folder.IsNull() ? fw::FolderItem() : folder.Child(Results::SessionScoresFileName());
    // Read once: the class copy's catch-up after the sign-in takes its lines from this
    // read while the file is unchanged. A file not there is a new student's.
    const std::optional<ScoresRead> answer = readScoresWithin(folder, file, Results::HomeAnswerBound());
    if (!answer) {
        ChangePresentation1::TellHomeNotAnswering(nullptr, ChangePresentation1::HomeWaitOf::SignIn);
        return false;
    }
    if (!answer->folderThere) {
        ChangePresentation1::ResComment(
            QStringLiteral("Unable to Check Your Password."), kPasswordTitle,
            QStringLiteral(
                "The scores folder could not be found, so your password cannot be checked.  Please "
                "tell your teacher about this problem."));
        return false;
    }
    using Found = Results::SignInPasswordRead::Found;
    const Results::SignInPasswordRead& got = answer->got;
    // Her password is read only from her own file, as the descriptor it was read through
    // tells: whatever a classmate put at her name since the sign-in looked at it is told.
    if (got.found == Found::NotHers) {
        ChangePresentation1::TellNameNotHers(got.read.at);
        return false;
    }
    const int code = got.read.code;
    if (got.found == Found::Failed) {
        // The error reports know only some codes; any other failure is told as an
        // unreadable scores file, so the sign-in never stops without a word.
        if (UF::FileErrorReport(code, file.Path()))
            UF::CheckFileLastErrorCode(file, code);
        else
            ChangePresentation1::ResComment(
                QStringLiteral("You do not have permission to read the Student's save scores file to "
                               "obtain the password.  You may have insufficient read access rights or "
                               "the file is currently in use."),
                kPasswordTitle, QString());
        return false;
    }
    QString stored;
    if (got.found != Found::NewStudent) m_scoresRead = got.read.read;
    if (got.found == Found::Password) {
        stored = got.hash;
        // A password kept in an older form cannot be checked safely; only a reset by the
        // teacher makes a new, hashed one.
        if (!PasswordHash::IsHash(stored)) {
            ChangePresentation1::ResComment(
                QStringLiteral("Your Password Must Be Reset."), kPasswordTitle,
                QStringLiteral("Your password is stored in a form that can no longer be checked.  Please ask "
                               "your teacher to reset it in the student details."));
            return false;
        }
    }
    VerifyPassword window(file.Path(), stored, this);
    const bool accepted = window.exec() == QDialog::Accepted;
    // A password stored just now changed the file: what was read is read again.
    if (stored.isEmpty()) m_scoresRead.reset();
    return accepted;
}

void FirstPage::ShowContents() {
    TopicsScreen::InstallCycleServices();
    TopicsScreen* contents = TopicsScreen::Instance();
    // The contents show before the sign-in closes, so the program always has a window.
    contents->show();
    contents->raise();
    close();
}

VerifyPassword::VerifyPassword(const QString& scoresFilePath, const QString& storedHash, QWidget* parent)
    : QDialog(parent), m_scoresFile(scoresFilePath), m_storedHash(storedHash) {
    setObjectName(QStringLiteral("VerifyPassword"));
    setModal(true);
    const bool recording = storedHash.isEmpty();
    setWindowTitle(recording ? QStringLiteral("New Password") : QStringLiteral("Password"));
    setFixedSize(400, recording ? 170 : 130);
    StaticPrompt =
        place(new CrossPlatformStatic(recording ? QStringLiteral("Choose a &password and type it twice:")
                                                : QStringLiteral("Type your &password:"),
                                      this),
              "StaticPrompt", 20, 16, 360, 22);
    EditPassword = place(new PasswordField(this), "EditPassword", 20, 46, 360, 24);
    int top = 84;
    if (recording) {
        EditPassword2 = place(new PasswordField(this), "EditPassword2", 20, 80, 360, 24);
        top = 124;
    }
    PushCancel =
        place(new CrossPlatformPushButton(QStringLiteral("Cancel"), this), "PushCancel", 224, top, 68, 20);
    PushOK = place(new CrossPlatformPushButton(QStringLiteral("OK"), this), "PushOK", 312, top, 68, 20);
    PushOK->setDefault(true);
    connect(PushOK, &QPushButton::clicked, this, [this] { PushOK_Action(); });
    connect(PushCancel, &QPushButton::clicked, this, &QDialog::reject);
    Controls::NameByLabel(StaticPrompt, EditPassword);
    if (EditPassword2) EditPassword2->setAccessibleName(QStringLiteral("Password again"));
}

void VerifyPassword::PushOK_Action() {
    const QString typed = EditPassword->text();
    if (!m_storedHash.isEmpty()) {
        if (PasswordHash::Verify(m_storedHash, typed)) {
            accept();
            return;
        }
        EditPassword->clear();
        ChangePresentation1::ResComment(
            QStringLiteral("Incorrect Password."), kPasswordTitle,
            QStringLiteral("The password does not match the one stored for you.  "
                           "Please type it again, taking care with capital letters."));
        return;
    }
    if (typed.isEmpty()) {
        ChangePresentation1::ResComment(QStringLiteral("Please enter a password."), kPasswordTitle,
                                        QStringLiteral("A password keeps your results to yourself."));
        return;
    }
    if (typed != EditPassword2->text()) {
        EditPassword->clear();
        EditPassword2->clear();
        ChangePresentation1::ResComment(QStringLiteral("The Passwords Do Not Match."), kPasswordTitle,
                                        QStringLiteral("Please type the same password in both fields."));
        return;
    }
    const auto line = PasswordHash::PasswordLineText(typed);
    const fw::FolderItem file(m_scoresFile);
    // Stored within the sign-in's bound: a home that does not answer is told, and the window
    // stays for OK again. A store still going then ends by itself; the next finds its line.
    const std::optional<PasswordKept> answer = Results::AnswerWithinPainted<PasswordKept>(
        [file, line] {
            PasswordKept k;
            if (line) k.kept = Results::StoreFirstPassword(file, *line, &k.stored, &k.code, &k.found);
            return k;
        },
        Results::HomeAnswerBound());
    if (!answer) {
        ChangePresentation1::TellHomeNotAnswering(this);
        return;
    }
    const Results::FirstPassword kept = answer->kept;
    const QString& stored = answer->stored;
    const int code = answer->code;
    if (kept == Results::FirstPassword::Stored) {
        ChangePresentation1::ResComment(QStringLiteral("Your password has been successfully stored."),
                                        kPasswordTitle, QString());
        accept();
        return;
    }
    if (kept == Results::FirstPassword::NotHers) {
        // Nothing of hers went into it: the sign-in stops, and Start looks at her names again.
        ChangePresentation1::TellNameNotHers(answer->found);
        reject();
        return;
    }
    if (kept == Results::FirstPassword::AlreadyStored) {
        // Another computer of this student stored a password a moment before: it is the
        // student's password, and this window now checks it.
        m_storedHash = stored;
        PushOK_Action();
        return;
    }
    ChangePresentation1::ResComment(
        QStringLiteral("Unable to Store Your Password."), kPasswordTitle,
        QStringLiteral(
            "Your password could not be written to your scores file.  Please tell your teacher about "
            "this problem."));
    if (line) UF::CheckFileLastErrorCode(file, code);
}

bool FirstPage::StartButton_Action() {
    const QString first = UF::TypedName(EditFirstName->text());
    const QString last = UF::TypedName(EditSurname->text());
    const QString className = UF::TypedName(ComboClass->currentText());
    if (first.isEmpty()) {
        ChangePresentation1::ResComment(QStringLiteral("Please enter your first name."), kPleaseNote,
                                        QString());
        EditFirstName->setFocus();
        return false;
    }
    if (last.isEmpty()) {
        ChangePresentation1::ResComment(QStringLiteral("Please enter your surname."), kPleaseNote, QString());
        EditSurname->setFocus();
        return false;
    }
    // The class is part of the name of every results file of the student, which is never
    // made from an empty part: without a class the first score could not be saved.
    if (className.isEmpty()) {
        ChangePresentation1::ResComment(QStringLiteral("Please enter your class."), kPleaseNote, QString());
        ComboClass->setFocus();
        return false;
    }
    // The names become the names of the student's files: only plain name characters.
    const QString allowed =
        QStringLiteral("Only letters, digits, spaces, hyphens and apostrophes can be used.  "
                       "Please type it again.");
    if (!UF::IsCheckedNameText(first)) {
        ChangePresentation1::ResComment(QStringLiteral("Your first name cannot be used as typed."),
                                        kPleaseNote, allowed);
        EditFirstName->setFocus();
        return false;
    }
    if (!UF::IsCheckedNameText(last)) {
        ChangePresentation1::ResComment(QStringLiteral("Your surname cannot be used as typed."), kPleaseNote,
                                        allowed);
        EditSurname->setFocus();
        return false;
    }
    if (!UF::IsCheckedNameText(className)) {
        ChangePresentation1::ResComment(QStringLiteral("Your class cannot be used as typed."), kPleaseNote,
                                        allowed);
        ComboClass->setFocus();
        return false;
    }
    // The names and the class make the names of the student's files, which the file
    // system limits in length: a name too long is refused here, not at the first save.
    if (!Results::StudentFileNamesFit(className, UF::RenameStudFileName(first, last))) {
        ChangePresentation1::ResComment(
            QStringLiteral("Your name is too long."), kPleaseNote,
            QStringLiteral("Your first name, surname and class together name your results files, and "
                           "together they are too long for a file name.  Please type a shorter form of "
                           "your name or class."));
        EditFirstName->setFocus();
        return false;
    }
    auto& K = AlgebraCompKestal::P();
    K.FirstNameStr = first;
    K.LastNameStr = last;
    K.ClassNameStr = className;
    K.gClassName = className;
    K.gStudentName = UF::SetStudFileName();
    return true;
}

void FirstPage::_MenuWindowMinimise_Action() {
    showMinimized();
}
