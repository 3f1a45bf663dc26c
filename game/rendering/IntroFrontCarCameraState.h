// The race intro's second shot: the car seen from the front at the start
// line. For player one the shot is revealed through the race HUD's mask,
// which shrinks from 100 to 0 over a second while the main camera draws into
// a texture the mask shows; then the main camera draws to the screen again
// and the pan camera goes off. Without the HUD the main camera comes on at
// once.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/rendering/RacingCameraState.h"

namespace Engine {
class Camera;
class Renderer;
class RenderTexture;
}  // namespace Engine

namespace Tamsel::Racing {

class IntroFrontCarCameraState : public RacingCameraState {
public:
    static constexpr std::string_view SHADER_SCALE = "_Scale";
    static constexpr int MIN_WIDTH = 1024;
    static constexpr int MAX_WIDTH = 2048;
    static constexpr float RATIO_INCREASE_WIDTH = 1.7f;
    static constexpr float MASK_FULL_SCALE = 100.0f;
    static constexpr float MASK_DURATION = 1.0f;

    float m_TimeToNextIntroState = 4.0f;
    Engine::Ref<Engine::Camera> m_MainCamera;
    Engine::Ref<Engine::Camera> m_PanCamera;

    void StartState() override;
    void UpdateState(float deltaTime) override;
    void EndState() override;
    void CleanUp() override;

    /// The main camera draws to the screen again; the mask and the pan camera go off.
    void SwapCameras();
    bool HoldsRenderTexture() const { return m_RenderTexture != nullptr; }
    Engine::Renderer* ScaleMask() const { return m_RalluxScaleMask.get(); }

    static void DescribeFields(Engine::FieldTable<IntroFrontCarCameraState>& fields);

private:
    ManualUpdateTimer m_NextStateTimer;                      // the shot's length
    std::shared_ptr<Engine::RenderTexture> m_RenderTexture;  // the main camera's target during the reveal
    Engine::Ref<Engine::Renderer> m_RalluxScaleMask;         // the HUD's mask
    Engine::Tweening::Tween m_MaskTween;                     // the mask's shrinking
};

}  // namespace Tamsel::Racing
