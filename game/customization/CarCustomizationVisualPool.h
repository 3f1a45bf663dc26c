// The pool of the editor's card visuals: the list's spots borrow one while
// they are shown and give it back when hidden.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/pooling/Pool.h"

namespace Tamsel::Racing {

class CarCustomizationCardVisual;

class CarCustomizationVisualPool : public Engine::Behaviour {
public:
    /// A parked visual, or a new one from the template (none without one).
    CarCustomizationCardVisual* GetCarCardVisual();
    /// Parks the visual under the pool at (0, 0, 0), inactive.
    void ReleaseCarCardVisual(CarCustomizationCardVisual* visual);

    void OnDestroy() override;
    static void DescribeFields(Engine::FieldTable<CarCustomizationVisualPool>& f);

    Engine::Ref<CarCustomizationCardVisual> _carCardVisualPrefab;

private:
    Patterns::Pooling::Generic::Pool<CarCustomizationCardVisual*>& Visuals();
    std::unique_ptr<Patterns::Pooling::Generic::Pool<CarCustomizationCardVisual*>> _carCardVisualPool;
};

}  // namespace Tamsel::Racing
