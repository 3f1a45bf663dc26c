/*
 * Holds what the main menu's states share: the start parameters, the first-time progress, the
 * managers set in the scene and the car on display. Initialize fills these before the base class
 * starts its work, and Cleanup takes them down once. A car arrives either through the car-of-day
 * manager's loaded event or through PlaceVehicle; both remember its wheels and particles for later
 * calls and then let the view finish loading. The name panel and its edge icons are filled from a
 * given car or from the reward the progression offers.
 */
#include "game/mainmenu/RXMainMenuContext.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/QualitySettings.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "framework/flow_ui/text/LocalizedTextUtility.h"
#include "game/cars/CarCardVisual.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/TrackDefinition.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/effects/Overlay.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/text/UnsupportedLanguagesSwapper.h"
#include "game/framework/text/VehiclesUtility.h"
#include "game/mainmenu/MainMenuState.h"
#include "game/mainmenu/NewWeekCalloutManager.h"
#include "game/mainmenu/RXMainMenuView.h"
#include "game/mainmenu/RXUIManager.h"
#include "game/menus/DailyCarTimeManager.h"
#include "game/menus/MainMenuCarOfDayManager.h"
#include "game/menus/MainMenuGarageManager.h"
#include "game/menus/MenuSFXPlayers.h"
#include "game/menus/PodiumController.h"
#include "game/menus/RXSeasonalVisualsManager.h"
#include "game/menus/SeasonalButtonSwap.h"
#include "game/menus/SeasonalService.h"
#include "game/payoffs/PayoffRewardTexts.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/TierSetting.h"
#include "game/vehicles/VehicleBodyControllers.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

using eVehicleID = GameEnums::eVehicleID;
using UI::Components::Text::LocalizedTextUtility;

namespace {
// A missing key reads as false, the same as a stored false, so callers may leave out flags they
// don't need.
bool BoolParameter(const ParameterDictionary& parameters, std::string_view key) {
    const bool* value = Flow::FindParameter<bool>(parameters, key);
    return value != nullptr && *value;
}

void SetLayerRecursively(Engine::Transform* transform, int layer) {
    if (transform == nullptr) return;
    transform->gameObject()->setLayer(layer);
    // The layer is set on one object at a time, so the children have to be visited too, or parts
    // of the car would stay on their old layer.
    for (int i = 0; i < transform->childCount(); ++i) SetLayerRecursively(transform->GetChild(i), layer);
}
}  // namespace

RXMainMenuContext::RXMainMenuContext() = default;
// Defined here, where the sound player's type is complete, because destroying a unique_ptr needs
// the full type.
RXMainMenuContext::~RXMainMenuContext() = default;

// Read from the stored parameters at each call, so the answer is meaningful once Initialize has
// copied them.
bool RXMainMenuContext::IsCarPayoff() const { return BoolParameter(m_InitializationParameters, MM_CAR_WON_PAYOFF); }
bool RXMainMenuContext::IsPayoff() const { return BoolParameter(m_InitializationParameters, IS_PAYOFF); }

// Without a progress service the player counts as having finished the first-time steps, and
// IsFtuxCompleted agrees.
int RXMainMenuContext::FtuxStep() const {
    return m_FtuxController != nullptr ? m_FtuxController->CurrentFtuxStepNumber() : FTUX_COMPLETED_STEP;
}

bool RXMainMenuContext::IsFtuxCompleted() const {
    return m_FtuxController == nullptr || m_FtuxController->IsFtuxCompleted();
}

void RXMainMenuContext::SetFtuxStep(int step) const {
    if (m_FtuxController != nullptr) m_FtuxController->SetCurrentFtuxStepNumber(step);
}

void RXMainMenuContext::Initialize(const ParameterDictionary& parameters) {
    if (MainMenuCarOfDayManager* carOfDay = m_MainMenuCarOfDayManager.get()) {
        carOfDay->VehicleLoaded().Add(Tamsel::Delegate<void()>(this, &RXMainMenuContext::OnVehicleLoaded));
        // Remembers that the listener was added, so Cleanup removes it only in that case.
        m_IsSubscribedToCarOfDay = true;
    }
    m_InitializationParameters = parameters;
    m_FtuxController = RacingServices::Get<IFtuxProgress>();
    m_MainMenuSFXPlayer = std::make_unique<Audio::MainMenuSFXPlayer>();
    m_MainMenuSFXPlayer->Initialize();
    // This is a global setting, not one of the menu's own. Cleanup puts back the project's default
    // and not the value found here.
    Engine::QualitySettings::setShadowDistance(MENU_SHADOW_DISTANCE);
    // The base runs last, so that anything it starts can already read the parameters and the
    // first-time step.
    FlowMachineContext::Initialize(parameters);
}

