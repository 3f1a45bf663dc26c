/*
 * Fills the builder's tray list and keeps its look in step with the objects on the grid. Filling a
 * tray clears the old one, chooses a touch handler, gathers the tray items and wraps each in a
 * GridScrollDataItem for the scroll data to lay out. Items are either instantiated for the tray or
 * borrowed from a preloaded stock, and clearing has to treat the two differently: borrowed items
 * are parked again, the others go with their entries. Registrations on the grid switch an item's
 * picture to transparent material copies, and removals switch it back. A timer advanced by Update
 * starts the idle scrolling, while touches and snaps interrupt it.
 */
#include "game/builder/GridScrollItemController.h"

#include <algorithm>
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
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/flow_ui/scrolling/ScrollData.h"
#include "framework/flow_ui/scrolling/ScrollEnums.h"
#include "framework/flow_ui/scrolling/behaviours/ScrollBehaviour.h"
#include "game/builder/CarTrayItemTouchHandler.h"
#include "game/builder/GridDraggableItemContainer.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/GridTrayItemContainerVisual.h"
#include "game/builder/GridTrayItemManager.h"
#include "game/builder/GridTrayMappingDataAsset.h"
#include "game/builder/TrayData.h"
#include "game/builder/TrayItem.h"
#include "game/builder/TrayItemData.h"
#include "game/builder/TrayItemTouchHandler.h"
#include "game/builder/TrayItemVisual.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/rendering/TransparentShader.h"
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

/// A ghost look: the colour as drawn, greyed for the grayscale variant, and
/// see-through by the material colour's alpha.
Engine::Shader::Description GhostTrackShader(std::string_view name, bool grayscale) {
    Engine::Shader::Description description = TransparentShaderDescription(name);
    // The flag is captured by value because the shader keeps this function after the description's
    // maker has returned.
    description.program.fragment = [grayscale](const Engine::FragmentInput& input) {
        Engine::Color c = input.baseColor;
        if (grayscale) {
            // The weights add up to 1, so white stays at 1 and black at 0. Alpha passes through
            // for the transparency.
            const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
            c = Engine::Color(grey, grey, grey, c.a);
        }
        return c;
    };
    return description;
}

// The renderers are looked up afresh on each call because the picture can be loaded or unloaded in
// between. Without a picture the list is empty and the callers' loops do nothing.
std::vector<Engine::MeshRenderer*> PictureRenderers(const TrayItem* trayItem) {
    const TrayItemVisual* visual = trayItem != nullptr ? trayItem->TrayItemVisual() : nullptr;
    const Engine::GameObject* picture = visual != nullptr ? visual->AssetVisual() : nullptr;
    if (picture == nullptr) return {};
    return picture->GetComponentsInChildren<Engine::MeshRenderer>(true);
}

constexpr std::string_view kScrollListLogTag = "GridScrollItemController";

// A template already present is kept, and one that failed to load is tried again at the next Init.
const Engine::GameObject* LoadTemplateOnce(const Engine::GameObject* current, std::string_view path) {
    return current != nullptr ? current : Engine::Content::LoadTemplate(path);
}

}  // namespace

// --- List controller ----------------------------------------------------------------------

GridScrollItemController::GridScrollItemController() : m_GhostMaterials(std::make_unique<MaterialDuplicator>()) {}
// Defined here because the owned objects are deleted through unique_ptr, which needs their
// complete types.
GridScrollItemController::~GridScrollItemController() = default;

// Runs on each clear and on destruction, so it can be called when nothing was subscribed.
void GridScrollItemController::StopListeningToGridRegistrations() {
    if (auto* manager = RacingServices::Get<GridObjectManager>()) {
        manager->OnGridObjectRegistered().Remove({this, &GridScrollItemController::OnGridObjectRegistered});
        manager->OnGridObjectUnregistered().Remove({this, &GridScrollItemController::OnGridObjectUnregistered});
    }
}

void GridScrollItemController::OnDestroy() {
    StopListeningToGridRegistrations();
    DraggableScrollItemController::OnDestroy();
}

// Must run before an item is ghosted, since ChangeShaderToTransparent finds both shaders by name.
void GridScrollItemController::RegisterShaders() {
    Engine::Shader::Register(GhostTrackShader(GHOST_TRACK_SHADER_NAME, false));
    Engine::Shader::Register(GhostTrackShader(GHOST_TRACK_GRAYSCALE_SHADER_NAME, true));
}

// Terrains and cars are not limited, so without a preloaded stock their trays do not listen to
// grid registrations.
bool GridScrollItemController::TrayHasInstanceLimits(eGridTrayType trayType) {
    return trayType == eGridTrayType::BASIC_GRID_OBJECTS || trayType == eGridTrayType::EPIC_GRID_OBJECTS ||
           trayType == eGridTrayType::DECORATIONS;
}

// With preloading on, these parts must be set before Init, because the stock is built from the
// records and parked under the container.
void GridScrollItemController::SetParts(std::shared_ptr<TrayItemDataDataAsset> itemData,
                                        Engine::GameObject* traySelector, Engine::Transform* unusedTrayItemContainer) {
    m_TrayItemDataDataAsset = std::move(itemData);
    m_TraySelector = traySelector;
    m_UnusedTrayItemContainer = unusedTrayItemContainer;
}

