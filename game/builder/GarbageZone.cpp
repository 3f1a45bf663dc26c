/*
 * Turns the movement of a grid object into a choice between keeping and deleting it. Moves and
 * rotations reported by GridObjectManager both end in OnGridObjectMoved, which sets or clears
 * m_IsZoneActive. The deselect call reads that flag to decide whether the object is queued for
 * destruction, and the post-process call clears it afterwards, so the flag has to stay set until
 * the deselect call has run.
 */
#include "game/builder/GarbageZone.h"

#include "game/audio/GameAudioEvents.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/rendering/VFXHandler.h"

namespace Tamsel::Racing {

namespace {

// Each link of the chain may be null, the manager included, so CleanUp can call this after the
// manager has gone.
void StopDeletionShakeHint(GridObjectManager* manager) {
    GridObjectManagerContext* context = manager != nullptr ? manager->Context() : nullptr;
    if (IGridObjectDeletionHintHandler* hints =
            context != nullptr ? context->GetGridObjectDeletionHintHandler() : nullptr)
        hints->StopShakeTween();
}

}  // namespace

bool GarbageZone::CanBeDeleted(const GridObject& gridObject) {
    return gridObject.Attributes().IsDestructible() &&
           gridObject.PlacementStyle() != GridObject::ePlacementStyle::SELF_DESTRUCT_ON_PLACEMENT;
}

void GarbageZone::Initialize() {
    GridObjectManager* manager = RacingServices::Get<GridObjectManager>();
    if (manager == nullptr) return;
    manager->OnGridObjectTouchMovedCallback().Add({this, &GarbageZone::OnGridObjectMoved});
    manager->OnGridObjectRotatedCallback().Add({this, &GarbageZone::OnGridObjectRotated});
    manager->RegisterToDeselectedBehaviour(this);
}

void GarbageZone::CleanUp() {
    GridObjectManager* manager = RacingServices::Get<GridObjectManager>();
    if (manager != nullptr) {
        // The pairs of object and method passed here match those added in Initialize, so both
        // callbacks and the deselect chain let go of this object.
        manager->OnGridObjectTouchMovedCallback().Remove({this, &GarbageZone::OnGridObjectMoved});
        manager->OnGridObjectRotatedCallback().Remove({this, &GarbageZone::OnGridObjectRotated});
        manager->UnregisterToDeselectedBehaviour(this);
    }
    StopDeletionShakeHint(manager);
}

void GarbageZone::OnGridObjectMoved(GridObject* gridObject) {
    if (gridObject == nullptr) return;
    const bool onGrid = Grids::GridObjectPlacement::IsGridObjectOnGrid(gridObject);
    // Arming requires the flag to be clear, so the invalid colour is requested once per exit from
    // the grid and not on each move. Deletability is tested for arming only; coming back onto the
    // grid disarms without it.
    if (CanBeDeleted(*gridObject) && !m_IsZoneActive && !onGrid) {
        m_IsZoneActive = true;
        if (VFXHandler* vfx = RacingServices::Get<VFXHandler>())
            vfx->SetHighlightInvalidColour(VFXHandler::eHighlightRequestType::GARBAGE_ZONE);
    } else if (onGrid && m_IsZoneActive) {
        Disarm(gridObject);
    }
}

void GarbageZone::Disarm(GridObject* gridObject) {
    // This also runs after deselections where the zone was not armed; the check then leaves the
    // highlight and the shake hint alone.
    if (m_IsZoneActive) {
        if (VFXHandler* vfx = RacingServices::Get<VFXHandler>())
            vfx->SetHighlightDefaultColour(VFXHandler::eHighlightRequestType::GARBAGE_ZONE, gridObject);
        StopDeletionShakeHint(RacingServices::Get<GridObjectManager>());
    }
    m_IsZoneActive = false;
}

bool GarbageZone::OnGridObjectDeselected(GridObject* gridObject,
                                         IGridObjectTouchBehaviour* interceptingTouchBehaviour) {
    // A non-null interceptingTouchBehaviour means that an earlier behaviour has already taken the
    // object, so it must not be handled a second time here.
    if (interceptingTouchBehaviour != nullptr || !m_IsZoneActive || gridObject == nullptr) return false;
    Audio::BuilderModeAudioEvents::TriggerEvent(Audio::BuilderModeAudioEvents::eEventType::PIECE_DELETE);
    // The event is dispatched before the object is registered for destruction, so listeners are
    // told first.
    GridObjectManualDeletionEvent::Dispatch(gridObject,
                                            GridObjectManualDeletionEvent::eManualDeletionType::OUTSIDE_GRID);
    if (GridObjectManager* manager = RacingServices::Get<GridObjectManager>())
        manager->RegisterGridObjectToBeDestroyed(gridObject);
    return true;
}

void GarbageZone::OnPostProcessGridObjectDeselected(GridObject* gridObject) { Disarm(gridObject); }

}  // namespace Tamsel::Racing
