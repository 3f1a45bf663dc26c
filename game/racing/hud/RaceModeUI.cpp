/*
 * Runs the race HUD as a whole: it picks which of four player layouts is bound to which car,
 * places the pause button, passes button presses on as events, fades the screen and sizes the
 * portal masks. The scene references have to be set before Initialize, which hides the layouts and
 * lists them in m_AllRaceUIPlayers; AssignPlayerControls then shows and binds the right ones, and
 * UpdateTime drives those in use. CleanUp undoes the bindings, and OnDestroy also gives back the
 * mask materials.
 */
#include "game/racing/hud/RaceModeUI.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/widgets/UIPanel.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/ui/ITapHint.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/hud/RacingLapsUIHandler.h"
#include "game/racing/hud/RacingPositionProgressBarUIHandler.h"
#include "game/racing/hud/RacingTimeUIHandler.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

using ePlayerID = GameEnums::ePlayerID;
using Mask = RaceModeUI::ScreenSpaceMaskParams;
namespace Tw = Engine::Tweening;

namespace {

// Key for a renderer's material copy. InitializeScreenSpaceMasks and CleanUpScreenSpaceMasks both
// build it from the instance ID, so the copy can be found again without storing the key.
std::string GroupId(const Engine::Renderer* renderer) { return std::to_string(renderer->GetInstanceID()); }

}  // namespace

RaceModeUI::RaceModeUI() = default;
RaceModeUI::~RaceModeUI() = default;

void RaceModeUI::Initialize(RacingModeContext* racingModeContext) {
    m_RacingModeContext = racingModeContext;
    if (Engine::Renderer* fade = m_WhiteFadeRenderer.get()) {
        if (const std::shared_ptr<Engine::Material> shared = fade->sharedMaterial()) {
            // The fade writes its colour into this private copy, leaving the shared material
            // untouched for other users. Without a shared material no copy is made, and FadeIn and
            // FadeOut then do nothing.
            m_CopiedWhiteFadeMaterial = std::make_shared<Engine::Material>(*shared);
            fade->setMaterial(m_CopiedWhiteFadeMaterial);
        }
        fade->setEnabled(false);
    }
    m_CurrentMultiplayerLeftControls = m_AdjacentMultiplayerLeftControls;
    m_CurrentMultiplayerRightControls = m_AdjacentMultiplayerRightControls;
    // Emptied first so that a second Initialize does not list a layout twice.
    m_AllRaceUIPlayers.clear();
    for (const Engine::Ref<RaceUIPlayer>* layout :
         {&m_LeftControls, &m_RightControls, &m_CurrentMultiplayerLeftControls, &m_CurrentMultiplayerRightControls})
        if (RaceUIPlayer* player = layout->get()) {
            // Every layout starts hidden; AssignPlayerControls shows the ones that get a car.
            player->Hide();
            m_AllRaceUIPlayers.push_back(*layout);
        }
    PositionPauseButton();
    if (UI::UIButton* skip = m_SkipIntroButton.get()) {
        // The two skip buttons are hooked up here, but the pause button gets its handler in
        // SetPauseButtonsActive.
        skip->ButtonFiredResponse.Add({this, &RaceModeUI::OnSkipIntroFired});
        skip->gameObject()->SetActive(false);
    }
    if (UI::UIButton* skip = m_SkipPuzzleRaceButton.get())
        skip->ButtonFiredResponse.Add({this, &RaceModeUI::OnSkipPuzzleRaceFired});
    if (ITapHint* hint = TapHint()) hint->InitializeTapHint();
    InitializeScreenSpaceMasks();
    // The buttons and steering areas are touched through the GUI camera, which a race scene does not
    // hand the touch manager by itself (its main camera is off).
    if (!Tamsel::Cameras::CameraManager::IsInstanceNull() && !Input::TouchManager::IsInstanceNull())
        if (Engine::Camera* gui = Tamsel::Cameras::CameraManager::Instance()->GUICamera();
            gui != nullptr && !Input::TouchManager::Instance()->HasCamera(gui)) {
            Input::TouchManager::Instance()->AddCamera(gui);
            // Remembered only when this HUD added the camera itself, so CleanUp does not take away
            // one that was registered by someone else.
            m_AddedTouchCamera = gui;
        }
}

