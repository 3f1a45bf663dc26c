#include "game/builder/GridScrollItemController.h"

#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "framework/flow_ui/scrolling/ScrollData.h"
#include "framework/flow_ui/scrolling/ScrollEnums.h"
#include "game/builder/CarTrayItemTouchHandler.h"
#include "game/builder/GridDraggableItemContainer.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/GridTrayItemContainerVisual.h"
#include "game/builder/GridTrayMappingDataAsset.h"
#include "game/builder/TrayData.h"
#include "game/builder/TrayItem.h"
#include "game/builder/TrayItemData.h"
#include "game/builder/TrayItemTouchHandler.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"

namespace Tamsel::Racing {

namespace {

/// The lowest world y of a collider's bounds.
float BottomOf(const Engine::Collider& collider) {
    const Engine::Bounds bounds = collider.bounds();
    return bounds.center.y - bounds.extents.y;
}

const Engine::GameObject* LoadTemplateOnce(const Engine::GameObject* current, std::string_view path) {
    return current != nullptr ? current : Engine::Content::LoadTemplate(path);
}

}  // namespace

// --- List controller ----------------------------------------------------------------------

GridScrollItemController::GridScrollItemController() = default;
GridScrollItemController::~GridScrollItemController() = default;

bool GridScrollItemController::TrayHasInstanceLimits(eGridTrayType trayType) {
    return trayType == eGridTrayType::BASIC_GRID_OBJECTS || trayType == eGridTrayType::EPIC_GRID_OBJECTS ||
           trayType == eGridTrayType::DECORATIONS;
}

void GridScrollItemController::SetParts(std::shared_ptr<TrayItemDataDataAsset> itemData,
                                        Engine::GameObject* traySelector, Engine::Transform* unusedTrayItemContainer) {
    m_TrayItemDataDataAsset = std::move(itemData);
    m_TraySelector = traySelector;
    m_UnusedTrayItemContainer = unusedTrayItemContainer;
}

void GridScrollItemController::Init(GridTrayController* gridTrayController) {
    m_GridTrayController = gridTrayController;
    m_GridScrollDataItemResource = LoadTemplateOnce(m_GridScrollDataItemResource, SCROLL_ITEM_TEMPLATE_PATH);
    m_TrayItemResource = LoadTemplateOnce(m_TrayItemResource, TRAY_ITEM_TEMPLATE_PATH);
    m_ProxyGridObjectResource = LoadTemplateOnce(m_ProxyGridObjectResource, PROXY_GRID_OBJECT_PATH);
    // The entries are the ones made here, in the order made.
    if (UI::Scrollers::ScrollData* data = GetScrollData()) {
        data->AutoFeedComponentList = false;
        data->ShouldSortComponentList = false;
    }
}

void GridScrollItemController::CleanUp() {
    ClearData(true);
    m_TrayItems.clear();
    m_GridTrayController = nullptr;
    m_TrayData = nullptr;
}

void GridScrollItemController::SetLockTouches(bool locked) {
    m_IsTrayTouchLocked = locked;
    // Seam: the touch surface's collider disabled while locked; the tray's drag-out cells bring it.
}

std::string GridScrollItemController::GetFormattableKeyFromItemID(std::string_view itemId) const {
    std::string format;
    if (m_GridTrayController != nullptr)
        if (const GridTrayDataGenerator* generator = m_GridTrayController->GetGridTrayDataGenerator())
            if (const GridTrayMappingDataAsset* mapping = generator->GetGridTrayMappingDataAsset())
                if (const auto* entry = mapping->GetTrayMappingEntry(mapping->GetTrayTypeFromItemID(itemId)))
                    format = entry->m_FormattableItemKey;
    return format.empty() ? std::string(DEFAULT_VISUAL_KEY) : format;
}

UI::Scrollers::Draggable::DraggableItemContainer* GridScrollItemController::AddItemContainerComponent(
    Engine::GameObject* containerObject) {
    return containerObject->AddComponent<GridDraggableItemContainer>();
}

// --- Filling and clearing ---------------------------------------------------------------------

void GridScrollItemController::PopulateScrollData(TrayData& trayData) {
    ClearData(true);
    ResetScrollController();
    m_TrayData = &trayData;
    if (trayData.TrayType() == eGridTrayType::CARS)
        m_CurrentTrayItemTouchHandler = std::make_unique<CarTrayItemTouchHandler>();
    else
        m_CurrentTrayItemTouchHandler = std::make_unique<TrayItemTouchHandler>();
    SetupTray(trayData);
    PopulateTrayData(trayData);
    if (UI::Scrollers::ScrollData* data = GetScrollData()) data->Initialization(true);
    ResetScrollController();
    NotifyObservers(UI::Scrollers::ScrollItemNotifyState::ScrollFinished);
    for (const auto& item : m_TrayItems)
        if (TrayItem* trayItem = item.get()) trayItem->LoadUnloadVisuals();
    if (TrayHasInstanceLimits(trayData.TrayType()))
        if (auto* manager = RacingServices::Get<GridObjectManager>()) {
            manager->OnGridObjectRegistered().Add({this, &GridScrollItemController::OnGridObjectCountChanged});
            manager->OnGridObjectUnregistered().Add({this, &GridScrollItemController::OnGridObjectCountChanged});
        }
    // Seam: the ghost look of items at their instance limit; the tray scroll list's ghost look brings it.
    TryAlignTrayVisualsToContainers();
}

void GridScrollItemController::SetupTray(const TrayData& trayData) {
    SetFixedPadding(trayData.TrayType() == eGridTrayType::CARS ? CAR_FIXED_PADDING : DEFAULT_FIXED_PADDING);
    IsLoopable = trayData.IsLoopable();
    SnapItems = trayData.SnapTrayItems();
    ItemContainerIsDraggable = trayData.ItemContainerIsDraggable();
    FirstItemAtBegin = trayData.FirstItemAtBegin();
    Engine::GameObject* selector = m_TraySelector.get();
    if (selector == nullptr) return;
    selector->SetActive(trayData.ShowTraySelector());
    if (!trayData.ShowTraySelector()) return;
    Engine::Vector3 position = selector->transform()->position();
    position.x = CenterPoint()->position().x;
    selector->transform()->setPosition(position);
}

void GridScrollItemController::PopulateTrayData(TrayData& trayData) {
    GenerateTrayItems(trayData);
    MoveLimits(trayData);
    for (const auto& item : m_TrayItems)
        if (TrayItem* trayItem = item.get()) InitializeTetrisScrollDataItem(trayItem, trayData);
    if (TrayItemTouchHandler* handler = m_CurrentTrayItemTouchHandler.get()) handler->OnTrayPopulated();
    m_IsTrayItemDragged = false;
}

bool GridScrollItemController::IsItemAvailable(const TrayData& /*trayData*/, const std::string& /*itemId*/) const {
    // Seam: the unlock state of cars (their vehicle definition, VIP cars always) and of pieces (their reward definition); the progression and rewards bring it.
    return true;
}

void GridScrollItemController::GenerateTrayItems(TrayData& trayData) {
    m_TrayItems.clear();
    TrayItemDataDataAsset* records = m_TrayItemDataDataAsset.get();
    if (records == nullptr || m_TrayItemResource == nullptr) return;
    const std::vector<std::string>& ids = trayData.ItemIds();
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        TrayItemData* record = records->GetTrayItemData(*it);
        if (record == nullptr) continue;
        const bool listed =
            trayData.IgnoreItemAvailability() || (IsItemAvailable(trayData, *it) && !record->m_IsExcluded);
        if (!listed) continue;
        Engine::GameObject* copy = Engine::Instantiate(m_TrayItemResource, transform());
        TrayItem* trayItem = copy != nullptr ? copy->GetComponent<TrayItem>() : nullptr;
        if (trayItem == nullptr) {
            if (copy != nullptr) Engine::Object::Destroy(copy);
            continue;
        }
        // Seam: the item's picture-loaded and container-visual events followed for the instance limits and preloading; the tray item visuals bring them.
        trayItem->Init(record, &trayData);
        trayItem->ActivateTrayItem(this);
        m_TrayItems.emplace_back(trayItem);
        if (TrayItemTouchHandler* handler = m_CurrentTrayItemTouchHandler.get()) handler->AddTrayItem(trayItem);
    }
}

