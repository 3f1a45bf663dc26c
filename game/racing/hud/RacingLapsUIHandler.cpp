/*
 * Turns lap progress into the counter's text, its multiplayer background and the final-lap sounds.
 * Initialize binds a player and shows the first text. After that PlayNewLapAnimation flies a
 * number to the anchor, and its landing calls Show, which stores the new count and starts the
 * timeline, whose marker comes back through OnNotify to rewrite the text. The count held here is
 * laps completed, so the lap displayed is one higher. The final-lap flag is static, so the
 * counters share it and any Initialize clears it. CleanUp has to run before the object goes,
 * because both the event handler and the flight's callback hold this.
 */
#include "game/racing/hud/RacingLapsUIHandler.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "framework/core/extensions/Unicode.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "framework/flow_ui/text/LocalizedTextUtility.h"
#include "game/audio/RXAudioManager.h"
#include "game/audio/VOController.h"
#include "game/framework/effects/TamselSpriteTimeline.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RaceLapCompleteEvent.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IModeStage.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/framework/utilities/TRUtilities.h"

namespace Tamsel::Racing {

// These literals repeat the two localisation keys declared in the class, so a key changed there
// has to change here too.
RALLUX_CONTENT_NAMES(Text, "STADIUM_LAP_TEXT", "STADIUM_FINAL_TEXT");

RALLUX_CONTENT_NAMES(Voiceover, RacingLapsUIHandler::FINAL_LAP_VOICE_OVER);

using Utilities::GameEventDispatcher;
namespace Tw = Engine::Tweening;

bool RacingLapsUIHandler::Initialize(int totalLaps, GameEnums::ePlayerID playerID, int currentLap) {
    s_HasPlayedFinalLapVO = false;
    m_ShouldShow = ShouldShow();
    // Stored before Show, because ChangeLapText prints the total from this member and not from its
    // argument.
    m_RaceTotalLaps = totalLaps;
    m_PlayerID = playerID;
    if (m_ShouldShow) {
        // The currentLap argument is taken as laps completed: 0 of 3 shows lap 1.
        Show(currentLap, totalLaps, false);
        // Removing first keeps a second Initialize from leaving the handler registered twice.
        GameEventDispatcher::RemoveEventHandler<RaceLapCompleteEvent>({this, &RacingLapsUIHandler::OnRaceLapComplete});
        GameEventDispatcher::AddEventHandler<RaceLapCompleteEvent>({this, &RacingLapsUIHandler::OnRaceLapComplete});
    } else if (Engine::GameObject* container = m_VisualContainer.get()) {
        container->SetActive(false);
    }
    return m_ShouldShow;
}

// False without a scene context or without race queries, so a counter outside a race mode stays
// hidden.
bool RacingLapsUIHandler::ShouldShow() const {
    const GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    const IRaceModeQueries* race = scene != nullptr ? scene->RaceModeQueries() : nullptr;
    return race != nullptr && !race->IsFromPuzzleMode();
}

void RacingLapsUIHandler::Show(int lapsCompleted, int totalLaps, bool playLapAnimation) {
    if (Engine::GameObject* container = m_VisualContainer.get()) container->SetActive(true);
    // Compared before the new count is stored; an unchanged count rewrites the text but plays no
    // animation.
    const bool changed = lapsCompleted != m_LapsCompleted;
    m_LapsCompleted = lapsCompleted;
    // This path returns before the final-lap check, so a counter that starts on the last lap, or
    // is updated without animation, stays silent.
    if (!changed || !playLapAnimation) {
        ChangeLapText(lapsCompleted + 1, totalLaps);
        return;
    }
    // The text is not touched here: the timeline's marker calls ChangeLapNumber, which reads the
    // count stored above.
    if (Engine::Director* director = m_TimeLineDirector.get()) {
        director->Play();
    } else {
        ChangeLapNumber();  // a counter without its animation changes at once
    }
    // With 3 laps this holds when 2 are completed (2 + 1 == 3). A one-lap race has no final-lap
    // announcement.
    if (totalLaps >= 2 && lapsCompleted + 1 == totalLaps && !s_HasPlayedFinalLapVO) {
        VOController::PlayVoiceOver(FINAL_LAP_VOICE_OVER);
        if (!RXAudioManager::IsInstanceNull()) RXAudioManager::Instance()->PlayFinalLapMusic();
        s_HasPlayedFinalLapVO = true;
    }
}

void RacingLapsUIHandler::ChangeLapText(int lapNumberToShow, int totalLaps) {
    UI::Components::Text::LocalizedText* text = m_LapText.get();
    const std::string fallback = text != nullptr ? text->DefaultText : std::string();
    std::string shown;
    // Lap 2 of 3 gives the lap word followed by "2/3"; lap 3 of 3, or any higher number, gives the
    // final-lap text. A race of one lap keeps the numbered form, "1/1".
    if (lapNumberToShow < totalLaps || totalLaps < 2) {
        shown = UI::Components::Text::LocalizedTextUtility::GetLocalizedText(NON_FINAL_LAP_LOCALIZATION_KEY, fallback)
                    .append(" ")
                    .append(std::to_string(lapNumberToShow))
                    .append("/")
                    .append(std::to_string(m_RaceTotalLaps));
    } else {
        shown = UI::Components::Text::LocalizedTextUtility::GetLocalizedText(FINAL_LAP_LOCALIZATION_KEY, fallback);
    }
    m_ShownText = Extensions::Unicode::ToUpperInvariant(shown);
    if (text != nullptr) text->UpdateText(m_ShownText);
    const GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    const IRaceModeQueries* race = scene != nullptr ? scene->RaceModeQueries() : nullptr;
    if (race != nullptr && race->IsMultiplayer())
        if (Sprites::TamselSprite* background = m_BackgroundSprite.get())
            background->SwitchSprite(lapNumberToShow < totalLaps ? BACKGROUND_SPRITE_NON_FINAL_LAP_MULTIPLAYER
                                                                 : BACKGROUND_SPRITE_FINAL_LAP_MULTIPLAYER);
}

void RacingLapsUIHandler::ChangeLapNumber() { ChangeLapText(m_LapsCompleted + 1, m_RaceTotalLaps); }

void RacingLapsUIHandler::PlayNewLapAnimation(Engine::Transform* uiVisualContainer,
                                              std::function<void()> onContainerAnimationCompleted) {
    // While paused, or with nothing to fly or nowhere to fly to, the lap is counted at once and
    // the callback still runs, so the caller is not left waiting.
    const IModeStage* stage = RacingServices::Get<IModeStage>();
    Engine::Transform* anchor = m_UILapNumberAnimateToAnchor.get();
    if ((stage != nullptr && stage->IsPaused()) || uiVisualContainer == nullptr || anchor == nullptr) {
        Show(m_LapsCompleted + 1, m_RaceTotalLaps, false);
        if (onContainerAnimationCompleted) onContainerAnimationCompleted();
        return;
    }
    KillContainerSequence();
    Engine::Vector3 position = uiVisualContainer->position();
    // Taking the anchor's depth first makes the tween change only x and y, so the number flies
    // within the anchor's plane.
    position.z = anchor->position().z;
    uiVisualContainer->setPosition(position);
    Tw::Sequence sequence = Tw::Tweens::NewSequence();
    sequence.Append(Tw::DOMove(uiVisualContainer, anchor->position(), UI_LAP_CONTAINER_ANIMATION_DURATION));
    // Joined, so the shrinking runs beside the move and both end after 0.5 seconds, before the
    // callback.
    sequence.Join(Tw::DOScale(uiVisualContainer, UI_LAP_CONTAINER_FINAL_SCALE, UI_LAP_CONTAINER_ANIMATION_DURATION));
    sequence.AppendCallback([this, done = std::move(onContainerAnimationCompleted)] {
        // The handle is dropped before done runs; done may start another flight, and a later reset
        // would lose that one's handle.
        m_UILapsContainerSequence.reset();
        Show(m_LapsCompleted + 1, m_RaceTotalLaps, true);
        if (done) done();
    });
    m_UILapsContainerSequence = sequence;
}

void RacingLapsUIHandler::OnRaceLapComplete(RaceLapCompleteEvent& lapComplete) {
    // Only a zero count for this player matters here, and it puts the counter back to lap 1.
    // Higher counts are ignored, since PlayNewLapAnimation advances the number.
    if (lapComplete.PlayerID != m_PlayerID || lapComplete.LapsComplete != 0) return;
    // Stopped before the reset, so that a flight still under way cannot land afterwards and raise
    // the count again.
    StopCurrentSequence();
    m_LapsCompleted = 0;
    ChangeLapText(1, m_RaceTotalLaps);
}

void RacingLapsUIHandler::ManualUpdate(float /*deltaTime*/) {
    for (const Engine::Ref<TamselSpriteTimeline>& timeline : m_TamselSpriteTimelines)
        if (TamselSpriteTimeline* t = timeline.get()) t->UpdateTamselSprite();
}

// Goes back to lap 1 but leaves a running flight or lap animation alone; StopCurrentSequence is
// what ends those.
void RacingLapsUIHandler::ResetElements() {
    m_LapsCompleted = 0;
    ChangeLapText(1, m_RaceTotalLaps);
}

void RacingLapsUIHandler::SetSceneNodeActive(bool active) {
    // m_ShouldShow is false until Initialize sets it, so activating earlier has no effect.
    if (active && !m_ShouldShow) return;
    gameObject()->SetActive(active);
}

void RacingLapsUIHandler::ForceCompleteUILapsContainerSequence() {
    if (!m_UILapsContainerSequence) return;
    Tw::Sequence sequence = *m_UILapsContainerSequence;
    // Cleared before completing, because the sequence's own callback resets the same member; the
    // local copy keeps the handle usable.
    m_UILapsContainerSequence.reset();
    if (sequence.IsActive()) sequence.Complete(true);
}

void RacingLapsUIHandler::OnHidden() {
    // Done before the test below, since a landing flight calls Show and can start the lap
    // animation that then has to be wound back.
    ForceCompleteUILapsContainerSequence();
    if (IsLapAnimationPlaying()) {
        Utilities::TRUtilities::SnapTo(m_TimeLineDirector.get(), 0.0);
        // An animation cut short may not have reached its marker, so the text is brought up to the
        // stored count by hand.
        ChangeLapNumber();
    }
}

// Ends both the timeline and the flight; the stored count and the shown text stay as they are.
void RacingLapsUIHandler::StopCurrentSequence() {
    if (Engine::Director* director = m_TimeLineDirector.get()) director->Stop();
    KillContainerSequence();
}

void RacingLapsUIHandler::CleanUp() {
    KillContainerSequence();
    GameEventDispatcher::RemoveEventHandler<RaceLapCompleteEvent>({this, &RacingLapsUIHandler::OnRaceLapComplete});
}

bool RacingLapsUIHandler::IsLapAnimationPlaying() const {
    const Engine::Director* director = m_TimeLineDirector.get();
    return director != nullptr && director->isPlaying();
}

void RacingLapsUIHandler::KillContainerSequence() {
    // A finished sequence is not killed, only its handle is dropped; with no sequence nothing
    // happens.
    if (m_UILapsContainerSequence && m_UILapsContainerSequence->IsActive()) m_UILapsContainerSequence->Kill(false);
    m_UILapsContainerSequence.reset();
}

void RacingLapsUIHandler::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                                   const Engine::Marker& marker) {
    // Other markers on the timeline are ignored.
    if (marker.name == CHANGE_LAP_NUMBER_SIGNAL) ChangeLapNumber();
}