// OnDestroy calls this as well, so it has to cope with running again after an explicit call.
void RaceModeUI::CleanUp() {
    if (UI::UIButton* pause = m_PauseButton.get())
        pause->ButtonFiredResponse.Remove({this, &RaceModeUI::OnPauseButtonFired});
    if (UI::UIButton* skip = m_SkipIntroButton.get())
        skip->ButtonFiredResponse.Remove({this, &RaceModeUI::OnSkipIntroFired});
    if (UI::UIButton* skip = m_SkipPuzzleRaceButton.get())
        skip->ButtonFiredResponse.Remove({this, &RaceModeUI::OnSkipPuzzleRaceFired});
    m_RacingModeContext = nullptr;
    OnPauseButtonPressed.Clear();
    OnSkipIntroButtonFired.Clear();
    OnPuzzleSkipButtonFired.Clear();
    // Goes through the layout references and not m_AllRaceUIPlayers, so it does not depend on that
    // list still being filled.
    for (RaceUIPlayer* player : LayoutHUDs()) player->CleanUp();
    m_AllRaceUIPlayers.clear();
    // A running fade calls SetAlpha through this object, so it must be stopped before the HUD goes
    // away.
    KillTween();
    if (ITapHint* hint = TapHint()) hint->CleanUpTapHint();
    if (Engine::Camera* gui = m_AddedTouchCamera.get(); gui != nullptr && !Input::TouchManager::IsInstanceNull())
        Input::TouchManager::Instance()->RemoveCamera(gui);
    m_AddedTouchCamera = nullptr;
}

// The scene reference is to a general component; the result is null when it is unset or does not
// implement ITapHint, and callers check for that.
ITapHint* RaceModeUI::TapHint() const { return dynamic_cast<ITapHint*>(m_TapHint.get()); }

void RaceModeUI::CleanUpAllRaceUIPlayers() {
    // Uses the adjacent multiplayer references from the scene, not the current ones, so those
    // layouts are cleaned even if the current references are already null. With the list emptied,
    // UpdateTime and the other calls that walk it do nothing until Initialize runs again.
    for (const Engine::Ref<RaceUIPlayer>* layout :
         {&m_LeftControls, &m_RightControls, &m_AdjacentMultiplayerLeftControls, &m_AdjacentMultiplayerRightControls})
        if (RaceUIPlayer* player = layout->get()) player->CleanUp();
    m_CurrentMultiplayerLeftControls = nullptr;
    m_CurrentMultiplayerRightControls = nullptr;
    m_AllRaceUIPlayers.clear();
}

void RaceModeUI::OnDestroy() {
    CleanUp();
    // Kept out of CleanUp, so the mask materials outlive a plain CleanUp and go only with the
    // object.
    CleanUpScreenSpaceMasks();
}

// Collects the layouts that exist, whether in use or not. The current multiplayer ones are missing
// before Initialize and after CleanUpAllRaceUIPlayers.
std::vector<RaceUIPlayer*> RaceModeUI::LayoutHUDs() const {
    std::vector<RaceUIPlayer*> huds;
    for (const Engine::Ref<RaceUIPlayer>* layout :
         {&m_RightControls, &m_LeftControls, &m_CurrentMultiplayerLeftControls, &m_CurrentMultiplayerRightControls})
        if (RaceUIPlayer* player = layout->get()) huds.push_back(player);
    return huds;
}

void RaceModeUI::UpdateTime(float deltaTime) {
    // The size is read again on each pass, so an update that empties the list ends the loop, where
    // a range-based loop would be left with invalid iterators.
    for (std::size_t i = 0; i < m_AllRaceUIPlayers.size(); ++i)
        if (RaceUIPlayer* player = m_AllRaceUIPlayers[i].get(); player != nullptr && player->IsInUse())
            player->UpdateUIElements(deltaTime);
}

int RaceModeUI::SavedSingleUILocation() {
    Saving::SaveManager* save = Saving::SaveManager::Instance();
    // 0 stands for the right-hand layout and is also the answer when nothing is saved or there is
    // no save manager.
    return save != nullptr ? save->Load(SINGLE_PLAYER_UI_LOCATION, 0) : 0;
}

RaceStatsHandler* RaceModeUI::RaceTimerOf(ePlayerID playerID) const {
    return m_RacingModeContext != nullptr ? m_RacingModeContext->GetRaceStatsHandlerForPlayer(playerID) : nullptr;
}

