// IDLE: the edges panel shows, the camera orbits under the player's finger
// and turns by itself after a moment, the first visit ever plays the
// showroom's introduction, and the back button lowers the car and closes
// the showroom.
#pragma once

#include <string_view>

#include "game/showroom/CarShowroomState.h"

namespace Tamsel::Racing {

class CarShowroomIdleState : public CarShowroomState {
public:
    static constexpr std::string_view INTRO_VOICEOVER = "ONBOARDING_SHOWROOM_INTRO_SEQUENCE";

    void StartState() override;
    void ShowStateUI() override;
    /// Leaves the showroom through the UI manager's back.
    void OnBackButtonFired() override;
    /// Also stops the current voice-over.
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<CarShowroomIdleState>& /*f*/) {}
};

}  // namespace Tamsel::Racing