// Sets the scene references from code, except the sprite timelines, which this class takes only
// through its field table.
void RacingLapsUIHandler::SetParts(Engine::GameObject* visualContainer, UI::Components::Text::LocalizedText* lapText,
                                   Sprites::TamselSprite* backgroundSprite, Engine::Transform* animateToAnchor,
                                   Engine::Director* timeLineDirector) {
    m_VisualContainer = visualContainer;
    m_LapText = lapText;
    m_BackgroundSprite = backgroundSprite;
    m_UILapNumberAnimateToAnchor = animateToAnchor;
    m_TimeLineDirector = timeLineDirector;
}

// Lists the scene references only; the lap count, player and flight are run-time state that
// Initialize and the race fill in.
void RacingLapsUIHandler::DescribeFields(Engine::FieldTable<RacingLapsUIHandler>& f) {
    f.Field("m_VisualContainer", &RacingLapsUIHandler::m_VisualContainer);
    f.Field("m_LapText", &RacingLapsUIHandler::m_LapText);
    f.Field("m_BackgroundSprite", &RacingLapsUIHandler::m_BackgroundSprite);
    f.Field("m_UILapNumberAnimateToAnchor", &RacingLapsUIHandler::m_UILapNumberAnimateToAnchor);
    f.Field("m_TimeLineDirector", &RacingLapsUIHandler::m_TimeLineDirector);
    f.Field("m_TamselSpriteTimelines", &RacingLapsUIHandler::m_TamselSpriteTimelines);
}

}  // namespace Tamsel::Racing
