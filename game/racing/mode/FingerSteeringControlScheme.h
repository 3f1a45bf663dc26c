// Finger steering: a finger anywhere on the player's screen area slides
// sideways, and the sideways distance from where that finger went down sets
// the steering. The swipe width for full lock comes from the first
// screen-size entry that fits the display's physical size, times the
// player's steering sensitivity. Any finger's lift ends steering.
#pragma once

#include <map>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "game/racing/mode/VehicleControlScheme.h"

namespace Engine {
class BoxCollider;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class RaceControlsSettingsGameEvent;
namespace VehicleSelection {
class SwipeDetector;
}

class FingerSteeringControlScheme : public VehicleControlScheme {
public:
    static constexpr std::string_view HAS_PLAYED_STEERING_REACTION_VO_SAVE_KEY = "PlayedSteeringReactionVO";
    static constexpr std::string_view STEERING_REACTION_VO = "ONBOARDING_1ST_RACE_CHALLENGE_STEERING_REACTION";
    /// The onboarding step at which the first swipe earns the reaction voice-over.
    static constexpr int FIRST_PUZZLE_RACE_ACCELERATION_FTUX = 42;

    /// The swipe width on displays up to a physical size.
    struct ScreenSizeInputData {
        float m_MinimumScreenSize = -1.0f;                    // inches of diagonal; negative fits every display
        float m_ScreenWidthRatioForFullRangeOfMotion = 0.5f;  // screen width from full left to full right
        float ScreenWidthRatioForHalfRangeOfMotion() const { return m_ScreenWidthRatioForFullRangeOfMotion * 0.5f; }
        static void DescribeFields(Engine::FieldTable<ScreenSizeInputData>& f);
    };

    // --- Set with the scene
    std::vector<ScreenSizeInputData> m_ScreenSizeInputDatas;       // first fitting entry wins
    Engine::Ref<VehicleSelection::SwipeDetector> m_SwipeDetector;  // the touch area's swipes
    Engine::Ref<Engine::BoxCollider> m_SwipeCollider;              // the swipe detector's touch area
    Engine::Ref<Engine::Transform> m_DebugInputBackground;         // optional debug bar
    Engine::Ref<Engine::Transform> m_DebugInputNode;               // optional debug marker

    bool IsTouching() const override;
    void Initialize() override;
    void CleanUp() override;
    void SetTouchesActive(bool active) override;
    void UpdateControlScheme(float deltaTime) override;

    /// The chosen entry's full-range ratio times the sensitivity.
    float ScreenWidthRatioFullRange() const;
    float ScreenWidthRatioHalfRange() const { return ScreenWidthRatioFullRange() * 0.5f; }
    float SteeringSensitivityMultiplier() const { return m_SteeringSensitivityMultiplier; }
    const ScreenSizeInputData& CurrentScreenSizeInputData() const { return m_CurrentScreenSizeInputData; }

    static void DescribeFields(Engine::FieldTable<FingerSteeringControlScheme>& f);

private:
    void OnSwipeBegan(const Input::TouchEvent& touch);
    void OnSwipeMoved(const Input::TouchEvent& touch, Engine::Vector2 step);
    void OnSwipeEnded(const Input::TouchEvent& touch, Engine::Vector2 momentum);
    void OnTouchEnded(const Input::TouchEvent& touch);
    void EndSteering();
    void OnRaceControlsSettings(RaceControlsSettingsGameEvent& event);
    void ChooseScreenSizeInputData();
    void ShowDebugVisuals(bool show) const;
    void UpdateDebugVisuals(const Input::TouchEvent& touch) const;

    ScreenSizeInputData m_CurrentScreenSizeInputData;                 // the entry chosen for this display
    float m_SteeringSensitivityMultiplier = 1.0f;                     // the player's saved sensitivity
    std::map<int, Engine::Vector3> m_TouchIDToInitialTouchPositions;  // where each finger went down, pixels
    bool m_HasPlayedSteeringVO = false;                               // the reaction voice-over was played once
};

}  // namespace Tamsel::Racing