void GridScrollItemController::Init(GridTrayController* gridTrayController) {
    m_GridTrayController = gridTrayController;
    // The templates and the tray controller come first, since the preloading below already
    // instantiates items from them.
    m_GridScrollDataItemResource = LoadTemplateOnce(m_GridScrollDataItemResource, SCROLL_ITEM_TEMPLATE_PATH);
    m_TrayItemResource = LoadTemplateOnce(m_TrayItemResource, TRAY_ITEM_TEMPLATE_PATH);
    m_ProxyGridObjectResource = LoadTemplateOnce(m_ProxyGridObjectResource, PROXY_GRID_OBJECT_PATH);
    if (GridTrayItemManager* manager = m_GridTrayItemManager.get()) {
        manager->SetControllers(gridTrayController, this);
        RegisterObserver(manager);
    }
    // The empty-map test keeps a second Init from building the stock twice. CleanUp empties the
    // map, so an Init after it preloads again.
    if (m_PreloadTrayItems && m_PreloadedTrayItemsMap.empty()) PreloadAllTrayItems();
    // The entries are the ones made here, in the order made.
    if (UI::Scrollers::ScrollData* data = GetScrollData()) {
        data->AutoFeedComponentList = false;
        data->ShouldSortComponentList = false;
    }
}

void GridScrollItemController::CleanUp() {
    m_AutoScrollTimer.Stop();
    // The callback holds a pointer to this controller, so it is dropped together with the
    // countdown.
    m_AutoScrollTimer.OnDone = nullptr;
    // Runs while the stock still exists: ClearData then takes the branch for stocked items and
    // parks them, and ForceClearPreloadedItems destroys them afterwards.
    ClearData(true);
    // Needed in addition to ClearData, which leaves the ghost materials of stocked items alone.
    m_GhostMaterials->ClearMaterials();
    ForceClearPreloadedItems();
    m_GridTrayController = nullptr;
    m_TrayData = nullptr;
}

// --- Auto-scroll ----------------------------------------------------------------------------

namespace {

bool IsLoopingBySelf(const UI::Scrollers::ScrollItemController& list) {
    const auto* behaviour = list.CurrentScrollBehaviour();
    return behaviour != nullptr && behaviour->IsScrollLooping;
}

}  // namespace

void GridScrollItemController::StartAutoScrollTimer() {
    if (!m_UseAutoScrolling || IsLoopingBySelf(*this)) return;
    // If the containers are managed by another class the cast gives null and this check does not
    // hold the timer back.
    if (const auto* cells = dynamic_cast<const GridTrayItemContainerManager*>(ItemContainersManager.get());
        cells != nullptr && !cells->CanCloneNewItem())
        return;  // an item is out of the tray
    const GridTray* tray = m_GridTrayController != nullptr ? m_GridTrayController->GetGridTray() : nullptr;
    if (tray != nullptr && tray->IsCollapsed()) return;
    if (IsScrolling()) {
        // The request is remembered instead of dropped. The ScrollFinished notification finds the
        // flag and calls this method again.
        m_EnableAutoScrollOnScrollFinished = true;
        return;
    }
    // Stopping first makes a repeated call begin the full wait again.
    m_AutoScrollTimer.Stop();
    m_AutoScrollTimer.SetIsHandlingPauseManager(true);
    m_AutoScrollTimer.OnDone = [this] { EnableAutoScroll(); };
    m_AutoScrollTimer.Start(m_AutoScrollTime);
}

void GridScrollItemController::StopAutoScrollTimer() {
    if (!m_UseAutoScrolling) return;
    m_AutoScrollTimer.Stop();
    // A list at rest with only a countdown running needs no reset and sends no ScrollFinished.
    if (IsScrolling() || IsLoopingBySelf(*this)) DisableAutoScroll();
}

void GridScrollItemController::DisableAutoScroll() {
    if (GridTrayItemManager* manager = m_GridTrayItemManager.get()) manager->ResetTerrainObjectHeight();
    if (auto* behaviour = CurrentScrollBehaviour()) behaviour->ResetScrollState();
    // Goes through this class's own NotifyObservers, so a start remembered in
    // m_EnableAutoScrollOnScrollFinished is carried out here as well.
    NotifyObservers(UI::Scrollers::ScrollItemNotifyState::ScrollFinished);
}

void GridScrollItemController::EnableAutoScroll() {
    m_AutoScrollTimer.Stop();
    if (IsScrollable()) ScrollLoop(m_AutoScrollSpeed, false);
}

bool GridScrollItemController::OnTouchStart(UI::Scrollers::ScrollTouchController* scrollTouchCtrl) {
    // Idle scrolling stops before the base class handles the touch, so the finger takes over a
    // list that has been halted.
    StopAutoScrollTimer();
    return DraggableScrollItemController::OnTouchStart(scrollTouchCtrl);
}

void GridScrollItemController::OnTouchEnd(UI::Scrollers::ScrollTouchController* scrollTouchCtrl) {
    // The base class goes first, so that the timer check sees whether the release left the list
    // scrolling.
    DraggableScrollItemController::OnTouchEnd(scrollTouchCtrl);
    StartAutoScrollTimer();
}

