// The scene's register of grid objects (a component service): every track
// piece, decoration, terrain piece and car of the scene, in a snapping and a
// free-form list under a container node each; the one live object of each
// unique item id; a count per item id against its instance limit; the
// per-frame hooks of every registered object; the destruction queue, whose
// objects shrink away in the late update; and, in the free-play builder, a
// hidden delete cache that undo can bring objects back from. The manager
// refers to objects and never owns them; they are deleted only through
// GridObjectPlacement::TryDestroyGridObject.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "game/framework/services/SerializedRacingService.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManagerContext.h"
#include "game/grid/IStageTouchRouter.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Racing {

class GridObjectManager : public SerializedRacingService, public IStageTouchGridObjectReceiver {
public:
    static constexpr std::string_view RACE_START_ITEM_ID = "RaceStartX1_5";
    static constexpr std::string_view FINISH_LINE_ITEM_ID = "FinishLineGridObject";
    static constexpr std::string_view END_PIECE_ITEM_ID = "EndPiece";
    static constexpr std::string_view SNAPPING_CONTAINER_NAME = "SnappingGridObjectContainer";
    static constexpr std::string_view FREE_FORM_CONTAINER_NAME = "FreeFormGridObjectContainer";
    static constexpr std::string_view DELETE_CACHE_CONTAINER_NAME = "DeletedGridObjectContainer";
    /// The effect played above a shrinking object.
    static constexpr std::string_view DESTRUCTION_PARTICLE_NAME = "ExplosionParticle";
    static constexpr float DESTRUCTION_DURATION = 0.5f;
    static constexpr float DESTRUCTION_PARTICLE_HEIGHT = 3.0f;

