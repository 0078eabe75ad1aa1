#pragma once

#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <random>

namespace corvena {

/// Random choices that depend on nothing but the name they are seeded with.
class Dice {
public:
    explicit Dice(const QString& name) {
        const QList<uint> characters = name.toUcs4();
        std::seed_seq seeds(characters.begin(), characters.end());
        generator_.seed(seeds);
    }

    [[nodiscard]] int below(qsizetype limit) { return generator_.bounded(static_cast<int>(limit)); }
    [[nodiscard]] bool oneIn(int times) { return below(times) == 0; }
    [[nodiscard]] double between(double low, double high) {
        return low + (high - low) * generator_.generateDouble();
    }

    template <class Range>
    [[nodiscard]] auto pick(const Range& choices) {
        return choices[below(std::ssize(choices))];
    }

    /// Each choice is as likely as its share of all weights.
    template <class Range, class Weigh>
    [[nodiscard]] const auto& pickWeighted(const Range& choices, Weigh weigh) {
        double total = 0;
        const auto* chosen = &choices[0];
        for (const auto& choice : choices) {
            const double weight = std::invoke(weigh, choice);
            total += weight;
            if (between(0, total) < weight)
                chosen = &choice;
        }
        return *chosen;
    }

private:
    QRandomGenerator generator_;
};

} // namespace corvena
