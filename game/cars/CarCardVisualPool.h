// The card visuals of one player's car list: made from the card template
// when none is parked, lent to the scroll items on screen and parked again
// under the pool's own object when an item leaves the screen.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/pooling/Pool.h"

namespace Tamsel::Racing {

class CarCardVisual;

class CarCardVisualPool : public Engine::Behaviour {
public:
    /// A parked visual, or a new one from the template (none without a template).
    CarCardVisual* GetCarCardVisual();
    /// Parks the visual under the pool at (0, 0, 0); nothing for none.
    void ReleaseCarCardVisual(CarCardVisual* visual);

    /// The visuals made so far and those parked now.
    int CountAll() const;
    int CountInactive() const;

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<CarCardVisualPool>& f);

    Engine::Ref<CarCardVisual> m_CarCardVisualPrefab;  // the card template, set in the scene

private:
    /// Makes the pool at first use (Awake, or a call before it).
    Patterns::Pooling::Generic::Pool<CarCardVisual*>& Visuals();

    std::unique_ptr<Patterns::Pooling::Generic::Pool<CarCardVisual*>> m_CarCardVisualPool;
};

}  // namespace Tamsel::Racing
