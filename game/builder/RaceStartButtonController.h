// A race button that shows how far the track is from being raceable: a fill
// gauge rises with the race path's length at one full gauge per second, a
// pink and green glow fades in while it rises, and a full gauge turns the
// button to its ready look with a white flash and a pulse ring and lets it be
// pressed. A track that stops being raceable shrinks it back to its unready
// look. Its owner starts it with Initialize and stops it with CleanUp.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

/// The gauge: its fill renderer's "_Cutoff", 0 to 1, on a private material copy.
class TrackLengthIndicator : public Engine::Behaviour {
public:
    static constexpr std::string_view SHADER_CUTOFF_KEYWORD = "_Cutoff";
    static constexpr float MAX_RATIO = 1.0f;
    static constexpr float MIN_RATIO = 0.0f;

    /// Once: the fill renderer gets its own copy of its material, at 0.
    void Initialize();
    /// Clamped to 0..1 (with a material copy only).
    void SetRatio(float ratio);
    void CleanUp();
    float CurrentRatio() const { return m_CurrentRatio; }
    void SetFillMeterRenderer(Engine::Renderer* renderer);

    static void DescribeFields(Engine::FieldTable<TrackLengthIndicator>& f);

private:
    Engine::Ref<Engine::Renderer> m_FillMeterRenderer;
    std::shared_ptr<Engine::Material> m_MaterialCopy;
    float m_CurrentRatio = 0.0f;
    bool m_HasInitialized = false;
};

class RaceStartButtonController : public Engine::Behaviour {
public:
    static constexpr std::string_view START_RACE_BUTTON_OFF = "RaceButton_OFF";
    static constexpr std::string_view START_RACE_BUTTON_ON = "RaceButton_ON";
    static constexpr std::string_view START_RACE_ICON_OFF = "RaceIcon_OFF";
    static constexpr std::string_view START_RACE_ICON_ON = "RaceIcon_ON";
    static constexpr float GLOW_MAX_RATIO = 1.0f;
    static constexpr float GLOW_MIN_RATIO = 0.0f;
    static constexpr float TRACK_LENGTH_MAX_RATIO = 1.0f;
    static constexpr float INITIAL_PULSE_SCALE = 150.0f;
    static constexpr float END_PULSE_SCALE = 700.0f;

    /// Starts the gauge, copies the effect materials (alpha 0), listens to
    /// the race configuration and disables the race button.
    void Initialize();
    void CleanUp();
    /// Ends the running tweens at once, with their callbacks.
    void CompleteAllTweens();
    void IncreaseRatio(float ratio);
    void DecreaseRatio(float ratio);
    /// Reads the race configuration's target and moves the gauge towards it.
    void OnRaceConfigurationUpdated();

    float CurrentTrackRatio() const { return m_CurrentTrackRatio; }
    float CurrentGlowRatio() const { return m_CurrentGlowRatio; }
    bool IsReady() const { return m_IsReady; }
    TrackLengthIndicator* Indicator() const { return m_TrackLengthIndicator.get(); }

    void SetParts(TrackLengthIndicator* indicator, UI::UIButton* button);

    static void DescribeFields(Engine::FieldTable<RaceStartButtonController>& f);

private:
    static float TargetRatio();
    void SetGaugeTarget(float ratio);
    void SetGlowTarget(float ratio);
    void OnGaugeTweenDone();
    void ShowReady();
    void ShowUnready();
    void SetButtonLook(std::string_view sprite, std::string_view icon);
    void PlaceFinishLine();
    void SetAlpha(const std::shared_ptr<Engine::Material>& material, float alpha);
    std::shared_ptr<Engine::Material> CopyMaterial(Engine::Renderer* renderer);

    Engine::Ref<TrackLengthIndicator> m_TrackLengthIndicator;
    Engine::Ref<UI::UIButton> m_RaceStartButton;
    Engine::Ref<Engine::Renderer> m_GreenGlow;
    Engine::Ref<Engine::Renderer> m_PinkGlow;
    Engine::Ref<Engine::Renderer> m_WhiteGlow;
    Engine::Ref<Engine::Renderer> m_PulseEffect;
    std::shared_ptr<Engine::Material> m_GreenGlowDuplicateMaterial;
    std::shared_ptr<Engine::Material> m_PinkGlowDuplicateMaterial;
    std::shared_ptr<Engine::Material> m_WhiteGlowDuplicateMaterial;
    std::shared_ptr<Engine::Material> m_PulseEffectDuplicateMaterial;
    Engine::Tweening::Tween m_TrackLengthTweener;
    Engine::Tweening::Sequence m_ButtonScaleSequence;
    Engine::Tweening::Tween m_GlowEffectTweener;
    float m_CurrentTrackRatio = 0.0f;
    float m_CurrentGlowRatio = 0.0f;
    bool m_IsReady = false;
    bool m_IsListening = false;
};

}  // namespace Tamsel::Racing
