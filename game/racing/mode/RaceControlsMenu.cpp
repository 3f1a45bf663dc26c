/*
 * Fills the panel's widgets from the saved settings, then listens to them and turns each change
 * into a save, an update of the cached event and a dispatch. DoInit sets the widgets up and
 * creates m_GameEvent; from then on OnNotify sorts notifications by their subject and calls the
 * matching handler, and CleanUp undoes the registrations. The cached event also marks the panel as
 * live: without it OnNotify ignores everything and OnDestroy has nothing to clean up. A two-player
 * race gets no flip toggle and no demonstration pictures, which m_PicturesSetUp records for later
 * scheme changes.
 */
#include "game/racing/mode/RaceControlsMenu.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/device/videos/VideoResource.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchComponentEnums.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/widgets/UISlider.h"
#include "framework/flow_ui/widgets/UIToggleButton.h"
#include "game/audio/VOController.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IRaceParticipants.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/hud/RaceModeUI.h"
#include "game/racing/mode/RaceControlsSettings.h"
#include "game/racing/mode/SteeringPictures.h"
#include "game/racing/states/RacingModePauseState.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, RaceControlsMenu::FINGER_STEERING_VO, RaceControlsMenu::EDGE_TAP_VO);

namespace {

using Properties = ::TelemetryCustomUserPropertiesHandler;
using Actions = GameConstants::FlowManagerConstants::Actions;

using SteeringPictures::SetAlpha;

// Play sends CLOSE with RESUME_GAME set to true; back sends CLOSE with an empty dictionary. The
// key is left out rather than set to false, so a reader has to treat its absence as "do not
// resume". Nothing is sent once the flow manager is gone.
void TriggerClose(bool resumeGame) {
    if (Flow::FlowManager::IsInstanceNull()) return;
    Flow::ParameterDictionary parameters;
    if (resumeGame) parameters.emplace(std::string(RaceControlsMenuParameters::RESUME_GAME), true);
    Flow::FlowManager::Instance()->TriggerAction(Actions::CLOSE, parameters);
}

}  // namespace

RaceControlsMenu::RaceControlsMenu() = default;
RaceControlsMenu::~RaceControlsMenu() = default;

RaceControlsMenu::ePlayerMode RaceControlsMenu::GetPlayerMode(GameEnums::ePlayerID playerId) {
    return RaceControlsSettings::GetPlayerMode(playerId);
}

// With no current participants, as outside a race, this answers false and the panel is set up as a
// one-player one.
bool RaceControlsMenu::IsTwoPlayerRace() const {
    const IRaceParticipants* participants = IRaceParticipants::Current();
    return participants != nullptr && participants->IsMultiplayer();
}

// The pause state may be null: only OnFlip reads it, and it checks first.
void RaceControlsMenu::Initialize(RacingModePauseState* pauseState) {
    m_PauseState = pauseState;
    DoInit();
}

