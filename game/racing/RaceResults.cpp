#include "game/racing/RaceResults.h"

namespace Tamsel::Racing {

std::shared_ptr<RaceResults> RaceResults::GetWinner(std::span<const std::shared_ptr<RaceResults>> results) {
    std::shared_ptr<RaceResults> winner;
    for (const auto& result : results)
        if (result && (!winner || result->Duration() < winner->Duration())) winner = result;
    return winner;
}

}  // namespace Tamsel::Racing
