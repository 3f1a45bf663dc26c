// The idle hints of buttons: the punch and its interval, what presses and
// releases do to it, the allowed-touch list, and the pulse-ring hint with
// its blinking highlight.
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/motion/Tweens.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/framework/effects/PulsingSprite.h"
#include "game/framework/effects/PulsingSpriteUIButtonEffects.h"
#include "tests/framework/flow_ui/buttons/ButtonTestScreen.h"

namespace {

using namespace ButtonTesting;
using Engine::GameObject;
using Engine::TouchPhase;
using Engine::Vector3;
using Tamsel::Racing::HintUIButtonEffect;
using Tamsel::Racing::PulsingSprite;
using Tamsel::Racing::PulsingSpriteUIButtonEffects;

// Drives the idle hints frame by frame and reads them from outside, through the button's scale,
// the interval timer and the active flags of the rings and the highlight. The first fixture builds
// on the button screen, which supplies the touch manager and the scripted fingers. AddHint puts a
// configured effect on a button, and the test then starts the hint and moves time on. The second
// fixture inherits the first and wires a ring hint with two rings, a highlight and the visual that
// alternates with it. An effect does not hint until StartIdleHint is called.
constexpr float kHintFrame = 0.125f;  // exact in binary, so intervals land on frames

class ButtonHintTest : public ButtonScreenTest {
protected:
    void SetUp() override {
        ButtonScreenTest::SetUp();
        Tamsel::Racing::RegisterGameFrameworkTypes();
    }

    /// An effect added to the button's node while it sleeps, so it wakes configured.
    template <typename T>
    T* AddHint(UIButton* button, float interval) {
        GameObject* go = button->gameObject();
        // On an active node AddComponent would wake the effect at once, before its interval is
        // set.
        go->SetActive(false);
        T* effect = go->AddComponent<T>();
        effect->m_IdleHintTimeInterval = interval;
        // Waking only prepares the effect. The caller still has to call StartIdleHint, after any
        // other settings such as SetRepeating.
        go->SetActive(true);
        return effect;
    }

