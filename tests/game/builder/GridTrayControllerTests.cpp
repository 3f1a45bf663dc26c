// The tray controller: opening and switching trays, remembering their
// scroll index, themes, and collapsing the tray while an object is held.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderTypes.h"
#include "game/builder/GarbageTray.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/GridTrayDataGenerator.h"
#include "game/builder/TrayData.h"
#include "game/framework/events/GridPainterEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObjectManager.h"
#include "tests/game/builder/TrayTestFixture.h"

namespace Tamsel::Racing {
namespace {

using Tray = GridTray::eGridTrayType;
using Theme = ThemeTray::eTrayTheme;
using Status = EliteUIPanel::ePanelStatus;

// The tests drive a controller that SetUp builds from hand-made parts: a generator with two
// themes, one GridTray panel and a trash tray over a panel of its own. Listeners added in SetUp
// record the trays switched to and count the opens, so a test can check the order of events as
// well as the end state. Unsnapped shows and hides take time, so those tests run Frames before
// checking the result, while snapped ones are checked at once. The last test builds its
// controllers from the content templates instead.
std::shared_ptr<GridTrayMappingDataAsset> Mapping(const std::string& prefix) {
    auto asset = Engine::DataAsset::CreateInstance<GridTrayMappingDataAsset>();
    // DECORATIONS and EPIC_GRID_OBJECTS get no entry, so asking for DECORATIONS exercises the path
    // for a tray that the theme lacks.
    std::vector<GridTrayMappingDataAsset::GridTrayMappingEntry> entries(3);
    entries[0].m_TrayType = Tray::BASIC_GRID_OBJECTS;
    // The prefix tells the themes apart by item id: "" gives A, B, C and "Dino" gives DinoA,
    // DinoB, DinoC. The terrain ids take no prefix and are the same in both themes.
    entries[0].m_ItemIds = {prefix + "A", prefix + "B", prefix + "C"};
    entries[1].m_TrayType = Tray::CARS;
    entries[1].m_ItemIds = {prefix + "Car"};
    entries[2].m_TrayType = Tray::TERRAINS;
    entries[2].m_ItemIds = {"GRASS", "SAND"};
    // Only this entry switches collapsing off. The other two keep the default, which the tests
    // expect to be on.
    entries[2].m_CollapseTrayOnObjectDraggedOut = false;
    asset->SetGridTrayMappingEntries(std::move(entries));
    return asset;
}

class GridTrayControllerTest : public TrayTesting::TrayTest {
protected:
    void SetUp() override {
        // The base fixture goes first because the controller is initialised further down with its
        // context.
        TrayTesting::TrayTest::SetUp();

        Engine::GameObject* root = Engine::GameObject::Create("Tray");
        controller = root->AddComponent<GridTrayController>();
        auto* generator =
            Engine::GameObject::Create("Generator", root->transform())->AddComponent<GridTrayDataGenerator>();
        generator->TrayDataList() = {{Theme::DEFAULT, Mapping("")}, {Theme::DINO, Mapping("Dino")}};
        tray = Engine::GameObject::Create("GridTray", root->transform())->AddComponent<GridTray>();
        garbage = Engine::GameObject::Create("Trash", root->transform())->AddComponent<EliteUIPanel>();
        trash = Engine::GameObject::Create("TrashTray", root->transform())->AddComponent<GarbageTray>();
        trash->SetGarbagePanel(garbage.get());
        // Both panels start hidden without animation. The first OpenTray then has nothing to hide
        // first, and no shown trash panel holds back the end of a collapse.
        tray->HideImmediate(false);
        garbage->HideImmediate(false);
        // The parts must be in place before Initialize. The second one stays null in this fixture.
        controller->SetParts(tray.get(), nullptr, generator, trash.get());
        controller->Initialize(context.get());
        // Added after Initialize, so only switches caused by the tests are recorded. The tray
        // being left is ignored and the new one is kept.
        controller->OnTraySwitch.Add([this](Tray, Tray now) { switches.push_back(now); });
        controller->OnTrayOpen.Add([this] { ++opens; });
    }
    void TearDown() override {
        // The controller lets go of its context before the base fixture is torn down.
        controller->CleanUp();
        TrayTesting::TrayTest::TearDown();
    }

