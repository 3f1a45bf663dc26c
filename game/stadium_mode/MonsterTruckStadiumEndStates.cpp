/*
 * Ends a won level in three steps, run by one state each. The first stops the truck and runs two
 * timers side by side, one for the finish banner and one for the state's end, so the timer that
 * ends the state also puts the time scale back. The second stores the level's figures, clears the
 * level and hands control to a sequence, whose stopped event ends the state whether it ran out or
 * was skipped. The third marks the level complete and leaves through a flow action. The states
 * share the stadium context and the current truck, and both are tested for null before use.
 */
#include "game/stadium_mode/MonsterTruckStadiumEndStates.h"

#include <any>
#include <string>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/widgets/UIPanel.h"
#include "game/framework/constants/GameConstants.h"
#include "game/stadium/effects/MonsterTruckLightingService.h"
#include "game/stadium/effects/TimescaleService.h"
#include "game/stadium/sandbox/characters/CarStatusController.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterContext.h"
#include "game/stadium/sandbox/characters/LocalTransformController.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/characters/WheelsController.h"
#include "game/stadium/sandbox/characters/eCharacterStateID.h"
#include "game/stadium/sandbox/characters/states/CharacterDeactivatedState.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium_mode/MTStadiumLevel.h"
#include "game/stadium_mode/MTStadiumLevelLoader.h"
#include "game/stadium_mode/MTStadiumVisitFigures.h"
#include "game/stadium_mode/MonsterTruckStadiumContext.h"
#include "game/stadium_mode/eMonsterTruckStadiumModeID.h"
#include "game/telemetry/ChallengeTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"