void RaceModeUI::AssignPlayerControls(VehicleManager* vehicleManager) {
    const int location = SavedSingleUILocation();
    const int humans = vehicleManager != nullptr ? vehicleManager->NumberOfPlayerVehicles() : 0;
    const auto bind = [this](RaceUIPlayer* player, VehicleComponent* car, RaceStatsHandler* timer) {
        // With no layout or no car nothing is shown, and the layout stays as hidden as Initialize
        // left it.
        if (player == nullptr || car == nullptr) return;
        player->Show();
        player->SetVehicleContext(car->GetVehicleContext(), timer, this);
    };
    // Also covers a race without human cars: the car is then null and bind returns at once.
    if (humans < 2) {
        if (RaceUIPlayer* left = m_CurrentMultiplayerLeftControls.get()) left->Hide();
        if (RaceUIPlayer* right = m_CurrentMultiplayerRightControls.get()) right->Hide();
        VehicleComponent* car = humans > 0 ? vehicleManager->GetPlayerVehicle(0) : nullptr;
        // A saved 0 uses the right layout and hides the left; a saved 1 does the reverse.
        RaceUIPlayer* used = location != 0 ? m_LeftControls.get() : m_RightControls.get();
        if (RaceUIPlayer* unused = location != 0 ? m_RightControls.get() : m_LeftControls.get()) unused->Hide();
        bind(used, car, RaceTimerOf(ePlayerID::PLAYER_ONE));
    } else {
        VehicleComponent* first = vehicleManager->GetPlayerVehicle(0);
        VehicleComponent* second = vehicleManager->GetPlayerVehicle(1);
        if (RaceUIPlayer* left = m_LeftControls.get()) left->Hide();
        if (RaceUIPlayer* right = m_RightControls.get()) right->Hide();
        // With two humans the saved side plays no part: the first car goes left and the second
        // right, each with the timer of its own player ID. With one human the timer is that of
        // PLAYER_ONE.
        bind(m_CurrentMultiplayerLeftControls.get(), first,
             first != nullptr ? RaceTimerOf(first->PlayerID()) : nullptr);
        bind(m_CurrentMultiplayerRightControls.get(), second,
             second != nullptr ? RaceTimerOf(second->PlayerID()) : nullptr);
    }
    // Both calls ask the layouts whether they are in use, so they have to come after the binding.
    EnableRaceUIControls();
    PositionPauseButton();
}

void RaceModeUI::SwapControls(VehicleManager* vehicleManager) {
    const int saved = SavedSingleUILocation();
    // The flipped side is stored before the multiplayer check, so during a two-player race only
    // the saved choice changes and the layouts on screen stay put.
    if (Saving::SaveManager* save = Saving::SaveManager::Instance())
        save->Save(SINGLE_PLAYER_UI_LOCATION, saved == 1 ? 0 : 1, true);
    const bool multiplayer = m_RacingModeContext != nullptr
                                 ? m_RacingModeContext->IsMultiplayer()
                                 : vehicleManager != nullptr && vehicleManager->NumberOfPlayerVehicles() > 1;
    if (multiplayer) return;
    // Decided from the value read before saving: with 0 stored, 1 is written, the left layout
    // becomes the new one and the right the old one.
    RaceUIPlayer* newHUD = saved == 1 ? m_RightControls.get() : m_LeftControls.get();
    RaceUIPlayer* oldHUD = saved == 1 ? m_LeftControls.get() : m_RightControls.get();
    bool accelerationShown = false;
    bool boostShown = false;
    if (oldHUD != nullptr) {
        // Which buttons are showing has to be read before the old layout is hidden, because the
        // new layout is given the same state further down.
        if (const IRaceButtonUI* acceleration = oldHUD->AccelerationUIController())
            accelerationShown = acceleration->IsShown();
        if (const IBoostUIController* boost = oldHUD->BoostUIController()) boostShown = boost->IsShown();
        oldHUD->Hide();
        // Released before the new layout is bound, so the same car is not held by both.
        oldHUD->ReleaseVehicleContext();
    }
    VehicleComponent* car = vehicleManager != nullptr && vehicleManager->NumberOfPlayerVehicles() > 0
                                ? vehicleManager->GetPlayerVehicle(0)
                                : nullptr;
    if (newHUD != nullptr && car != nullptr) {
        newHUD->Show();
        newHUD->SetVehicleContext(car->GetVehicleContext(), RaceTimerOf(ePlayerID::PLAYER_ONE), this);
        newHUD->SetButtonsStatus(accelerationShown, boostShown, false);
    }
    // The new side was not in use when the last ratios came in, so the stored ones are sent again
    // to fill its bar.
    UpdatePlayerProgressBars(m_LeftSideProgressRatio, m_RightSideProgressRatio);
    EnableRaceUIControls();
    PositionPauseButton();
}

