// The input read back frame by frame from scripted sources: touches with
// their phases and deltas, mouse buttons, keys and the back key, sensors,
// and a recording that plays back the same frames.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/PlayerLoop.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/ScriptedInputSource.h"
#include "tests/engine/math/MathTestUtil.h"
#include "tests/support/EngineTestFixture.h"

using namespace Engine;
using Engine::Testing::Near;

namespace {

// Holds no state of its own, so each test builds its own script. The frame stepping and the data
// directory used below come from the base fixture.
class InputTest : public EngineTesting::EngineTest {
protected:
    // Parses the script, then makes it the source that later frames read. ASSERT_NE returns only
    // from Play, not from the calling test, so a script that fails to parse is recorded as a
    // failure while the caller runs on with the previous source.
    static void Play(std::string_view script) {
        auto source = ScriptedInputSource::FromText(script);
        ASSERT_NE(source, nullptr);
        Input::SetSource(source);
    }
};

// A pinch: finger 0 lands, finger 1 joins, both move apart, 1 lifts, 0 lifts.
constexpr std::string_view kPinch = R"({
  "frames": [
    { "touches": [ { "id": 0, "x": 100, "y": 100 } ] },
    { "touches": [ { "id": 0, "x": 110, "y": 100 }, { "id": 1, "x": 300, "y": 300 } ] },
    { "touches": [ { "id": 0, "x": 120, "y": 100 }, { "id": 1, "x": 290, "y": 310 } ] },
    { "touches": [ { "id": 0, "x": 120, "y": 100 }, { "id": 1, "x": 280, "y": 320, "phase": "Ended" } ] },
    { },
    { }
  ]
})";

// Steps one engine frame per script entry and compares the whole touch list each time. The script
// mostly gives positions only, so the phases and deltas checked here are worked out by the input
// code from one frame to the next.
TEST_F(InputTest, AScriptedTwoFingerGestureReadsBackFrameByFrame) {
    Play(kPinch);
    struct Expected {
        int finger;
        TouchPhase phase;
        Vector2 position;
        Vector2 delta;
    };
    // One row per entry of the script. A delta is this frame's position minus the last one: finger
    // 1 goes from (300, 300) to (290, 310), giving (-10, 10). The frame that ends a finger still
    // carries its last movement, from (290, 310) to (280, 320), while an unchanged position reads
    // as Stationary with a zero delta.
    const std::vector<std::vector<Expected>> frames = {
        {{0, TouchPhase::Began, {100, 100}, {0, 0}}},
        {{0, TouchPhase::Moved, {110, 100}, {10, 0}}, {1, TouchPhase::Began, {300, 300}, {0, 0}}},
        {{0, TouchPhase::Moved, {120, 100}, {10, 0}}, {1, TouchPhase::Moved, {290, 310}, {-10, 10}}},
        {{0, TouchPhase::Stationary, {120, 100}, {0, 0}}, {1, TouchPhase::Ended, {280, 320}, {-10, 10}}},
        {{0, TouchPhase::Ended, {120, 100}, {0, 0}}},  // missing from the frame: ends where it was
        {},
    };
    for (std::size_t f = 0; f < frames.size(); ++f) {
        Frame(0.1f);
        SCOPED_TRACE("frame " + std::to_string(f));
        // Must stop the test on a mismatch, because the loop below indexes by the expected size
        // and GetTouch throws for an index past the touches there are.
        ASSERT_EQ(Input::touchCount(), static_cast<int>(frames[f].size()));
        for (std::size_t i = 0; i < frames[f].size(); ++i) {
            const Touch t = Input::GetTouch(static_cast<int>(i));
            EXPECT_EQ(t.fingerId, frames[f][i].finger);
            EXPECT_EQ(t.phase, frames[f][i].phase);
            EXPECT_TRUE(Near(t.position, frames[f][i].position));
            EXPECT_TRUE(Near(t.deltaPosition, frames[f][i].delta));
        }
    }
    // The sixth frame was empty, so even index 0 is out of range and throws instead of returning a
    // blank touch.
    EXPECT_THROW(Input::GetTouch(0), std::invalid_argument);
    EXPECT_TRUE(Input::source()->IsFinished());
}