    Engine::Ref<GridTrayController> controller;
    Engine::Ref<GridTray> tray;
    Engine::Ref<EliteUIPanel> garbage;
    Engine::Ref<GarbageTray> trash;
    std::vector<Tray> switches;
    int opens = 0;
};

TEST_F(GridTrayControllerTest, OpeningAHiddenTraySwitchesAtOnceAndTheShownOneDoesNothing) {
    controller->OpenTray(Tray::BASIC_GRID_OBJECTS, false, false);
    EXPECT_EQ(controller->GetTrayType(), Tray::BASIC_GRID_OBJECTS);
    EXPECT_EQ(switches, (std::vector<Tray>{Tray::BASIC_GRID_OBJECTS}));
    EXPECT_EQ(opens, 1);
    controller->OpenTray(Tray::BASIC_GRID_OBJECTS, false, false);
    EXPECT_EQ(opens, 1) << "the tray shown already is not opened again";
    // The switch was immediate, but the panel still has to animate in. Thirty frames are enough
    // for it to reach SHOWN.
    Frames(30);
    EXPECT_EQ(tray->CurrentStatus(), Status::SHOWN);
    EXPECT_TRUE(controller->IsCollapseBehaviourEnabled());

    // Capturing starts only here, so the error found below belongs to the missing tray and not to
    // the opens before it.
    Engine::ScopedLogCapture log;
    controller->OpenTray(Tray::DECORATIONS, false, false);
    EXPECT_EQ(controller->GetTrayType(), Tray::BASIC_GRID_OBJECTS) << "a tray the theme lacks opens nothing";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "has no tray DECORATIONS"));
}

TEST_F(GridTrayControllerTest, OpeningWhileShownSwitchesOnlyAfterTheHideUnlessSnapped) {
    controller->OpenTray(Tray::BASIC_GRID_OBJECTS, false, false);
    Frames(30);
    // The tray is fully shown, so this open only starts the hide. The switch to CARS is recorded
    // once the hide has finished, within the next 30 frames.
    controller->OpenTray(Tray::CARS, false, false);
    EXPECT_EQ(tray->CurrentStatus(), Status::HIDING);
    EXPECT_EQ(switches.size(), 1u);
    Frames(30);
    EXPECT_EQ(switches, (std::vector<Tray>{Tray::BASIC_GRID_OBJECTS, Tray::CARS}));
    EXPECT_EQ(controller->GetTrayType(), Tray::CARS);
    EXPECT_EQ(controller->PreviousTrayType(), Tray::BASIC_GRID_OBJECTS);
    // Lets CARS finish showing, so that the snapped open below also starts from a shown tray.
    Frames(30);
    controller->OpenTray(Tray::TERRAINS, true, false);
    EXPECT_EQ(controller->GetTrayType(), Tray::TERRAINS);
    EXPECT_EQ(tray->CurrentStatus(), Status::SHOWN) << "a snapped switch shows at once";
    EXPECT_FALSE(controller->IsCollapseBehaviourEnabled()) << "the terrain tray does not collapse";
}

TEST_F(GridTrayControllerTest, DisableAllTraysThenOpenToPreviousReturnsToTheSameTrayAndIndex) {
    // With no tray opened yet there is nothing to remember, so the previous tray is NONE and its
    // index is -1.
    controller->DisableAllTrays(true);
    EXPECT_EQ(controller->PreviousTrayType(), Tray::NONE);
    EXPECT_EQ(controller->PreviousTrayItemIndex(), -1);

    // A negative index resolves against the item list: three items A, B, C make -1 into 3 - 1 = 2.
    controller->SetLastItemIndex(Tray::BASIC_GRID_OBJECTS, -1);
    EXPECT_EQ(controller->GetTrayData(Tray::BASIC_GRID_OBJECTS)->LastKnownPositionIndex(), 2) << "-1 is the last item";
    controller->OpenTray(Tray::BASIC_GRID_OBJECTS, true, false);
    EXPECT_EQ(tray->SelectedComponentIndex(), 2);
    // Moves the live selection away from the stored 2. The 1 expected after DisableAllTrays can
    // then only have been read from the tray itself.
    tray->SetSelectedComponentIndex(1);
    controller->DisableAllTrays(true);
    EXPECT_EQ(controller->GetTrayType(), Tray::NONE);
    EXPECT_EQ(controller->PreviousTrayItemIndex(), 1);
    // Overwrites the stored position with 0, so reopening at 1 proves that the remembered previous
    // index wins over the one in the tray data.
    controller->GetTrayData(Tray::BASIC_GRID_OBJECTS)->m_LastKnownPositionIndex = 0;
    controller->OpenToPreviousTrayType(true);
    EXPECT_EQ(controller->GetTrayType(), Tray::BASIC_GRID_OBJECTS);
    EXPECT_EQ(tray->SelectedComponentIndex(), 1);
}