void GridScrollItemController::NotifyObservers(const std::any& args) {
    DraggableScrollItemController::NotifyObservers(args);
    // The pointer form of any_cast gives null for other payloads instead of throwing. Those were
    // already passed on by the base call and need nothing more.
    const auto* state = std::any_cast<UI::Scrollers::ScrollItemNotifyState>(&args);
    if (state == nullptr) return;
    if (*state == UI::Scrollers::ScrollItemNotifyState::ItemSnapped && m_ToggleAutoScrollerOnSnap) {
        m_ToggleAutoScrollerOnSnap = false;
        // The timer restarts only if SnapToItem had interrupted something. A snap of a list at
        // rest just uses up the toggle.
        if (m_RestartAutoScrollerOnSnap) {
            m_RestartAutoScrollerOnSnap = false;
            StartAutoScrollTimer();
        }
    } else if (*state == UI::Scrollers::ScrollItemNotifyState::ScrollFinished && m_EnableAutoScrollOnScrollFinished) {
        // Cleared before the call because StartAutoScrollTimer may set it again when the list is
        // still moving. Clearing it afterwards would lose that request.
        m_EnableAutoScrollOnScrollFinished = false;
        StartAutoScrollTimer();
    }
}

void GridScrollItemController::SnapToItem(int index) {
    if (m_ToggleAutoScrollerOnSnap && m_UseAutoScrolling && (m_AutoScrollTimer.IsStarted() || IsLoopingBySelf(*this))) {
        m_AutoScrollTimer.Stop();
        // Called directly because StopAutoScrollTimer would skip the reset when only the countdown
        // was running.
        DisableAutoScroll();
        // Set before the base call below, whose ItemSnapped notification reads it to decide on the
        // restart.
        m_RestartAutoScrollerOnSnap = true;
    }
    DraggableScrollItemController::SnapToItem(index);
}

void GridScrollItemController::Update() {
    m_AutoScrollTimer.Update();
    DraggableScrollItemController::Update();
}

// --- Preloading ------------------------------------------------------------------------------

void GridScrollItemController::PreloadAllTrayItems() {
    if (m_GridTrayController == nullptr) return;
    for (eGridTrayType type : {eGridTrayType::BASIC_GRID_OBJECTS, eGridTrayType::EPIC_GRID_OBJECTS,
                               eGridTrayType::DECORATIONS, eGridTrayType::TERRAINS, eGridTrayType::CARS}) {
        std::shared_ptr<TrayData> tray = m_GridTrayController->GetAllTrayData(type);
        if (tray == nullptr) continue;
        // The items keep a plain pointer to their tray data, so this shared pointer holds it alive
        // as long as the stock.
        m_PreloadedTrayDatas.push_back(tray);
        PreloadTrayItems(*tray);
    }
}

void GridScrollItemController::PreloadTrayItems(TrayData& trayData) {
    // The type has no stock yet, so this takes the path that instantiates new items. They land in
    // m_TrayItems, which serves here as a temporary list and is emptied below.
    GenerateTrayItems(trayData);
    std::vector<Engine::Ref<TrayItem>> stock;
    for (const auto& item : m_TrayItems) {
        TrayItem* trayItem = item.get();
        if (trayItem == nullptr) continue;
        Park(trayItem);
        stock.emplace_back(trayItem);
        // All items of the tray are on the waiting list before the first visual is started. A
        // visual that finishes at once therefore cannot empty the list while others of this tray
        // are still to come.
        m_TrayItemsPreloadingVisuals.emplace_back(trayItem);
    }
    m_TrayItems.clear();
    // Stored before the visuals start, because OnTrayContainerVisualLoaded ignores its call while
    // the map is empty.
    m_PreloadedTrayItemsMap[trayData.TrayType()] = stock;
    m_AllTrayItemVisualsPreloaded = false;
    for (const auto& item : stock)
        if (TrayItem* trayItem = item.get())
            trayItem->InitializeTrayItemVisual(GetFormattableKeyFromItemID(trayItem->ItemId()), m_AllowUnloading);
}

void GridScrollItemController::Park(TrayItem* trayItem) const {
    // Falls back to the list's own node when no parking node is set. The local transform is reset
    // so that no offset or scale from the tray remains.
    Engine::Transform* parking = m_UnusedTrayItemContainer.get();
    Engine::Transform* node = trayItem->transform();
    node->SetParent(parking != nullptr ? parking : transform(), false);
    node->setLocalPosition(Engine::Vector3::zero);
    node->setLocalRotation(Engine::Quaternion::identity);
    node->setLocalScale(Engine::Vector3::one);
}

void GridScrollItemController::OnTrayContainerVisualLoaded(TrayItem* trayItem) {
    if (trayItem == nullptr) return;
    // Each item reports once, so the subscription ends with the first call.
    trayItem->OnTrayContainerVisualLoaded.Remove({this, &GridScrollItemController::OnTrayContainerVisualLoaded});
    if (m_PreloadedTrayItemsMap.empty()) return;
    // Handles of destroyed items are removed too. Otherwise an item that went away before its
    // visual loaded would hold up completion for good.
    std::erase_if(m_TrayItemsPreloadingVisuals,
                  [trayItem](const auto& waiting) { return waiting.get() == trayItem || waiting.get() == nullptr; });
    if (!m_TrayItemsPreloadingVisuals.empty()) return;
    m_AllTrayItemVisualsPreloaded = true;
    // The parking node stays active until the last visual has arrived and is then switched off
    // together with the items under it.
    if (Engine::Transform* parking = m_UnusedTrayItemContainer.get()) parking->gameObject()->SetActive(false);
    m_OnPreloadComplete.Invoke();
}

