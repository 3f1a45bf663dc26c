/*
 * Runs the countdown from a timer with two callbacks. Initialize hooks them up and must come
 * before StartCountdown; Update then advances the timer, whose update callback shows the numbers
 * and sends the counts, and whose done callback shows GO and raises OnCountdownTimerDoneAction.
 * The running fades are kept in two lists so that a restart or CleanUp can destroy them.
 */
#include "game/racing/hud/RacingCountdown.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/text/MeshText.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/events/CountdownCountEvent.h"
#include "game/framework/events/GameEventDispatcher.h"

namespace Tamsel::Racing {

using Audio::RacingAudioEvents;

namespace {

void SetObjectActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* go = object.get()) go->SetActive(active);
}

/// Full alpha at once, held, faded out, then the text's object deactivated.
Engine::Tweening::Sequence HoldAndFade(const Engine::Ref<Engine::MeshText>& text) {
    namespace Tw = Engine::Tweening;
    Tw::Sequence sequence = Tw::Tweens::NewSequence();
    if (Engine::MeshText* mesh = text.get()) {
        Engine::Color colour = mesh->color();
        colour.a = RacingCountdown::MAX_ALPHA;
        mesh->setColor(colour);
    }
    // The tween outlives this call, so both lambdas hold their own reference and test it each
    // time, in case the text is gone by then.
    auto getter = [text] { return text ? text->color() : Engine::Color{}; };
    auto setter = [text](Engine::Color c) {
        if (Engine::MeshText* mesh = text.get()) mesh->setColor(c);
    };
    // Hold and fade take 0.5 s each, so a text lasts one second, as long as one count.
    sequence.AppendInterval(RacingCountdown::TEXT_HOLD_DURATION);
    sequence.Append(Tw::DOFade(getter, setter, 0.0f, RacingCountdown::TEXT_FADE_DURATION));
    sequence.AppendCallback([text] {
        if (Engine::MeshText* mesh = text.get()) mesh->gameObject()->SetActive(false);
    });
    return sequence;
}

// Finished sequences stay in the list until this call, hence the IsActive test before the kill.
void DestroyAll(std::vector<Engine::Tweening::Sequence>& sequences) {
    for (Engine::Tweening::Sequence& sequence : sequences)
        if (sequence.IsActive()) sequence.Kill(false);
    sequences.clear();
}

}  // namespace

RacingCountdown::RacingCountdown() = default;
RacingCountdown::~RacingCountdown() = default;

void RacingCountdown::Initialize() {
    m_CountdownTimer.OnDone = [this] { OnCountdownTimerDone(); };
    m_CountdownTimer.OnUpdate = [this] { OnCountdownTimerUpdate(); };
    m_CountdownTimer.SetIsHandlingPauseManager(true);
    SetObjectActive(m_CountdownTimerObject, false);
    SetObjectActive(m_GoTextObject, false);
}

void RacingCountdown::StartCountdown() {
    RacingAudioEvents::TriggerGeneralEvent(RacingAudioEvents::eEventType::COUNTDOWN_321);
    SetObjectActive(m_CountdownTimerObject, true);
    DeactivateNumberTexts();
    DestroyTweeners();
    m_CurrentCountdownNum = COUNTDOWN_START_TIME;
    // -1 matches no number, so the first timer update finds 3 different from it and shows the "3".
    // The text therefore appears on that update, not here.
    m_PreviousCountdownNum = COUNTDOWN_PREVIOUS_TIME;
    m_CountdownTimer.Start(static_cast<float>(COUNTDOWN_START_TIME));
    DispatchCount(COUNTDOWN_START_TIME);
}

void RacingCountdown::StopCountdown() { m_CountdownTimer.Stop(); }

void RacingCountdown::ResumeCountdown() { m_CountdownTimer.Resume(); }