void GridScrollItemController::InitializeTetrisScrollDataItem(TrayItem* trayItem, TrayData& trayData) {
    UI::Scrollers::ScrollData* data = GetScrollData();
    if (data == nullptr || m_GridScrollDataItemResource == nullptr) return;
    Engine::GameObject* copy = Engine::Instantiate(m_GridScrollDataItemResource, data->transform());
    auto* dataItem = copy != nullptr ? copy->GetComponent<GridScrollDataItem>() : nullptr;
    if (dataItem == nullptr) {
        if (copy != nullptr) Engine::Object::Destroy(copy);
        return;
    }
    dataItem->Initialize(trayItem, &trayData, m_CurrentTrayItemTouchHandler.get(), this);
    data->ComponentList.emplace_back(dataItem);
}

void GridScrollItemController::MoveLimits(const TrayData& trayData) {
    Engine::Transform* begin = BeginClippingPoint.get();
    Engine::Transform* end = EndClippingPoint.get();
    if (begin == nullptr || end == nullptr) return;
    if (!m_BeginClippingOrigin) m_BeginClippingOrigin = begin->localPosition();
    if (!m_EndClippingOrigin) m_EndClippingOrigin = end->localPosition();
    begin->setLocalPosition(*m_BeginClippingOrigin);
    end->setLocalPosition(*m_EndClippingOrigin);
    if (trayData.TrayType() != eGridTrayType::TERRAINS || m_TrayItems.empty()) return;
    const float padding = FixedPadding();
    float total = 0.0f;
    for (std::size_t i = 0; i + 1 < m_TrayItems.size(); ++i) {
        const TrayItem* item = m_TrayItems[i].get();
        const Engine::BoxCollider* collider = item != nullptr ? item->BoxCollider() : nullptr;
        if (collider != nullptr) total += 2.0f * collider->bounds().extents.x;
        total += padding;
    }
    total += padding;
    const float window = Engine::Vector3::Distance(begin->position(), end->position());
    if (total >= window) return;
    const float half = (window - total) / 2.0f;
    begin->setPosition(begin->position() + Engine::Vector3(half, 0.0f, 0.0f));
    end->setPosition(end->position() - Engine::Vector3(half, 0.0f, 0.0f));
}