void GridScrollItemController::ForceClearPreloadedItems() {
    for (auto& [type, stock] : m_PreloadedTrayItemsMap)
        for (const auto& item : stock)
            if (TrayItem* trayItem = item.get()) {
                // Each item gets its own CleanUp before its node is destroyed.
                trayItem->CleanUp();
                Engine::Object::Destroy(trayItem->gameObject());
            }
    m_PreloadedTrayItemsMap.clear();
    m_TrayItemsPreloadingVisuals.clear();
    // Released after the items, which still refer to this data during their CleanUp.
    m_PreloadedTrayDatas.clear();
    m_AllTrayItemVisualsPreloaded = false;
    // The shown items of a preloaded tray are the same objects as the stocked ones, so these
    // handles go too.
    m_TrayItems.clear();
}

const std::vector<Engine::Ref<TrayItem>>* GridScrollItemController::GetPreloadedTrayItems(
    eGridTrayType trayType) const {
    const auto found = m_PreloadedTrayItemsMap.find(trayType);
    // Null tells the caller that this tray type has no stock. The returned pointer leads into the
    // map and ends with ForceClearPreloadedItems.
    return found != m_PreloadedTrayItemsMap.end() ? &found->second : nullptr;
}

void GridScrollItemController::SetLockTouches(bool locked) {
    // The flag is kept even when no touch surface is set.
    m_IsTrayTouchLocked = locked;
    if (Engine::BoxCollider* surface = m_ScrollTouchCollider.get()) surface->setEnabled(!locked);
}

std::string GridScrollItemController::GetFormattableKeyFromItemID(std::string_view itemId) const {
    std::string format;
    if (m_GridTrayController != nullptr)
        if (const GridTrayDataGenerator* generator = m_GridTrayController->GetGridTrayDataGenerator())
            if (const GridTrayMappingDataAsset* mapping = generator->GetGridTrayMappingDataAsset())
                if (const auto* entry = mapping->GetTrayMappingEntry(mapping->GetTrayTypeFromItemID(itemId)))
                    format = entry->m_FormattableItemKey;
    // A missing controller, generator, mapping or entry ends here just like an empty key, so the
    // result is the default key in all these cases.
    return format.empty() ? std::string(DEFAULT_VISUAL_KEY) : format;
}

UI::Scrollers::Draggable::DraggableItemContainer* GridScrollItemController::AddItemContainerComponent(
    Engine::GameObject* containerObject) {
    return containerObject->AddComponent<GridDraggableItemContainer>();
}

// --- Filling and clearing ---------------------------------------------------------------------

void GridScrollItemController::PopulateScrollData(TrayData& trayData) {
    // Has to come before the new tray is stored, because it resets both m_TrayData and the touch
    // handler.
    ClearData(true);
    ResetScrollController();
    // Only a pointer is kept, so the caller must keep the tray data alive until the list is
    // cleared.
    m_TrayData = &trayData;
    if (trayData.TrayType() == eGridTrayType::CARS)
        m_CurrentTrayItemTouchHandler = std::make_unique<CarTrayItemTouchHandler>();
    else
        m_CurrentTrayItemTouchHandler = std::make_unique<TrayItemTouchHandler>();
    // The touch handler above must already exist: the items are added to it while they are
    // gathered, and each list entry receives it.
    SetupTray(trayData);
    PopulateTrayData(trayData);
    if (UI::Scrollers::ScrollData* data = GetScrollData()) data->Initialization(true);
    ResetScrollController();
    NotifyObservers(UI::Scrollers::ScrollItemNotifyState::ScrollFinished);
    for (const auto& item : m_TrayItems)
        if (TrayItem* trayItem = item.get()) trayItem->LoadUnloadVisuals();
    // Stocked trays listen whatever their type, since their ghost look outlasts the display.
    // ClearData ends the subscription, so filling trays one after another does not add it twice.
    if (HasPreloadedTrayItems() || TrayHasInstanceLimits(trayData.TrayType()))
        if (auto* manager = RacingServices::Get<GridObjectManager>()) {
            manager->OnGridObjectRegistered().Add({this, &GridScrollItemController::OnGridObjectRegistered});
            manager->OnGridObjectUnregistered().Add({this, &GridScrollItemController::OnGridObjectUnregistered});
        }
    // Comes last because it compares the cells' colliders with the visuals, and both must be in
    // place.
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
    // Only x follows the centre point. The selector keeps its own height and depth.
    position.x = CenterPoint()->position().x;
    selector->transform()->setPosition(position);
}

void GridScrollItemController::PopulateTrayData(TrayData& trayData) {
    GenerateTrayItems(trayData);
    // Needs the gathered items, whose widths decide how far the clipping points move.
    MoveLimits(trayData);
    for (const auto& item : m_TrayItems)
        if (TrayItem* trayItem = item.get()) InitializeTetrisScrollDataItem(trayItem, trayData);
    if (TrayItemTouchHandler* handler = m_CurrentTrayItemTouchHandler.get()) handler->OnTrayPopulated();
    m_IsTrayItemDragged = false;
}