// Each widget is optional and is given its saved state before this panel registers as its
// observer, so that filling in the widgets is not taken for a player's change and saved again.
void RaceControlsMenu::DoInit() {
    if (UI::UIButton* back = m_BackButton.get()) back->ButtonFiredResponse.Add({this, &RaceControlsMenu::OnBackButton});
    if (UI::UIButton* play = m_PlayButton.get()) play->ButtonFiredResponse.Add({this, &RaceControlsMenu::OnPlayButton});
    const RaceControlsSettingsGameEvent saved = RaceControlsSettings::LoadAll(m_PlayerMode);
    if (UI::UISlider* slider = m_SteeringSensitivitySlider.get()) {
        slider->SetCurrentValue(saved.m_SteeringSensitivity);
        slider->RegisterObserver(this);
    }
    if (UI::UIToggleButton* arrow = m_GuidingArrowButton.get()) {
        arrow->SetButtonOn(saved.m_ShowGuidingArrow);
        arrow->RegisterObserver(this);
    }
    if (UI::UIToggleButton* wheel = m_SteeringWheelButton.get()) {
        wheel->SetButtonOn(saved.m_ShowSteeringWheel);
        wheel->RegisterObserver(this);
    }
    const bool finger = saved.m_UseFingerSteeringControlScheme;
    ShowSchemeToggles(finger);
    if (UI::UIToggleButton* steer = m_ControlSchemeSteerButton.get()) steer->RegisterObserver(this);
    if (UI::UIToggleButton* edge = m_ControlSchemeEdgeTapButton.get()) edge->RegisterObserver(this);
    float sensitivity = saved.m_SteeringSensitivity;
    // The slider's value is read back so that the event starts with what the slider really holds,
    // even if that differs from the saved number. Without a slider the saved value stands.
    if (const UI::UISlider* slider = m_SteeringSensitivitySlider.get()) sensitivity = slider->CurrentValue();
    m_GameEvent = std::make_unique<RaceControlsSettingsGameEvent>(sensitivity, saved.m_ShowGuidingArrow,
                                                                  saved.m_ShowSteeringWheel, finger, m_PlayerMode);
    // A two-player race stops here, with the event and the common widgets ready. Since
    // SetUpPictures is not reached, m_PicturesSetUp stays false and later calls to
    // SetSelectedControl return at once.
    if (IsTwoPlayerRace()) {
        if (UI::UIToggleButton* flip = m_FlipControlsButton.get()) flip->gameObject()->SetActive(false);
        return;
    }
    if (UI::UIToggleButton* flip = m_FlipControlsButton.get()) {
        // The saved location is a number: 1 shows the toggle as on, any other value as off.
        flip->SetButtonOn(RaceControlsSettings::LoadSinglePlayerUILocation() == 1);
        flip->RegisterObserver(this);
    }
    PlaceFlipToggle(finger);
    SetUpPictures();
    // Has to follow SetUpPictures, because it returns early until the material copies have been
    // made.
    SetSelectedControl(finger);
    if (Videos::TamselVideoPlayer* left = m_LeftVideoPlayer.get())
        left->Play(m_EdgeTapVideoResource ? m_EdgeTapVideoResource : m_CarVideoResource);
    if (Videos::TamselVideoPlayer* right = m_RightVideoPlayer.get()) right->Play(m_CarVideoResource);
}

// Keeps the two scheme toggles opposite and turns off the collider of the chosen one, so that it
// cannot be pressed off and leave no scheme selected. With useFinger true, the steer toggle is on
// with its collider off, and the edge-tap toggle is off with its collider on. The steering-wheel
// toggle is shown for finger steering only.
void RaceControlsMenu::ShowSchemeToggles(bool useFinger) {
    if (UI::UIToggleButton* steer = m_ControlSchemeSteerButton.get()) steer->SetButtonOn(useFinger);
    if (Engine::BoxCollider* collider = m_ControlSchemeSteerButtonCollider.get()) collider->setEnabled(!useFinger);
    if (UI::UIToggleButton* edge = m_ControlSchemeEdgeTapButton.get()) edge->SetButtonOn(!useFinger);
    if (Engine::BoxCollider* collider = m_ControlSchemeEdgeTapButtonCollider.get()) collider->setEnabled(useFinger);
    if (UI::UIToggleButton* wheel = m_SteeringWheelButton.get()) wheel->gameObject()->SetActive(useFinger);
}

// Under finger steering the wheel toggle is visible, so the flip toggle takes the third slot;
// under edge taps the wheel toggle is hidden and the flip toggle moves up to the second. It is
// then centred on the slot's origin. If the toggle or the slot is missing, nothing moves.
void RaceControlsMenu::PlaceFlipToggle(bool useFinger) {
    UI::UIToggleButton* flip = m_FlipControlsButton.get();
    Engine::Transform* slot = useFinger ? m_3rdSwitchContainer.get() : m_2ndSwitchContainer.get();
    if (flip == nullptr || slot == nullptr) return;
    flip->transform()->SetParent(slot, false);
    flip->transform()->setLocalPosition(Engine::Vector3::zero);
}

// The left and right copies are made under their group IDs, by which CleanUp later deletes them.
// The edge-tap sprites share one copy with no group ID, so a single alpha change fades them all.
void RaceControlsMenu::SetUpPictures() {
    m_LeftVideoMaterial = SteeringPictures::CopyMaterial(m_LeftVideoRenderer.get(), m_LeftGroupID);
    m_RightVideoMaterial = SteeringPictures::CopyMaterial(m_RightVideoRenderer.get(), m_RightGroupID);
    m_EdgeTapSpritesMaterial = SteeringPictures::ShareCopy(m_LeftVideoMeshRenderers);
    m_PicturesSetUp = true;
}

