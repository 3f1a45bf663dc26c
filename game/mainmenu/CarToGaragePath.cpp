/*
 * Moves a car along a path laid out in one camera's view and replayed in another's. Initialize
 * records where the car starts, GenerateWaypoints turns the anchors into world points, and DoPath
 * runs the movement and a turn side by side before telling the garage. Reset depends on the start
 * recorded by Initialize.
 */
#include "game/mainmenu/CarToGaragePath.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/render/Camera.h"
#include "game/mainmenu/RXMainMenuContext.h"
#include "game/menus/MainMenuGarageManager.h"

namespace Tamsel::Racing {

const std::vector<float>& CarToGaragePath::DEFAULT_DEPTH_TARGETS() {
    static const std::vector<float> s_Depths = {4, 5, 7, 10, 15, 23, 35, 40};
    return s_Depths;
}

void CarToGaragePath::DescribeFields(Engine::FieldTable<CarToGaragePath>& f) {
    f.Field("m_AnchorCamera", &CarToGaragePath::m_AnchorCamera);
    f.Field("m_TargetCamera", &CarToGaragePath::m_TargetCamera);
    f.Field("m_TargetDepth", &CarToGaragePath::m_TargetDepth);
    f.Field("m_MoveTarget", &CarToGaragePath::m_MoveTarget);
    f.Field("m_GarageManager", &CarToGaragePath::m_GarageManager);
    f.Field("m_MainMenuContext", &CarToGaragePath::m_MainMenuContext);
}

// The start is recorded only once and before the base class runs, so initializing again after a
// drive does not take the car's end point for its start.
void CarToGaragePath::Initialize() {
    if (!m_InitialPosition)
        if (Engine::Transform* target = m_MoveTarget.get()) m_InitialPosition = target->position();
    DoAnimationPath::Initialize();
}

// Depths go by anchor index, not by waypoint count: with the default targets anchors[1] gets 5 and
// anchors[2] gets 7, and a null anchor is skipped without shifting the others. Entry 0 goes unused
// because anchors[0] gives no waypoint, and an index past the list gets depth 0. If either camera
// is missing the route stays empty.
void CarToGaragePath::GenerateWaypoints(const std::vector<Engine::Ref<Engine::Transform>>& anchors) {
    m_Waypoints.clear();
    const Engine::Camera* from = m_AnchorCamera.get();
    const Engine::Camera* to = m_TargetCamera.get();
    if (from == nullptr || to == nullptr) return;
    for (std::size_t i = 1; i < anchors.size(); ++i) {
        const Engine::Transform* anchor = anchors[i].get();
        if (anchor == nullptr) continue;
        Engine::Vector3 screen = from->WorldToScreenPoint(anchor->position());
        screen.z = i < m_TargetDepth.size() ? m_TargetDepth[i] : 0.0f;
        m_Waypoints.push_back(to->ScreenToWorldPoint(screen));
    }
}

void CarToGaragePath::DoPath(float duration) {
    Engine::Transform* target = m_MoveTarget.get();
    DoAnimationPath::DoPath(target, duration, [this] { OnPathDone(); });
    if (m_RotateTween.IsActive()) m_RotateTween.Kill();
    if (target == nullptr) return;
    Engine::Ref<Engine::Transform> ref(target);
    // The turn waits 0.25 s and then takes the whole duration, so a drive of 2 s has its turn end
    // at 2.25 s, when the local rotation is set to zero. The lambda checks its Ref because the car
    // may be gone by then.
    m_RotateTween =
        Engine::Tweening::DOLocalRotate(target, CAR_END_ROTATION, duration).SetDelay(DELAY_TIME).OnComplete([ref] {
            if (Engine::Transform* t = ref.get()) t->setLocalEulerAngles(Engine::Vector3::zero);
        });
}

void CarToGaragePath::OnPathDone() {
    if (MainMenuGarageManager* garage = m_GarageManager.get()) garage->ParentNewVehicle(nullptr, true);
}

void CarToGaragePath::Reset() {
    DoAnimationPath::Reset();
    if (Engine::Transform* target = m_MoveTarget.get(); target != nullptr && m_InitialPosition)
        target->setPosition(*m_InitialPosition);
}

void CarToGaragePath::DoPath_Debug() {
    Reset();
    DoAnimationPath::DoPath(m_MoveTarget.get(), m_Duration, {});
}

void CarToGaragePath::OnValidate() { m_TargetDepth.resize(m_PathAnchors.size(), 0.0f); }

void CarToGaragePath::OnDestroy() {
    DoAnimationPath::OnDestroy();
    if (m_RotateTween.IsActive()) m_RotateTween.Kill();
}

}  // namespace Tamsel::Racing
