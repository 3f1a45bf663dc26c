/*
 * Puts the player's vehicle on the initial path when the scene wakes, then lets an on-screen
 * button set the player's acceleration and target. The button changes settings only; the movement
 * itself comes from the player's own Update.
 */
#include "framework/tracks/utilities/tools/TestControls.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/gui/GUI.h"
#include "framework/tracks/vehicle/VehicleBase.h"

namespace Tamsel::Gameplay::Tracks::Utilities::Tools {

void TestControls::DescribeFields(Engine::FieldTable<TestControls>& f) {
    f.Field("Player", &TestControls::Player);
    f.Field("InitialTrackPath", &TestControls::InitialTrackPath);
}

void TestControls::Awake() {
    Vehicle::Player* player = Player.get();
    Track::TrackPath* path = InitialTrackPath.get();
    // Either reference may be left unset in the scene; the car then stays where it is.
    if (player == nullptr || path == nullptr) return;
    if (Vehicle::VehicleBase* vehicle = player->Vehicle()) vehicle->InitPosition(path, Engine::Vector3::zero);
}

void TestControls::OnGUI() {
    if (Engine::GUI::Button(Engine::Rect(10, 70, 50, 30), Engine::GUIContent(std::string("Accel")))) Accelerate();
}

void TestControls::Accelerate() {
    Vehicle::Player* player = Player.get();
    if (player == nullptr) return;
    // Overwrites the player's setting, so the new rate also holds for later speed changes.
    player->Acceleration = 90.0f;
    // A ratio of 1 makes the target the top forward speed.
    player->SetTargetVelocityRatio(1.0f);
}

}  // namespace Tamsel::Gameplay::Tracks::Utilities::Tools
