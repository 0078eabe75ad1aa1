#pragma once

#include "endurance/dice.h"
#include "publisher/stand_in.h"

#include <atomic>

namespace corvena {

/// A text of the kind that breaks programs: markup, a query, a wild number, or just very long.
[[nodiscard]] QString nastyText(Dice& dice);

/// Spoils a share of a stand-in's answers. What befalls a request depends on the seed, its target and how
/// often that was asked for, so the order in which sockets deliver doesn't matter.
class Mischief {
public:
    Mischief(publisher::StandIn& standIn, int seed);

    void setPercentage(int percentage) { *percentage_ = percentage; }
    [[nodiscard]] int percentage() const { return *percentage_; }

private:
    std::shared_ptr<std::atomic<int>> percentage_ = std::make_shared<std::atomic<int>>(0);
};

} // namespace corvena
