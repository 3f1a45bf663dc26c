// The base of everything that draws: its enabled flag, the materials it draws
// with, the world bounds it covers and its per-renderer property overrides.
// `sharedMaterial(s)` are the assets as assigned; `material()` and
// `materials()` give this renderer its own copies the first time they are
// asked for, so changes stay on this renderer (as in the engine). Active
// renderers are listed for the cameras; drawing itself is the software
// renderer's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderEnums.h"

namespace Engine {

class Material;
class Mesh;
class Camera;

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    bool enabled() const { return m_Enabled; }
    void setEnabled(bool enabled) { m_Enabled = enabled; }
    /// Seen by some camera in the last render.
    bool isVisible() const { return m_Visible; }
    void SetVisible(bool visible) { m_Visible = visible; }

    /// The first material as assigned (null when there is none).
    std::shared_ptr<Material> sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_Materials; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    void GetSharedMaterials(std::vector<std::shared_ptr<Material>>& out) const { out = m_Materials; }

    /// This renderer's own copy of the first material, made on first access
    /// (named "<name> (Instance)"); null when there is no material.
    std::shared_ptr<Material> material();
    /// Assigns the material as this renderer's own (no copy is made).
    void setMaterial(std::shared_ptr<Material> material);
    /// Own copies of every material.
    std::vector<std::shared_ptr<Material>> materials();
    void setMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// True when the slot holds a copy made for (or given to) this renderer.
    bool HasInstanceMaterial(int slot = 0) const;

    /// World-space box; an override set with setBounds wins until ResetBounds.
    /// Without an override, empty (zero size at the origin) on an object
    /// inactive in the hierarchy.
    Bounds bounds() const;
    void setBounds(const Bounds& bounds);
    void ResetBounds();
    /// Local-space box (the mesh's, for mesh renderers).
    virtual Bounds localBounds() const;

    /// Values that override the materials' for this renderer only.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_PropertyBlock = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = m_PropertyBlock; }
    bool HasPropertyBlock() const { return !m_PropertyBlock.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const { return m_PropertyBlock; }

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int sortingOrder = 0;
    int sortingLayerID = 0;
    std::string sortingLayerName = "Default";
    int rendererPriority = 0;
    unsigned renderingLayerMask = 1;
    bool forceRenderingOff = false;
    bool allowOcclusionWhenDynamic = true;
    int lightmapIndex = -1;

    /// The mesh to draw (null for renderers without one).
    virtual std::shared_ptr<Mesh> DrawMesh() const { return nullptr; }
    /// Builds the mesh to draw for a camera (line renderers face the camera);
    /// the default is DrawMesh().
    virtual std::shared_ptr<Mesh> MeshForCamera(const Camera& camera) const;
    /// True when the drawn mesh is already in world space.
    virtual bool DrawsInWorldSpace() const { return false; }
    /// True when both faces are drawn whatever the shader culls.
    virtual bool TwoSided() const { return false; }

    /// The active renderers (on objects active in the hierarchy), oldest first.
    static const std::vector<Renderer*>& ActiveRenderers();

protected:
    virtual Bounds ComputeWorldBounds() const;
    void EngineAwake() override;
    void EngineActivated() override;
    void EngineDeactivated() override;
    void EngineDestroying() override;

private:
    void Register();
    void Unregister();
    std::shared_ptr<Material> MakeInstance(std::size_t slot);

    bool m_Enabled = true;
    bool m_Visible = false;
    std::vector<std::shared_ptr<Material>> m_Materials;
    std::vector<const Material*> m_Instances;  // per slot: the copy owned by this renderer
    bool m_HasBoundsOverride = false;
    Bounds m_BoundsOverride;
    MaterialPropertyBlock m_PropertyBlock;
    int m_RegistryIndex = -1;
};

/// Transforms a local box by a matrix into the world box that encloses it.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix);

}  // namespace Engine
