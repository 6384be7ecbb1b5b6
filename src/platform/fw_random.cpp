#include "fw_random.h"

#include <chrono>
#include <cmath>

namespace fw {

Random::Random(std::uint64_t seed) {
    SetSeed(seed);
}

Random Random::FromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return Random(std::uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

namespace {

// A different start from the same seed, so a main stream and its side stream never run
// in step.
constexpr std::uint64_t kSideStart = 0x9E3779B97F4A7C15ull;

double Fraction(std::mt19937_64& engine) {
    // The top 53 bits as a fraction: the same draws on every platform, unlike the
    // standard distributions whose algorithms are left to each library.
    return double(engine() >> 11) * 0x1.0p-53;
}

} // namespace

void Random::SetSeed(std::uint64_t seed) {
    m_seed = seed;
    m_engine.seed(seed);
    m_sideEngine.seed(seed ^ kSideStart);
}

void Random::OpenQuestionStream(std::uint64_t seed) {
    m_inQuestion = true;
    m_questionEngine.seed(seed);
    m_questionSideEngine.seed(seed ^ kSideStart);
}

void Random::CloseQuestionStream() {
    m_inQuestion = false;
}

double Random::SideNumber() {
    return Fraction(m_inQuestion ? m_questionSideEngine : m_sideEngine);
}

double Random::Number() {
    if (m_scriptPos < m_script.size()) {
        double v = m_script[m_scriptPos++];
        if (!(v >= 0)) v = 0; // also NaN
        if (v >= 1) v = std::nextafter(1.0, 0.0);
        return v;
    }
    return Fraction(m_inQuestion ? m_questionEngine : m_engine);
}

int Random::InRange(int a, int b) {
    if (a > b) std::swap(a, b);
    const double span = double(b) - double(a) + 1.0;
    const double offset = std::floor(Number() * span);
    const double v = double(a) + offset;
    return v > double(b) ? b : int(v);
}

void Random::Script(const QVector<double>& values) {
    m_script = values;
    m_scriptPos = 0;
}

} // namespace fw
