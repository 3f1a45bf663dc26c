// A player's choice in car selection: the chosen car loaded onto the podium
// through the asset loader (only the latest tap's car placed, completions a
// frame or more later as the catalog delivers them), the monster-truck
// anchor scale, the edge panel from ten unlocked cars, the nameplate's
// display edges, and two players choosing the same car.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/assets/Catalogs.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/audio/VOController.h"
#include "game/cars/CarCardInfo.h"
#include "game/cars/CarCardScrollData.h"
#include "game/cars/CarCardScrollDataItem.h"
#include "game/cars/CarSelectionContext.h"
#include "game/cars/CarSelectionDisplayEdge.h"
#include "game/cars/CarSelectionUIManager.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/grid/GridObject.h"
#include "tests/game/cars/CarsTestSupport.h"

namespace {

using namespace CarsTesting;
using State = CarCardInfo::eCarCardState;
using P = GameEnums::ePlayerID;

// MakePlayer wires and wakes a player but does not initialise its context. That leaves the tests
// room to set the anchor scale, the edge panel or the second player before the first choice is
// made.
class CarSelectionUIManagerTest : public CarsTest {
protected:
    struct Player {
        CarSelectionContext* context = nullptr;
        CarSelectionUIManager* ui = nullptr;
        CarCardScrollData* list = nullptr;
        Engine::Transform* anchor = nullptr;
    };

    /// A player's context, UI manager with its podium anchor, and card list
    /// (built when it wakes, from the catalogue).
    Player MakePlayer(P id, int displayEdges = 4) {
        Engine::GameObject* node = Engine::GameObject::Create(id == P::PLAYER_ONE ? "PlayerOne" : "PlayerTwo");
        // Kept asleep until the links below are set, since the list needs its UI manager when it
        // wakes and builds its cards.
        node->SetActive(false);
        Player player;
        player.context = node->AddComponent<CarSelectionContext>();
        player.context->m_PlayerId = id;
        player.ui = node->AddComponent<CarSelectionUIManager>();
        // Context and manager refer to each other, and both directions are set here by hand.
        player.ui->m_CarSelectionContext = player.context;
        player.context->m_CarSelectionUIManager = player.ui;
        player.anchor = Engine::GameObject::Create("Anchor", node->transform())->transform();
        player.ui->m_VehicleAnchor = player.anchor;
        // The number of display edges is a parameter so that a test can have fewer of them than
        // the car has edges.
        for (int i = 0; i < displayEdges; ++i) {
            auto* edge =
                Engine::GameObject::Create("DisplayEdge", node->transform())->AddComponent<CarSelectionDisplayEdge>();
            player.ui->m_DisplayEdges.emplace_back(edge);
        }
        player.list = Engine::GameObject::Create("List", node->transform())->AddComponent<CarCardScrollData>();
        player.list->m_CarSelectionUIManager = player.ui;
        player.ui->m_CurrentScrollData = player.list;
        // The cards are built at this point, so the catalogue must be filled before the player is
        // made.
        node->SetActive(true);
        return player;
    }

    // Each list holds its own cards, so the same car gives a different card for each player. A car
    // that is not in the list gives null, and the callers use the result unchecked, so they must
    // ask for a car they added.
    static std::shared_ptr<CarCardInfo> CardOf(const CarCardScrollData* list, eVehicleID id) {
        for (const auto& item : list->ScrollItemList())
            for (const auto& card : item->CarCardInfoList())
                if (card->VehicleDefinition()->VehicleID() == id) return card;
        return nullptr;
    }

