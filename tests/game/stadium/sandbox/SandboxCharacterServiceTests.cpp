// The character service and its companions: loading trucks from the
// catalog, the current truck and its changes, the shadow positions, swaps
// and their refusals, the spawn ring and free places on the arena.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <cmath>
#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "engine/assets/Catalogs.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Instantiate.h"
#include "engine/math/Vector4.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Shader.h"
#include "game/stadium/sandbox/characters/CharacterLoader.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/characters/states/CharacterBoostState.h"
#include "game/stadium/sandbox/collisions/CollisionController.h"
#include "game/stadium/sandbox/collisions/ZoneDetectionCasterController.h"
#include "game/stadium/sandbox/utilities/LayerConstants.h"
#include "game/stadium/sandbox/utilities/ShaderConstants.h"
#include "game/stadium/sandbox/utilities/SpawnHelper.h"
#include "tests/game/stadium/sandbox/SandboxCharacterTestSupport.h"

namespace {

using namespace CharacterTesting;
using KOVA::Characters::CharacterLoader;
using KOVA::Characters::CharacterService;
using KOVA::Characters::NavigationController;
using KOVA::Utilities::SpawnHelper;

// Supplies one shared service and trucks that need no catalog. Tests that want several services,
// or a service per case, create their own and leave Service() alone for them.
class CharacterServiceTest : public CharacterTest {
protected:
    CharacterService* Service() {
        // Created on first use and then reused, so the repeated Service() calls in a test all mean
        // the same object. Registration with the locator happens once, at that first call.
        if (m_Service == nullptr) {
            m_Service = Engine::GameObject::Create("Characters")->AddComponent<CharacterService>();
            KOVA::Services::Locator::Set(m_Service);
        }
        return m_Service;
    }

    /// A hand-built truck with an agent and a navigation controller, initialised active.
    Character* DrivableTruck(eCharacterName name, Engine::Vector3 position) {
        // The agent is handed to the navigation controller and the controller to the truck before
        // Initialize, so initialisation sees the complete set. The truck is not made current here;
        // that is left to the service.
        Character* truck = HandBuiltTruck(name, position);
        auto* agent = truck->gameObject()->AddComponent<Engine::NavMeshAgent>();
        auto* navigation = truck->gameObject()->AddComponent<NavigationController>();
        navigation->SetAgent(agent);
        truck->AddCharacterController(navigation);
        truck->Initialize(true, false);
        return truck;
    }

    // Drops w, which carries the shadow's radius and is no part of the position.
    static Engine::Vector3 Position(const Engine::Vector4& entry) { return {entry.x, entry.y, entry.z}; }

