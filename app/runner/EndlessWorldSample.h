// The endless world sample's driver ("Scenes/EndlessWorldSample"): three
// road pieces in a row dressed with the roadside of the current biome, the
// player's car on their middle lane seen by the chase camera, and the ground
// blending into the next biome ahead. At `m_SwipeFrame` a right swipe is
// played into the three-lane controller, so the car glides onto the right
// lane while the camera keeps to the road's middle.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class BackgroundPatternGenerator;
class EndlessRunner3LaneController;
class EndlessRunnerCamera;
class EndlessRunnerContext;
class EndlessRunnerTrackSpawner;
class GridObject;
class ObjectData;
class TRVehicleBase;
class VehicleManager;

class EndlessWorldSample final : public Engine::Behaviour {
public:
    Engine::Ref<BackgroundPatternGenerator> m_Backgrounds;
    Engine::Ref<EndlessRunnerCamera> m_ChaseCamera;
    Engine::Ref<EndlessRunner3LaneController> m_Lanes;
    Engine::Ref<EndlessRunnerTrackSpawner> m_Spawner;
    Engine::Ref<EndlessRunnerContext> m_Context;
    Engine::Ref<GridObject> m_Car;
    int m_SwipeFrame = 40;  // the frame of the scripted right swipe

    /// Every piece is dressed.
    bool dressed() const { return m_Dressed; }

    static void DescribeFields(Engine::FieldTable<EndlessWorldSample>& fields);
    /// Registers the type (once) under the name the scene gives it.
    static void RegisterType();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void Dress();

    std::shared_ptr<VehicleManager> m_Vehicles;
    std::vector<Engine::Ref<GridObject>> m_Pieces;
    std::vector<ObjectData*> m_Placed;
    Engine::Ref<Engine::Transform> m_CameraTarget;  // on the middle lane beside the car
    bool m_Built = false;
    bool m_Dressed = false;
    int m_Frame = 0;
};

}  // namespace Tamsel::Racing