    /// Whether the punch is playing: the node is off its resting scale.
    static bool Punching(const UIButton* button) { return button->transform()->localScale() != Vector3(1, 1, 1); }
};

TEST_F(ButtonHintTest, HintPunchesNowAndAgainAfterEachInterval) {
    UIButton* button = MakeButton("Play", {0, 0, 0});
    auto* hint = AddHint<HintUIButtonEffect>(button, 2.0f);
    hint->StartIdleHint();
    // The first punch belongs to the start itself and does not wait for the interval, so one frame
    // is enough to move the scale.
    Frame(kHintFrame);
    EXPECT_TRUE(Punching(button));
    // Only x and z move, so Punching has to compare the whole vector. A look at y alone would miss
    // the punch.
    EXPECT_EQ(button->transform()->localScale().y, 1.0f) << "the punch is (2.5, 0, 2.5)";
    // With the first frame this makes 9 frames, 1.125 s, so the 1 s punch is over while the 2 s
    // interval still runs.
    Frames(8, kHintFrame);  // the punch lasts a second
    EXPECT_FALSE(Punching(button));
    EXPECT_FALSE(hint->IdleHintSequence().IsActive());

    Frames(6, kHintFrame);  // 1.875 s
    EXPECT_FALSE(Punching(button));
    // 17 frames in all, 2.125 s. The interval ends at 2 s, and the extra frame gives the new punch
    // time to leave the resting scale.
    Frames(2, kHintFrame);  // past 2 s: the next hint
    EXPECT_TRUE(Punching(button));
    // The timer is running again during the second punch, so the hint goes on repeating until it
    // is stopped.
    EXPECT_TRUE(hint->IdleHintTimer().IsStarted());

    // Stopped in the middle of a punch. The scale must be back at rest at once, since no frame
    // runs before the check.
    hint->StopIdleHint();
    EXPECT_FALSE(Punching(button)) << "stopping completes the punch at rest";
    EXPECT_FALSE(hint->IdleHintTimer().IsStarted());
    // 40 frames are 5 s, two and a half intervals of 2 s.
    Frames(40, kHintFrame);
    EXPECT_FALSE(Punching(button));
}

TEST_F(ButtonHintTest, PressStopsTheHintAndReleaseWaitsTheWholeIntervalAgain) {
    UIButton* button = MakeButton("Play", {0, 0, 0});
    auto* hint = AddHint<HintUIButtonEffect>(button, 2.0f);
    hint->StartIdleHint();
    // 0.25 s into the 1 s punch, so the press lands while the scale is off rest.
    Frames(2, kHintFrame);
    ASSERT_TRUE(Punching(button));

    Play({{Finger(0, Pixel(0, 0))}});  // pressed during the punch
    EXPECT_FALSE(Punching(button)) << "the hint stops at rest";
    EXPECT_TRUE(hint->IdleHintTimer().IsPaused());
    // Noted only after the press has paused the timer, so the long hold below can be compared with
    // a value that should not move.
    const float left = hint->IdleHintTimer().TimeLeft();
    Play(
        std::vector<Fingers>(30, {Finger(0, Pixel(0, 0), TouchPhase::Stationary)}));  // held: the interval stands still
    EXPECT_FALSE(Punching(button));
    EXPECT_FLOAT_EQ(hint->IdleHintTimer().TimeLeft(), left);

    // Leaving the button counts as a release although the finger is still down. The timer resumes
    // with the full 2 s instead of the time noted in left.
    Play({{Finger(0, Pixel(3, 0))}});  // off the button: up, the whole interval again
    EXPECT_FALSE(hint->IdleHintTimer().IsPaused());
    // The tolerance leaves room for the little time that may pass within the frame of the release.
    EXPECT_NEAR(hint->IdleHintTimer().TimeLeft(), 2.0f, 0.02f);
    Play({{Finger(0, Pixel(3, 0), TouchPhase::Ended)}});
    // 13 frames are 1.625 s, still short of the 2 s interval.
    Frames(13, kHintFrame);
    EXPECT_FALSE(Punching(button)) << "not after what was left before the press";
    // 16 frames since the finger was lifted make 2 s, so the restarted interval has run out and
    // the next punch plays.
    Frames(3, kHintFrame);
    EXPECT_TRUE(Punching(button)) << "after the whole interval";
}

TEST_F(ButtonHintTest, SingleHintDoesNotRepeatUntilStoppedAndTheIntervalHoldsDuringThePause) {
    UIButton* button = MakeButton("Play", {0, 0, 0});
    auto* hint = AddHint<HintUIButtonEffect>(button, 1.0f);
    // Must come before the start. With repeating off, StartIdleHint plays its punch but leaves the
    // interval timer unstarted.
    hint->SetRepeating(false);
    hint->StartIdleHint();
    EXPECT_FALSE(hint->IdleHintTimer().IsStarted());
    // 5 s is five times the interval, and the single punch has long ended.
    Frames(40, kHintFrame);
    EXPECT_FALSE(Punching(button));
    // Stopping also resets the repeating flag, so a single hint has to be asked for again before
    // each start.
    hint->StopIdleHint();
    EXPECT_TRUE(hint->Repeating()) << "stopping restores repeating";

    hint->StartIdleHint();
    // Four frames take 0.5 s off the 1 s interval.
    Frames(4, kHintFrame);
    EXPECT_FLOAT_EQ(hint->IdleHintTimer().TimeLeft(), 0.5f);
    Tamsel::Pausing::PauseManager::Instance().Pause();
    // 2 s of frames, twice the whole interval. A timer that ignored the pause would have run out.
    Frames(16, kHintFrame);
    EXPECT_FLOAT_EQ(hint->IdleHintTimer().TimeLeft(), 0.5f) << "the interval stands still during the global pause";
    Tamsel::Pausing::PauseManager::Instance().Resume();
    // The interval goes on from where it stood: 0.5 s less three frames of 0.125 s leaves 0.125 s.
    Frames(3, kHintFrame);
    EXPECT_FLOAT_EQ(hint->IdleHintTimer().TimeLeft(), 0.125f);
}

TEST_F(ButtonHintTest, AllowableTouchesListTheButtonsHandlerOnlyWithAManager) {
    UIButton* button = MakeButton("Play", {0, 0, 0});
    auto* hint = AddHint<HintUIButtonEffect>(button, 1.0f);
    // The list is compared with this pointer below, so it must be a real handler for the
    // comparison to mean anything.
    ASSERT_NE(button->TouchHandler(), nullptr);
    hint->AddToAllowableTouches();
    EXPECT_EQ(manager->AllowedTouchHandlers(), std::vector<Tamsel::Input::TouchHandler*>{button->TouchHandler()});
    hint->RemoveFromAllowableTouches();
    EXPECT_TRUE(manager->AllowedTouchHandlers().empty());

    // Without a button on its node, or without a manager, nothing happens.
    auto* loose = GameObject::Create("Loose")->AddComponent<HintUIButtonEffect>();
    // The effect finds the handler through the button on its own node. This node has none, so the
    // list stays as it was.
    loose->AddToAllowableTouches();
    EXPECT_TRUE(manager->AllowedTouchHandlers().empty());
    // Destroyed at once and not at the end of the frame, so the very next call already runs
    // without a manager.
    Engine::Object::DestroyImmediate(manager->gameObject());
    ASSERT_TRUE(TouchManager::IsInstanceNull());
    hint->AddToAllowableTouches();
    EXPECT_TRUE(TouchManager::IsInstanceNull()) << "no manager is made for it";
}

// --- pulse rings and the blinking highlight ------------------------------------------

class PulseRingHintTest : public ButtonHintTest {
protected:
    // The ring and its sprite sit on separate nodes. The ring's own node can stay active while its
    // sprite is hidden.
    PulsingSprite* Ring(GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name, parent->transform());
        auto* pulse = go->AddComponent<PulsingSprite>();
        pulse->m_PulseSprite = Sprite(go, std::string(name) + "Sprite", "Button_Up");
        return pulse;
    }
    // Reads the sprite node's own flag, which does not depend on whether its parents are active.
    static bool Visible(const PulsingSprite* ring) { return ring->m_PulseSprite->gameObject()->activeSelf(); }