void RaceModeUI::ReleasePlayerControls() {
    // Covers all listed layouts, in use or not. The list itself is kept, so AssignPlayerControls
    // can bind cars again without another Initialize.
    for (const Engine::Ref<RaceUIPlayer>& layout : m_AllRaceUIPlayers)
        if (RaceUIPlayer* player = layout.get()) {
            player->ReleaseVehicleContext();
            player->Hide();
        }
}

void RaceModeUI::EnableRaceUIControls() {
    for (const Engine::Ref<RaceUIPlayer>& layout : m_AllRaceUIPlayers)
        if (RaceUIPlayer* player = layout.get(); player != nullptr && player->IsInUse()) player->SetEnabled(true);
}

void RaceModeUI::SetControlsActive(bool active) {
    // Limited to layouts in use, so switching the controls on does not bring up the side that has
    // no car.
    for (const Engine::Ref<RaceUIPlayer>& layout : m_AllRaceUIPlayers)
        if (RaceUIPlayer* player = layout.get(); player != nullptr && player->IsInUse()) {
            if (active)
                player->Show();
            else
                player->Hide();
        }
    PositionPauseButton();
}

void RaceModeUI::SetProgressionBarVisibility(bool visible) {
    // Works on unused layouts too, so the setting already holds on the other side after
    // SwapControls. The time and laps displays below follow the same rule.
    for (RaceUIPlayer* player : LayoutHUDs())
        if (RacingPositionProgressBarUIHandler* bar = player->ProgressionBarHandler()) {
            if (visible)
                bar->TryShow();
            else
                bar->Hide();
        }
}

void RaceModeUI::SetRacingTimeUIActive(bool active) {
    for (RaceUIPlayer* player : LayoutHUDs())
        if (RacingTimeUIHandler* time = player->GetRacingTimeUIHandler()) time->gameObject()->SetActive(active);
}

void RaceModeUI::SetRaceLapsFrameActive(bool active, VehicleManager* /*vehicleManager*/) {
    for (RaceUIPlayer* player : LayoutHUDs())
        if (RacingLapsUIHandler* laps = player->GetRacingLapsUIHandler()) laps->SetSceneNodeActive(active);
}

void RaceModeUI::SetPauseButtonsActive(bool active) {
    UI::UIButton* pause = m_PauseButton.get();
    if (pause == nullptr) return;
    if (m_EnablePauseButtonDuringRace) {
        // Taken off before it is added, so repeated calls with true leave one handler and a press
        // is reported once. With m_EnablePauseButtonDuringRace off, no handler is added and the
        // button stays hidden.
        pause->ButtonFiredResponse.Remove({this, &RaceModeUI::OnPauseButtonFired});
        if (active) pause->ButtonFiredResponse.Add({this, &RaceModeUI::OnPauseButtonFired});
    }
    pause->gameObject()->SetActive(active && m_EnablePauseButtonDuringRace);
}

void RaceModeUI::SetRaceButtonsStatus(bool isAccelerationVisible, bool isBoostVisible, bool forceSteeringWheelShow) {
    for (const Engine::Ref<RaceUIPlayer>& layout : m_AllRaceUIPlayers)
        if (RaceUIPlayer* player = layout.get(); player != nullptr && player->IsInUse())
            player->SetButtonsStatus(isAccelerationVisible, isBoostVisible, forceSteeringWheelShow);
}

void RaceModeUI::UpdatePlayerProgressBars(float leftSideRatio, float rightSideRatio) {
    // Kept for SwapControls, which has to fill the bar of a layout that was not in use at this
    // moment.
    m_LeftSideProgressRatio = leftSideRatio;
    m_RightSideProgressRatio = rightSideRatio;
    for (const Engine::Ref<RaceUIPlayer>& layout : m_AllRaceUIPlayers)
        if (RaceUIPlayer* player = layout.get(); player != nullptr && player->IsInUse())
            player->UpdateProgressionBar(leftSideRatio, rightSideRatio);
}

RaceUIPlayer* RaceModeUI::GetRaceUIPlayer(ePlayerID playerID) const {
    for (const Engine::Ref<RaceUIPlayer>& layout : m_AllRaceUIPlayers)
        if (RaceUIPlayer* player = layout.get();
            player != nullptr && player->IsInUse() && player->PlayerID() == playerID)
            return player;
    // Reached when no layout in use belongs to the player, for example before cars are assigned;
    // callers check for null.
    return nullptr;
}

