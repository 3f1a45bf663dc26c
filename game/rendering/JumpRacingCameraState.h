// The camera over a jump: it follows the car's follow point, or the point
// behind a car that flies against its facing, and looks at where the car
// will come down; while that point stays put the view swings up to 2 units
// beyond it as the car closes in. A second flight during the jump brings in
// the double-jump camera.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/rendering/RacingCameraState.h"

namespace Engine::Rig {
class VirtualCamera;
}

namespace Tamsel::Racing {

class JumpRacingCameraState : public RacingCameraState {
public:
    /// Shown when the car starts a new flight during the jump; optional.
    Engine::Ref<Engine::Rig::VirtualCamera> m_DoubleJumpCam;

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void EndState() override;
    void CancelState() override;
    void DisableCameraUpdate() override;
    void SetVirtualCameraLayer(int layer, int shakeLayer) override;
    void UpdateLookAtPosition(float deltaTime) override;
    void OnDoubleJump() override;
    bool ProcessCameraOffsetExtensionOnUpdate() override;

    float JumpDistance() const { return m_JumpDistance; }
    /// Picks the follow point by the flight's direction against the car's facing.
    void UpdateFollowAnchor();

    static void DescribeFields(Engine::FieldTable<JumpRacingCameraState>& fields);

protected:
    /// The point the camera looks toward (the predicted landing here).
    virtual Engine::Vector3 JumpLookPoint() const { return GetLookAtPosition(); }

private:
    float m_JumpDistance = 0.0f;               // horizontal distance to the look point when last measured
    Engine::Vector3 m_PreviousLookAtPosition;  // the last look point
};

}  // namespace Tamsel::Racing
