#include "QuestionCodeTable.h"

#include "MultipleChoiceAnswersState.h"
#include "SetNoVarAndMultAnsRef.h"

#include "AlgebraCompKestal.h"

#include <QHash>

namespace QuestionCodeTable {
namespace {

// Keys are upper case in the table; looking up the upper-cased code gives the
// framework's case-ignoring equality while keeping the match whole.
const QHash<QString, const Row*>& Index() {
    static const QHash<QString, const Row*> index = [] {
        QHash<QString, const Row*> h;
        for (const Row& row : Rows())
            h.insert(QString::fromLatin1(row.code), &row);
        return h;
    }();
    return index;
}

} // namespace

const Row* Find(const QString& questionCode) {
    return Index().value(questionCode.toUpper(), nullptr);
}

bool Contains(const QString& questionCode) {
    return Find(questionCode) != nullptr;
}

QString MultipleChoiceCode(const QString& questionCode) {
    const Row* row = Find(questionCode);
    return row ? QString::fromLatin1(row->multipleChoiceCode) : QString();
}

int VariableCount(const QString& questionCode) {
    const Row* row = Find(questionCode);
    return row ? row->variableCount : 0;
}

} // namespace QuestionCodeTable

namespace ControlStructure {

void SetNoVarAndMultAnsRef() {
    auto& K = AlgebraCompKestal::P();
    bool* const flags[] = {&K.OneVar,  &K.TwoVar, &K.ThreeVar, &K.FourVar,
                           &K.FiveVar, &K.SixVar, &K.SevenVar, &K.EightVar};
    for (bool* flag : flags)
        *flag = false;

    // A code outside the table gets no multiple-choice code at all: keeping the previous
    // question's code would build that question's choices for this one.
    const QuestionCodeTable::Row* row = QuestionCodeTable::Find(K.SetQuestion);
    MultipleChoiceAnswers::P().TANG = row ? QString::fromLatin1(row->multipleChoiceCode) : QString();
    if (!row) return;
    if (row->variableCount >= 1 && row->variableCount <= 8) *flags[row->variableCount - 1] = true;
}

} // namespace ControlStructure
