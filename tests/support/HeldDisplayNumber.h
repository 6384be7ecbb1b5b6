#pragma once
// A display number of the test's own, held for the object's life as an X server holds its
// number: by its lock file, /tmp/.X<n>-lock, which names this process. Xvfb and every other
// X server skip a number whose lock names a live process, and so does every test that
// picks a number (FakeXServer takes its number through this too), so while the object
// lives no one else serves that display: a test may use it as one where nothing answers.
// The lock goes with the object; one that a test killed outright left behind, naming a
// process that is gone, is taken over by the next test that comes to its number.
#include <QByteArray>

namespace velquin::test {

class HeldDisplayNumber {
  public:
    // Takes the first free number from `first` on, up to `last`; IsHeld() tells whether one
    // was free.
    explicit HeldDisplayNumber(int first = kFirst, int last = kLast);
    ~HeldDisplayNumber();
    HeldDisplayNumber(const HeldDisplayNumber&) = delete;
    HeldDisplayNumber& operator=(const HeldDisplayNumber&) = delete;

    bool IsHeld() const { return m_number >= 0; }
    int Number() const { return m_number; }
    // ":<n>", for DISPLAY.
    QByteArray Display() const { return ":" + QByteArray::number(m_number); }
    // Gives up the number (its lock removed) and takes the next free one after it; false
    // when none is left.
    bool TakeNext();

    // Far above the numbers servers pick for themselves, counting up from 0.
    static constexpr int kFirst = 4700;
    static constexpr int kLast = 5799;

  private:
    bool take(int from);
    void release();

    int m_number = -1;
    int m_last;
};

} // namespace velquin::test
