// The animated sprite over the authored atlas "UI/Atlases/HudIcons" (Star,
// Heart, Arrow): each wrap mode's frame sequence at the clip's speed, frame
// events, start and end reports, requests that cannot play, playback object
// reuse, the global pause and the authored clip set.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Screen.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/flow_ui/sprites/SpriteTypes.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"
#include "framework/flow_ui/sprites/animations/TamselAnimatedSprite.h"
#include "framework/flow_ui/sprites/animations/TamselAnimatedSpritePauseHandler.h"
#include "framework/flow_ui/sprites/animations/TamselSpriteAnimationData.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Sprites;
using namespace Tamsel::Sprites::Animations;
using Mode = TamselSpriteAnimationWrapMode;

// 0.125 s a frame: a clip at 4 frames per second moves half a frame each update.
constexpr float kDt = 0.125f;

// Every test drives one sprite with one data component on the same object, and reads results
// through the log and the shown frame numbers. Time moves only when a test calls Frame, so each
// expected row can be worked out by hand from the clip's speed.
class TamselAnimatedSpriteTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterSpriteTypes();
        // The screen scale is the density divided by 132, so this value gives a scale of exactly 1
        // and keeps the tests independent of the machine's display.
        Engine::Screen::setDpi(132.0f);
        atlas = Engine::Content::LoadAsset<TamselSpriteAtlasData>("UI/Atlases/HudIcons");
        ASSERT_TRUE(atlas);
        // The data starts without clips and is not yet handed to the sprite. AddClip does that, so
        // a test has to add a clip before it plays one.
        Engine::GameObject* object = Engine::GameObject::Create("Animated");
        data = object->AddComponent<TamselSpriteAnimationData>();
        sprite = object->AddComponent<TamselAnimatedSprite>();
        // The three callbacks write to one shared log, so a single comparison checks the order of
        // starts, events and ends as well as their number. The id is the clip's index, which makes
        // the first clip of a test "start 0".
        sprite->AnimationStarted = [this](TamselAnimatedSprite*, int id) {
            log.push_back("start " + std::to_string(id));
        };
        sprite->AnimationComplete = [this](TamselAnimatedSprite*, int id) {
            log.push_back("end " + std::to_string(id));
        };
        sprite->AnimationEvent = [this](TamselAnimatedSprite*, const TamselSpriteAnimationClip* clip,
                                        const TamselSpriteAnimationFrame* frame, int number) {
            log.push_back("event " + clip->ClipName() + " " + std::to_string(number) + " " + frame->EventInfo());
        };
    }

    /// Adds a clip of `frames` frames cycling through the atlas's images;
    /// the frames listed in `events` raise an event named "e<frame>".
    int AddClip(const std::string& name, Mode mode, int frames, float fps = 4.0f, std::vector<int> events = {}) {
        TamselSpriteAnimationClip clip;
        clip.SetClipName(name);
        clip.SetCurrentWrapMode(mode);
        clip.SetFPS(fps);
        for (int i = 0; i < frames; ++i) {
            // The atlas has three images, so frame 3 of a four-frame clip shows Star again. Tests
            // that need to tell such frames apart compare frame numbers, not image names.
            TamselSpriteAnimationFrame frame(atlas, i % atlas->SpriteCount());
            for (int e : events)
                if (e == i) {
                    frame.SetTriggerEvent(true);
                    // Appended: g++ 12 at -O2 falsely warns of an overlap on "e" + text.
                    frame.SetEventInfo(std::string("e").append(std::to_string(i)));
                }
            clip.ClipFrames().push_back(frame);
        }
        data->AnimationClips().push_back(clip);
        // The data is handed over again after each added clip, and the returned id is the index of
        // the clip just appended, counted from 0.
        sprite->SetAnimationData(data);
        return data->ClipCount() - 1;
    }

    // Gives the frame number the playback object showed last, -1 after a stop, and -2 when the
    // sprite has no playback object yet. The two negative values keep "stopped" and "never played"
    // apart.
    int Shown() const { return sprite->CurrentBehaviour() ? sprite->CurrentBehaviour()->PreviousFrame : -2; }

    /// The frame shown after each of `updates` frames.
    std::vector<int> Run(int updates, float dt = kDt) {
        // The frame is read after each update, so the start frame shown by the play call itself is
        // not in the result. The first entry already belongs to a time one step past the start.
        std::vector<int> shown;
        for (int i = 0; i < updates; ++i) {
            Frame(dt);
            shown.push_back(Shown());
        }
        return shown;
    }

    std::shared_ptr<TamselSpriteAtlasData> atlas;
    TamselSpriteAnimationData* data = nullptr;
    TamselAnimatedSprite* sprite = nullptr;
    // Holds one line per report in the order raised. A test that plays twice clears it in between.
    std::vector<std::string> log;
};

