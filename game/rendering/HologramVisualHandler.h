// One player's lap-count hologram over the start piece or the finish line: a
// large number in the track scene announcing the lap the player starts when
// crossing the piece next. When the player crosses into a new lap, the number
// is replaced by a copy in the interface at the same screen point, which a
// keyframed sequence carries towards the race interface, with the
// lap-counter sound. The piece's lap-count component owns and drives it.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/framework/enums/GameEnums.h"

namespace Engine {
class Director;
class Transform;
}  // namespace Engine

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class GameSceneContext;
class IPlayerVehicles;
class RacingModeCameraController;

class HologramVisualHandler : public Engine::Behaviour {
public:
    using ePlayerID = GameEnums::ePlayerID;

    /// Hides both numbers, records the interface copy's resting pose and
    /// listens to the end of its sequence.
    void Initialize();
    void CleanUp();
    /// Shows the lap when the player id is its own.
    void SetLapCount(ePlayerID playerId, int lapsCompleted, int totalLaps);
    /// During lap n the number n + 1; nothing during the last lap.
    void ShowLapNumber(int lapsCompleted, int totalLaps);
    /// Swaps the game-space number for its interface copy at the same screen
    /// point and plays the copy's sequence and the lap-counter sound.
    void PlayUIShowAnimationEffect();
    /// The interface copy back to its resting pose, hidden.
    void ProcessNewLapUIAnimationCompleted();
    /// The number 0, both hidden.
    void ResetHandler();
    void UpdateHologram(float /*deltaTime*/) {}

    ePlayerID PlayerID() const { return m_PlayerID; }
    void SetPlayerID(ePlayerID playerId) { m_PlayerID = playerId; }
    Engine::Transform* UIVisualContainer() const { return m_UISpaceVisualContainer.get(); }
    Engine::Transform* UISpaceVisualContainer() const { return m_UISpaceVisualContainer.get(); }
    Engine::Transform* GameSpaceVisualContainer() const { return m_GameSpaceVisualContainer.get(); }
    /// The numbers, their containers and the interface sequence, for a handler built in code.
    void SetVisuals(Sprites::TamselSprite* gameSpaceSprite, Engine::Transform* gameSpaceContainer,
                    Sprites::TamselSprite* uiSpaceSprite, Engine::Transform* uiSpaceContainer,
                    Engine::Director* uiDirector);
    Sprites::TamselSprite* GameSpaceLapSprite() const { return m_GameSpaceLapSprite.get(); }
    Sprites::TamselSprite* UISpaceLapSprite() const { return m_UISpaceLapSprite.get(); }
    Engine::Director* UITimelineDirector() const { return m_UITimelineDirector.get(); }
    /// Raised with the handler when the interface sequence has finished (at
    /// once when there is no sequence).
    Tamsel::Event<HologramVisualHandler*>& OnUIShowAnimDone() { return m_OnUIShowAnimDone; }

    // What the handler did (for the tools and the tests).
    bool IsInitialized() const { return m_IsInitialized; }
    int LapCountUpdates() const { return m_LapCountUpdates; }
    int ShowEffectsPlayed() const { return m_ShowEffectsPlayed; }
    int Resets() const { return m_Resets; }
    int NewLapAnimationsCompleted() const { return m_NewLapAnimationsCompleted; }

    static void DescribeFields(Engine::FieldTable<HologramVisualHandler>& fields);

private:
    void OnTimelineFinished(Engine::Director* director);
    void RestUIContainer();
    const RacingModeCameraController* PlayerCameraController() const;
    static void SetActive(Engine::Transform* container, bool active);

    ePlayerID m_PlayerID = ePlayerID::PLAYER_ONE;             // whose laps it shows
    Engine::Ref<Sprites::TamselSprite> m_GameSpaceLapSprite;  // the number in the track scene
    Engine::Ref<Engine::Transform> m_GameSpaceVisualContainer;
    Engine::Ref<Sprites::TamselSprite> m_UISpaceLapSprite;  // the copy the interface camera draws
    Engine::Ref<Engine::Transform> m_UISpaceVisualContainer;
    Engine::Ref<Engine::Director> m_UITimelineDirector;  // plays the interface animation
    Engine::Vector3 m_InitialUIVisualContainerLocalScale{1.0f, 1.0f, 1.0f};
    Engine::Vector3 m_InitialUIVisualContainerLocalPosition;
    GameSceneContext* m_RacingModeContext = nullptr;    // the race's scene context, when there is one
    const IPlayerVehicles* m_VehicleManager = nullptr;  // the scene's cars, when it has them
    Tamsel::Event<HologramVisualHandler*> m_OnUIShowAnimDone;
    bool m_IsInitialized = false;
    int m_LapCountUpdates = 0;
    int m_ShowEffectsPlayed = 0;
    int m_Resets = 0;
    int m_NewLapAnimationsCompleted = 0;
};

}  // namespace Tamsel::Racing
