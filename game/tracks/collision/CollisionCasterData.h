// The identity of a car's caster, handed to every receiver its casts reach.
#pragma once

#include "engine/Object.h"
#include "game/grid/GridObject.h"

namespace Tamsel::Racing {

class GridObject;

class CollisionCasterData {
public:
    explicit CollisionCasterData(GridObject* associatedGridObject) : m_AssociatedGridObject(associatedGridObject) {}

    GridObject* AssociatedGridObject() const { return m_AssociatedGridObject.get(); }
    void CleanUp() { m_AssociatedGridObject = nullptr; }

private:
    Engine::Ref<GridObject> m_AssociatedGridObject;
};

}  // namespace Tamsel::Racing