// Clip time counts in frames: 4 frames per second times 0.125 s adds 0.5 an update, and the whole
// part modulo 4 is the frame shown. Update 7 is at 3.5 and shows 3, update 8 reaches 4.0 and shows
// 0, update 10 is at 5.0 and shows 1.
TEST_F(TamselAnimatedSpriteTest, LoopWrapsAtTheClipsSpeedAndSwitchesTheImage) {
    const int clip = AddClip("Loop", Mode::Loop, 4);
    sprite->Play(clip);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(Run(10), (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 0, 0, 1}));
    EXPECT_EQ(sprite->CurrentSprite(), "Heart") << "frame 1 shows the atlas's second image";
    EXPECT_TRUE(sprite->IsPlaying());

    // Playing the same clip again starts its time from 0. With 4 frames the times 0.5, 1, 1.5 and
    // 2 have the whole parts 0, 1, 1 and 2, which mirror to 3, 2, 2 and 1.
    sprite->Play(clip, true);
    EXPECT_EQ(Run(4), (std::vector<int>{3, 2, 2, 1})) << "reversed: N - 1 - frame";
    EXPECT_TRUE(sprite->IsReverse());
}

TEST_F(TamselAnimatedSpriteTest, LoopAtASixtiethOfASecondAdvancesPartFramesPerUpdate) {
    sprite->Play(AddClip("Loop", Mode::Loop, 4, 24.0f));
    // Fourteen updates of 0.4 come to 5.6 frames, which is one full round of four and 1.6 into the
    // next. The end lies well away from a frame border, so the last value can be checked exactly
    // despite rounding.
    const std::vector<int> shown = Run(14, 1.0f / 60.0f);
    // 0.4 frames an update; the exact update of each change may vary by a
    // rounding step, the order and the holding may not.
    std::vector<int> distinct;
    // Collapses runs of equal neighbours only. A frame that comes back later, such as 0 after the
    // wrap, is kept, so a skipped or reversed frame would still show in the list.
    for (int f : shown)
        if (distinct.empty() || distinct.back() != f) distinct.push_back(f);
    EXPECT_EQ(distinct, (std::vector<int>{0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 1);
}

// One round of 5 frames is 2 * (5 - 1) = 8 long: 0 1 2 3 4 3 2 1. Each frame lasts two updates,
// the end frames included. Update 16 is at time 8 and shows 0 again, and update 20 is at time 10,
// which is 2 into the second round.
TEST_F(TamselAnimatedSpriteTest, PingPongTurnsWithoutRepeatingTheEndFrames) {
    sprite->Play(AddClip("Bounce", Mode::PingPong, 5));
    EXPECT_EQ(Run(20), (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0, 1, 1, 2}));
    EXPECT_TRUE(sprite->IsPlaying());
    // Turning round and starting a new round are not reports; an endless mode logs its start and
    // nothing else.
    EXPECT_EQ(log, (std::vector<std::string>{"start 0"}));
}

TEST_F(TamselAnimatedSpriteTest, PingPongOnceEndsOnTheFirstFrameAfterComingBack) {
    const int clip = AddClip("BounceOnce", Mode::PingPongOnce, 5);
    sprite->Play(clip);
    // Update 16 is at time 8, back on frame 0, and the clip still counts as playing. The end comes
    // within the next two updates, so frame 0 is seen before the clip is dropped.
    EXPECT_EQ(Run(16), (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 2, 2, 1, 1, 0}));
    EXPECT_TRUE(sprite->IsPlaying());
    Run(2);
    EXPECT_EQ(sprite->CurrentSprite(), "Star") << "frame 0 is shown at the end";
    EXPECT_FALSE(sprite->IsPlaying());
    // A clip that ran out is released by the sprite, unlike one ended by Stop, which stays
    // current.
    EXPECT_EQ(sprite->CurrentClip(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"start 0", "end 0"}));
}

