/*
 * Runs the popup that asks for one or two players. When the view loads, the handler is wired up,
 * snapped to its hidden pose and then shown; after that the view's per-frame update drives the
 * idle sequence, the sprites, the sheen and the smash-sound timer. A player button closes the
 * popup at once with its choice, while the back button only starts the hide sequence, whose end
 * marker closes it with BACK. Closing the view unwires the handler and reverts the renderers'
 * materials.
 */
#include "game/builder/BuilderModeRacingSelectionPopupView.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/MessageTable.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/text/LocalizedTextUtility.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/VOController.h"
#include "game/builder/FTUXController.h"
#include "game/builder/PopupAnswer.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/menus/SeasonalService.h"
#include "game/telemetry/RaceTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"

namespace Tamsel::Racing {

RaceModeSelectionUIHandler::RaceModeSelectionUIHandler() {
    m_ButtonSmashSFXTimer.SetIsHandlingPauseManager(true);
    m_ButtonSmashSFXTimer.OnDone = [this] { PlayButtonSmashSFX(); };
}

// m_Wired keeps a second call from adding the button handlers twice. The material pass has no such
// guard and runs on each call.
void RaceModeSelectionUIHandler::Initialize() {
    if (!m_Wired) {
        m_Wired = true;
        if (UI::UIButton* one = m_SinglePlayerButton.get())
            one->ButtonFiredResponse.Add({this, &RaceModeSelectionUIHandler::ProcessSinglePlayerButtonFired});
        if (UI::UIButton* two = m_MultiplayerButton.get())
            two->ButtonFiredResponse.Add({this, &RaceModeSelectionUIHandler::ProcessMultiplayerButtonFired});
        if (UI::UIButton* back = m_BackButton.get())
            back->ButtonFiredResponse.Add({this, &RaceModeSelectionUIHandler::ProcessBackButtonFired});
    }
    auto* duplicator = RacingServices::Get<MaterialDuplicator>();
    for (const auto& entry : m_TimelineSprites) {
        const TamselSpriteTimeline* timeline = entry.get();
        Sprites::TamselSprite* sprite = timeline != nullptr ? timeline->Sprite() : nullptr;
        Engine::Renderer* renderer = sprite != nullptr ? sprite->GetComponent<Engine::Renderer>() : nullptr;
        if (renderer == nullptr || duplicator == nullptr) continue;
        duplicator->DuplicateRendererMaterials(renderer);
        // Read after the duplication, so the list holds the material the renderer uses now.
        // Sprites may share one; the search keeps it in the list once, so the sheen is written to
        // it once a frame.
        if (auto material = renderer->sharedMaterial();
            material && std::find(m_DuplicatedMaterials.begin(), m_DuplicatedMaterials.end(), material) ==
                            m_DuplicatedMaterials.end())
            m_DuplicatedMaterials.push_back(std::move(material));
    }
    // Snapped, so the sequence starts at its end and OnNotify does not take its marker for a
    // finished hide.
    PlayHideAnimation(true);
}

// Undoes Initialize: handlers off, materials reverted, timer stopped. Clearing m_Wired lets a
// later Initialize wire the buttons again, and Show puts the timer callback back if it is missing.
void RaceModeSelectionUIHandler::CleanUp() {
    if (m_Wired) {
        m_Wired = false;
        if (UI::UIButton* one = m_SinglePlayerButton.get())
            one->ButtonFiredResponse.Remove({this, &RaceModeSelectionUIHandler::ProcessSinglePlayerButtonFired});
        if (UI::UIButton* two = m_MultiplayerButton.get())
            two->ButtonFiredResponse.Remove({this, &RaceModeSelectionUIHandler::ProcessMultiplayerButtonFired});
        if (UI::UIButton* back = m_BackButton.get())
            back->ButtonFiredResponse.Remove({this, &RaceModeSelectionUIHandler::ProcessBackButtonFired});
    }
    if (auto* duplicator = RacingServices::Get<MaterialDuplicator>())
        for (const auto& entry : m_TimelineSprites)
            if (const TamselSpriteTimeline* timeline = entry.get(); timeline != nullptr && timeline->Sprite())
                if (auto* renderer = timeline->Sprite()->GetComponent<Engine::Renderer>())
                    duplicator->RevertRenderer(renderer);
    m_DuplicatedMaterials.clear();
    m_ButtonSmashSFXTimer.Stop();
    m_ButtonSmashSFXTimer.OnDone = nullptr;
}

void RaceModeSelectionUIHandler::Show(bool snap) {
    if (EliteUIPanel* back = m_BackPanel.get()) {
        const auto* ftux = RacingServices::Get<FTUXController>();
        // Up to and including step 72 of an unfinished FTUX the back panel is not shown; from step
        // 73, after completion or without a controller it is.
        if (ftux == nullptr || ftux->IsFtuxCompleted() || ftux->CurrentFtuxStepNumber() > BACK_PANEL_HIDDEN_UP_TO_STEP)
            back->Show(false, true);
    }
    PlayShowAnimation(snap);
    m_IsShowing = true;
    if (!m_ButtonSmashSFXTimer.OnDone) m_ButtonSmashSFXTimer.OnDone = [this] { PlayButtonSmashSFX(); };
    // Each Show starts the delay afresh, so the smash sound comes 0.2 seconds of UpdateUI time
    // later.
    m_ButtonSmashSFXTimer.Restart();
}

// Unsnapped, this also ends the popup: the hide sequence's end marker leads to Close with BACK.
// Use the snapped form to hide without an answer.
void RaceModeSelectionUIHandler::Hide(bool snap) {
    if (EliteUIPanel* back = m_BackPanel.get()) {
        if (snap)
            back->HideImmediate(true);
        else
            back->Hide(false, true);
    }
    m_IsShowing = false;
    PlayHideAnimation(snap);
}

// Snapping plays the sequence from its end: with a duration of 1.5 the start is 1.5, otherwise 0.
// The start is also stored as the initial time, which OnNotify reads to tell a real hide from a
// snapped one. Without a director or sequence nothing changes, and no end marker will come.
void RaceModeSelectionUIHandler::PlaySequence(const std::shared_ptr<Engine::SequenceAsset>& sequence, bool snap) {
    Engine::Director* director = m_Timeline.get();
    if (director == nullptr || sequence == nullptr) return;
    director->setPlayableAsset(sequence);
    const double start = snap ? director->duration() : 0.0;
    director->setInitialTime(start);
    director->setTime(start);
    director->Play();
}

void RaceModeSelectionUIHandler::PlayShowAnimation(bool snap) { PlaySequence(m_ShowAnimation, snap); }
void RaceModeSelectionUIHandler::PlayHideAnimation(bool snap) { PlaySequence(m_HideAnimation, snap); }

bool RaceModeSelectionUIHandler::IsShowing() const {
    const Engine::Director* director = m_Timeline.get();
    if (director == nullptr || m_ShowAnimation == nullptr) return m_IsShowing;
    // Directly after an unsnapped Show the time is still 0, so this is false until the director
    // has moved on; after a snapped one it is true at once for a sequence with a length.
    return director->playableAsset() == m_ShowAnimation && director->time() > 0.0;
}

void RaceModeSelectionUIHandler::UpdateUI(float deltaTime) {
    if (Engine::Director* idle = m_IdleTimeline.get(); idle != nullptr && idle->playableAsset() != nullptr) {
        const double duration = idle->duration();
        double time = idle->time() + static_cast<double>(deltaTime);
        // Loops the idle sequence by hand and keeps the overshoot: at 1.9 of 2.0 seconds, a step
        // of 0.2 gives 2.1 and wraps to 0.1. The check on the duration avoids fmod by zero, which
        // would give NaN.
        if (duration > 0.0) time = std::fmod(time, duration);
        idle->setTime(time);
        // Setting the time alone does not apply the pose; evaluating here, ahead of the sprite
        // updates below, lets them work with this frame's values.
        idle->Evaluate();
    }
    for (const auto& entry : m_TimelineSprites)
        if (TamselSpriteTimeline* timeline = entry.get()) timeline->UpdateTamselSprite();
    if (const Engine::Transform* sheen = m_SheenPosition.get()) {
        const Engine::Vector3 p = sheen->position();
        // The anchor's world position goes to the duplicated materials only, so other users of the
        // shared originals keep their own sheen.
        for (const auto& material : m_DuplicatedMaterials) material->SetVector("_SheenPosition", {p.x, p.y, p.z, 0.0f});
    }
    m_ButtonSmashSFXTimer.UpdateTimer(deltaTime);
}

void RaceModeSelectionUIHandler::PlayButtonSmashSFX() {
    ++m_SmashSoundsPlayed;
    Audio::BuilderModeAudioEvents::TriggerEvent(
        Audio::BuilderModeAudioEvents::eEventType::ONE_PLAYER_VS_TWO_PLAYER_BUTTON_SMASH);
}

void RaceModeSelectionUIHandler::ProcessBackButtonFired() { Hide(false); }

// Closes directly, without the hide sequence. The restart count is zeroed first, so the race about
// to be chosen starts counting from nothing.
void RaceModeSelectionUIHandler::ProcessSinglePlayerButtonFired() {
    if (auto* race = FindTelemetryTracker<RaceTelemetryTracker>()) race->CurrentRacesRestarted = 0;
    Close(eExitChoice::SINGLE_PLAYER);
}

void RaceModeSelectionUIHandler::ProcessMultiplayerButtonFired() {
    if (auto* race = FindTelemetryTracker<RaceTelemetryTracker>()) race->CurrentRacesRestarted = 0;
    Close(eExitChoice::MULTIPLAYER);
}

void RaceModeSelectionUIHandler::OnHideAnimationDone() { Close(eExitChoice::BACK); }

// The exact comparison with 0.0 works because PlaySequence stores that very literal for an
// unsnapped play.
void RaceModeSelectionUIHandler::OnNotify(Engine::Director& origin, const Engine::SequenceTrack& /*track*/,
                                          const Engine::Marker& marker) {
    // The hide sequence played from its start ends the popup; its snapped
    // play at load does not.
    if (marker.name == HIDE_DONE_SIGNAL && origin.initialTime() == 0.0) OnHideAnimationDone();
}

// The choice travels as a plain int, the type the racing-selection state asks for in its any_cast;
// passing the enum itself would not match there.
void RaceModeSelectionUIHandler::Close(eExitChoice choice) {
    m_IsShowing = false;
    PopupAnswer::Close(RACING_SELECTION_EXIT_CHOICE_KEY, static_cast<int>(choice));
}

void RaceModeSelectionUIHandler::DescribeFields(Engine::FieldTable<RaceModeSelectionUIHandler>& f) {
    f.Field("m_BackPanel", &RaceModeSelectionUIHandler::m_BackPanel);
    f.Field("m_BackButton", &RaceModeSelectionUIHandler::m_BackButton);
    f.Field("m_SinglePlayerButton", &RaceModeSelectionUIHandler::m_SinglePlayerButton);
    f.Field("m_MultiplayerButton", &RaceModeSelectionUIHandler::m_MultiplayerButton);
    f.Field("m_Timeline", &RaceModeSelectionUIHandler::m_Timeline);
    f.Field("m_ShowAnimation", &RaceModeSelectionUIHandler::m_ShowAnimation);
    f.Field("m_HideAnimation", &RaceModeSelectionUIHandler::m_HideAnimation);
    f.Field("m_IdleTimeline", &RaceModeSelectionUIHandler::m_IdleTimeline);
    f.Field("m_TimelineSprites", &RaceModeSelectionUIHandler::m_TimelineSprites);
    f.Field("m_SheenPosition", &RaceModeSelectionUIHandler::m_SheenPosition);
}

// A press the base button refuses leaves the look alone and is reported as refused.
bool RaceModeSelectionUIButton::OnButtonDown() {
    if (!UIButton::OnButtonDown()) return false;
    SetPressedLook(true);
    return true;
}

void RaceModeSelectionUIButton::OnButtonUp() {
    UIButton::OnButtonUp();
    SetPressedLook(false);
}

void RaceModeSelectionUIButton::OnButtonFire() {
    UIButton::OnButtonFire();
    SetPressedLook(false);
}

// Release, fire and cancel each restore the look, so whichever way a press ends the button does
// not stay small and yellow.
void RaceModeSelectionUIButton::OnButtonCancel() {
    UIButton::OnButtonCancel();
    SetPressedLook(false);
}

// Only blue changes, so a white sprite goes from (1, 1, 1) to (1, 1, 0.7) and keeps its alpha.
// Release writes fixed values instead of remembered ones: the sprites' resting blue and the
// anchor's resting scale are therefore taken to be 1.
void RaceModeSelectionUIButton::SetPressedLook(bool pressed) {
    const float blue = pressed ? 0.7f : 1.0f;
    for (const auto& entry : m_TimelineSprites)
        if (TamselSpriteTimeline* timeline = entry.get()) {
            Engine::Color color = timeline->Color();
            color.b = blue;
            timeline->SetColor(color);
        }
    for (const auto& entry : m_TamselSprites)
        if (Sprites::TamselSprite* sprite = entry.get()) {
            Engine::Color color = sprite->Color();
            color.b = blue;
            sprite->SetColor(color);
        }
    if (Engine::Transform* anchor = m_ScalingAnchor.get()) {
        const Engine::Vector3 scale = anchor->localScale();
        anchor->setLocalScale(pressed ? Engine::Vector3{0.8f, 0.8f, scale.z} : Engine::Vector3{1.0f, 1.0f, 1.0f});
    }
}

void RaceModeSelectionUIButton::DescribeFields(Engine::FieldTable<RaceModeSelectionUIButton>& f) {
    f.Field("m_TimelineSprites", &RaceModeSelectionUIButton::m_TimelineSprites);
    f.Field("m_TamselSprites", &RaceModeSelectionUIButton::m_TamselSprites);
    f.Field("m_ScalingAnchor", &RaceModeSelectionUIButton::m_ScalingAnchor);
}

void BuilderModeRacingSelectionPopupView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    if (RaceModeSelectionUIHandler* handler = m_UIHandler.get()) {
        handler->Initialize();
        // Initialize has only played the hide sequence; this also hides the back panel at once,
        // which matters when Show leaves that panel out during the FTUX.
        handler->Hide(true);
        handler->Show(false);
    }
}

void BuilderModeRacingSelectionPopupView::OnFocusGain() {
    View::OnFocusGain();
    SeasonalService::PlaySeasonalMainMenuMusic();
}

// The handler has no clock of its own: without this call the idle loop, the sheen and the smash
// sound stand still.
void BuilderModeRacingSelectionPopupView::Update() {
    if (RaceModeSelectionUIHandler* handler = m_UIHandler.get()) handler->UpdateUI(Engine::Time::deltaTime());
}

void BuilderModeRacingSelectionPopupView::OnViewClosed() {
    View::OnViewClosed();
    if (RaceModeSelectionUIHandler* handler = m_UIHandler.get()) handler->CleanUp();
}

void BuilderModeRacingSelectionPopupView::DescribeFields(Engine::FieldTable<BuilderModeRacingSelectionPopupView>& f) {
    f.Field("m_UIHandler", &BuilderModeRacingSelectionPopupView::m_UIHandler);
}

}  // namespace Tamsel::Racing