// Highlights one picture and dims the other. With finger steering selected, the right glow goes to
// 1 and the left to 0, the right picture is opaque and the left at 0.5, and the finger anchor is
// scaled to 0.85 against 0.7 for the edge-tap anchor. Edge taps give the mirror image.
void RaceControlsMenu::SetSelectedControl(bool fingerSteeringSelected) {
    if (!m_PicturesSetUp) return;
    const bool f = fingerSteeringSelected;
    const float rightAlpha = f ? 1.0f : 0.5f;
    SetAlpha(m_LeftGlowSprite.get(), f ? 0.0f : 1.0f);
    SetAlpha(m_RightGlowSprite.get(), f ? 1.0f : 0.0f);
    for (const Engine::Ref<Sprites::TamselSprite>& sprite : m_RightVideoTamselSprites)
        SetAlpha(sprite.get(), rightAlpha);
    SetAlpha(m_EdgeTapSpritesMaterial.get(), f ? 0.5f : 1.0f);
    SetAlpha(m_LeftVideoMaterial.get(), f ? 0.5f : 1.0f);
    SetAlpha(m_RightVideoMaterial.get(), rightAlpha);
    if (Engine::Transform* edge = m_EdgeTapAnchor.get())
        edge->setLocalScale(f ? UNSELECTED_VIDEO_ANCHOR_SCALE : SELECTED_VIDEO_ANCHOR_SCALE);
    if (Engine::Transform* finger = m_FingerSteeringAnchor.get())
        finger->setLocalScale(f ? SELECTED_VIDEO_ANCHOR_SCALE : UNSELECTED_VIDEO_ANCHOR_SCALE);
}

void RaceControlsMenu::OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) {
    if (subject == nullptr || !m_GameEvent) return;
    // The slider is tested first because any notification from it counts as a value change,
    // whatever its arguments; the toggles below count only when they fire.
    if (UI::UISlider* slider = m_SteeringSensitivitySlider.get(); slider != nullptr && subject == slider) {
        OnSensitivity(slider->CurrentValue(), slider->Ratio());
        return;
    }
    // The pointer form of any_cast gives null for arguments of another type instead of throwing,
    // so foreign notifications are simply dropped.
    const auto* state = std::any_cast<Input::ButtonComponentState>(&args);
    if (state == nullptr || *state != Input::ButtonComponentState::ButtonFire) return;
    UI::UIToggleButton* toggle = dynamic_cast<UI::UIToggleButton*>(subject);
    if (toggle == nullptr) return;
    if (toggle == m_FlipControlsButton.get()) {
        OnFlip();
    } else if (toggle == m_SteeringWheelButton.get()) {
        OnShowSteeringWheel(toggle->ButtonOn);
    } else if (toggle == m_GuidingArrowButton.get()) {
        OnShowGuidingArrow(toggle->ButtonOn);
    } else if (toggle == m_ControlSchemeEdgeTapButton.get()) {
        // Only switching a scheme on is a choice. ShowSchemeToggles switches the other toggle off,
        // and that must not select the opposite scheme.
        if (toggle->ButtonOn) OnSchemeChosen(false);
    } else if (toggle == m_ControlSchemeSteerButton.get()) {
        if (toggle->ButtonOn) OnSchemeChosen(true);
    }
}

// Sends the whole cached event, so listeners get every setting and not just the changed one. The
// event must exist; OnNotify, through which all the handlers are reached, has checked that.
void RaceControlsMenu::Dispatch() { Utilities::GameEventDispatcher::DispatchEvent(*m_GameEvent); }

// The save and the cached field both come before the dispatch, so a listener finds the new value
// whether it reads the event or the saved settings. The other handlers that save keep this order.
void RaceControlsMenu::OnShowSteeringWheel(bool value) {
    RaceControlsSettings::SaveShowSteeringWheel(m_PlayerMode, value);
    m_GameEvent->m_ShowSteeringWheel = value;
    Dispatch();
}

