// The boost vignette of a racing camera: a speed-line quad whose frames
// cycle in race time, and circles that grow one after another across the
// screen, faded in and out together.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Engine {
class Material;
class Renderer;
class Texture;
}  // namespace Engine

namespace Tamsel::Racing {

class RacingVignettesHandler : public Engine::Behaviour {
public:
    static constexpr std::string_view COLOR_KEY = "_Color";
    static constexpr std::string_view ALPHA_KEY = "_AlphaMultiplier";
    static constexpr std::string_view TEXTURE_KEY = "_MainTex";
    static constexpr float DELAY_BETWEEN_CIRCLES = 0.15f;
    static constexpr float CIRCLES_SCALE_DELAY = 0.75f;
    static constexpr float FADE_DELAY = 0.5f;
    static constexpr Engine::Vector3 MIN_CIRCLE_SIZE{500.0f, 500.0f, 1.0f};
    static constexpr Engine::Vector3 MAX_CIRCLE_SIZE{5000.0f, 5000.0f, 1.0f};

    /// The speed-line quad (may be absent).
    Engine::Ref<Engine::Renderer> m_BoostVignette;
    std::vector<Engine::Ref<Engine::Renderer>> m_CircleVignettes;
    /// The speed-line frames.
    std::vector<std::shared_ptr<Engine::Texture>> m_AnimatedTexturesPool;
    float m_SpeedLinesTimePerFrame = 0.1f;

    void Initialize();
    void CleanUp();
    void ShowBoostVignettes(bool showCircleVignettes);
    void HideBoostVignettes();
    /// Drives the speed lines from the boost's strength, without circles or fades.
    void SetBoostIntensity(float intensity);
    void UpdateHandler(float deltaTime);
    bool IsBusy() const;

    int CurrentTextureIndex() const { return m_CurrentTextureIndex; }
    Engine::Material* SpeedLineMaterial() const { return m_CopiedMaterial.get(); }
    Engine::Material* CircleMaterial() const { return m_CopiedCircleMaterial.get(); }
    const ManualUpdateTimer& SpeedLineTimer() const { return m_SpeedLineTimer; }

    static void DescribeFields(Engine::FieldTable<RacingVignettesHandler>& fields);

protected:
    void OnDestroy() override { KillTweens(); }

private:
    void SetAlpha(float value);
    void SetSpeedlinesAlpha(float value);
    void SetCirclesAlpha(float value);
    void OnTimerDone();
    void OnBoostHidden();
    void KillTweens();
    void SetRenderersActive(bool active);
    float CurrentAlpha() const;

    std::shared_ptr<Engine::Material> m_CopiedMaterial;        // the speed lines' own copy
    std::shared_ptr<Engine::Material> m_CopiedCircleMaterial;  // one copy for every circle
    ManualUpdateTimer m_SpeedLineTimer{0.0f};
    int m_CurrentTextureIndex = 0;
    Engine::Tweening::Tween m_FadeTween;
    Engine::Tweening::Sequence m_CircleResizeTween;
};

}  // namespace Tamsel::Racing