void RXMainMenuContext::Cleanup() {
    // A repeated call stops here once the base reports the cleanup as done, so the managers below
    // are not taken down twice.
    if (HasDoneCleanup()) return;
    FlowMachineContext::Cleanup();
    Engine::QualitySettings::setShadowDistance(Tiers::ProjectQuality::DefaultShadowDistance);
    if (m_MainMenuSFXPlayer) m_MainMenuSFXPlayer->CleanUp();
    m_MainMenuSFXPlayer.reset();
    // The manager is looked up again because the reference may have become empty since Initialize.
    if (m_IsSubscribedToCarOfDay)
        if (MainMenuCarOfDayManager* carOfDay = m_MainMenuCarOfDayManager.get())
            carOfDay->VehicleLoaded().Remove(Tamsel::Delegate<void()>(this, &RXMainMenuContext::OnVehicleLoaded));
    m_IsSubscribedToCarOfDay = false;
    if (RXUIManager* ui = m_RXUIManager.get()) ui->CleanUp();
    if (DailyCarTimeManager* timer = m_DailyCarTimeManager.get()) timer->CleanUp();
    if (MainMenuGarageManager* garage = m_MainMenuGarageManager.get()) garage->CleanUp();
    if (MainMenuCarOfDayManager* carOfDay = m_MainMenuCarOfDayManager.get()) carOfDay->CleanUp();
    if (Overlay* overlay = m_Overlay.get()) overlay->CleanUp();
    if (PodiumController* podium = m_PodiumController.get()) podium->CleanUp();
    if (RXSeasonalVisualsManager* seasonal = m_RxSeasonalVisualsManager.get()) seasonal->CleanUp();
    if (NewWeekCalloutManager* callout = m_NewWeekCalloutManager.get()) callout->CleanUp();
    // Dropped after the managers' cleanups, which may still ask for the step. From here on
    // FtuxStep and IsFtuxCompleted answer as if the first-time steps were finished.
    m_FtuxController = nullptr;
}

void RXMainMenuContext::ViewLoaded() {
    // States of other types are passed over, since OnViewLoaded exists only on MainMenuState.
    for (const auto& state : States())
        if (auto* menuState = dynamic_cast<MainMenuState*>(state.get())) menuState->OnViewLoaded();
}

void RXMainMenuContext::FinishViewLoad() {
    if (RXMainMenuView* view = m_MainMenuView.get()) view->FinishLoading();
}

void RXMainMenuContext::CacheVehicleComponents(Engine::GameObject* visual) {
    // Both references are overwritten each time. A null visual, or one without the component,
    // clears the old car's entry, so DoUpdate and the particle calls do not go on using it.
    m_VehicleComponent = visual != nullptr ? visual->GetComponentInChildren<VehicleComponent>(true) : nullptr;
    m_VehicleWheelsController =
        visual != nullptr ? visual->GetComponentInChildren<VehicleWheelsController>(true) : nullptr;
}

void RXMainMenuContext::OnVehicleLoaded() {
    if (auto* progression = RacingServices::Get<VehicleProgressionManager>())
        if (AssetVisual* visual = progression->LoadedVisual()) CacheVehicleComponents(visual->gameObject());
    // Runs even when no visual was found, so the view does not keep waiting for a car.
    FinishViewLoad();
}

// Puts the loaded car on the anchor and returns its id, or NONE when the car, its visual or the
// anchor is missing. The view finishes loading in both cases.
eVehicleID RXMainMenuContext::PlaceVehicle() {
    auto* progression = RacingServices::Get<VehicleProgressionManager>();
    const std::shared_ptr<VehicleDefinition> definition =
        progression != nullptr ? progression->LoadedVehicleDefinition() : nullptr;
    AssetVisual* visual = progression != nullptr ? progression->LoadedVisual() : nullptr;
    // Kept even if the anchor is missing and the car is not placed, so RemovePlacedVehicle can
    // still destroy the visual.
    m_PlacedReward = visual != nullptr ? visual->gameObject() : nullptr;
    eVehicleID placed = eVehicleID::NONE;
    Engine::Transform* anchor = m_CarAnchor.get();
    if (definition && visual != nullptr && anchor != nullptr) {
        Engine::Transform* body = visual->transform();
        // The parent is set before the pose, so the zero position, identity rotation and unit
        // scale are relative to the anchor.
        body->SetParent(anchor, false);
        body->setLocalPosition(Engine::Vector3::zero);
        body->setLocalRotation(Engine::Quaternion::identity);
        body->setLocalScale(Engine::Vector3::one);
        visual->gameObject()->SetActive(true);
        // The car takes over the anchor's layer with all its children, so it is drawn along with
        // whatever stands there.
        SetLayerRecursively(body, anchor->gameObject()->layer());
        CacheVehicleComponents(visual->gameObject());
        placed = definition->VehicleID();
        SetVehiclePanelName(false, placed);
        // Needed in addition to the call above, because SetVehiclePanelName leaves the edges alone
        // when a vehicle is given.
        SetPanelEdges(definition.get());
    }
    FinishViewLoad();
    return placed;
}