// The two directions end at different times. Forward, three frames end at time 3, once the last
// frame has been held for its full length. Reversed, the clip ends at time 2, as soon as 2 - 2
// gives frame 0, so that frame gets no holding time before the end report.
TEST_F(TamselAnimatedSpriteTest, OnceHoldsTheLastFrameForward_EndsOnFrameZeroReversed) {
    const int clip = AddClip("Once", Mode::Once, 3);
    sprite->Play(clip);
    EXPECT_EQ(Run(5), (std::vector<int>{0, 1, 1, 2, 2}));
    // After five updates the time is 2.5: the last frame is already shown, but only the start has
    // been reported.
    EXPECT_EQ(log.size(), 1u);
    Frame(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"start 0", "end 0"})) << "ends when the time reaches 3";
    EXPECT_EQ(sprite->CurrentSprite(), "Arrow") << "the last frame stays shown";
    EXPECT_FALSE(sprite->IsPlaying());
    EXPECT_EQ(sprite->CurrentBehaviour()->CurrentClip(), nullptr);

    log.clear();
    // Play shows the start frame without mirroring it, so frame 0 appears for a moment. The first
    // update, at time 0.5, mirrors it to 2 - 0 = 2.
    sprite->Play(clip, true);
    EXPECT_EQ(Shown(), 0) << "the play call shows the raw start frame";
    EXPECT_EQ(Run(3), (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(log.size(), 1u);
    Frame(kDt);
    EXPECT_EQ(sprite->CurrentSprite(), "Star");
    EXPECT_EQ(log, (std::vector<std::string>{"start 0", "end 0"})) << "frame 0 ends in the same update";
}

// The clip has three frames, yet only frame 0 is shown. The end is reported by the first update
// and not by the play call, so there is a moment in which IsPlaying is true.
TEST_F(TamselAnimatedSpriteTest, SingleFrameEndsAtTheFirstUpdate) {
    sprite->Play(AddClip("Still", Mode::Single, 3));
    EXPECT_TRUE(sprite->IsPlaying());
    Frame(kDt);
    EXPECT_FALSE(sprite->IsPlaying());
    EXPECT_EQ(sprite->CurrentSprite(), "Star");
    EXPECT_EQ(log, (std::vector<std::string>{"start 0", "end 0"}));
}

TEST_F(TamselAnimatedSpriteTest, SkippedFramesRaiseTheirEventsInOrderAcrossTheWrap) {
    // At 12 frames per second an update of 0.25 s moves 3 frames. The first goes from 0 to 3 and
    // passes 1, 2 and 3, raising events 1 and 3. The second reaches time 6, which is frame 2, and
    // passes 0, 1 and 2, raising event 1 again. Event 3 is not repeated, because the frame being
    // left does not count.
    sprite->Play(AddClip("Events", Mode::Loop, 4, 12.0f, {1, 3}));
    Frame(0.25f);  // 0 -> 3 in one update
    EXPECT_EQ(Shown(), 3);
    Frame(0.25f);  // 3 -> 2 across the end
    EXPECT_EQ(Shown(), 2);
    // An update of zero length leaves the time as it is, which shows that events depend on a
    // change of frame and not on an update having run.
    Frame(0.0f);  // the same frame raises nothing
    EXPECT_EQ(log,
              (std::vector<std::string>{"start 0", "event Events 1 e1", "event Events 3 e3", "event Events 1 e1"}));
}

TEST_F(TamselAnimatedSpriteTest, AStartFrameWithAnEventRaisesItAtThePlayCall) {
    sprite->Play(AddClip("Events", Mode::Once, 2, 4.0f, {0}));
    // No Frame call comes before this check, so both lines stem from Play itself. The start report
    // comes first, then the event of the start frame.
    EXPECT_EQ(log, (std::vector<std::string>{"start 0", "event Events 0 e0"}));
}

// A refused request still reports a start and an end at once, each with the id asked for. A caller
// that waits for the end report is therefore not left hanging. A name without a clip reports the
// id -1.
TEST_F(TamselAnimatedSpriteTest, RequestsThatCannotPlayReportStartAndEndWithTheirId) {
    struct Case {
        const char* what;
        bool withData;
        bool byName;
        int id;
    };
    const Case cases[] = {
        {"a name no clip has", true, true, -1}, {"an id past the clips", true, false, 5},
        {"a negative id", true, false, -3},     {"an empty clip", true, false, 1},
        {"no animation data", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::GameObject* object = Engine::GameObject::Create(c.what);
        auto* clips = object->AddComponent<TamselSpriteAnimationData>();
        TamselSpriteAnimationClip loop;
        // Clip 0 can play and shows the third image, Arrow. If a bad id fell back to it, the
        // sprite would no longer show Heart.
        loop.ClipFrames().emplace_back(atlas, 2);
        clips->AnimationClips().push_back(loop);
        clips->AnimationClips().emplace_back();  // id 1: no frames
        auto* animated = object->AddComponent<TamselAnimatedSprite>();
        animated->SetAtlasData(atlas);
        animated->SetCurrentSprite("Heart");
        if (c.withData) animated->SetAnimationData(clips);
        // The image is set again after the data is attached, so the check below does not depend on
        // what attaching clips does to the image.
        animated->SetCurrentSprite("Heart");
        std::vector<std::string> reports;
        animated->AnimationStarted = [&](TamselAnimatedSprite*, int id) {
            reports.push_back("start " + std::to_string(id));
        };
        animated->AnimationComplete = [&](TamselAnimatedSprite*, int id) {
            reports.push_back("end " + std::to_string(id));
        };

        Engine::ScopedLogCapture capture;
        if (c.byName)
            animated->Play("Nope");
        else
            animated->Play(c.id);
        // The by-name case carries -1 in the table because that is the id a failed name lookup
        // reports.
        const std::string id = std::to_string(c.id);
        EXPECT_EQ(reports, (std::vector<std::string>{"start " + id, "end " + id}));
        EXPECT_EQ(animated->CurrentClip(), nullptr);
        EXPECT_FALSE(animated->IsPlaying());
        EXPECT_EQ(animated->CurrentSprite(), "Heart") << "nothing new is shown";
        // A further update must add no second end report for a request that already reported its
        // own.
        Frame(kDt);
        EXPECT_EQ(reports.size(), 2u);
        // The log message tells the three causes apart: data missing, clip missing, or a clip that
        // exists but is empty. Only the empty-clip case uses id 1, so the id selects the text.
        EXPECT_TRUE(
            capture->Contains(c.withData ? (c.id == 1 ? "has no frames" : "there is no clip") : "no animation data"));
    }
}

// Playback objects are kept per wrap mode, so going from one loop clip to another swaps the clip
// inside the same object. Code that holds on to such an object may later find it playing a
// different clip.
TEST_F(TamselAnimatedSpriteTest, ClipsWithTheSameWrapModeShareOnePlaybackObject) {
    const int a = AddClip("A", Mode::Loop, 2);
    const int b = AddClip("B", Mode::Loop, 3);
    const int once = AddClip("C", Mode::Once, 3);
    sprite->Play(a);
    auto first = sprite->CurrentBehaviour();
    sprite->Play(b);
    EXPECT_EQ(sprite->CurrentBehaviour(), first);
    // Comparing addresses shows that the sprite refers to the entry in the data's own list and not
    // to a copy of it.
    EXPECT_EQ(sprite->CurrentClip(), &data->AnimationClips()[1]);
    sprite->Play(once);
    EXPECT_NE(sprite->CurrentBehaviour(), first);
    EXPECT_EQ(sprite->CurrentBehaviour()->BehaviourName(), "Once");
    EXPECT_FALSE(first->IsPlaying()) << "the replaced object is stopped";
}

// Starting at frame 2 sets the time to 2, and the play call shows that frame without mirroring.
// The updates do mirror: time 2.5 gives 3 - 2 = 1 and time 3 gives 3 - 3 = 0.
TEST_F(TamselAnimatedSpriteTest, PlayFromFrameByNameRunsThatClipReversedFromTheFrame) {
    AddClip("Other", Mode::Once, 2);
    const int clip = AddClip("Spin", Mode::Loop, 4);
    sprite->PlayFromFrame("Spin", 2, true);
    EXPECT_EQ(sprite->ClipId(), clip);
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(sprite->CurrentSprite(), "Arrow");
    EXPECT_TRUE(sprite->IsReverse());
    EXPECT_EQ(Run(2), (std::vector<int>{1, 0})) << "times 2.5 and 3";
}

TEST_F(TamselAnimatedSpriteTest, StopPauseResumeAndRatio) {
    sprite->Play(AddClip("Loop", Mode::Loop, 4));
    Run(2);
    sprite->Pause();
    // Three updates while paused would have added 1.5 to the time of 1. The single step after
    // Resume still shows frame 1, at time 1.5, so paused updates are not made up for later.
    EXPECT_EQ(Run(3), (std::vector<int>{1, 1, 1}));
    sprite->Resume();
    EXPECT_EQ(Run(1), (std::vector<int>{1}));
    // The ratio is a share of the clip's length in frames: 0.8 of 4 is 3.2, and the frame shown
    // changes at once without an update.
    sprite->SetRatio(0.8f);
    EXPECT_FLOAT_EQ(sprite->ClipTime(), 3.2f);
    EXPECT_EQ(Shown(), 3);
    sprite->SetRatio(7.0f);
    EXPECT_FLOAT_EQ(sprite->ClipTime(), 4.0f) << "the ratio is clamped to 1";

    sprite->Stop();
    EXPECT_FALSE(sprite->IsPlaying());
    EXPECT_NE(sprite->CurrentClip(), nullptr) << "the sprite keeps its clip";
    // The playback object remains but forgets its frame, hence -1 and not -2. Later updates leave
    // it that way.
    EXPECT_EQ(Shown(), -1);
    Run(2);
    EXPECT_EQ(Shown(), -1);
}

// With a speed of 0 or below the time stays at its start, so frame 0 is held and no end is
// reached. The clip still counts as playing, unlike one that is paused.
TEST_F(TamselAnimatedSpriteTest, AZeroOrNegativeSpeedHoldsTheClip) {
    for (float fps : {0.0f, -4.0f}) {
        sprite->Play(AddClip("Held", Mode::PingPong, 3, fps));
        EXPECT_EQ(Run(3), (std::vector<int>{0, 0, 0}));
        EXPECT_TRUE(sprite->IsPlaying());
    }
}

TEST_F(TamselAnimatedSpriteTest, TheGlobalPauseHoldsPlaybackButNotAnOwnersPause) {
    ASSERT_NE(sprite->gameObject()->GetComponent<TamselAnimatedSpritePauseHandler>(), nullptr)
        << "the sprite brings its pause handler";
    auto& pause = Tamsel::Pausing::PauseManager::Instance();
    // Two updates bring the time to 1. After the global pause the next two steps reach 1.5 and 2,
    // so frames 1 and 2 follow as if the four paused updates had not happened.
    sprite->Play(AddClip("Loop", Mode::Loop, 4));
    Run(2);
    pause.Pause();
    EXPECT_FALSE(sprite->IsPlaying());
    EXPECT_EQ(Run(4), (std::vector<int>{1, 1, 1, 1}));
    pause.Resume();
    EXPECT_TRUE(sprite->IsPlaying());
    EXPECT_EQ(Run(1), (std::vector<int>{1}));
    EXPECT_EQ(Run(1), (std::vector<int>{2}));

    // The order matters here: the owner pauses first, then the global pause comes and goes. A
    // global resume must not start a sprite that was already paused on its own.
    sprite->Pause();
    pause.Pause();
    pause.Resume();
    EXPECT_FALSE(sprite->IsPlaying()) << "paused by its owner before the global pause";
}

TEST_F(TamselAnimatedSpriteTest, TheAuthoredClipSetPlaysFromItsTemplate) {
    Engine::GameObject* original = Engine::Content::LoadTemplate("Templates/UI/Sprites/HudIconAnimations");
    ASSERT_NE(original, nullptr);
    // The test plays the copy, not the loaded template. References between components of the
    // template have to point at the copy's own components, or several copies would share one clip
    // set.
    Engine::GameObject* copy = Engine::Instantiate(original);
    auto* animated = copy->GetComponent<TamselAnimatedSprite>();
    ASSERT_NE(animated, nullptr);
    TamselSpriteAnimationData* clips = animated->AnimationData();
    ASSERT_EQ(clips, copy->GetComponent<TamselSpriteAnimationData>()) << "the copy refers to its own data";
    EXPECT_EQ(clips->GetClipIdByName("On"), 2);
    const TamselSpriteAnimationClip& pulse = clips->AnimationClips()[1];
    EXPECT_EQ(pulse.CurrentWrapMode(), Mode::PingPong);
    EXPECT_FLOAT_EQ(pulse.ClipLength(), 0.5f);
    EXPECT_EQ(pulse.ClipFrames()[2].EventInfo(), "peak");

    std::vector<int> events;
    animated->AnimationEvent = [&](TamselAnimatedSprite*, const TamselSpriteAnimationClip*,
                                   const TamselSpriteAnimationFrame* frame,
                                   int) { events.push_back(frame->EventInt()); };
    animated->Play("On");
    EXPECT_EQ(animated->CurrentSprite(), "Arrow");
    // Each step of 0.1 s adds 1.2, so this clip runs at 12 frames per second and 3.6 lands on the
    // fourth frame.
    Frames(3, 0.1f);  // times 1.2, 2.4, 3.6
    EXPECT_EQ(animated->CurrentSprite(), "Star");
    // Here 0.2 s adds 1.2, so this clip runs at 6 frames per second. The list of events goes on
    // across both clips and is compared once at the end.
    animated->Play("Pulse");
    Frames(2, 0.2f);  // times 1.2, 2.4
    EXPECT_EQ(animated->CurrentSprite(), "Arrow");
    EXPECT_EQ(events, (std::vector<int>{0, 1}));
}

}  // namespace