void RaceModeUI::OnRaceRestarted() {
    // The masks may have been left on by an effect when the race was cut short. The reset that
    // follows also picks up the GUI camera's present aspect ratio.
    for (const Engine::Ref<Engine::Renderer>* mask : {&m_FullScreenVFX, &m_LeftSideScreenVFX, &m_RightSideScreenVFX})
        if (Engine::Renderer* renderer = mask->get()) renderer->gameObject()->SetActive(false);
    ResetScreenSpaceMaskProperties();
}

void RaceModeUI::OnRaceOver() {
    // Only hides the button; its handler stays until SetPauseButtonsActive or CleanUp removes it.
    if (UI::UIButton* pause = m_PauseButton.get()) pause->gameObject()->SetActive(false);
    for (const Engine::Ref<RaceUIPlayer>& layout : m_AllRaceUIPlayers)
        if (RaceUIPlayer* player = layout.get()) player->Hide();
}

// --- The fade

void RaceModeUI::FadeIn(bool snap, Engine::Color fadeColour) {
    Engine::Material* material = m_CopiedWhiteFadeMaterial.get();
    Engine::Renderer* fade = m_WhiteFadeRenderer.get();
    if (material == nullptr || fade == nullptr) return;
    fade->setEnabled(true);
    material->SetColor(FADE_COLOR_KEY, fadeColour);
    if (snap) {
        SetAlpha(fadeColour.a);
        return;
    }
    // Stops an earlier fade so that two tweens do not write the same alpha, then starts from
    // clear: a colour with alpha 0.8 runs from 0 to 0.8 over FADE_DURATION.
    KillTween();
    SetAlpha(0.0f);
    // The getter holds its own share of the material, which keeps it alive as long as the tween
    // does.
    std::shared_ptr<Engine::Material> copy = m_CopiedWhiteFadeMaterial;
    m_FadeTween = Tw::DOFloat([copy] { return copy->GetColor(FADE_COLOR_KEY).a; }, [this](float a) { SetAlpha(a); },
                              fadeColour.a, FADE_DURATION);
}

void RaceModeUI::FadeOut(bool snap) {
    Engine::Renderer* fade = m_WhiteFadeRenderer.get();
    // A disabled renderer means nothing is being shown, so there is nothing to fade.
    if (m_CopiedWhiteFadeMaterial == nullptr || fade == nullptr || !fade->enabled()) return;
    KillTween();
    if (snap) {
        SetAlpha(0.0f);
        fade->setEnabled(false);
        return;
    }
    std::shared_ptr<Engine::Material> copy = m_CopiedWhiteFadeMaterial;
    Engine::Ref<Engine::Renderer> renderer = m_WhiteFadeRenderer;
    // Starts from the alpha on screen, not from full: called when a fade-in has reached 0.4, it
    // runs from 0.4 down to 0.
    m_FadeTween = Tw::DOFloat([copy] { return copy->GetColor(FADE_COLOR_KEY).a; }, [this](float a) { SetAlpha(a); },
                              0.0f, FADE_DURATION)
                      .OnComplete([renderer] {
                          // The renderer is switched off only at the end so the fade can be seen,
                          // and it is looked up again through the reference in case it is gone by
                          // then.
                          if (Engine::Renderer* r = renderer.get()) r->setEnabled(false);
                      });
}

void RaceModeUI::SetAlpha(float alpha) {
    Engine::Material* material = m_CopiedWhiteFadeMaterial.get();
    if (material == nullptr) return;
    // The colour is read back first so that only the alpha changes and the tint chosen in FadeIn
    // is kept.
    Engine::Color colour = material->GetColor(FADE_COLOR_KEY);
    colour.a = alpha;
    material->SetColor(FADE_COLOR_KEY, colour);
}

void RaceModeUI::KillTween() {
    // FadeIn enables the renderer before calling this, so the kill must not run the completion
    // step of a fade-out, which would disable it again.
    if (m_FadeTween && m_FadeTween->IsActive()) m_FadeTween->Kill(false);
    m_FadeTween.reset();
}

// --- Buttons

