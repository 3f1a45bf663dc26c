#include "framework/flow_ui/text/TextClippingShaders.h"

#include "engine/render/Material.h"

namespace Tamsel::UI::Components::Text {

namespace {
constexpr float kUnclippedLimit = 1.0e9f;  // the limits' defaults: nothing is clipped

Engine::Shader::Description ClippingShaderDescription(std::string_view name) {
    Engine::Shader::Description d = TextClippingShaders::UnlitTransparentDescription(name);
    d.properties.push_back({std::string(TextClippingShaders::POSITION_TOP),
                            Engine::ShaderPropertyType::Float,
                            {kUnclippedLimit, 0, 0, 0},
                            ""});
    d.properties.push_back({std::string(TextClippingShaders::POSITION_BOTTOM),
                            Engine::ShaderPropertyType::Float,
                            {-kUnclippedLimit, 0, 0, 0},
                            ""});
    d.program.fragment = [](const Engine::FragmentInput& input) {
        Engine::Color color = input.baseColor;
        const float y = input.worldPosition.y;
        if (y > input.material->GetFloat(TextClippingShaders::POSITION_TOP) ||
            y < input.material->GetFloat(TextClippingShaders::POSITION_BOTTOM))
            color.a = 0.0f;
        return color;
    };
    return d;
}
}  // namespace

Engine::Shader::Description TextClippingShaders::UnlitTransparentDescription(std::string_view name) {
    Engine::Shader::Description d;
    d.name = std::string(name);
    d.renderQueue = 3000;
    d.zWrite = false;
    d.cull = Engine::CullMode::Off;
    d.tags["RenderType"] = "Transparent";
    d.tags["Queue"] = "Transparent";
    d.properties = {{"_MainTex", Engine::ShaderPropertyType::Texture, {}, "white"},
                    {"_Color", Engine::ShaderPropertyType::Color, {1, 1, 1, 1}, ""}};
    return d;
}

void TextClippingShaders::Register() {
    Engine::Shader::Register(ClippingShaderDescription(TEXT_SHADER));
    Engine::Shader::Register(ClippingShaderDescription(IMAGE_SHADER));
}

}  // namespace Tamsel::UI::Components::Text
