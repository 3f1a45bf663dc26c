/*
 * Strips a hierarchy down to a set of kept transforms. Execute scans the live entries of
 * _availableRoots and picks one of three cases: with none it destroys the direct children, with
 * the object itself listed it strips nothing, and otherwise ClearChildTransforms walks down and
 * destroys the unrelated branches. OnProduction is raised in all three cases.
 */
#include "framework/debugging/ProductionAvailability.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Debugging::Dashboard {

namespace {

bool IsAtOrBelow(const Engine::Transform* child, const Engine::Transform* ancestor) {
    for (const Engine::Transform* at = child; at != nullptr; at = at->parent())
        if (at == ancestor) return true;
    return false;
}

}  // namespace

bool ProductionAvailability::IsRelatedToARoot(const Engine::Transform* transform) const {
    for (const auto& root : _availableRoots) {
        const Engine::Transform* kept = root.get();
        if (kept == nullptr) continue;
        // Both directions count. With A/B/C and B kept, C is below the root and A is on the path
        // to it, so both stay, while a sibling of B goes.
        if (IsAtOrBelow(transform, kept) || IsAtOrBelow(kept, transform)) return true;
    }
    return false;
}

void ProductionAvailability::Execute() {
    Engine::Transform* own = transform();
    bool hasRoot = false;
    bool listsItself = false;
    for (const auto& root : _availableRoots) {
        // Null entries do not count, so a list holding nothing else is treated as empty.
        if (root.get() == nullptr) continue;
        hasRoot = true;
        if (root.get() == own) listsItself = true;
    }
    if (!hasRoot) {
        for (int i = own->childCount() - 1; i >= 0; --i) Engine::Object::Destroy(own->GetChild(i)->gameObject());
    } else if (!listsItself) {
        ClearChildTransforms(own);
    }
    OnProduction.Invoke();
}

void ProductionAvailability::ClearChildTransforms(Engine::Transform* parent) {
    if (!IsRelatedToARoot(parent)) {
        Engine::Object::Destroy(parent->gameObject());
        return;
    }
    // Counting down keeps the remaining indices valid even if a child leaves the list.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        Engine::Transform* child = parent->GetChild(i);
        if (IsRelatedToARoot(child))
            ClearChildTransforms(child);
        else
            Engine::Object::Destroy(child->gameObject());
    }
}

void ProductionAvailability::DescribeFields(Engine::FieldTable<ProductionAvailability>& f) {
    f.Field("_availableRoots", &ProductionAvailability::_availableRoots);
}

}  // namespace Tamsel::Debugging::Dashboard
