/*
 * Drives a fade by tweening one ratio that the render callback copies into a material just before
 * each blit. StartEffect puts the callback on the camera and starts the tween, and the tween's
 * completion takes the callback off again. The shader registered here does the arithmetic per
 * pixel, so tween, callback and shader meet only in m_MultiplyRatio and the property named by
 * COLOUR_MULTIPLY_PROPERTY_NAME.
 */
#include "game/rendering/MultiplyPostProcess.h"

#include <string>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace Tamsel::Racing::Rendering::PostProcess {

void MultiplyPostProcess::DescribeFields(Engine::FieldTable<MultiplyPostProcess>& fields) {
    fields.Field("m_Material", &MultiplyPostProcess::m_Material);
    fields.Field("m_Camera", &MultiplyPostProcess::m_Camera);
    fields.Field("m_MultiplyRatio", &MultiplyPostProcess::m_MultiplyRatio);
}

void MultiplyPostProcess::RegisterShader() {
    Engine::Shader::Description multiply;
    multiply.name = std::string(SHADER_NAME);
    multiply.properties = {
        {"_MainTex", Engine::ShaderPropertyType::Texture, {}, "white"},
        {std::string(COLOUR_MULTIPLY_PROPERTY_NAME), Engine::ShaderPropertyType::Float, {1, 0, 0, 0}, ""},
    };
    multiply.tags = {{"RenderType", "Opaque"}};
    multiply.program.fragment = [](const Engine::FragmentInput& input) {
        // Without a material the factor is 1, which leaves the colour unchanged.
        const float ratio = input.material != nullptr ? input.material->GetFloat(COLOUR_MULTIPLY_PROPERTY_NAME) : 1.0f;
        const Engine::Color c = input.baseColor;
        // Alpha is scaled with the colour: at ratio 0.5, (0.8, 0.4, 0.2, 1) becomes (0.4, 0.2,
        // 0.1, 0.5).
        return Engine::Color(c.r * ratio, c.g * ratio, c.b * ratio, c.a * ratio);
    };
    Engine::Shader::Register(std::move(multiply));
}

void MultiplyPostProcess::StartEffect() {
    // Set before the callback is added, so a restart does not draw with the ratio an earlier fade
    // left behind.
    m_MultiplyRatio = 1.0f;
    PostProcessCamera* camera = m_Camera.get();
    if (camera != nullptr) camera->AddOnRenderImageAction(RenderImageAction());
    using namespace Engine::Tweening;
    // An earlier fade still running would otherwise write the same ratio as the new one.
    m_Fade.Kill();
    m_Fade = Tweens::To<float>([this] { return m_MultiplyRatio; }, [this](float ratio) { m_MultiplyRatio = ratio; },
                               0.0f, COLOUR_MULTIPLY_FADE_TIME)
                 .SetUpdate(UpdateType::Manual)
                 .SetTarget(static_cast<const Engine::Object*>(this))
                 .OnComplete([this] {
                     // The camera is looked up again because it may have gone while the fade ran.
                     if (PostProcessCamera* fading = m_Camera.get())
                         fading->RemoveOnRenderImageAction(RenderImageAction());
                 });
}

Engine::RenderTexture* MultiplyPostProcess::RenderPostProcessEffect(Engine::Camera* /*camera*/,
                                                                    Engine::RenderTexture* source,
                                                                    Engine::RenderTexture* destination) {
    // Without a material the image is copied unchanged, so destination is still filled for
    // whatever reads it next.
    if (m_Material != nullptr) {
        m_Material->SetFloat(COLOUR_MULTIPLY_PROPERTY_NAME, m_MultiplyRatio);
        Engine::Graphics::Blit(source, destination, m_Material.get());
    } else {
        Engine::Graphics::Blit(source, destination);
    }
    return destination;
}

}  // namespace Tamsel::Racing::Rendering::PostProcess
