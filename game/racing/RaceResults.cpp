#include "game/racing/RaceResults.h"

#include "framework/core/saving/SaveManager.h"

namespace Tamsel::Racing {

std::shared_ptr<RaceResults> RaceResults::GetWinner(std::span<const std::shared_ptr<RaceResults>> results) {
    std::shared_ptr<RaceResults> winner;
    for (const auto& result : results)
        if (result && (!winner || result->Duration() < winner->Duration())) winner = result;
    return winner;
}

bool RaceResults::HasRecord(std::string_view stageId) {
    const auto* saveManager = Saving::SaveManager::Instance();
    return saveManager != nullptr && saveManager->ContainsKey(RecordKey(stageId));
}

void RaceResults::DeleteRecord(std::string_view stageId) {
    if (auto* saveManager = Saving::SaveManager::Instance()) saveManager->Remove(RecordKey(stageId));
}

}  // namespace Tamsel::Racing
