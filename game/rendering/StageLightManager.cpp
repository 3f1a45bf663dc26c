#include "game/rendering/StageLightManager.h"

#include "engine/render/Shader.h"

namespace Tamsel::Racing {

void StageLightManager::ResetGlobalValues() {
    Engine::Shader::SetGlobalFloat(SPECULAR_LIGHT_2_INTENSITY, 0.0f);
    Engine::Shader::SetGlobalFloat(SPECULAR_LIGHT_3_INTENSITY, 0.0f);
}

}  // namespace Tamsel::Racing
