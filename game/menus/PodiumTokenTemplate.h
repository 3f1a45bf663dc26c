// A red-wheel token beside the podium: its renderer gets its own material,
// whose cut-off range is set once and whose cut-off follows the token's fill.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tamsel::Racing {

class PodiumTokenTemplate : public Engine::Behaviour {
public:
    static constexpr std::string_view CUTOFF_RANGE = "_CutoffRange";
    static constexpr std::string_view CUTOFF = "_Cutoff";

    // Set in the scene.
    Engine::Ref<Engine::Renderer> m_TokenRenderer;

    /// Gives the renderer its own copy of its material, cut off between `minCutoff` and `maxCutoff`.
    void Initialize(float minCutoff, float maxCutoff);
    /// The token's fill (once initialized).
    void SetRatio(float ratio);
    /// Destroys the copy and gives the renderer its material back.
    void CleanUp();

    bool IsInitialized() const { return m_Initialized; }
    const std::shared_ptr<Engine::Material>& DuplicatedMaterial() const { return m_DuplicatedMaterial; }

    static void DescribeFields(Engine::FieldTable<PodiumTokenTemplate>& f);

protected:
    void OnDestroy() override { CleanUp(); }

private:
    std::shared_ptr<Engine::Material> m_DuplicatedMaterial;
    std::shared_ptr<Engine::Material> m_SourceMaterial;  // put back at the clean-up
    bool m_Initialized = false;
};

}  // namespace Tamsel::Racing
