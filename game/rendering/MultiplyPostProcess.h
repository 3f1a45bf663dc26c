// A fade of a view's image: once started, it multiplies every channel by a
// ratio that runs from 1 to 0 over 0.3 s through its material's multiply
// pass ("_MultiplyRatio"), then leaves the view's chain.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "game/rendering/PostProcessEffect.h"

namespace Engine {
class Material;
}

namespace Tamsel::Racing::Rendering::PostProcess {

class MultiplyPostProcess : public PostProcessEffect {
public:
    static constexpr std::string_view COLOUR_MULTIPLY_PROPERTY_NAME = "_MultiplyRatio";
    static constexpr float COLOUR_MULTIPLY_FADE_TIME = 0.3f;
    /// The multiply pass's shader, a program of our own.
    static constexpr std::string_view SHADER_NAME = "TamselRacing/PostProcess/Multiply";

    /// Registers the multiply pass's shader (once per run).
    static void RegisterShader();

    /// Ratio 1, on the view's chain once, fading to 0; off the chain at the end.
    void StartEffect();
    Engine::RenderTexture* RenderPostProcessEffect(Engine::Camera* camera, Engine::RenderTexture* source,
                                                   Engine::RenderTexture* destination) override;

    float MultiplyRatio() const { return m_MultiplyRatio; }
    void SetMultiplyRatio(float ratio) { m_MultiplyRatio = ratio; }
    void SetMaterial(std::shared_ptr<Engine::Material> material) { m_Material = std::move(material); }
    void SetCamera(PostProcessCamera* camera) { m_Camera = camera; }

    static void DescribeFields(Engine::FieldTable<MultiplyPostProcess>& fields);

protected:
    void OnDestroy() override { m_Fade.Kill(); }

private:
    std::shared_ptr<Engine::Material> m_Material;  // the multiply pass
    Engine::Ref<PostProcessCamera> m_Camera;       // the view it fades
    float m_MultiplyRatio = 0.0f;
    Engine::Tweening::Tween m_Fade;  // the running fade
};

}  // namespace Tamsel::Racing::Rendering::PostProcess
