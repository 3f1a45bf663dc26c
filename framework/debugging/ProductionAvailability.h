// Marks one child branch of a release-stripped container as kept: in release
// builds Execute keeps exactly the listed roots, everything below them and
// the objects on the paths down to them, and destroys the rest of this
// object's children. With no roots listed every child goes; the object
// itself stays.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Debugging::Dashboard {

class ProductionAvailability : public Engine::Behaviour {
public:
    /// The kept roots (created empty on first use).
    std::vector<Engine::Ref<Engine::Transform>>& AvailableRoots() { return _availableRoots; }
    /// Raised after stripping.
    Tamsel::Event<> OnProduction;

    void Execute();

    static void DescribeFields(Engine::FieldTable<ProductionAvailability>& f);

private:
    void ClearChildTransforms(Engine::Transform* transform);
    bool IsRelatedToARoot(const Engine::Transform* transform) const;

    std::vector<Engine::Ref<Engine::Transform>> _availableRoots;
};

}  // namespace Tamsel::Debugging::Dashboard