bool GridScrollItemController::IsItemAvailable(const VehicleProgressionManager& progression, const TrayData& trayData,
                                               const std::string& itemId) {
    if (trayData.TrayType() == eGridTrayType::CARS) {
        // An always-unlocked car stays in the tray even while force-locked.
        const std::shared_ptr<VehicleDefinition> car = progression.GetVehicleDefinition(std::string_view(itemId));
        // A car without a definition is not available, whereas an item without a reward definition
        // further down is, since nothing locks it.
        return car != nullptr && (car->Unlocked() || car->m_AlwaysUnlocked);
    }
    const std::shared_ptr<RewardDefinition> reward = progression.GetRewardDefinition(itemId);
    return reward == nullptr || reward->Unlocked();
}

void GridScrollItemController::GenerateTrayItems(TrayData& trayData) {
    // The list is rebuilt from nothing in both paths. If this tray type has a stock, items are
    // only borrowed from it and no new ones are made.
    m_TrayItems.clear();
    if (const auto* stock = GetPreloadedTrayItems(trayData.TrayType())) {
        const std::vector<std::string>& ids = trayData.ItemIds();
        for (auto it = stock->rbegin(); it != stock->rend(); ++it) {
            TrayItem* trayItem = it->get();
            // Stocked items that the tray does not name stay parked.
            if (trayItem == nullptr || std::find(ids.begin(), ids.end(), trayItem->ItemId()) == ids.end()) continue;
            trayItem->transform()->SetParent(transform(), false);
            trayItem->RefreshScale();
            trayItem->ActivateTrayItem(this);
            m_TrayItems.emplace_back(trayItem);
            if (TrayItemTouchHandler* handler = m_CurrentTrayItemTouchHandler.get()) handler->AddTrayItem(trayItem);
        }
        return;
    }
    TrayItemDataDataAsset* records = m_TrayItemDataDataAsset.get();
    if (records == nullptr || m_TrayItemResource == nullptr) return;
    const std::vector<std::string>& ids = trayData.ItemIds();
    const auto* progression = RacingServices::Get<VehicleProgressionManager>();
    if (progression == nullptr && !trayData.IgnoreItemAvailability() && !m_MissingProgressionLogged) {
        m_MissingProgressionLogged = true;  // once: every fill of the tray would say it again
        Debugging::Detamsel::LogError("GridScrollItemController",
                                      "No vehicle progression: the tray lists its items whatever their unlock state.");
    }
    // Ids are walked from last to first: ids 1, 2, 3 give the new items in the order 3, 2, 1.
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        TrayItemData* record = records->GetTrayItemData(*it);
        if (record == nullptr) continue;
        const bool available = progression == nullptr || IsItemAvailable(*progression, trayData, *it);
        // IgnoreItemAvailability overrides the exclusion mark as well as the lock. Otherwise an
        // item must be both available and not excluded.
        const bool listed = trayData.IgnoreItemAvailability() || (available && !record->m_IsExcluded);
        if (!listed) continue;
        Engine::GameObject* copy = Engine::Instantiate(m_TrayItemResource, transform());
        TrayItem* trayItem = copy != nullptr ? copy->GetComponent<TrayItem>() : nullptr;
        if (trayItem == nullptr) {
            // A copy without the component is removed at once, since it already hangs under the
            // list's node.
            if (copy != nullptr) Engine::Object::Destroy(copy);
            continue;
        }
        // Both callbacks are attached before Init, so a notification raised during Init or
        // activation is not missed.
        trayItem->OnVisualLoadedCallback.Add({this, &GridScrollItemController::OnTrayItemVisualLoaded});
        trayItem->OnTrayContainerVisualLoaded.Add({this, &GridScrollItemController::OnTrayContainerVisualLoaded});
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
        // An entry that cannot be used is destroyed instead of being left under the scroll data.
        if (copy != nullptr) Engine::Object::Destroy(copy);
        return;
    }
    dataItem->Initialize(trayItem, &trayData, m_CurrentTrayItemTouchHandler.get(), this);
    // Entries keep the order of m_TrayItems, as Init turned off automatic feeding and sorting.
    data->ComponentList.emplace_back(dataItem);
}

void GridScrollItemController::MoveLimits(const TrayData& trayData) {
    Engine::Transform* begin = BeginClippingPoint.get();
    Engine::Transform* end = EndClippingPoint.get();
    if (begin == nullptr || end == nullptr) return;
    // The first positions seen are kept as the origin, and each call returns to them. Without
    // that, the shift for a narrow terrain tray would add up with each fill and carry over to
    // other trays.
    if (!m_BeginClippingOrigin) m_BeginClippingOrigin = begin->localPosition();
    if (!m_EndClippingOrigin) m_EndClippingOrigin = end->localPosition();
    begin->setLocalPosition(*m_BeginClippingOrigin);
    end->setLocalPosition(*m_EndClippingOrigin);
    if (trayData.TrayType() != eGridTrayType::TERRAINS || m_TrayItems.empty()) return;
    const float padding = FixedPadding();
    float total = 0.0f;
    // Adds the widths of all items but the last, each with its padding, and one more padding after
    // the loop. Three items with x extents of 50 and a padding of 10 give 2 * 110 + 10 = 230.
    for (std::size_t i = 0; i + 1 < m_TrayItems.size(); ++i) {
        const TrayItem* item = m_TrayItems[i].get();
        const Engine::BoxCollider* collider = item != nullptr ? item->BoxCollider() : nullptr;
        if (collider != nullptr) total += 2.0f * collider->bounds().extents.x;
        total += padding;
    }
    total += padding;
    const float window = Engine::Vector3::Distance(begin->position(), end->position());
    // A row that fills the window keeps the original limits. For a total of 230 in a window of
    // 400, each limit moves inwards by 85, which leaves 230 between them.
    if (total >= window) return;
    const float half = (window - total) / 2.0f;
    begin->setPosition(begin->position() + Engine::Vector3(half, 0.0f, 0.0f));
    end->setPosition(end->position() - Engine::Vector3(half, 0.0f, 0.0f));
}