    // Null until Service() is first called, which is how that method knows to build it.
    CharacterService* m_Service = nullptr;
};

TEST_F(CharacterServiceTest, ALoaderStartsOneLoadAndReportsItsInstance) {
    CharacterLoader loader(eCharacterName::Trundax, Engine::Vector3(1, 0, 2));
    int reports = 0;
    loader.OnAssetsLoaded().Add({&reports, [&reports](CharacterLoader*) { ++reports; }});
    loader.LoadAssets(CharacterService::MONSTER_TRUCK_PREFIX);
    // The second request comes while the first is running and must not start another load, which
    // the single report after two frames confirms.
    loader.LoadAssets(CharacterService::MONSTER_TRUCK_PREFIX);
    // The two queries differ at this moment: IsLoaded is already true after the request, while
    // HasLoaded waits for the truck's instance. Code that needs the truck itself has to ask
    // HasLoaded.
    EXPECT_TRUE(loader.IsLoaded());
    EXPECT_FALSE(loader.HasLoaded()) << "no instance yet";
    Frames(2);
    ASSERT_TRUE(loader.HasLoaded());
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(loader.GetCharacter()->CharacterName(), eCharacterName::Trundax);
    EXPECT_EQ(loader.GetCharacter()->transform()->position(), Engine::Vector3(1, 0, 2));
    loader.CleanUp();
    EXPECT_FALSE(loader.HasLoaded());

    CharacterLoader midway(eCharacterName::Havrok);
    midway.LoadAssets(CharacterService::MONSTER_TRUCK_PREFIX);
    // The load is dropped before a frame has passed. Two more frames then run, long enough for the
    // first loader's truck to appear above, so a load that was still alive would show itself here.
    midway.UnloadAssets(true);
    EXPECT_FALSE(midway.HasStartedLoading()) << "the running load went back to the catalog";
    Frames(2);
    EXPECT_EQ(midway.GetCharacter(), nullptr);
}

TEST_F(CharacterServiceTest, EveryTruckTemplateIsSoundAndTrundaxLoadsWithItsParts) {
    // Counting starts at 1, which leaves out the value 0, and a new name below
    // CHARACTER_NAME_COUNT is covered without a change here. Its template must follow the same
    // path pattern or this check fails.
    for (int i = 1; i < KOVA::Characters::CHARACTER_NAME_COUNT; ++i) {
        const std::string path = std::string("Templates/MonsterTrucks/MonsterTruckCharacter_") +
                                 std::string(KOVA::Characters::CharacterNameOf(static_cast<eCharacterName>(i)));
        const Engine::ContentReport report = Engine::ContentCheck::CheckDocument(path);
        EXPECT_TRUE(report.ok()) << path << report.ToString();
    }
    CharacterService* service = Service();
    service->Initialize();
    // An empty callback is allowed; the test asks the service for the truck by name after the
    // load.
    service->LoadOtherCharacter(eCharacterName::Trundax, {}, Engine::Vector3(2, 0, 3));
    Frames(2);
    Character* truck = service->GetCharacter(eCharacterName::Trundax);
    ASSERT_NE(truck, nullptr);
    // An exact count: giving the template another controller, or taking one away, means changing
    // this number as well.
    EXPECT_EQ(truck->CharacterControllers().size(), 15u);  // driving and sensing, then presentation
    EXPECT_NE(truck->GetCharacterController<NavigationController>(), nullptr);
    auto* collisions = truck->GetCharacterController<KOVA::Characters::CollisionController>();
    ASSERT_NE(collisions, nullptr);
    EXPECT_NE(collisions->CapsuleCollider(), nullptr);
    auto* zones = truck->GetCharacterController<KOVA::Characters::ZoneDetectionCasterController>();
    ASSERT_NE(zones, nullptr);
    EXPECT_EQ(zones->Radius(), 15.0f);
    // One state for each ID the trucks use: IDLE, MOVING, MOVE_TO_TARGET, MOVE_BY_OTHER, BOOST,
    // NOT_MOVABLE and DEACTIVATED.
    EXPECT_EQ(truck->GetCharacterContext()->States().size(), 7u);
    // The cast checks the class behind the BOOST ID, as an entry with the right ID but another
    // state class would pass a plain null check.
    EXPECT_NE(dynamic_cast<KOVA::Characters::CharacterBoostState*>(
                  truck->GetCharacterContext()->GetState(eCharacterStateID::BOOST.Value())),
              nullptr);
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::DEACTIVATED);
    EXPECT_EQ(truck->transform()->position(), Engine::Vector3(2, 0, 3));
    truck->SetActiveStatus(true, true);  // loaded active but parked in DEACTIVATED: only a forced activation wakes it
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::IDLE);
    EXPECT_EQ(truck->GetCharacterDefinition()->MarkerColor().a, 1.0f);
    service->CleanUp();
}

TEST_F(CharacterServiceTest, RequestsForOneNameShareItsLoadAndALoadedTruckAnswersAtOnce) {
    CharacterService* service = Service();
    service->Initialize();
    int loaded = 0;
    int allDone = 0;
    service->AddOnCharacterLoadedAndInitialized({&allDone, [&allDone] { ++allDone; }});
    // Two requests for one name are made before a frame passes, so the second meets a running
    // load. Both callbacks must still be called, and only one truck may result.
    service->LoadOtherCharacter(eCharacterName::Trundax, [&loaded](CharacterLoader*) { ++loaded; });
    service->LoadOtherCharacter(eCharacterName::Trundax, [&loaded](CharacterLoader*) { ++loaded; });
    EXPECT_FALSE(service->AreAllLoadersDone());
    Frames(2);
    EXPECT_EQ(loaded, 2);
    Character* truck = service->GetCharacter(eCharacterName::Trundax);
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::DEACTIVATED);
    EXPECT_TRUE(truck->HasInitialized());
    // No frame runs between this request and the check after it, so the third callback must come
    // from inside the call itself. Callers have to be ready for that.
    service->LoadOtherCharacter(eCharacterName::Trundax, [&loaded](CharacterLoader*) { ++loaded; });
    EXPECT_EQ(loaded, 3) << "a loaded truck calls back at once";
    EXPECT_EQ(service->Characters().size(), 1u);
    // A lower bound only, because the test does not fix how often the event comes when an already
    // loaded truck is asked for again.
    EXPECT_GE(allDone, 1);
    service->CleanUp();
}

