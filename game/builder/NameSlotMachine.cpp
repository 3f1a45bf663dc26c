/*
 * Builds a map name from three word reels that turn like a slot machine. Each reel shows a window
 * onto a circular word list: m_WindowStart picks the first word shown and m_NormalizedTime, from 0
 * to 1, is how far the window has scrolled towards the next one. Spins, arrows and swipes go
 * through MoveScroller, come to rest in OnScrollRest, snap to a whole word and then call back to
 * the machine. The machine drives the reels from its own update, so Initialize has to come first,
 * and CleanUp undoes the wiring. During a spin it keeps touches off and joins the three centre
 * words once no reel is busy.
 */
#include "game/builder/NameSlotMachine.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Animation.h"
#include "engine/motion/Ease.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/audio/GameAudioEvents.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/SlotMachineThemeConfiguration.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/input/SwipeDetector.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/text/UnsupportedLanguagesSwapper.h"
#include "game/grid/StageNameData.h"

namespace Tamsel::Racing::SlotMachine {

namespace {

using Sound = Audio::BuilderModeAudioEvents;

void PlaySound(Sound::eEventType type) { Sound::TriggerEvent(type); }

// Maps any index onto 0 to size - 1. The % operator keeps the sign of the index, so a negative
// remainder gets one size added: -1 with size 10 gives 9, and 12 gives 2. An empty list gives 0,
// so callers test for emptiness before they index with the result.
int Wrap(int index, int size) {
    if (size <= 0) return 0;
    const int r = index % size;
    return r < 0 ? r + size : r;
}

// Null when the service is missing, so the caller has to test the result; without a context the
// reel simply gets no themed words.
const BuilderModeContext* CurrentBuilderContext() {
    auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    return wrapper != nullptr ? wrapper->GetGameSceneContext<BuilderModeContext>() : nullptr;
}

}  // namespace

// --- One reel -------------------------------------------------------------------------

void SlotMachineWord::Initialize(float stopDelay, std::function<void()> onScrollSnapped, StageNameData* stageNameData) {
    // Despite its name, stopDelay is no time: Spin adds it to the distance the reel travels,
    // counted in words.
    m_OnScrollSnapped = std::move(onScrollSnapped);
    m_SpinDelay = stopDelay;
    if (!m_Texts.empty()) {
        // The slot that counts as the centre is found by pointer. If the selected text is not
        // among the texts, the middle one is taken: of 5 texts, index 2. With no texts at all the
        // configured index stands.
        const auto it = std::find_if(m_Texts.begin(), m_Texts.end(),
                                     [this](const auto& text) { return text.get() == m_SelectedText.get(); });
        m_SelectedTextIndex =
            it != m_Texts.end() ? static_cast<int>(it - m_Texts.begin()) : static_cast<int>(m_Texts.size()) / 2;
    }
    // The handlers are added once until CleanUp, so a second Initialize does not make one tap turn
    // the reel twice.
    if (!m_Wired) {
        m_Wired = true;
        if (UI::UIButton* up = m_TapUp.get()) up->ButtonFiredResponse.Add({this, &SlotMachineWord::ScrollOneUp});
        if (UI::UIButton* down = m_TapDown.get())
            down->ButtonFiredResponse.Add({this, &SlotMachineWord::ScrollOneDown});
        if (VehicleSelection::SwipeDetector* swipe = m_Swipe.get()) {
            swipe->SwipeBegan.Add({this, &SlotMachineWord::OnSwipeBegan});
            swipe->SwipeMoved.Add({this, &SlotMachineWord::OnSwipeMoved});
            swipe->SwipeEnded.Add({this, &SlotMachineWord::OnSwipeEnded});
            swipe->TouchEnded.Add({this, &SlotMachineWord::OnSwipeTouchEnded});
        }
    }

    if (stageNameData != nullptr) {
        auto configuration = Configurations::DynamicConfiguration::Create<SlotMachineThemeConfiguration>();
        configuration->Load();
        // The numeric value of the word type doubles as the reel index in the name data, so the
        // order of that enum matters.
        const int reel = static_cast<int>(m_WordType);
        std::vector<std::string> themed;
        float chance = 0.0f;
        if (configuration->Data) {
            stageNameData->SetConfigThemeDatas(configuration->Data->Entries);
            chance = configuration->Data->ChanceToPickThemes;
            if (const BuilderModeContext* context = CurrentBuilderContext())
                for (ThemeTray::eTrayTheme theme : context->ThemesUsed())
                    if (const auto* words = stageNameData->GetDataFromTheme(Engine::EnumToString(theme), reel))
                        themed.insert(themed.end(), words->begin(), words->end());
        }
        SetWords(std::move(themed), stageNameData->GetNamesForReel(reel), chance);
    }

    // The clip plays at speed 0 and does not advance by itself; MoveScroller sets its time and
    // samples it.
    if (Engine::Animation* animation = m_LegacyWordAnimation.get()) {
        animation->Play(START_ROTATION_ANIM_NAME);
        if (Engine::AnimationState* state = animation->GetState(START_ROTATION_ANIM_NAME)) state->setSpeed(0.0f);
    }
}

void SlotMachineWord::SetWords(std::vector<std::string> themedWords, const std::vector<std::string>& reelWords,
                               float chanceToPickThemes) {
    // Themed words go to the front of m_WordList, so every index below m_ThemedWords.size() is a
    // themed word. The forced index chosen below relies on that order.
    m_ThemedWords = std::move(themedWords);
    m_WordList = m_ThemedWords;
    m_WordList.insert(m_WordList.end(), reelWords.begin(), reelWords.end());
    const int size = static_cast<int>(m_WordList.size());
    // The result is used as an index, so the upper bound of Range has to be exclusive.
    m_WindowStart = size > 0 ? Engine::Random::Range(0, size) : 0;
    m_NormalizedTime = 0.0f;
    // A word is forced only when there are themed words. With 4 themed and 20 reel words, the
    // chance picks one of indices 0 to 3; otherwise the draw runs over all 24, themed ones
    // included. OnScrollRest puts the forced word at the centre.
    m_ForceWordIndex = !m_ThemedWords.empty();
    if (m_ForceWordIndex) {
        if (Engine::Random::value() <= chanceToPickThemes) {
            m_WordForcedIndex = Engine::Random::Range(0, static_cast<int>(m_ThemedWords.size()));
        } else {
            const std::string& word = m_WordList[static_cast<size_t>(Engine::Random::Range(0, size))];
            // A word that occurs more than once resolves to its first position, which is the
            // themed one if it is in both lists.
            m_WordForcedIndex =
                static_cast<int>(std::find(m_WordList.begin(), m_WordList.end(), word) - m_WordList.begin());
        }
    }
    RefreshTexts();
}

// The wired texts decide the number of slots; m_NumTexts stands in when there are none, so a reel
// can pick words without any text objects.
int SlotMachineWord::NumBoundedTexts() const { return m_Texts.empty() ? m_NumTexts : static_cast<int>(m_Texts.size()); }

int SlotMachineWord::CentreSlot() const {
    // The clip moves the texts up one word step over its normalised time, so
    // past the half-way point the next text stands at the centre.
    return std::min(m_SelectedTextIndex + (m_NormalizedTime >= 0.5f ? 1 : 0), NumBoundedTexts() - 1);
}

// Slots past the end of the list continue at its start, so a list shorter than the number of slots
// shows words repeatedly.
int SlotMachineWord::SlotWordIndex(int slot) const {
    return Wrap(m_WindowStart + slot, static_cast<int>(m_WordList.size()));
}

std::string SlotMachineWord::SelectedWord() const {
    if (m_WordList.empty()) return {};
    return m_WordList[static_cast<size_t>(SlotWordIndex(CentreSlot()))];
}

std::vector<std::string> SlotMachineWord::ShownWords() const {
    std::vector<std::string> words(static_cast<size_t>(NumBoundedTexts()));
    // Blank entries, one for each slot, let RefreshTexts index the result for every text even
    // without words.
    if (m_WordList.empty()) return words;
    for (int i = 0; i < NumBoundedTexts(); ++i)
        words[static_cast<size_t>(i)] = m_WordList[static_cast<size_t>(SlotWordIndex(i))];
    return words;
}

void SlotMachineWord::RefreshTexts() {
    const std::vector<std::string> words = ShownWords();
    for (size_t i = 0; i < m_Texts.size(); ++i) {
        UnsupportedLanguagesSwapper* text = m_Texts[i].get();
        if (text == nullptr) continue;
        if (text->CurrentText() != words[i]) text->UpdateText(words[i]);
        // Colour by the distance to the centre, in word steps.
        const float distance =
            std::abs(static_cast<float>(i) - static_cast<float>(m_SelectedTextIndex) - m_NormalizedTime);
        // Slots one word or more from the centre take the full off-centre colour. With selected
        // index 2 and time 0.25, slot 2 is blended by 0.25, slot 3 by 0.75, and slots 1 and 4 by
        // 1.
        const float fraction = std::clamp(distance, 0.0f, 1.0f);
        text->SetTextColor(Engine::Color::Lerp(m_CenterColor, m_OffCenterColor, fraction));
    }
}

// Moves the reel by an amount in words and carries whole words over into m_WindowStart. From 0.8,
// a move of 0.5 gives 1.3, so the window steps on by one and the time becomes 0.3; from 0.2, a
// move of -0.5 steps back by one and leaves 0.7. The loops cover moves of several words in one
// frame.
void SlotMachineWord::MoveScroller(float amount, bool playSound) {
    float t = m_NormalizedTime + amount;
    const bool hasWords = !m_WordList.empty();
    bool shifted = false;
    while (t < 0.0f) {
        --m_WindowStart;
        t += 1.0f;
        shifted = true;
    }
    // Exactly 1 is kept and not carried over, because a snap may end there. Time 1 at window w
    // centres the same word as time 0 at window w + 1.
    while (t > 1.0f) {
        ++m_WindowStart;
        t -= 1.0f;
        shifted = true;
    }
    if (hasWords) m_WindowStart = Wrap(m_WindowStart, static_cast<int>(m_WordList.size()));
    // Stored before the scale effect text is updated, since SelectedWord reads this time to find
    // the centre slot.
    m_NormalizedTime = t;
    if (shifted && playSound) PlayReelSound();
    if (shifted)
        if (UnsupportedLanguagesSwapper* effect = m_ScaleEffectText.get()) effect->UpdateText(SelectedWord());
    if (Engine::Animation* animation = m_LegacyWordAnimation.get()) {
        if (Engine::AnimationState* state = animation->GetState(START_ROTATION_ANIM_NAME)) state->setNormalizedTime(t);
        animation->Sample();
    }
    RefreshTexts();
}

// Fast scrolling can pass many words in a short time, so calls within the repeat delay of the last
// sound are dropped. A negative last time means that none has played yet.
void SlotMachineWord::PlayReelSound() {
    const float now = Engine::Time::realtimeSinceStartup();
    if (m_LastTimePlayedManualReelSFX >= 0.0f && now - m_LastTimePlayedManualReelSFX < MANUAL_REEL_SFX_REPEAT_DELAY)
        return;
    m_LastTimePlayedManualReelSFX = now;
    PlaySound(Sound::eEventType::MANUAL_NAME_REEL);
}

void SlotMachineWord::Spin() {
    // Reset here and not for arrow scrolls, so the slow-down sound plays at most once between two
    // spins.
    m_PlayedSlowDownSFX = false;
    m_CurrentScrollSpeed.reset();
    m_IsSnapping = false;
    m_IsSpin = true;
    m_NumLoops = Engine::Random::Range(2, 4);
    // The distance is a number of whole window lengths plus the reel's own extra and the bounce.
    // With 5 texts and 2 loops that is 10 words plus both extras.
    StartTargetScroll(m_SpinDelay + EASE_OUT_BOUNCE_AMOUNT + static_cast<float>(m_NumLoops * NumBoundedTexts()));
}

void SlotMachineWord::ScrollOneUp() {
    PlayReelSound();
    SetTouchesEnabled(false);
    StartTargetScroll(-(1.0f + EASE_OUT_BOUNCE_AMOUNT));
}

void SlotMachineWord::ScrollOneDown() {
    PlayReelSound();
    SetTouchesEnabled(false);
    StartTargetScroll(1.0f + EASE_OUT_BOUNCE_AMOUNT);
}

void SlotMachineWord::StartTargetScroll(float travel) {
    // The travel counts from where the reel rests (0 or 1 after a snap), so
    // an arrow always turns one word.
    m_IsSnapping = false;
    m_CurrentAnimTime = m_StartAnimTime = m_NormalizedTime;
    // Zero is not the same as no speed: a set value makes UpdateWord run the scroll. The first
    // update moves nothing and takes the first real speed from the curve.
    m_CurrentScrollSpeed = 0.0f;
    m_TargetAnimTime = m_StartAnimTime + travel;
}

void SlotMachineWord::CancelScroll() {
    m_CurrentScrollSpeed.reset();
    m_TargetAnimTime.reset();
    m_IsSnapping = false;
}

// Returns true once the target is reached. The move uses the speed set by the previous update, and
// progress is the share of the span covered, which is positive in both directions because both
// differences share a sign.
bool SlotMachineWord::RunTargetScroll(float deltaTime) {
    const float target = *m_TargetAnimTime;
    float move = *m_CurrentScrollSpeed * deltaTime;
    m_CurrentAnimTime += move;
    const float span = target - m_StartAnimTime;
    const float progress = span != 0.0f ? (m_CurrentAnimTime - m_StartAnimTime) / span : 1.0f;
    if (progress < 1.0f) {
        if (progress >= NINETY_FIVE_PERCENT && !m_PlayedSlowDownSFX) {
            m_PlayedSlowDownSFX = true;
            PlaySound(Sound::eEventType::NAME_WHEEL_SLOW_DOWN);
        }
        // The curve gives the speed by progress, not by time. The minimum keeps the reel moving
        // where the curve falls to zero, provided that it is above zero itself.
        float speed = std::max(m_SpinSpeedCurve.Evaluate(std::max(progress, 0.0f)) * m_SpinMaxSpeed, m_MinScrollSpeed);
        if (target < m_CurrentAnimTime) speed = -speed;
        m_CurrentScrollSpeed = speed;
        MoveScroller(move, false);
        return false;
    }
    // Takes back what the last step went too far, so the travel is exact for any frame time. With
    // target 3.0, a step of 0.5 that reaches 3.2 is cut to 0.3.
    move -= m_CurrentAnimTime - target;
    m_CurrentAnimTime = target;
    m_TargetAnimTime.reset();
    PlaySound(Sound::eEventType::WHEEL_SPIN_NAME_LOCK);
    MoveScroller(move, false);
    return true;
}

// Lets a released reel run out and returns true when it should rest. A speed that changes sign has
// passed zero: 0.3 slowed by 0.5 gives -0.2, which counts as rest, and OnScrollRest clears it
// before the reel could run backwards.
bool SlotMachineWord::RunMomentumScroll(float deltaTime) {
    const float speed = *m_CurrentScrollSpeed;
    MoveScroller(speed * deltaTime, m_HasSwiped);
    if (speed == 0.0f) return true;
    const float slower = speed - std::copysign(DECELERATION * deltaTime, speed);
    m_CurrentScrollSpeed = slower;
    return (slower > 0.0f) != (speed > 0.0f) || slower == 0.0f;
}

void SlotMachineWord::UpdateWord(float deltaTime) {
    // The snap comes before the scroll, so a snap that starts in this update takes its first step
    // in the next one.
    if (m_IsSnapping) AdvanceSnap(deltaTime);
    if (m_CurrentScrollSpeed) {
        const bool rest = m_TargetAnimTime ? RunTargetScroll(deltaTime) : RunMomentumScroll(deltaTime);
        if (rest) OnScrollRest();
    }
    RefreshTexts();
}

void SlotMachineWord::OnScrollRest() {
    m_HasSwiped = false;
    m_CurrentScrollSpeed.reset();
    if (m_ForceWordIndex && !m_WordList.empty()) {
        // The window is placed so that the forced word stands at the centre
        // once the snap has come to its whole word.
        const int centre =
            std::min(m_SelectedTextIndex + (std::nearbyint(m_NormalizedTime) >= 1.0f ? 1 : 0), NumBoundedTexts() - 1);
        // With selected index 2, time 0.1, 10 words and forced index 1, the window starts at -1,
        // wrapped to 9, and slot 2 shows word 11 % 10 = 1. The rounding must match StartSnap, or
        // the word beside the forced one would end at the centre.
        m_WindowStart = Wrap(m_WordForcedIndex - centre, static_cast<int>(m_WordList.size()));
    }
    // Cleared at the first rest, so later scrolls stop wherever the player leaves them.
    m_ForceWordIndex = false;
    StartSnap();
}

void SlotMachineWord::StartSnap() {
    m_IsSnapping = true;
    // m_SnapValue remembers the value applied last, because AdvanceSnap moves the reel by
    // differences.
    m_SnapFrom = m_SnapValue = m_NormalizedTime;
    m_SnapTo = std::nearbyint(m_NormalizedTime);  // halves to the even whole number
    m_SnapElapsed = 0.0f;
}

void SlotMachineWord::AdvanceSnap(float deltaTime) {
    m_SnapElapsed = std::min(m_SnapElapsed + deltaTime, SNAP_DURATION);
    const float eased = Engine::Tweening::Easing::Evaluate(Engine::Tweening::Ease::OutBack, m_SnapElapsed,
                                                           SNAP_DURATION, SNAP_OVERSHOOT);
    const float value = m_SnapElapsed >= SNAP_DURATION ? m_SnapTo : m_SnapFrom + (m_SnapTo - m_SnapFrom) * eased;
    // The easing overshoots its end, so the value can pass 0 or 1 for a while. Moving by the
    // difference lets MoveScroller shift the window there and shift it back on the return; setting
    // the time directly would leave the 0 to 1 range.
    MoveScroller(value - m_SnapValue, false);
    m_SnapValue = value;
    if (m_SnapElapsed < SNAP_DURATION) return;
    // Rounding leaves the clip a hair off its end: rest on the whole word.
    m_NormalizedTime = std::round(m_NormalizedTime);
    MoveScroller(0.0f, false);
    m_IsSnapping = false;
    SetTouchesEnabled(true);
    // After a spin the machine plays this effect for the three reels together, so here it is meant
    // for arrows and swipes.
    if (!m_IsSpin) PlayScaleEffect();
    m_IsSpin = false;
    // Called last, when the snap is over, because the machine's handler asks whether any reel is
    // still busy.
    if (m_OnScrollSnapped) m_OnScrollSnapped();
}

void SlotMachineWord::SetTouchesEnabled(bool enabled) {
    m_TouchesEnabled = enabled;
    if (UI::UIButton* up = m_TapUp.get()) up->gameObject()->SetActive(enabled);
    if (UI::UIButton* down = m_TapDown.get()) down->gameObject()->SetActive(enabled);
    if (VehicleSelection::SwipeDetector* swipe = m_Swipe.get()) swipe->SetIsActive(enabled);
}

void SlotMachineWord::PlayScaleEffect() {
    ++m_ScaleEffectsPlayed;
    if (UnsupportedLanguagesSwapper* effect = m_ScaleEffectText.get()) effect->UpdateText(SelectedWord());
}

// A finger on the reel stops its run-out or snap, so the reel can follow the drag.
void SlotMachineWord::OnSwipeBegan(const Input::TouchEvent& /*touch*/) {
    m_CurrentScrollSpeed.reset();
    m_IsSnapping = false;
}

void SlotMachineWord::OnSwipeMoved(const Input::TouchEvent& /*touch*/, Engine::Vector2 delta) {
    if (m_TargetAnimTime) return;  // a spin or an arrow is turning the reel
    m_HasSwiped = true;
    // The ratio turns the finger's distance into words and must not be 0. With a ratio of 0.1, a
    // delta of -0.05 moves the reel on by half a word.
    MoveScroller(-delta.y / m_ViewportToAnimRatio, true);
}

void SlotMachineWord::OnSwipeEnded(const Input::TouchEvent& /*touch*/, Engine::Vector2 momentum) {
    if (m_TargetAnimTime) return;
    // A momentum of 0 still sets a speed, so the next update ends the scroll and snaps the reel to
    // a whole word.
    m_CurrentScrollSpeed = -momentum.y / m_ViewportToAnimRatio * MOMENTUM;
}

void SlotMachineWord::OnSwipeTouchEnded(const Input::TouchEvent& /*touch*/) {
    // A cancelled swipe still comes to rest on a whole word.
    if (!m_CurrentScrollSpeed && !IsBusy() && m_HasSwiped) OnScrollRest();
}

void SlotMachineWord::CleanUp() {
    CancelScroll();
    if (m_Wired) {
        m_Wired = false;
        if (UI::UIButton* up = m_TapUp.get()) up->ButtonFiredResponse.Remove({this, &SlotMachineWord::ScrollOneUp});
        if (UI::UIButton* down = m_TapDown.get())
            down->ButtonFiredResponse.Remove({this, &SlotMachineWord::ScrollOneDown});
        if (VehicleSelection::SwipeDetector* swipe = m_Swipe.get()) {
            swipe->SwipeBegan.Remove({this, &SlotMachineWord::OnSwipeBegan});
            swipe->SwipeMoved.Remove({this, &SlotMachineWord::OnSwipeMoved});
            swipe->SwipeEnded.Remove({this, &SlotMachineWord::OnSwipeEnded});
            swipe->TouchEnded.Remove({this, &SlotMachineWord::OnSwipeTouchEnded});
        }
    }
    // The callback captures the machine, so it is dropped here together with the handlers.
    m_OnScrollSnapped = nullptr;
}

void SlotMachineWord::DescribeFields(Engine::FieldTable<SlotMachineWord>& f) {
    f.Field("m_WordType", &SlotMachineWord::m_WordType);
    f.Field("m_LegacyWordAnimation", &SlotMachineWord::m_LegacyWordAnimation);
    f.Field("m_Texts", &SlotMachineWord::m_Texts);
    f.Field("m_SelectedText", &SlotMachineWord::m_SelectedText);
    f.Field("m_TapUp", &SlotMachineWord::m_TapUp);
    f.Field("m_TapDown", &SlotMachineWord::m_TapDown);
    f.Field("m_Swipe", &SlotMachineWord::m_Swipe);
    f.Field("m_SpinSpeedCurve", &SlotMachineWord::m_SpinSpeedCurve);
    f.Field("m_SpinMaxSpeed", &SlotMachineWord::m_SpinMaxSpeed);
    f.Field("m_MinScrollSpeed", &SlotMachineWord::m_MinScrollSpeed);
    f.Field("m_CenterColor", &SlotMachineWord::m_CenterColor);
    f.Field("m_OffCenterColor", &SlotMachineWord::m_OffCenterColor);
    f.Field("m_ScaleEffectText", &SlotMachineWord::m_ScaleEffectText);
    f.Field("m_ViewportToAnimRatio", &SlotMachineWord::m_ViewportToAnimRatio);
    // Both counts give way to the wired texts: m_NumTexts is read when m_Texts is empty, and
    // Initialize replaces m_SelectedTextIndex when it is not.
    f.Field("m_NumTexts", &SlotMachineWord::m_NumTexts);
    f.Field("m_SelectedTextIndex", &SlotMachineWord::m_SelectedTextIndex);
}

// --- The machine ----------------------------------------------------------------------

SlotMachineWord* NameSlotMachine::Reel(int index) const {
    switch (index) {
        case 0:
            return m_FirstWord.get();
        case 1:
            return m_SecondWord.get();
        case 2:
            return m_ThirdWord.get();
        default:
            return nullptr;
    }
}

void NameSlotMachine::SetReels(SlotMachineWord* first, SlotMachineWord* second, SlotMachineWord* third) {
    m_FirstWord = first;
    m_SecondWord = second;
    m_ThirdWord = third;
}

// Pair each call with CleanUp, since the spin button's handler is added every time. The reels get
// 0, 1 and 2 times m_SlotDelay as extra travel, so with a positive value the later ones have
// further to turn. A name that is already set prevents the opening spin.
void NameSlotMachine::Initialize(std::function<void()> onSpinStart, std::function<void()> onSpinStop) {
    m_OnSpin = std::move(onSpinStart);
    m_OnFullNameSet = std::move(onSpinStop);
    if (UI::UIButton* spin = m_SpinButton.get())
        spin->ButtonFiredResponse.Add({this, &NameSlotMachine::GenerateNewName});
    for (int i = 0; i < 3; ++i)
        if (SlotMachineWord* reel = Reel(i))
            reel->Initialize(
                m_SlotDelay * static_cast<float>(i), [this] { OnScrollSnapped(); }, m_StageNameData.get());
    m_Initialized = true;
    if (m_FullMapName.empty()) GenerateNewName();
}

void NameSlotMachine::GenerateNewName() {
    PlaySound(Sound::eEventType::START_LOOP_NAME_WHEEL_SPIN);
    if (UI::UIButton* spin = m_SpinButton.get()) spin->SetEnabled(false);
    m_IsSpinning = true;
    // Touch handling goes off for the whole game, not just for the reels. UpdateSlotMachine turns
    // it on again when the spin ends, and CleanUp does so if the spin is cut short.
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(false);
    for (int i = 0; i < 3; ++i)
        if (SlotMachineWord* reel = Reel(i)) reel->Spin();
    if (m_OnSpin) m_OnSpin();
}

bool NameSlotMachine::AnyReelBusy() const {
    for (int i = 0; i < 3; ++i)
        if (const SlotMachineWord* reel = Reel(i); reel != nullptr && reel->IsBusy()) return true;
    return false;
}

// Runs after each reel's snap, but goes on only for the last one to finish. The name is empty
// until the first spin completes, so that spin sends no edit event, while later spins and
// single-reel scrolls do.
void NameSlotMachine::OnScrollSnapped() {
    if (AnyReelBusy()) return;
    if (!m_FullMapName.empty()) {
        NameSlotMachineEditGameEvent edited;
        Utilities::GameEventDispatcher::DispatchEvent(edited);
    }
    RefreshText();
}

// Both spaces are added even when a reel is absent or has no word, so the name is not empty after
// the first call.
void NameSlotMachine::RefreshText() {
    std::string name;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) name.push_back(' ');
        if (const SlotMachineWord* reel = Reel(i)) name.append(reel->SelectedWord());
    }
    m_FullMapName = std::move(name);
}