void GridScrollItemController::ClearData(bool clearContainers) {
    if (HasPreloadedTrayItems()) {
        // The stocked items go back to the parking node; their ghost look stays with them.
        for (const auto& item : m_TrayItems)
            if (TrayItem* trayItem = item.get()) {
                // Enabled again so that the item does not return to the stock unable to receive
                // touches.
                if (Engine::BoxCollider* collider = trayItem->BoxCollider()) collider->setEnabled(true);
                // Moves the item out from under its list entry before the entries are destroyed
                // below, or it would be destroyed with them.
                Park(trayItem);
                if (GridTrayItemContainerVisual* visual = trayItem->ContainerVisual()) visual->OnItemDeselected();
                trayItem->DeactivateTrayItem(this);
            }
    } else {
        // The renderers get their own materials back before the copies are cleared, so none is
        // left pointing at a cleared copy.
        RestoreGhostedRenderers(nullptr);
        m_GhostMaterials->ClearMaterials();
        for (const auto& item : m_TrayItems)
            if (TrayItem* trayItem = item.get()) trayItem->DeactivateTrayItem(this);
    }
    m_TrayItems.clear();
    StopListeningToGridRegistrations();
    if (UI::Scrollers::ScrollData* data = GetScrollData()) {
        // The controller lets go of its contents before the entries behind them are destroyed.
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
        const GridTrayItemContainerVisual* visual = item != nullptr ? item->ContainerVisual() : nullptr;
        const auto* cell = container->GetComponent<Engine::BoxCollider>();
        const Engine::BoxCollider* bounds = visual != nullptr ? visual->BoundsCollider() : nullptr;
        if (cell == nullptr || bounds == nullptr) continue;
        // A cell bottom at 2 and a visual bottom at -1 give a lift of 3, which moves the item up
        // until both bottoms meet. A negative lift lowers it.
        const float lift = BottomOf(*cell) - BottomOf(*bounds);
        item->transform()->setPosition(item->transform()->position() + item->transform()->up() * lift);
    }
}

// --- Instance limits and the ghost look ------------------------------------------------------

void GridScrollItemController::OnTrayItemVisualLoaded(TrayItem* trayItem) {
    // A new item's limit can be shown only once its picture exists, so the check is made here.
    // Stocked items change with the registration callbacks instead.
    if (!HasPreloadedTrayItems()) UpdateTrayItemTransparency(trayItem);
}

void GridScrollItemController::UpdateTrayItemTransparency(TrayItem* trayItem,
                                                          std::optional<bool> hasReachedMaxInstances) {
    const TrayItemVisual* visual = trayItem != nullptr ? trayItem->TrayItemVisual() : nullptr;
    // Without a picture there is nothing to ghost yet, and the count text is left alone too.
    if (visual == nullptr || visual->AssetVisual() == nullptr) return;
    if (GridTrayItemContainerVisual* container = trayItem->ContainerVisual()) container->UpdateItemCountText();
    // Callers that already know the answer pass it in. An empty value means asking the manager,
    // and a missing manager counts as limit not reached.
    if (!hasReachedMaxInstances) {
        const auto* manager = RacingServices::Get<GridObjectManager>();
        hasReachedMaxInstances = manager != nullptr && manager->HasReachedMaxInstances(trayItem->GridObjectID());
    }
    // This can only add the ghost look. Taking it away is the task of RestoreGhostedRenderers.
    if (*hasReachedMaxInstances) ChangeShaderToTransparent(trayItem);
}

void GridScrollItemController::ChangeShaderToTransparent(TrayItem* trayItem) {
    std::erase_if(m_GhostRenderers,
                  [](const auto& ghost) { return ghost.get() == nullptr; });  // pictures unloaded since
    for (Engine::MeshRenderer* renderer : PictureRenderers(trayItem)) {
        // Duplicating a renderer that is already ghosted would make copies of the copies, so it is
        // logged and skipped.
        const bool listed = std::any_of(m_GhostRenderers.begin(), m_GhostRenderers.end(),
                                        [renderer](const auto& ghost) { return ghost.get() == renderer; });
        if (listed) {
            Debugging::Detamsel::LogErrorFormat(
                kScrollListLogTag, "[GridScrollItemController] Error in {0} asset visual, duplicated renderer entry",
                trayItem->ItemId());
            continue;
        }
        std::vector<bool> grayscale;
        for (const auto& source : renderer->sharedMaterials()) {
            const Engine::Shader* shader = source != nullptr ? source->shader().get() : nullptr;
            // Noted per slot before the materials are replaced. An empty slot is recorded as
            // false, which keeps the indexes in line with the copies.
            grayscale.push_back(shader != nullptr && shader->name().find(GRAYSCALE_SHADER_MARK) != std::string::npos);
        }
        // The shader and colour changes below must land on copies, because the source materials
        // may be shared with other renderers.
        m_GhostMaterials->DuplicateRendererMaterials(renderer);
        m_GhostRenderers.emplace_back(renderer);
        const auto& copies = renderer->sharedMaterials();
        for (std::size_t slot = 0; slot < copies.size() && slot < grayscale.size(); ++slot) {
            const std::shared_ptr<Engine::Material>& copy = copies[slot];
            if (copy == nullptr) continue;
            copy->setShader(
                Engine::Shader::Find(grayscale[slot] ? GHOST_TRACK_GRAYSCALE_SHADER_NAME : GHOST_TRACK_SHADER_NAME));
            // Only alpha changes, so the copy keeps its source's tint.
            Engine::Color colour = copy->color();
            colour.a = GHOST_ALPHA;
            copy->setColor(colour);
        }
    }
}

