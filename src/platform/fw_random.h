#pragma once
// The framework's Random: a seedable source of uniform numbers. Tests may script the
// next values so that a worked example can be reproduced draw by draw.
#include <QVector>
#include <cstdint>
#include <random>

namespace fw {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0);
    // Seeded from the clock.
    static Random FromClock();

    void SetSeed(std::uint64_t seed);
    std::uint64_t Seed() const { return m_seed; }

    // Uniform in [0, 1).
    double Number();
    // Uniform whole number, inclusive at both ends; a > b swaps them.
    int InRange(int a, int b);

    // Values returned by Number() before the generator is used again (values are
    // clamped into [0, 1)). InRange draws through Number(), so a scripted r gives
    // a + Floor(r * (b - a + 1)).
    void Script(const QVector<double>& values);
    int ScriptRemaining() const { return m_script.size() - m_scriptPos; }

    // Uniform in [0, 1) from a second stream that SetSeed seeds from the same seed: for
    // chance that must not move the main sequence (a seeded run draws the same values
    // whether or not it also took numbers from here). Scripts do not apply to it.
    double SideNumber();

    // A question's own streams. While they are open, Number() and SideNumber() draw from
    // them (a script still comes first), so everything drawn while one question is built
    // follows from the seed it is opened with; the set's streams stay where they were
    // and go on when it is closed. Opening again restarts them from the new seed.
    void OpenQuestionStream(std::uint64_t seed);
    void CloseQuestionStream();
    bool QuestionStreamOpen() const { return m_inQuestion; }

  private:
    std::uint64_t m_seed = 0;
    std::mt19937_64 m_engine;
    std::mt19937_64 m_sideEngine;
    bool m_inQuestion = false;
    std::mt19937_64 m_questionEngine;
    std::mt19937_64 m_questionSideEngine;
    QVector<double> m_script;
    int m_scriptPos = 0;
};

} // namespace fw
