// The car selection screen's race press and launch: it waits for every
// person's car, seats the people and (one player) five computer cars of
// other models, hands the loaded cars to the next scene only when a custom
// loading screen takes them (never on a low-memory device), and its
// variants: the endless runner's (no opponents, no parameters), the
// monster truck's (the driver named in the truck's object name) and the race
// challenge's (the edge's banner and podium, opponents with the edge).
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/car_selection/CarSelectionEndlessRunnerView.h"
#include "game/car_selection/CarSelectionMonsterTruckView.h"
#include "game/car_selection/CarSelectionScreenTypes.h"
#include "game/car_selection/CarSelectionView.h"
#include "game/car_selection/RaceChallengeCarSelectionView.h"
#include "game/cars/CarCardScrollData.h"
#include "game/cars/CarSelectionContext.h"
#include "game/cars/CarSelectionUIManager.h"
#include "game/cars/RaceChallengeCarSelectionUIManager.h"
#include "game/challenges/ChallengeMapCollectionData.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IPlayerSeats.h"
#include "game/grid/GridObject.h"
#include "game/racing/mode/RXLoadingScreen.h"
#include "game/rendering/TierManager.h"
#include "tests/game/cars/CarsTestSupport.h"

namespace {

using namespace CarsTesting;
using P = GameEnums::ePlayerID;
using Tamsel::Flow::FlowManager;

/// The seats as the views write them.
class TestSeats : public IPlayerSeats {
public:
    // What one SeatPlayer call wrote: the car, and whether a person or the computer drives it.
    struct Seat {
        std::shared_ptr<VehicleDefinition> car;
        bool human = false;
    };
    // Open to the tests, which fill in earlier seats and read the result. Indexing with an id that
    // has no seat adds an empty one, so the count is checked before seats are read by index.
    std::map<P, Seat> seats;

    // Erases every seat but the exception's. If the exception has no seat, the map ends up empty.
    void ClearPlayerDatas(P exception) override {
        std::erase_if(seats, [&](const auto& entry) { return entry.first != exception; });
    }
    void SeatPlayer(P seat, std::shared_ptr<VehicleDefinition> car, bool isHuman) override {
        seats[seat] = {std::move(car), isHuman};
    }
    // Looks up with find, not by index, so that asking about an empty seat gives null and does not
    // add an entry that would upset the seat counts.
    std::shared_ptr<VehicleDefinition> SeatVehicleDefinition(P seat) const override {
        const auto found = seats.find(seat);
        return found != seats.end() ? found->second.car : nullptr;
    }
};

// Puts a catalog of cars, the test seats and a fixed random seed in place, then lets a test build
// a screen with MakeView and run frames with UntilLoaded. Seats, random state and touch handling
// are global, so TearDown resets them for the next test.
class CarSelectionViewTest : public CarsTest {
protected:
    void SetUp() override {
        CarsTest::SetUp();
        RegisterCarSelectionScreenTypes();
        // The views find the seats through this global pointer. It points at a member of the
        // fixture, so TearDown must clear it before the fixture is destroyed.
        IPlayerSeats::SetCurrent(&seats);
        Tamsel::Input::TouchManager::Instance();
        m_SavedRandom = Engine::Random::state();
        Engine::Random::InitState(11);
        // One unlocked car, the tutorial car, and seven other models.
        AddCar(eVehicleID::Pelmaro, true);
        // The truck may not be an opponent, which leaves six models for the five computer seats of
        // a one-player race.
        for (eVehicleID id : {eVehicleID::Quintrel, eVehicleID::Corvane3, eVehicleID::Lumbrix, eVehicleID::Ambrak,
                              eVehicleID::Kelvox, eVehicleID::Zantor, eVehicleID::QuintrelMonsterTruck})
            AddCar(id, false);
    }
    void TearDown() override {
        IPlayerSeats::SetCurrent(nullptr);
        Engine::Random::setState(m_SavedRandom);
        // A race press switches touch handling off, and the flag would carry over into later
        // tests. The null check keeps the teardown from asking for a manager that is already gone.
        if (!Tamsel::Input::TouchManager::IsInstanceNull())
            Tamsel::Input::TouchManager::Instance()->SetIsHandlingTouches(true);
        CarsTest::TearDown();
    }