void RaceModeUI::PositionPauseButton() {
    UI::UIButton* pause = m_PauseButton.get();
    if (pause == nullptr) return;
    const bool multiplayer = m_RacingModeContext != nullptr && m_RacingModeContext->IsMultiplayer();
    const RaceUIPlayer* left = m_LeftControls.get();
    // Two players share the top centre; otherwise the button goes to the left anchor while the
    // left layout is in use and to the right anchor if not. Without a context, as after CleanUp,
    // the race counts as single-player.
    Engine::Transform* anchor = multiplayer                          ? m_PauseButtonCenterTopAnchor.get()
                                : left != nullptr && left->IsInUse() ? m_PauseButtonLeftScreenAnchor.get()
                                                                     : m_PauseButtonRightScreenAnchor.get();
    if (anchor == nullptr) return;
    Engine::Transform* button = pause->transform();
    button->SetParent(anchor, false);
    // The local values are cleared after the parent changes, so the button sits exactly on its new
    // anchor and carries nothing over from the previous one.
    button->setLocalPosition({0.0f, 0.0f, 0.0f});
    button->setLocalRotation(Engine::Quaternion());
    button->setLocalScale({1.0f, 1.0f, 1.0f});
}

void RaceModeUI::OnPauseButtonFired() {
    // Passes the press on to whoever subscribed; with no subscriber it does nothing. The two skip
    // handlers work the same way.
    if (!OnPauseButtonPressed.Empty()) OnPauseButtonPressed();
}

void RaceModeUI::OnSkipIntroFired() {
    if (!OnSkipIntroButtonFired.Empty()) OnSkipIntroButtonFired();
}

void RaceModeUI::OnSkipPuzzleRaceFired() {
    if (!OnPuzzleSkipButtonFired.Empty()) OnPuzzleSkipButtonFired();
}

void RaceModeUI::ShowSkipIntroButton() {
    if (UI::UIPanel* panel = m_SkipIntroPanel.get()) panel->Show();
    // Initialize switched this button off, so showing the panel alone would not be enough. The
    // puzzle-race button is not switched off there, which is why its pair of methods handles only
    // the panel.
    if (UI::UIButton* skip = m_SkipIntroButton.get()) skip->gameObject()->SetActive(true);
}

void RaceModeUI::HideSkipIntroButton() {
    if (UI::UIPanel* panel = m_SkipIntroPanel.get()) panel->Hide();
    if (UI::UIButton* skip = m_SkipIntroButton.get()) skip->gameObject()->SetActive(false);
}

void RaceModeUI::ShowSkipPuzzleRaceButton() {
    if (UI::UIPanel* panel = m_SkipPuzzleRacePanel.get()) panel->Show();
}

void RaceModeUI::HideSkipPuzzleRaceButton() {
    if (UI::UIPanel* panel = m_SkipPuzzleRacePanel.get()) panel->Hide();
}

// --- The portal masks

Engine::Renderer* RaceModeUI::GetScreenSpaceVFXRenderer(ePlayerID playerID, bool isMultiplayer) const {
    // In multiplayer PLAYER_ONE has the left half and any other player the right. NONE, or a
    // single-player race, gets the full-screen mask.
    if (isMultiplayer && playerID != ePlayerID::NONE)
        return playerID == ePlayerID::PLAYER_ONE ? m_LeftSideScreenVFX.get() : m_RightSideScreenVFX.get();
    return m_FullScreenVFX.get();
}

void RaceModeUI::InitializeScreenSpaceMasks() {
    auto* duplicator = RacingServices::Get<MaterialDuplicator>();
    for (const Engine::Ref<Engine::Renderer>* mask : {&m_FullScreenVFX, &m_LeftSideScreenVFX, &m_RightSideScreenVFX}) {
        Engine::Renderer* renderer = mask->get();
        if (renderer == nullptr) continue;
        // Each mask needs its own material because the reset below writes tiling and offset into
        // whatever sharedMaterial returns. The copying therefore has to come before that reset.
        if (duplicator != nullptr && renderer->sharedMaterial() != nullptr)
            renderer->setMaterial(duplicator->DuplicateMaterial(renderer->sharedMaterial(), GroupId(renderer)));
        renderer->gameObject()->SetActive(false);
    }
    ResetScreenSpaceMaskProperties();
    // The halving multiplies the present scale, so it may happen only once: a second run would
    // shrink a width of 1 to 0.25 instead of 0.5.
    if (!m_PortalMasksInitialized) {
        for (const Engine::Ref<Engine::Renderer>* half : {&m_LeftSideScreenVFX, &m_RightSideScreenVFX})
            if (Engine::Renderer* renderer = half->get()) {
                Engine::Vector3 scale = renderer->transform()->localScale();
                scale.x *= 0.5f;
                renderer->transform()->setLocalScale(scale);
            }
    }
    m_PortalMasksInitialized = true;
}

