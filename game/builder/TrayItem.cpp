/*
 * Turns a tray record into a sized, coloured picture in a scrolling list. Init takes the record
 * and the tray and comes before InitializeTrayItemVisual, which passes the item id to the picture
 * holder and places its containers from the record. When the picture arrives it is coloured and,
 * if the record has not been fitted yet, scaled to the collider; the result goes back into the
 * record, so the next item using it skips the measuring. Selection notices and the binding to a
 * list entry both run the load window check.
 */
#include "game/builder/TrayItem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/flow_ui/scrolling/ScrollEnums.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTrayItemContainerVisual.h"
#include "game/builder/TrayData.h"
#include "game/builder/TrayItemData.h"
#include "game/builder/TrayItemVisual.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/TrackColorHandler.h"

namespace Tamsel::Racing {

namespace {
constexpr std::string_view kTrayItemLogTag = "TrayItem";
}

TrayItem::TrayItem() = default;
TrayItem::~TrayItem() = default;

void TrayItem::OnNotify(Patterns::Observer::ISubject* /*subject*/, const std::any& args) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so other notices are ignored.
    const auto* state = std::any_cast<UI::Scrollers::ScrollItemNotifyState>(&args);
    if (state != nullptr && *state == UI::Scrollers::ScrollItemNotifyState::ItemSelected) LoadUnloadVisuals();
}

void TrayItem::Init(TrayItemData* trayItemData, TrayData* trayData) {
    m_TrayItemData = trayItemData;
    m_TrayData = trayData;
    // A null record leaves the ids, the node's name, the collider and the container visual as they
    // were; only the two pointers have changed.
    if (trayItemData == nullptr) return;
    // The collider has to match the record before a picture is fitted, because
    // InitializeTrayItemData takes its bounds as the target box.
    if (Engine::BoxCollider* collider = m_BoxCollider.get()) {
        collider->setSize(trayItemData->m_TrayCollider);
        collider->setCenter(trayItemData->TrayOffset);
    }
    m_TrayItemID = trayItemData->ItemId;
    m_ItemId = trayItemData->ItemId;
    m_GridObjectID = trayItemData->GridObjectID();
    gameObject()->setName(trayItemData->ItemId);
    const Engine::GameObject* containerTemplate = nullptr;
    // A missing tray is handled as NONE, which has no template and so makes no container visual.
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
    // An item makes one container visual. A later Init finds it in place and only initialises it
    // again with the new tray.
    if (containerTemplate != nullptr && m_TrayItemContainerVisual.get() == nullptr) {
        Engine::GameObject* made = Engine::Instantiate(containerTemplate, transform());
        made->SetActive(true);  // the templates wait inactive on the item's own template
        m_TrayItemContainerVisual = made;
    }
    if (GridTrayItemContainerVisual* visual = ContainerVisual()) {
        visual->Initialize(this, trayData);
        // The list may have selected this entry before the container visual existed, so the
        // selected look is applied here as well.
        if (IsListSelection()) visual->OnItemSelected();
    }
    RefreshScale();
}

GridTrayItemContainerVisual* TrayItem::ContainerVisual() const {
    const Engine::GameObject* node = m_TrayItemContainerVisual.get();
    return node != nullptr ? node->GetComponent<GridTrayItemContainerVisual>() : nullptr;
}

Engine::Transform* TrayItem::PictureTransform() const { return transform()->Find(PICTURE_NODE_NAME); }

void TrayItem::SetBoxCollider(Engine::BoxCollider* collider) { m_BoxCollider = collider; }

void TrayItem::RefreshScale() {
    const float scale = m_TrayData != nullptr ? m_TrayData->Scale() : 1.0f;
    transform()->setLocalScale(Engine::Vector3(scale, scale, 1.0f));
}

