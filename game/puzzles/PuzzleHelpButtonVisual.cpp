/*
 * Runs the button's cycle of filling, being ready, being pressed and draining. The fill timer
 * drives the fill timeline; when it is done, the button either calls for attention or, until the
 * first press has been saved, starts the onboarding. A press plays the drain animation, and its
 * end, noticed in UpdateVisual, starts the next fill. The stored fill level links these steps:
 * StartTimer uses it to choose between filling and being ready at once. The timers advance only
 * through UpdateVisual while the button is shown.
 */
#include "game/puzzles/PuzzleHelpButtonVisual.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Vector4.h"
#include "engine/motion/Director.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/VOController.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/FTUXButtonFocuser.h"
#include "game/builder/FTUXController.h"
#include "game/builder/StageTouchManager.h"
#include "game/builder/StageTouchManagerContext.h"
#include "game/builder/hints/HintManager.h"
#include "game/challenges/ChallengeTimer.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/framework/utilities/TRUtilities.h"
#include "game/grid/GridObjectManager.h"
#include "game/puzzles/PuzzleModeContext.h"
#include "game/puzzles/PuzzleSceneQueries.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

namespace {

using Sound = Audio::BuilderModeAudioEvents;

BuilderModeContext* SceneBuilderContext() { return PuzzleSceneQueries::Context(); }

HintManager* SceneHintManager() {
    const BuilderModeContext* context = SceneBuilderContext();
    return context != nullptr ? context->GetHintManager() : nullptr;
}

// Without a save manager the flag reads as false, so the onboarding counts as not yet done.
bool LoadFlag(std::string_view key) {
    auto* saves = Saving::SaveManager::Instance();
    return saves != nullptr && saves->Load(key, false);
}

bool IsDraggingAPiece() {
    const StageTouchManager* touches = RacingServices::Get<StageTouchManager>();
    return touches != nullptr && touches->CurrentStateID() == eStageTouchManagerStateID::DRAG;
}

// Without a race manager the path counts as not valid, which does not hold the onboarding back.
bool IsRacePathValid() {
    const RaceConfigurationManager* race = RacingServices::Get<RaceConfigurationManager>();
    return race != nullptr && race->IsRaceValid();
}

}  // namespace

PuzzleHelpButtonVisual::PuzzleHelpButtonVisual() = default;
PuzzleHelpButtonVisual::~PuzzleHelpButtonVisual() = default;

// A panel set here is used by the onboarding instead of the one it would look up in the scene.
void PuzzleHelpButtonVisual::SetRaceButtonPanel(EliteUIPanel* panel) { m_RaceButtonPanel = panel; }

void PuzzleHelpButtonVisual::Initialize() {
    if (Engine::MeshRenderer* fill = m_Fill.get()) {
        // Remembered before the renderer gets its own copy; afterwards the original could no
        // longer be read from it.
        m_FillSourceMaterial = fill->sharedMaterial();
        // Either branch gives the renderer a copy, so the wave centre written by StartTimer does
        // not change the material for other users.
        if (auto* duplicator = RacingServices::Get<MaterialDuplicator>())
            duplicator->DuplicateRendererMaterials(fill);
        else
            fill->material();  // the renderer's own copy
    }
    m_FillTimer.OnUpdate = [this] { SetFillLevel(m_FillTimer.Ratio()); };
    m_FillTimer.OnDone = [this] { OnFillTimerDone(); };
    m_TapHintTimer.OnDone = [this] { OnTapHintTimerDone(); };
    m_CallToActionTimer.OnDone = [this] { OnCallToActionTimerDone(); };
    ButtonFiredResponse.Add({this, &PuzzleHelpButtonVisual::OnPressed});
    m_IsReady = false;
    m_WaitingForDragEnd = false;
    // The button starts disabled, and nothing fills until StartTimer is called.
    DisableButton();
    SetTriggers(HIDDEN_ANIM_NAME);
}

