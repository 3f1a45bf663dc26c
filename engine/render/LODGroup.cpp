#include "engine/render/LODGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"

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
    if (std::find(r.begin(), r.end(), group) == r.end()) r.push_back(group);
}
}  // namespace

LODGroup::~LODGroup() { std::erase(ActiveLODGroups(), this); }

void LODGroup::EngineAwake() {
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
                world = r->bounds();
                any = true;
            } else {
                world.Encapsulate(r->bounds());
            }
        }
    if (!any || !transform()) return;
    localReferencePoint = transform()->InverseTransformPoint(world.center);
    const Vector3 scale = transform()->lossyScale();
    const float maxScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z), 1e-6f});
    const Vector3 s = world.size();
    size = std::max({s.x, s.y, s.z}) / maxScale;
}

int LODGroup::SelectLOD(const Camera& camera) const {
    if (m_LODs.empty()) return -1;
    if (m_ForcedLOD >= 0) return std::min(m_ForcedLOD, lodCount() - 1);
    const Transform* t = transform();
    const Transform* ct = camera.transform();
    if (!t || !ct) return 0;
    const Vector3 scale = t->lossyScale();
    const float worldSize = size * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    float relative;
    if (camera.orthographic) {
        relative = worldSize / (2.0f * std::max(camera.orthographicSize, 1e-6f));
    } else {
        const float distance = Vector3::Distance(t->TransformPoint(localReferencePoint), ct->position());
        const float halfAngle = std::tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f);
        relative = worldSize / std::max(2.0f * distance * halfAngle, 1e-6f);
    }
    relative *= QualitySettings::lodBias();
    for (int i = 0; i < lodCount(); ++i) {
        if (relative >= m_LODs[static_cast<std::size_t>(i)].screenRelativeTransitionHeight)
            return std::max(i, std::min(QualitySettings::maximumLODLevel(), lodCount() - 1));
    }
    return -1;
}

}  // namespace Engine