// Four entries make five frames, since "repeat": 2 plays the third entry twice. The finger has an
// id of 4, which shows that ids need not start at 0 or match the index in the list.
TEST_F(InputTest, TouchDeltaTimeRunsFromTheFingersLastChange) {
    Play(R"({ "frames": [
        { "touches": [ { "id": 4, "x": 0, "y": 0, "tapCount": 2 } ] },
        { "touches": [ { "id": 4, "x": 5, "y": 0 } ] },
        { "touches": [ { "id": 4, "x": 5, "y": 0 } ], "repeat": 2 },
        { "touches": [ { "id": 4, "x": 6, "y": 0, "phase": "Canceled" } ] } ] })");
    const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Stationary,
                                 TouchPhase::Canceled};
    // At 0.25 s a frame, the time counts from the last change and not from the last frame. The
    // finger last moves in frame 1, so the still frames 2 and 3 read 0.25 and 0.5, and the cancel
    // in frame 4 reads 0.75.
    const float deltaTimes[] = {0.0f, 0.25f, 0.25f, 0.5f, 0.75f};
    for (int f = 0; f < 5; ++f) {
        Frame(0.25f);
        ASSERT_EQ(Input::touchCount(), 1) << f;
        EXPECT_EQ(Input::touches()[0].phase, phases[f]) << f;
        EXPECT_NEAR(Input::touches()[0].deltaTime, deltaTimes[f], 1e-5f) << f;
    }
    Frame(0.25f);
    EXPECT_EQ(Input::touchCount(), 0) << "a cancelled finger is gone the next frame";
}

// The first entry ends a finger that was never down. The input must still show a Began, so it
// holds the Ended back to the next frame, even though that frame's entry is empty.
TEST_F(InputTest, ATapWithinOneFrameBeginsThenEndsAndMultiTouchOffKeepsTheFirstFinger) {
    Play(R"({ "frames": [
        { "touches": [ { "id": 0, "x": 1, "y": 1, "phase": "Ended" } ] },
        { },
        { "touches": [ { "id": 0, "x": 1, "y": 1 }, { "id": 1, "x": 9, "y": 9 } ] },
        { "touches": [ { "id": 1, "x": 9, "y": 9 } ] } ] })");
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);

    // Switched off while no finger is held, and before the entry that puts two fingers down at
    // once, so just the first of them is taken.
    Input::setMultiTouchEnabled(false);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].fingerId, 0);
    Frame();  // finger 0 lifts; finger 1 was never taken, so it does not appear halfway
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].fingerId, 0);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
}