// One ghosted renderer in the picture is enough to count the whole item as ghosted.
bool GridScrollItemController::IsGhosted(const TrayItem* trayItem) const {
    for (const Engine::MeshRenderer* renderer : PictureRenderers(trayItem))
        for (const auto& ghost : m_GhostRenderers)
            if (ghost.get() == renderer) return true;
    return false;
}

void GridScrollItemController::RestoreGhostedRenderers(const TrayItem* trayItem) {
    // Null stands for all items. This path goes through the ghost list itself and so also reaches
    // renderers that no longer belong to a shown item.
    if (trayItem == nullptr) {
        for (const auto& ghost : m_GhostRenderers)
            if (Engine::MeshRenderer* renderer = ghost.get()) m_GhostMaterials->RevertRenderer(renderer);
        m_GhostRenderers.clear();
        return;
    }
    for (Engine::MeshRenderer* renderer : PictureRenderers(trayItem)) {
        const auto found = std::find_if(m_GhostRenderers.begin(), m_GhostRenderers.end(),
                                        [renderer](const auto& ghost) { return ghost.get() == renderer; });
        if (found == m_GhostRenderers.end()) continue;
        // Reverted before the entry is erased. Erasing makes the renderer eligible for ghosting
        // again when the limit is next reached.
        m_GhostMaterials->RevertRenderer(renderer);
        m_GhostRenderers.erase(found);
    }
}

void GridScrollItemController::OnGridObjectRegistered(GridObject* gridObject, bool hasReachedMaxInstances) {
    // An object that has no item in the tray gives null here, which UpdateTrayItemTransparency
    // accepts.
    UpdateTrayItemTransparency(GetTrayItem(gridObject), hasReachedMaxInstances);
}

void GridScrollItemController::OnGridObjectUnregistered(GridObject* gridObject, bool /*hasReachedMaxInstances*/) {
    TrayItem* trayItem = GetTrayItem(gridObject);
    if (trayItem == nullptr) return;
    if (GridTrayItemContainerVisual* container = trayItem->ContainerVisual()) container->UpdateItemCountText();
    // The limit flag is ignored: any removal brings back the normal look of that object's item.
    RestoreGhostedRenderers(trayItem);
}

TrayItem* GridScrollItemController::GetTrayItem(const GridObject* gridObject) const {
    if (gridObject == nullptr) return nullptr;
    if (HasPreloadedTrayItems()) {
        // The stocked item of the object's tray, shown or parked.
        const GridTrayDataGenerator* generator =
            m_GridTrayController != nullptr ? m_GridTrayController->GetGridTrayDataGenerator() : nullptr;
        const GridTrayMappingDataAsset* mapping =
            generator != nullptr ? generator->GetGridTrayMappingDataAsset() : nullptr;
        // Only the stock of the tray type mapped to this id is searched, so an item stocked under
        // another type is not found.
        const auto* stock =
            mapping != nullptr ? GetPreloadedTrayItems(mapping->GetTrayTypeFromItemID(gridObject->ItemID())) : nullptr;
        if (stock != nullptr)
            for (const auto& item : *stock)
                if (TrayItem* trayItem = item.get();
                    trayItem != nullptr && trayItem->GridObjectID() == gridObject->ItemID())
                    return trayItem;
        return nullptr;
    }
    for (const auto& item : m_TrayItems)
        if (TrayItem* trayItem = item.get(); trayItem != nullptr && trayItem->GridObjectID() == gridObject->ItemID())
            return trayItem;
    return nullptr;
}

TrayItem* GridScrollItemController::GetTrayItem(std::string_view itemId) const {
    const UI::Scrollers::ScrollData* data = GetScrollData();
    if (data == nullptr) return nullptr;
    // Searches the entries of the list, so parked items are not found. The match is on the item
    // id, while the overload for grid objects compares grid object ids.
    for (const auto& entry : data->ComponentList) {
        const auto* dataItem = dynamic_cast<const GridScrollDataItem*>(entry.get());
        TrayItem* item = dataItem != nullptr ? dataItem->GetTrayItem() : nullptr;
        if (item != nullptr && item->ItemId() == itemId) return item;
    }
    return nullptr;
}

