#pragma once
// Fixtures of the results tests: a temporary home with the user's results folders and a
// network save folder, a recorder of messages and questions with scripted answers,
// scripted file dialogs and a session with one student signed in.
#include "Messages.h"
#include "OpenSetWriter.h"
#include "ResultsHooks.h"
#include "TempDir.h"
#include "fw_folderitem.h"

#include <QStringList>
#include <QVector>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <ostream>

// Readable texts in failure output.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace ChangePresentation1 {
inline void PrintTo(const Message& m, std::ostream* os) {
    *os << '{' << '"' << m.message.toStdString() << "\", \"" << m.title.toStdString() << "\", \""
        << m.explanation.toStdString() << "\"}";
}
} // namespace ChangePresentation1

namespace velquin::test {

struct Shown {
    ChangePresentation1::Message m;
    bool sheet = false;
    bool question = false;
};

class MessageRecorder : public ChangePresentation1::MessagePresenter {
  public:
    QVector<Shown> shown;
    QStringList progress;
    // Answers of the next questions, in order; a question with no answer left fails the
    // test and answers No.
    std::deque<std::optional<bool>> answers; // nothing: the box closed without a choice
    // Runs while a Yes/No question is up, before it is answered (what the rest of the
    // program may do meanwhile in the question's own event loop).
    std::function<void(const ChangePresentation1::Message&)> whileAsking;

    void ShowMessage(QObject* sheetOn, const ChangePresentation1::Message& m) override;
    std::optional<bool> AskYesNo(QObject* sheetOn, const ChangePresentation1::Message& m, const QString&,
                                 const QString&, bool) override;
    QString AskThree(QObject*, const ChangePresentation1::Message& m, const QString&, const QString&,
                     const QString&) override;
    void ShowProgress(const QString& text) override { progress << text; }
    void PlainAlert(const QString& text) override { shown.push_back({{text, {}, {}}, false, false}); }

    QStringList headlines() const;
    bool saw(const QString& headline) const { return headlines().contains(headline); }
};

class ScriptedDialogs : public Results::FileDialogs {
  public:
    fw::FolderItem saveAnswer, openAnswer, folderAnswer;
    QVector<Results::SaveFileRequest> saves;
    QVector<Results::OpenFileRequest> opens;
    int folderRequests = 0;
    fw::FolderItem ChooseSaveFile(const Results::SaveFileRequest& r) override {
        saves << r;
        return saveAnswer;
    }
    fw::FolderItem ChooseOpenFile(const Results::OpenFileRequest& r) override {
        opens << r;
        return openAnswer;
    }
    fw::FolderItem SelectFolder(const Results::SelectFolderRequest&) override {
        ++folderRequests;
        return folderAnswer;
    }
};

// The user's results folders and a school's network save folder in a temporary home,
// with the session set up as the folder set-up leaves it under the standard arrangement
// with network saving on, and the student Smith_Anna of class 7B signed in.
class TempResultsDir : public TempHome {
  public:
    TempResultsDir();
    // The folders, switches and signed-in student of the session as above (again after
    // a session reset).
    void applySession() const;
    fw::FolderItem userScores() const {
        return fw::FolderItem(filePath(QStringLiteral("user/results/scores")));
    }
    fw::FolderItem userExer() const {
        return fw::FolderItem(filePath(QStringLiteral("user/results/exercises")));
    }
    fw::FolderItem networkRoot() const { return fw::FolderItem(filePath(QStringLiteral("share"))); }
    QString networkScoresPath() const {
        return filePath(QStringLiteral("share/Year 7 Velquin/results/scores"));
    }
    QString networkExerPath() const {
        return filePath(QStringLiteral("share/Year 7 Velquin/results/exercises"));
    }

    // The scores file of a student of class 7B in the user scores folder, holding these
    // line texts (each Base64-encoded, CR LF ended). Returns its path.
    QString writeScoresFile(const QString& student, const QStringList& lineTexts,
                            const QString& className = QStringLiteral("7B")) const;
    // The decoded line texts of a scores file (relative to the temporary home).
    QStringList scoresLines(const QString& relative) const;
    static QString scoresName(const QString& student, const QString& className = QStringLiteral("7B"));
    // Replaces a folder by a regular file of the same name, so nothing can be made in it
    // (the tests run as root, for whom permissions do not stop a write).
    void blockFolder(const QString& relative) const;
};

// Resets the session and the hooks, installs the recorder and the dialogs.
class ResultsTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    MessageRecorder messages;
    ScriptedDialogs dialogs;
    std::unique_ptr<TempResultsDir> dir;
};

// Holds the record's writer thread, as a network save folder that answers late holds it,
// until let go (or a generous limit passes: then the window waited for it).
class HeldWriter {
  public:
    HeldWriter() {
        Results::OpenSetWriter::Instance().Run([s = m_state] {
            std::unique_lock lock(s->mutex);
            s->timedOut = !s->changed.wait_for(lock, std::chrono::seconds(10), [&s] { return s->go; });
        });
    }
    ~HeldWriter() { letGo(); }
    void letGo() {
        {
            const std::lock_guard lock(m_state->mutex);
            m_state->go = true;
        }
        m_state->changed.notify_all();
    }
    bool timedOut() {
        const std::lock_guard lock(m_state->mutex);
        return m_state->timedOut;
    }

  private:
    // Shared with the task, which outlives the holder.
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool go = false;
        bool timedOut = false;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// An interactive set of n questions in the session: codes, texts and drawn values
// that name their row, so a restored row can be told apart from another.
void MakeInteractiveSet(int n);
// Rows `from` to `to` of the set in the session answered in a period begun `secondsTaken`
// ago, each kept as the cycle keeps a marked answer; the set is then at the row after them.
void KeepAnswersOfThisPeriod(int from, int to, int secondsTaken = 30);

// The session as a sign-in leaves it for a student of class 7B: her own results folders in
// `home` (made when missing), the class folder as the network save folder.
void SignInWithClassFolder(const QString& home, const QString& classFolder, const QString& first,
                           const QString& last);

// The session of a sign-in as the folder set-up leaves it, for the names typed in class 7B:
// her home (HOME and the XDG folders there) as her own, the class folder as the network
// save folder, in the README's layout (`standard`: results at home, a copy in the class
// folder) or the network-save one (results in the class folder itself).
void SignInThroughFolderSetUp(const QString& home, const QString& classFolder, bool standard,
                              const QString& first, const QString& last);

} // namespace velquin::test
