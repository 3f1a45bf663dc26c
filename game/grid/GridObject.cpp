#include "game/grid/GridObject.h"

#include "engine/content/FieldCodecs.h"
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

void GridObject::DescribeFields(Engine::FieldTable<GridObject>& fields) {
    fields.Field("m_IsFreeForm", &GridObject::m_IsFreeForm);
}

}  // namespace Tamsel::Racing
