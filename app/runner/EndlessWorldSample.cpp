/*
 * Builds a small stretch of the endless world by hand, without the game's own run. The first
 * Update lays three road pieces, registers the car, puts it on the middle piece and starts the
 * camera. The background generator then calls Dress when it is ready, which decorates the pieces
 * and starts the next biome's ground. On a chosen frame a made-up swipe goes to the lane
 * controller. OnDestroy takes it all down, and the vehicle manager goes last because the lanes and
 * the car are cleaned up before it.
 */
#include "app/runner/EndlessWorldSample.h"

#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/endless/BackgroundAnchors.h"
#include "game/endless/BackgroundPatternGenerator.h"
#include "game/endless/BiomeTileObject.h"
#include "game/endless/EndlessRunner3LaneController.h"
#include "game/endless/EndlessRunnerCamera.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/endless/EndlessRunnerTrackSpawner.h"
#include "game/endless/EndlessTerrainHandler.h"
#include "game/endless/ObjectData.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/road/TrackPieceTemplates.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

namespace {

constexpr const char* kPieceItem = "1x2_Straight";
constexpr const char* kEndlessPieceId = "1x2_Straight_Endless";  // the background data's track id
constexpr int kPieces = 3;
constexpr float kPieceLength = 20.0f;
constexpr float kAnchorSide = 9.0f;  // roadside distance of the background anchors
constexpr float kCarRatio = 0.3f;    // where the car stands on the middle piece

}  // namespace

// Frames count from 1, and building comes before the swipe test, so even a swipe on frame 1 meets
// an initialized lane controller. A swipe frame of 0 or less never comes up.
void EndlessWorldSample::Update() {
    ++m_Frame;
    if (!m_Built) Build();
    if (m_Frame == m_SwipeFrame)
        if (EndlessRunner3LaneController* lanes = m_Lanes.get()) {
            // One touch serves as both ends of the swipe: it starts at x 100 and ends at x 160
            // with y unchanged, a purely sideways move of 60.
            Tamsel::Input::TouchEvent touch;
            touch.Position = {100.0f, 100.0f};
            lanes->OnSwipeBegan(touch);
            touch.Position = {160.0f, 100.0f};
            lanes->OnSwipeEnded(touch, {});
        }
}

void EndlessWorldSample::Build() {
    // Set before any work, so a build that stops early at a missing piece is not tried again on
    // the next frame.
    m_Built = true;
    m_Vehicles = std::make_shared<VehicleManager>();
    // The manager is both a service and a member; the member lets OnDestroy tell whether the
    // service is still this one.
    RacingServices::Set<VehicleManager>(m_Vehicles);
    m_Vehicles->Initialize();

    for (int i = 0; i < kPieces; ++i) {
        Engine::GameObject* road = Engine::Instantiate(TrackPieceTemplates::LoadItem(kPieceItem));
        // Stops the whole build: the car, the camera and the background are then not set up
        // either.
        if (road == nullptr) return;
        // The pieces stand end to end along z, centred at 0, 20 and 40.
        road->transform()->setPosition({0.0f, 0.0f, kPieceLength * static_cast<float>(i)});
        // The road is loaded under one id but named with another, the id the background data knows
        // it by.
        road->setName(kEndlessPieceId);
        auto* piece = road->GetComponent<GridObject>();
        piece->Initialize(nullptr, false);
        auto* anchors = road->AddComponent<BackgroundAnchors>();
        for (int row = 0; row < 2; ++row) {
            // Places the two rows a quarter of the length either side of the centre: row 0 at -5,
            // row 1 at -5 + 10 = 5. Each row gets one anchor at x -9 and one at x 9.
            const float z = -kPieceLength / 4.0f + kPieceLength / 2.0f * static_cast<float>(row);
            auto* left = Engine::GameObject::Create("LeftAnchor", road->transform())->transform();
            left->setLocalPosition({-kAnchorSide, 0.0f, z});
            auto* right = Engine::GameObject::Create("RightAnchor", road->transform())->transform();
            right->setLocalPosition({kAnchorSide, 0.0f, z});
            anchors->m_LeftAnchors.emplace_back(left);
            anchors->m_RightAnchors.emplace_back(right);
        }
        m_Pieces.emplace_back(piece);
        // Adds the piece to the spawner's own list, as if the spawner had laid it.
        if (EndlessRunnerTrackSpawner* spawner = m_Spawner.get()) spawner->m_GeneratedPieces.emplace_back(piece);
    }

    if (GridObject* car = m_Car.get()) {
        auto* vehicle = car->gameObject()->GetComponent<VehicleComponent>();
        auto* follower = car->gameObject()->GetComponent<TRVehicleBase>();
        // The two components refer to each other, so both must be there. They are linked, and the
        // visual is set, before the car is registered.
        if (vehicle != nullptr && follower != nullptr) {
            vehicle->SetPlayer(GameEnums::ePlayerID::PLAYER_ONE, true);
            follower->SetVehicleComponent(vehicle);
            vehicle->SetVehicleBase(follower);
            if (Engine::Transform* visual = car->transform()->Find("Visual")) vehicle->SetVisual(visual->gameObject());
            m_Vehicles->RegisterVehicle(car, vehicle, true);
        }
    }
    if (EndlessRunner3LaneController* lanes = m_Lanes.get()) {
        // The context is handed over before Initialize, and lane changes are allowed only once the
        // car is attached to the middle piece.
        lanes->m_EndlessContext = m_Context.get();
        lanes->Initialize();
        if (m_Pieces.size() > 1) lanes->AttachToTrack(m_Pieces[1].get(), kCarRatio);
        lanes->SetLaneChangingEnabled(true);
    }
    // The camera keeps to the middle lane beside the car, so a lane change shows on screen.
    auto* target = Engine::GameObject::Create("ChaseTarget")->transform();
    // Uses the same ratio as the car, so the target starts level with it. If the piece has no
    // centre path, the target stays where it was created.
    if (m_Pieces.size() > 1)
        if (const auto* road = m_Pieces[1]->GetGridObjectComponent<TrackPieceComponent>())
            if (const auto* middle = road->GetTrackPathByLaneType(eLaneType::CENTER))
                target->setPosition(middle->GetPointOnPath(kCarRatio));
    m_CameraTarget = target;
    if (EndlessRunnerCamera* camera = m_ChaseCamera.get()) camera->StartFollow(target);
    // Dressing waits for the generator's callback, as the patterns are laid only once it is
    // initialized.
    if (BackgroundPatternGenerator* backgrounds = m_Backgrounds.get()) backgrounds->Initialize([this] { Dress(); });
}

