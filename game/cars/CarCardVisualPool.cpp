/*
 * Lends card visuals through a generic pool that is built on demand and works through two
 * callbacks: one instantiates the template under this object, the other puts a visual back under
 * it. Calls that lend or park go through Visuals(), so they do not depend on Awake having run.
 */
#include "game/cars/CarCardVisualPool.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "game/cars/CarCardVisual.h"

namespace Tamsel::Racing {

using VisualPool = Patterns::Pooling::Generic::Pool<CarCardVisual*>;

VisualPool& CarCardVisualPool::Visuals() {
    if (!m_CarCardVisualPool) {
        m_CarCardVisualPool = std::make_unique<VisualPool>(
            [this]() -> CarCardVisual* {
                const CarCardVisual* prefab = m_CarCardVisualPrefab.get();
                return prefab ? Engine::Instantiate(prefab, transform()) : nullptr;
            },
            VisualPool::Callback{}, VisualPool::Callback{},
            VisualPool::Callback(this, [this](CarCardVisual* const& visual) {
                if (!Engine::IsAlive(visual)) return;
                // Moves the visual out of the card spot, so it no longer hangs under a scroll item
                // that may go away.
                visual->transform()->SetParent(transform(), false);
                visual->transform()->setLocalPosition(Engine::Vector3::zero);
            }));
    }
    return *m_CarCardVisualPool;
}

void CarCardVisualPool::Awake() { Visuals(); }

CarCardVisual* CarCardVisualPool::GetCarCardVisual() {
    CarCardVisual* visual = Visuals().Get();
    // A missing template or a destroyed visual both reach the caller as null.
    return Engine::IsAlive(visual) ? visual : nullptr;
}

void CarCardVisualPool::ReleaseCarCardVisual(CarCardVisual* visual) {
    // A destroyed visual is dropped instead of parked.
    if (Engine::IsAlive(visual)) Visuals().Release(visual);
}

// Counting does not build the pool; before first use the answer is 0.
int CarCardVisualPool::CountAll() const { return m_CarCardVisualPool ? m_CarCardVisualPool->CountAll() : 0; }
int CarCardVisualPool::CountInactive() const { return m_CarCardVisualPool ? m_CarCardVisualPool->CountInactive() : 0; }

void CarCardVisualPool::OnDestroy() { m_CarCardVisualPool.reset(); }

void CarCardVisualPool::DescribeFields(Engine::FieldTable<CarCardVisualPool>& f) {
    f.Field("m_CarCardVisualPrefab", &CarCardVisualPool::m_CarCardVisualPrefab);
}

}  // namespace Tamsel::Racing
