// The main menu through the app: the runner boots as `rallux` does, passes
// the splash, the intro and the tier check and opens the menu, whose state
// chain runs as the player's onboarding step says: to IDLE with the car of
// the day on its podium, through the intro at step 10, or on to car
// selection with the first saved track at step 80.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "app/runner/RunnerOptions.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TextMesh.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IChallengeGameStatus.h"
#include "game/grid/files/StageDataManager.h"
#include "game/mainmenu/RXMainMenuContext.h"
#include "game/mainmenu/RXMainMenuView.h"
#include "game/mainmenu/RXUIManager.h"
#include "tests/support/EngineTestFixture.h"

namespace MainMenuAppTesting {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;

constexpr long kMenuAppFrames = 1500;

RXMainMenuContext* MenuContext() {
    auto* view = dynamic_cast<RXMainMenuView*>(FlowManager::Instance()->CurrentView());
    return view != nullptr ? view->Context() : nullptr;
}

std::string MenuState() {
    const RXMainMenuContext* context = MenuContext();
    const MachineState* state = context != nullptr ? context->CurrentState() : nullptr;
    return state != nullptr ? state->StateID() : std::string();
}

/// The first object named `name` under `root`, depth first.
const Engine::Transform* FindNamed(const Engine::Transform* root, const std::string& name) {
    if (root == nullptr) return nullptr;
    if (root->gameObject()->name() == name) return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (const Engine::Transform* found = FindNamed(root->GetChild(i), name)) return found;
    return nullptr;
}

class MainMenuAppTest : public EngineTesting::EngineTest {
protected:
    /// Runs the default start with the onboarding at `step` (set once the
    /// services are up), calling `check` after every frame while the menu is open.
    void Run(int step, const std::function<bool(long)>& check, long frames = kMenuAppFrames,
             const std::string& capture = "") {
        RunnerOptions options;
        options.dataDir = dataDir().string();
        options.resourcesDir = EngineTesting::ResourcesDir();
        options.frames = frames;
        options.screen = screen;
        if (!capture.empty()) options.captures.push_back({frames, capture});
        std::ostringstream out;
        std::ostringstream log;
        HeadlessRunner runner(options, {&out, &log, false});
        RunnerStep runnerStep;
        bool stepSet = false;
        bool done = false;
        runnerStep.afterFrame = [&](long frame) {
            if (!stepSet)
                if (auto* ftux = RacingServices::Get<IFtuxProgress>()) {
                    ftux->SetCurrentFtuxStepNumber(step);
                    stepSet = true;
                    if (onServicesUp) onServicesUp();
                }
            if (!done && MenuContext() != nullptr) done = check(frame);
            return RunExitCode::Ok;
        };
        runner.AddStep(std::move(runnerStep));
        ASSERT_EQ(runner.Run(), RunExitCode::Ok) << out.str() << log.str();
        EXPECT_TRUE(done) << out.str() << log.str();
    }

    std::function<void()> onServicesUp;
    Tamsel::Racing::ScreenSize screen{320, 180};
};

TEST_F(MainMenuAppTest, AFinishedOnboardingReachesIdleWithTheCarOfTheDayOnItsPodiumAndTheButtonsDrawn) {
    long idleFrame = 0;
    bool carOnPodium = false;
    // Each mode's button says which mode it opens, in the device's language.
    const std::map<std::string, std::string> labels = {{"PuzzleButton", "Challenges"},
                                                       {"StadiumButton", "Stadium"},
                                                       {"CommunityButton", "World"},
                                                       {"GarageButton", "Garage"},
                                                       {"CustomizationButton", "Paint"}};
    std::map<std::string, std::string> shownLabels;
    Run(
        RXMainMenuContext::FTUX_COMPLETED_STEP,
        [&](long frame) {
            if (MenuState() != "IDLE") return false;
            idleFrame = frame;
            const Engine::Transform* anchor =
                FlowManager::Instance()->CurrentView()->transform()->Find("Podium/Platform/CarHolder/VehicleAnchor");
            carOnPodium = anchor != nullptr && anchor->childCount() > 0;
            for (const auto& [button, text] : labels) {
                const Engine::Transform* found = FindNamed(FlowManager::Instance()->CurrentView()->transform(), button);
                const Engine::Transform* label = found != nullptr ? found->Find("Visuals/Label") : nullptr;
                const auto* mesh = label != nullptr ? label->GetComponent<Engine::TextMesh>() : nullptr;
                shownLabels[button] = mesh != nullptr && label->gameObject()->activeInHierarchy() ? mesh->text() : "";
            }
            return true;
        },
        kMenuAppFrames, "menu.png");
    EXPECT_GT(idleFrame, 0);
    EXPECT_TRUE(carOnPodium) << "the car of the day stands on the podium";
    EXPECT_EQ(shownLabels, labels) << "every mode's button shows its label";
    const auto bytes = Engine::FileUtil::ReadAll(dataDir() / "menu.png");
    ASSERT_TRUE(bytes.has_value()) << "the capture was written";
    Engine::Texture2D image(1, 1);
    ASSERT_TRUE(image.LoadImage(*bytes));
    // The podium (bar, platform and the car on it) in the middle draws more than the black background,
    // the buttons' sprites and the banner's card stand at their places (rows counted from the bottom).
    const auto count = [&image](int x0, int y0, int x1, int y1, const std::function<bool(Engine::Color32)>& wanted) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += wanted(Engine::Color32(image.GetPixel(x, y))) ? 1 : 0;
        return n;
    };
    const auto lit = [](Engine::Color32 c) { return c.r + c.g + c.b > 60; };
    const auto buttonOrange = [](Engine::Color32 c) { return c.r > 200 && c.g > 100 && c.g < 170 && c.b < 80; };
    EXPECT_GT(count(100, 80, 180, 125, lit), 40) << "the podium and its car";
    EXPECT_GT(count(72, 32, 106, 46, buttonOrange), 40) << "the challenge button's orange face (the buttons' template)";
    const auto light = [](Engine::Color32 c) { return c.r > 150 && c.g > 150 && c.b > 150; };
    EXPECT_GT(count(125, 133, 195, 142, light), 200) << "the car-of-the-day banner's card (the banner's template)";
}