void TrayItem::CleanUp() {
    // The word "class" is needed because the member function TrayItemVisual() hides the type of
    // the same name inside this class.
    if (class TrayItemVisual* visual = m_TrayItemVisual.get()) visual->CleanUp();
    if (GridTrayItemContainerVisual* container = ContainerVisual()) container->CleanUp();
    // The handler is shared, so it is told to clean up before this reference goes; the reset alone
    // would not end it while another owner remains.
    if (m_TrackColorHandler) m_TrackColorHandler->CleanUp();
    m_TrackColorHandler.reset();
    m_GridScrollDataItem = nullptr;
    m_TrayItemData = nullptr;
    m_TrayData = nullptr;
    // Subscribers are dropped too, so an item used again after CleanUp needs its callbacks added
    // anew. The container visual's node stays for the next Init.
    OnVisualLoadedCallback.Clear();
    OnTrayContainerVisualLoaded.Clear();
}

void TrayItem::InitializeTrayItemVisual(std::string_view formattableKey, bool allowUnloading) {
    if (class TrayItemVisual* visual = m_TrayItemVisual.get()) {
        // The callback may run after the item is gone, so it holds a Ref and looks the item up
        // again instead of capturing a raw pointer.
        Engine::Ref<TrayItem> self(this);
        visual->Initialize(
            m_ItemId, formattableKey,
            [self] {
                if (TrayItem* item = self.get()) item->OnAssetVisualLoaded();
            },
            allowUnloading);
    }
    // Does not wait for the picture. If the picture was already fitted during Initialize, the
    // record holds the fitted values and the containers simply receive them again.
    OnVisualInitialized();
}

bool TrayItem::IsListSelection() const {
    // The Racing:: prefix reaches the type, since the member function GridScrollDataItem() hides
    // the plain name here.
    auto* dataItem = dynamic_cast<Racing::GridScrollDataItem*>(m_GridScrollDataItem.get());
    GridScrollItemController* list = dataItem != nullptr ? dataItem->GetGridScrollItemController() : nullptr;
    return list != nullptr && list->GetSelectedComponent() == dataItem;
}

void TrayItem::OnVisualInitialized() {
    class TrayItemVisual* visual = m_TrayItemVisual.get();
    if (visual != nullptr && m_TrayItemData != nullptr) {
        if (Engine::Transform* container = visual->VisualContainer()) {
            container->setLocalPosition(m_TrayItemData->LocalPosition);
            container->setLocalScale(m_TrayItemData->Scale);
        }
        if (Engine::Transform* rotated = visual->RotatedVisualContainer())
            rotated->setLocalEulerAngles(m_TrayItemData->Euler);
    }
    if (visual != nullptr && IsListSelection()) visual->OnItemSelected();
    // Fires even when the item has no picture holder or no record, so listeners have to check for
    // these themselves.
    OnTrayContainerVisualLoaded.Invoke(this);
}

void TrayItem::OnAssetVisualLoaded() {
    const class TrayItemVisual* visual = m_TrayItemVisual.get();
    if (Engine::GameObject* picture = visual != nullptr ? visual->AssetVisual() : nullptr) {
        if (!m_TrackColorHandler) m_TrackColorHandler = std::make_shared<TrackColorHandler>();
        const auto type = m_TrayItemData != nullptr ? m_TrayItemData->TrackColorType
                                                    : TrackColorHandler::eTrackColorType::NORMAL_TRACK;
        // Runs at every load, not just the first, because a picture that was unloaded outside the
        // window comes back without this item's colour assignment having been repeated.
        m_TrackColorHandler->AssignTrackColor(picture->GetComponent<class AssetVisual>(), type);
    }
    if (visual != nullptr && visual->AssetVisual() != nullptr && m_TrayItemData != nullptr &&
        !m_TrayItemData->IsInitialized)
        InitializeTrayItemData();
    OnVisualLoadedCallback.Invoke(this);
}

