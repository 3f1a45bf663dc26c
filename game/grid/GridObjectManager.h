// The scene's registry of grid objects (a component service): every
// registered piece, prop and car gets its per-frame and late pass from here
// with the stage's frame time, hears when the race was validated, and is
// destroyed with the rest when the stage cleans up. Objects destroyed
// elsewhere simply drop out of the passes. The free-play builder keeps
// deleted objects in a cache so they can come back.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTable.h"
#include "game/framework/services/SerializedRacingService.h"
#include "game/grid/GridObject.h"

namespace Tamsel::Racing {

class GridObjectManager : public SerializedRacingService {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::GridObjectManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::GridObjectManager; }

    /// Adds the object to the snapping or free-form list (once).
    void RegisterGridObject(GridObject* gridObject);
    /// Takes the object out of its list; nothing when it is not registered.
    void UnregisterGridObject(GridObject* gridObject);
    bool IsRegistered(const GridObject* gridObject) const;

    /// Deletes a registered object: into the deleted cache when it is on,
    /// otherwise destroyed.
    void DeleteGridObject(GridObject* gridObject);

    /// The per-frame pass over every registered object.
    void UpdateAllRegisteredGridObjects(float deltaTime);
    /// The late pass over every registered object.
    void LateUpdateAllRegisteredGridObjects(float deltaTime);
    /// The manager's own late work: drops objects destroyed elsewhere.
    void LateUpdateManager(float deltaTime);

    /// Destroys every free-form and snapping object (last first) and, when
    /// the deleted cache is on, the cached objects; empties the lists.
    void DestroyAllRegisteredObjects();

    /// Tells every snapping and free-form object that the race was validated.
    void OnRaceValidated();

    bool EnableDeletedCache() const { return m_EnableDeletedCache; }
    void SetEnableDeletedCache(bool value) { m_EnableDeletedCache = value; }

    /// The track's end piece, or null.
    GridObject* GetEndPiece() const { return m_EndPiece.get(); }
    void SetEndPiece(GridObject* endPiece) { m_EndPiece = endPiece; }

    const std::vector<Engine::Ref<GridObject>>& SnappingGridObjects() const { return m_SnappingGridObjects; }
    const std::vector<Engine::Ref<GridObject>>& FreeFormGridObjects() const { return m_FreeFormGridObjects; }
    const std::vector<Engine::Ref<GridObject>>& DeletedGridObjects() const { return m_DeletedGridObjects; }

    static void DescribeFields(Engine::FieldTable<GridObjectManager>& fields);

private:
    std::vector<Engine::Ref<GridObject>> m_SnappingGridObjects;
    std::vector<Engine::Ref<GridObject>> m_FreeFormGridObjects;
    std::vector<Engine::Ref<GridObject>> m_DeletedGridObjects;  // kept while the deleted cache is on
    Engine::Ref<GridObject> m_EndPiece;
    bool m_EnableDeletedCache = false;
};

}  // namespace Tamsel::Racing