// Passes the world heights of the two markers to the font materials, which clip the words outside
// them. Running it in each update keeps the clipping right while the panel moves.
void NameSlotMachine::UpdateClipWindow() {
    const Engine::Transform* top = m_TopClip.get();
    const Engine::Transform* bottom = m_BottomClip.get();
    if (top == nullptr || bottom == nullptr) return;
    const float topY = top->position().y;
    const float bottomY = bottom->position().y;
    if (m_FontClipMaterial) {
        m_FontClipMaterial->SetFloat(CLIP_MIN_SHADER_PROP_NAME, bottomY);
        m_FontClipMaterial->SetFloat(CLIP_MAX_SHADER_PROP_NAME, topY);
    }
    if (m_ProFontClipMaterial) m_ProFontClipMaterial->SetVector("_ClipRect", {0.0f, bottomY, 0.0f, topY});
}

void NameSlotMachine::UpdateSlotMachine(float deltaTime) {
    if (!m_Initialized) return;
    UpdateClipWindow();
    for (int i = 0; i < 3; ++i)
        if (SlotMachineWord* reel = Reel(i)) reel->UpdateWord(deltaTime);
    // A scroll of a single reel stops here, as OnScrollSnapped has already renewed the name. What
    // follows runs once, when the last reel of a spin has come to rest.
    if (!m_IsSpinning || AnyReelBusy()) return;
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(true);
    // Has to precede the callback, so that it finds the new name.
    RefreshText();
    if (m_OnFullNameSet) m_OnFullNameSet();
    if (UI::UIButton* spin = m_SpinButton.get()) spin->SetEnabled(true);
    for (int i = 0; i < 3; ++i)
        if (SlotMachineWord* reel = Reel(i)) reel->PlayScaleEffect();
    PlaySound(Sound::eEventType::WHEEL_NAME_SPARKLES);
    m_IsSpinning = false;
}

