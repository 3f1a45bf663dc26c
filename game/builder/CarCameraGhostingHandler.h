// Ghosts the tall objects that hide the followed car from the builder's car
// camera: any placed object whose visual top reaches 7 units and one of whose
// colliders, stretched up to that top, crosses a line of sight to the camera,
// from the car itself or from the point 2 units ahead of it on its track. The
// piece the car drives on is never ghosted. The car camera state refreshes it
// with the camera anchor and stops it when the car camera ends.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "game/builder/BaseGhostingHandler.h"

namespace Tamsel::Racing {

class GridObjectManager;

class CarCameraGhostingHandler : public BaseGhostingHandler {
public:
    /// World units along the track to the second line of sight's start.
    static constexpr float LOOKAHEAD_DISTANCE = 2.0f;
    /// A visual top below this never hides the car.
    static constexpr float MINIMUM_GHOSTING_HEIGHT = 7.0f;

    void Initialize() override;
    void CleanUp() override;

    void RefreshCarPosition(GridObject* car) { RefreshTargetGridObject(car); }

protected:
    void CollectCandidates(GridObject* target, std::vector<GridObject*>& candidates) override;
    bool HidesTarget(const GridObject& candidate, const GridObject& target) const override;

private:
    bool Intersects(const Engine::Bounds& bounds, float top) const;

    Engine::Ref<GridObjectManager> m_GridObjectManager;
    mutable Engine::Bounds m_IntersectingBounds;
    mutable Engine::Ray m_RayA;
    mutable Engine::Ray m_RayB;
};

}  // namespace Tamsel::Racing