TEST_F(CharacterServiceTest, ALoadThatNeverCompletesIsGivenUp) {
    CharacterService* service = Service();
    service->Initialize();
    int allDone = 0;
    service->AddOnCharacterLoadedAndInitialized({&allDone, [&allDone] { ++allDone; }});
    Engine::ScopedLogCapture log;
    service->LoadOtherCharacter(static_cast<eCharacterName>(42));  // no catalog entry: the load ends without a truck
    Frames(3);
    EXPECT_TRUE(service->AreAllLoadersDone());
    // The event means that no load is pending, not that one succeeded: a failed load fires it as
    // well, so whoever waits for it is not left hanging.
    EXPECT_EQ(allDone, 1);
    EXPECT_TRUE(log->Contains("gave no truck"));

    // A load the catalog holds back past the time-out is given up too.
    const int delay = Engine::AssetCatalog::Catalogs::CompletionDelayFrames();
    Engine::AssetCatalog::Catalogs::SetCompletionDelayFrames(100000);
    service->LoadOtherCharacter(eCharacterName::Havrok);
    // At most 70 steps of half a second, 35 seconds in all, so the service's time-out must lie
    // below that. The loop leaves as soon as the load is given up. The catalog would hold the load
    // for 100000 frames, so it cannot finish by itself.
    for (int frame = 0; frame < 70 && !service->AreAllLoadersDone(); ++frame) {
        Frame(0.5f);
        service->UpdateService(0.5f);
    }
    // Restored before the checks, so that the long delay does not hold back loads in tests that
    // run later in the same process.
    Engine::AssetCatalog::Catalogs::SetCompletionDelayFrames(delay);
    EXPECT_TRUE(service->AreAllLoadersDone());
    // The second count adds to the first, so the time-out raised the event once more and exactly
    // once.
    EXPECT_EQ(allDone, 2);
    EXPECT_TRUE(log->Contains("did not complete"));
    service->CleanUp();
}

TEST_F(CharacterServiceTest, TheCurrentTruckChangesWithItsPrioritiesAndEvent) {
    CharacterService* service = Service();
    service->Initialize();
    Character* first = DrivableTruck(eCharacterName::Trundax, {0, 0, 0});
    Character* second = DrivableTruck(eCharacterName::Havrok, {5, 0, 0});
    std::vector<Character*> changes;
    // The listener records each truck it is given, so order and number of the changes can both be
    // checked.
    service->AddOnCurrentCharacterChanged({&changes, [&changes](Character* c) { changes.push_back(c); }});
    service->SetAsCurrentCharacter(first);
    EXPECT_EQ(service->PreviousCharacterName(), eCharacterName::NONE);
    EXPECT_EQ(service->Characters(), (std::vector<Character*>{first}));
    service->SetAsCurrentCharacter(first);
    EXPECT_EQ(changes.size(), 1u) << "the current truck again changes nothing";
    service->SetAsCurrentCharacter(second);
    EXPECT_EQ(changes, (std::vector<Character*>{first, second}));
    EXPECT_EQ(service->PreviousCharacterName(), eCharacterName::Trundax);
    EXPECT_EQ(service->Characters(), (std::vector<Character*>{second})) << "the former truck leaves the list";
    // The former truck is back at 50 and the current one has 45. The numbers have to move with the
    // change, or two trucks would hold the current one's priority after a few swaps.
    EXPECT_EQ(first->GetCharacterController<NavigationController>()->Agent()->avoidancePriority(), 50);
    EXPECT_EQ(second->GetCharacterController<NavigationController>()->Agent()->avoidancePriority(), 45);
    EXPECT_TRUE(second->IsCurrentCharacter());
}