// Decorates the laid pieces, then starts the jungle ground at z = 20 * (3 - 0.5) = 50. The last
// piece is centred at 40 and 20 long, so this is exactly its far edge. Without a terrain handler
// or a jungle biome only the patterns are laid.
void EndlessWorldSample::Dress() {
    BackgroundPatternGenerator* backgrounds = m_Backgrounds.get();
    if (backgrounds == nullptr) return;
    for (const Engine::Ref<GridObject>& piece : m_Pieces)
        if (GridObject* laid = piece.get()) backgrounds->GeneratePattern(laid, m_Placed, -1);
    // The next biome's ground begins past the last piece.
    if (EndlessTerrainHandler* terrain = backgrounds->m_TerrainHandler.get())
        if (const BiomeTileObject* jungle = backgrounds->m_Biomes.Find(eBiome::JUNGLE))
            terrain->InitializeNextTerrain({jungle->TerrainTexture(),
                                            {0.0f, 0.0f, kPieceLength * (static_cast<float>(kPieces) - 0.5f)},
                                            {0.0f, 0.0f, 1.0f},
                                            jungle->HeightOffset()},
                                           false);
    // Set even when no ground was started; it stays false only if the generator was gone.
    m_Dressed = true;
}

// The lane controller lets go first, while the piece and the car it works with still exist. Each
// reference is checked because scene teardown may already have destroyed its object.
void EndlessWorldSample::OnDestroy() {
    if (EndlessRunner3LaneController* lanes = m_Lanes.get()) lanes->CleanUp();
    for (const Engine::Ref<GridObject>& piece : m_Pieces)
        if (GridObject* laid = piece.get()) laid->CleanUp();
    if (GridObject* car = m_Car.get()) car->CleanUp();
    if (BackgroundPatternGenerator* backgrounds = m_Backgrounds.get()) backgrounds->CleanUp();
    if (m_Vehicles != nullptr) {
        m_Vehicles->CleanUp();
        // Removes the service only if it is still this sample's manager, so one registered since
        // by other code stays in place.
        if (RacingServices::Get<VehicleManager>() == m_Vehicles.get()) RacingServices::Remove<VehicleManager>();
    }
}

// These are the fields a scene can fill in; the frame counter, the built pieces and the vehicle
// manager belong to the running sample and are left out.
void EndlessWorldSample::DescribeFields(Engine::FieldTable<EndlessWorldSample>& f) {
    f.Field("m_Backgrounds", &EndlessWorldSample::m_Backgrounds);
    f.Field("m_ChaseCamera", &EndlessWorldSample::m_ChaseCamera);
    f.Field("m_Lanes", &EndlessWorldSample::m_Lanes);
    f.Field("m_Spawner", &EndlessWorldSample::m_Spawner);
    f.Field("m_Context", &EndlessWorldSample::m_Context);
    f.Field("m_Car", &EndlessWorldSample::m_Car);
    f.Field("m_SwipeFrame", &EndlessWorldSample::m_SwipeFrame);
}

void EndlessWorldSample::RegisterType() {
    Engine::TypeRegistry::Register<EndlessWorldSample, Engine::Behaviour>("EndlessWorldSample");
}

}  // namespace Tamsel::Racing