void NameSlotMachine::Update() { UpdateSlotMachine(Engine::Time::deltaTime()); }

void NameSlotMachine::CleanUp() {
    if (UI::UIButton* spin = m_SpinButton.get())
        spin->ButtonFiredResponse.Remove({this, &NameSlotMachine::GenerateNewName});
    for (int i = 0; i < 3; ++i)
        if (SlotMachineWord* reel = Reel(i)) reel->CleanUp();
    // Leaving in the middle of a spin must give touch handling back, or it would stay off after
    // the machine is gone. m_FullMapName is kept, so a later Initialize does not spin by itself
    // once a name was made.
    if (m_IsSpinning && !Input::TouchManager::IsInstanceNull())
        Input::TouchManager::Instance()->SetIsHandlingTouches(true);
    m_IsSpinning = false;
    m_Initialized = false;
    m_OnSpin = nullptr;
    m_OnFullNameSet = nullptr;
}

void NameSlotMachine::DescribeFields(Engine::FieldTable<NameSlotMachine>& f) {
    f.Field("m_SpinButton", &NameSlotMachine::m_SpinButton);
    f.Field("m_FirstWord", &NameSlotMachine::m_FirstWord);
    f.Field("m_SecondWord", &NameSlotMachine::m_SecondWord);
    f.Field("m_ThirdWord", &NameSlotMachine::m_ThirdWord);
    f.Field("m_SpinDuration", &NameSlotMachine::m_SpinDuration);
    f.Field("m_SlotDelay", &NameSlotMachine::m_SlotDelay);
    f.Field("m_TopClip", &NameSlotMachine::m_TopClip);
    f.Field("m_BottomClip", &NameSlotMachine::m_BottomClip);
    f.Field("m_FontClipMaterial", &NameSlotMachine::m_FontClipMaterial);
    f.Field("m_ProFontClipMaterial", &NameSlotMachine::m_ProFontClipMaterial);
    f.Field("m_StageNameData", &NameSlotMachine::m_StageNameData);
    f.Field("m_FullMapName", &NameSlotMachine::m_FullMapName);
}

}  // namespace Tamsel::Racing::SlotMachine
