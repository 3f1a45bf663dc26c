/*
 * Builds a new description on every call and returns it by value, so a caller can extend its own
 * without changing another's.
 */
#include "game/framework/rendering/TransparentShader.h"

#include <string>

namespace Tamsel::Racing {

Engine::Shader::Description TransparentShaderDescription(std::string_view name) {
    Engine::Shader::Description description;
    description.name = std::string(name);
    description.renderQueue = 3000;
    // Without depth writes, a see-through surface does not hide what is drawn behind it later.
    description.zWrite = false;
    description.properties = {
        {"_Color", Engine::ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
        {"_MainTex", Engine::ShaderPropertyType::Texture, {}, "white"},
    };
    description.tags = {{"RenderType", "Transparent"}, {"Queue", "Transparent"}};
    return description;
}

}  // namespace Tamsel::Racing
