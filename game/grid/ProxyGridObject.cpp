#include "game/grid/ProxyGridObject.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Instantiate.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "game/grid/files/GridLoader.h"
#include "game/grid/files/IGridStage.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kProxyGridObjectLogTag = "ProxyGridObject";

}  // namespace

void ProxyGridObject::Setup(std::string itemIdToLoad, bool freeFormTray, float trayRotation, std::string vehicleSkinId,
                            bool handsOverDrag) {
    m_ItemIdToLoad = std::move(itemIdToLoad);
    m_VehicleSkinID = std::move(vehicleSkinId);
    m_GridObjectRotation = trayRotation;
    m_FreeFormTray = freeFormTray;
    m_HandsOverDrag = handsOverDrag;
    m_OriginalPlacementStyle = PlacementStyle();
    SetPlacementStyle(GetPlacementStyle());
    SetDragStyle(eDragStyle::FROM_TRAY);
    Engine::Vector3 position = transform()->position();
    position.y = DRAG_HEIGHT;
    transform()->setPosition(position);
    Rotate(trayRotation, false);
}

void ProxyGridObject::LoadGridObject(LoadedCallback callback) {
    m_OnGridObjectLoaded = std::move(callback);
    if (Grids::GridObjectTouchHandler* touch = TouchHandler()) touch->SetIsTouchEndQueued(true);
    Grids::GridLoader* loader = RacingServices::Get<Grids::GridLoader>();
    if (loader == nullptr) {
        OnGridObjectLoaded(nullptr);
        return;
    }
    Engine::Ref<ProxyGridObject> self(this);
    loader->LoadGridObject(m_ItemIdToLoad, [self](const Assets::AssetHandlePtr& handle) {
        if (ProxyGridObject* proxy = self.get()) proxy->OnGridObjectLoaded(handle);
    });
    // A loader that has not started its loads yet answers nothing: nothing will come.
    if (!loader->IsGridReady() && loader->ObjectAssetKeys().empty()) OnGridObjectLoaded(nullptr);
}

void ProxyGridObject::OnGridObjectLoaded(const Assets::AssetHandlePtr& handle) {
    if (m_SelfDestructed) return;
    Grids::GridObjectTouchHandler* touch = TouchHandler();
    const bool releaseQueued = touch != nullptr && touch->IsTouchEndQueued() && touch->IsTouched();
    if (touch != nullptr) touch->SetIsTouchEndQueued(false);
    GridObjectManager* manager = RacingServices::Get<GridObjectManager>();
    const auto* asset = handle ? dynamic_cast<const Engine::GameObject*>(handle->Asset()) : nullptr;
    Engine::GameObject* copy = asset != nullptr ? Engine::Instantiate(asset, nullptr, false) : nullptr;
    GridObject* real = copy != nullptr ? copy->GetComponent<GridObject>() : nullptr;
    if (real == nullptr) {
        if (copy != nullptr) Engine::Object::Destroy(copy);
        Debugging::Detamsel::LogErrorFormat(
            kProxyGridObjectLogTag, "The tray item {0} cannot be loaded; its placeholder is removed.", m_ItemIdToLoad);
        // The finger's release waited for the asset: it goes now, to nothing.
        if (releaseQueued && manager != nullptr) manager->ClearGridObjectTouches(this);
        LoadedCallback callback = std::move(m_OnGridObjectLoaded);
        SelfDestruct();
        if (callback) callback(nullptr);
        return;
    }
    const bool isCar = real->IsVehicle();
    if (auto* stage = RacingServices::Get<Grids::IGridStage>())
        stage->InitializeStageGridObject(real, !isCar);
    else
        real->Initialize(nullptr, !isCar);
    real->transform()->setPosition(transform()->position());
    real->Rotate(m_GridObjectRotation, true);
    m_GridObjectToLoad = real;
    real->SetDragStyle(eDragStyle::FROM_TRAY);
    if (manager != nullptr) {
        manager->ForceSelectedGridObject(real);
        if (!m_HandsOverDrag || releaseQueued) {
            manager->OnGridObjectTouchEnded(real);
        } else if (Grids::GridObjectTouchHandler* realTouch = real->TouchHandler(); realTouch && touch) {
            realTouch->OnTouchBegan(touch->TouchEvent());
        }
    }
    if (m_OnGridObjectLoaded) m_OnGridObjectLoaded(real);
    SelfDestruct();
}

void ProxyGridObject::SelfDestruct() {
    if (m_SelfDestructed) return;
    m_SelfDestructed = true;
    m_GridObjectToLoad = nullptr;
    SetPlacementStyle(m_OriginalPlacementStyle);
    Grids::GridObjectPlacement::TryDestroyGridObject(this, true);
}

void ProxyGridObject::CleanUp() {
    GridObject::CleanUp();
    m_OnGridObjectLoaded = nullptr;
}

}  // namespace Tamsel::Racing