TEST_F(CharacterServiceTest, TheShadowsHoldTheFiveNearestActiveNamedTrucks) {
    // Reads back the global shader array that LateUpdateService fills, so the test sees what the
    // shader would.
    const auto shadows = [] {
        return Engine::Shader::GetGlobalVectorArray(KOVA::ShaderConstants::CommonKeys::BLOB_SHADOW_POSITIONS);
    };
    {
        // The first truck in the list becomes the current one at Initialize, and the distances are
        // measured from it at the origin.
        std::vector<Character*> trucks{DrivableTruck(eCharacterName::Trundax, {0, 0, 0})};
        // Places trucks at x 50, 40, 30, 20 and 10, the farthest first, so a result in the order
        // of the list would be wrong.
        for (int i = 1; i <= 5; ++i)
            trucks.push_back(DrivableTruck(static_cast<eCharacterName>(i), {static_cast<float>(60 - 10 * i), 0, 0}));
        // This truck at 1 and the inactive one at 2 both stand nearer than the others. If either
        // were let in, it would take the second slot and shift the rest.
        trucks.push_back(DrivableTruck(eCharacterName::NONE, {1, 0, 0}));  // never shadowed
        Character* off = DrivableTruck(eCharacterName::Wexley, {2, 0, 0});
        off->SetActiveStatus(false, false);
        trucks.push_back(off);
        Service()->SetCharactersInScene(trucks);
        Service()->Initialize();
        Service()->LateUpdateService(0.1f);
        const std::vector<Engine::Vector4> written = shadows();
        ASSERT_EQ(written.size(), 5u);
        // Six trucks qualify, at 0, 10, 20, 30, 40 and 50, for five slots. The nearest five are
        // written in rising distance, the current truck first, and the one at 50 is left out.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Position(written[i]), Engine::Vector3(10.0f * i, 0, 0)) << i;
        EXPECT_FLOAT_EQ(written[0].w, CharacterService::IN_VEHICLE_SHADOW_RADIUS);
        // Cleaned up before the second service is built, so that only one of them writes the
        // shared array.
        Service()->CleanUp();
    }
    CharacterService* two = Engine::GameObject::Create("Two")->AddComponent<CharacterService>();
    two->SetCharactersInScene(
        {DrivableTruck(eCharacterName::Slovin, {0, 0, 3}), DrivableTruck(eCharacterName::Vossak, {0, 0, 6})});
    two->Initialize();
    two->LateUpdateService(0.1f);
    const std::vector<Engine::Vector4> written = shadows();
    ASSERT_EQ(written.size(), 5u);
    EXPECT_EQ(Position(written[1]), Engine::Vector3(0, 0, 6));
    // The array keeps its length of five with only two trucks, and the unused slots are zeroed.
    // Without that, the entries of the earlier five trucks would remain.
    for (int i = 2; i < 5; ++i) EXPECT_EQ(written[i], Engine::Vector4(0, 0, 0, 0));
    two->CleanUp();
}

// Adds what a search for a free place needs: the arena's navigation, and its level with floor and
// obstacles on separate layers.
class CharacterSwapTest : public CharacterServiceTest {
protected:
    void SetUp() override {
        CharacterServiceTest::SetUp();
        LoadArenaNavigation();
        // The arena level's floor as terrain, its obstacles as obstacles.
        Engine::GameObject* level =
            Engine::Instantiate(Engine::Content::LoadTemplate("Templates/Stadium/Levels/MTStadium-TestArena"));
        // A failed assertion here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs without its level.
        ASSERT_NE(level, nullptr);
        for (int i = 0; i < level->transform()->childCount(); ++i) {
            Engine::GameObject* part = level->transform()->GetChild(i)->gameObject();
            // Searching backwards from position 0 can match only at the start of the name, so this
            // is a prefix test. Direct children of the level alone are sorted this way; each one
            // that is not an obstacle counts as terrain.
            const bool obstacle = part->name().rfind("Obstacle", 0) == 0;
            part->setLayer(obstacle ? KOVA::LayerConstants::Layers().OBSTACLES
                                    : KOVA::LayerConstants::Layers().TERRAIN);
        }
        Frame();
    }
};

