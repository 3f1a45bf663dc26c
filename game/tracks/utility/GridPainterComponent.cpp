/*
 * Turns the selecting, moving and deselecting of a grid object into touch calls on the terrain
 * painter. Each hook runs the base version, then asks GridPainterTouchOf for the painter and the
 * touch, and does nothing more when it gets an empty pair. No state is kept between the hooks.
 */
#include "game/tracks/utility/GridPainterComponent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "game/grid/GridPainter.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Tamsel::Racing {

namespace {

/// The builder's terrain painter and the object's current touch, when the scene is a builder.
struct GridPainterTouch {
    Grids::GridPainter* painter = nullptr;
    const Input::TouchEvent* touch = nullptr;
};

// Painter and touch come back together or not at all, which is why the callers test only the
// painter before they dereference the touch. The touch is borrowed from the object's handler and
// is used at once, not stored.
GridPainterTouch GridPainterTouchOf(const GridObject* gridObject) {
    if (!TrackPieceComponent::IsBuilderScene() || gridObject == nullptr) return {};
    const Grids::GridObjectTouchHandler* handler = gridObject->TouchHandler();
    auto* painter = RacingServices::Get<Grids::GridPainter>();
    if (handler == nullptr || painter == nullptr) return {};
    return {painter, &handler->TouchEvent()};
}

}  // namespace

}  // namespace Tamsel::Racing

namespace Tamsel::Racing {

void GridPainterComponent::DescribeFields(Engine::FieldTable<GridPainterComponent>& fields) {
    fields.Field("m_TerrainType", &GridPainterComponent::m_TerrainType);
}

void GridPainterComponent::OnObjectSelected() {
    GridObjectComponent::OnObjectSelected();
    if (const GridPainterTouch paint = GridPainterTouchOf(OwnerGridObject()); paint.painter != nullptr)
        paint.painter->OnTouchBegan(*paint.touch);
}

void GridPainterComponent::OnObjectMoved() {
    GridObjectComponent::OnObjectMoved();
    if (const GridPainterTouch paint = GridPainterTouchOf(OwnerGridObject()); paint.painter != nullptr)
        paint.painter->OnTouchMoved(*paint.touch);
}

void GridPainterComponent::OnObjectDeselected() {
    GridObjectComponent::OnObjectDeselected();
    if (const GridPainterTouch paint = GridPainterTouchOf(OwnerGridObject()); paint.painter != nullptr)
        paint.painter->OnTouchEnded(*paint.touch);
}

}  // namespace Tamsel::Racing
