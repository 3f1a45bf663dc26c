// Winning rewards in their order, the re-unlock cycle, the car queries and
// the reward visuals lent to scenes.

#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/content/assets/AssetTypes.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/challenges/VehicleProgressionManagerData.h"
#include "game/framework/definitions/RewardProgressionData.h"
#include "game/framework/definitions/TrackDefinition.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/events/RewardUnlockedGameEvent.h"
#include "game/framework/time/ValidatedTimeService.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/RenderingTypes.h"
#include "game/rendering/TierManager.h"
#include "game/vehicles/VehicleTypes.h"
#include "game/vehicles/VehicleVisual.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using eVehicleID = GameEnums::eVehicleID;

// A real manager runs on the shipped rewards. Tests put a short order of their own in place with
// SetOrder, so the next reward and its position are known, while the reward objects stay the
// shipped ones.
class RewardProgressionTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        // The types are registered before Initialize, which already loads reward data and starts
        // loading a visual.
        RegisterRenderingTypes();
        RegisterVehicleTypes();
        Tamsel::Assets::RegisterAssetTypes();
        RegisterChallengeTypes();
        rewards.Initialize();
        // A copy of the list, taken before SetOrder replaces it in the data, so that a second
        // SetOrder in the same test can still find rewards the first one left out.
        shipped = rewards.RewardData()->OrderedRewardsProgression();
        Frames(6);  // the preloaded visual arrives
    }
    void TearDown() override {
        // Handlers may hold references to a test's local variables, as the one that fills `sent`
        // does. Left registered, it would write to a dead vector on the next unlock event.
        Utilities::GameEventDispatcher::ClearAllHandlers();
        StatusTest::TearDown();
    }

    /// The reward order of the ids given, each locked or unlocked as asked.
    void SetOrder(std::initializer_list<std::pair<const char*, bool>> order) {
        // The rewards are shared with `shipped`, not cloned, so a lock state set here belongs to
        // the reward itself and lasts beyond this order. An ID that matches nothing is skipped
        // silently and shortens the list.
        std::vector<std::shared_ptr<RewardDefinition>> list;
        for (const auto& [id, unlocked] : order)
            for (const auto& reward : shipped)
                if (reward->ID() == id) {
                    reward->SetUnlocked(unlocked);
                    list.push_back(reward);
                }
        rewards.RewardData()->m_OrderedRewardsProgression = list;
    }

    VehicleProgressionManager rewards;
    std::vector<std::shared_ptr<RewardDefinition>> shipped;  // the shipped order
};

TEST_F(RewardProgressionTest, RewardsAreWonInTheirOrder) {
    // A won car, then a track piece, then a car: the next reward and the next car are different
    // entries, so the two queries cannot be confused.
    SetOrder({{"Pelmaro", true}, {"1x1_Jump", false}, {"Corvane3", false}});
    std::vector<std::pair<std::string, int>> sent;
    Utilities::GameEventDispatcher::AddEventHandler<RewardUnlockedGameEvent>(
        {&sent,
         [&sent](RewardUnlockedGameEvent& e) { sent.emplace_back(e.RewardDefinition->ID(), e.RewardPosition); }});
    EXPECT_EQ(rewards.GetNextReward()->ID(), "1x1_Jump");
    // Positions count from one: the first reward is won, so the one on offer is number 2.
    EXPECT_EQ(rewards.GetCurrentRewardPosition(), 2);
    EXPECT_EQ(rewards.GetNextCarToUnlock()->ID(), "Corvane3");

    // The clock is read before and after the unlock, and the stored time must fall between the
    // two, since its exact value cannot be known.
    const auto before = ValidatedTimeService::CurrentTime();
    rewards.UnlockCurrentReward();
    const auto jump = rewards.GetRewardDefinition("1x1_Jump");
    EXPECT_TRUE(jump->Unlocked());
    EXPECT_TRUE(before <= jump->UnlockedDateTime() && jump->UnlockedDateTime() <= ValidatedTimeService::CurrentTime());
    EXPECT_EQ(rewards.SaveRecord().LastUnlockedID, "1x1_Jump");
    // Winning a reward moves the day's reward on at once to the next one still locked.
    EXPECT_EQ(rewards.SaveRecord().CurrentDayRewardID, "Corvane3");
    EXPECT_FALSE(rewards.SaveRecord().PresentedNewReward);
    // The event carries the position of the reward just won, 2, and not that of the one now on
    // offer. It is sent once.
    EXPECT_EQ(sent, (std::vector<std::pair<std::string, int>>{{"1x1_Jump", 2}}));
    EXPECT_EQ(rewards.GetAllUnlockedTrackPieces(false).size(), 1u);
    // The test makes no save call of its own, so a reloaded record with the new ID shows that
    // unlocking saves.
    EXPECT_EQ(VehicleProgressionSaveData::Load().CurrentDayRewardID, "Corvane3");  // saved
}