TEST_F(CharacterSwapTest, RefusedSwapsChangeNothing) {
    Character* current = DrivableTruck(eCharacterName::Trundax, {-8, 0, 0});
    Character* other = DrivableTruck(eCharacterName::Havrok, {-8, 0, 5});
    // The order matters: the first truck listed is the current one after Initialize, as the later
    // check on CurrentCharacter confirms.
    Service()->SetCharactersInScene({current, other});
    Service()->Initialize();
    EXPECT_FALSE(Service()->TrySwapCharacter(eCharacterName::Trundax, false, true)) << "the current truck's name";
    for (const eCharacterStateID* busy :
         {&eCharacterStateID::MOVE_BY_OTHER, &eCharacterStateID::NOT_MOVABLE, &eCharacterStateID::DEACTIVATED}) {
        // Each of these states must refuse the swap and also be left as it was. A refusal that had
        // already begun to deactivate the truck would show in the state check.
        current->GetCharacterContext()->SetState(busy->Value());
        EXPECT_FALSE(Service()->TrySwapCharacter(eCharacterName::Havrok, false, true)) << busy->Value();
        EXPECT_EQ(current->CurrentStateID(), *busy);
    }
    // Back to IDLE, a state that does not stand in the way, so the switch on the service is the
    // only reason left for the next refusal.
    current->GetCharacterContext()->SetState("IDLE");
    Service()->SetCanSwapCharacters(false);
    EXPECT_FALSE(Service()->TrySwapCharacter(eCharacterName::Havrok, false, true));
    EXPECT_EQ(Service()->CurrentCharacter(), current);
    Service()->CleanUp();

    // This service was given no trucks and so has no current one. The attempt must end with false
    // and a message, not with a crash.
    CharacterService* empty = Engine::GameObject::Create("Empty")->AddComponent<CharacterService>();
    empty->Initialize();
    Engine::ScopedLogCapture log;
    EXPECT_FALSE(empty->TrySwapCharacter(eCharacterName::Havrok, false, true));
    EXPECT_TRUE(log->Contains("Current Character is null, try swap character aborted!"));
    empty->CleanUp();
}

TEST_F(CharacterSwapTest, ANearTargetStaysAndAFarHiddenOneIsBroughtNextToTheCurrentTruck) {
    struct Case {
        float distance;
        bool moved;
    };
    // The limit between near and far lies somewhere from 20 to 40 units. The target starts at x 12
    // in the first case and at x 32 in the second, and each case builds its own trucks and
    // service.
    for (const Case& c : {Case{20, false}, Case{40, true}}) {
        SCOPED_TRACE(c.distance);
        Character* current = DrivableTruck(eCharacterName::Trundax, {-8, 0, 0});
        const Engine::Vector3 far{-8 + c.distance, 0, 0};
        Character* target = DrivableTruck(eCharacterName::Havrok, far);
        target->GetCharacterController<NavigationController>()->EnableNavAgent(
            false);  // off the mesh, kept where it is
        // Set again once the agent is off, since an active agent may have shifted the truck when
        // it was created. The distance of the case then holds exactly.
        target->transform()->setPosition(far);
        CharacterService* service = Engine::GameObject::Create("Swap")->AddComponent<CharacterService>();
        // Replaces the service of the previous case, so code that asks the locator reaches the one
        // under test.
        KOVA::Services::Locator::Set(service);
        service->SetCharactersInScene({current, target});
        service->Initialize();
        ASSERT_TRUE(service->TrySwapCharacter(eCharacterName::Havrok, false, false));
        // The swap has two stages. The old truck is parked and a far target is moved within the
        // call, but the target becomes current only when the delay has run out.
        EXPECT_EQ(current->CurrentStateID(), eCharacterStateID::DEACTIVATED);
        EXPECT_EQ(service->CurrentCharacter(), current) << "the delayed swap waits 0.5 s";
        const float apart =
            Engine::Vector3::Distance(target->transform()->position(), current->transform()->position());
        if (c.moved)
            EXPECT_LT(apart, 6.0f);
        else
            EXPECT_NEAR(apart, c.distance, 0.2f);
        // Two steps of 0.3 s straddle the delay: after the first, 0.3 s have passed and nothing
        // has changed; after the second, 0.6 s are past the 0.5 s limit. UpdateService has to be
        // called for the swap to finish.
        service->UpdateService(0.3f);
        EXPECT_EQ(service->CurrentCharacter(), current);
        service->UpdateService(0.3f);
        EXPECT_EQ(service->CurrentCharacter(), target);
        EXPECT_EQ(service->PreviousCharacterName(), eCharacterName::Trundax);
        service->CleanUp();
    }
}

