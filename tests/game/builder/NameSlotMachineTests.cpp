// The track-name slot machine: forced first words, the reels' stop order,
// arrows and swipes that always land on a whole word, and the name with its
// edit events.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "game/audio/GameAudioEvents.h"
#include "game/builder/NameSlotMachine.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using namespace Tamsel::Racing::SlotMachine;
using Tamsel::Racing::Utilities::GameEventDispatcher;

// Reels are stepped by hand at a fixed frame time, so a spin's length does not depend on how fast
// the test runs. A reel is normally initialised with its stop delay, given its words and then spun
// or scrolled; it has come to rest once IsBusy() is false, and SelectedWord() is then the centre
// word. The last test hands three reels to a NameSlotMachine, which steps them itself and turns
// their results into a name, callbacks and events. The words are distinct because tests find a
// reel's position by its text.
const std::vector<std::string> kWords{"Super", "Sunny", "Twisty", "Mighty", "Speedy", "Wild", "Zippy"};
constexpr float kFrame = 1.0f / 60.0f;

class NameSlotMachineTest : public EngineTesting::EngineTest {
protected:
    // Each reel sits on a new game object of its own. Tests that make reels in a loop destroy them
    // at the end of each pass.
    SlotMachineWord* MakeReel(const char* name,
                              SlotMachineWord::eWordType type = SlotMachineWord::eWordType::FIRST_WORD) {
        auto* reel = Engine::GameObject::Create(name)->AddComponent<SlotMachineWord>();
        reel->SetWordType(type);
        return reel;
    }
    /// Frames until the reel rests (at most 20 s); the frames it took.
    static int RunUntilRest(SlotMachineWord* reel) {
        int frames = 0;
        // Updates at least once, even if the reel is already at rest. The cap of 1200 frames at
        // 1/60 s is 20 s; a reel that never rests returns 1200 instead of hanging the test, so
        // callers check IsBusy() themselves.
        do {
            reel->UpdateWord(kFrame);
            ++frames;
        } while (reel->IsBusy() && frames < 1200);
        return frames;
    }
    // Looks the centre word up by its text. Duplicate words would give the first match, and a word
    // not in the list gives the list's size.
    static int CentreIndex(const SlotMachineWord* reel) {
        const auto& list = reel->WordList();
        return static_cast<int>(std::find(list.begin(), list.end(), reel->SelectedWord()) - list.begin());
    }
};

TEST_F(NameSlotMachineTest, TheFirstSpinLandsOnTheForcedWordWhateverTheStopDelay) {
    struct Case {
        std::vector<std::string> themed;
        float chance;
        float stopDelay;
    };
    // A single themed word with a certain draw is forced at list index 0, so
    // its neighbours come from the end of the list; a chance of 0 forces any
    // word of the list. Delays of 0.5 and 6.5 rest on the far side of the clip.
    const std::vector<Case> cases{{{"Dino"}, 1.0f, 0.0f},        {{"Dino"}, 1.0f, 0.5f},
                                  {{"Dino"}, 1.0f, 6.0f},        {{"Dino"}, 1.0f, 6.5f},
                                  {{"Dino", "Rex"}, 0.0f, 0.0f}, {{"Dino", "Rex"}, 0.0f, 12.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stopDelay);
        SlotMachineWord* reel = MakeReel("Reel");
        reel->Initialize(c.stopDelay, {}, nullptr);
        reel->SetWords(c.themed, kWords, c.chance);
        ASSERT_TRUE(reel->ForcedWordIndex().has_value());
        // Copied before the spin, because landing on the forced word clears its index.
        const std::string forced = reel->WordList()[static_cast<size_t>(*reel->ForcedWordIndex())];
        if (c.chance == 1.0f) {
            EXPECT_EQ(*reel->ForcedWordIndex(), 0);
        }
        reel->Spin();
        RunUntilRest(reel);
        EXPECT_FALSE(reel->IsBusy());
        EXPECT_EQ(reel->SelectedWord(), forced);
        EXPECT_FALSE(reel->ForcedWordIndex().has_value()) << "the forced word applies once";
        // Removed at once, so reels from earlier cases do not pile up in the scene.
        Engine::Object::DestroyImmediate(reel->gameObject());
    }

    SlotMachineWord* plain = MakeReel("Plain");
    // The chance of 1 would force a themed word if there were one, so the empty themed list alone
    // is what prevents it.
    plain->SetWords({}, kWords, 1.0f);
    EXPECT_FALSE(plain->ForcedWordIndex().has_value()) << "without themed words nothing is forced";
}