void GridScrollItemController::DescribeFields(Engine::FieldTable<GridScrollItemController>& f) {
    // The text names are independent of the members: renaming a member leaves them valid, while
    // changing a text changes the field's name in the table.
    f.Field("m_TrayItemDataDataAsset", &GridScrollItemController::m_TrayItemDataDataAsset);
    f.Field("m_TraySelector", &GridScrollItemController::m_TraySelector);
    f.Field("m_ScrollTouchCollider", &GridScrollItemController::m_ScrollTouchCollider);
    f.Field("m_UnusedTrayItemContainer", &GridScrollItemController::m_UnusedTrayItemContainer);
    f.Field("m_GridTrayItemManager", &GridScrollItemController::m_GridTrayItemManager);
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
        // Compares the squared distance, so a footprint 0.001 off still matches (0.000001) and one
        // 0.01 off does not (0.0001). Width and height are not interchangeable: 2 by 1 has a row,
        // 1 by 2 has none and yields nullopt.
        if (dx * dx + dy * dy < kSame) return row.size;
    }
    return std::nullopt;
}

void GridScrollDataItem::SetAlignmentPadding(const TrayData& trayData) {
    // NaN means that no custom padding is set, which leaves 0 usable as a real value.
    if (!std::isnan(trayData.CustomAlignmentPadding()))
        AlignmentPadding = trayData.CustomAlignmentPadding();
    else
        AlignmentPadding =
            trayData.TrayType() == GridTray::eGridTrayType::CARS ? CAR_ALIGNMENT_PADDING : DEFAULT_ALIGNMENT_PADDING;
}

// Null until Initialize has added the collider, or if the stored collider is not a box.
Engine::BoxCollider* GridScrollDataItem::CellCollider() const {
    return dynamic_cast<Engine::BoxCollider*>(ItemCollider.get());
}

void GridScrollDataItem::Initialize(TrayItem* trayItem, TrayData* trayData, TrayItemTouchHandler* touchHandler,
                                    GridScrollItemController* controller) {
    m_TrayData = trayData;
    m_GridScrollItemController = controller;
    // The item hangs under a holder node of its own, which is also what the list displays, so the
    // item can be moved without moving the entry.
    Engine::GameObject* holder = Engine::GameObject::Create(std::string(TRAY_ITEM_CONTAINER_NAME), transform());
    holder->transform()->setLocalPosition(Engine::Vector3::zero);
    m_TrayItemContainer = holder->transform();
    ToBeDisplayed = holder;
    m_TrayItemTouchHandler = touchHandler;
    if (trayData != nullptr) SetAlignmentPadding(*trayData);
    m_TrayItem = trayItem;
    // An entry without an item keeps its empty holder and gets no collider.
    if (trayItem == nullptr) return;
    SetItemID(trayItem->ItemId());
    trayItem->transform()->SetParent(holder->transform(), false);
    trayItem->transform()->setLocalPosition(Engine::Vector3::zero);
    trayItem->SetGridScrollDataItem(this);
    // The visual is started before the size is worked out, because a container visual that is
    // already there can enlarge the cell below.
    if (controller != nullptr)
        trayItem->InitializeTrayItemVisual(controller->GetFormattableKeyFromItemID(trayItem->ItemId()),
                                           controller->AllowUnloading());
    const float scale = trayData != nullptr ? trayData->Scale() : 1.0f;
    const TrayItemData* record = trayItem->GetTrayItemData();
    Engine::Vector3 size;
    // The footprint table goes first and the record's own collider size is the fallback. A 2 by 1
    // item at scale 0.5 starts from 71.25 by 50.
    if (const auto table = record != nullptr ? ColliderSizeForFootprint(record->GridObjectTileSize) : std::nullopt)
        size = *table * scale;
    else if (record != nullptr)
        size = record->m_TrayCollider * scale;
    // A track item's cell is at least as large as the tiles it stands on.
    if (const GridTrayItemContainerVisual* visual = trayItem->ContainerVisual();
        visual != nullptr && visual->UseBoundsColliderSize() && visual->BoundsCollider() != nullptr) {
        const Engine::Vector3 bounds = visual->BoundsCollider()->size() * scale;
        size = Engine::Vector3(std::max(size.x, bounds.x), std::max(size.y, bounds.y), std::max(size.z, bounds.z));
    }
    const Engine::BoxCollider* own = trayItem->BoxCollider();
    // Replaces the height found so far, so the table and the bounds decide only x and z. The
    // height comes from the item's own collider, capped at the maximum, and is 0 without one.
    size.y = std::min((own != nullptr ? own->size().y : 0.0f) * scale, MAX_COLLIDER_BOX_Y_SIZE);
    auto* collider = gameObject()->AddComponent<Engine::BoxCollider>();
    collider->setSize(size);
    ItemCollider = collider;
}

void GridScrollDataItem::CleanUp() {
    // A stocked item outlives its entry.
    const GridScrollItemController* list = m_GridScrollItemController.get();
    // Read before the list handle is dropped below. With no list left, the item counts as not
    // stocked and is cleaned up here.
    const bool stocked = list != nullptr && list->HasPreloadedTrayItems();
    if (TrayItem* item = m_TrayItem.get(); item != nullptr && !stocked) item->CleanUp();
    m_TrayItemTouchHandler = nullptr;
    m_GridScrollItemController = {};
}

void GridScrollDataItem::OnDestroy() {
    // Runs before the base class is torn down, while the item and list handles are still held.
    CleanUp();
    DraggableScrollDataItem::OnDestroy();
}

}  // namespace Tamsel::Racing
