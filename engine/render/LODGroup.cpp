/*
 * Keeps a registry of the active level-of-detail groups and, once per call of RecordSelections,
 * works out which level each enabled group shows to each camera. Results are stored in the group
 * under the camera's id and stamped with the frame, so selectedLOD is a lookup that computes
 * nothing. The life-cycle methods must keep the registry exact, because it holds bare pointers.
 */
#include "engine/render/LODGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/VisibilityStep.h"

namespace Engine {

float LODGroup::crossFadeAnimationDuration = 0.5f;

namespace {
std::vector<LODGroup*>& ActiveLODGroups() {
    // Never destroyed: objects that other statics hold (caches, scenes) unregister
    // from it as the process exits.
    static std::vector<LODGroup*>& s_Groups = *new std::vector<LODGroup*>();
    return s_Groups;
}
void Add(LODGroup* group) {
    auto& r = ActiveLODGroups();
    // EngineAwake and EngineActivated can both add the same group, and a second entry would
    // process it twice.
    if (std::find(r.begin(), r.end(), group) == r.end()) r.push_back(group);
}
}  // namespace

// Erasing a group that is no longer listed does nothing, so this may follow EngineDeactivated or
// EngineDestroying.
LODGroup::~LODGroup() { std::erase(ActiveLODGroups(), this); }

void LODGroup::EngineAwake() {
    VisibilityStep::Ensure();
    if (gameObject() && gameObject()->activeInHierarchy()) Add(this);
}
void LODGroup::EngineActivated() { Add(this); }
void LODGroup::EngineDeactivated() { std::erase(ActiveLODGroups(), this); }
void LODGroup::EngineDestroying() { std::erase(ActiveLODGroups(), this); }

const std::vector<LODGroup*>& LODGroup::ActiveGroups() { return ActiveLODGroups(); }

void LODGroup::SetLODs(std::vector<LOD> lods) { m_LODs = std::move(lods); }

void LODGroup::RecalculateBounds() {
    bool any = false;
    Bounds world;
    for (const auto& lod : m_LODs)
        for (const auto& r : lod.renderers) {
            if (!r) continue;
            if (!any) {
                // The first renderer sets the box; growing a default one would pull in a point no
                // renderer covers.
                world = r->bounds();
                any = true;
            } else {
                world.Encapsulate(r->bounds());
            }
        }
    if (!any || !transform()) return;
    localReferencePoint = transform()->InverseTransformPoint(world.center);
    const Vector3 scale = transform()->lossyScale();
    // SelectLOD multiplies by the same largest scale, so `size` is kept free of it: a world extent
    // of 6 at scale 3 stores 2. The floor of 1e-6 avoids dividing by zero on a flattened object.
    const float maxScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z), 1e-6f});
    const Vector3 s = world.size();
    size = std::max({s.x, s.y, s.z}) / maxScale;
}

int LODGroup::SelectLOD(const Camera& camera) const {
    if (m_LODs.empty()) return -1;
    const int last = lodCount() - 1;
    // A forced level skips the quality limit below and is only capped to the last level.
    if (m_ForcedLOD >= 0) return std::min(m_ForcedLOD, last);
    // Never nearer than the quality settings' maximum level.
    const int nearest = std::clamp(QualitySettings::maximumLODLevel(), 0, last);
    const Transform* t = transform();
    const Transform* ct = camera.transform();
    if (!t || !ct) return nearest;
    const Vector3 scale = t->lossyScale();
    const float worldSize = size * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    float viewHeight;
    if (camera.orthographic) {
        viewHeight = 2.0f * camera.orthographicSize;
    } else {
        const float distance = Vector3::Distance(t->TransformPoint(localReferencePoint), ct->position());
        // The height of the view at the group's distance: 10 units away with a 60 degree field of
        // view it is 2 * 10 * tan(30°), about 11.55.
        viewHeight = 2.0f * distance * std::tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f);
    }
    // At the camera, of no size, or placed where no distance can be told:
    // the nearest level, without dividing by zero.
    if (!(worldSize > 0.0f) || !(viewHeight > 0.0f) || !std::isfinite(viewHeight)) return nearest;
    // The share of the view's height the group fills. A world size of 2 in a view 11.55 high gives
    // about 0.17 at a bias of 1; with transition heights 0.5 and 0.1 that selects level 1.
    const float relative = worldSize / viewHeight * QualitySettings::lodBias();
    for (int i = 0; i < lodCount(); ++i) {
        // The first match wins, so levels must be listed with falling transition heights. Below
        // the last height the result is -1, no level at all.
        if (relative >= m_LODs[static_cast<std::size_t>(i)].screenRelativeTransitionHeight) return std::max(i, nearest);
    }
    return -1;
}

int LODGroup::selectedLOD(const Camera& camera) const {
    const int id = camera.GetInstanceID();
    for (const Selection& s : m_Selections)
        if (s.camera == id) return s.level;
    // The same -1 stands for a camera with no recorded selection and for one that sees the group
    // too small for any level.
    return -1;
}

void LODGroup::RecordSelections() {
    const auto& groups = ActiveLODGroups();
    if (groups.empty()) return;
    // Kept from frame to frame, so that the step allocates nothing once every
    // camera has been seen.
    static std::vector<Camera*>& s_Cameras = *new std::vector<Camera*>();
    Camera::GetAllCameras(s_Cameras);
    const int frame = Time::frameCount();
    for (LODGroup* group : groups) {
        if (!group->enabled()) continue;
        for (const Camera* camera : s_Cameras) {
            // Selections hold ids rather than pointers, so an entry for a destroyed camera is
            // never followed.
            const int id = camera->GetInstanceID();
            const int level = group->SelectLOD(*camera);
            auto it = std::find_if(group->m_Selections.begin(), group->m_Selections.end(),
                                   [id](const Selection& s) { return s.camera == id; });
            if (it == group->m_Selections.end())
                group->m_Selections.push_back({id, level, frame});
            else
                *it = {id, level, frame};
        }
        // Cameras gone since: their selections are forgotten.
        std::erase_if(group->m_Selections, [frame](const Selection& s) { return s.frame != frame; });
    }
}

}  // namespace Engine
