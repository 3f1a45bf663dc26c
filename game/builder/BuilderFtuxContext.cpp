/*
 * Advances the onboarding states and their timers, and runs the race button's repeating call to
 * action. The call to action is a loop through one timer: when it runs out, PlayRaceButtonCTA
 * pulses the button, perhaps speaks a line and starts the timer again. Initialize must come before
 * the timer is started, since it sets the handler that keeps this loop going. The button and its
 * effects are reached through the builder context on each call, and each link may be null.
 */
#include "game/builder/BuilderFtuxContext.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/naming/ContentNames.h"
#include "game/audio/VOController.h"
#include "game/builder/BuilderFtuxState.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/ThemeTray.h"
#include "game/framework/effects/PulsingSpriteUIButtonEffects.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, "ONBOARDING_FREEBUILDER_RACE_BUTTON_CTA_A", "ONBOARDING_FREEBUILDER_RACE_BUTTON_CTA_B");

BuilderModeContext* BuilderFtuxContext::GetBuilderModeContext() const {
    if (BuilderModeContext* owner = m_BuilderModeContext.get()) return owner;
    return GameSceneContextWrapperService::SceneContextAs<BuilderModeContext>();
}

void BuilderFtuxContext::Initialize(const ParameterDictionary& parameters) {
    MachineContext::Initialize(parameters);
    m_RaceButtonCallToActionTimer.SetIsHandlingPauseManager(true);
    m_RaceButtonCallToActionTimer.OnDone = [this] { PlayRaceButtonCTA(); };
}

void BuilderFtuxContext::UpdateContext(float deltaTime) {
    MachineContext::UpdateContext(deltaTime);
    m_RaceButtonCallToActionTimer.UpdateTimer(deltaTime);
    // States of another type are passed over, as they have no UpdateTimers to call.
    for (const Engine::Ref<MachineState>& state : States())
        if (auto* ftux = dynamic_cast<BuilderFtuxState*>(state.get())) ftux->UpdateTimers(deltaTime);
}

void BuilderFtuxContext::Cleanup() {
    MachineContext::Cleanup();
    m_UnlockedNewTabPostFTUX = false;
    m_RaceButtonCallToActionTimer.Stop();
    // Without its handler the timer can no longer pulse until Initialize runs again. The pulse
    // count and the last line are left as they stand.
    m_RaceButtonCallToActionTimer.OnDone = nullptr;
}

void BuilderFtuxContext::StopRaceButtonCTA() {
    m_RaceButtonCallToActionTimer.Stop();
    if (BuilderModeContext* builder = GetBuilderModeContext())
        if (BuilderModeUIManager* ui = builder->GetBuilderModeUIManager())
            if (PulsingSpriteUIButtonEffects* effects = ui->m_RaceButtonEffects.get()) effects->StopIdleHint();
}

// Leaves the timer and the pulse count alone, so it does not shift the rhythm of the repeating
// call.
void BuilderFtuxContext::PlayRaceCTAOnce() {
    BuilderModeContext* builder = GetBuilderModeContext();
    BuilderModeUIManager* ui = builder != nullptr ? builder->GetBuilderModeUIManager() : nullptr;
    if (ui == nullptr) return;
    if (PulsingSpriteUIButtonEffects* effects = ui->m_RaceButtonEffects.get())
        effects->SetToggleVisualOnOffShortLoop(true);
    ui->PlayRaceButtonCallToActionSequenceOnce();
}

void BuilderFtuxContext::PlayRaceButtonCTA() {
    BuilderModeContext* builder = GetBuilderModeContext();
    if (BuilderModeUIManager* ui = builder != nullptr ? builder->GetBuilderModeUIManager() : nullptr) {
        if (PulsingSpriteUIButtonEffects* effects = ui->m_RaceButtonEffects.get())
            effects->SetToggleVisualOnOffShortLoop(true);
        ui->PlayRaceButtonCallToActionSequence();
    }
    // Counted even when there is no UI to pulse. From a fresh start the first pulse is silent, the
    // second brings the count to 2, resets it and plays A, since no line has been played yet; the
    // fourth plays B.
    if (++m_PulseCounter >= EVERY_X_PULSES_PLAY_RACE_BUTTON_CTA_VO) {
        m_PulseCounter = 0;
        if (builder != nullptr) builder->DelayIdleTimer();
        m_LastPlayedVO = std::string(m_LastPlayedVO == RACE_BUTTON_CTA_A ? RACE_BUTTON_CTA_B : RACE_BUTTON_CTA_A);
        VOController::PlayVoiceOverQueuedOnce(m_LastPlayedVO);
    }
    // Restarting here is what makes the pulse repeat; StopRaceButtonCTA or Cleanup breaks the loop
    // by stopping the timer.
    m_RaceButtonCallToActionTimer.Start();
}

void BuilderFtuxContext::DescribeFields(Engine::FieldTable<BuilderFtuxContext>& fields) {
    fields.Field("m_PulsingEffects", &BuilderFtuxContext::m_PulsingEffects);
    fields.Field("_themeTray", &BuilderFtuxContext::_themeTray);
}

void BuilderFtuxContext::SetBuilderModeContext(BuilderModeContext* context) { m_BuilderModeContext = context; }

}  // namespace Tamsel::Racing
