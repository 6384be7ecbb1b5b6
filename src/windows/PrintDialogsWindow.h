#pragma once
// The program's own Print window and its properties, made from what the print server
// answered on a thread of its own before the window opens: showing them asks the server
// nothing, so the program paints and answers throughout.
#include "PrintQueue.h"

#include <QDialog>
#include <QEventLoop>
#include <QPageLayout>
#include <QPrinter>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace PrintDialogs {

// What `work` gave, or nothing when it had not answered within `bound` (or threw): the work
// (a look at a folder that may lie on a share that stopped answering) runs on a thread of
// its own, which is let go at the bound, while this thread turns its event loop, so that
// the windows paint and answer the window manager throughout.
template <typename T>
std::optional<T> LookedAtWithin(std::function<T()> work, std::chrono::milliseconds bound) {
    struct Answer {
        std::mutex mutex;
        std::optional<T> value;
        std::atomic<bool> done{false};
    };
    const auto answer = std::make_shared<Answer>();
    try {
        std::thread([answer, work = std::move(work)] {
            std::optional<T> value;
            try {
                value = work();
            } catch (const std::exception&) {
            }
            const std::lock_guard lock(answer->mutex);
            answer->value = std::move(value);
            answer->done = true;
        }).detach();
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    QEventLoop loop;
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout, &loop, [&loop, &answer] {
        if (answer->done) loop.quit();
    });
    QTimer::singleShot(bound, &loop, &QEventLoop::quit);
    look.start();
    // Quick answers (a local folder) need no turn of the loop.
    for (int k = 0; k < 10 && !answer->done; ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!answer->done) loop.exec(QEventLoop::ExcludeUserInputEvents);
    const std::lock_guard lock(answer->mutex);
    return answer->done ? answer->value : std::nullopt;
}

// The paper, the orientation and two-sided printing of a job.
class PrintProperties final : public QDialog {
    Q_OBJECT
  public:
    // `paper`: the queue's default paper first where the server said it.
    PrintProperties(const QPageLayout& layout, QPrinter::DuplexMode duplex,
                    const ChangePresentation1::QueueOffer* queue, QWidget* parent);
    QPageLayout Layout() const;
    QPrinter::DuplexMode Duplex() const;

  private:
    QPageLayout m_start;
    QComboBox* m_paper;
    QRadioButton* m_portrait;
    QRadioButton* m_landscape;
    QComboBox* m_sides;
};

// What the Print window shows: the queue, or a PDF file, the copies, the pages, and the
// properties. Confirmed, it sets them on the printer (a PDF printer: no print object of
// the action ever asks the server) and names the queue chosen, or none for the file.
class PrintWindow final : public QDialog {
    Q_OBJECT
  public:
    PrintWindow(QPrinter& printer, const std::vector<ChangePresentation1::QueueOffer>& queues,
                const QString& pdfFile, QWidget* parent);
    // After it was confirmed: the queue chosen, empty for the PDF file.
    QString Queue() const;
    // Puts what the user confirmed on the printer.
    void Settle();

  private:
    bool toFile() const;
    void showChoice();
    void openProperties();
    void browse();

    QPrinter& m_printer;
    std::vector<ChangePresentation1::QueueOffer> m_queues;
    QPageLayout m_layout;
    QPrinter::DuplexMode m_duplex;
    bool m_propertiesConfirmed = false;
    QComboBox* m_printers;
    QPushButton* m_properties;
    QLineEdit* m_file;
    QPushButton* m_browse;
    QSpinBox* m_copies;
    QCheckBox* m_collate;
    QRadioButton* m_all;
    QRadioButton* m_range;
    QLineEdit* m_pages;
    QDialogButtonBox* m_buttons;
};

} // namespace PrintDialogs
