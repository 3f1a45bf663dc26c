// The new-lap portal's bookkeeping, apart from its scene objects: each human
// player's portal runs from the moment the player's car crosses the
// vortex-trigger line before its last lap until it reaches the finish line,
// and is driven by the car's ratio over the portal's stretch of the finish
// line's straight piece. Each player's mask container moves to its end
// anchor once per portal, so two players' portals never share that step.
#pragma once

#include <optional>
#include <set>

#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

class NewLapPortalProgress {
public:
    using ePlayerID = GameEnums::ePlayerID;

    /// The screen mask's scale with the portal hidden, at its start and at its end.
    static constexpr float DEFAULT_SCREEN_SPACE_MASK_SHADER_SCALE = 1000.0f;
    static constexpr float SCREEN_SPACE_MASK_INITIAL_SCALE = 100.0f;
    static constexpr float SCREEN_SPACE_MASK_FINAL_SCALE = 0.0f;

    /// The portal's stretch as ratios on the straight piece's path.
    void SetRatios(float startRatio, float endRatio);
    float StartRatio() const { return m_StartRatio; }
    float EndRatio() const { return m_EndRatio; }

    /// The car's progress over the stretch, 0..1; none when the stretch is empty (equal ratios).
    std::optional<float> GetProgress(float carTrackRatio) const;
    /// The screen mask's scale at a progress: 100 to 0 with the out-cubic ease.
    static float GetScreenMaskScale(float progress);

    /// A portal starts for the player: the player's mask container has not moved yet.
    void Start(ePlayerID player);
    /// True once per portal of the player: its mask container moves to the end anchor now.
    bool TryMarkMaskContainerMoved(ePlayerID player);
    bool IsMaskContainerMoved(ePlayerID player) const { return m_MovedMaskContainers.count(player) > 0; }
    bool IsRunning(ePlayerID player) const { return m_RunningPortals.count(player) > 0; }
    /// The player's portal ends (reached the finish line, or reset).
    void Reset(ePlayerID player);
    /// Every portal ends (a race starts).
    void ResetAll();

private:
    float m_StartRatio = 0.0f;
    float m_EndRatio = 0.0f;
    std::set<ePlayerID> m_RunningPortals;
    std::set<ePlayerID> m_MovedMaskContainers;
};

}  // namespace Tamsel::Racing
