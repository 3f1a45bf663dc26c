/*
 * Compares the container's children with the list seen last, on start and each frame, and calls
 * Strip when they differ.
 */
#include "tools/dashboard/ProductionSafeguard.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldTable.h"
#include "framework/debugging/BuildInfo.h"
#include "framework/debugging/ProductionAvailability.h"

namespace Tamsel::Debugging::Dashboard {

void ProductionSafeguard::Start() { CheckChildren(); }

void ProductionSafeguard::Update() { CheckChildren(); }

void ProductionSafeguard::CheckChildren() {
    const Engine::Transform* own = transform();
    std::vector<const Engine::Transform*> children;
    children.reserve(static_cast<std::size_t>(own->childCount()));
    for (int i = 0; i < own->childCount(); ++i) children.push_back(own->GetChild(i));
    // An empty container is not treated as unchanged, but Strip then has nothing to loop over.
    if (children == _seenChildren && !_seenChildren.empty()) return;
    // Stored before Strip runs, so children that Strip removes count as a change at a later check.
    _seenChildren = std::move(children);
    Strip();
}

void ProductionSafeguard::Strip() {
    if (BuildInfo::IsDevelopmentBuild()) return;
    Engine::Transform* own = transform();
    // Going backwards keeps the indices still to visit valid if a child leaves the list at once.
    for (int i = own->childCount() - 1; i >= 0; --i) {
        Engine::GameObject* child = own->GetChild(i)->gameObject();
        if (auto* availability = child->GetComponent<ProductionAvailability>())
            availability->Execute();
        else
            Engine::Object::Destroy(child);
    }
}

void ProductionSafeguard::DescribeFields(Engine::FieldTable<ProductionSafeguard>&) {}

}  // namespace Tamsel::Debugging::Dashboard