TEST_F(InputTest, MouseButtonsKeysAndTheBackKeyGoDownAndUpOncePerPress) {
    Play(R"({ "frames": [
        { "mouse": { "x": 10, "y": 20 } },
        { "mouse": { "buttons": [0] }, "keys": ["Space"] },
        { "mouse": { "x": 15, "buttons": [0, 1] }, "keys": ["Space"], "back": true },
        { "back": true },
        { "keys": ["Escape"] },
        { } ] })");
    // The numbers in the names are mouse buttons. The down and up columns are true for the single
    // frame of a change, while held0 and back stay true as long as the press lasts.
    struct Expected {
        bool down0, held0, up0, down1, spaceDown, spaceUp, backDown, backUp, back;
        float x;
    };
    // In frames 2 to 4 the press passes from "back" to the Escape key without a gap, so it counts
    // as one: backDown shows in frame 2 alone and backUp waits for frame 5, when neither is given.
    // The third entry gives x without y, so x becomes 15 and y keeps 20.
    const Expected frames[] = {
        {false, false, false, false, false, false, false, false, false, 10},
        {true, true, false, false, true, false, false, false, false, 10},
        {false, true, false, true, false, false, true, false, true, 15},
        {false, false, true, false, false, true, false, false, true, 15},
        {false, false, false, false, false, false, false, false, true, 15},  // Escape is the back key too
        {false, false, false, false, false, false, false, true, false, 15},
    };
    for (std::size_t f = 0; f < std::size(frames); ++f) {
        Frame();
        const Expected& e = frames[f];
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_EQ(Input::GetMouseButtonDown(0), e.down0);
        EXPECT_EQ(Input::GetMouseButton(0), e.held0);
        // Button 0 can also be read as a key, and both ways must agree in every frame.
        EXPECT_EQ(Input::GetKey(KeyCode::Mouse0), e.held0);
        EXPECT_EQ(Input::GetMouseButtonUp(0), e.up0);
        EXPECT_EQ(Input::GetMouseButtonDown(1), e.down1);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Space), e.spaceDown);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Space), e.spaceUp);
        EXPECT_EQ(Input::GetBackButtonDown(), e.backDown);
        // The link works in both directions: frame 2 sets just "back" in the script, yet the
        // Escape key reads as pressed.
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), e.backDown);
        EXPECT_EQ(Input::GetBackButtonUp(), e.backUp);
        EXPECT_EQ(Input::GetBackButton(), e.back);
        EXPECT_NEAR(Input::mousePosition().x, e.x, 1e-6f);
        EXPECT_NEAR(Input::mousePosition().y, 20.0f, 1e-6f) << "the mouse stays where it was left";
    }
    // Button numbers outside the range read as not pressed, where GetTouch throws for a bad index.
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButton(-1));
}

// A behaviour that notes what it reads in Update.
class InputReader : public Behaviour {
public:
    std::vector<int> counts;
    // Adds one entry per Update, so the length of the list also proves that Update ran once in
    // each frame.
    void Update() override { counts.push_back(Input::touchCount()); }
};

TEST_F(InputTest, InputIsTakenFirstInTheFrameAndHoldsForTheWholeFrame) {
    Play(kPinch);
    const auto loop = PlayerLoop::GetCurrentPlayerLoop();
    // Being the first step of PreUpdate puts the new input in place before any Update reads it. A
    // step added ahead of this one would still see the frame before.
    EXPECT_EQ(loop[static_cast<std::size_t>(PlayerLoopPhase::PreUpdate)].IndexOf(Input::kLatchStepTag), 0);
    auto* reader = GameObject::Create("Reader")->AddComponent<InputReader>();
    Frames(3);
    // The first three entries of the pinch hold one, two and two fingers. A latch that ran after
    // Update would give 0, 1, 2 here.
    EXPECT_EQ(reader->counts, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(Input::touchCount(), 2) << "between frames the last frame's input stays";
}

TEST_F(InputTest, SensorsReadOnlyWhileSwitchedOnAndKeepTheirLastValues) {
    Play(R"({ "frames": [
        { "acceleration": [0, -1, 0],
          "gyro": { "attitude": [0, 0.7071068, 0, 0.7071068], "rotationRate": [0, 1, 0] },
          "compass": { "magneticHeading": 90, "trueHeading": 92 } },
        { } ] })");
    Frame();
    // Acceleration needs no switching on, unlike the gyro and the compass below.
    EXPECT_TRUE(Near(Input::acceleration(), {0, -1, 0}));
    EXPECT_TRUE(Input::isGyroAvailable());
    EXPECT_EQ(Input::gyro().attitude(), Quaternion::identity) << "off until switched on";
    EXPECT_EQ(Input::compass().trueHeading(), 0.0f);
    // No frame runs between switching on and reading, so the values taken with the last frame were
    // kept while the sensors were off, and the switch just lets them through.
    Input::gyro().setEnabled(true);
    Input::compass().setEnabled(true);
    // The script lists the attitude as x, y, z, w. The sine and cosine of 45 degrees in y and w
    // are a turn of 90 degrees about the y axis, as a quaternion holds half the angle.
    EXPECT_EQ(Input::gyro().attitude(), Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(Near(Input::gyro().rotationRate(), {0, 1, 0}));
    EXPECT_EQ(Input::compass().magneticHeading(), 90.0f);
    Frame();
    EXPECT_EQ(Input::compass().trueHeading(), 92.0f) << "a frame without sensor values keeps the last ones";
    EXPECT_TRUE(Near(Input::acceleration(), {0, -1, 0}));
}

