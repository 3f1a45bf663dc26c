// Levels of detail for a group of renderers: each level lists the renderers
// it shows and the screen-relative height (the group's size on screen over
// the screen height) below which the next level takes over. Cameras draw only
// the renderers of the level the group's size selects (scaled by the quality
// level-of-detail bias); below the last level the group is culled.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderEnums.h"

namespace Engine {

class Renderer;
class Camera;

/// One level of detail.
struct LOD {
    float screenRelativeTransitionHeight = 0.0f;
    float fadeTransitionWidth = 0.0f;
    std::vector<Ref<Renderer>> renderers;

    LOD() = default;
    LOD(float height, std::vector<Ref<Renderer>> renderers_)
        : screenRelativeTransitionHeight(height), renderers(std::move(renderers_)) {}
};

class LODGroup final : public Component {
public:
    ~LODGroup() override;

    bool enabled() const { return m_Enabled; }
    void setEnabled(bool enabled) { m_Enabled = enabled; }
    const std::vector<LOD>& GetLODs() const { return m_LODs; }
    /// Levels are kept in the order given (nearest first).
    void SetLODs(std::vector<LOD> lods);
    int lodCount() const { return static_cast<int>(m_LODs.size()); }
    /// The group's size in its local space (the largest side of its bounds).
    float size = 1.0f;
    Vector3 localReferencePoint;
    LODFadeMode fadeMode = LODFadeMode::None;
    bool animateCrossFading = false;
    /// Fits size and reference point to the renderers of every level.
    void RecalculateBounds();
    /// Shows only this level (-1 lets the camera choose again).
    void ForceLOD(int index) { m_ForcedLOD = index; }
    int forcedLOD() const { return m_ForcedLOD; }
    static float crossFadeAnimationDuration;

    /// The level a camera shows: forced, else chosen by screen height; -1 when culled.
    int SelectLOD(const Camera& camera) const;
    /// Enabled groups on active objects.
    static const std::vector<LODGroup*>& ActiveGroups();

protected:
    void EngineAwake() override;
    void EngineActivated() override;
    void EngineDeactivated() override;
    void EngineDestroying() override;

private:
    std::vector<LOD> m_LODs;
    bool m_Enabled = true;
    int m_ForcedLOD = -1;
};

}  // namespace Engine
