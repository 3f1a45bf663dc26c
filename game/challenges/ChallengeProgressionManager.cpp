#include "game/challenges/ChallengeProgressionManager.h"

#include "engine/Delegate.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/time/ValidatedTimeService.h"

namespace Tamsel::Racing {

ChallengeProgressionManager::~ChallengeProgressionManager() { Unsubscribe(); }

void ChallengeProgressionManager::Initialize() {
    auto* timeService = RacingServices::Get<ValidatedTimeService>();
    if (timeService == nullptr) return;
    timeService->OnNewDayRefreshed().Add(Tamsel::Delegate<void()>(this, &ChallengeProgressionManager::OnNewDay));
    m_Subscribed = true;
}

void ChallengeProgressionManager::CleanUp() { Unsubscribe(); }

void ChallengeProgressionManager::Unsubscribe() {
    if (!m_Subscribed) return;
    m_Subscribed = false;
    if (auto* timeService = RacingServices::Get<ValidatedTimeService>())
        timeService->OnNewDayRefreshed().Remove(Tamsel::Delegate<void()>(this, &ChallengeProgressionManager::OnNewDay));
}

BaseChallengeManager* ChallengeProgressionManager::GetChallengeManager(GameEnums::eChallengeType type) {
    switch (type) {
        case GameEnums::eChallengeType::PUZZLE:
            return &m_PuzzleManager;
        case GameEnums::eChallengeType::RACE_CHALLENGE:
            return &m_RaceChallengeManager;
        default:
            return nullptr;
    }
}

void ChallengeProgressionManager::ForceCompleteFtux() {
    m_FtuxCompleted = true;
    m_PuzzleManager.OnNewDay();
    m_RaceChallengeManager.OnNewDay();
}

void ChallengeProgressionManager::OnNewDay() {
    m_PuzzleManager.OnNewDay();
    m_RaceChallengeManager.OnNewDay();
}

}  // namespace Tamsel::Racing
