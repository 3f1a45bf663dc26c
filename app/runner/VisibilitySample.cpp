/*
 * Counts the child spheres a named camera sees and how many lie in each distance band, and logs
 * when a level-of-detail group changes level. Start builds the culling group from the children,
 * its change events keep the counts, and LateUpdate takes the children's positions afresh. If
 * Start finds no camera there is no group: the sphere and band counts read 0 and LateUpdate does
 * nothing.
 */
#include "app/runner/VisibilitySample.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/CullingGroup.h"
#include "engine/render/LODGroup.h"

namespace Tamsel::Racing {

VisibilitySample::VisibilitySample() = default;
VisibilitySample::~VisibilitySample() = default;

int VisibilitySample::sphereCount() const { return m_Group ? m_Group->boundingSphereCount() : 0; }

// A band out of range gives 0, as does any band before Start has sized the counts.
int VisibilitySample::bandCount(int band) const {
    return band >= 0 && band < static_cast<int>(m_BandCounts.size()) ? m_BandCounts[static_cast<std::size_t>(band)] : 0;
}

void VisibilitySample::Start() {
    Engine::GameObject* cameraObject = Engine::GameObject::Find(m_CameraName);
    Engine::Camera* camera = cameraObject ? cameraObject->GetComponent<Engine::Camera>() : nullptr;
    if (camera == nullptr) {
        Engine::Debug::LogErrorFormat("[VisibilitySample] No camera named {0}: nothing is tested.", m_CameraName);
        return;
    }
    // Sphere i belongs to child i, which LateUpdate relies on. The radius is the size of the x
    // scale alone: a child scaled (-2, 5, 5) gets radius 2.
    std::vector<Engine::BoundingSphere> spheres;
    for (int i = 0; i < transform()->childCount(); ++i) {
        const Engine::Transform* child = transform()->GetChild(i);
        spheres.push_back({child->position(), std::abs(child->localScale().x)});
    }
    m_Group = std::make_unique<Engine::CullingGroup>();
    m_Group->setTargetCamera(camera);
    m_Group->SetBoundingSpheres(std::move(spheres));
    if (!m_DistanceBands.empty()) {
        m_Group->SetBoundingDistances(m_DistanceBands);
        m_Group->SetDistanceReferencePoint(camera->transform());
    }
    m_BandCounts.assign(static_cast<std::size_t>(m_Group->bandCount()), 0);
    // The tally begins with all spheres in band 0, and each event moves one sphere between bands,
    // so the sum stays the sphere count.
    m_BandCounts[0] = m_Group->boundingSphereCount();
    // Set after the counts are sized, since the callback indexes them. It captures this, and the
    // group holding it is owned here.
    m_Group->setOnStateChanged([this](const Engine::CullingGroupEvent& change) { OnStateChanged(change); });
}

void VisibilitySample::OnStateChanged(const Engine::CullingGroupEvent& change) {
    // Adds 1 for a sphere coming into view, takes 1 for one leaving, and adds 0 when only its band
    // changed.
    m_Visible += (change.isVisible ? 1 : 0) - (change.wasVisible ? 1 : 0);
    if (change.currentDistance != change.previousDistance) {
        --m_BandCounts[static_cast<std::size_t>(change.previousDistance)];
        ++m_BandCounts[static_cast<std::size_t>(change.currentDistance)];
    }
}

void VisibilitySample::LateUpdate() {
    // The spheres follow their children in place (the field itself may move).
    if (m_Group) {
        auto spheres = m_Group->boundingSpheres();
        // Stops at the shorter of the two: a child added after Start has no sphere to move.
        for (int i = 0; i < transform()->childCount() && i < static_cast<int>(spheres.size()); ++i)
            spheres[static_cast<std::size_t>(i)].position = transform()->GetChild(i)->position();
    }
    // The level recorded by the last frame's step.
    const Engine::LODGroup* lod = m_LODGroup.get();
    const Engine::Camera* camera = m_Group ? m_Group->targetCamera() : nullptr;
    if (lod == nullptr || camera == nullptr) return;
    const int level = lod->selectedLOD(*camera);
    // Logs on a change only, not every frame.
    if (level == m_ShownLevel) return;
    Engine::Debug::LogFormat("[VisibilitySample] The level-of-detail group shows level {0} (was {1}).", level,
                             m_ShownLevel);
    m_ShownLevel = level;
}

void VisibilitySample::OnDestroy() { m_Group.reset(); }

// Only the settings are described; the group, the counts and the shown level are built up while
// running.
void VisibilitySample::DescribeFields(Engine::FieldTable<VisibilitySample>& f) {
    f.Field("m_CameraName", &VisibilitySample::m_CameraName);
    f.Field("m_DistanceBands", &VisibilitySample::m_DistanceBands);
    f.Field("m_LODGroup", &VisibilitySample::m_LODGroup);
}

void VisibilitySample::RegisterType() {
    Engine::TypeRegistry::Register<VisibilitySample, Engine::Behaviour>("VisibilitySample");
}

}  // namespace Tamsel::Racing
