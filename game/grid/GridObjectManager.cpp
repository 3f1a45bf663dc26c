/*
 * Keeps the registry of grid objects in a snapping and a free-form list, each paired with a set of
 * instance ids, and feeds from it the instance counts and the table of unique objects. Objects
 * leave it through destruction or by being parked in an optional delete cache. Queued destruction
 * is staged: a request waits for LateUpdateManager, which starts a shrink for destructible
 * objects, and the end of the shrink hands the object's container to the placement code. Touches
 * and selection are passed on to a state machine, which reports back through actions that
 * Initialize gives it.
 */
#include "game/grid/GridObjectManager.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TweenShortcuts.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "game/grid/Tile.h"
#include "game/grid/TrackGrid.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/VFXHandler.h"

namespace Tamsel::Racing {

namespace {

// A starting reservation, not a limit; both lists grow past it.
constexpr std::size_t kGridObjectListCapacity = 20;

// Compares by identity. A reference whose object is gone yields null, so a null argument would
// match a dead entry; the callers therefore rule out null first.
bool HoldsGridObject(const std::vector<Engine::Ref<GridObject>>& list, const GridObject* gridObject) {
    return std::any_of(list.begin(), list.end(), [gridObject](const auto& ref) { return ref.get() == gridObject; });
}

void EraseGridObject(std::vector<Engine::Ref<GridObject>>& list, const GridObject* gridObject) {
    std::erase_if(list, [gridObject](const auto& ref) { return ref.get() == gridObject; });
}

/// Destroys by force every live object of the list, last first, then empties it.
void DestroyAllGridObjects(std::vector<Engine::Ref<GridObject>>& list) {
    for (std::size_t i = list.size(); i-- > 0;) {
        if (i >= list.size()) continue;  // a destruction may shorten the list
        if (GridObject* gridObject = list[i].get()) Grids::GridObjectPlacement::TryDestroyGridObject(gridObject, true);
    }
    // Drops whatever the walk left behind, such as references to objects already gone. The
    // matching id set is not touched here, so the caller has to clear it.
    list.clear();
}

/// Runs `hook` on every live object of the snapping, then the free-form list,
/// by index over the live lists (a hook may register or delete objects).
template <typename Hook>
void ForEachRegisteredGridObject(const std::vector<Engine::Ref<GridObject>>& snapping,
                                 const std::vector<Engine::Ref<GridObject>>& freeform, Hook&& hook) {
    // The size is read again on each pass, so an object appended by a hook is visited in the same
    // run and a shortened list ends the loop in time. A range-based loop would hold iterators that
    // a growing list invalidates.
    for (std::size_t i = 0; i < snapping.size(); ++i)
        if (GridObject* gridObject = snapping[i].get()) hook(gridObject);
    for (std::size_t i = 0; i < freeform.size(); ++i)
        if (GridObject* gridObject = freeform[i].get()) hook(gridObject);
}

Engine::Transform* MakeGridObjectContainer(Engine::Transform* parent, std::string_view name) {
    return Engine::GameObject::Create(std::string(name), parent)->transform();
}

}  // namespace

void GridObjectManager::Initialize() {
    m_FreeformGridObjects.reserve(kGridObjectListCapacity);
    m_SnappingGridObjects.reserve(kGridObjectListCapacity);
    // Containers are created only when absent, so a repeated call keeps the same nodes and the
    // objects under them.
    if (m_SnappingGridObjectContainer.get() == nullptr)
        m_SnappingGridObjectContainer = MakeGridObjectContainer(transform(), SNAPPING_CONTAINER_NAME);
    if (m_FreeFormGridObjectContainer.get() == nullptr)
        m_FreeFormGridObjectContainer = MakeGridObjectContainer(transform(), FREE_FORM_CONTAINER_NAME);
    EnsureContext();
    // The machine knows this manager only through these actions, looked up by key. The lambdas
    // hold a plain this, so they are valid only as long as the manager lives.
    if (GridObjectManagerContext* context = m_Context.get(); context != nullptr && !context->IsInitialized()) {
        using Action = GridObjectManagerContext::GridObjectAction;
        ParameterDictionary parameters;
        parameters.emplace(std::string(GridObjectManagerContext::TOUCH_BEGAN_ACTION_KEY),
                           Action([this](GridObject* o) { FireOnGridObjectTouchBeganCallback(o); }));
        parameters.emplace(std::string(GridObjectManagerContext::TOUCH_MOVED_ACTION_KEY),
                           Action([this](GridObject* o) { FireOnGridObjectTouchMovedCallback(o); }));
        parameters.emplace(std::string(GridObjectManagerContext::TOUCH_ENDED_ACTION_KEY),
                           Action([this](GridObject* o) { FireOnGridObjectTouchEndedCallback(o); }));
        parameters.emplace(std::string(GridObjectManagerContext::SELECTED_ACTION_KEY),
                           Action([this](GridObject* o) { FireOnGridObjectSelectedCallback(o); }));
        parameters.emplace(std::string(GridObjectManagerContext::ROTATED_ACTION_KEY),
                           Action([this](GridObject* o) { FireOnGridObjectRotatedCallback(o); }));
        context->Initialize(parameters);
    }
    if (IStageTouchRouter* router = RacingServices::Get<IStageTouchRouter>()) router->SetGridObjectManager(this);
    if (m_EnableDeletedCache) {
        m_GridObjectsInDeleteCache.clear();
        if (m_DeletedCacheGridObjectContainer.get() == nullptr) {
            m_DeletedCacheGridObjectContainer = MakeGridObjectContainer(transform(), DELETE_CACHE_CONTAINER_NAME);
            // Parked objects are switched off by hanging under this inactive node. That is why the
            // cache code changes an object's own active flag only when the container is absent.
            m_DeletedCacheGridObjectContainer->gameObject()->SetActive(false);
        }
    }
}

// Only builds the machine; the caller still has to initialize the context. A context bound through
// the m_Context field is kept, and a second call does nothing.
void GridObjectManager::EnsureContext() {
    if (m_Context.get() != nullptr) return;
    // A scene without its own machine gets the standard one: idle first, then selected.
    auto* node = Engine::GameObject::Create("GridObjectManagerContext", transform());
    auto* idle = node->AddComponent<GridObjectManagerIdleState>();
    idle->SetGridObjectManagerStateID(eGridObjectManagerStateID::IDLE);
    auto* selected = node->AddComponent<GridObjectManagerSelectedState>();
    selected->SetGridObjectManagerStateID(eGridObjectManagerStateID::SELECTED);
    auto* context = node->AddComponent<GridObjectManagerContext>();
    context->AddState(idle);
    context->AddState(selected);
    context->SetInitialState(idle);
    m_Context = context;
}

void GridObjectManager::Update() {
    // With this flag set the frame tick no longer drives the machine, and other code has to
    // advance the context.
    if (m_DoManualUpdate) return;
    if (GridObjectManagerContext* context = m_Context.get(); context != nullptr && context->IsInitialized())
        context->UpdateContext(Engine::Time::deltaTime());
}

// Forgets the tracked objects without destroying them, unlike DestroyAllRegisteredObjects.
// OnDestroy runs it as well, so it has to work on lists that are already empty.
void GridObjectManager::CleanUp() {
    if (GridObjectManagerContext* context = m_Context.get(); context != nullptr && context->IsInitialized())
        context->Cleanup();
    m_SnappingGridObjects.clear();
    m_FreeformGridObjects.clear();
    m_SnappingGridObjectIds.clear();
    m_FreeformGridObjectIds.clear();
    m_UniqueObjectsDictionary.clear();
    m_GridObjectsToBeDestroyed.clear();
    m_GridObjectsInDeleteCache.clear();
    // Killed, not completed: completing a shrink would run OnDestructionTweenCompleted and go on
    // to destroy an object that this method only means to let go of.
    for (std::size_t i = m_GridObjectDestructionTweeners.size(); i-- > 0;) m_GridObjectDestructionTweeners[i].Kill();
    m_GridObjectDestructionTweeners.clear();
    m_GridObjectsCurrentlyBeingDestroyed.clear();
    m_OnGridObjectTouchBeganCallback.Clear();
    m_OnGridObjectTouchMovedCallback.Clear();
    m_OnGridObjectTouchEndedCallback.Clear();
    m_OnGridObjectSelectedCallback.Clear();
    m_OnGridObjectRotatedCallback.Clear();
    m_EndPiece = nullptr;
}

void GridObjectManager::OnDestroy() { CleanUp(); }

// --- Register ------------------------------------------------------------------------

void GridObjectManager::RegisterGridObject(GridObject* gridObject) {
    if (gridObject == nullptr) return;
    const bool freeform = gridObject->IsFreeForm();
    auto& list = freeform ? m_FreeformGridObjects : m_SnappingGridObjects;
    // Comes before the duplicate check, so registering a listed object again still puts it back
    // under the container of its kind.
    ParentGridObject(gridObject);
    // Registered already: counted and announced once only.
    if (!(freeform ? m_FreeformGridObjectIds : m_SnappingGridObjectIds).insert(gridObject->GetInstanceID()).second)
        return;
    list.emplace_back(gridObject);

    // Destroying the previous holder of a unique id can run code that destroys this object too.
    // The reference reveals that before the raw pointer is used again.
    const Engine::Ref<GridObject> alive(gridObject);
    // A unique id has one holder: when a second object with the same id registers, the first is
    // destroyed by force and the newcomer takes the entry.
    if (gridObject->Attributes().IsUnique()) {
        auto found = m_UniqueObjectsDictionary.find(gridObject->ItemID());
        GridObject* previous = found != m_UniqueObjectsDictionary.end() ? found->second.get() : nullptr;
        if (previous != nullptr && previous != gridObject)
            Grids::GridObjectPlacement::TryDestroyGridObject(previous, true);
        if (alive.get() == nullptr) return;
        // Looked up afresh, because destroying the previous holder may have erased the entry and
        // left the iterator invalid.
        m_UniqueObjectsDictionary[gridObject->ItemID()] = gridObject;
    }

    // An existing entry is kept, so the limit comes from the first object registered for the item
    // and outlives a count that falls back to 0.
    auto [entry, added] =
        m_NumInstances.try_emplace(gridObject->ItemID(), InstanceCount{0, gridObject->Attributes().MaxInstances()});
    entry->second.first += 1;
    // Listeners learn whether the item is now full: with a limit of 2, the first registration
    // reports false and the second true.
    m_OnGridObjectRegistered.Invoke(gridObject, IsLimitReached(entry->first, entry->second));
}

void GridObjectManager::UnregisterGridObject(GridObject* gridObject) {
    if (gridObject == nullptr) return;
    // Both id sets are asked instead of IsFreeForm, so the object is found where it was registered
    // even if its style has changed since.
    const bool wasSnapping = m_SnappingGridObjectIds.erase(gridObject->GetInstanceID()) > 0;
    const bool wasFreeform = m_FreeformGridObjectIds.erase(gridObject->GetInstanceID()) > 0;
    const bool wasListed = wasSnapping || wasFreeform;
    if (wasSnapping) EraseGridObject(m_SnappingGridObjects, gridObject);
    if (wasFreeform) EraseGridObject(m_FreeformGridObjects, gridObject);
    // From here to the end piece the steps also run for an object that was not listed, so the
    // machine is told and the references held here are released in either case.
    if (GridObjectManagerContext* context = m_Context.get()) context->ClearGridObject(gridObject);
    if (gridObject->Attributes().IsUnique()) {
        auto found = m_UniqueObjectsDictionary.find(gridObject->ItemID());
        // The entry goes only if it still names this object; otherwise the late clean-up of a
        // replaced object would remove its successor.
        if (found != m_UniqueObjectsDictionary.end() && found->second.get() == gridObject)
            m_UniqueObjectsDictionary.erase(found);
    }
    if (m_EndPiece.get() == gridObject) m_EndPiece = nullptr;
    // An object unregistered twice (its clean-up after a parking) is counted down once.
    if (!wasListed) return;
    auto entry = m_NumInstances.find(gridObject->ItemID());
    if (entry == m_NumInstances.end()) return;
    entry->second.first -= 1;
    // The flag is worked out after the decrement: going from 2 to 1 under a limit of 2 reports
    // false, which tells listeners that the item can be placed again.
    m_OnGridObjectUnregistered.Invoke(gridObject, IsLimitReached(entry->first, entry->second));
}

bool GridObjectManager::IsRegistered(const GridObject* gridObject) const {
    if (gridObject == nullptr) return false;
    return m_SnappingGridObjectIds.contains(gridObject->GetInstanceID()) ||
           m_FreeformGridObjectIds.contains(gridObject->GetInstanceID());
}

void GridObjectManager::ParentGridObject(GridObject* gridObject) {
    if (gridObject == nullptr) return;
    Engine::Transform* container =
        gridObject->IsFreeForm() ? m_FreeFormGridObjectContainer.get() : m_SnappingGridObjectContainer.get();
    if (container != nullptr) gridObject->transform()->SetParent(container, true);
}

// A negative limit means unlimited. The item's own limit is scaled by the tier multiplier, while
// an override replaces the result unscaled: a limit of 5 with a multiplier of 2 is reached at 10
// objects, with an override of 3 at 3 objects, and with an override of -1 not at all.
bool GridObjectManager::IsLimitReached(std::string_view itemId, InstanceCount count) const {
    int limit = count.second;
    // Negative values are left out of the scaling, since a multiplier of 0 would turn -1,
    // unlimited, into a limit of 0.
    if (limit >= 0) limit *= TierManager::MaxGridObjectInstanceMultiplier();
    if (auto found = m_MaxInstancesOverride.find(std::string(itemId)); found != m_MaxInstancesOverride.end())
        limit = found->second;
    return limit >= 0 && count.first >= limit;
}

// The count is compared on demand, so a changed override or multiplier shows at the next call. An
// item without a count entry answers false.
bool GridObjectManager::HasReachedMaxInstances(std::string_view itemId) const {
    auto found = m_NumInstances.find(std::string(itemId));
    return found != m_NumInstances.end() && IsLimitReached(itemId, found->second);
}

// Replaces an earlier override for the item. No event is fired, even if the new value puts the
// item over or under its limit.
void GridObjectManager::SetItemMaxInstancesOverride(const std::string& itemId, int newMaxInstances) {
    m_MaxInstancesOverride[itemId] = newMaxInstances;
}

// Null means either that no object holds the id or that the holder is gone while its entry
// remains.
GridObject* GridObjectManager::GetUniqueGridObject(std::string_view id) const {
    auto found = m_UniqueObjectsDictionary.find(std::string(id));
    return found != m_UniqueObjectsDictionary.end() ? found->second.get() : nullptr;
}

// Falls back in order of precision: the piece set explicitly, the finish line, the unique object
// with the end piece id, and last the start piece, which then serves as both ends of the track.
GridObject* GridObjectManager::GetEndPiece() const {
    if (GridObject* endPiece = m_EndPiece.get()) return endPiece;
    if (GridObject* finishLine = GetFinishLine()) return finishLine;
    if (GridObject* endPiece = GetUniqueGridObject(END_PIECE_ITEM_ID)) return endPiece;
    return GetStartPiece();
}

// A map counts as empty while it holds nothing but unsavable objects, free-form vehicles, the race
// start and asphalt tiles. One other savable object, or one tile of another terrain, makes it
// non-empty. Without a Grid service the tiles are not considered.
bool GridObjectManager::IsEmptyMap() const {
    for (const auto& ref : m_FreeformGridObjects) {
        const GridObject* gridObject = ref.get();
        if (gridObject != nullptr && gridObject->IsSavable() && !gridObject->IsVehicle()) return false;
    }
    for (const auto& ref : m_SnappingGridObjects) {
        const GridObject* gridObject = ref.get();
        if (gridObject != nullptr && gridObject->IsSavable() && gridObject->ItemID() != RACE_START_ITEM_ID)
            return false;
    }
    if (const Grid* grid = RacingServices::Get<Grid>()) {
        for (const auto& tile : grid->Tiles())
            if (tile.get() != nullptr && tile->TerrainType() != eTerrainType::ASPHALT) return false;
    }
    return true;
}

// --- Frame hooks ---------------------------------------------------------------------

void GridObjectManager::UpdateAllRegisteredGridObjects(float deltaTime) {
    ForEachRegisteredGridObject(m_SnappingGridObjects, m_FreeformGridObjects,
                                [deltaTime](GridObject* gridObject) { gridObject->UpdateGridObject(deltaTime); });
}

void GridObjectManager::LateUpdateAllRegisteredGridObjects(float deltaTime) {
    ForEachRegisteredGridObject(m_SnappingGridObjects, m_FreeformGridObjects,
                                [deltaTime](GridObject* gridObject) { gridObject->LateUpdateGridObject(deltaTime); });
}

void GridObjectManager::LateUpdateManager(float /*deltaTime*/) {
    // Destructions start here and not at the request, so a hook can ask for one while the lists
    // are being walked. The index is checked again because an immediate destruction may alter the
    // queue.
    for (std::size_t i = m_GridObjectsToBeDestroyed.size(); i-- > 0;) {
        if (i >= m_GridObjectsToBeDestroyed.size()) continue;
        ProcessGridObjectDestruction(m_GridObjectsToBeDestroyed[i].get());
    }
    m_GridObjectsToBeDestroyed.clear();
}

void GridObjectManager::OnRaceValidated() {
    ForEachRegisteredGridObject(m_SnappingGridObjects, m_FreeformGridObjects,
                                [](GridObject* gridObject) { gridObject->OnRaceValidated(); });
}

void GridObjectManager::OnRaceModeInitialized() {
    ForEachRegisteredGridObject(m_SnappingGridObjects, m_FreeformGridObjects,
                                [](GridObject* gridObject) { gridObject->OnRaceModeInitialized(); });
}

void GridObjectManager::OnBuilderModeInitialized() {
    ForEachRegisteredGridObject(m_SnappingGridObjects, m_FreeformGridObjects,
                                [](GridObject* gridObject) { gridObject->OnBuilderModeInitialized(); });
}

// --- Deletion ------------------------------------------------------------------------

void GridObjectManager::RegisterGridObjectToBeDestroyed(GridObject* gridObject) {
    if (gridObject == nullptr || HoldsGridObject(m_GridObjectsToBeDestroyed, gridObject)) return;
    // Locked at once, because the object stays in the scene until the next LateUpdateManager and,
    // if it shrinks, for the length of the tween after that.
    gridObject->SetLockTouches(true);
    m_GridObjectsToBeDestroyed.emplace_back(gridObject);
}

bool GridObjectManager::IsQueuedForDestruction(const GridObject* gridObject) const {
    return gridObject != nullptr && HoldsGridObject(m_GridObjectsToBeDestroyed, gridObject);
}

bool GridObjectManager::IsBeingDestroyed(const GridObject* gridObject) const {
    return gridObject != nullptr && HoldsGridObject(m_GridObjectsCurrentlyBeingDestroyed, gridObject);
}

void GridObjectManager::FinishPendingDestructions() {
    // Flushing the queue comes first, so that the shrinks it starts are in the copy below and
    // finish within this same call.
    LateUpdateManager(0.0f);
    // Completing a shrink runs its end, which edits the list: walk a copy.
    const std::vector<Engine::Tweening::Tween> shrinking = m_GridObjectDestructionTweeners;
    // The end of one shrink can stop another, so each tween is checked just before it is
    // completed.
    for (Engine::Tweening::Tween tween : shrinking)
        if (tween.IsActive()) tween.Complete();
}

void GridObjectManager::ProcessGridObjectDestruction(GridObject* gridObject) {
    if (gridObject == nullptr) return;
    const GridObjectAttributes& attributes = gridObject->Attributes();
    // Both cases skip the shrink. An object that is not destructible still goes to the placement
    // code, so that a refusal there reaches the failure callback.
    if (!attributes.IsDestructible() || attributes.DestroyImmediately()) {
        HandleGridObjectDestruction(gridObject->GetContainerGridObject());
        return;
    }
    // A second request during the shrink would start another tween and, at its end, another
    // destruction of the same container.
    if (IsBeingDestroyed(gridObject)) return;
    if (GridObjectManagerContext* context = m_Context.get()) {
        IGridObjectDeletionHintHandler* hints = context->GetGridObjectDeletionHintHandler();
        // The shake animates the same object, so it is ended before the shrink takes over.
        if (hints != nullptr && hints->IsGridObjectShakeDeletionHintActive(gridObject)) hints->StopShakeTween();
    }
    // The object can be destroyed by another route while the tween runs. The handler then receives
    // null instead of a dangling pointer.
    const Engine::Ref<GridObject> target(gridObject);
    Engine::Tweening::Tween shrink = Engine::Tweening::DOScale(gridObject->transform(), 0.0f, DESTRUCTION_DURATION)
                                         .SetEase(Engine::Tweening::Ease::OutExpo)
                                         .OnComplete([this, target] { OnDestructionTweenCompleted(target.get()); });
    if (auto* vfx = RacingServices::Get<VFXHandler>())
        vfx->GetParticleProvider()->PlayParticle(
            DESTRUCTION_PARTICLE_NAME,
            gridObject->transform()->position() + Engine::Vector3::up * DESTRUCTION_PARTICLE_HEIGHT);
    m_GridObjectDestructionTweeners.push_back(shrink);
    m_GridObjectsCurrentlyBeingDestroyed.emplace_back(gridObject);
}

void GridObjectManager::OnDestructionTweenCompleted(GridObject* gridObject) {
    // The handler is given the object and not its tween, so finished tweens are found by their
    // state.
    std::erase_if(m_GridObjectDestructionTweeners,
                  [](const Engine::Tweening::Tween& tween) { return !tween.IsActive(); });
    if (gridObject == nullptr) {
        // With the object gone its entry cannot be matched by identity, so all dead references are
        // swept out together.
        std::erase_if(m_GridObjectsCurrentlyBeingDestroyed, [](const auto& ref) { return ref.get() == nullptr; });
        return;
    }
    EraseGridObject(m_GridObjectsCurrentlyBeingDestroyed, gridObject);
    // The shrink ends at scale 0. The scale is restored before the attempt, because an object
    // whose destruction is refused stays in the scene and would otherwise remain invisible.
    gridObject->transform()->setLocalScale(Engine::Vector3::one);
    HandleGridObjectDestruction(gridObject->GetContainerGridObject());
}

void GridObjectManager::HandleGridObjectDestruction(GridObject* gridObject) {
    if (gridObject == nullptr) return;
    if (!Grids::GridObjectPlacement::TryDestroyGridObject(gridObject, false))
        m_OnGridObjectDestructionFailedCallback.Invoke(gridObject);
}

void GridObjectManager::DestroyAllRegisteredObjects() {
    DestroyAllGridObjects(m_FreeformGridObjects);
    DestroyAllGridObjects(m_SnappingGridObjects);
    m_FreeformGridObjectIds.clear();
    m_SnappingGridObjectIds.clear();
    if (m_EnableDeletedCache) {
        std::vector<Engine::Ref<GridObject>> parked;
        // The cache is emptied into a local list first, so clean-up code that edits the cache
        // cannot disturb the walk.
        parked.swap(m_GridObjectsInDeleteCache);
        for (const auto& ref : parked) {
            GridObject* gridObject = ref.get();
            if (gridObject == nullptr) continue;
            // Parked objects have already left the registry, so they are destroyed directly. The
            // check keeps an object that has been cleaned up from going through it twice.
            if (!gridObject->HasCleanedUp()) gridObject->CleanUp();
            Engine::Object::Destroy(gridObject->gameObject());
        }
    }
    m_GridObjectsInDeleteCache.clear();
    m_UniqueObjectsDictionary.clear();
    m_EndPiece = nullptr;
}

void GridObjectManager::DeleteGridObject(GridObject* gridObject) {
    if (gridObject == nullptr || !IsRegistered(gridObject)) return;
    // With the cache on, a deletion can be undone: the object is detached and parked, and
    // UnregisterGridObjectFromDeleteCache brings it back. Otherwise it goes to the placement code
    // unforced, with no shrink and no failure callback.
    if (m_EnableDeletedCache) {
        if (gridObject->IsAttachedToGrid()) gridObject->DetachFromGrid();
        RegisterGridObjectToDeleteCache(gridObject);
    } else {
        Grids::GridObjectPlacement::TryDestroyGridObject(gridObject, false);
    }
}

bool GridObjectManager::CanEnterDeleteCache(GridObject* gridObject) {
    if (gridObject == nullptr || gridObject->IsVehicle()) return false;
    return gridObject->Attributes().IsDestructible() && gridObject->TouchHandler() != nullptr &&
           gridObject->GetTrackGrid() != nullptr;
}

void GridObjectManager::RegisterGridObjectToDeleteCache(GridObject* gridObject) {
    if (!m_EnableDeletedCache || gridObject == nullptr) return;
    // Leaving the registry lowers the item's count, so a parked object does not use up its limit.
    // It also has to precede the move to the cache container.
    UnregisterGridObject(gridObject);
    if (Engine::Transform* container = m_DeletedCacheGridObjectContainer.get())
        gridObject->transform()->SetParent(container, true);
    else
        gridObject->gameObject()->SetActive(false);
    if (!HoldsGridObject(m_GridObjectsInDeleteCache, gridObject)) m_GridObjectsInDeleteCache.emplace_back(gridObject);
}

bool GridObjectManager::UnregisterGridObjectFromDeleteCache(GridObject* gridObject) {
    if (!m_EnableDeletedCache || gridObject == nullptr || !HoldsGridObject(m_GridObjectsInDeleteCache, gridObject))
        return false;
    if (m_DeletedCacheGridObjectContainer.get() == nullptr) gridObject->gameObject()->SetActive(true);
    // Registering counts the object again and moves it out of the inactive container. For a unique
    // item it also destroys whichever object took over the id in the meantime.
    RegisterGridObject(gridObject);
    // RegisterGridObjectToBeDestroyed may have locked the touches before the object was parked;
    // without this it would come back unresponsive.
    gridObject->SetLockTouches(false);
    EraseGridObject(m_GridObjectsInDeleteCache, gridObject);
    return true;
}

// --- Touch and selection -------------------------------------------------------------

void GridObjectManager::OnGridObjectTouchBegan(GridObject* gridObject) {
    // Disabled touches are dropped before the machine sees them. The Force methods below do not
    // consult this flag, so selection from code keeps working.
    if (!m_DisableTouches && m_Context.get() != nullptr) m_Context->OnGridObjectTouchBegan(gridObject);
}

void GridObjectManager::OnGridObjectTouchMoved(GridObject* gridObject) {
    if (!m_DisableTouches && m_Context.get() != nullptr) m_Context->OnGridObjectTouchMoved(gridObject);
}

void GridObjectManager::OnGridObjectTouchEnded(GridObject* gridObject) {
    if (!m_DisableTouches && m_Context.get() != nullptr) m_Context->OnGridObjectTouchEnded(gridObject);
}

void GridObjectManager::ForceSelectedGridObject(GridObject* gridObject) {
    GridObjectManagerContext* context = m_Context.get();
    if (context == nullptr) return;
    // The object is set before the state changes, so the selected state does not begin without
    // one. Deselecting goes the other way: idle first, then the release.
    context->SetGridObjectSelected(gridObject);
    context->SetState(eGridObjectManagerStateID::SELECTED);
}

void GridObjectManager::ForceDeselectGridObject() {
    GridObjectManagerContext* context = m_Context.get();
    if (context == nullptr) return;
    context->SetState(eGridObjectManagerStateID::IDLE);
    context->ForceDeselectGridObject();
}

void GridObjectManager::ForceDeselectGridObject(GridObject* gridObject, bool tryAttachObject,
                                                bool triggerDeselectedCallback, bool cancelGridObjectTouch) {
    GridObjectManagerContext* context = m_Context.get();
    if (context == nullptr || !context->IsInitialized()) {
        // No machine: only the object's own deselection.
        if (gridObject != nullptr && gridObject->IsSelected()) gridObject->OnDeselected();
        return;
    }
    context->SetState(eGridObjectManagerStateID::IDLE);
    context->SetGridObjectDeselected(gridObject, tryAttachObject, triggerDeselectedCallback, cancelGridObjectTouch);
}

void GridObjectManager::ForceProcessLists() {
    if (GridObjectManagerContext* context = m_Context.get()) context->ForceProcessLists();
}

void GridObjectManager::ClearGridObjectTouches(GridObject* gridObject) {
    if (GridObjectManagerContext* context = m_Context.get()) context->ClearGridObject(gridObject);
}

void GridObjectManager::SnapDeselectingObjects() {
    if (GridObjectManagerContext* context = m_Context.get()) context->SnapDeselectingObjects();
}

// Without a context the behaviour is not remembered for later, so this has to be called once the
// machine exists.
void GridObjectManager::RegisterToDeselectedBehaviour(IGridObjectTouchBehaviour* behaviour) {
    if (GridObjectManagerContext* context = m_Context.get()) context->RegisterToDeselectedBehaviour(behaviour);
}

void GridObjectManager::UnregisterToDeselectedBehaviour(IGridObjectTouchBehaviour* behaviour) {
    if (GridObjectManagerContext* context = m_Context.get()) context->UnregisterToDeselectedBehaviour(behaviour);
}

GridObject* GridObjectManager::SelectedGridObject() const {
    const GridObjectManagerContext* context = m_Context.get();
    return context != nullptr ? context->SelectedGridObject() : nullptr;
}

void GridObjectManager::SetGridObjectsIsHandlingTouches(bool value) {
    ForEachRegisteredGridObject(m_SnappingGridObjects, m_FreeformGridObjects, [this, value](GridObject* gridObject) {
        // Queued objects are passed over, so switching touches back on does not make an object
        // respond that is about to be destroyed.
        if (IsQueuedForDestruction(gridObject)) return;
        if (Grids::GridObjectTouchHandler* handler = gridObject->TouchHandler())
            handler->SetIsHandlingTouch(value, false);
    });
}

// The strings are the keys that outside data is matched by. They are independent of the member
// names, as the missing prefix of the first one shows, so renaming a member must leave its key
// alone.
void GridObjectManager::DescribeFields(Engine::FieldTable<GridObjectManager>& fields) {
    fields.Field("EnableDeletedCache", &GridObjectManager::m_EnableDeletedCache);
    fields.Field("m_Context", &GridObjectManager::m_Context);
    fields.Field("m_DoManualUpdate", &GridObjectManager::m_DoManualUpdate);
}

}  // namespace Tamsel::Racing
