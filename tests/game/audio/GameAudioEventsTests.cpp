// The game audio events: the enumerations in their order, handlers reading
// the shared instance, each class's clean-up rule, and a class triggered
// from one of its own handlers.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "game/audio/GameAudioEvents.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing::Audio;
using Tamsel::Racing::Utilities::GameEventDispatcher;

class GameAudioEventsTest : public EngineTesting::EngineTest {};

// Pairs the size of an enumeration with the name of its last member. It needs at least one entry,
// and the returned view is read after the local list is gone, so the names must live in storage
// that outlasts it.
template <typename E>
std::pair<std::size_t, std::string_view> CountAndLast() {
    const auto entries = Engine::EnumEntries<E>();
    return {entries.size(), entries.back().Name};
}

TEST_F(GameAudioEventsTest, EveryEnumerationHasItsMembersInOrder) {
    struct Case {
        std::pair<std::size_t, std::string_view> actual;
        std::size_t count;
        std::string_view last;
    };
    // Count and last name together catch a member added, removed or moved to the end. They do not
    // see two middle members changing places.
    const Case cases[] = {
        {CountAndLast<BuilderModeAudioEvents::eEventType>(), 29, "VOLCANO_ERUPT"},
        {CountAndLast<CarSelectionAudioEvents::eEventType>(), 3, "VS_SCREEN_SMASH"},
        {CountAndLast<CarShowroomAudioEvents::eEventType>(), 2, "CAR_LIFT_DOWN"},
        {CountAndLast<ChallengeSelectionAudioEvents::eEventType>(), 13, "TOYBOX_TABS_OUT"},
        {CountAndLast<MainMenuAudioEvents::eEventType>(), 10, "NEW_WHEELS"},
        {CountAndLast<RacePayoffAudioEvents::eEventType>(), 3, "CARS_OUT"},
        {CountAndLast<RacingAudioEvents::eEventType>(), 67, "NONE"},
        {CountAndLast<StadiumAudioEvents::eEventType>(), 75, "WHEEL_OF_HAZARD_TIRE_HIT"},
        {CountAndLast<TrackSelectionAudioEvents::eEventType>(), 8, "CARD_TRANSITION_IN_PLACE"},
    };
    for (const Case& c : cases) {
        // The last name is printed with a failed count, as it is the only thing in the row that
        // tells which enumeration is wrong.
        EXPECT_EQ(c.actual.first, c.count) << c.last;
        EXPECT_EQ(c.actual.second, c.last);
    }
    // A few values from the middle: the game's data names them by number.
    EXPECT_EQ(static_cast<int>(BuilderModeAudioEvents::eEventType::DRAW_TERRAIN), 10);
    // These fixed numbers catch a reordering that leaves the count and the last name as they were.
    // Changing one here means changing the data that refers to it.
    EXPECT_EQ(static_cast<int>(RacingAudioEvents::eEventType::PRISON_CELL_CRASH), 35);
    EXPECT_EQ(static_cast<int>(RacingAudioEvents::eEventType::CROCO_WATER), 65);
    EXPECT_EQ(static_cast<int>(StadiumAudioEvents::eEventType::ACCEL_AI_ENGINE), 33);
    EXPECT_EQ(static_cast<int>(TrackSelectionAudioEvents::eEventType::DELETE_BOMB_EXPLOSION), 4);
}

TEST_F(GameAudioEventsTest, HandlersReadTheSharedInstanceInRegistrationOrder) {
    // Both handlers write to this list by reference, so the order of its entries is the order in
    // which they were called.
    std::vector<std::string> seen;
    auto first = [&](BuilderModeAudioEvents& e) {
        seen.push_back("first:" + std::string(Engine::EnumName(e.EventType())));
        // Comparing addresses is what proves the point: a copy would carry equal values and pass a
        // comparison of contents.
        EXPECT_EQ(&e, &BuilderModeAudioEvents::SharedEvent()) << "the one shared instance, not a copy";
    };
    auto second = [&](BuilderModeAudioEvents& e) {
        seen.push_back("second:" + std::string(Engine::EnumName(e.TerrainType())));
    };
    GameEventDispatcher::AddEventHandler<BuilderModeAudioEvents>(first);
    GameEventDispatcher::AddEventHandler<BuilderModeAudioEvents>(second);
    // The terrain type travels in the event's payload, and the second handler reads it back during
    // the dispatch.
    BuilderModeAudioEvents::TriggerEvent(BuilderModeAudioEvents::eEventType::DRAW_TERRAIN, nullptr,
                                         Tamsel::Racing::eTerrainType::LAVA);
    EXPECT_EQ(seen, (std::vector<std::string>{"first:DRAW_TERRAIN", "second:LAVA"}));
}

