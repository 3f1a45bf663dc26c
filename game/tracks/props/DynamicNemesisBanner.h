// A roadside banner row that shows the special pieces' posters: its renderers
// take two materials alternately. The atlas offsets of each special piece's
// poster come in two layouts, by the piece's item id.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Tamsel::Racing {

class DynamicNemesisBanner : public Engine::Behaviour {
public:
    using TextureMap = std::map<std::string, Engine::Vector2, std::less<>>;

    /// The special pieces with a poster, by item id.
    static const std::vector<std::string>& NEMESIS_TRACKS();
    static const TextureMap& NEMESIS_TEXTURE_MAP_VERSION_A();
    static const TextureMap& NEMESIS_TEXTURE_MAP_VERSION_B();
    static const std::vector<std::string>& GENERIC_ASSETS();
    static const TextureMap& GENERIC_TEXTURE_MAP_VERSION_A();
    static const TextureMap& GENERIC_TEXTURE_MAP_VERSION_B();

    /// The renderers at even positions take the first material, those at odd positions the second.
    void SetBannersTexture(const std::shared_ptr<Engine::Material>& material1,
                           const std::shared_ptr<Engine::Material>& material2);

    std::vector<Engine::Ref<Engine::MeshRenderer>>& BannerMeshRenderers() { return m_BannersMeshRenderers; }

    static void DescribeFields(Engine::FieldTable<DynamicNemesisBanner>& fields);

private:
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_BannersMeshRenderers;
};

}  // namespace Tamsel::Racing
