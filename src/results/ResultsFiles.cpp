/*
 * Builds the names of a student's results files from the session's globals, and tests names,
 * folders and files before they are used. The file names grow from StudentStem, with an account
 * tag joined on after the student's name. The session functions read the globals afresh at each
 * call, so a change of student, tag or bStandardSave shows in the next name asked for.
 * CanWriteFile looks at the disk but makes nothing there.
 */
#include "ResultsFiles.h"

#include "AlgebraCompKestal.h"
#include "ClassNames.h"
#include "Folders.h"
#include "fw_strings.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace Results {

QString StudentStem(const QString& yrStr, const QString& className, const QString& studentFileName) {
    return QStringLiteral("yr") + yrStr + QStringLiteral("Class") + className + QStringLiteral("Student") +
           studentFileName;
}

QString SessionStudentStem() {
    const auto& K = AlgebraCompKestal::P();
    return StudentStem(K.YrStr, K.gClassName, K.gStudentName);
}

QString ScoresFileName(const QString& className, const QString& studentFileName) {
    return StudentStem(AlgebraCompKestal::P().YrStr, className, studentFileName) + QStringLiteral(".txt");
}

QString AccountTagOf(uid_t uid, int round) {
    return AccountTagOfLogin(AccountName(uid), uid, round);
}

// A run of other characters becomes one hyphen, and none is added before the first kept character:
// "ann.@lee" gives "ann-lee".
QString AccountTagOfLogin(const QString& login, uid_t uid, int round) {
    QString tag;
    for (const QChar c : login)
        if (c.isLetterOrNumber() || c == QLatin1Char('-'))
            tag += c;
        else if (!tag.isEmpty() && !tag.endsWith(QLatin1Char('-')))
            tag += QLatin1Char('-');
    while (tag.endsWith(QLatin1Char('-')))
        tag.chop(1);
    // Only hyphens of the login name itself can stand in front here.
    while (tag.startsWith(QLatin1Char('-')))
        tag.remove(0, 1);
    // At most 32 characters leave room for a round's hyphen and seven digits within the 40 that
    // IsAccountTag accepts.
    if (tag.isEmpty() || tag.size() > 32) tag = QStringLiteral("u") + QString::number(uid);
    return round > 1 ? tag + QLatin1Char('-') + QString::number(round) : tag;
}

bool IsAccountTag(const QString& tag) {
    if (tag.isEmpty() || tag.size() > 40) return false;
    for (const QChar c : tag)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-')) return false;
    return true;
}

QString SessionClassStem() {
    const auto& K = AlgebraCompKestal::P();
    const QString stem = SessionStudentStem();
    return K.gAccountTag.isEmpty() ? stem : stem + kAccountTagMark + K.gAccountTag;
}

QString SessionOwnStem() {
    return AlgebraCompKestal::P().bStandardSave ? SessionStudentStem() : SessionClassStem();
}

QString SessionOwnStudentFileName() {
    const auto& K = AlgebraCompKestal::P();
    // Either condition alone gives the plain name, which keeps this equal to the student part of
    // SessionOwnStem.
    return K.bStandardSave || K.gAccountTag.isEmpty() ? K.gStudentName
                                                      : K.gStudentName + kAccountTagMark + K.gAccountTag;
}

QString SessionScoresFileName() {
    return SessionOwnStem() + QStringLiteral(".txt");
}

// With a stem ending in "Lee_Ann" and the tag "annl", a name ending in "Lee_Ann.txt" comes back
// ending in "Lee_Ann_annl.txt". Outside the standard layout her own names carry the tag already,
// so they pass unchanged and never gain a second one. The match ignores letter case, but the
// result takes the session's spelling of the stem.
QString ClassFolderName(const QString& ownName) {
    const auto& K = AlgebraCompKestal::P();
    if (K.gAccountTag.isEmpty() || !K.bStandardSave) return ownName;
    const QString stem = SessionStudentStem();
    if (!ownName.startsWith(stem, Qt::CaseInsensitive)) return ownName;
    return SessionClassStem() + ownName.mid(stem.size());
}

bool IsCheckedClassName(const QString& className) {
    return UF::IsCheckedNameText(className) && fw::Trim(className) == className;
}

bool IsCheckedStudentFileName(const QString& studentFileName) {
    const qsizetype cut = studentFileName.indexOf(QLatin1Char('_'));
    if (cut < 0) return false;
    const QString surname = studentFileName.left(cut);
    const QString firstName = studentFileName.mid(cut + 1);
    // The checked-name rule has no "_", so a second "_" fails in the first name.
    return IsCheckedClassName(surname) && IsCheckedClassName(firstName);
}

bool StudentFileNamesFit(const QString& className, const QString& studentFileName) {
    const QString stem = StudentStem(AlgebraCompKestal::P().YrStr, className, studentFileName);
    // Bytes count, not characters: the stem may take 255 - 48 = 207 of them, and an "é" uses two.
    return stem.toUtf8().size() + kStemEndingBytes <= kMaxFileNameBytes;
}

bool IsUsableFolder(const fw::FolderItem& folder) {
    return !folder.IsNull() && folder.Exists() && folder.Directory();
}

bool CanWriteFile(const fw::FolderItem& file, fw::AtLink link) {
    if (file.IsNull()) return false;
    if (link == fw::AtLink::Refuse && file.IsLink()) return false;
    // A name the program makes in a results folder is written only as the user's own
    // file: another account's file at it is that account's.
    if (link == fw::AtLink::Refuse && LookAtPath(file.Path()).kind == AtNameKind::OtherAccount) return false;
    // Only a regular file is written: a named pipe, a socket or a device in the file's
    // place cannot be saved to, as a folder never could.
    if (file.Exists()) return file.IsRegularFile() && file.IsWriteable();
    // Reached only when nothing exists at the name, so the folder decides; for an existing file
    // the folder's permission is not asked.
    const fw::FolderItem parent = file.Parent();
    return IsUsableFolder(parent) && parent.IsWriteable();
}

} // namespace Results
