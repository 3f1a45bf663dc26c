// Gives each of its renderers a material picked at random from its variants
// when it is created, so that repeated scenery does not look tiled.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tamsel::Racing {

class TextureTilingRandomizer : public Engine::Behaviour {
public:
    void Awake() override { RandomizeTextureOffset(); }
    /// Every renderer takes a uniformly random variant; without variants they keep theirs.
    void RandomizeTextureOffset();

    static void DescribeFields(Engine::FieldTable<TextureTilingRandomizer>& f);

    std::vector<std::shared_ptr<Engine::Material>> m_RandomizedMaterials;
    std::vector<Engine::Ref<Engine::Renderer>> m_Renderers;
};

}  // namespace Tamsel::Racing
