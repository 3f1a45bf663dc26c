// Edge-tap steering: the player's screen area split into a left and a right
// tap zone; holding one steers toward its side, harder the longer the hold
// lasts, and holding both goes straight.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/racing/mode/VehicleControlScheme.h"

namespace Engine {
class BoxCollider;
}

namespace Tamsel::Racing {

class EdgeTapZone;

class EdgeTapControlScheme : public VehicleControlScheme {
public:
    // --- Set with the scene
    Engine::Ref<EdgeTapZone> m_LeftEdge;
    Engine::Ref<EdgeTapZone> m_RightEdge;
    Engine::Ref<Engine::BoxCollider> m_LeftSideCollider;   // the left zone's touch area
    Engine::Ref<Engine::BoxCollider> m_RightSideCollider;  // the right zone's touch area

    bool IsTouching() const override;
    /// The zones with this player, the colliders laid out over the player's area,
    /// the zones' events and the car's grace period.
    void Initialize() override;
    void CleanUp() override;
    void SetTouchesActive(bool active) override;
    /// The zones' holds, then the ratio grown by the longer hold's time over the
    /// car's maximum held time, once per update, and the car's steering target.
    void UpdateControlScheme(float deltaTime) override;

    static void DescribeFields(Engine::FieldTable<EdgeTapControlScheme>& f);

private:
    void OnZoneInputBegan();
    void OnZoneInputEnded();
};

}  // namespace Tamsel::Racing