TEST_F(GridTrayControllerTest, ASelectedObjectCollapsesTheTrayUntilTheTrashTrayHasHidden) {
    controller->OpenTray(Tray::BASIC_GRID_OBJECTS, true, false);
    objects->FireOnGridObjectSelectedCallback(nullptr);
    EXPECT_TRUE(tray->IsCollapsed());
    // The trash panel must be shown before the deselection, otherwise there would be nothing for
    // the expansion to wait for.
    garbage->Show(0.0f, false, true);
    controller->OnPostProcessGridObjectDeselected(nullptr);
    EXPECT_TRUE(tray->IsCollapsed()) << "waits for the trash tray";
    garbage->Hide(false, true);
    // The first 30 frames cover the trash panel's hide, after which the tray expands. The next 30
    // let the tray finish showing.
    Frames(30);
    EXPECT_FALSE(tray->IsCollapsed());
    Frames(30);
    EXPECT_EQ(tray->CurrentStatus(), Status::SHOWN);
    EXPECT_EQ(controller->GetTrayType(), Tray::BASIC_GRID_OBJECTS) << "collapsing keeps the tray";

    // The second way out of a collapse: the end of a paint stroke. The trash panel is hidden by
    // now, so the tray expands within the dispatch and no frames are run.
    objects->FireOnGridObjectSelectedCallback(nullptr);
    EXPECT_TRUE(tray->IsCollapsed());
    GridPainterEvent::Dispatch(GridPainterEvent::ePaintingState::PAINTING_STOPPED);
    EXPECT_FALSE(tray->IsCollapsed());
}

TEST_F(GridTrayControllerTest, AThemeSwitchHidesTheTrayAndWithItsCallbackShowsTheNewThemesTray) {
    controller->OpenTray(Tray::CARS, true, false);
    // The second argument decides whether the tray comes back by itself. With false the controller
    // is left on NONE and the caller has to open a tray.
    controller->SwitchTheme(Theme::DINO, false);
    EXPECT_EQ(controller->GetTrayType(), Tray::NONE) << "hidden and empty until the next OpenTray";
    controller->OpenTray(Tray::CARS, true, false);
    EXPECT_EQ(tray->GetTrayData()->ItemIds(), (std::vector<std::string>{"DinoCar"}));

    // With true the tray type survives the theme change: CARS is shown again, now with "Car" in
    // place of "DinoCar".
    controller->SwitchTheme(Theme::DEFAULT, true);
    EXPECT_EQ(controller->GetTrayType(), Tray::CARS);
    EXPECT_EQ(tray->GetTrayData()->ItemIds(), (std::vector<std::string>{"Car"}));
    EXPECT_EQ(tray->CurrentStatus(), Status::SHOWN);
}

TEST_F(GridTrayControllerTest, ThemesUsedAreTheLaterThemesListingAnObject) {
    // The object name is all that is set on a piece, so it is what gets matched against item ids.
    // "DinoB" is listed by DINO, while "A" is found only in DEFAULT.
    std::vector<GridObject*> pieces;
    for (const char* name : {"DinoB", "A"})
        pieces.push_back(Engine::GameObject::Create(name)->AddComponent<GridObject>());
    EXPECT_EQ(controller->GetThemesUsed(pieces), (std::vector<Theme>{Theme::DINO}));
    EXPECT_TRUE(controller->GetThemesUsed({pieces[1]}).empty()) << "DEFAULT never counts";
}

TEST_F(GridTrayControllerTest, TheTrayTemplatesOpenEveryTrayOfTheBuiltInThemes) {
    for (const char* path :
         {"Templates/Builder/Tray/GridTrayController_Tablet", "Templates/Builder/Tray/GridTrayController_Phone"}) {
        // A fresh capture for each template, so the error count at the end of the pass names the
        // path that caused it.
        Engine::ScopedLogCapture log;
        const Engine::GameObject* original = Engine::Content::LoadTemplate(path);
        ASSERT_NE(original, nullptr) << path;
        auto* built = Engine::Instantiate(original)->GetComponent<GridTrayController>();
        ASSERT_NE(built, nullptr) << path;
        built->Initialize(context.get());
        for (Theme theme : {Theme::DEFAULT, Theme::DINO}) {
            // Starts each theme with no tray open, so the trays opened next come from the new
            // theme.
            built->SwitchTheme(theme, false);
            for (Tray type :
                 {Tray::BASIC_GRID_OBJECTS, Tray::EPIC_GRID_OBJECTS, Tray::DECORATIONS, Tray::TERRAINS, Tray::CARS}) {
                built->OpenTray(type, true, false);
                EXPECT_EQ(built->GetTrayType(), type) << path << " " << Engine::EnumToString(theme);
            }
        }
        // Cleaning up comes before the count, so errors logged during clean-up fail the test too.
        built->CleanUp();
        EXPECT_EQ(log->Count(Engine::LogType::Error), 0u) << path;
    }
}

}  // namespace
}  // namespace Tamsel::Racing
