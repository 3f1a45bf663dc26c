/*
 * Shows the current reward, a car or a track, on the main menu's podium. LoadNextVehicle picks the
 * reward and asks VehicleProgressionManager for its visual; the callback OnRewardLoaded then
 * parents, places and initializes it and raises m_VehicleLoaded. m_RewardDefinition and
 * m_RewardVisual carry the state between these steps and on to the per-frame update and CleanUp,
 * which hands the visual back. The event can fire before Initialize returns, when there is no
 * reward, so listeners have to be attached first.
 */
#include "game/menus/MainMenuCarOfDayManager.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "framework/core/extensions/SceneNodeExtensions.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/TrackDefinition.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/menus/PodiumController.h"
#include "game/rendering/AssetVisual.h"
#include "game/vehicles/VehicleVisual.h"

namespace Tamsel::Racing {

namespace {

// Parents the body without keeping its world pose, then clears its local one, so it takes
// position, rotation and size from the anchor, including the car or truck scale set in
// LoadNextVehicle.
void PlaceAtIdentity(Engine::Transform* body, Engine::Transform* parent) {
    body->SetParent(parent, false);
    body->setLocalPosition(Engine::Vector3::zero);
    body->setLocalRotation(Engine::Quaternion::identity);
    body->setLocalScale(Engine::Vector3::one);
}

}  // namespace

void MainMenuCarOfDayManager::DescribeFields(Engine::FieldTable<MainMenuCarOfDayManager>& f) {
    f.Field("m_VehicleAnchor", &MainMenuCarOfDayManager::m_VehicleAnchor);
    f.Field("m_TrackAnchor", &MainMenuCarOfDayManager::m_TrackAnchor);
    f.Field("m_TrackBounds", &MainMenuCarOfDayManager::m_TrackBounds);
    f.Field("m_PodiumPlatform", &MainMenuCarOfDayManager::m_PodiumPlatform);
    f.Field("m_DriftParticles", &MainMenuCarOfDayManager::m_DriftParticles);
}

bool MainMenuCarOfDayManager::IsMonsterTruck() const {
    // The cast gives null for a track or for no reward yet, and both count as "not a truck".
    auto car = std::dynamic_pointer_cast<VehicleDefinition>(m_RewardDefinition);
    return car != nullptr && car->IsMonsterTruck();
}

void MainMenuCarOfDayManager::Initialize(PodiumController* podium) {
    LoadNextVehicle(false);
    const auto* ftux = RacingServices::Get<IFtuxProgress>();
    const auto* rewards = RacingServices::Get<VehicleProgressionManager>();
    // The platform is hidden only when the challenge onboarding is done and the reward has not
    // been presented yet. The null checks come first because the later conditions use those
    // pointers.
    if (podium != nullptr && ftux != nullptr && ftux->IsChallengeFTUXCompleted() && rewards != nullptr &&
        !rewards->RewardPresented())
        podium->HideVehiclePlatform();
}

void MainMenuCarOfDayManager::LoadNextVehicle(bool isShowNextCarStateAllUnlocked) {
    auto* rewards = RacingServices::Get<VehicleProgressionManager>();
    std::shared_ptr<RewardDefinition> reward = rewards != nullptr ? rewards->GetCurrentDayReward() : nullptr;
    // `rewards` is known to be non-null after this check, since a missing service also gives a
    // null reward.
    if (reward == nullptr) {
        m_VehicleLoaded.Invoke();
        return;
    }
    // An unlocked reward gives way to the next one to unlock. Once all are unlocked, today's
    // reward stays on show unless the flag asks to move on.
    if (reward->Unlocked() && (!rewards->AllRewardsUnlocked() || isShowNextCarStateAllUnlocked))
        reward = rewards->GetNextRewardToUnlock();
    // The next reward can be null as well; raising the event here keeps listeners from waiting for
    // a load that was not started.
    if (reward == nullptr) {
        m_VehicleLoaded.Invoke();
        return;
    }
    // Set before the load is requested, because OnRewardLoaded reads it to tell a track from a
    // car.
    m_RewardDefinition = reward;
    if (auto car = std::dynamic_pointer_cast<VehicleDefinition>(reward)) {
        // A visual already held is not loaded again, though the anchor and platform below are
        // still set. The callback captures a Ref and checks it, as the manager may be gone when
        // the load ends.
        if (m_RewardVisual.get() == nullptr)
            rewards->LoadVehicle(car, [self = Engine::Ref<MainMenuCarOfDayManager>(this)](AssetVisual* visual) {
                if (MainMenuCarOfDayManager* manager = self.get()) manager->OnRewardLoaded(visual);
            });
        const bool truck = car->IsMonsterTruck();
        if (Engine::Transform* anchor = m_VehicleAnchor.get()) {
            anchor->setLocalPosition(NORMAL_CAR_VEHICLE_ANCHOR_LOCAL_POSITION);
            // Setting the scale also undoes HideVehicle, which shrinks this anchor to zero.
            anchor->setLocalScale(truck ? MONSTER_TRUCK_VEHICLE_ANCHOR_SCALE : NORMAL_CAR_VEHICLE_ANCHOR_SCALE);
        }
        // A truck's platform starts at its own position for RaisePodium to move to zero; for other
        // cars it is already at zero, so that tween covers no distance.
        if (Engine::Transform* platform = m_PodiumPlatform.get())
            platform->setLocalPosition(truck ? MONSTER_TRUCK_PODIUM_POSITION : Engine::Vector3::zero);
    } else if (auto track = std::dynamic_pointer_cast<TrackDefinition>(reward)) {
        if (m_RewardVisual.get() == nullptr)
            rewards->LoadTrack(track, [self = Engine::Ref<MainMenuCarOfDayManager>(this)](AssetVisual* visual) {
                if (MainMenuCarOfDayManager* manager = self.get()) manager->OnRewardLoaded(visual);
            });
    }
}

void MainMenuCarOfDayManager::OnRewardLoaded(AssetVisual* visual) {
    // Stored even when null, so a later LoadNextVehicle will request the load again.
    m_RewardVisual = visual;
    if (visual == nullptr) {
        // A failed load still ends the menu's wait: it shows no reward rather than loading for ever.
        m_VehicleLoaded.Invoke();
        return;
    }
    visual->gameObject()->SetActive(true);
    auto* car = dynamic_cast<VehicleVisual*>(visual);
    if (std::dynamic_pointer_cast<TrackDefinition>(m_RewardDefinition) != nullptr) {
        if (Engine::Transform* anchor = m_TrackAnchor.get()) PlaceAtIdentity(visual->transform(), anchor);
        PodiumController::ScalePodiumVisualToBound(m_TrackBounds.get(), visual);
        // Zero scale makes the drift particles vanish while a track is on the podium.
        if (Engine::Transform* drift = m_DriftParticles.get()) drift->setLocalScale(Engine::Vector3::zero);
    } else if (Engine::Transform* anchor = m_VehicleAnchor.get()) {
        PlaceAtIdentity(visual->transform(), anchor);
    }
    // Has to follow PlaceAtIdentity, which zeroes the local position and would wipe out this
    // offset.
    visual->transform()->setLocalPosition(IsMonsterTruck() ? MONSTER_TRUCK_VEHICLE_ANCHOR_LOCAL_POSITION
                                                           : NORMAL_CAR_VEHICLE_ANCHOR_LOCAL_POSITION);
    if (Engine::Transform* anchor = m_VehicleAnchor.get())
        Extensions::SceneNodeExtensions::ChangeLayersRecursively(visual->gameObject(), anchor->gameObject()->layer());
    if (car != nullptr) car->Initialize(VehicleVisual::TrackDefinition::High);
    m_VehicleLoaded.Invoke();
}

void MainMenuCarOfDayManager::UpdateMainMenuCarOfDayManager(float deltaTime) {
    // The cast is null for a track and before a load has finished, so nothing is updated then.
    if (auto* car = dynamic_cast<VehicleVisual*>(m_RewardVisual.get())) car->UpdateVehicleVisual(deltaTime);
}

void MainMenuCarOfDayManager::HideVehicle() {
    // Only the anchor is scaled away; the visual stays loaded and is still updated.
    if (Engine::Transform* anchor = m_VehicleAnchor.get()) anchor->setLocalScale(Engine::Vector3::zero);
}

void MainMenuCarOfDayManager::RaisePodium() {
    // Stops an earlier raise before its handle is replaced, so two tweens do not move the platform
    // together.
    if (m_PodiumTween.IsActive()) m_PodiumTween.Kill();
    if (Engine::Transform* platform = m_PodiumPlatform.get())
        m_PodiumTween = Engine::Tweening::DOLocalMove(platform, Engine::Vector3::zero, RAISE_PODIUM_DURATION);
}

void MainMenuCarOfDayManager::RevertMaterials() {
    AssetVisual* visual = m_RewardVisual.get();
    auto* duplicator = RacingServices::Get<MaterialDuplicator>();
    if (visual == nullptr || duplicator == nullptr) return;
    for (Engine::Renderer* renderer : visual->gameObject()->GetComponentsInChildren<Engine::Renderer>(true))
        duplicator->RevertRenderer(renderer);
}

void MainMenuCarOfDayManager::CleanUp() {
    // Runs first because it finds the renderers through the held visual, which is handed back
    // below.
    RevertMaterials();
    auto* rewards = RacingServices::Get<VehicleProgressionManager>();
    AssetVisual* visual = m_RewardVisual.get();
    // The release needs both the visual and the definition it was loaded for, so nothing is
    // released if either is missing.
    if (rewards != nullptr && visual != nullptr && m_RewardDefinition != nullptr) {
        rewards->ReleaseReward(visual, m_RewardDefinition);
        m_RewardVisual = visual;
    }
    if (m_PodiumTween.IsActive()) m_PodiumTween.Kill();
}

void MainMenuCarOfDayManager::OnDestroy() {
    // The service is looked up again and may be absent by the time the component is destroyed.
    if (auto* rewards = RacingServices::Get<VehicleProgressionManager>()) rewards->HideReward(true);
}

}  // namespace Tamsel::Racing
