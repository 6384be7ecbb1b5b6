// The drop-down boxes' values as a screen reader is told them, through Qt's accessibility
// bridge on an X server: the box's description holds its value when the focus event
// comes, and each new value comes with the description's change event, by a key, by the
// program, and with the box's signals blocked.
#include "ReaderFixture.h"

#include "Controls.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>
#include <QWindow>
#include <functional>

using namespace velquin::test;

namespace {

struct Heard {
    QAccessible::Event type;
    QString description; // the box's, as the event came
};

QComboBox*& watchedBox() {
    static QComboBox* box = nullptr;
    return box;
}
QList<Heard>& heard() {
    static QList<Heard> events;
    return events;
}
void catchEvent(QAccessibleEvent* e) {
    if (!watchedBox() || e->object() != watchedBox()) return;
    heard() << Heard{e->type(), watchedBox()->accessibleDescription()};
}

class BoxValuesHeard : public ReaderFixture {
  protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        QAccessible::installUpdateHandler(&catchEvent);
    }
    void TearDown() override {
        ReaderFixture::TearDown();
        watchedBox() = nullptr;
        heard().clear();
    }
    static QStringList changes() {
        QStringList told;
        for (const Heard& h : heard())
            if (h.type == QAccessible::DescriptionChanged) told << h.description;
        return told;
    }
};

TEST_F(BoxValuesHeard, TheValueIsToldOnFocusAndAtEveryChange) {
    QWidget w;
    auto* label = new QLabel(QStringLiteral("From &question:"), &w);
    auto* box = new CrossPlatPopupMenu(&w);
    auto* other = new QLineEdit(&w);
    label->setGeometry(10, 10, 100, 22);
    box->setGeometry(120, 10, 70, 22);
    other->setGeometry(10, 40, 100, 22);
    Controls::NameByLabel(label, box);
    box->addItems({QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")});
    watchedBox() = box;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    other->setFocus(Qt::TabFocusReason);
    {
        const QSignalBlocker block(box);
        box->setCurrentIndex(1);
    }
    heard().clear();
    box->setFocus(Qt::TabFocusReason);
    bool focusHeard = false;
    for (const Heard& h : heard())
        if (h.type == QAccessible::Focus) {
            focusHeard = true;
            EXPECT_EQ(h.description, QStringLiteral("6")) << "the value is there as the focus is told";
        }
    EXPECT_TRUE(focusHeard);
    struct Step {
        const char* name;
        std::function<void()> change;
        const char* value;
    };
    const Step steps[] = {
        {"Down key", [&] { QTest::keyClick(box, Qt::Key_Down); }, "7"},
        {"chosen by the program", [&] { box->setCurrentIndex(0); }, "5"},
        {"chosen with signals blocked",
         [&] {
             const QSignalBlocker block(box);
             box->setCurrentIndex(2);
         },
         "7"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        heard().clear();
        s.change();
        EXPECT_TRUE(WaitFor([] { return !changes().isEmpty(); }));
        EXPECT_EQ(changes(), QStringList({QString::fromLatin1(s.value)}));
    }
}

} // namespace
