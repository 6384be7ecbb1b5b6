// velquin-save-probe STEP FOLDER: one write of the platform layer into FOLDER, for the
// durability test, which runs it with every rename and sync it makes logged.
//   replace   a whole-file save over an existing file ("old.txt")
//   create    a whole-file save of a new file ("new.txt")
//   new-file  a file that must not replace anything ("made.txt")
//   append    the first line of a new scores file ("scores.txt")
// A disk error the platform layer reports is printed as "disk error FILE".
#include "fw_safewrites.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    fw::IgnoreFileSizeLimitSignal();
    if (argc != 3) return 2;
    fw::SetDiskErrorReport([](const QString& file) {
        std::printf("disk error %s\n", file.toLocal8Bit().constData());
        std::fflush(stdout);
    });
    const QString step = QString::fromLocal8Bit(argv[1]);
    const fw::FolderItem folder(QString::fromLocal8Bit(argv[2]));
    if (step == QLatin1String("replace") || step == QLatin1String("create")) {
        fw::TextOutputStream out = fw::TextOutputStream::Create(
            folder.Child(step == QLatin1String("replace") ? "old.txt" : "new.txt"));
        out.Write(QStringLiteral("the new text"));
        return out.Close() ? 0 : 1;
    }
    if (step == QLatin1String("new-file"))
        return fw::WriteNewFile(folder.Child(QStringLiteral("made.txt")), QByteArray("made")) == fw::kNoError
                   ? 0
                   : 1;
    if (step == QLatin1String("append")) {
        fw::TextOutputStream out = fw::TextOutputStream::Append(folder.Child(QStringLiteral("scores.txt")));
        out.WriteLine(QStringLiteral("QWHO3,1,2,3,4,First"));
        return out.Close() ? 0 : 1;
    }
    return 2;
}
