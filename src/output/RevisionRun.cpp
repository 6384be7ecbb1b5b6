#include "RevisionRun.h"

#include "AlgebraCompKestal.h"
#include "WindowWait.h"
#include "fw_numbers.h"

namespace RevisionRun {

std::optional<RevisionTemplate::Problem> LoadRevisionExercise(int reviseRow) {
    auto& K = AlgebraCompKestal::P();
    if (reviseRow < 0 || reviseRow > K.aRevise.Ubound(1) || K.aRevise.Ubound(2) < 3)
        return RevisionTemplate::Problem{
            QStringLiteral("Revision Exercise Unavailable."), QStringLiteral("Please note..."),
            QStringLiteral("The revision exercise could not be found.  Please choose "
                           "it again from the list.")};
    const fw::FolderItem file = fw::FolderItem::FromSaveInfo(K.aRevise(reviseRow, 3).StringValue());
    // The class's templates lie on the share: read within the window's bound, the windows
    // painted meanwhile, and told when the folder does not answer by then.
    const std::optional<RevisionTemplate::ReadResult> answer =
        Results::AnswerWithinPainted<RevisionTemplate::ReadResult>(
            [file] { return RevisionTemplate::Read(file); }, Results::WindowWaitBound());
    if (!answer)
        return RevisionTemplate::Problem{
            QStringLiteral("The Class Folder Is Not Answering."),
            QStringLiteral("Class Folder Not Answering"),
            QStringLiteral("The folder that holds this revision exercise, on the network as a rule, is not "
                           "answering at the moment, so the exercise cannot start yet.  Nothing of your work "
                           "is lost.  Please choose it again in a moment, and tell your teacher if this goes "
                           "on.")};
    const RevisionTemplate::ReadResult& read = *answer;
    if (!read.value) return read.problem;
    const auto questions = RevisionTemplate::Questions(*read.value);
    if (questions.isEmpty())
        return RevisionTemplate::Problem{QStringLiteral("Revision Exercise Unavailable."),
                                         QStringLiteral("Please note..."),
                                         QStringLiteral("The revision exercise has no questions.")};
    const int n = int(questions.size());
    K.NumberOfQuestions = n;
    K.QuesAry.Redim(n, 7);
    // Row 0 names the set in its score lines and in the analysis: a revision set
    // carries the four-character code of the chapter it is filed under ("QMIS" for the
    // Revision chapter) and is told apart there by its heading, never by the code of
    // one of its questions.
    K.QuesAry(0, 1) = read.value->assignCode;
    for (int r = 1; r <= n; ++r) {
        K.QuesAry(r, 1) = questions[r - 1].first;
        K.QuesAry(r, 5) = fw::CStr(questions[r - 1].second);
    }
    K.SetQuestion = questions.first().first;
    K.SubTopicHeading = K.aRevise(reviseRow, 0).StringValue();
    // The questions of a revision set are numbered 1 to n whatever their items.
    K.bMiscQues = true;
    K.iQNumAdj = 0;
    K.iQNumAdjInitial = 0;
    return std::nullopt;
}

} // namespace RevisionRun