TEST_F(CharacterSwapTest, AnOverlappingTruckIsMovedClearOrKeepsItsPlace) {
    Character* current = DrivableTruck(eCharacterName::Trundax, {-8, 0, 0});
    // One unit apart at the start, too close for two trucks; afterwards at least three units must
    // lie between them. The current truck is the fixed point and only the other one is moved.
    Character* other = DrivableTruck(eCharacterName::Havrok, {-7, 0, 0});
    Service()->SetCharactersInScene({current, other});
    Service()->Initialize();
    Service()->FixCharacterOverlap(other);
    EXPECT_GE(Engine::Vector3::Distance(other->transform()->position(), current->transform()->position()), 3.0f);

    // Far off the level no place is free: the truck keeps its position.
    current->transform()->setPosition({500, 0, 500});
    // Still one unit from the current truck, so the overlap is real and the search must run. Only
    // the lack of level around them makes it fail.
    other->transform()->setPosition({501, 0, 500});
    Engine::ScopedLogCapture log;
    Service()->FixCharacterOverlap(other);
    EXPECT_EQ(other->transform()->position(), Engine::Vector3(501, 0, 500));
    EXPECT_TRUE(log->Contains("FixCharacterOverlap found no free place"));
    Service()->CleanUp();
}

// Needs no fixture, since a position follows from the index, the origin and the two directions
// alone.
TEST(SpawnRing, CandidatesWalkTheRingOneUnitFartherEachRound) {
    const Engine::Vector3 origin{0, 0, 0};
    const Engine::Vector3 forward{0, 0, 1};
    const Engine::Vector3 right{1, 0, 0};
    EXPECT_EQ(SpawnHelper::GetSpawnPosition(0, origin, forward, right, std::nullopt), Engine::Vector3(1.5f, 0, 0));
    // Index 0 lies 1.5 to the right and index 8 lies in the same direction at 2.5, so the
    // directions repeat after eight candidates, one unit farther out.
    EXPECT_EQ(SpawnHelper::GetSpawnPosition(8, origin, forward, right, std::nullopt), Engine::Vector3(2.5f, 0, 0));
    const Engine::Vector3 diagonal = SpawnHelper::GetSpawnPosition(4, origin, forward, right, std::nullopt);
    // Index 4 points right and back at a distance of 2.5. Each part is 2.5 divided by the root of
    // two, about 1.77, so a diagonal candidate is no farther away than its radius says.
    EXPECT_NEAR(diagonal.x, 2.5f / std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(diagonal.z, -2.5f / std::sqrt(2.0f), 1e-5f);
    // A given radius replaces the computed one: index 3 is straight ahead, at exactly 3 units.
    EXPECT_EQ(SpawnHelper::GetSpawnPosition(3, origin, forward, right, 3.0f), Engine::Vector3(0, 0, 3));
}

TEST_F(CharacterServiceTest, SpawnPlacesAreOpenTerrainAndTheSearchGivesUp) {
    Engine::SceneManager::LoadScene("SandboxTestArena");
    Frame();
    // The arena's obstacle stands at x 4: the first candidate right of this anchor lies on it.
    Engine::GameObject* anchor = Engine::GameObject::Create("Anchor");
    anchor->transform()->setPosition({2.5f, 0, 0});
    int index = 0;
    const Engine::Vector3 first =
        SpawnHelper::GetNextSpawnPosition(index, *anchor->transform(), std::nullopt, false, nullptr);
    EXPECT_EQ(index, 2) << "the candidate over the obstacle is passed over";
    EXPECT_NEAR(first.x, 1.0f, 1e-4f);
    const Engine::Vector3 second =
        SpawnHelper::GetNextSpawnPosition(index, *anchor->transform(), std::nullopt, false, nullptr);
    EXPECT_NE(first, second);

    anchor->transform()->setPosition({5000, 0, 5000});
    // Reset so that the final value counts the whole search. With no terrain near the anchor, the
    // candidates 0 to 100 all fail, the index ends at 101 and the result is the zero vector.
    index = 0;
    EXPECT_EQ(SpawnHelper::GetNextSpawnPosition(index, *anchor->transform(), std::nullopt, false, nullptr),
              Engine::Vector3::zero);
    EXPECT_EQ(index, 101);
}

}  // namespace
