// Levels of detail for a group of renderers: each level lists the renderers
// it shows and the screen-relative height (the group's size on screen over
// the screen height) below which the next level takes over. Cameras draw only
// the renderers of the level the group's size selects (scaled by the quality
// level-of-detail bias); below the last level the group is culled.
//
// Selection: the relative height is the group's world size (its size times
// the largest of its world scale's components) over the camera's view height
// at the group's reference point (perspective: 2 x distance x tan(fov / 2);
// orthographic: 2 x orthographic size), times the bias (a bias of 2 doubles
// the distances of every transition). The first level whose transition
// height it reaches is shown, never one nearer than the quality settings'
// maximum level; a group at the camera or of no size shows its nearest
// level. Each frame, after the late update, the level each enabled camera
// selects is recorded for selectedLOD.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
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

    static void DescribeFields(FieldTable<LOD>& fields);
};

class LODGroup final : public Component {
public:
    ~LODGroup() override;

    bool enabled() const { return m_Enabled; }
    void setEnabled(bool enabled) { m_Enabled = enabled; }
    const std::vector<LOD>& GetLODs() const { return m_LODs; }
    /// Levels are kept in the order given (nearest first); new heights take
    /// effect at the next selection.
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
    /// The level the camera selected at the last frame's step; -1 when it
    /// culled the group or has not looked at it yet.
    int selectedLOD(const Camera& camera) const;
    /// The frame step: records every enabled camera's selection for every
    /// active group.
    static void RecordSelections();
    /// Enabled groups on active objects.
    static const std::vector<LODGroup*>& ActiveGroups();

protected:
    void EngineAwake() override;
    void EngineActivated() override;
    void EngineDeactivated() override;
    void EngineDestroying() override;

private:
    /// One camera's selection, as the frame step recorded it.
    struct Selection {
        int camera = 0;  // the camera's instance id
        int level = -1;
        int frame = 0;
    };

    std::vector<LOD> m_LODs;
    std::vector<Selection> m_Selections;
    bool m_Enabled = true;
    int m_ForcedLOD = -1;
};

}  // namespace Engine
