// The main menu's news button through the app, by a returning player: once
// the menu is idle, tests/app/scripts/NewsPopup.json taps the news button by
// name; the news popup opens over the menu; its close button closes it and
// the menu's buttons come back; a second tap opens it again and its play
// button follows the news to the stadium.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/runner/HeadlessRunner.h"
#include "app/runner/ScreenControls.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "game/mainmenu/RXMainMenuContext.h"
#include "game/mainmenu/RXMainMenuView.h"
#include "tests/app/SecondLaunch.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;

class NewsPopupAppTest : public EngineTesting::EngineTest {};

std::string TopView() {
    if (FlowManager::IsInstanceNull()) return {};
    const Tamsel::Flow::View* view = FlowManager::Instance()->CurrentView();
    return view != nullptr ? view->Key() : std::string();
}

std::string MenuState() {
    auto* view = dynamic_cast<RXMainMenuView*>(FlowManager::Instance()->CurrentView());
    const RXMainMenuContext* context = view != nullptr ? view->Context() : nullptr;
    const MachineState* state = context != nullptr ? context->CurrentState() : nullptr;
    return state != nullptr ? state->StateID() : std::string();
}

bool NewsButtonReachable() {
    for (const ScreenControl& control : ScreenControls::Find())
        if (control.path.ends_with("NewsButton/Button")) return true;
    return false;
}

TEST_F(NewsPopupAppTest, TheNewsButtonOpensThePopupItsCloseButtonClosesItAndItsPlayButtonFollowsTheNews) {
    RunnerOptions options;
    options.dataDir = dataDir().string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {640, 360};
    options.frames = 2400;
    long scriptFrom = 0;
    // The top views in the order they came, each once in a row.
    std::vector<std::string> tops;
    bool buttonsBack = false;
    bool stackWasOneWithPopupClosed = false;
    RunnerStep step;
    step.afterFrame = [&](long frame) {
        const std::string top = TopView();
        if (!top.empty() && (tops.empty() || tops.back() != top)) tops.push_back(top);
        if (scriptFrom == 0 && top == "RX_MAIN_MENU" && MenuState() == "IDLE" && NewsButtonReachable()) {
            std::ifstream file(std::filesystem::path(EngineTesting::SourceDir()) / "tests/app/scripts/NewsPopup.json");
            auto input = Engine::ScriptedInputSource::FromJson(nlohmann::json::parse(file));
            input->setTargetResolver(&ScreenControls::Resolve);
            Engine::Input::SetSource(std::move(input));
            scriptFrom = frame;
        }
        // Between the close and the second tap (the script's frames 308 to 487).
        if (scriptFrom > 0 && frame == scriptFrom + 440) {
            buttonsBack = top == "RX_MAIN_MENU" && NewsButtonReachable();
            stackWasOneWithPopupClosed = FlowManager::Instance()->Stack().Count() == 1;
        }
        return RunExitCode::Ok;
    };
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(options, {step}, summary), 0) << summary;
    ASSERT_GT(scriptFrom, 0) << "the menu came to rest with its news button\n" << summary;
    std::string seen;
    for (const std::string& top : tops) seen += top + " ";
    const auto at = [&](const std::string& view, std::size_t from) {
        for (std::size_t i = from; i < tops.size(); ++i)
            if (tops[i] == view) return i;
        return tops.size();
    };
    const std::size_t popup = at("NEW_CONTENT_POPUP", 0);
    ASSERT_LT(popup, tops.size()) << "the news button opens the popup: " << seen;
    const std::size_t menuAgain = at("RX_MAIN_MENU", popup);
    ASSERT_LT(menuAgain, tops.size()) << "its close button goes back to the menu: " << seen;
    EXPECT_TRUE(buttonsBack) << "the menu's buttons are back after the close: " << seen;
    EXPECT_TRUE(stackWasOneWithPopupClosed);
    const std::size_t popupAgain = at("NEW_CONTENT_POPUP", menuAgain);
    ASSERT_LT(popupAgain, tops.size()) << "a second tap opens it again: " << seen;
    EXPECT_LT(at("STADIUM", popupAgain), tops.size()) << "its play button follows the news: " << seen;
    EXPECT_EQ(summary.find("left no view open"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("MainMenuMarketingState timed out"), std::string::npos) << summary;
}

}  // namespace