    void SetUp() override {
        ButtonHintTest::SetUp();
        button = MakeButton("Mode", {0, 0, 0});
        GameObject* go = button->gameObject();
        // The button sleeps until every reference is set, so the effect and both rings wake
        // together and fully wired.
        go->SetActive(false);
        highlight = GameObject::Create("Highlight", go->transform());
        onVisual = GameObject::Create("OnVisual", go->transform());
        first = Ring(go, "RingA");
        second = Ring(go, "RingB");
        hint = go->AddComponent<PulsingSpriteUIButtonEffects>();
        hint->m_IdleHintTimeInterval = 4.0f;
        // The highlight and the on-visual are shown in turn: whenever one is active, the other is
        // not.
        hint->m_CustomEffectObject = highlight;
        hint->m_OptionalButtonOnVisualObject = onVisual;
        hint->m_PulsingSprite1 = first;
        hint->m_PulsingSprite2 = second;
        // Waking puts everything into the stopped state: highlight and rings hidden, on-visual
        // shown.
        go->SetActive(true);
    }

    UIButton* button = nullptr;
    GameObject* highlight = nullptr;
    GameObject* onVisual = nullptr;
    PulsingSprite* first = nullptr;
    PulsingSprite* second = nullptr;
    PulsingSpriteUIButtonEffects* hint = nullptr;
};