void RXMainMenuContext::RemovePlacedVehicle() {
    if (Engine::GameObject* placed = m_PlacedReward.get()) Engine::Object::Destroy(placed);
    // Cleared so that a second call finds nothing to destroy.
    m_PlacedReward.reset();
}

void RXMainMenuContext::PlayDriftParticles() {
    // Uses the car remembered by the last load or placement; before the first one nothing happens.
    if (VehicleComponent* car = m_VehicleComponent.get())
        car->GetVehicleParticleSystemHandler().PlayParticles(GameEnums::eVFXType::DRIFTING);
}

void RXMainMenuContext::StopDriftParticles() {
    if (VehicleComponent* car = m_VehicleComponent.get())
        car->GetVehicleParticleSystemHandler().StopParticles(GameEnums::eVFXType::DRIFTING, false);
}

// A given vehicle supplies both names directly, with an empty car name if the lookup finds none.
// NONE makes the panel choose a reward and set the edges as well.
void RXMainMenuContext::SetVehiclePanelName(bool isShowNextCarStateAllUnlocked, eVehicleID forcedVehicle) {
    std::string carName;
    std::string skinName;
    if (forcedVehicle != eVehicleID::NONE) {
        carName =
            VehiclesUtility::GetLocalizedVehicleName(static_cast<int>(forcedVehicle), skinName).value_or(std::string());
    } else {
        auto* progression = RacingServices::Get<VehicleProgressionManager>();
        std::shared_ptr<RewardDefinition> reward =
            progression != nullptr ? progression->GetCurrentDayReward() : nullptr;
        // Today's reward stays while it is locked. Once unlocked it gives way to the next one,
        // unless all rewards are unlocked and the flag is off. So with everything unlocked, false
        // keeps today's reward on the panel and true asks for the next.
        if (progression != nullptr && (!reward || (reward->Unlocked() && (!progression->AreAllRewardsUnlocked() ||
                                                                          isShowNextCarStateAllUnlocked))))
            reward = progression->GetNextRewardToUnlock();
        // With no reward at all both names stay empty, and the texts below are blanked.
        if (reward) {
            std::tie(carName, skinName) = PayoffRewardTexts::Texts(*reward);
            // A track has no edges to show beside its names, so the two texts move to the centred
            // positions set in the scene.
            if (dynamic_cast<const TrackDefinition*>(reward.get()) != nullptr) {
                if (m_CarNameTransform.get() != nullptr && m_CarNameTransformCenter.get() != nullptr)
                    m_CarNameTransform->setLocalPosition(m_CarNameTransformCenter->localPosition());
                if (m_SkinNameTransform.get() != nullptr && m_SkinNameTransformCenter.get() != nullptr)
                    m_SkinNameTransform->setLocalPosition(m_SkinNameTransformCenter->localPosition());
            }
            // The cast gives null for a reward that is not a car, and SetPanelEdges then hides its
            // slots.
            SetPanelEdges(dynamic_cast<const VehicleDefinition*>(reward.get()));
        }
    }
    // The skin name is put in capitals for display, while the car name is shown as it comes.
    if (UnsupportedLanguagesSwapper* skin = m_CarSkinName.get())
        skin->UpdateText(LocalizedTextUtility::ToUpperForDisplay(skinName));
    if (UI::Components::Text::BoundedText* name = m_CarName.get()) name->UpdateText(carName);
}