namespace RXN {

using KOVA::Characters::Character;
using KOVA::Characters::eCharacterStateID;
using ModeID = eMonsterTruckStadiumModeID;

namespace {

constexpr std::string_view SLOW_DOWN_SFX = "RXNA_Race_BoostReady";
constexpr std::string_view BUZZER_SFX = "RXNA_MT_Buzzer";
constexpr std::string_view OUTRO_SFX = "RXNA_MT_Outro";
RALLUX_CONTENT_NAMES(Sound, SLOW_DOWN_SFX, BUZZER_SFX, OUTRO_SFX);

// Does nothing for a null truck or a truck without a context. Both the slow-down and the outro
// call it, so the truck may already be deactivated when the outro asks again.
void DeactivateCharacter(Character* truck) {
    if (truck == nullptr) return;
    if (KOVA::Characters::CharacterContext* context = truck->GetCharacterContext())
        context->SetState(eCharacterStateID::DEACTIVATED.Value());
}

}  // namespace

// --- SLOW_DOWN -----------------------------------------------------------------------------------------------

MonsterTruckStadiumSlowDownState::MonsterTruckStadiumSlowDownState()
    : MonsterTruckStadiumState(ModeID::SLOW_DOWN.Value()) {}

// Ties names to the members that hold scene data. The timers, the tweens and the fetched service
// are left out because StartState and OnHideBar fill them at run time.
void MonsterTruckStadiumSlowDownState::DescribeFields(Engine::FieldTable<MonsterTruckStadiumSlowDownState>& fields) {
    fields.Field("m_StateDuration", &MonsterTruckStadiumSlowDownState::m_StateDuration);
    fields.Field("m_TimeScaleTarget", &MonsterTruckStadiumSlowDownState::m_TimeScaleTarget);
    fields.Field("m_TimeScaleEaseDuration", &MonsterTruckStadiumSlowDownState::m_TimeScaleEaseDuration);
    fields.Field("m_BarHideTime", &MonsterTruckStadiumSlowDownState::m_BarHideTime);
    fields.Field("m_BarParticles", &MonsterTruckStadiumSlowDownState::m_BarParticles);
    fields.Field("m_CompletedFlag", &MonsterTruckStadiumSlowDownState::m_CompletedFlag);
    fields.Field("m_CompletedCounter", &MonsterTruckStadiumSlowDownState::m_CompletedCounter);
    fields.Field("m_ScreenFade", &MonsterTruckStadiumSlowDownState::m_ScreenFade);
    fields.Field("m_FinishText", &MonsterTruckStadiumSlowDownState::m_FinishText);
}

// Zero and negative lengths both fall back to the default, so a scene value of -1 gives 3 seconds
// while 1.5 stays 1.5. With the default length and the default bar wait of 2 seconds, the banner
// stands for the last second of the state.
float MonsterTruckStadiumSlowDownState::StateDuration() const {
    return m_StateDuration > 0.0f ? m_StateDuration : DEFAULT_STATE_DURATION;
}

// Stops the truck first, then slows the game, then starts both timers. The timers are made anew on
// each entry because their lengths come from the scene fields.
void MonsterTruckStadiumSlowDownState::StartState() {
    MonsterTruckStadiumState::StartState();
    if (Character* truck = CurrentCharacter()) {
        DeactivateCharacter(truck);
        // Deactivating the truck is followed by stopping its navigation and switching its agent
        // off, so a drive still under way does not go on through the slow-down.
        if (auto* navigation = truck->GetCharacterController<KOVA::Characters::NavigationController>()) {
            navigation->Stop();
            navigation->EnableNavAgent(false);
        }
    }
    PlayFlat(SLOW_DOWN_SFX);
    // The flag is set before the lookup, so the service is asked for once even when the answer is
    // null. OnStateDone uses the same reference to undo the time scale.
    if (!m_HasFetchedTimescaleService) {
        m_HasFetchedTimescaleService = true;
        m_TimescaleService = KOVA::Services::Locator::Get<KOVA::Services::TimescaleService>();
    }
    if (KOVA::Services::TimescaleService* timescale = m_TimescaleService.get())
        timescale->SetTimeScale(m_TimeScaleTarget, m_TimeScaleEaseDuration);
    if (m_StateDuration <= 0.0f)
        Engine::Debug::LogWarning(Tamsel::Format(
            "[MonsterTruckStadiumSlowDownState] No slow-down duration set in the scene; {0} seconds are used.",
            DEFAULT_STATE_DURATION));
    // Timers left from an earlier entry are dropped before new ones are made, so an old completion
    // cannot end the new run early.
    DisposeTimers();
    // The length goes through StateDuration, not the raw field, so a scene value of 0 does not end
    // the state at once.
    m_StateTimer = std::make_unique<Tamsel::Utilities::Timer>(StateDuration(), true);
    m_StateTimer->OnDone = [this] { OnStateDone(); };
    m_StateTimer->Start();
    m_BarHideTimer = std::make_unique<Tamsel::Utilities::Timer>(m_BarHideTime, true);
    m_BarHideTimer->OnDone = [this] { OnHideBar(); };
    m_BarHideTimer->Start();
    if (Engine::ParticleSystem* particles = m_BarParticles.get()) particles->Play();
    SetNodeActive(m_CompletedFlag.get(), true);
    SetNodeActive(m_CompletedCounter.get(), true);
}

// Drives both timers, and through them OnHideBar and OnStateDone; nothing else in this class
// advances them.
void MonsterTruckStadiumSlowDownState::Update() {
    // Real seconds, whatever the time scale and whichever state is current.
    if (m_BarHideTimer != nullptr) m_BarHideTimer->Update();
    // The bar timer has been advanced before this return, so it still reaches its end after the
    // state timer has been let go.
    if (m_StateTimer == nullptr) return;
    m_StateTimer->Update();
    // Let go of a finished timer here, not inside its own completion.
    if (m_StateTimer != nullptr && m_StateTimer->IsDone()) {
        // Once the timer is released, later frames take the early return above and the completion
        // cannot run again.
        m_StateTimer->OnDone = nullptr;
        m_StateTimer.reset();
    }
}

// Runs when the bar timer ends. The score panel leaves in unscaled time and both tweens ignore the
// time scale, so the banner appears at normal speed while the game is slowed.
void MonsterTruckStadiumSlowDownState::OnHideBar() {
    if (MonsterTruckStadiumContext* context = StadiumContext()) context->TriggerScorePanel(false, true, -1.0f);
    if (Engine::MeshRenderer* fade = m_ScreenFade.get()) {
        if (std::shared_ptr<Engine::Material> material = fade->sharedMaterial()) {
            // The colour is made fully transparent before the object is switched on, otherwise the
            // fade could show a frame at the alpha of an earlier run. This writes to the shared
            // material, which is why CleanUp sets the colour back.
            material->SetColor("_Color", Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
            fade->gameObject()->SetActive(true);
            m_ScreenFadeTween =
                Engine::Tweening::DOFade(material.get(), SCREEN_FADE_ALPHA, SCREEN_FADE_TIME).SetUpdate(true);
        }
    }
    if (Engine::Transform* text = m_FinishText.get()) {
        // The text starts at scale zero before it becomes visible. The OutBack ease takes it a
        // little past full size and then settles it at 1.
        text->setLocalScale(Engine::Vector3::zero);
        text->gameObject()->SetActive(true);
        m_FinishTextTween = Engine::Tweening::DOScale(text, 1.0f, SCREEN_FADE_TIME)
                                .SetEase(Engine::Tweening::Ease::OutBack)
                                .SetUpdate(true);
    }
    PlayFlat(BUZZER_SFX);
}

// The time scale and the banner are put back even if the state has been left meanwhile, because
// Update goes on feeding the timer. The check at the end then keeps a state that is no longer
// active from ending again.
void MonsterTruckStadiumSlowDownState::OnStateDone() {
    if (KOVA::Services::TimescaleService* timescale = m_TimescaleService.get()) timescale->ResetTimeScale(0.0f);
    if (Engine::MeshRenderer* fade = m_ScreenFade.get()) fade->gameObject()->SetActive(false);
    if (Engine::Transform* text = m_FinishText.get()) text->gameObject()->SetActive(false);
    // A state shorter than the bar's wait leaves the banner to come during the outro.
    if (IsStateActive()) EndState();
}

// The callbacks capture a plain this pointer, so they are cut before the timers are released.
// Calling this with no timers does nothing, so StartState can use it on the first entry as well.
void MonsterTruckStadiumSlowDownState::DisposeTimers() {
    if (m_StateTimer != nullptr) m_StateTimer->OnDone = nullptr;
    if (m_BarHideTimer != nullptr) m_BarHideTimer->OnDone = nullptr;
    m_StateTimer.reset();
    m_BarHideTimer.reset();
}

// Stops whatever the state left running. The timers go first, so OnHideBar cannot start new tweens
// after the old ones are killed.
void MonsterTruckStadiumSlowDownState::CleanUp() {
    MonsterTruckStadiumState::CleanUp();
    DisposeTimers();
    m_ScreenFadeTween.Kill(false);
    m_ScreenFadeTween = {};
    m_FinishTextTween.Kill(false);
    m_FinishTextTween = {};
    // The fade ran on the shared material, so its alpha, up to 0.6, would otherwise stay there for
    // other users of that material.
    if (Engine::MeshRenderer* fade = m_ScreenFade.get())
        if (std::shared_ptr<Engine::Material> material = fade->sharedMaterial())
            material->SetColor("_Color", Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
}

// --- OUTRO ---------------------------------------------------------------------------------------------------

MonsterTruckStadiumOutroState::MonsterTruckStadiumOutroState() : MonsterTruckStadiumState(ModeID::OUTRO.Value()) {}

// The wheels controller is not listed, since StartState takes it from the current truck.
void MonsterTruckStadiumOutroState::DescribeFields(Engine::FieldTable<MonsterTruckStadiumOutroState>& fields) {
    fields.Field("m_OutroElements", &MonsterTruckStadiumOutroState::m_OutroElements);
    fields.Field("m_CharacterDisplayAnchor", &MonsterTruckStadiumOutroState::m_CharacterDisplayAnchor);
    fields.Field("m_OutroSequence", &MonsterTruckStadiumOutroState::m_OutroSequence);
    fields.Field("m_SkipButton", &MonsterTruckStadiumOutroState::m_SkipButton);
    fields.Field("m_SkipPanel", &MonsterTruckStadiumOutroState::m_SkipPanel);
}

// The order matters: the broken objects are recorded from the standing level, then the level is
// cleaned up, then the truck is placed for display, and the sequence starts last. Clearing the
// level earlier would leave nothing to count.
void MonsterTruckStadiumOutroState::StartState() {
    MonsterTruckStadiumState::StartState();
    // The level still stands: the crates the truck broke, the winning one's break included.
    if (const MonsterTruckStadiumContext* context = StadiumContext())
        if (const MTStadiumLevelLoader* loader = context->LevelLoader();
            loader != nullptr && loader->Level() != nullptr)
            MTStadiumVisitFigures::RecordBroken(loader->Level()->BrokenWorldObjects());
    SetNodeActive(m_OutroElements.get(), true);
    Character* truck = CurrentCharacter();
    if (MonsterTruckStadiumContext* context = StadiumContext())
        if (MTStadiumLevelLoader* loader = context->LevelLoader()) loader->CleanUp(false);
    // The truck's own rotation and status effects are reset before it is hung on the display
    // anchor. The deactivated state is then told to keep resetting the local transform on update,
    // so the truck stays with the anchor while the sequence plays.
    if (truck != nullptr) {
        if (auto* local = truck->GetCharacterController<KOVA::Characters::LocalTransformController>())
            local->ResetLocalRotation();
        if (auto* status = truck->GetCharacterController<KOVA::Characters::CarStatusController>()) status->DisableAll();
        DeactivateCharacter(truck);
        if (Engine::Transform* anchor = m_CharacterDisplayAnchor.get()) truck->transform()->SetParent(anchor, false);
        if (KOVA::Characters::CharacterContext* context = truck->GetCharacterContext())
            if (auto* deactivated = dynamic_cast<KOVA::Characters::CharacterDeactivatedState*>(
                    context->GetState(eCharacterStateID::DEACTIVATED.Value())))
                deactivated->SetResetLocalOnUpdate(true);
        // Kept for the sequence's markers, which arrive later and carry no truck with them.
        m_Wheels = truck->GetCharacterController<KOVA::Characters::WheelsController>();
    }
    if (KOVA::Services::MonsterTruckLightingService* lighting = LightingService()) lighting->StopLightingSequence(true);
    if (Tamsel::UI::UIButton* button = m_SkipButton.get()) {
        // Removing before adding leaves one registration when the state is entered again; two
        // would make a single press count as both the reveal and the skip.
        button->ButtonFiredResponse.Remove({this, &MonsterTruckStadiumOutroState::OnSkipButtonPressed});
        button->ButtonFiredResponse.Add({this, &MonsterTruckStadiumOutroState::OnSkipButtonPressed});
    }
    PlayFlat(OUTRO_SFX);
    Engine::Director* sequence = m_OutroSequence.get();
    // Without a sequence no stopped event would ever come, so the outro ends right here.
    if (sequence == nullptr) {
        OnOutroDone();
        return;
    }
    // The listener is in place before playback starts. The time is set to 0 because a skip leaves
    // the director at the end of the sequence.
    sequence->stopped.Add({this, &MonsterTruckStadiumOutroState::OnSequenceStopped});
    sequence->setTime(0.0);
    sequence->Play();
}

// Forces the wheel updates on and bars pivoting; StopWheelRotation sets both the other way round.
// Either does nothing while no controller is held.
void MonsterTruckStadiumOutroState::StartWheelRotation() {
    if (KOVA::Characters::WheelsController* wheels = m_Wheels.get()) {
        wheels->SetForceUpdateWheels(true);
        wheels->SetAllowPivot(false);
    }
}

void MonsterTruckStadiumOutroState::StopWheelRotation() {
    if (KOVA::Characters::WheelsController* wheels = m_Wheels.get()) {
        wheels->SetForceUpdateWheels(false);
        wheels->SetAllowPivot(true);
    }
}

// Marker names are compared exactly, including case, and other markers are ignored. Renaming a
// marker in the sequence therefore stops its wheel call without an error.
void MonsterTruckStadiumOutroState::OnNotify(Engine::Director&, const Engine::SequenceTrack&,
                                             const Engine::Marker& marker) {
    if (marker.name == "StartWheelRotation")
        StartWheelRotation();
    else if (marker.name == "StopWheelRotation")
        StopWheelRotation();
}

// Takes one of two paths by the panel's state: a hidden panel is shown and the press ends there, a
// visible one is closed and the outro skipped. With no panel set, the first press skips at once.
void MonsterTruckStadiumOutroState::OnSkipButtonPressed() {
    if (!IsStateActive()) return;
    Tamsel::UI::UIPanel* panel = m_SkipPanel.get();
    if (panel != nullptr && panel->IsHidden()) {
        ShowPanel(panel, true);  // the first press only reveals the skip control
        return;
    }
    if (panel != nullptr) {
        panel->gameObject()->SetActive(false);
        panel->HideImmediate(false);
    }
    // The handler is removed before the sequence is stopped, so further presses cannot start a
    // second skip.
    if (Tamsel::UI::UIButton* button = m_SkipButton.get())
        button->ButtonFiredResponse.Remove({this, &MonsterTruckStadiumOutroState::OnSkipButtonPressed});
    if (Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance()) audio->StopAllAudio();
    if (Engine::Director* sequence = m_OutroSequence.get()) {
        // Moving to the end and evaluating applies the sequence's final values before the stop, so
        // a skipped outro leaves the scene as a finished one does.
        sequence->setTime(sequence->duration());
        sequence->Evaluate();
        sequence->Stop();  // the stopped event runs the outro's end
    }
}

void MonsterTruckStadiumOutroState::OnSequenceStopped(Engine::Director*) { OnOutroDone(); }

// Reached from the stopped event and straight from StartState when there is no sequence. The
// active check lets the first call through and turns away one that comes after the state has
// ended.
void MonsterTruckStadiumOutroState::OnOutroDone() {
    if (!IsStateActive()) return;
    if (Tamsel::UI::UIPanel* panel = m_SkipPanel.get()) {
        panel->HideImmediate(false);
        panel->gameObject()->SetActive(false);
    }
    Unhook();
    EndState();
}

// Runs from OnOutroDone and again from CleanUp, so it may ask to remove handlers that are already
// gone.
void MonsterTruckStadiumOutroState::Unhook() {
    if (Engine::Director* sequence = m_OutroSequence.get())
        sequence->stopped.Remove({this, &MonsterTruckStadiumOutroState::OnSequenceStopped});
    if (Tamsel::UI::UIButton* button = m_SkipButton.get())
        button->ButtonFiredResponse.Remove({this, &MonsterTruckStadiumOutroState::OnSkipButtonPressed});
}

// Also covers an outro that is left before its sequence stops, when OnOutroDone has not removed
// the handlers.
void MonsterTruckStadiumOutroState::CleanUp() {
    MonsterTruckStadiumState::CleanUp();
    Unhook();
}

// --- GAME_OVER -----------------------------------------------------------------------------------------------

MonsterTruckStadiumGameOverState::MonsterTruckStadiumGameOverState()
    : MonsterTruckStadiumState(ModeID::GAME_OVER.Value()) {}

// Does all its work on entry and never calls EndState; the flow action at the end leads on from
// here.
void MonsterTruckStadiumGameOverState::StartState() {
    MonsterTruckStadiumState::StartState();
    // The tag must equal the context's own CROWD_LOOP_TAG, a separate constant with the same text,
    // or the loop would play on.
    if (Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance())
        audio->StopLoopingSFX(CROWD_LOOP_TAG, false);
    MonsterTruckStadiumContext* context = StadiumContext();
    if (context != nullptr) {
        // Completion, the earned wheel and the visit figure depend on the context; without one
        // they are skipped, but the payoff below still opens.
        if (MTStadiumLevelLoader* loader = context->LevelLoader()) loader->SetLevelComplete();
        context->SetWheelsEarned(1);
        MTStadiumVisitFigures::RecordCompletion();
    }
    // The level's challenge report goes out here, while the stadium's context is there to read: the
    // red-wheel payoff opens once the stadium has closed.
    if (auto* challenge = Tamsel::Racing::FindTelemetryTracker<Tamsel::Racing::ChallengeTelemetryTracker>())
        challenge->SendMonsterTruckEvent(false, false);
    // The 1 is stored as an int inside std::any, so a reader must cast to exactly int. It is the
    // same count as SetWheelsEarned above, and the two have to change together.
    Tamsel::Racing::ParameterDictionary parameters;
    parameters.insert_or_assign(
        std::string(Tamsel::Racing::GameConstants::FlowManagerConstants::Parameters::TOTAL_RED_WHEELS), std::any(1));
    TriggerFlowAction(Tamsel::Racing::GameConstants::FlowManagerConstants::Actions::GO_TO_ENDLESS_RUNNER_PAYOFF_SCENE,
                      &parameters);
}

}  // namespace RXN
