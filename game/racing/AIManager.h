// The scene service of the AI opponents.
// Stand-in: the opponents' driving.
// It holds only what the stage relies on so far: the per-frame update the
// stage drives with its own frame time, which advances every registered
// opponent.
#pragma once

#include <vector>

#include "engine/Delegate.h"
#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

class AIManager : public IRacingService {
public:
    using Opponent = Tamsel::Delegate<void(float)>;

    AIManager() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::AIManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::AIManager; }
    void Initialize() override {}
    void CleanUp() override { m_Opponents.clear(); }

    /// The per-frame update of the AI opponents.
    void UpdateManager(float deltaTime) {
        // By index: an opponent may join or leave during the pass.
        for (std::size_t i = 0; i < m_Opponents.size(); ++i) m_Opponents[i](deltaTime);
    }

    void AddOpponent(Opponent opponent) { m_Opponents.push_back(std::move(opponent)); }
    void RemoveOpponent(const Opponent& opponent) { std::erase(m_Opponents, opponent); }

private:
    std::vector<Opponent> m_Opponents;
};

}  // namespace Tamsel::Racing