void GridScrollItemController::ClearData(bool clearContainers) {
    // Seam: preloaded items parked again and ghosted renderers given back their materials; the tray scroll list's preloading and ghost look bring them.
    for (const auto& item : m_TrayItems)
        if (TrayItem* trayItem = item.get()) trayItem->DeactivateTrayItem(this);
    m_TrayItems.clear();
    if (auto* manager = RacingServices::Get<GridObjectManager>()) {
        manager->OnGridObjectRegistered().Remove({this, &GridScrollItemController::OnGridObjectCountChanged});
        manager->OnGridObjectUnregistered().Remove({this, &GridScrollItemController::OnGridObjectCountChanged});
    }
    if (UI::Scrollers::ScrollData* data = GetScrollData()) {
        ClearScrollController();
        for (const auto& entry : data->ComponentList)
            if (UI::Scrollers::ScrollDataItem* dataItem = entry.get()) Engine::Object::Destroy(dataItem->gameObject());
        data->ComponentList.clear();
    }
    if (clearContainers) ReduceContainerSize(0);
    if (TrayItemTouchHandler* handler = m_CurrentTrayItemTouchHandler.get()) handler->CleanUp();
    m_CurrentTrayItemTouchHandler.reset();
    m_TrayData = nullptr;
}

void GridScrollItemController::TryAlignTrayVisualsToContainers() {
    for (int i = 0; i < ItemContainerCount(); ++i) {
        UI::Scrollers::ItemContainer* container = GetItemContainer(i);
        auto* dataItem =
            container != nullptr ? dynamic_cast<GridScrollDataItem*>(container->GetScrollDataItem()) : nullptr;
        TrayItem* item = dataItem != nullptr ? dataItem->GetTrayItem() : nullptr;
        const Engine::GameObject* visual = item != nullptr ? item->TrayItemContainerVisual() : nullptr;
        const auto* cell = container->GetComponent<Engine::BoxCollider>();
        // Seam: the container visual's own bounds collider, which the tray item visuals bring; the item's collider stands in.
        const Engine::BoxCollider* bounds = visual != nullptr ? visual->GetComponentInChildren<Engine::BoxCollider>()
                                                              : (item != nullptr ? item->BoxCollider() : nullptr);
        if (cell == nullptr || bounds == nullptr) continue;
        const float lift = BottomOf(*cell) - BottomOf(*bounds);
        item->transform()->setPosition(item->transform()->position() + item->transform()->up() * lift);
    }
}

void GridScrollItemController::OnGridObjectCountChanged(GridObject* gridObject, bool /*hasReachedMaxInstances*/) {
    if (gridObject == nullptr) return;
    for (const auto& item : m_TrayItems)
        if (TrayItem* trayItem = item.get(); trayItem != nullptr && trayItem->GridObjectID() == gridObject->ItemID())
            if (GridTrayItemContainerVisual* visual = trayItem->ContainerVisual()) visual->UpdateItemCountText();
}

TrayItem* GridScrollItemController::GetTrayItem(std::string_view itemId) const {
    const UI::Scrollers::ScrollData* data = GetScrollData();
    if (data == nullptr) return nullptr;
    for (const auto& entry : data->ComponentList) {
        const auto* dataItem = dynamic_cast<const GridScrollDataItem*>(entry.get());
        TrayItem* item = dataItem != nullptr ? dataItem->GetTrayItem() : nullptr;
        if (item != nullptr && item->ItemId() == itemId) return item;
    }
    return nullptr;
}

