// The base of the animated roadside props (fireworks, spotlights, sponsor
// screens) that decorate the race path: the props spawner starts each one
// when its prop is placed on a piece, re-binds it to the race path after a
// validation, and cleans it up when the prop goes back to the pool.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class GridObject;
class VehicleComponent;

class PropsAnimation : public Engine::Behaviour {
public:
    static void DescribeFields(Engine::FieldTable<PropsAnimation>& fields);

    /// Binds the piece and plays when the animation plays on spawn.
    virtual void Initialize(GridObject* gridObject);
    virtual void CleanUp() {}
    virtual void AttachCallbacks() {}
    virtual void DetachCallbacks() {}
    virtual void PlayAnimation() {}
    virtual void OnPropsTrackAttachedEventTriggered(VehicleComponent* /*vehicleComponent*/) {}

    bool PlayAnimOnSpawn() const { return m_PlayAnimOnSpawn; }
    void SetPlayAnimOnSpawn(bool value) { m_PlayAnimOnSpawn = value; }

protected:
    bool m_PlayAnimOnSpawn = true;
    Engine::Ref<GridObject> m_GridObject;
};

}  // namespace Tamsel::Racing
