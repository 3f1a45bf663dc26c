/*
 * Turns scene anchors into cached world positions and runs a single tween through them, held in
 * m_Sequence so that a new path or the component's destruction can kill it.
 */
#include "game/menus/DoAnimationPath.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "game/framework/ui/EaseField.h"

namespace Tamsel::Racing {

void DoAnimationPath::DescribeFields(Engine::FieldTable<DoAnimationPath>& f) {
    f.Field("m_PathAnchors", &DoAnimationPath::m_PathAnchors);
    f.Field("m_Duration", &DoAnimationPath::m_Duration);
    f.Text("m_EaseType", &DoAnimationPath::m_EaseType, EaseField::ToText, EaseField::FromText);
}

void DoAnimationPath::Initialize() {
    // An empty list means "not generated yet": anchors moved later have no effect until Reset
    // clears the list.
    if (m_Waypoints.empty()) GenerateWaypoints(m_PathAnchors);
}

void DoAnimationPath::GenerateWaypoints(const std::vector<Engine::Ref<Engine::Transform>>& anchors) {
    m_Waypoints.clear();
    for (const auto& anchor : anchors)
        if (Engine::Transform* t = anchor.get()) m_Waypoints.push_back(t->position());
}

void DoAnimationPath::DoPath(Engine::Transform* target, float duration, std::function<void()> onDone) {
    Initialize();
    if (target == nullptr) return;
    // Kill the running path before its handle is overwritten, or two tweens could move targets and
    // OnDestroy would reach only the newer.
    if (m_Sequence.IsActive()) m_Sequence.Kill();
    m_Sequence = Engine::Tweening::DOPath(target, m_Waypoints, duration).SetEase(m_EaseType);
    if (onDone) m_Sequence.OnComplete(std::move(onDone));
}

void DoAnimationPath::Reset() { m_Waypoints.clear(); }

void DoAnimationPath::OnDestroy() {
    if (m_Sequence.IsActive()) m_Sequence.Kill();
}

}  // namespace Tamsel::Racing
