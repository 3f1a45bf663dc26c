// The driver of a track test scene: it places the scene's car at the start
// of the initial path, and its "Accel" debug button starts the car.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/tracks/track/TrackPath.h"
#include "framework/tracks/vehicle/Player.h"

namespace Tamsel::Gameplay::Tracks::Utilities::Tools {

class TestControls : public Engine::Behaviour {
public:
    Engine::Ref<Vehicle::Player> Player;
    Engine::Ref<Track::TrackPath> InitialTrackPath;

    /// Places the player's car at the start of the initial path.
    void Awake() override;
    void OnGUI() override;
    /// What the "Accel" button does: full acceleration towards top speed.
    void Accelerate();

    static void DescribeFields(Engine::FieldTable<TestControls>& f);
};

}  // namespace Tamsel::Gameplay::Tracks::Utilities::Tools