void RaceControlsMenu::OnShowGuidingArrow(bool value) {
    RaceControlsSettings::SaveShowGuidingArrow(m_PlayerMode, value);
    m_GameEvent->m_ShowGuidingArrow = value;
    Dispatch();
}

// Brings the toggles, the flip toggle's slot and the pictures into line before the choice is saved
// and announced. In a two-player race the picture step does nothing.
void RaceControlsMenu::OnSchemeChosen(bool useFinger) {
    VOController::PlayVoiceOver(useFinger ? FINGER_STEERING_VO : EDGE_TAP_VO);
    ShowSchemeToggles(useFinger);
    PlaceFlipToggle(useFinger);
    SetSelectedControl(useFinger);
    RaceControlsSettings::SaveUseFingerControlScheme(m_PlayerMode, useFinger);
    Properties::SetPropertyValue(Properties::eCustomUserProperties::CURRENT_CONTROL,
                                 useFinger ? std::string_view("finger_steering") : std::string_view("edge_tap"));
    // Reads the running total and writes it back one higher, so a stored 4 becomes 5 with this
    // choice.
    Properties::SetPropertyValue(
        Properties::eCustomUserProperties::TOTAL_NB_CONTROL_CHANGED,
        Properties::GetIntPropertyValue(Properties::eCustomUserProperties::TOTAL_NB_CONTROL_CHANGED) + 1);
    m_GameEvent->m_UseFingerSteeringControlScheme = useFinger;
    Dispatch();
}

// No field of the cached event is written here; the dispatch just tells listeners to look again.
// If the pause state, its race or the HUD is missing, the swap is skipped and the event still goes
// out.
void RaceControlsMenu::OnFlip() {
    // Through the pause state's race: the HUD swaps the one-player controls and toggles the saved side.
    if (const RacingModePauseState* pause = m_PauseState.get())
        if (const RacingModeContext* race = pause->CurrentRacingModeContext())
            if (RaceModeUI* hud = race->GetRaceModeUI()) hud->SwapControls(RacingServices::Get<VehicleManager>());
    Dispatch();
}

// The ratio is saved next to the value, but the event is given the value alone.
void RaceControlsMenu::OnSensitivity(float value, float ratio) {
    RaceControlsSettings::SaveSteeringSensitivity(m_PlayerMode, value, ratio);
    m_GameEvent->m_SteeringSensitivity = value;
    Dispatch();
}

void RaceControlsMenu::OnBackButton() { TriggerClose(false); }

void RaceControlsMenu::OnPlayButton() { TriggerClose(true); }

// The title and play panels are optional, so empty references are passed over.
void RaceControlsMenu::ShowMainUIPanel() {
    for (const Engine::Ref<EliteUIPanel>& panel : {m_EliteUIPanel, m_TitleUIPanel, m_PlayUIPanel})
        if (EliteUIPanel* p = panel.get()) p->Show(false);
}

// The subjects CleanUp unregisters from; entries are null for widgets the scene leaves out. A
// newly observed widget has to be added here too, or it would keep this panel as an observer after
// the panel is gone.
std::vector<Patterns::Observer::ISubject*> RaceControlsMenu::Widgets() const {
    return {m_SteeringSensitivitySlider.get(), m_GuidingArrowButton.get(),       m_SteeringWheelButton.get(),
            m_FlipControlsButton.get(),        m_ControlSchemeSteerButton.get(), m_ControlSchemeEdgeTapButton.get()};
}

void RaceControlsMenu::CleanUp() {
    for (Patterns::Observer::ISubject* widget : Widgets())
        if (widget != nullptr) widget->UnregisterObserver(this);
    if (UI::UIButton* back = m_BackButton.get())
        back->ButtonFiredResponse.Remove({this, &RaceControlsMenu::OnBackButton});
    if (UI::UIButton* play = m_PlayButton.get())
        play->ButtonFiredResponse.Remove({this, &RaceControlsMenu::OnPlayButton});
    // Runs before the pointers are reset, because they tell which group copies were really made.
    // The edge-tap copy has no group and is just released below.
    if (MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>(); duplicator != nullptr) {
        if (m_LeftVideoMaterial) duplicator->DeleteGroupMaterial(m_LeftGroupID);
        if (m_RightVideoMaterial) duplicator->DeleteGroupMaterial(m_RightGroupID);
    }
    m_LeftVideoMaterial.reset();
    m_RightVideoMaterial.reset();
    m_EdgeTapSpritesMaterial.reset();
    // Dropping the event marks the panel as cleaned up: later notifications are ignored and
    // OnDestroy will not run the clean-up a second time.
    m_GameEvent.reset();
    m_PauseState = nullptr;
    m_PicturesSetUp = false;
}