// Each step adds a stronger answer on top of the last, so the order matters: the platform decides
// first, then a source that states "desktop" beats it, then the override beats the source.
TEST_F(InputTest, TheDesktopFlagComesFromTheOverrideTheSourceOrThePlatform) {
    EXPECT_TRUE(Input::isDesktop());
    Application::setPlatform(RuntimePlatform::Android);
    EXPECT_FALSE(Input::isDesktop());
    Play(R"({ "desktop": true, "frames": [] })");
    EXPECT_TRUE(Input::isDesktop());
    Input::setDesktopOverride(false);
    EXPECT_FALSE(Input::isDesktop());
    EXPECT_TRUE(Input::touchSupported());
}

TEST_F(InputTest, ARecordingPlaysBackTheSameFrames) {
    Play(kPinch);
    InputRecorder recorder;
    recorder.Start();
    std::vector<std::vector<Touch>> played;
    // One frame more than the script has entries, so the recording also covers a frame after the
    // source has run out.
    for (int i = 0; i < 7; ++i) {
        Frame(0.1f);
        // push_back stores a copy of the list, so the expected touches outlast the later frames
        // and the reset below.
        played.push_back(Input::touches());
    }
    recorder.Stop();
    ASSERT_EQ(recorder.frameCount(), 7);
    const auto path = dataDir() / "recorded" / "pinch.json";
    ASSERT_TRUE(recorder.Save(path));
    const auto document = nlohmann::json::parse(*FileUtil::ReadAll(path));
    // Four entries with fingers plus one empty entry repeated three times make the 7 frames. Frame
    // 5 counts as empty although finger 0 reads as Ended in it: the recording keeps what the
    // source gave, and the lift is worked out again on playback.
    EXPECT_EQ(document["frames"].size(), 5u) << "the three empty frames at the end are one entry";
    EXPECT_EQ(document["frames"].back()["repeat"], 3);

    Application::Reset();
    Application::setPersistentDataPath(dataDir());
    auto replay = ScriptedInputSource::FromFile(path);
    ASSERT_NE(replay, nullptr);
    // frameCount counts frames played and not entries, so the repeat is included: 4 + 3 = 7.
    EXPECT_EQ(replay->frameCount(), 7);
    Input::SetSource(replay);
    // Finger, phase and position are compared, while deltas and times are not.
    for (std::size_t i = 0; i < played.size(); ++i) {
        Frame(0.1f);
        ASSERT_EQ(Input::touches().size(), played[i].size()) << "frame " << i;
        for (std::size_t t = 0; t < played[i].size(); ++t) {
            EXPECT_EQ(Input::touches()[t].fingerId, played[i][t].fingerId);
            EXPECT_EQ(Input::touches()[t].phase, played[i][t].phase);
            EXPECT_TRUE(Near(Input::touches()[t].position, played[i][t].position));
        }
    }
}