// With everything won, the cars are offered again in turn, without the first. Here two remain, so
// saved indexes 0, 1, 2 and 3 pick Corvane3, Ambrak, Corvane3 and Ambrak.
TEST_F(RewardProgressionTest, AllWonRewardsCycleTheCarsButTheFirst) {
    SetOrder({{"Pelmaro", true}, {"Corvane3", true}, {"Ambrak", true}});
    std::vector<std::string> offered;
    for (int i = 0; i < 4; ++i) {
        offered.push_back(rewards.GetNextReward()->ID());
        rewards.UnlockCurrentReward();
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"Corvane3", "Ambrak", "Corvane3", "Ambrak"}));
    // The saved index keeps counting and is not wrapped back; it is brought into the list's length
    // when a car is picked.
    EXPECT_EQ(rewards.SaveRecord().NextReUnlockVehicleIndex, 4);

    // With one car only, nothing is offered once all is won (and nothing divides by zero).
    SetOrder({{"Pelmaro", true}, {"1x1_Jump", true}});
    // Pelmaro is the sole car and, being first, is left out, so the cycle has no entries. The
    // answers are then null, an empty ID and position -1, and unlocking with nothing on offer must
    // simply return.
    EXPECT_EQ(rewards.GetNextReward(), nullptr);
    EXPECT_EQ(rewards.GetCurrentDayRewardID(), "");
    rewards.UnlockCurrentReward();
    EXPECT_EQ(rewards.GetCurrentRewardPosition(), -1);
}

TEST_F(RewardProgressionTest, CarQueriesAnswerWithListsOfTheirOwn) {
    // The shipped cars are replaced by four known ones, so that the list sizes below are exact.
    rewards.Data()->m_AllCarDatas.clear();
    for (auto id : {eVehicleID::Pelmaro, eVehicleID::Quintrel, eVehicleID::Ambrak, eVehicleID::Corvane3}) {
        auto car = Car(id);
        car->Initialize();
        // Set after Initialize, so the car starts locked whatever state Initialize gave it.
        car->SetUnlocked(false);
        rewards.Data()->m_AllCarDatas.push_back(car);
    }
    // With no car unlocked the answer is Pelmaro rather than null, so a caller still has a car to
    // show.
    EXPECT_EQ(rewards.GetRandomUnlockedVehicle()->VehicleID(), eVehicleID::Pelmaro);  // none unlocked
    EXPECT_EQ(rewards.GetLastUnlockedVehicleID(), "");

    const auto locked = rewards.GetAllLockedVehicles();
    // Asked between the two size checks on purpose. If both queries filled one shared list, this
    // empty answer would bring the first one's size from 4 down to 0.
    const auto unlocked = rewards.GetAllUnlockedVehicles(false);
    EXPECT_EQ(locked.size(), 4u);
    EXPECT_TRUE(unlocked.empty());
    EXPECT_EQ(locked.size(), 4u) << "a later query leaves an earlier answer alone";

    // Car 200 locked, player one drives the only unlocked car: a locked car other than it.
    const auto ambrak = rewards.GetVehicleDefinition("Ambrak");
    ASSERT_NE(ambrak, nullptr);
    ambrak->SetUnlocked(true);
    EXPECT_EQ(rewards.GetRandomUnlockedVehicle(), ambrak);
    // The pick is random, so it is repeated. If the first player's car were drawn evenly among the
    // four, twenty tries would miss it about 0.3 percent of the time.
    for (int i = 0; i < 20; ++i) {
        const auto second = rewards.GetRandomSecondPlayerVehicle(ambrak);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(second, ambrak);
        EXPECT_FALSE(second->Unlocked());
    }
    rewards.GetVehicleDefinition(eVehicleID::Quintrel)->SetUnlocked(true);
    // A second unlocked car is preferred to the locked ones. It is the single candidate then, so
    // one draw is enough.
    EXPECT_EQ(rewards.GetRandomSecondPlayerVehicle(ambrak)->VehicleID(), eVehicleID::Quintrel);
    EXPECT_EQ(rewards.GetVehicleDefinition(eVehicleID::NONE), nullptr);
}

