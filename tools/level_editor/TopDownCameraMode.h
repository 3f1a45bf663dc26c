// The top-down camera of the level editors: the builder camera looks
// straight down (rotation 90 about x) on the playable width of the level,
// framed so that it sees (the larger of the override width and 14) x 10 + 10
// units at minimum zoom, centred on the middle of the playable columns.
// Switching it off gives the camera, its virtual camera and its follow target
// their angles back and the builder camera its default framing.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing::LevelEditor {

class TopDownCameraMode : public Engine::Behaviour {
public:
    static constexpr float TOP_DOWN_ANGLE = 90.0f;
    static constexpr int MIN_FRAMED_COLUMNS = 14;
    static constexpr float COLUMN_WIDTH = 10.0f;
    static constexpr float FRAME_MARGIN = 10.0f;
    /// The builder's node that the camera rig follows.
    static constexpr std::string_view FOLLOW_TARGET_NODE = "CameraTarget";

    /// The world width seen at minimum zoom for an override width (8 -> 150, 20 -> 210).
    static float CameraWidthAtMinimumZoom(int overrideWidth);

    void Initialize();
    void CleanUp() {}
    void EnableMode();
    void DisableMode();

    bool IsModeEnabled() const { return m_ModeEnabled; }

    static void DescribeFields(Engine::FieldTable<TopDownCameraMode>& f);

private:
    void SetUpTopDownCamera();

    Engine::Ref<Engine::GameObject> m_TopDownOnButton;   // the ON button of the mode's pair
    Engine::Ref<Engine::GameObject> m_TopDownOffButton;  // its OFF button
    Engine::Vector3 m_OriginalCameraLocalEulerAngles;
    Engine::Vector3 m_OriginalFollowTargetLocalEulerAngles;
    bool m_ModeEnabled = false;
};

}  // namespace Tamsel::Racing::LevelEditor