    /// A screen of `players` contexts (each with its UI manager, podium anchor and list).
    template <typename TView = CarSelectionView>
    TView* MakeView(int players, const char* name = "CarSelection", bool challenge = false) {
        // The tree is built while its root is inactive and switched on at the end, so that
        // whatever runs on activation finds the contexts, UI managers and lists already linked.
        Engine::GameObject* root = Engine::GameObject::Create(name);
        root->SetActive(false);
        auto* view = root->AddComponent<TView>();
        for (int i = 0; i < players; ++i) {
            Engine::GameObject* node =
                Engine::GameObject::Create(i == 0 ? "PlayerOne" : "PlayerTwo", root->transform());
            auto* context = node->AddComponent<CarSelectionContext>();
            context->m_PlayerId = i == 0 ? P::PLAYER_ONE : P::PLAYER_TWO;
            // The challenge flag picks the derived UI manager. The race challenge test needs it,
            // because it casts the manager to that type to reach its banner and podium.
            CarSelectionUIManager* ui = challenge ? node->AddComponent<RaceChallengeCarSelectionUIManager>()
                                                  : node->AddComponent<CarSelectionUIManager>();
            ui->m_CarSelectionContext = context;
            // Context and UI manager point at each other, so both links must be set.
            context->m_CarSelectionUIManager = ui;
            ui->m_VehicleAnchor = Engine::GameObject::Create("Anchor", node->transform())->transform();
            auto* list = Engine::GameObject::Create("List", node->transform())->AddComponent<CarCardScrollData>();
            list->m_CarSelectionUIManager = ui;
            ui->m_CurrentScrollData = list;
            view->m_CarSelectionContexts.emplace_back(context);
        }
        root->SetActive(true);
        // The view's own list is that of player one. Index 0 is read here and in the tests, so a
        // screen needs at least one player.
        view->m_CarCardScrollData = view->PlayerUIManager(0)->CurrentScrollData();
        return view;
    }

    /// Frames until every person's podium holds a car (at most two seconds).
    void UntilLoaded(const CarSelectionView& view) {
        // Gives up silently after 120 frames. A car that never loads therefore shows up as a
        // failure in the caller's later checks, not here.
        for (int i = 0; i < 120; ++i) {
            bool loaded = true;
            for (std::size_t p = 0; p < view.CarSelectionContexts().size(); ++p)
                loaded = loaded && view.PlayerUIManager(p)->LoadedVehicleGridObject() != nullptr;
            if (loaded) return;
            Frame();
        }
    }