void RaceModeUI::ResetScreenSpaceMaskProperties() {
    const auto* cameras =
        ::Tamsel::Cameras::CameraManager::IsInstanceNull() ? nullptr : ::Tamsel::Cameras::CameraManager::Instance();
    const Engine::Camera* gui = cameras != nullptr ? cameras->GUICamera() : nullptr;
    const float aspect = gui != nullptr ? gui->aspect() : Mask::MAIN_RATIO;
    const auto reset = [](Engine::Renderer* renderer, float s) {
        Engine::Material* material = renderer != nullptr ? renderer->sharedMaterial().get() : nullptr;
        if (material == nullptr) return;
        for (std::string_view texture : {Mask::SHADER_MASK_TEX, Mask::SHADER_OUTLINE_TEX}) {
            material->SetTextureScale(texture, {1.0f, s});
            // Shifts by half of the extra tiling to keep the picture centred: with s = 3 the
            // offset is -1, so the vertical coordinate runs from -1 to 2 and the middle stays at
            // 0.5.
            material->SetTextureOffset(texture, {0.0f, (s - 1.0f) * -0.5f});
        }
    };
    // An aspect equal to LOGO_RATIO gives a scale of 2 here and 1.5 for the half-width masks,
    // whose area is only half as wide. Without a GUI camera MAIN_RATIO stands in for the aspect.
    reset(m_FullScreenVFX.get(), aspect / Mask::LOGO_RATIO + 1.0f);
    const float half = aspect * 0.5f / Mask::LOGO_RATIO + 1.0f;
    reset(m_LeftSideScreenVFX.get(), half);
    reset(m_RightSideScreenVFX.get(), half);
    // The main texture is set apart from the mask and outline: each half has fixed tiling and
    // offset constants that do not depend on the aspect.
    if (Engine::Renderer* left = m_LeftSideScreenVFX.get(); left != nullptr && left->sharedMaterial() != nullptr) {
        left->sharedMaterial()->SetTextureScale(Mask::MAIN_TEX, Mask::LEFT_SCREEN_MAIN_TEX_TILING);
        left->sharedMaterial()->SetTextureOffset(Mask::MAIN_TEX, Mask::LEFT_SCREEN_MAIN_TEX_OFFSET);
    }
    if (Engine::Renderer* right = m_RightSideScreenVFX.get(); right != nullptr && right->sharedMaterial() != nullptr) {
        right->sharedMaterial()->SetTextureScale(Mask::MAIN_TEX, Mask::RIGHT_SCREEN_MAIN_TEX_TILING);
        right->sharedMaterial()->SetTextureOffset(Mask::MAIN_TEX, Mask::RIGHT_SCREEN_MAIN_TEX_OFFSET);
    }
}

void RaceModeUI::CleanUpScreenSpaceMasks() {
    auto* duplicator = RacingServices::Get<MaterialDuplicator>();
    if (duplicator == nullptr) return;
    // The group key comes from the renderer, so a mask whose reference is already empty is passed
    // over.
    for (const Engine::Ref<Engine::Renderer>* mask : {&m_FullScreenVFX, &m_LeftSideScreenVFX, &m_RightSideScreenVFX})
        if (const Engine::Renderer* renderer = mask->get()) duplicator->DeleteGroupMaterial(GroupId(renderer));
}

// --- IRaceHUD

void RaceModeUI::PowerupPickedUp(ePlayerID playerID, eVehiclePowerupPickupType pickupType) {
    if (RaceUIPlayer* player = GetRaceUIPlayer(playerID)) player->PowerupPickedUp(pickupType);
}

bool RaceModeUI::PlayNewLapAnimation(ePlayerID playerID, Engine::Transform* uiVisualContainer,
                                     std::function<void()> onCompleted) {
    RaceUIPlayer* player = GetRaceUIPlayer(playerID);
    RacingLapsUIHandler* laps = player != nullptr ? player->GetRacingLapsUIHandler() : nullptr;
    // False means the animation did not start and onCompleted will not be called, so a caller
    // waiting for it has to carry on by itself.
    if (laps == nullptr) return false;
    laps->PlayNewLapAnimation(uiVisualContainer, std::move(onCompleted));
    return true;
}

// --- Scene references