// Covers a panel destroyed without an explicit CleanUp; one that was never initialised, or is
// already cleaned up, is left alone.
void RaceControlsMenu::OnDestroy() {
    if (m_GameEvent) CleanUp();
}

// Lists what is set with the scene, the player mode included. State made at run time, such as the
// cached event, the pause state and the material copies, is kept out. A new scene field needs a
// line here to be filled in.
void RaceControlsMenu::DescribeFields(Engine::FieldTable<RaceControlsMenu>& f) {
    f.Field("m_PlayerMode", &RaceControlsMenu::m_PlayerMode);
    f.Field("m_EliteUIPanel", &RaceControlsMenu::m_EliteUIPanel);
    f.Field("m_TitleUIPanel", &RaceControlsMenu::m_TitleUIPanel);
    f.Field("m_PlayUIPanel", &RaceControlsMenu::m_PlayUIPanel);
    f.Field("m_SteeringSensitivitySlider", &RaceControlsMenu::m_SteeringSensitivitySlider);
    f.Field("m_GuidingArrowButton", &RaceControlsMenu::m_GuidingArrowButton);
    f.Field("m_SteeringWheelButton", &RaceControlsMenu::m_SteeringWheelButton);
    f.Field("m_FlipControlsButton", &RaceControlsMenu::m_FlipControlsButton);
    f.Field("m_ControlSchemeSteerButton", &RaceControlsMenu::m_ControlSchemeSteerButton);
    f.Field("m_ControlSchemeEdgeTapButton", &RaceControlsMenu::m_ControlSchemeEdgeTapButton);
    f.Field("m_ControlSchemeSteerButtonCollider", &RaceControlsMenu::m_ControlSchemeSteerButtonCollider);
    f.Field("m_ControlSchemeEdgeTapButtonCollider", &RaceControlsMenu::m_ControlSchemeEdgeTapButtonCollider);
    f.Field("m_LeftGlowSprite", &RaceControlsMenu::m_LeftGlowSprite);
    f.Field("m_RightGlowSprite", &RaceControlsMenu::m_RightGlowSprite);
    f.Field("m_LeftVideoMeshRenderers", &RaceControlsMenu::m_LeftVideoMeshRenderers);
    f.Field("m_RightVideoTamselSprites", &RaceControlsMenu::m_RightVideoTamselSprites);
    f.Field("m_LeftVideoRenderer", &RaceControlsMenu::m_LeftVideoRenderer);
    f.Field("m_RightVideoRenderer", &RaceControlsMenu::m_RightVideoRenderer);
    f.Field("m_EdgeTapAnchor", &RaceControlsMenu::m_EdgeTapAnchor);
    f.Field("m_FingerSteeringAnchor", &RaceControlsMenu::m_FingerSteeringAnchor);
    f.Field("m_2ndSwitchContainer", &RaceControlsMenu::m_2ndSwitchContainer);
    f.Field("m_3rdSwitchContainer", &RaceControlsMenu::m_3rdSwitchContainer);
    f.Field("m_PlayButton", &RaceControlsMenu::m_PlayButton);
    f.Field("m_BackButton", &RaceControlsMenu::m_BackButton);
    f.Field("m_CarVideoResource", &RaceControlsMenu::m_CarVideoResource);
    f.Field("m_EdgeTapVideoResource", &RaceControlsMenu::m_EdgeTapVideoResource);
    f.Field("m_LeftVideoPlayer", &RaceControlsMenu::m_LeftVideoPlayer);
    f.Field("m_RightVideoPlayer", &RaceControlsMenu::m_RightVideoPlayer);
}

}  // namespace Tamsel::Racing