// Follows one visual through its whole life: loaded, parked inactive under the flow manager, lent
// to a scene, given back, hidden and destroyed. The steps build on each other, and the count of
// callbacks runs on through the test.
TEST_F(RewardProgressionTest, VisualsAreLoadedOnceParkedAndLent) {
    auto* flow = Tamsel::Flow::FlowManager::Instance();
    ASSERT_NE(flow, nullptr);
    const auto car = rewards.GetVehicleDefinition(eVehicleID::Corvane3);
    std::vector<AssetVisual*> called;
    auto record = [&called](AssetVisual* visual) { called.push_back(visual); };

    // Two loads before the first completes: the first is abandoned, both callers get one visual.
    rewards.LoadVehicle(car, record);
    // No frame passes between the two calls, so the first load is still under way when the second
    // starts.
    rewards.LoadVehicle(car, record);
    Frames(8);
    ASSERT_EQ(called.size(), 2u);
    ASSERT_NE(called[0], nullptr);
    EXPECT_EQ(called[0], called[1]);
    AssetVisual* visual = called[0];
    EXPECT_EQ(visual->transform()->parent(), flow->transform());
    EXPECT_FALSE(visual->gameObject()->activeSelf());
    EXPECT_EQ(rewards.LoadedVisual(), visual);
    // Parked visuals are direct children of the flow manager. The count also covers whatever SetUp
    // preloaded, so that one may not linger beside the visual now held.
    int parkedCopies = 0;
    for (int i = 0; i < flow->transform()->childCount(); ++i)
        if (flow->transform()->GetChild(i)->gameObject()->GetComponent<AssetVisual>() != nullptr) ++parkedCopies;
    EXPECT_EQ(parkedCopies, 1) << "the abandoned load leaves no copy behind";

    // The same car again: at once, no load.
    rewards.LoadVehicle(car, record);
    // No frames are run before this check, so the callback must have been called from inside
    // LoadVehicle.
    EXPECT_EQ(called.size(), 3u);

    // A scene borrows it and gives it back.
    Engine::GameObject* anchor = Engine::GameObject::Create("Anchor");
    visual->transform()->SetParent(anchor->transform(), false);
    ASSERT_NE(dynamic_cast<VehicleVisual*>(visual), nullptr) << "a car reward's visual is a car visual";
    // A visual of the right kind that the manager did not lend, for the refusal further down.
    AssetVisual* stranger = anchor->AddComponent<VehicleVisual>();
    // ReleaseReward takes its arguments by reference and clears them on success, so it gets this
    // copy; `car` keeps the definition for the later loads.
    std::shared_ptr<RewardDefinition> reward = car;
    {
        // A visual of the other kind than the reward goes nowhere, without a word.
        Engine::ScopedLogCapture log;
        AssetVisual* trackVisual = Engine::GameObject::Create("Track")->AddComponent<AssetVisual>();
        AssetVisual* offered = trackVisual;
        rewards.ReleaseReward(offered, reward);
        std::shared_ptr<RewardDefinition> track = rewards.GetRewardDefinition("1x1_Loop_Blue");
        ASSERT_NE(std::dynamic_pointer_cast<TrackDefinition>(track), nullptr);
        // A copy of the pointer, so that clearing it, if it happened, would show without losing
        // `visual`.
        AssetVisual* carOffered = visual;
        rewards.ReleaseReward(carOffered, track);
        EXPECT_EQ(offered, trackVisual);
        EXPECT_EQ(carOffered, visual);
        EXPECT_NE(reward, nullptr);
        EXPECT_NE(track, nullptr);
        EXPECT_EQ(visual->transform()->parent(), anchor->transform());
        // A mismatch of kinds is passed over quietly. The error belongs to the next case, where
        // the kind is right but the visual is not the one held.
        EXPECT_FALSE(log->Contains(Engine::LogType::Error, "Trying to release unexpected"));
    }
    {
        Engine::ScopedLogCapture log;
        AssetVisual* other = stranger;
        rewards.ReleaseReward(other, reward);
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Trying to release unexpected vehicle asset"));
        EXPECT_EQ(other, stranger);
        // On a refusal the caller keeps both references, so it still owns what it tried to give
        // back.
        EXPECT_NE(reward, nullptr);
    }
    AssetVisual* borrowed = visual;
    rewards.ReleaseReward(borrowed, reward);
    // A successful release nulls the caller's pointer and definition, so the scene cannot go on
    // using a visual that is parked again.
    EXPECT_EQ(borrowed, nullptr);
    EXPECT_EQ(reward, nullptr);
    EXPECT_EQ(visual->transform()->parent(), flow->transform());

    // Hidden on a device with memory to spare: only deactivated.
    visual->gameObject()->SetActive(true);
    // The visual was switched on just before, because parking had already made it inactive and the
    // check would otherwise pass without HideReward doing anything.
    rewards.HideReward(true);
    EXPECT_FALSE(visual->gameObject()->activeSelf());
    EXPECT_EQ(rewards.LoadedVisual(), visual);

    // On a low-memory device a hidden visual goes when its owner allows it.
    Tiers::TierManager::Instance()->SetHasLowMemory(true);
    rewards.HideReward(false);
    // The argument is false, so even with low memory the visual stays loaded.
    EXPECT_EQ(rewards.LoadedVisual(), visual);
    rewards.HideReward(true);
    // The frame lets the destruction finish. From here on `visual` points to an object that is
    // gone and must not be used.
    Frame();
    EXPECT_EQ(rewards.LoadedVisual(), nullptr);
    // The definition is cleared together with the visual; if it stayed, the next LoadVehicle for
    // this car could take it for loaded.
    EXPECT_EQ(rewards.LoadedVehicleDefinition(), nullptr);
    rewards.LoadVehicle(car, record);  // loaded afresh
    Frames(8);
    EXPECT_EQ(called.size(), 4u);
    ASSERT_NE(called.back(), nullptr);
    // Drops the visual without asking for an owner's consent, unlike HideReward.
    rewards.CleanupVisual();
    Frame();
    EXPECT_EQ(rewards.LoadedVisual(), nullptr);
}

TEST_F(RewardProgressionTest, TrackRewardsLoadTheirOwnVisual) {
    const auto track = std::dynamic_pointer_cast<TrackDefinition>(rewards.GetRewardDefinition("1x1_Loop_Blue"));
    ASSERT_NE(track, nullptr);
    AssetVisual* got = nullptr;
    rewards.LoadTrack(track, [&got](AssetVisual* visual) { got = visual; });
    Frames(8);
    ASSERT_NE(got, nullptr);
    EXPECT_FALSE(got->gameObject()->activeSelf());
    AssetVisual* wrong = got;
    std::shared_ptr<VehicleDefinition> car = rewards.GetVehicleDefinition(eVehicleID::Pelmaro);
    {
        Engine::ScopedLogCapture log;
        // ReleaseVehicle logs the wrong kind as an error, whereas ReleaseReward lets such a
        // mismatch pass without a message.
        rewards.ReleaseVehicle(wrong, car);  // a track visual is no car visual
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, "unexpected vehicle asset"));
    }
    // As with a refused reward, the caller's pointer is left as it was.
    EXPECT_EQ(wrong, got);
}

}  // namespace