void RaceModeUI::SetPlayerLayouts(RaceUIPlayer* left, RaceUIPlayer* right, RaceUIPlayer* multiplayerLeft,
                                  RaceUIPlayer* multiplayerRight) {
    // Takes effect at the next Initialize, which copies the multiplayer pair into the current
    // references and rebuilds the list of layouts.
    m_LeftControls = left;
    m_RightControls = right;
    m_AdjacentMultiplayerLeftControls = multiplayerLeft;
    m_AdjacentMultiplayerRightControls = multiplayerRight;
}

void RaceModeUI::SetPauseButton(UI::UIButton* button, Engine::Transform* leftAnchor, Engine::Transform* rightAnchor,
                                Engine::Transform* centerTopAnchor) {
    // Stores the references without moving the button; PositionPauseButton does that when next
    // called.
    m_PauseButton = button;
    m_PauseButtonLeftScreenAnchor = leftAnchor;
    m_PauseButtonRightScreenAnchor = rightAnchor;
    m_PauseButtonCenterTopAnchor = centerTopAnchor;
}

void RaceModeUI::SetScreenVFXRenderers(Engine::Renderer* fullScreen, Engine::Renderer* leftSide,
                                       Engine::Renderer* rightSide) {
    m_FullScreenVFX = fullScreen;
    m_LeftSideScreenVFX = leftSide;
    m_RightSideScreenVFX = rightSide;
}

void RaceModeUI::SetSkipButtons(UI::UIButton* skipIntro, UI::UIPanel* skipIntroPanel, UI::UIButton* skipPuzzleRace,
                                UI::UIPanel* skipPuzzleRacePanel) {
    // To be set before Initialize, which attaches the handlers; a button given later would not
    // react to presses.
    m_SkipIntroButton = skipIntro;
    m_SkipIntroPanel = skipIntroPanel;
    m_SkipPuzzleRaceButton = skipPuzzleRace;
    m_SkipPuzzleRacePanel = skipPuzzleRacePanel;
}

// Initialize makes the material copy for this renderer, so it too has to be set beforehand.
void RaceModeUI::SetFadeRenderer(Engine::Renderer* renderer) { m_WhiteFadeRenderer = renderer; }

void RaceModeUI::DescribeFields(Engine::FieldTable<RaceModeUI>& f) {
    // Covers the scene references and the pause setting. Working state such as the current
    // multiplayer layouts, the fade tween and the added camera is left out because the code sets
    // it at run time.
    f.Field("m_LeftControls", &RaceModeUI::m_LeftControls);
    f.Field("m_RightControls", &RaceModeUI::m_RightControls);
    f.Field("m_AdjacentMultiplayerLeftControls", &RaceModeUI::m_AdjacentMultiplayerLeftControls);
    f.Field("m_AdjacentMultiplayerRightControls", &RaceModeUI::m_AdjacentMultiplayerRightControls);
    f.Field("m_WhiteFadeRenderer", &RaceModeUI::m_WhiteFadeRenderer);
    f.Field("m_PauseButton", &RaceModeUI::m_PauseButton);
    f.Field("m_PauseButtonLeftScreenAnchor", &RaceModeUI::m_PauseButtonLeftScreenAnchor);
    f.Field("m_PauseButtonRightScreenAnchor", &RaceModeUI::m_PauseButtonRightScreenAnchor);
    f.Field("m_PauseButtonCenterTopAnchor", &RaceModeUI::m_PauseButtonCenterTopAnchor);
    f.Field("m_FullScreenVFX", &RaceModeUI::m_FullScreenVFX);
    f.Field("m_LeftSideScreenVFX", &RaceModeUI::m_LeftSideScreenVFX);
    f.Field("m_RightSideScreenVFX", &RaceModeUI::m_RightSideScreenVFX);
    f.Field("m_SkipIntroButton", &RaceModeUI::m_SkipIntroButton);
    f.Field("m_SkipIntroPanel", &RaceModeUI::m_SkipIntroPanel);
    f.Field("m_SkipPuzzleRaceButton", &RaceModeUI::m_SkipPuzzleRaceButton);
    f.Field("m_SkipPuzzleRacePanel", &RaceModeUI::m_SkipPuzzleRacePanel);
    f.Field("m_TapHint", &RaceModeUI::m_TapHint);
    f.Field("m_EnablePauseButtonDuringRace", &RaceModeUI::m_EnablePauseButtonDuringRace);
}

}  // namespace Tamsel::Racing