TEST_F(GameAudioEventsTest, RacingCleanUpKeepsTypeAndSenderOnly) {
    auto* sender = Engine::GameObject::Create("PrisonCell");
    sSFXKeys keys;
    // Setting the one-shot asset name alone is enough for the handler to see keys that are
    // one-shot and have a sound.
    keys.m_OneShotSFX.m_AssetName = "RXNA_SFX_PRISON";
    // Without this flag the test would pass the handler's checks by never running them.
    bool handled = false;
    GameEventDispatcher::AddEventHandler<RacingAudioEvents>([&](RacingAudioEvents& e) {
        handled = true;
        EXPECT_EQ(e.IntValue(), 7);
        EXPECT_FLOAT_EQ(e.FloatValue(), 0.5f);
        EXPECT_TRUE(e.Keys().IsOneShot());
        EXPECT_TRUE(e.Keys().HasSFX());
    });
    RacingAudioEvents::TriggerGeneralEvent(RacingAudioEvents::eEventType::PRISON_CELL_CRASH, 7, 0.5f, &keys, sender);
    ASSERT_TRUE(handled);

    // The trigger has returned, so the clean-up has run: 7 and 0.5 are back to zero and the keys
    // are empty, while type and sender remain. A handler that needs the payload later has to copy
    // it during the dispatch.
    const RacingAudioEvents& shared = RacingAudioEvents::SharedEvent();
    EXPECT_EQ(shared.Vehicle(), nullptr);
    EXPECT_EQ(shared.IntValue(), 0);
    EXPECT_EQ(shared.FloatValue(), 0.0f);
    EXPECT_FALSE(shared.Keys().HasSFX());
    EXPECT_EQ(shared.EventType(), RacingAudioEvents::eEventType::PRISON_CELL_CRASH);
    EXPECT_EQ(shared.EventSender(), sender);
}

TEST_F(GameAudioEventsTest, OtherClassesKeepTheirPayloadAfterTheDispatch) {
    // No handler at all: the trigger still fills and cleans the instance.
    MainMenuAudioEvents::SharedEvent().SetKey("Left");
    MainMenuAudioEvents::TriggerEvent(MainMenuAudioEvents::eEventType::NEW_WHEELS, 42);
    EXPECT_EQ(MainMenuAudioEvents::SharedEvent().VehicleId(), 42);
    EXPECT_EQ(MainMenuAudioEvents::SharedEvent().EventType(), MainMenuAudioEvents::eEventType::NEW_WHEELS);
    EXPECT_EQ(MainMenuAudioEvents::SharedEvent().Key(), "") << "the clean-up still ran";

    TrackSelectionAudioEvents::TriggerEvent(TrackSelectionAudioEvents::eEventType::CARD_TRANSITION_BURN);
    EXPECT_EQ(TrackSelectionAudioEvents::SharedEvent().EventType(),
              TrackSelectionAudioEvents::eEventType::CARD_TRANSITION_BURN);
}

TEST_F(GameAudioEventsTest, NestedTriggerLeavesTheOuterPayloadToTheRemainingHandlers) {
    using Type = RacingAudioEvents::eEventType;
    std::vector<std::string> seen;
    auto record = [&](const char* who, const RacingAudioEvents& e) {
        seen.push_back(std::string(who) + ":" + std::string(Engine::EnumName(e.EventType())) + ":" +
                       std::to_string(e.IntValue()));
    };
    GameEventDispatcher::AddEventHandler<RacingAudioEvents>([&](RacingAudioEvents& e) {
        record("a", e);
        // The nested event has another type, so this handler does not trigger again when it
        // receives it and the recursion ends after one level.
        if (e.EventType() == Type::CAR_CRUSHED) RacingAudioEvents::TriggerGeneralEvent(Type::CAR_RESPAWN, 2);
    });
    // Registered second, so it sees the nested event before the outer one has reached it.
    GameEventDispatcher::AddEventHandler<RacingAudioEvents>([&](RacingAudioEvents& e) { record("b", e); });

    // The first handler records CAR_CRUSHED with 1 and triggers CAR_RESPAWN with 2, which both
    // handlers record. The outer payload must then be back in the shared instance before the
    // second handler gets its turn, or it would record the respawn twice or a cleaned value.
    RacingAudioEvents::TriggerGeneralEvent(Type::CAR_CRUSHED, 1);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"a:CAR_CRUSHED:1", "a:CAR_RESPAWN:2", "b:CAR_RESPAWN:2", "b:CAR_CRUSHED:1"}));
    EXPECT_EQ(RacingAudioEvents::SharedEvent().IntValue(), 0) << "the outer clean-up ran last";
    // The type outlives the clean-up, so CAR_CRUSHED here shows that the outer event, not the
    // nested one, was the last to settle.
    EXPECT_EQ(RacingAudioEvents::SharedEvent().EventType(), Type::CAR_CRUSHED);
}

}  // namespace