TEST_F(InputTest, UnusableScriptsAreLoggedAndPartlyBadOnesStillPlay) {
    ScopedLogCapture log;
    EXPECT_EQ(ScriptedInputSource::FromText("{ not json"), nullptr);
    EXPECT_EQ(ScriptedInputSource::FromText(R"({ "touches": [] })"), nullptr);
    EXPECT_EQ(ScriptedInputSource::FromFile(dataDir() / "missing.json"), nullptr);
    // 60000 open brackets are turned away before parsing, so the depth of a script cannot exhaust
    // the stack of a parser that recurses.
    EXPECT_EQ(ScriptedInputSource::FromText("{\"frames\": " + std::string(60000, '[')), nullptr);
    EXPECT_TRUE(log->Contains(LogType::Error, "refused unread (it nests deeper than 512 levels)"));
    // One error for each of the four refused scripts. This has to be checked before the next
    // script, whose own errors go to the same log.
    EXPECT_EQ(log->Count(LogType::Error), 4u);

    // Every fault here costs only its own part: the unknown key, the finger without an id and
    // button 9 are dropped, the unknown phase is ignored so finger 2 lands normally, and a repeat
    // of -4 plays the entry once.
    auto source = ScriptedInputSource::FromText(R"({ "frames": [
        { "keys": ["Space", "NoSuchKey"], "touches": [ { "x": 1 }, { "id": 2, "x": 3, "y": 4, "phase": "Sideways" } ],
          "repeat": -4, "mouse": { "buttons": [9] } } ] })");
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(log->Contains(LogType::Error, "NoSuchKey"));
    EXPECT_TRUE(log->Contains(LogType::Error, "Sideways"));
    EXPECT_TRUE(log->Contains(LogType::Error, "\"repeat\""));
    EXPECT_TRUE(log->Contains(LogType::Error, "mouse button 9"));
    EXPECT_EQ(source->frameCount(), 1);
    Input::SetSource(source);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    ASSERT_EQ(Input::touchCount(), 1) << "the finger without an id is skipped";
    EXPECT_EQ(Input::touches()[0].fingerId, 2);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// A finger that names its target lands where the resolver puts the target
// when it goes down and stays there while held; one that cannot be resolved
// is logged with its frame and target, is not put down, and is the script's
// failure. Pixel fingers beside it play as ever.
TEST_F(InputTest, NamedTargetsResolveWhenTheFingerLandsAndUnresolvableOnesAreReported) {
    ScopedLogCapture log;
    auto source = ScriptedInputSource::FromText(R"({ "frames": [
        { "touches": [ { "id": 0, "target": "Menu/Play" }, { "id": 1, "x": 5, "y": 6 } ] },
        { "touches": [ { "id": 0, "target": "Menu/Play", "phase": "Ended" } ] },
        { "touches": [ { "id": 0, "target": "Gone" } ] },
        { "touches": [ { "id": 3, "target": "" } ] } ] })");
    ASSERT_NE(source, nullptr);
    Vector2 playAt(40, 50);
    // Captures playAt by reference, so the move made further down is seen by any later call, and
    // playAt must outlive the source's use of this function. The text put in why follows the
    // target's name in the log, which is why it starts with "is".
    source->setTargetResolver([&](const std::string& target, std::string& why) -> std::optional<Vector2> {
        if (target == "Menu/Play") return playAt;
        why = "is missing: no loaded object has that name or path";
        return std::nullopt;
    });
    Input::SetSource(source);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_TRUE(Near(Input::touches()[0].position, {40, 50}));
    EXPECT_TRUE(Near(Input::touches()[1].position, {5, 6}));
    playAt = {400, 500};  // the button moves (or hides) as it is pressed
    Frame();              // the pixel finger, gone from the entry, lifts too
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touches()[0].fingerId, 0);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    // Asking the resolver again on the lift would give (400, 500).
    EXPECT_TRUE(Near(Input::touches()[0].position, {40, 50})) << "the held finger lifts where it landed";
    EXPECT_FALSE(source->failure());
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // Messages count frames from 1, so the third entry is "frame 3".
    EXPECT_TRUE(log->Contains(LogType::Error, "frame 3: the target 'Gone' is missing"));
    ASSERT_TRUE(source->failure());
    EXPECT_NE(source->failure()->find("frame 3"), std::string::npos);
    // The fourth entry has not been played at this point, so an empty target is reported without
    // waiting for its frame.
    EXPECT_TRUE(log->Contains(LogType::Error, "\"target\" must be a name or path")) << "an empty target";

    InputFrame named;
    named.touches.push_back({0, {}, 1, {}, "Menu/Play"});
    const auto written = ScriptedInputSource::ToJson({named}, {});
    EXPECT_EQ(written["frames"][0]["touches"][0]["target"], "Menu/Play");
    // A named finger is written without coordinates, so the name alone decides where it lands when
    // the script is read back.
    EXPECT_FALSE(written["frames"][0]["touches"][0].contains("x"));
}