TEST_F(NameSlotMachineTest, SpinsOfTwoOrThreeLoopsStopTheReelsLeftToRight) {
    SlotMachineWord* reels[3] = {MakeReel("A"), MakeReel("B"), MakeReel("C")};
    for (int i = 0; i < 3; ++i) {
        // The stop delays are 0, 6 and 12 from left to right, which is what staggers the stops
        // even when a reel on the left draws more loops than its neighbour.
        reels[i]->Initialize(6.0f * static_cast<float>(i), {}, nullptr);
        reels[i]->SetWords({}, kWords, 0.0f);
    }
    bool sawTwo = false;
    bool sawThree = false;
    // Twelve spins of three reels give 36 loop counts, enough to expect both 2 and 3 among them.
    for (int spin = 0; spin < 12; ++spin) {
        // -1 stands for still turning. The first frame at rest replaces it and later frames leave
        // it alone.
        int stoppedAt[3] = {-1, -1, -1};
        for (SlotMachineWord* reel : reels) reel->Spin();
        // All three reels advance in the same frame, so their stop frames can be compared. The
        // loop ends when the right-hand reel rests, or after 2399 frames if it never does.
        for (int frame = 1; frame < 2400 && stoppedAt[2] < 0; ++frame)
            for (int i = 0; i < 3; ++i) {
                reels[i]->UpdateWord(kFrame);
                if (stoppedAt[i] < 0 && !reels[i]->IsBusy()) stoppedAt[i] = frame;
            }
        for (SlotMachineWord* reel : reels) {
            sawTwo |= reel->NumLoops() == 2;
            sawThree |= reel->NumLoops() == 3;
        }
        ASSERT_GT(stoppedAt[2], 0) << "every spin ends";
        EXPECT_LT(stoppedAt[0], stoppedAt[1]);
        EXPECT_LT(stoppedAt[1], stoppedAt[2]);
        for (SlotMachineWord* reel : reels) {
            // Compared exactly on purpose: a resting reel sits on one end of the clip, and a value
            // merely close to 0 or 1 would show the words slightly off.
            const float t = reel->NormalizedTime();
            EXPECT_TRUE(t == 0.0f || t == 1.0f) << "rests on a whole word, at " << t;
        }
    }
    EXPECT_TRUE(sawTwo && sawThree);
}

TEST_F(NameSlotMachineTest, AnArrowTurnsExactlyOneWordFromEitherRestingSide) {
    for (float stopDelay : {0.0f, 0.5f}) {  // rests at normalised time 0, then 1
        SCOPED_TRACE(stopDelay);
        SlotMachineWord* reel = MakeReel("Reel");
        reel->Initialize(stopDelay, {}, nullptr);
        reel->SetWords({}, kWords, 0.0f);
        reel->Spin();
        RunUntilRest(reel);
        const int size = static_cast<int>(kWords.size());
        const int start = CentreIndex(reel);
        reel->ScrollOneDown();
        // Checked before any update, so the block has to come from ScrollOneDown itself.
        EXPECT_FALSE(reel->TouchesEnabled()) << "the reel's own controls wait for the snap";
        RunUntilRest(reel);
        EXPECT_TRUE(reel->TouchesEnabled());
        // The modulo covers the wrap at the end of the list: from index 6 of seven words, one step
        // down gives 0.
        EXPECT_EQ(CentreIndex(reel), (start + 1) % size);
        reel->ScrollOneUp();
        RunUntilRest(reel);
        reel->ScrollOneUp();
        RunUntilRest(reel);
        // One step down and two up end one before the start. Adding the size keeps the sum from
        // going negative: a start of 0 gives (0 + 7 - 1) % 7 = 6.
        EXPECT_EQ(CentreIndex(reel), (start + size - 1) % size);
        EXPECT_EQ(reel->ScaleEffectsPlayed(), 3) << "each arrow ends with the pop; the spin does not";
        Engine::Object::DestroyImmediate(reel->gameObject());
    }
}

TEST_F(NameSlotMachineTest, ASwipeCarriesMomentumAndSnapsToAWord) {
    SlotMachineWord* reel = MakeReel("Reel");
    reel->Initialize(0.0f, {}, nullptr);
    reel->SetWords({}, kWords, 0.0f);
    const int start = CentreIndex(reel);
    Tamsel::Input::TouchEvent touch{};
    reel->OnSwipeBegan(touch);
    reel->OnSwipeMoved(touch, {0.0f, -0.3f});  // a finger moving down turns the reel forward
    reel->OnSwipeEnded(touch, {0.0f, -30.0f});
    // 120 frames are two seconds, long enough for the momentum to brake and the snap to finish.
    for (int i = 0; i < 120; ++i) reel->UpdateWord(kFrame);
    EXPECT_FALSE(reel->IsBusy());
    const float t = reel->NormalizedTime();
    EXPECT_TRUE(t == 0.0f || t == 1.0f) << t;
    // 0.3 steps by hand, then 7.2 steps per second braking at 40: about 0.7 steps more.
    const int size = static_cast<int>(kWords.size());
    // Braking from 7.2 at 40 covers 7.2 * 7.2 / 80 = 0.65 steps. With the 0.3 moved by hand that
    // is about 0.95, so the reel settles on the next word.
    EXPECT_EQ(CentreIndex(reel), (start + 1) % size);

    // A swipe cancelled half-way still rests on a whole word.
    reel->OnSwipeBegan(touch);
    reel->OnSwipeMoved(touch, {0.0f, -0.4f});
    // Ends the touch without OnSwipeEnded, so the reel gets no release speed and has to snap from
    // where the finger left it.
    reel->OnSwipeTouchEnded(touch);
    RunUntilRest(reel);
    EXPECT_TRUE(reel->NormalizedTime() == 0.0f || reel->NormalizedTime() == 1.0f);
}

