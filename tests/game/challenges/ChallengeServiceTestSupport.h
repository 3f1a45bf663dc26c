// What the challenge tests share: the progression service registered with
// the shipped puzzle and race-challenge catalogs and progressions.
#pragma once

#include <memory>

#include "engine/content/Content.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/framework/services/RacingServices.h"

namespace ChallengeTesting {

/// A service with the shipped catalogs and progressions, registered and initialised.
inline std::shared_ptr<Tamsel::Racing::ChallengeProgressionManager> MakeShippedService() {
    using namespace Tamsel::Racing;
    using eChallengeType = GameEnums::eChallengeType;
    auto service = std::make_shared<ChallengeProgressionManager>();
    RacingServices::Set(service);
    auto give = [&](eChallengeType type, std::string_view catalog, std::string_view progression) {
        auto* manager = service->GetChallengeManager(type);
        manager->SetChallengeCollectionData(
            std::dynamic_pointer_cast<const IChallengeMapCollectionData>(Engine::Content::LoadAsset(catalog, nullptr)));
        manager->SetChallengeProgressionData(std::dynamic_pointer_cast<const Progression::ChallengeProgressionData>(
            Engine::Content::LoadAsset(progression, nullptr)));
    };
    give(eChallengeType::PUZZLE, PuzzleChallengeMapCollectionData::RESOURCE_PATH,
         Progression::PuzzleProgressionData::RESOURCE_PATH);
    give(eChallengeType::RACE_CHALLENGE, RaceChallengeMapCollectionData::RESOURCE_PATH,
         Progression::RaceChallengeProgressionData::RESOURCE_PATH);
    service->Initialize();
    return service;
}

}  // namespace ChallengeTesting