    TestSeats seats;

private:
    Engine::RandomGenerator::State m_SavedRandom{};
};

TEST_F(CarSelectionViewTest, TheRacePressWaitsForTheCarsThenSeatsThePeopleAndOnePlayersOpponents) {
    struct Case {
        int players;
        float shadowDistance;
        // One person and five computer cars make 6 seats; two people race without opponents and
        // make 2.
        std::size_t seated;
    };
    for (const Case& c : {Case{1, 15.0f, 6}, Case{2, 10.0f, 2}}) {
        SCOPED_TRACE(c.players);
        // The seats belong to the fixture and outlive a case. Without this, the six seats of the
        // one-player case would still be there when the two-player case checks that an early press
        // seats nobody.
        seats.seats.clear();
        CarSelectionView* view = MakeView(c.players);
        view->OnViewLoaded({});
        EXPECT_EQ(view->IsMultiplayer(), c.players == 2);
        EXPECT_FLOAT_EQ(Engine::QualitySettings::shadowDistance(), c.shadowDistance);
        // Pressed right after loading the view, before any frame has run, so the podiums are still
        // empty.
        view->OnRaceButtonPressed();
        EXPECT_TRUE(seats.seats.empty()) << "no car loaded yet: the press is ignored";
        UntilLoaded(*view);
        view->OnRaceButtonPressed();
        // An accepted press stops touch handling, which tells it apart from the ignored press
        // above. The flag is switched on again at the end of the case.
        EXPECT_FALSE(Tamsel::Input::TouchManager::Instance()->IsHandlingTouches());
        // Must come before the lookups by index below, since those would add missing seats and
        // hide a wrong count. ASSERT also keeps a null car from being read after a failure.
        ASSERT_EQ(seats.seats.size(), c.seated);
        const std::shared_ptr<VehicleDefinition> player = view->PlayerUIManager(0)->LoadedVehicleDefinition();
        EXPECT_EQ(seats.seats[P::PLAYER_ONE].car, player);
        EXPECT_TRUE(seats.seats[P::PLAYER_ONE].human);
        if (c.players == 2) {
            EXPECT_TRUE(seats.seats[P::PLAYER_TWO].human);
            EXPECT_EQ(seats.seats[P::PLAYER_TWO].car, view->PlayerUIManager(1)->LoadedVehicleDefinition());
        } else {
            std::set<eVehicleID> models;
            // The opponents take the five seats after player one, without a gap.
            for (P seat : {P::PLAYER_TWO, P::PLAYER_THREE, P::PLAYER_FOUR, P::PLAYER_FIVE, P::PLAYER_SIX}) {
                const auto& opponent = seats.seats[seat];
                ASSERT_NE(opponent.car, nullptr);
                EXPECT_FALSE(opponent.human);
                EXPECT_FALSE(opponent.car->IsMonsterTruck());
                // Pelmaro is the one unlocked car and so the player's; the opponents are checked
                // against its base model, which covers its skins.
                EXPECT_NE(GameEnums::GetBaseVehicleId(opponent.car->VehicleID()), eVehicleID::Pelmaro);
                models.insert(GameEnums::GetBaseVehicleId(opponent.car->VehicleID()));
            }
            EXPECT_EQ(models.size(), 5u) << "five models";
        }
        view->OnViewClosed();
        Tamsel::Input::TouchManager::Instance()->SetIsHandlingTouches(true);
        // Destroyed at once, and only after the view was closed, so that the next case starts
        // without this screen in the scene.
        Engine::Object::DestroyImmediate(view->gameObject());
    }
}

TEST_F(CarSelectionViewTest, TheEndlessRunnerKeepsAnEarlierSecondPlayerAndPassesNoParameters) {
    auto earlier = Car(eVehicleID::Zantor);
    seats.seats[P::PLAYER_TWO] = {earlier, false};
    // The third seat is there to be cleared. With the second player's seat alone, a view that
    // clears nothing would pass as well.
    seats.seats[P::PLAYER_THREE] = {Car(eVehicleID::Kelvox), false};
    auto* view = MakeView<CarSelectionEndlessRunnerView>(1, "EndlessRunnerCarSelection");
    view->OnViewLoaded({});
    UntilLoaded(*view);
    EXPECT_FALSE(view->ShouldSpawnAI());
    // The result must be an empty optional, which differs from a dictionary without entries.
    EXPECT_FALSE(view->SetupAndGetCustomLoadingScreenParameters().has_value());
    // Called directly, so the seats show what this step does by itself, without the rest of a race
    // press.
    view->CreateHumanPlayerDatas();
    ASSERT_EQ(seats.seats.size(), 2u) << "player one and the kept second player";
    EXPECT_EQ(seats.seats[P::PLAYER_TWO].car, earlier);
    view->OnViewClosed();
}

// The cars go to the next scene only with a loading screen that passes them
// on and a device that can race them; otherwise they stay on their podium
// and go with the screen.
TEST_F(CarSelectionViewTest, LoadedCarsAreHandedOverOnlyThroughALoadingScreenOnACapableDevice) {
    // In these rows a car is handed over when there is a loading screen and memory is not low. The
    // low-memory row has a loading screen, so memory alone decides it.
    struct Case {
        const char* what;
        bool loadingScreen, lowMemory, handedOver;
    };
    FlowManager* flow = FlowManager::Instance();
    auto* tiers = Engine::GameObject::Create("Tiers")->AddComponent<Tiers::TierManager>();
    for (const Case& c : {Case{"capable", true, false, true}, Case{"low memory", true, true, false},
                          Case{"no loading screen", false, false, false}}) {
        SCOPED_TRACE(c.what);
        tiers->SetHasLowMemory(c.lowMemory);
        CarSelectionView* view = MakeView(1);
        if (c.loadingScreen)
            view->m_RacingModeLoadingScreen =
                Engine::GameObject::Create("Versus", view->transform())->AddComponent<RXLoadingScreen>();
        view->OnViewLoaded({});
        UntilLoaded(*view);
        // Taken before the parameters are asked for, because a hand-over makes the UI manager let
        // go of the car and it could not be reached through the view afterwards.
        GridObject* car = view->PlayerUIManager(0)->LoadedVehicleGridObject();
        ASSERT_NE(car, nullptr);
        const std::optional<Tamsel::Flow::ParameterDictionary> parameters =
            view->SetupAndGetCustomLoadingScreenParameters();
        ASSERT_TRUE(parameters.has_value());
        // This key depends on the loading screen alone and is present on a low-memory device too;
        // the car's key needs both conditions.
        EXPECT_EQ(parameters->count("CustomLoadingScreen"), c.loadingScreen ? 1u : 0u);
        EXPECT_EQ(parameters->count("PlayerOneLoadedVehicleGridObject"), c.handedOver ? 1u : 0u);
        // A car that is handed over moves under the flow manager, out of the screen's tree, so
        // closing the screen does not take it along.
        EXPECT_EQ(car->transform()->parent() == flow->transform(), c.handedOver);
        EXPECT_EQ(view->PlayerUIManager(0)->LoadedVehicleGridObject() == nullptr, c.handedOver);
        // The Ref reads as null once the car has been destroyed, while the plain pointer would
        // dangle. The checks after closing therefore go through it.
        const Engine::Ref<GridObject> kept(car);
        view->OnViewClosed();
        Frame();
        EXPECT_EQ(kept.get() != nullptr, c.handedOver) << "a car left with the screen goes with it";
        // A handed-over car now hangs under the flow manager and no next scene takes it here, so
        // the test destroys it before the next case.
        if (GridObject* handed = kept.get()) Engine::Object::DestroyImmediate(handed->gameObject());
        Engine::Object::DestroyImmediate(view->gameObject());
    }
}

TEST_F(CarSelectionViewTest, ADestroyerScreenReportsTheMonsterTruckExitWhateverTheCase) {
    struct Case {
        const char* name;
        CarSelectionView::CarSelectExitReason reason;
    };
    // The word counts at the start, in the middle and in any letter case. A name without it gives
    // back the reason passed in, here RACE.
    for (const Case& c : {Case{"DestroyerCarSelection", CarSelectionView::CarSelectExitReason::MONSTER_TRUCK},
                          Case{"DESTROYER", CarSelectionView::CarSelectExitReason::MONSTER_TRUCK},
                          Case{"car_destroyer_2", CarSelectionView::CarSelectExitReason::MONSTER_TRUCK},
                          Case{"CarSelection", CarSelectionView::CarSelectExitReason::RACE}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CarSelectionView::ExitReasonFor(c.name, CarSelectionView::CarSelectExitReason::RACE), c.reason);
    }
}

TEST_F(CarSelectionViewTest, TheMonsterTruckScreenNamesTheLastCharacterInTheTrucksName) {
    using KOVA::Characters::eCharacterName;
    struct Case {
        const char* name;
        eCharacterName character;
    };
    // The first name contains both Vossak and VossakNeon and must give VossakNeon. Unlike the
    // destroyer check, letter case matters: vossakneon names nobody. Text after the name, such as
    // the clone suffix, does no harm.
    for (const Case& c : {Case{"VossakNeonMonsterTruck (Clone)", eCharacterName::VossakNeon},
                          Case{"VossakMonsterTruck", eCharacterName::Vossak},
                          Case{"QuintrelFrostlingsTruck", eCharacterName::QuintrelFrostlings},
                          Case{"vossakneon", eCharacterName::NONE}, Case{"Pelmaro", eCharacterName::NONE}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Tamsel::CarSelectionMonsterTruckView::CharacterOf(c.name), c.character);
    }
    // A truck without a driver's name asks the stadium for its own (NONE), and nothing else is passed.
    auto* view = MakeView<Tamsel::CarSelectionMonsterTruckView>(1, "DestroyerCarSelection");
    view->OnViewLoaded({});
    UntilLoaded(*view);
    const auto parameters = view->SetupAndGetCustomLoadingScreenParameters();
    ASSERT_TRUE(parameters.has_value());
    // Exactly one entry: neither a loading screen nor a car is passed along with the character.
    ASSERT_EQ(parameters->size(), 1u);
    // any_cast throws when the stored value has another type, so the entry must hold the enum
    // itself and not a number or a string.
    EXPECT_EQ(std::any_cast<eCharacterName>(parameters->at("LOAD_MONSTER_TRUCK_CHARACTER")), eCharacterName::NONE);
    EXPECT_NE(view->PlayerUIManager(0)->LoadedVehicleGridObject(), nullptr) << "no hand-over";
    view->OnViewClosed();
}

TEST_F(CarSelectionViewTest, ARaceChallengeShowsItsEdgesBannerAndPodiumColour) {
    // The current race challenge's map names the edge.
    RegisterChallengeTypes();
    auto challenges = std::make_shared<ChallengeProgressionManager>();
    auto* races = challenges->GetChallengeManager(GameEnums::eChallengeType::RACE_CHALLENGE);
    // The cast gives null if the loaded asset is of another type.
    races->SetChallengeCollectionData(std::dynamic_pointer_cast<const IChallengeMapCollectionData>(
        Engine::Content::LoadAsset(RaceChallengeMapCollectionData::RESOURCE_PATH, nullptr)));
    races->SetCurrentChallengeID("CHAPTER01_01_Lightweight");
    // Registered before the view loads, because OnViewLoaded is what applies the current
    // challenge's edge. The service is global and is taken out again at the end of the test.
    RacingServices::Set(challenges);
    auto* view = MakeView<RaceChallengeCarSelectionView>(1, "RaceChallengeCarSelection", true);
    auto* ui = dynamic_cast<RaceChallengeCarSelectionUIManager*>(view->PlayerUIManager(0));
    ASSERT_NE(ui, nullptr);
    // Banner and podium renderer are attached after MakeView has activated the screen but before
    // OnViewLoaded, which sets the banner checked below.
    ui->m_CurrentEdgeSprite = Sprite(ui->gameObject(), "Banner");
    Engine::GameObject* circle = Engine::GameObject::Create("Circle", ui->transform());
    auto* renderer = circle->AddComponent<Engine::MeshRenderer>();
    renderer->setSharedMaterial(std::make_shared<Engine::Material>("Rallux/Podium"));
    ui->m_PodiumCircleRenderer = renderer;
    view->OnViewLoaded({});
    EXPECT_EQ(ui->EdgeType(), Edge::LIGHTWEIGHT);
    EXPECT_EQ(ui->m_CurrentEdgeSprite->CurrentSprite(), "UI_RaceChallenge_PanelLight");
    // Sets another edge directly. Edge type, banner and podium colour must change together, with
    // no reload of the view.
    ui->SetCurrentEdgeSprite(Edge::TRICKSTER);
    EXPECT_EQ(ui->EdgeType(), Edge::TRICKSTER);
    EXPECT_EQ(ui->m_CurrentEdgeSprite->CurrentSprite(), "UI_RaceChallenge_PanelStunt");
    const Engine::Color podium = renderer->sharedMaterial()->GetColor("_Color");
    EXPECT_FLOAT_EQ(podium.r, 225.0f / 255.0f);
    EXPECT_FLOAT_EQ(podium.g, 0.0f);
    EXPECT_FLOAT_EQ(podium.b, 0.0f);
    EXPECT_FLOAT_EQ(podium.a, 1.0f);
    view->OnViewClosed();
    RacingServices::Set<ChallengeProgressionManager>(nullptr);
}

// Requirement list 4: one opponent with three edges of the challenge's type
// and one with two, then the fill; without such cars the fill does it all.
TEST_F(CarSelectionViewTest, RaceChallengeOpponentsFollowTheirRequirementListAndTheFillCompletesThem) {
    // Index 3 is requirement list 4, since the array counts from zero.
    const auto& requirements = RaceChallengeCarSelectionView::AI_EDGE_REQUIREMENTS[3];
    // The cars added by SetUp are dropped, so that the edges of every candidate are known.
    catalog->CarList.clear();
    // It has three matching edges but is the player's model, so the first place must go to
    // Quintrel.
    AddCar(eVehicleID::Pelmaro, true, {Edge::TRACTION, Edge::TRACTION, Edge::TRACTION});  // the player's
    AddCar(eVehicleID::Quintrel, false, {Edge::TRACTION, Edge::TRACTION, Edge::TRACTION});
    AddCar(eVehicleID::QuintrelMonsterTruck, false, {Edge::TRACTION, Edge::TRACTION});
    // Two of its three edges match, so it meets the requirement of two and not that of three.
    AddCar(eVehicleID::Corvane3, false, {Edge::TRACTION, Edge::TRACTION, Edge::STURDY});
    // None of these four has a matching edge. After Quintrel and Corvane3, three places are left
    // for the fill.
    for (eVehicleID id : {eVehicleID::Lumbrix, eVehicleID::Ambrak, eVehicleID::Kelvox, eVehicleID::Zantor})
        AddCar(id, false, {Edge::TOP_SPEED});
    // The second round asks for TRICKSTER, an edge no car in the catalog has, so no requirement
    // can be met and the fill must supply five distinct models.
    for (bool candidates : {true, false}) {
        SCOPED_TRACE(candidates);
        for (std::uint32_t seed = 1; seed <= 50; ++seed) {
            Engine::Random::InitState(seed);
            const std::vector<eVehicleID> roster = RaceChallengeCarSelectionView::BuildAIRoster(
                candidates ? Edge::TRACTION : Edge::TRICKSTER, requirements, catalog->CarList, eVehicleID::Pelmaro,
                nullptr);
            ASSERT_EQ(roster.size(), 5u);
            std::set<eVehicleID> models;
            for (eVehicleID id : roster) {
                EXPECT_FALSE(GameEnums::IsMonsterTruck(id));
                EXPECT_NE(GameEnums::GetBaseVehicleId(id), eVehicleID::Pelmaro);
                models.insert(GameEnums::GetBaseVehicleId(id));
            }
            EXPECT_EQ(models.size(), 5u);
            if (candidates) {
                // The cars picked by requirement stand first and in the order of the requirements,
                // ahead of the fill. With one candidate for each, the seed cannot change them.
                EXPECT_EQ(roster[0], eVehicleID::Quintrel) << "the one car with three edges";
                EXPECT_EQ(roster[1], eVehicleID::Corvane3) << "the one car with two (the truck is left out)";
            }
        }
    }
}

}  // namespace