void GridScrollItemController::DescribeFields(Engine::FieldTable<GridScrollItemController>& f) {
    f.Field("m_TrayItemDataDataAsset", &GridScrollItemController::m_TrayItemDataDataAsset);
    f.Field("m_TraySelector", &GridScrollItemController::m_TraySelector);
    f.Field("m_UnusedTrayItemContainer", &GridScrollItemController::m_UnusedTrayItemContainer);
    f.Field("m_AllowUnloading", &GridScrollItemController::m_AllowUnloading);
}

// --- List entry --------------------------------------------------------------------------------

std::optional<Engine::Vector3> GridScrollDataItem::ColliderSizeForFootprint(Engine::Vector2 footprint) {
    struct Row {
        float w, h;
        Engine::Vector3 size;
    };
    static constexpr float kSame = 0.00001f;
    static const Row kTable[] = {
        {1, 1, {100.0f, 75.0f, 0.0f}},  {2, 1, {142.5f, 100.0f, 0.0f}}, {3, 1, {212.0f, 100.0f, 0.0f}},
        {4, 1, {278.0f, 100.0f, 0.0f}}, {4, 2, {278.0f, 100.0f, 0.0f}}, {2, 2, {142.5f, 100.0f, 0.0f}},
        {3, 3, {212.0f, 100.0f, 0.0f}}, {5, 1, {350.0f, 100.0f, 0.0f}}, {5, 2, {350.0f, 100.0f, 0.0f}},
    };
    for (const Row& row : kTable) {
        const float dx = footprint.x - row.w;
        const float dy = footprint.y - row.h;
        if (dx * dx + dy * dy < kSame) return row.size;
    }
    return std::nullopt;
}

void GridScrollDataItem::SetAlignmentPadding(const TrayData& trayData) {
    if (!std::isnan(trayData.CustomAlignmentPadding()))
        AlignmentPadding = trayData.CustomAlignmentPadding();
    else
        AlignmentPadding =
            trayData.TrayType() == GridTray::eGridTrayType::CARS ? CAR_ALIGNMENT_PADDING : DEFAULT_ALIGNMENT_PADDING;
}

Engine::BoxCollider* GridScrollDataItem::CellCollider() const {
    return dynamic_cast<Engine::BoxCollider*>(ItemCollider.get());
}

void GridScrollDataItem::Initialize(TrayItem* trayItem, TrayData* trayData, TrayItemTouchHandler* touchHandler,
                                    GridScrollItemController* controller) {
    m_TrayData = trayData;
    m_GridScrollItemController = controller;
    Engine::GameObject* holder = Engine::GameObject::Create(std::string(TRAY_ITEM_CONTAINER_NAME), transform());
    holder->transform()->setLocalPosition(Engine::Vector3::zero);
    m_TrayItemContainer = holder->transform();
    ToBeDisplayed = holder;
    m_TrayItemTouchHandler = touchHandler;
    if (trayData != nullptr) SetAlignmentPadding(*trayData);
    m_TrayItem = trayItem;
    if (trayItem == nullptr) return;
    SetItemID(trayItem->ItemId());
    trayItem->transform()->SetParent(holder->transform(), false);
    trayItem->transform()->setLocalPosition(Engine::Vector3::zero);
    trayItem->SetGridScrollDataItem(this);
    if (controller != nullptr)
        trayItem->InitializeTrayItemVisual(controller->GetFormattableKeyFromItemID(trayItem->ItemId()),
                                           controller->AllowUnloading());
    const float scale = trayData != nullptr ? trayData->Scale() : 1.0f;
    const TrayItemData* record = trayItem->GetTrayItemData();
    Engine::Vector3 size;
    if (const auto table = record != nullptr ? ColliderSizeForFootprint(record->GridObjectTileSize) : std::nullopt)
        size = *table * scale;
    else if (record != nullptr)
        size = record->m_TrayCollider * scale;
    // Seam: track items' cells raised to their track container's bounds; the tray item visuals bring it.
    const Engine::BoxCollider* own = trayItem->BoxCollider();
    size.y = std::min((own != nullptr ? own->size().y : 0.0f) * scale, MAX_COLLIDER_BOX_Y_SIZE);
    auto* collider = gameObject()->AddComponent<Engine::BoxCollider>();
    collider->setSize(size);
    ItemCollider = collider;
}

void GridScrollDataItem::CleanUp() {
    if (TrayItem* item = m_TrayItem.get()) item->CleanUp();
    m_TrayItemTouchHandler = nullptr;
    m_GridScrollItemController = nullptr;
}

void GridScrollDataItem::OnDestroy() {
    CleanUp();
    DraggableScrollDataItem::OnDestroy();
}

}  // namespace Tamsel::Racing