void RXMainMenuContext::SetPanelEdges(const VehicleDefinition* vehicleDefinition) {
    // The two scene lists may differ in length, and a slot needs a place in both: three
    // backgrounds with two icons give two slots.
    const std::size_t slots = std::min(m_BannerEdges.size(), m_BannerEdgeIcons.size());
    const auto& backgrounds = CarCardVisual::EDGE_ID_TO_EDGE_BACKGROUND_SPRITE();
    const auto& icons = CarCardVisual::EDGE_ID_TO_EDGE_ICON_SPRITE();
    const auto* edges = vehicleDefinition != nullptr ? &vehicleDefinition->VehicleStats().VehicleEdges() : nullptr;
    for (std::size_t i = 0; i < slots; ++i) {
        Sprites::TamselSprite* background = m_BannerEdges[i].get();
        Sprites::TamselSprite* icon = m_BannerEdgeIcons[i].get();
        bool shown = false;
        // A null definition leaves edges null, so this test fails for every slot. With three slots
        // and a car of two edges, slots 0 and 1 look up their sprites and slot 2 is hidden.
        if (edges != nullptr && i < edges->size()) {
            const auto entry = backgrounds.find((*edges)[i]);
            const auto iconEntry = icons.find((*edges)[i]);
            // The background decides whether a slot is shown, so an edge that has just an icon
            // sprite stays hidden.
            if (entry != backgrounds.end()) {
                shown = true;
                if (background != nullptr) background->SetCurrentSprite(std::string(entry->second));
                if (icon != nullptr && iconEntry != icons.end()) icon->SetCurrentSprite(std::string(iconEntry->second));
            }
        }
        // A slot past the car's edges (or an edge without a sprite) is hidden, so no trait of the
        // previous car stays on the banner.
        if (background != nullptr) background->gameObject()->SetActive(shown);
        if (icon != nullptr) icon->gameObject()->SetActive(shown);
    }
}

void RXMainMenuContext::PlayMainMenuMusic() { SeasonalService::PlaySeasonalMainMenuMusic(); }

void RXMainMenuContext::UpdateContext(float deltaTime) {
    FlowMachineContext::UpdateContext(deltaTime);
    DoUpdate(deltaTime);
}

void RXMainMenuContext::Update() {
    FlowMachineContext::Update();
    // The engine's own tick counts only while UseEngineUpdate holds; otherwise the time comes
    // through UpdateContext. Running both would advance the car-of-day manager twice per frame.
    if (UseEngineUpdate()) DoUpdate(Engine::Time::deltaTime());
}

void RXMainMenuContext::DoUpdate(float deltaTime) {
    // Null until a car with wheels was loaded or placed, so an empty podium skips this step.
    if (VehicleWheelsController* wheels = m_VehicleWheelsController.get())
        wheels->UpdateWheelRotation(WheelsRotation, true);
    if (MainMenuCarOfDayManager* carOfDay = m_MainMenuCarOfDayManager.get())
        carOfDay->UpdateMainMenuCarOfDayManager(deltaTime);
}

// Binds the scene's references and the wheel rotation by name. The parameters, the remembered
// vehicle parts and the placed car are left out, as they are filled in while the menu runs.
void RXMainMenuContext::DescribeFields(Engine::FieldTable<RXMainMenuContext>& f) {
    f.Field("m_RXUIManager", &RXMainMenuContext::m_RXUIManager);
    f.Field("m_DailyCarTimeManager", &RXMainMenuContext::m_DailyCarTimeManager);
    f.Field("m_MainMenuGarageManager", &RXMainMenuContext::m_MainMenuGarageManager);
    f.Field("m_MainMenuCarOfDayManager", &RXMainMenuContext::m_MainMenuCarOfDayManager);
    f.Field("m_PodiumController", &RXMainMenuContext::m_PodiumController);
    f.Field("m_Overlay", &RXMainMenuContext::m_Overlay);
    f.Field("m_MainMenuView", &RXMainMenuContext::m_MainMenuView);
    f.Field("m_RxSeasonalVisualsManager", &RXMainMenuContext::m_RxSeasonalVisualsManager);
    f.Field("m_SeasonalButtonSwap", &RXMainMenuContext::m_SeasonalButtonSwap);
    f.Field("m_NewWeekCalloutManager", &RXMainMenuContext::m_NewWeekCalloutManager);
    f.Field("m_CarName", &RXMainMenuContext::m_CarName);
    f.Field("m_CarSkinName", &RXMainMenuContext::m_CarSkinName);
    f.Field("m_CarAnchor", &RXMainMenuContext::m_CarAnchor);
    f.Field("m_BannerEdges", &RXMainMenuContext::m_BannerEdges);
    f.Field("m_BannerEdgeIcons", &RXMainMenuContext::m_BannerEdgeIcons);
    f.Field("m_CarNameTransform", &RXMainMenuContext::m_CarNameTransform);
    f.Field("m_SkinNameTransform", &RXMainMenuContext::m_SkinNameTransform);
    f.Field("m_CarNameTransformCenter", &RXMainMenuContext::m_CarNameTransformCenter);
    f.Field("m_SkinNameTransformCenter", &RXMainMenuContext::m_SkinNameTransformCenter);
    f.Field("WheelsRotation", &RXMainMenuContext::WheelsRotation);
}

}  // namespace Tamsel::Racing
