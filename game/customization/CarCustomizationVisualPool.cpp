/*
 * Lends out card visuals from a pool that is built on first use, with this object's transform as
 * the parent of new and parked ones. Getting and releasing both go through Visuals() and both
 * filter out destroyed objects, so a caller must be ready for a null visual.
 */
#include "game/customization/CarCustomizationVisualPool.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "game/customization/CarCustomizationCardVisual.h"

namespace Tamsel::Racing {

using VisualPool = Patterns::Pooling::Generic::Pool<CarCustomizationCardVisual*>;

VisualPool& CarCustomizationVisualPool::Visuals() {
    if (!_carCardVisualPool) {
        _carCardVisualPool = std::make_unique<VisualPool>(
            [this]() -> CarCustomizationCardVisual* {
                const CarCustomizationCardVisual* prefab = _carCardVisualPrefab.get();
                // Without a prefab the factory yields null, which GetCarCardVisual passes on as
                // null.
                return prefab ? Engine::Instantiate(prefab, transform()) : nullptr;
            },
            VisualPool::Callback{}, VisualPool::Callback{},
            VisualPool::Callback(this, [this](CarCustomizationCardVisual* const& visual) {
                // A visual may have been destroyed by the time this callback runs, so it is
                // checked before its transform is touched.
                if (!Engine::IsAlive(visual)) return;
                visual->transform()->SetParent(transform(), false);
                visual->transform()->setLocalPosition(Engine::Vector3::zero);
                visual->gameObject()->SetActive(false);
            }));
    }
    return *_carCardVisualPool;
}

CarCustomizationCardVisual* CarCustomizationVisualPool::GetCarCardVisual() {
    CarCustomizationCardVisual* visual = Visuals().Get();
    return Engine::IsAlive(visual) ? visual : nullptr;
}

void CarCustomizationVisualPool::ReleaseCarCardVisual(CarCustomizationCardVisual* visual) {
    // A null or destroyed visual is dropped here instead of being parked for a later Get.
    if (Engine::IsAlive(visual)) Visuals().Release(visual);
}

void CarCustomizationVisualPool::OnDestroy() { _carCardVisualPool.reset(); }

void CarCustomizationVisualPool::DescribeFields(Engine::FieldTable<CarCustomizationVisualPool>& f) {
    f.Field("_carCardVisualPrefab", &CarCustomizationVisualPool::_carCardVisualPrefab);
}

}  // namespace Tamsel::Racing