void RacingCountdown::OnCountdownTimerUpdate() {
    // Keeps n between 0 and the number of texts, so n - 1 below is a valid index whenever n is
    // above 0.
    const int n = std::clamp(m_CurrentCountdownNum, 0, static_cast<int>(m_CountdownTexts.size()));
    if (n != m_PreviousCountdownNum) {
        m_PreviousCountdownNum = n;
        if (n > 0) {
            const Engine::Ref<Engine::MeshText>& text = m_CountdownTexts[static_cast<std::size_t>(n - 1)];
            if (Engine::MeshText* mesh = text.get()) mesh->gameObject()->SetActive(true);
            m_CountdownTextFadeSequence.push_back(HoldAndFade(text));
        }
    }
    // With n at 3 this holds once 2 seconds or less are left: the beep sounds, the current number
    // becomes 2 and the count 2 is sent. The previous number stays 3, so the "2" is shown on the
    // next update. Each update takes one step at most.
    if (m_CountdownTimer.TimeLeft() <= static_cast<float>(n - 1)) {
        RacingAudioEvents::TriggerGeneralEvent(RacingAudioEvents::eEventType::COUNTDOWN_321);
        --m_CurrentCountdownNum;
        m_PreviousCountdownNum = n;
        DispatchCount(n - 1);
    }
}

void RacingCountdown::OnCountdownTimerDone() {
    RacingAudioEvents::TriggerGeneralEvent(RacingAudioEvents::eEventType::COUNTDOWN_GO);
    --m_CurrentCountdownNum;
    // The last number may still be fading when the timer ends, so it is cleared before GO appears.
    DeactivateNumberTexts();
    SetObjectActive(m_GoTextObject, true);
    for (const Engine::Ref<Engine::MeshText>& text : m_GoTexts) {
        if (Engine::MeshText* mesh = text.get()) mesh->gameObject()->SetActive(true);
        m_GoTextFadeSequences.push_back(HoldAndFade(text));
    }
    // Listeners of the done action run before the count of 0 goes out.
    OnCountdownTimerDoneAction();
    DispatchCount(0);
}

void RacingCountdown::DeactivateNumberTexts() {
    for (const Engine::Ref<Engine::MeshText>& text : m_CountdownTexts)
        if (Engine::MeshText* mesh = text.get()) mesh->gameObject()->SetActive(false);
}

void RacingCountdown::DispatchCount(int secondsLeft) {
    CountdownCountEvent count;
    count.m_SecondsLeft = secondsLeft;
    Utilities::GameEventDispatcher::DispatchEvent(count);
}

void RacingCountdown::DestroyTweeners() {
    DestroyAll(m_CountdownTextFadeSequence);
    DestroyAll(m_GoTextFadeSequences);
}

// Removes the timer callbacks and every listener of the done action, so Initialize has to run and
// listeners have to subscribe again before another countdown.
void RacingCountdown::CleanUp() {
    m_CountdownTimer.Stop();
    m_CountdownTimer.OnDone = nullptr;
    m_CountdownTimer.OnUpdate = nullptr;
    OnCountdownTimerDoneAction.Clear();
    DestroyTweeners();
}

void RacingCountdown::SetActive(bool active) { gameObject()->SetActive(active); }

void RacingCountdown::Update() { m_CountdownTimer.Update(); }

void RacingCountdown::OnDestroy() { CleanUp(); }

void RacingCountdown::SetCountdownTimerObject(Engine::GameObject* object) { m_CountdownTimerObject = object; }
void RacingCountdown::SetGoTextObject(Engine::GameObject* object) { m_GoTextObject = object; }

void RacingCountdown::DescribeFields(Engine::FieldTable<RacingCountdown>& f) {
    f.Field("m_CountdownTimerObject", &RacingCountdown::m_CountdownTimerObject);
    f.Field("m_GoTextObject", &RacingCountdown::m_GoTextObject);
    // Order matters in this list: the number n is taken from entry n - 1.
    f.Field("m_CountdownTexts", &RacingCountdown::m_CountdownTexts);
    f.Field("m_GoTexts", &RacingCountdown::m_GoTexts);
}

}  // namespace Tamsel::Racing