// The timers' callbacks go first, since they capture this. The material is then restored in the
// way that matches how it was copied.
void PuzzleHelpButtonVisual::CleanUp() {
    m_FillTimer.OnUpdate = nullptr;
    m_FillTimer.OnDone = nullptr;
    m_TapHintTimer.OnDone = nullptr;
    m_CallToActionTimer.OnDone = nullptr;
    ButtonFiredResponse.Remove({this, &PuzzleHelpButtonVisual::OnPressed});
    if (Engine::MeshRenderer* fill = m_Fill.get()) {
        auto* duplicator = RacingServices::Get<MaterialDuplicator>();
        if (duplicator != nullptr && duplicator->HasDuplicates(fill))
            duplicator->RevertRenderer(fill);
        else if (m_FillSourceMaterial != nullptr)
            fill->setSharedMaterial(m_FillSourceMaterial);
    }
    m_FillSourceMaterial = nullptr;
    m_ButtonFocuser = nullptr;
    m_FTUXWaitingForUserTap = false;
    m_WaitingForDragEnd = false;
}

// Front and back get the same trigger so that they change state together.
void PuzzleHelpButtonVisual::SetTriggers(std::string_view trigger) {
    if (Engine::Animator* back = m_ButtonBackAnimator.get()) back->SetTrigger(trigger);
    if (Engine::Animator* front = m_ButtonFrontAnimator.get()) front->SetTrigger(trigger);
}

// The level is stored as well as displayed, because StartTimer decides by it after a pause.
void PuzzleHelpButtonVisual::SetFillLevel(float level) {
    m_LastHintRatio = level;
    Utilities::TRUtilities::SnapTo(m_FillTimeline.get(), level);
}

void PuzzleHelpButtonVisual::StartTimer() {
    if (Engine::MeshRenderer* fill = m_Fill.get()) {
        // Taken anew at each start, so the wave is centred on where the fill stands now.
        const Engine::Vector3 center = fill->transform()->position();
        if (const auto& material = fill->sharedMaterial())
            material->SetVector(WAVE_CENTER_PROPERTY, Engine::Vector4(center.x, center.y, center.z, 0.0f));
    }
    if (Engine::Director* timeline = m_FillTimeline.get()) timeline->Play(m_FillAnimation);
    // If the button was disabled at a level of 0.4, the timer is started and paused, so it resumes
    // from there. A timer already running is left alone, and one not started begins a full
    // FILL_TIME.
    if (m_LastHintRatio < 1.0f) {
        if (m_FillTimer.IsStarted() && m_FillTimer.IsPaused())
            m_FillTimer.Resume();
        else if (!m_FillTimer.IsStarted())
            m_FillTimer.Start(FILL_TIME);
    } else {
        // A button that was disabled while full repeats the whole ready step, including the choice
        // about the onboarding.
        OnFillTimerDone();
    }
}

void PuzzleHelpButtonVisual::OnFillTimerDone() {
    Sound::TriggerEvent(Sound::eEventType::HOLO_GUIDE_READY);
    // Sets the exact end level, so a later StartTimer takes the ready branch.
    SetFillLevel(1.0f);
    SetTriggers(FILL_READY_ANIM_NAME);
    m_IsReady = true;
    // OnPressed saves this flag at the first press, so later fills skip the onboarding.
    if (LoadFlag(HAS_TRIGGERED_FTUX_VO)) {
        SetEnabled(true);
        StartCallToAction();
    } else if (IsDraggingAPiece()) {
        m_WaitingForDragEnd = true;  // the visibility refresh after the drag decides
    } else {
        TriggerFTUX();
    }
}

// Finishes an onboarding put off by a drag. The waiting flag is cleared first, so one drag leads
// to one attempt, and a refresh that hides the button keeps it waiting.
void PuzzleHelpButtonVisual::OnHelpButtonVisibilityRefreshed(bool isShown) {
    if (!m_WaitingForDragEnd || !isShown) return;
    m_WaitingForDragEnd = false;
    TriggerFTUX();
}

void PuzzleHelpButtonVisual::StartCallToAction() {
    PlayCallToAction();
    m_CallToActionTimer.Start(CALL_TO_ACTION_TIME);
}

