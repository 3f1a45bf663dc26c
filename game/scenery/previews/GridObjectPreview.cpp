/*
 * Drives a grid object shown in a preview stage: it is initialised once its visual has loaded,
 * updated with the stage and cleaned up before the base stage. Each step does nothing to the
 * object when there is none.
 */
#include "game/scenery/previews/GridObjectPreview.h"

#include "game/framework/services/RacingServices.h"
#include "game/grid/files/IGridStage.h"

namespace Tamsel::Racing::Rendering::Previews {

void GridObjectPreview::OnVisualLoaded() {
    if (Racing::GridObject* object = GridObject()) {
        // With the stage's game-context properties when the scene has a stage; never registered.
        if (!object->IsInitialized()) {
            if (Grids::IGridStage* stage = RacingServices::Get<Grids::IGridStage>())
                stage->InitializeStageGridObject(object, false);
            else
                object->Initialize(nullptr, false);
        }
    }
    // The base handling comes last, so it runs with the object already initialised.
    PreviewStageBase::OnVisualLoaded();
}

void GridObjectPreview::UpdateStage(float deltaTime) {
    if (Racing::GridObject* object = GridObject()) object->UpdateGridObject(deltaTime);
}

void GridObjectPreview::CleanUp() {
    if (Racing::GridObject* object = GridObject()) object->CleanUp();
    PreviewStageGeneric::CleanUp();
}

}  // namespace Tamsel::Racing::Rendering::Previews
