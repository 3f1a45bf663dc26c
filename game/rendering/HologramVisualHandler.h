// One player's lap-count hologram over the start piece or the finish line.
// Stand-in: the hologram's visuals, its keyframed interface-space animation and the lap-counter sound.
// It keeps what the hologram component asks of it: the player it shows, the
// lap count shown, and its interface-show effect, which reports done at once
// (there is no animation yet).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/enums/GameEnums.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class HologramVisualHandler : public Engine::Behaviour {
public:
    using ePlayerID = GameEnums::ePlayerID;

    void Initialize() { m_IsInitialized = true; }
    void CleanUp();
    /// Shows the lap when the player id is its own.
    void SetLapCount(ePlayerID playerId, int lapsCompleted, int totalLaps);
    void ResetHandler();
    /// Moves the hologram into interface space and reports the show done.
    void PlayUIShowAnimationEffect();
    void UpdateHologram(float /*deltaTime*/) {}
    void ProcessNewLapUIAnimationCompleted() { ++m_NewLapAnimationsCompleted; }

    ePlayerID PlayerID() const { return m_PlayerID; }
    void SetPlayerID(ePlayerID playerId) { m_PlayerID = playerId; }
    Engine::Transform* UISpaceVisualContainer() const { return m_UISpaceVisualContainer.get(); }
    Tamsel::Event<HologramVisualHandler*>& OnUIShowAnimDone() { return m_OnUIShowAnimDone; }

    bool IsInitialized() const { return m_IsInitialized; }
    int ShownLap() const { return m_ShownLap; }
    int ShownTotalLaps() const { return m_ShownTotalLaps; }
    int LapCountUpdates() const { return m_LapCountUpdates; }
    int ShowEffectsPlayed() const { return m_ShowEffectsPlayed; }
    int Resets() const { return m_Resets; }
    int NewLapAnimationsCompleted() const { return m_NewLapAnimationsCompleted; }

    static void DescribeFields(Engine::FieldTable<HologramVisualHandler>& fields);

private:
    ePlayerID m_PlayerID = ePlayerID::PLAYER_ONE;
    Engine::Ref<Engine::Transform> m_UISpaceVisualContainer;
    Tamsel::Event<HologramVisualHandler*> m_OnUIShowAnimDone;
    bool m_IsInitialized = false;
    int m_ShownLap = 0;
    int m_ShownTotalLaps = 0;
    int m_LapCountUpdates = 0;
    int m_ShowEffectsPlayed = 0;
    int m_Resets = 0;
    int m_NewLapAnimationsCompleted = 0;
};

}  // namespace Tamsel::Racing