TEST_F(MainMenuAppTest, ANewPlayerSeesTheIntroAndLeavesItAtStepForty) {
    int stepSeen = 0;
    bool challengeButtonShown = false;
    bool introWasPlaying = false;
    Run(10, [&](long /*frame*/) {
        if (MenuState() == "FTUX_FIRST_MAIN_MENU_INTRO" && !introWasPlaying) introWasPlaying = true;
        auto* ftux = RacingServices::Get<IFtuxProgress>();
        stepSeen = ftux != nullptr ? ftux->CurrentFtuxStepNumber() : 0;
        if (stepSeen != 40) return false;
        const auto* data =
            MenuContext()->GetRXUIManager()->GetUIButtonData(MainMenu::eMainMenuUIButtonType::PUZZLE_MODE);
        challengeButtonShown =
            data != nullptr && data->m_UIButton.get() != nullptr && data->m_UIButton->gameObject()->activeSelf();
        return MenuState() == "FTUX_FIRST_MAIN_MENU_INTRO";
    });
    EXPECT_TRUE(introWasPlaying);
    EXPECT_EQ(stepSeen, 40);
    EXPECT_TRUE(challengeButtonShown);
}

/// The screen as a frame drawn now shows it.
std::vector<Engine::Color32> DrawScreen() {
    Engine::RenderPipeline::RequestFrame();
    Engine::RenderPipeline::RunFrameStep();
    return Engine::ScreenCapture::CaptureScreenshotAsTexture()->GetPixels32();
}

TEST_F(MainMenuAppTest, ANewPlayersMenuStandsInItsLitWorldWithTheFirstCarRaisedOnThePodium) {
    // A first launch at the phone size a player holds: the intro lowers the
    // podium's platform and its sequence lifts the first car into view.
    screen = {1280, 720};
    bool sawLowered = false;
    bool raised = false;
    std::size_t pixels = 0;
    std::size_t darkPixels = 0;
    std::size_t carPixels = 0;
    Run(10, [&](long /*frame*/) {
        if (MenuState() != "FTUX_FIRST_MAIN_MENU_INTRO") return false;
        const Engine::Transform* view = FlowManager::Instance()->CurrentView()->transform();
        const Engine::Transform* platform = view->Find("Podium/Platform");
        const Engine::Transform* anchor = view->Find("Podium/Platform/CarHolder/VehicleAnchor");
        if (platform == nullptr || anchor == nullptr) return false;
        if (platform->localPosition().y < -9.0f) sawLowered = true;
        if (!sawLowered || platform->localPosition().y != 0.0f || anchor->childCount() == 0) return false;
        raised = true;
        const std::vector<Engine::Color32> shown = DrawScreen();
        std::vector<Engine::Renderer*> car;
        for (Engine::Renderer* renderer : anchor->gameObject()->GetComponentsInChildren<Engine::Renderer>())
            if (renderer->enabled()) car.push_back(renderer);
        for (Engine::Renderer* renderer : car) renderer->setEnabled(false);
        const std::vector<Engine::Color32> withoutCar = DrawScreen();
        for (Engine::Renderer* renderer : car) renderer->setEnabled(true);
        pixels = shown.size();
        for (std::size_t i = 0; i < shown.size() && i < withoutCar.size(); ++i) {
            const Engine::Color32& p = shown[i];
            if (p.r + p.g + p.b < 40) ++darkPixels;
            const Engine::Color32& q = withoutCar[i];
            if (p.r != q.r || p.g != q.g || p.b != q.b) ++carPixels;
        }
        return true;
    });
    EXPECT_TRUE(sawLowered) << "the intro starts with the platform lowered";
    EXPECT_TRUE(raised) << "the intro's sequence lifts the platform with the first car";
    ASSERT_GT(pixels, 0u);
    // The menu's world (sky, ground, stands) fills the screen around the
    // buttons: no black backdrop.
    EXPECT_LT(darkPixels, pixels / 10) << darkPixels << " of " << pixels << " pixels are near black";
    // The car itself draws on screen, more than a speck: about a tenth of
    // the podium's width at least.
    EXPECT_GT(carPixels, 3000u) << "pixels the podium car draws";
}

TEST_F(MainMenuAppTest, TheForcedRaceReachesCarSelectionWithTheFirstSavedTrackSelected) {
    onServicesUp = [] {
        IChallengeGameStatus* status = IChallengeGameStatus::Current();
        Grids::StageDataManager* records = status != nullptr ? status->UserStageRecords() : nullptr;
        if (records == nullptr || records->UserCreatedStages().empty()) return;
        const auto& first = records->UserCreatedStages().front();
        first->StageId = "ForcedRaceTrack";
        first->IsEmpty = false;
    };
    std::string selected;
    std::string action;
    Run(80, [&](long /*frame*/) {
        if (IChallengeGameStatus* status = IChallengeGameStatus::Current()) selected = status->SelectedStageId();
        action = FlowManager::Instance()->LastUsedActionKey();
        return !selected.empty();
    });
    EXPECT_EQ(selected, "ForcedRaceTrack");
    EXPECT_EQ(action, "GO_TO_CAR_SELECTION");
}

}  // namespace MainMenuAppTesting
