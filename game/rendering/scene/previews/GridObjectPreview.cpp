#include "game/rendering/scene/previews/GridObjectPreview.h"

namespace Tamsel::Racing::Rendering::Previews {

void GridObjectPreview::OnVisualLoaded() {
    if (Racing::GridObject* object = GridObject()) {
        // Seam: the scene's stage, whose game-context properties the previewed object would take; the stage (game/stage).
        if (!object->IsInitialized()) object->Initialize(nullptr, false);
    }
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