TEST_F(NameSlotMachineTest, ASpeedCurveStartingAtZeroStillEndsTheSpinAndAnEmptyReelShowsNothing) {
    SlotMachineWord* reel = MakeReel("Reel");
    // The curve is zero throughout, so a scroll speed taken from it alone would never move the
    // reel.
    reel->SetSpinSpeedCurve(Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f));
    reel->Initialize(0.0f, {}, nullptr);
    reel->SetWords({}, {"Only"}, 0.0f);
    reel->Spin();
    RunUntilRest(reel);
    EXPECT_FALSE(reel->IsBusy()) << "the scroll has a small positive minimum speed";
    EXPECT_EQ(reel->SelectedWord(), "Only");

    SlotMachineWord* empty = MakeReel("Empty");
    empty->Initialize(0.0f, {}, nullptr);
    // With no words there is nothing to land on: the spin must still end, the selected word is
    // empty and all five visible slots are blank.
    empty->SetWords({}, {}, 0.0f);
    empty->Spin();
    RunUntilRest(empty);
    EXPECT_FALSE(empty->IsBusy());
    EXPECT_EQ(empty->SelectedWord(), "");
    EXPECT_EQ(empty->ShownWords(), std::vector<std::string>(5, ""));
}

TEST_F(NameSlotMachineTest, TheNameIsTheThreeCentreWordsAndOnlyLaterNamesCountAsEdits) {
    int edits = 0;
    int sparkles = 0;
    auto onEdit = [&](NameSlotMachineEditGameEvent&) { ++edits; };
    auto onSound = [&](Audio::BuilderModeAudioEvents& e) {
        if (e.EventType() == Audio::BuilderModeAudioEvents::eEventType::WHEEL_NAME_SPARKLES) ++sparkles;
    };
    // The address passed with the handler identifies it, so the same pair must be used for
    // removal.
    GameEventDispatcher::AddEventHandler<NameSlotMachineEditGameEvent>({&edits, onEdit});
    GameEventDispatcher::AddEventHandler<Audio::BuilderModeAudioEvents>({&sparkles, onSound});

    auto* machine = Engine::GameObject::Create("Machine")->AddComponent<NameSlotMachine>();
    SlotMachineWord* first = MakeReel("First", SlotMachineWord::eWordType::FIRST_WORD);
    SlotMachineWord* second = MakeReel("Second", SlotMachineWord::eWordType::SECOND_WORD);
    SlotMachineWord* third = MakeReel("Third", SlotMachineWord::eWordType::THIRD_WORD);
    // A single themed word at chance 1 is certain, and the second reel has only one word. That
    // makes the first name predictable: "Dino Rocket Jungle".
    first->SetWords({"Dino"}, {"Big", "Fast"}, 1.0f);
    second->SetWords({}, {"Rocket"}, 0.0f);
    third->SetWords({"Jungle"}, {"Loop", "Ring"}, 1.0f);
    machine->SetReels(first, second, third);
    // Must be set before Initialize, which starts the first spin straight away.
    machine->SetSlotDelay(6.0f);
    int started = 0;
    int stopped = 0;
    machine->Initialize([&] { ++started; }, [&] { ++stopped; });
    EXPECT_TRUE(machine->IsSpinning()) << "a popup without a name spins at once";
    EXPECT_EQ(started, 1);
    for (int i = 0; i < 1200 && machine->IsSpinning(); ++i) machine->UpdateSlotMachine(kFrame);
    ASSERT_FALSE(machine->IsSpinning());
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(sparkles, 1);
    EXPECT_EQ(machine->FullmapName(), "Dino Rocket Jungle");
    EXPECT_EQ(edits, 0) << "the first name is no edit";

    machine->GenerateNewName();
    for (int i = 0; i < 1200 && machine->IsSpinning(); ++i) machine->UpdateSlotMachine(kFrame);
    EXPECT_EQ(edits, 1) << "one edit per later name, not per reel";
    // Turns one reel without the machine spinning, so the wait is a fixed 200 frames instead of a
    // check of IsSpinning().
    third->ScrollOneDown();
    for (int i = 0; i < 200; ++i) machine->UpdateSlotMachine(kFrame);
    EXPECT_EQ(edits, 2);
    // From the second name on the words are drawn freely, so the name is compared with what the
    // reels show and not with fixed text.
    EXPECT_EQ(machine->FullmapName(),
              first->SelectedWord() + " " + second->SelectedWord() + " " + third->SelectedWord());
    machine->CleanUp();

    // The handlers refer to local variables of this test, so they must be gone from the dispatcher
    // before it returns.
    GameEventDispatcher::RemoveEventHandler<NameSlotMachineEditGameEvent>({&edits, onEdit});
    GameEventDispatcher::RemoveEventHandler<Audio::BuilderModeAudioEvents>({&sparkles, onSound});
}

}  // namespace