// Starts the timer again each time, which makes the call repeat until DisableButton stops it.
void PuzzleHelpButtonVisual::OnCallToActionTimerDone() {
    PlayCallToAction();
    m_CallToActionTimer.Start(CALL_TO_ACTION_TIME);
}

void PuzzleHelpButtonVisual::PlayCallToAction() {
    if (Engine::Director* timeline = m_CallToActionTimeline.get()) timeline->Play();
}

// Pauses the puzzle timer and hides the race button panel; OnFocuserHidden undoes both.
void PuzzleHelpButtonVisual::TriggerFTUX() {
    // A valid path needs no help, so the button is not enabled here. The level stays full, and a
    // later StartTimer leads back to this check.
    if (IsRacePathValid()) return;
    SetEnabled(true);
    StartCallToAction();
    VOController::PlayVoiceOver(CALL_TO_ACTION_VO, {}, FTUX_VO_DELAY);
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->CancelAllTouches();
    if (auto* ftux = RacingServices::Get<FTUXController>()) {
        m_ButtonFocuser = ftux->ButtonFocuser();
        if (FTUXButtonFocuser* focuser = m_ButtonFocuser.get())
            focuser->FocusOn(m_VisualAnchor.get(), this, [self = Engine::Ref<PuzzleHelpButtonVisual>(this)] {
                // The callback holds a reference instead of this, so a focuser that outlives the
                // button finds null and does nothing.
                if (PuzzleHelpButtonVisual* visual = self.get()) visual->OnFocuserHidden();
            });
    }
    if (m_PuzzleTimer != nullptr) m_PuzzleTimer->Pause();
    // Looked up once and kept, so that the panel hidden here is the one shown again later.
    if (!m_RaceButtonPanel) {
        const BuilderModeContext* context = SceneBuilderContext();
        if (const BuilderModeUIManager* ui = context != nullptr ? context->GetBuilderModeUIManager() : nullptr)
            m_RaceButtonPanel = ui->m_RaceButtonPanel.get();
    }
    if (EliteUIPanel* panel = m_RaceButtonPanel.get()) panel->Hide(false, true);
    m_TapHintTimer.Start(TAP_HINT_TIME);
    m_FTUXWaitingForUserTap = true;
}

// Repeats the tap hint every TAP_HINT_TIME until the first press or DisableButton stops the timer.
void PuzzleHelpButtonVisual::OnTapHintTimerDone() {
    if (HintManager* hints = SceneHintManager())
        hints->TriggerTapHint(transform()->position() - Engine::Vector3(0.0f, 0.0f, TAP_HINT_Z_OFFSET));
    m_TapHintTimer.Start(TAP_HINT_TIME);
}

// Called by the focuser. Either the timer or the panel may be absent, and the other is still
// restored.
void PuzzleHelpButtonVisual::OnFocuserHidden() {
    m_FTUXWaitingForUserTap = false;
    m_ButtonFocuser = nullptr;
    if (m_PuzzleTimer != nullptr) m_PuzzleTimer->Resume();
    if (EliteUIPanel* panel = m_RaceButtonPanel.get()) panel->Show(false, true);
}

void PuzzleHelpButtonVisual::OnPressed() {
    SetEnabled(false);
    m_IsReady = false;
    SetTriggers(PRESSED_ANIM_NAME);
    // Set to empty before draining starts, so the next StartTimer fills instead of reporting
    // ready.
    m_LastHintRatio = 0.0f;
    if (Engine::Director* timeline = m_FillTimeline.get()) {
        // Having this asset on the timeline is what IsDepleting tests. The times are reset so that
        // the drain plays from its beginning.
        timeline->setPlayableAsset(m_DepleteAnimation);
        timeline->setInitialTime(0.0);
        timeline->setTime(0.0);
        timeline->Play();
    }
    if (!LoadFlag(HAS_TRIGGERED_FTUX_VO)) {
        // Saved on the first press rather than when the onboarding appears, so an onboarding that
        // was never answered comes back.
        if (auto* saves = Saving::SaveManager::Instance()) saves->Save(HAS_TRIGGERED_FTUX_VO, true);
        VOController::PlayVoiceOver(REACTION_VO, {}, FTUX_VO_DELAY);
        m_TapHintTimer.Stop();
        if (HintManager* hints = SceneHintManager()) hints->StopTapHint();
    }
}