    using GridObjectCallback = Tamsel::Event<GridObject*>;
    /// The object and whether its item id has reached its limit.
    using GridObjectCountCallback = Tamsel::Event<GridObject*, bool>;
    /// Registered count (x) and the first registered object's `MaxInstances` (y).
    using InstanceCount = std::pair<int, int>;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::GridObjectManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::GridObjectManager; }
    /// Makes the lists and the container nodes (the delete cache's when it is
    /// on), and hands itself to the scene's touch router.
    void Initialize() override;
    /// Empties the lists, the queue and the cache set without destroying any
    /// object, kills the running shrinks and drops the touch subscribers.
    void CleanUp() override;

    // --- Register
    /// Lists, parents, keeps a unique object (destroying the previous one),
    /// counts and announces the object.
    void RegisterGridObject(GridObject* gridObject);
    /// Takes the object out of its list, the unique map and the count.
    void UnregisterGridObject(GridObject* gridObject);
    bool IsRegistered(const GridObject* gridObject) const;
    /// Puts the object under the container of its style.
    void ParentGridObject(GridObject* gridObject);

    bool HasReachedMaxInstances(std::string_view itemId) const;
    /// Sets the item's limit for this map; it replaces the tier's product. Negative: unlimited.
    void SetItemMaxInstancesOverride(const std::string& itemId, int newMaxInstances);
    /// Drops the item's limit for this map (the tier's product applies again).
    void RemoveItemMaxInstancesOverride(const std::string& itemId) { m_MaxInstancesOverride.erase(itemId); }
    /// Drops every item's limit for this map.
    void ClearItemMaxInstancesOverrides() { m_MaxInstancesOverride.clear(); }
    const std::unordered_map<std::string, InstanceCount>& TrayItemInstances() const { return m_NumInstances; }
    const std::unordered_map<std::string, int>& TrayItemLimitsOverride() const { return m_MaxInstancesOverride; }

    GridObject* GetUniqueGridObject(std::string_view id) const;
    GridObject* GetStartPiece() const { return GetUniqueGridObject(RACE_START_ITEM_ID); }
    GridObject* GetFinishLine() const { return GetUniqueGridObject(FINISH_LINE_ITEM_ID); }
    /// The finish line, else the unique "EndPiece", else the start piece; an
    /// end piece set by hand wins over all.
    GridObject* GetEndPiece() const;
    void SetEndPiece(GridObject* endPiece) { m_EndPiece = endPiece; }
    /// No savable decoration, no savable piece but the start piece, no painted tile.
    bool IsEmptyMap() const;

    const std::vector<Engine::Ref<GridObject>>& SnappingGridObjects() const { return m_SnappingGridObjects; }
    const std::vector<Engine::Ref<GridObject>>& FreeFormGridObjects() const { return m_FreeformGridObjects; }
    const std::vector<Engine::Ref<GridObject>>& FreeformGridObjects() const { return m_FreeformGridObjects; }

    // --- Frame hooks and broadcasts
    void UpdateAllRegisteredGridObjects(float deltaTime);
    void LateUpdateAllRegisteredGridObjects(float deltaTime);
    /// The destruction pass.
    void LateUpdateManager(float deltaTime);
    void OnRaceValidated();
    void OnRaceModeInitialized();
    void OnBuilderModeInitialized();

    // --- Deletion
    /// Queues the object (once) and locks its touches.
    void RegisterGridObjectToBeDestroyed(GridObject* gridObject);
    bool IsQueuedForDestruction(const GridObject* gridObject) const;
    bool IsBeingDestroyed(const GridObject* gridObject) const;
    /// Ends every deletion under way at once: queued objects and shrinking
    /// ones are destroyed (or parked) now, as their shrink would at its end.
    void FinishPendingDestructions();
    /// Destroys every registered and parked object by force; empties the lists.
    void DestroyAllRegisteredObjects();
    /// Deletes an object the way the builder's delete button does: parked in
    /// the delete cache when it is on, else deleted through the placement rules.
    void DeleteGridObject(GridObject* gridObject);

    static bool CanEnterDeleteCache(GridObject* gridObject);
    void RegisterGridObjectToDeleteCache(GridObject* gridObject);
    /// Back from the cache: registered, announced and unlocked again.
    bool UnregisterGridObjectFromDeleteCache(GridObject* gridObject);
    const std::vector<Engine::Ref<GridObject>>& DeletedGridObjects() const { return m_GridObjectsInDeleteCache; }
    bool EnableDeletedCache() const { return m_EnableDeletedCache; }
    void SetEnableDeletedCache(bool value) { m_EnableDeletedCache = value; }
    bool EnableDeletedCacheValue() const { return m_EnableDeletedCache; }

    // --- Touch and selection
    bool DisableTouches() const { return m_DisableTouches; }
    void SetDisableTouches(bool value) { m_DisableTouches = value; }
    /// Queue a touch report for the selection state machine; dropped while touches are disabled.
    void OnGridObjectTouchBegan(GridObject* gridObject) override;
    void OnGridObjectTouchMoved(GridObject* gridObject) override;
    void OnGridObjectTouchEnded(GridObject* gridObject) override;
    /// Selects the object, then the machine goes to "SELECTED".
    void ForceSelectedGridObject(GridObject* gridObject);
    /// The machine goes to "IDLE", then the selected object is deselected and placed.
    void ForceDeselectGridObject() override;
    /// The machine goes to "IDLE", then the object is deselected with these options.
    void ForceDeselectGridObject(GridObject* gridObject, bool tryAttachObject, bool triggerDeselectedCallback,
                                 bool cancelGridObjectTouch);
    void ForceProcessLists();
    void ClearGridObjectTouches(GridObject* gridObject);
    void SnapDeselectingObjects();
    void RegisterToDeselectedBehaviour(IGridObjectTouchBehaviour* behaviour);
    void UnregisterToDeselectedBehaviour(IGridObjectTouchBehaviour* behaviour);
    GridObject* SelectedGridObject() const;
    /// The selection state machine; one with the two states is made when the scene sets none.
    GridObjectManagerContext* Context() const { return m_Context.get(); }
    void SetContext(GridObjectManagerContext* context) { m_Context = context; }
    /// The owner drives the state machine itself (no engine update).
    void SetDoManualUpdate(bool value) { m_DoManualUpdate = value; }
    /// Touch handling of every object not queued for destruction.
    void SetGridObjectsIsHandlingTouches(bool value);

    // --- Events
    GridObjectCallback& OnGridObjectTouchBeganCallback() { return m_OnGridObjectTouchBeganCallback; }
    GridObjectCallback& OnGridObjectTouchMovedCallback() { return m_OnGridObjectTouchMovedCallback; }
    GridObjectCallback& OnGridObjectTouchEndedCallback() { return m_OnGridObjectTouchEndedCallback; }
    GridObjectCallback& OnGridObjectSelectedCallback() { return m_OnGridObjectSelectedCallback; }
    GridObjectCallback& OnGridObjectRotatedCallback() { return m_OnGridObjectRotatedCallback; }
    GridObjectCallback& OnGridObjectDestructionFailedCallback() { return m_OnGridObjectDestructionFailedCallback; }
    GridObjectCountCallback& OnGridObjectRegistered() { return m_OnGridObjectRegistered; }
    GridObjectCountCallback& OnGridObjectUnregistered() { return m_OnGridObjectUnregistered; }

    void FireOnGridObjectTouchBeganCallback(GridObject* gridObject) {
        m_OnGridObjectTouchBeganCallback.Invoke(gridObject);
    }
    void FireOnGridObjectTouchMovedCallback(GridObject* gridObject) {
        m_OnGridObjectTouchMovedCallback.Invoke(gridObject);
    }
    void FireOnGridObjectTouchEndedCallback(GridObject* gridObject) {
        m_OnGridObjectTouchEndedCallback.Invoke(gridObject);
    }
    void FireOnGridObjectSelectedCallback(GridObject* gridObject) { m_OnGridObjectSelectedCallback.Invoke(gridObject); }
    void FireOnGridObjectRotatedCallback(GridObject* gridObject) { m_OnGridObjectRotatedCallback.Invoke(gridObject); }

    Engine::Transform* SnappingGridObjectContainer() const { return m_SnappingGridObjectContainer.get(); }
    Engine::Transform* FreeFormGridObjectContainer() const { return m_FreeFormGridObjectContainer.get(); }
    Engine::Transform* DeletedCacheGridObjectContainer() const { return m_DeletedCacheGridObjectContainer.get(); }

    static void DescribeFields(Engine::FieldTable<GridObjectManager>& fields);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool IsLimitReached(std::string_view itemId, InstanceCount count) const;
    void ProcessGridObjectDestruction(GridObject* gridObject);
    void HandleGridObjectDestruction(GridObject* gridObject);
    void OnDestructionTweenCompleted(GridObject* gridObject);

    void EnsureContext();

    Engine::Ref<GridObjectManagerContext> m_Context;
    std::unordered_map<std::string, Engine::Ref<GridObject>> m_UniqueObjectsDictionary;
    std::vector<Engine::Ref<GridObject>> m_FreeformGridObjects;
    std::vector<Engine::Ref<GridObject>> m_SnappingGridObjects;
    // The instance ids of the objects each list holds, so that registering is not a walk of the list.
    std::unordered_set<int> m_FreeformGridObjectIds;
    std::unordered_set<int> m_SnappingGridObjectIds;
    std::vector<Engine::Ref<GridObject>> m_GridObjectsToBeDestroyed;
    std::vector<Engine::Ref<GridObject>> m_GridObjectsCurrentlyBeingDestroyed;
    std::vector<Engine::Ref<GridObject>> m_GridObjectsInDeleteCache;  // in parking order
    std::vector<Engine::Tweening::Tween> m_GridObjectDestructionTweeners;
    bool m_DoManualUpdate = false;
    bool m_DisableTouches = false;
    Engine::Ref<Engine::Transform> m_SnappingGridObjectContainer;
    Engine::Ref<Engine::Transform> m_FreeFormGridObjectContainer;
    Engine::Ref<Engine::Transform> m_DeletedCacheGridObjectContainer;
    GridObjectCallback m_OnGridObjectTouchBeganCallback;
    GridObjectCallback m_OnGridObjectTouchMovedCallback;
    GridObjectCallback m_OnGridObjectTouchEndedCallback;
    GridObjectCallback m_OnGridObjectSelectedCallback;
    GridObjectCallback m_OnGridObjectRotatedCallback;
    GridObjectCallback m_OnGridObjectDestructionFailedCallback;
    GridObjectCountCallback m_OnGridObjectRegistered;
    GridObjectCountCallback m_OnGridObjectUnregistered;
    std::unordered_map<std::string, InstanceCount> m_NumInstances;
    std::unordered_map<std::string, int> m_MaxInstancesOverride;
    bool m_EnableDeletedCache = false;
    Engine::Ref<GridObject> m_EndPiece;  // set by hand; wins over the registered end pieces
};

}  // namespace Tamsel::Racing
