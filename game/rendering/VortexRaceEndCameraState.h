// The camera of a car crossing the finish into the end vortex: it looks at
// the end piece's "LookAt" point and follows a point that rises with the car
// along the piece's centre path, drawing nearer the lower the car is below
// the look point; a second camera placed at the piece's "VortexCameraAnchor"
// takes over at once, or, in a race from a puzzle, when the puzzle's finish
// line switches to it.
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/types/MinMax.h"
#include "game/rendering/RacingCameraState.h"

namespace Engine::Rig {
class Transposer;
}

namespace Tamsel::Racing {

class VortexRaceEndCameraState : public RacingCameraState {
public:
    static constexpr std::string_view LOOK_AT_NAME = "LookAt";
    static constexpr std::string_view VORTEX_CAMERA_ANCHOR_NAME = "VortexCameraAnchor";

    /// The point the camera follows.
    Engine::Ref<Engine::Transform> m_Follow;
    /// The transposer's follow offset z, from the car high up (Min) to the car far below the look point (Max).
    Types::MinMaxFloat m_CameraFollowOffsetRange;
    /// Looks into the vortex.
    Engine::Ref<Engine::Rig::VirtualCamera> m_VortexCamera;

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void EndState() override;
    void CancelState() override;
    void DisableCameraUpdate() override;
    void SetVirtualCameraLayer(int layer, int shakeLayer) override;
    void CreateLookAt() override;
    void DestroyLookAt() override { m_LookAt = nullptr; }
    void UpdateLookAtPosition(float /*deltaTime*/) override {}

    /// The vortex camera goes live over the state's own.
    void SwitchToVortexCamera();
    bool IsFromPuzzleMode() const { return m_IsFromPuzzleMode; }

    static void DescribeFields(Engine::FieldTable<VortexRaceEndCameraState>& fields);

private:
    void LowerVortexCamera();

    Engine::Ref<Engine::Rig::Transposer> m_Transposer;  // the virtual camera's body
    bool m_IsFromPuzzleMode = false;                    // the race came from a puzzle
};

}  // namespace Tamsel::Racing
