#include "game/grid/GridObject.h"

#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObjectManager.h"
#include "game/vehicles/GameContextProperties.h"

namespace Tamsel::Racing {

void GridObject::Initialize(const std::shared_ptr<GameContextProperties>& gameContextProperties,
                            bool registerToManager) {
    m_GameContextProperties = gameContextProperties;
    m_IsInitialized = true;
    if (!registerToManager) return;
    if (GridObjectManager* manager = RacingServices::Get<GridObjectManager>()) manager->RegisterGridObject(this);
}

void GridObject::OnDestroy() {
    if (GridObjectManager* manager = RacingServices::Get<GridObjectManager>()) manager->UnregisterGridObject(this);
    m_GameContextProperties.reset();
}

}  // namespace Tamsel::Racing
