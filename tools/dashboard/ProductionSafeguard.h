// Strips debug-only children out of an interface container in release
// builds: whenever the set of its children changes (checked when it starts
// and then each frame), a child carrying a ProductionAvailability keeps what
// that marks and every other child is destroyed. Development builds keep all.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Debugging::Dashboard {

class ProductionSafeguard : public Engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    /// Walks the children last to first (release builds only).
    void Strip();

    static void DescribeFields(Engine::FieldTable<ProductionSafeguard>& f);

private:
    std::vector<const Engine::Transform*> _seenChildren;
    void CheckChildren();
};

}  // namespace Tamsel::Debugging::Dashboard
