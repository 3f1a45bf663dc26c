/*
 * Builds shader descriptions in two layers: a plain unlit transparent one, and on top of it a
 * clipping one that adds two float limits and a fragment function. The fragment function reads the
 * limits from the material for each fragment, so they can be changed on a material without
 * registering the shader again. Registration offers the two height-clipping variants by name.
 */
#include "framework/flow_ui/text/TextClippingShaders.h"

#include "engine/render/Material.h"

namespace Tamsel::UI::Components::Text {

namespace {
constexpr float kUnclippedLimit = 1.0e9f;  // the limits' defaults: nothing is clipped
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

Engine::Shader::Description TextClippingShaders::ClippingDescription(std::string_view name, bool clipsWidth) {
    Engine::Shader::Description d = UnlitTransparentDescription(name);
    // The defaults clip nothing: the top (or left) limit lies beyond the far
    // side of everything, the bottom (or right) one beyond the near side.
    const float firstLimit = clipsWidth ? -kUnclippedLimit : kUnclippedLimit;
    // With the defaults a height of 5 is neither above 1e9 nor below -1e9, so it stays visible.
    d.properties.push_back({std::string(POSITION_TOP), Engine::ShaderPropertyType::Float, {firstLimit, 0, 0, 0}, ""});
    d.properties.push_back(
        {std::string(POSITION_BOTTOM), Engine::ShaderPropertyType::Float, {-firstLimit, 0, 0, 0}, ""});
    // The flag is captured by value because the function is kept in the description and runs after
    // this call has returned.
    d.program.fragment = [clipsWidth](const Engine::FragmentInput& input) {
        Engine::Color color = input.baseColor;
        const float first = input.material->GetFloat(POSITION_TOP);
        const float second = input.material->GetFloat(POSITION_BOTTOM);
        // The limits themselves are still visible: with top 10 and bottom 2, heights 10 and 2 are
        // drawn, 11 and 1 are hidden.
        const bool outside = clipsWidth ? input.worldPosition.x < first || input.worldPosition.x > second
                                        : input.worldPosition.y > first || input.worldPosition.y < second;
        if (outside) color.a = 0.0f;
        return color;
    };
    return d;
}

void TextClippingShaders::Register() {
    Engine::Shader::Register(ClippingDescription(TEXT_SHADER, false));
    Engine::Shader::Register(ClippingDescription(IMAGE_SHADER, false));
}

}  // namespace Tamsel::UI::Components::Text