// The null check keeps an empty timeline and an unset drain animation from comparing equal and
// counting as draining.
bool PuzzleHelpButtonVisual::IsDepleting() const {
    const Engine::Director* timeline = m_FillTimeline.get();
    return timeline != nullptr && timeline->playableAsset() != nullptr &&
           timeline->playableAsset() == m_DepleteAnimation;
}

void PuzzleHelpButtonVisual::DisableButton() {
    if (Engine::MeshRenderer* fill = m_Fill.get()) fill->setEnabled(false);
    // Paused, not stopped, to keep the progress; the two reminder timers start afresh when needed.
    m_FillTimer.Pause();
    m_CallToActionTimer.Stop();
    m_TapHintTimer.Stop();
    SetEnabled(false);
}

void PuzzleHelpButtonVisual::OnDepleted() { StartTimer(); }

// Markers with other names are ignored.
void PuzzleHelpButtonVisual::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                                      const Engine::Marker& marker) {
    if (marker.name == PLAY_CALL_TO_ACTION_SIGNAL)
        PlayCallToAction();
    else if (marker.name == DEPLETED_SIGNAL)
        OnDepleted();
}

// A hidden button stands still: neither timers nor timelines advance, and a drain continues when
// it is shown again.
void PuzzleHelpButtonVisual::UpdateVisual(float deltaTime, bool isShown) {
    if (isShown) {
        m_FillTimer.UpdateTimer(deltaTime);
        m_TapHintTimer.UpdateTimer(deltaTime);
        m_CallToActionTimer.UpdateTimer(deltaTime);
        Utilities::TRUtilities::AdvanceTimeline(m_CallToActionTimeline.get(), deltaTime, false, false);
        if (IsDepleting()) {
            m_LastHintRatio = 0.0f;
            // Read before the step, because only the change from playing to not playing marks the
            // frame in which the drain ends. IsDepleting has already ruled out a null timeline.
            const bool wasPlaying = m_FillTimeline->isPlaying();
            const bool playing = Utilities::TRUtilities::AdvanceTimeline(m_FillTimeline.get(), deltaTime, false, true);
            if (wasPlaying && !playing) {
                m_FillTimer.Stop();  // the next fill starts from empty
                StartTimer();
            }
        }
    }
    // Outside the shown check, so an open focus goes on updating even while the button is hidden.
    if (FTUXButtonFocuser* focuser = m_ButtonFocuser.get()) focuser->UpdateButtonFocuser(deltaTime);
}

// Leaves out the levels, flags and timers, which Initialize and the cycle set at run time.
void PuzzleHelpButtonVisual::DescribeFields(Engine::FieldTable<PuzzleHelpButtonVisual>& fields) {
    fields.Field("m_Fill", &PuzzleHelpButtonVisual::m_Fill);
    fields.Field("m_FillTimeline", &PuzzleHelpButtonVisual::m_FillTimeline);
    fields.Field("m_FillAnimation", &PuzzleHelpButtonVisual::m_FillAnimation);
    fields.Field("m_DepleteAnimation", &PuzzleHelpButtonVisual::m_DepleteAnimation);
    fields.Field("m_CallToActionTimeline", &PuzzleHelpButtonVisual::m_CallToActionTimeline);
    fields.Field("m_VisualAnchor", &PuzzleHelpButtonVisual::m_VisualAnchor);
    fields.Field("m_ButtonBackAnimator", &PuzzleHelpButtonVisual::m_ButtonBackAnimator);
    fields.Field("m_ButtonFrontAnimator", &PuzzleHelpButtonVisual::m_ButtonFrontAnimator);
}

}  // namespace Tamsel::Racing