void TrayItem::OnEnable() {
    const class TrayItemVisual* visual = m_TrayItemVisual.get();
    if (visual != nullptr && visual->AssetVisual() != nullptr && m_TrayItemData != nullptr &&
        !m_TrayItemData->IsInitialized)
        InitializeTrayItemData();
}

void TrayItem::InitializeTrayItemData() {
    class TrayItemVisual* visual = m_TrayItemVisual.get();
    Engine::Transform* container = visual != nullptr ? visual->VisualContainer() : nullptr;
    const Engine::BoxCollider* collider = m_BoxCollider.get();
    // Leaving early keeps IsInitialized false, so the next picture load or OnEnable tries the fit
    // again.
    if (visual == nullptr || container == nullptr || collider == nullptr || m_TrayItemData == nullptr) return;
    // Out of sight nothing has bounds; OnEnable fits it when it is shown.
    if (!gameObject()->activeInHierarchy()) return;
    // Joins the world bounds of the enabled renderers. The first one replaces the default bounds,
    // which would otherwise pull the origin into the result; with no enabled renderer the argument
    // stays untouched and the result is false.
    const auto measure = [visual](Engine::Bounds& bounds) {
        bool any = false;
        if (const Engine::GameObject* picture = visual->AssetVisual())
            for (const Engine::MeshRenderer* renderer : picture->GetComponentsInChildren<Engine::MeshRenderer>()) {
                if (!renderer->enabled()) continue;
                if (!any)
                    bounds = renderer->bounds();
                else
                    bounds.Encapsulate(renderer->bounds());
                any = true;
            }
        return any;
    };
    Engine::Bounds bounds;
    // This line has to come before the next one: the call to measure fills the bounds whose
    // maximum is read there.
    const Engine::Vector3 low = container->InverseTransformPoint(measure(bounds) ? bounds.min() : Engine::Vector3());
    const Engine::Vector3 high = container->InverseTransformPoint(bounds.max());
    // In a rotated container the low corner can end up with the larger local coordinate, hence the
    // absolute values.
    const float width = std::abs(high.x - low.x);
    const float height = std::abs(high.y - low.y);
    const Engine::Bounds target = collider->bounds();
    const bool measurable = width > 0.0f && height > 0.0f;
    // The smaller ratio keeps the proportions and fits both sides. With all scales at 1, a picture
    // of 2 by 4 in a collider of 1 by 1 gives min(0.5, 0.25) = 0.25 and becomes 0.5 by 1. A zero
    // side skips the division and takes the warning branch.
    const float factor = measurable ? std::min(target.size().x / width, target.size().y / height) : 0.0f;
    if (!measurable || !std::isfinite(factor) || factor <= 0.0f) {
        // Nothing to fit: the record keeps its placement, and only finite values are written.
        Debugging::Detamsel::LogWarningFormat(
            kTrayItemLogTag, "The picture of {0} has no size to fit; it keeps its placement.", m_ItemId);
    } else {
        container->setLocalScale(container->localScale() * factor);
        // Scaling works around the container's pivot and so also shifts the picture's centre and
        // edges; the placement below needs the new bounds.
        measure(bounds);
        // The picture's horizontal centre on the item, its bottom on the collider's, just in front of it.
        const Engine::Vector3 at = container->position();
        const float bottom = target.center.y - target.extents.y;
        const float depth = target.center.z;
        // Each axis moves by target minus current. With the collider's bottom at -1 and the
        // picture's at -0.6, y moves by -0.4; with the collider's centre at z 0 and the picture's
        // far side at 0.2, z moves by -0.21.
        container->setPosition({at.x + (transform()->position().x - bounds.center.x), at.y + (bottom - bounds.min().y),
                                at.z + ((depth - 0.01f) - bounds.max().z)});
    }
    // Set after a failed fit too, so a picture without a size is not measured and logged again at
    // every load or enable.
    m_TrayItemData->IsInitialized = true;
    WriteToTrayItemData();
}