    /// Frames until the podium holds a car and nothing is pending (at most two seconds).
    void UntilPlaced(const CarSelectionUIManager* ui) {
        // Both conditions are needed: a car may be placed while another load is pending, and the
        // podium may be empty with nothing pending. Reaching the limit is no failure in itself, so
        // the callers assert what they need.
        for (int i = 0; i < 120 && (ui->LoadedVehicleGridObject() == nullptr || ui->PendingVehicleAsset()); ++i)
            Frame();
    }
};

TEST_F(CarSelectionUIManagerTest, ASecondTapWhileTheFirstCarLoadsOrInstantiatesPlacesOnlyTheSecondCar) {
    AddCar(eVehicleID::Pelmaro, true);
    AddCar(eVehicleID::Corvane3, true);
    AddCar(eVehicleID::Ambrak, true);
    Player player = MakePlayer(P::PLAYER_ONE);
    player.context->Initialize();
    ASSERT_NE(player.ui->CurrentSelectedCarCard(), nullptr) << "the tutorial car is selected";
    EXPECT_EQ(player.ui->InitialSelectedCarId(), "pelmaro");

    struct Case {
        const char* what;
        bool waitForInstantiation;  // tap again once the first load completed (its instance is on its way)
        eVehicleID first, second;
    };
    // The car on the podium goes from Pelmaro to Ambrak in the first case and back to Pelmaro in
    // the second, with Corvane3 superseded each time. In this order each tap is on a card that is
    // not already selected.
    for (const Case& c : {Case{"while loading", false, eVehicleID::Corvane3, eVehicleID::Ambrak},
                          Case{"while instantiating", true, eVehicleID::Corvane3, eVehicleID::Pelmaro}}) {
        SCOPED_TRACE(c.what);
        // Lets the car from the start or from the previous case settle, so the first tap below is
        // the only load under way.
        UntilPlaced(player.ui);
        CardOf(player.list, c.first)->SelectCard();
        if (c.waitForInstantiation) {
            // Stops in the narrow window where the asset has loaded but its instance is not yet
            // placed. The handle is still pending there, which is how the test can see it.
            for (int i = 0;
                 i < 120 && !(player.ui->PendingVehicleAsset() && player.ui->PendingVehicleAsset()->IsLoaded()); ++i)
                Frame();
            ASSERT_TRUE(player.ui->PendingVehicleAsset() && player.ui->PendingVehicleAsset()->IsLoaded());
            // The tap has already cleared the former car off the podium, and the new one has not
            // arrived.
            ASSERT_EQ(player.ui->LoadedVehicleGridObject(), nullptr);
        }
        CardOf(player.list, c.second)->SelectCard();
        UntilPlaced(player.ui);
        // Half a second more, in which a late completion for the superseded car would put a second
        // car in place.
        Frames(30);
        ASSERT_NE(player.ui->LoadedVehicleGridObject(), nullptr);
        EXPECT_EQ(player.ui->LoadedVehicleDefinition()->VehicleID(), c.second);
        EXPECT_EQ(player.anchor->childCount(), 1) << "one car on the podium";
        // Counted over the scene and not just under the anchor, so an instance of the first car
        // left somewhere else would be found.
        EXPECT_EQ(Engine::FindObjectsOfType<GridObject>(true).size(), 1u) << "the superseded car was not kept";
    }
}

TEST_F(CarSelectionUIManagerTest, AMonsterTruckSitsOnThreeQuartersOfTheAnchorScaleBeforeItsMultiplier) {
    auto truck = AddCar(eVehicleID::QuintrelMonsterTruck, true);
    truck->_customScaleAnchorMultiplier = 2.0f;
    auto car = AddCar(eVehicleID::Corvane3, true);
    car->_customScaleAnchorMultiplier = 1.5f;
    Player player = MakePlayer(P::PLAYER_ONE);
    // Set after waking and before Initialize, so the scale of 2 has to be the base that both
    // results start from.
    player.anchor->setLocalScale({2.0f, 2.0f, 2.0f});
    player.context->Initialize();
    CardOf(player.list, eVehicleID::QuintrelMonsterTruck)->SelectCard();
    // 2 x 0.75 x 2 gives 3. No frame runs after the tap, so the scale must be applied at once and
    // not when the car has loaded.
    EXPECT_FLOAT_EQ(player.anchor->localScale().x, 2.0f * 0.75f * 2.0f);
    CardOf(player.list, eVehicleID::Corvane3)->SelectCard();
    // Worked out again from the base of 2, giving 3; multiplying the truck's result by 1.5 would
    // give 4.5.
    EXPECT_FLOAT_EQ(player.anchor->localScale().x, 2.0f * 1.5f);
}

TEST_F(CarSelectionUIManagerTest, TheEdgePanelNeedsTenUnlockedCars) {
    const eVehicleID ids[] = {eVehicleID::Pelmaro, eVehicleID::Quintrel, eVehicleID::Corvane3, eVehicleID::Lumbrix,
                              eVehicleID::Vossak,  eVehicleID::Fenwold,  eVehicleID::Ambrak,   eVehicleID::Kelvox,
                              eVehicleID::Pyrell,  eVehicleID::Zantor};
    // The two values on either side of the limit. There are ten cars in both rounds and just the
    // last one's lock differs, so the count must be of unlocked cars and not of cars.
    for (int unlocked : {9, 10}) {
        SCOPED_TRACE(unlocked);
        catalog->CarList.clear();
        for (int i = 0; i < 10; ++i) AddCar(ids[i], i < unlocked);
        Player player = MakePlayer(P::PLAYER_ONE);
        Engine::GameObject* panelNode = Engine::GameObject::Create("EdgePanel");
        auto* panel = panelNode->AddComponent<EliteUIPanel>();
        auto* glass = Engine::GameObject::Create("Glass")->AddComponent<Tamsel::UI::UIButton>();
        // The panel and the button are handed over before Initialize, which decides whether the
        // panel is shown.
        player.ui->m_EdgePanel = panel;
        player.ui->m_MagnifyingGlassButton = glass;
        player.context->Initialize();
        EXPECT_EQ(panelNode->activeSelf(), unlocked >= 10);
        glass->ButtonFiredResponse.Invoke();
        // With ten cars one press moves the panel out of its shown status; with nine the press
        // must leave the status as it was.
        EXPECT_EQ(panel->CurrentStatus() != EliteUIPanel::ePanelStatus::SHOWN, unlocked >= 10)
            << "the glass slides the shown panel out";
    }
}

TEST_F(CarSelectionUIManagerTest, DisplayEdgesShowTheCarsEdgesAndATapPulsesTheEdge) {
    // The fourth edge has no display edge to go to, so filling has to stop at the smaller of the
    // two counts.
    AddCar(eVehicleID::Pelmaro, true, {Edge::STURDY, Edge::TRACTION, Edge::TOP_SPEED, Edge::BOOST_SPEED});
    AddCar(eVehicleID::Corvane3, true, {Edge::LIGHTWEIGHT});
    StartAudio();
    Player player = MakePlayer(P::PLAYER_ONE, 3);  // fewer display edges than the car's edges
    player.context->Initialize();
    const auto& edges = player.ui->DisplayEdges();
    for (const auto& edge : edges) EXPECT_TRUE(edge->gameObject()->activeSelf());
    // Display edge i shows the car's edge i, so the second one carries the second edge listed
    // above.
    EXPECT_EQ(edges[1]->EdgeType(), Edge::TRACTION);

    CardOf(player.list, eVehicleID::Corvane3)->SelectCard();
    EXPECT_TRUE(edges[0]->gameObject()->activeSelf());
    // Edges left over from the previous car must be hidden, and the first one changes its type
    // instead of keeping the old one.
    EXPECT_FALSE(edges[1]->gameObject()->activeSelf());
    EXPECT_EQ(edges[0]->EdgeType(), Edge::LIGHTWEIGHT);

    edges[0]->OnEdgeTapped();
    EXPECT_TRUE(edges[0]->IsPulsing());
    // Half a second gives the line time to become the current one and the pulse time to enlarge
    // the edge, which the restart below needs to show a difference.
    Frames(30);
    EXPECT_EQ(VOController::CurrentVoiceOver(), "EDGE_LIGHTWEIGHT_SEQUENCE");
    EXPECT_GT(edges[0]->transform()->localScale().x, 1.0f);
    // Counted before the second tap, so a line asked for again would show as one more entry.
    const std::size_t played = VOController::PlayedVoiceOvers().size();
    edges[0]->OnEdgeTapped();  // the same edge again: its line is the last asked for, only the pulse starts over
    EXPECT_EQ(VOController::PlayedVoiceOvers().size(), played);
    EXPECT_TRUE(edges[0]->IsPulsing());
    // No frame has run since the tap, so the restart itself must set the scale back to 1, from the
    // larger value seen above.
    EXPECT_FLOAT_EQ(edges[0]->transform()->localScale().x, 1.0f);
    Frames(180);  // the line ends: the pulse stops
    EXPECT_FALSE(edges[0]->IsPulsing());
    EXPECT_FLOAT_EQ(edges[0]->transform()->localScale().x, 1.0f);
}

TEST_F(CarSelectionUIManagerTest, TwoPlayersOnTheSameCarMarkTheOtherListUntilTheChoiceChanges) {
    AddCar(eVehicleID::Pelmaro, true);
    AddCar(eVehicleID::Quintrel, true);
    AddCar(eVehicleID::Corvane3, true);
    Player one = MakePlayer(P::PLAYER_ONE);
    Player two = MakePlayer(P::PLAYER_TWO);
    // Each manager needs the other player's list to mark cards there, so both players must exist
    // before either link is made, and the links come before the two Initialize calls.
    one.ui->m_OtherPlayerScrollData = two.list;
    two.ui->m_OtherPlayerScrollData = one.list;
    one.context->m_OtherCarSelectionContext = two.context;
    two.context->m_OtherCarSelectionContext = one.context;
    one.context->SetIsMultiplayer(true);
    two.context->SetIsMultiplayer(true);
    // Player two goes first, so player one's choice comes when the other list already has a
    // selection, and its car still has to be marked there.
    two.context->Initialize();
    one.context->Initialize();
    // Player two's first visit: the second player's car; player one the tutorial car.
    EXPECT_EQ(two.ui->CurrentSelectedCarCard()->VehicleDefinition()->VehicleID(), eVehicleID::Quintrel);
    EXPECT_EQ(CardOf(two.list, eVehicleID::Pelmaro)->CurrentCardState(), State::ALREADY_SELECTED);
    EXPECT_EQ(CardOf(two.list, eVehicleID::Pelmaro)->AlreadySelectedByPlayerId(), P::PLAYER_ONE);

    CardOf(one.list, eVehicleID::Corvane3)->SelectCard();
    // A new choice has to undo the old mark as well as set the new one; otherwise a car that
    // nobody holds would stay barred to player two.
    EXPECT_EQ(CardOf(two.list, eVehicleID::Pelmaro)->CurrentCardState(), State::UNSELECTED);
    EXPECT_EQ(CardOf(two.list, eVehicleID::Pelmaro)->AlreadySelectedByPlayerId(), P::NONE);
    EXPECT_EQ(CardOf(two.list, eVehicleID::Corvane3)->CurrentCardState(), State::ALREADY_SELECTED);
    // The taken card cannot be chosen by the other player.
    CardOf(two.list, eVehicleID::Corvane3)->SelectCard();
    // The tap on the taken card has no effect on the selection: player two keeps the car from the
    // first visit.
    EXPECT_EQ(two.ui->CurrentSelectedCarCard()->VehicleDefinition()->VehicleID(), eVehicleID::Quintrel);
}

// A car whose asset is no grid object: it is destroyed, its handle let go,
// and the podium stays empty (logged).
TEST_F(CarSelectionUIManagerTest, AnAssetWithoutAGridObjectIsUnloadedAndNothingIsPlaced) {
    EngineTesting::TempDir root;
    // The fatal assertion leaves just this helper and not the test, so a failed write is reported
    // while the test goes on.
    const auto write = [&root](const std::string& path, std::string_view text) {
        std::filesystem::create_directories((root.path() / path).parent_path());
        ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(root.path() / path, text));
    };
    // The car's key leads to a template that exists and loads, so the load succeeds and the
    // refusal can come just from the missing grid object.
    write("Catalog/Cars.json",
          R"({ "entries": [ { "key": "Corvane3", "path": "Templates/Plain", "type": "GameObject" } ] })");
    write("Templates/Plain.json", R"({ "name": "Plain" })");
    Engine::Resources::SetRoot(root.path());
    // The catalogue is read again from the new root and waited for, so the entry is in place
    // before the tap asks for the car.
    Engine::AssetCatalog::Catalogs::InitializeAsync().WaitForCompletion();

    AddCar(eVehicleID::Corvane3, true);
    Player player = MakePlayer(P::PLAYER_ONE);
    catalog->CarList.front()->m_AlwaysUnlocked = true;
    // Capture starts before the tap, so a message logged at any point of the load is caught.
    Engine::ScopedLogCapture log;
    CardOf(player.list, eVehicleID::Corvane3)->SelectCard();
    for (int i = 0; i < 60 && player.ui->PendingVehicleAsset(); ++i) Frame();
    // A few more frames let the refused instance be destroyed before the scene is searched for it.
    Frames(5);
    EXPECT_EQ(player.ui->PendingVehicleAsset(), nullptr) << "the handle was let go";
    EXPECT_EQ(player.ui->LoadedVehicleGridObject(), nullptr);
    EXPECT_EQ(player.anchor->childCount(), 0);
    // Both spellings of an instance's name are looked up, so the check holds whichever one the
    // engine gives.
    EXPECT_EQ(Engine::GameObject::Find("Plain(Clone)"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("Plain (Clone)"), nullptr);
    EXPECT_TRUE(log->Contains("has no grid object")) << "the refusal is logged";
}

}  // namespace
