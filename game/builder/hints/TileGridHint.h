// One tile highlight of the builder's placement hints: a renderer that shows
// a colour copy of its source material over one tile. The pool in
// TileGridHintManager moves, switches and recolours it; a colour copy it no
// longer holds is released with the last highlight that held it.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tamsel::Racing {

class TileGridHint : public Engine::Behaviour {
public:
    /// Records the renderer's shared material as the source of colour copies.
    void Initialize();
    /// Releases the colour copy.
    void CleanUp();
    void OnDestroy() override { CleanUp(); }

    bool IsActivated() const { return m_IsActivated; }
    int AssociatedTileIndex() const { return m_AssociatedTileIndex; }
    /// Stores both and switches the renderer.
    void SetActivated(bool isActivated, int associatedTileIndex);
    /// A new copy of the source material (none without one).
    std::shared_ptr<Engine::Material> GetNewDuplicatedMaterial() const;
    static void ChangeShaderProperties(Engine::Material* material, Engine::Color mainColor);
    /// Lets go of the previous colour copy and shows the new one.
    void UpdateDuplicatedMaterial(std::shared_ptr<Engine::Material> newMaterial);

    Engine::Renderer* GetRenderer() const { return m_Renderer.get(); }
    const std::shared_ptr<Engine::Material>& DuplicatedMaterial() const { return m_DuplicatedMaterial; }

    static void DescribeFields(Engine::FieldTable<TileGridHint>& fields);

private:
    Engine::Ref<Engine::Renderer> m_Renderer;                // the highlight's quad
    bool m_IsActivated = false;                              // shown over a tile now
    int m_AssociatedTileIndex = -1;                          // the tile's index; -1 when free
    std::shared_ptr<Engine::Material> m_DuplicatedMaterial;  // the colour copy shown now (shared by a group)
    std::shared_ptr<Engine::Material> m_OriginalMaterial;    // the source of colour copies
};

}  // namespace Tamsel::Racing