void TrayItem::WriteToTrayItemData() {
    const class TrayItemVisual* visual = m_TrayItemVisual.get();
    if (m_TrayItemData == nullptr || visual == nullptr) return;
    if (const Engine::Transform* container = visual->VisualContainer()) {
        m_TrayItemData->Scale = container->localScale();
        m_TrayItemData->LocalPosition = container->localPosition();
    }
    if (const Engine::Transform* rotated = visual->RotatedVisualContainer())
        m_TrayItemData->Euler = rotated->localEulerAngles();
    // The collider goes back as well, so the next Init with this record restores the box the
    // picture was fitted to.
    if (const Engine::BoxCollider* collider = m_BoxCollider.get()) {
        m_TrayItemData->m_TrayCollider = collider->size();
        m_TrayItemData->TrayOffset = collider->center();
    }
}

void TrayItem::LoadUnloadVisuals() {
    class TrayItemVisual* visual = m_TrayItemVisual.get();
    auto* dataItem = dynamic_cast<Racing::GridScrollDataItem*>(m_GridScrollDataItem.get());
    GridScrollItemController* list = dataItem != nullptr ? dataItem->GetGridScrollItemController() : nullptr;
    if (visual == nullptr || list == nullptr || !visual->IsInitialized()) return;
    const int count = list->EntryCount();
    const int index = list->GetItemIndexByScrollDataItem(dataItem);
    // Without a selection the index can be negative; the window then lies around entry 0.
    const int selected = std::max(list->GetSelectedComponentIndex(), 0);
    const int limit = Tiers::TierManager::IsLowMemoryDevice() ? TrayItemVisual::LOWEND_VISUAL_LOAD_LIMIT
                                                              : TrayItemVisual::VISUAL_LOAD_LIMIT;
    const bool inside = TrayItemVisual::IsInsideLoadWindow(selected, count, index, limit, list->IsLoopable);
    // Acts only when the picture's state disagrees with the window, so repeated notices neither
    // restart a load nor unload twice.
    if (!inside && visual->IsLoadingOrLoaded())
        visual->UnloadTrayItemVisual(true);
    else if (inside && !visual->IsLoadingOrLoaded())
        visual->LoadTrayItemVisual();
}

void TrayItem::ActivateTrayItem(Patterns::Observer::ISubject* list) {
    if (list != nullptr) list->RegisterObserver(this);
}

void TrayItem::DeactivateTrayItem(Patterns::Observer::ISubject* list) {
    if (list != nullptr) list->UnregisterObserver(this);
    // The picture is unloaded even when no list is given.
    if (class TrayItemVisual* visual = m_TrayItemVisual.get()) visual->UnloadTrayItemVisual(true);
}

void TrayItem::SetGridScrollDataItem(Engine::Object* dataItem) {
    // Stored before the check below, which reads the list through this member. Passing null only
    // breaks the link and leaves the picture as it is.
    m_GridScrollDataItem = dataItem;
    const class TrayItemVisual* visual = m_TrayItemVisual.get();
    if (dataItem != nullptr && visual != nullptr && visual->IsInitialized()) LoadUnloadVisuals();
}

// Covers the templates, the collider, the picture holder and two ids. The record, the tray, the
// made container visual and the list entry are set at run time and are not described.
void TrayItem::DescribeFields(Engine::FieldTable<TrayItem>& f) {
    f.Field("m_CarItemContainerVisual", &TrayItem::m_CarItemContainerVisual);
    f.Field("m_PaintItemContainerVisual", &TrayItem::m_PaintItemContainerVisual);
    f.Field("m_TrackItemContainerVisual", &TrayItem::m_TrackItemContainerVisual);
    f.Field("m_BoxCollider", &TrayItem::m_BoxCollider);
    f.Field("m_TrayItemVisual", &TrayItem::m_TrayItemVisual);
    f.Field("m_ItemId", &TrayItem::m_ItemId);
    f.Field("m_SkinID", &TrayItem::m_SkinID);
}

}  // namespace Tamsel::Racing
