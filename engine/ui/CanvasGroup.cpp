/*
 * Combines the settings of nested groups for a component by climbing from its object through the
 * parents. One walk, VisitEffectiveGroups, serves three queries: the alpha multiplies what it
 * meets, while the two flags stop at the first false. Nothing is cached, so a change to a group
 * shows at the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UIValueChecks.h"

namespace Engine {

namespace {

/// Walks the enabled groups from the object up, stopping after one that
/// ignores its parents; `visit` returns false to stop early.
template <typename Visit>
void VisitEffectiveGroups(const Component& component, Visit visit) {
    // An object that is no longer alive gives no walk, so the queries keep their starting values:
    // alpha 1, flags true.
    for (const GameObject* go = IsAlive(component.gameObject()) ? component.gameObject() : nullptr; go != nullptr;
         go = go->ParentObject()) {
        bool stop = false;
        for (const CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            // Only noted here: other groups on the same object still count, and the walk ends
            // after them. Alphas 0.5 and 0.4 on one object, one group ignoring its parents, give
            // 0.2.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::setAlpha(float alpha) {
    if (!std::isfinite(alpha)) {
        UIValueChecks::ReportNonFinite(*this, "alpha");
        return;
    }
    m_Alpha = Mathf::Clamp01(alpha);
}

float CanvasGroup::EffectiveAlpha(const Component& component) {
    float alpha = 1.0f;
    VisitEffectiveGroups(component, [&](const CanvasGroup& group) {
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const Component& component) {
    bool result = true;
    VisitEffectiveGroups(component, [&](const CanvasGroup& group) {
        result = group.interactable;
        return result;
    });
    return result;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const Component& component) {
    bool result = true;
    VisitEffectiveGroups(component, [&](const CanvasGroup& group) {
        result = group.blocksRaycasts;
        return result;
    });
    return result;
}

void CanvasGroup::DescribeFields(FieldTable<CanvasGroup>& f) {
    f.Property("alpha", &CanvasGroup::alpha, &CanvasGroup::setAlpha);
    f.Field("interactable", &CanvasGroup::interactable);
    f.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    f.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace Engine