TEST_F(PulseRingHintTest, CreationStopsEverythingAndTheRingsPlayApartWithABlinkingHighlight) {
    EXPECT_FALSE(highlight->activeSelf());
    EXPECT_TRUE(onVisual->activeSelf());
    EXPECT_FALSE(Visible(first));
    EXPECT_FALSE(Visible(second));

    hint->StartIdleHint();
    // At 0.125 s only the first ring plays, because the second waits 0.35 s. The highlight
    // switches every 0.25 s: on until 0.25 s, off until 0.5 s, then on again.
    Frame(0.125f);
    EXPECT_TRUE(highlight->activeSelf()) << "the blinking starts on";
    EXPECT_FALSE(onVisual->activeSelf());
    EXPECT_TRUE(Visible(first));
    EXPECT_FALSE(Visible(second));
    Frames(2, 0.125f);  // 0.375 s: the second ring followed at 0.35 s
    EXPECT_TRUE(Visible(second));
    EXPECT_FALSE(highlight->activeSelf()) << "off after 0.25 s";
    EXPECT_TRUE(onVisual->activeSelf());
    Frames(2, 0.125f);  // 0.625 s
    EXPECT_TRUE(highlight->activeSelf()) << "and on again";
    EXPECT_FALSE(button->transform()->localScale() != Vector3(1, 1, 1)) << "no punch";
}

TEST_F(PulseRingHintTest, ShortBlinkingEndsAfterThreeAndIsNotReplayedByLaterIntervals) {
    // Set before the start, which is when the hint chooses between three blinks and endless ones.
    hint->SetToggleVisualOnOffShortLoop(true);
    hint->StartIdleHint();
    int turnedOn = 0;
    // Starts as true so that the first blink, already on after the first frame, is not counted.
    // Three blinks therefore give a count of 2.
    bool wasOn = true;
    for (int i = 0; i < 64; ++i) {  // 8 s: two intervals
        Frame(0.125f);
        // Counts changes from off to on. A blink phase of 0.25 s spans two frames, so sampling
        // once a frame misses none.
        if (highlight->activeSelf() && !wasOn) ++turnedOn;
        wasOn = highlight->activeSelf();
    }
    EXPECT_EQ(turnedOn, 2) << "three blinks, the first at the start";
    EXPECT_FALSE(highlight->activeSelf());
    // Either sign is enough, since a ring's sprite may be hidden at some moments of its sequence.
    EXPECT_TRUE(first->AnimationSequence().IsActive() || Visible(first)) << "the rings replay every interval";

    // Stopping drops the held blinking; the next start blinks endlessly again.
    hint->StopIdleHint();
    EXPECT_FALSE(Visible(first));
    EXPECT_FALSE(Visible(second));
    // The short loop is not set again here, so this start uses the default endless blinking.
    hint->StartIdleHint();
    Frames(40, 0.125f);  // 5 s: well past three blinks
    int later = 0;
    wasOn = highlight->activeSelf();
    // 1 s holds two full on-off cycles of 0.5 s, so at least one switch to on falls inside it,
    // wherever in the cycle the loop begins.
    for (int i = 0; i < 8; ++i) {
        Frame(0.125f);
        if (highlight->activeSelf() && !wasOn) ++later;
        wasOn = highlight->activeSelf();
    }
    EXPECT_GE(later, 1);
}

TEST_F(PulseRingHintTest, DestroyingTheButtonKillsEverySequence) {
    hint->StartIdleHint();
    // 0.375 s is past the second ring's delay, so both rings and the blinking are under way when
    // the button goes.
    Frames(3, 0.125f);
    Engine::Object::DestroyImmediate(button->gameObject());
    Frames(8, 0.125f);  // nothing left refers to the destroyed effect
    // The count covers the whole engine, so no other tween may be running in this test.
    EXPECT_EQ(Engine::Tweening::Tweens::TotalActiveTweens(), 0);
}

}  // namespace