TEST_F(InputTest, PointsGivenForARecordedScreenLandAtTheSameShareOfAnotherScreen) {
    ScopedLogCapture log;
    const std::string script = R"({ "screen": [320, 180], "frames": [
        { "touches": [ { "id": 0, "x": 80, "y": 45 }, { "id": 1, "target": "Menu/Play" } ],
          "mouse": { "x": 160, "y": 90 } } ] })";
    struct Case {
        Vector2 playedOn;
        Vector2 finger, mouse;
    };
    // Each axis scales by its own ratio of played to recorded size. For 1920x1080 both are 6, so
    // (80, 45) becomes (480, 270). For 640x480 they are 2 and 2.67, so the same point becomes
    // (160, 120), which a single shared factor would miss.
    for (const Case& c : {Case{{1920, 1080}, {480, 270}, {960, 540}}, Case{{320, 180}, {80, 45}, {160, 90}},
                          Case{{640, 480}, {160, 120}, {320, 240}}}) {
        auto source = ScriptedInputSource::FromText(script);
        ASSERT_NE(source, nullptr);
        source->setPlaybackScreen(c.playedOn);
        source->setTargetResolver([](const std::string&, std::string&) -> std::optional<Vector2> {
            return Vector2(7, 8);  // a named target is where the screen shows it, never scaled
        });
        Input::SetSource(source);
        Frame();
        ASSERT_EQ(Input::touchCount(), 2);
        EXPECT_TRUE(Near(Input::touches()[0].position, c.finger)) << c.playedOn.x;
        EXPECT_TRUE(Near(Input::touches()[1].position, {7, 8}));
        EXPECT_TRUE(Near(Vector2(Input::mousePosition().x, Input::mousePosition().y), c.mouse)) << c.playedOn.x;
    }
    // Without a recorded size the points play as they stand, and a bad size says so.
    auto plain = ScriptedInputSource::FromText(R"({ "frames": [ { "touches": [ { "id": 0, "x": 80, "y": 45 } ] } ] })");
    plain->setPlaybackScreen({1920, 1080});
    Input::SetSource(plain);
    Frame();
    const auto& touches = Input::touches();
    // Searches the list instead of taking index 0, because finger 1 was still down under the last
    // case's source and its lift may appear in this frame too.
    EXPECT_TRUE(std::any_of(touches.begin(), touches.end(),
                            [](const Touch& t) { return t.fingerId == 0 && Near(t.position, Vector2(80, 45)); }));
    // A width of 0 leaves no ratio to scale by, so the size is dropped and logged while the script
    // itself still loads.
    auto bad = ScriptedInputSource::FromText(R"({ "screen": [0, 180], "frames": [] })");
    ASSERT_NE(bad, nullptr);
    EXPECT_FALSE(bad->recordedScreen());
    EXPECT_TRUE(log->Contains(LogType::Error, "\"screen\" must be a width and a height"));
}

// Parsing accepts an exact name or the number of a known value. Case matters, so "escape" fails,
// and a number with no key, such as "28", gives nullopt instead of an unnamed key.
TEST(KeyCodeTest, NamesParseBothWays) {
    EXPECT_EQ(ToString(KeyCode::Escape), "Escape");
    EXPECT_EQ(ParseKeyCode("Mouse0"), KeyCode::Mouse0);
    EXPECT_EQ(ParseKeyCode("27"), KeyCode::Escape);
    EXPECT_EQ(ParseKeyCode("escape"), std::nullopt);
    EXPECT_EQ(ParseKeyCode("28"), std::nullopt);
    EXPECT_EQ(ParseTouchPhase("Canceled"), TouchPhase::Canceled);
    EXPECT_EQ(ParseTouchPhase("3"), TouchPhase::Ended);
    // A value outside the enum gives an empty name, so ToString can be called on any number cast
    // to a phase.
    EXPECT_EQ(ToString(static_cast<TouchPhase>(9)), "");
}

}  // namespace
