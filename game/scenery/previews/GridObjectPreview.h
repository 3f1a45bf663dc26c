// A preview stage of a grid object: the object is initialised without
// joining the scene's grid-object manager and advanced every frame.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/grid/GridObject.h"
#include "game/scenery/previews/PreviewStageGeneric.h"

namespace Tamsel::Racing::Rendering::Previews {

class GridObjectPreview : public PreviewStageGeneric<Racing::GridObject> {
public:
    Racing::GridObject* GridObject() const { return PreviewComponent(); }

    void UpdateStage(float deltaTime) override;
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<GridObjectPreview>& /*fields*/) {}

protected:
    void OnVisualLoaded() override;
};

}  // namespace Tamsel::Racing::Rendering::Previews
