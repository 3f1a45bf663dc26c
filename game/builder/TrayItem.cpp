#include "game/builder/TrayItem.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "game/builder/TrayData.h"
#include "game/builder/TrayItemData.h"

namespace Tamsel::Racing {

TrayItem::TrayItem() = default;
TrayItem::~TrayItem() = default;

void TrayItem::OnNotify(Patterns::Observer::ISubject* /*subject*/, const std::any& /*args*/) {
    // Seam: on the list's ItemSelected state the picture's load window is checked; the tray item visuals bring it.
}

void TrayItem::Init(TrayItemData* trayItemData, TrayData* trayData) {
    m_TrayItemData = trayItemData;
    m_TrayData = trayData;
    if (trayItemData == nullptr) return;
    if (Engine::BoxCollider* collider = m_BoxCollider.get()) {
        collider->setSize(trayItemData->m_TrayCollider);
        collider->setCenter(trayItemData->TrayOffset);
    }
    m_TrayItemID = trayItemData->ItemId;
    m_ItemId = trayItemData->ItemId;
    m_GridObjectID = trayItemData->GridObjectID();
    gameObject()->setName(trayItemData->ItemId);
    const Engine::GameObject* containerTemplate = nullptr;
    switch (trayData != nullptr ? trayData->TrayType() : GridTray::eGridTrayType::NONE) {
        case GridTray::eGridTrayType::BASIC_GRID_OBJECTS:
        case GridTray::eGridTrayType::EPIC_GRID_OBJECTS:
        case GridTray::eGridTrayType::DECORATIONS:
            containerTemplate = m_TrackItemContainerVisual.get();
            break;
        case GridTray::eGridTrayType::TERRAINS:
            containerTemplate = m_PaintItemContainerVisual.get();
            break;
        case GridTray::eGridTrayType::CARS:
            containerTemplate = m_CarItemContainerVisual.get();
            break;
        case GridTray::eGridTrayType::NONE:
            break;
    }
    if (containerTemplate != nullptr && m_TrayItemContainerVisual.get() == nullptr)
        m_TrayItemContainerVisual = Engine::Instantiate(containerTemplate, transform());
    // Seam: the container visual's own initialisation with the item; the tray item visuals bring it.
    RefreshScale();
}

Engine::Transform* TrayItem::PictureTransform() const { return transform()->Find(PICTURE_NODE_NAME); }

void TrayItem::SetBoxCollider(Engine::BoxCollider* collider) { m_BoxCollider = collider; }

void TrayItem::RefreshScale() {
    const float scale = m_TrayData != nullptr ? m_TrayData->Scale() : 1.0f;
    transform()->setLocalScale(Engine::Vector3(scale, scale, 1.0f));
}

void TrayItem::CleanUp() {
    // Seam: the item's picture and container visual cleaned up and the track-colour handler dropped; the tray item visuals bring it.
    m_GridScrollDataItem = nullptr;
    m_TrayItemData = nullptr;
    m_TrayData = nullptr;
    OnVisualLoadedCallback.Clear();
    OnTrayContainerVisualLoaded.Clear();
}

void TrayItem::InitializeTrayItemVisual() {
    // Seam: the picture loaded by its key and fitted into the cell; the tray item visuals bring it.
}

void TrayItem::OnVisualInitialized() { OnVisualLoadedCallback.Invoke(this); }

void TrayItem::SetGridScrollDataItem(Engine::Object* dataItem) {
    m_GridScrollDataItem = dataItem;
    // Seam: with a data item and an initialised picture the load window is checked; the tray item visuals bring it.
}

void TrayItem::DescribeFields(Engine::FieldTable<TrayItem>& f) {
    f.Field("m_CarItemContainerVisual", &TrayItem::m_CarItemContainerVisual);
    f.Field("m_PaintItemContainerVisual", &TrayItem::m_PaintItemContainerVisual);
    f.Field("m_TrackItemContainerVisual", &TrayItem::m_TrackItemContainerVisual);
    f.Field("m_BoxCollider", &TrayItem::m_BoxCollider);
    f.Field("m_ItemId", &TrayItem::m_ItemId);
    f.Field("m_SkinID", &TrayItem::m_SkinID);
}

}  // namespace Tamsel::Racing
