#pragma once
// The item rules that the percentage generators, builders and worked solutions each
// apply anew: no carrier records which story or template a question took.

namespace Year7and8PercentageItems {

// "QPAI32": the story, by i mod 5.
enum class Story { Deposit = 0, Retirement = 1, Donation = 2, Library = 3, Cinema = 4 };
inline Story StoryOf(int i) {
    return Story(((i % 5) + 5) % 5);
}
inline bool IsMoneyStory(Story story) {
    return story == Story::Deposit || story == Story::Retirement || story == Story::Donation;
}

// "QPAI33": the exact wording (a mark out of a divisor of 100) for items 1 to 5 and odd
// items above 10; the calculator wording otherwise.
inline bool ExactMarkTemplate(int i) {
    return i <= 5 || (i > 10 && i % 2 == 1);
}

// "QPAI34": the units of the two quantities, by item range, then by i mod 5 above 25.
enum class Units { Money, Degrees, Length, Mass, Time };
inline Units UnitsOf(int i) {
    if (i <= 5) return Units::Money;
    if (i <= 10) return Units::Degrees;
    if (i <= 15) return Units::Length;
    if (i <= 20) return Units::Mass;
    if (i <= 25) return Units::Time;
    switch (i % 5) {
    case 1:
        return Units::Money;
    case 2:
        return Units::Degrees;
    case 3:
        return Units::Length;
    case 4:
        return Units::Mass;
    default:
        return Units::Time;
    }
}

} // namespace Year7and8PercentageItems
