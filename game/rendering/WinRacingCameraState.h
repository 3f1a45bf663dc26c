// The camera of a won race: it circles the car while the race view fades to
// black and its lens widens to 170 degrees, faster on a point-to-point race
// than on a looping one. Nothing replaces it for the rest of the race.
#pragma once

#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "game/rendering/CinematicCameraState.h"

namespace Tamsel::Racing {

class WinRacingCameraState : public CinematicCameraState {
public:
    static constexpr float END_FOV = 170.0f;
    static constexpr float LOOPING_TRACK_ZOOM_DURATION = 1.5f;
    static constexpr float POINT_TO_POINT_ZOOM_DURATION = 0.75f;
    static constexpr std::string_view CANNOT_FIND_START_CAM_ANCHOR_WARNING = "Cannot find the start camera anchor";
    static constexpr std::string_view CANNOT_FIND_FINISH_CAM_ANCHOR_WARNING = "Cannot find the finish camera anchor";

    void StartState() override;
    void CleanUp() override;
    void UpdateFOV() override {}

    static void DescribeFields(Engine::FieldTable<WinRacingCameraState>& /*fields*/) {}

private:
    Engine::Tweening::Tween m_FOVTween;  // the lens widening
};

}  // namespace Tamsel::Racing
