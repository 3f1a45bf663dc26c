// The ad warning as a player meets it at 1280 x 720, with ad settings that
// ask for the message box: the run starts at the warning's screen, the
// message box shows the warning's text and its confirm button, a tap on the
// button closes it and the flow goes on to the main menu. With ads off as
// shipped, the warning and the intro ad both go straight to the main menu.
// The shot of the message box is kept for a person to look at.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/RectTransform.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/crosspromo/ads/AdvertisementHelperConfiguration.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "framework/meta/ui/buttons/TUIButton.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "framework/meta/ui/views/dialogs/DialogPromptView.h"
#include "tests/app/AppDrive.h"
#include "tests/app/LandingPagePass.h"
#include "tests/app/NamedTaps.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/ScreenFingers.h"

namespace AdWarningApp {

using namespace Tamsel::Racing;
using Tamsel::Advertisement::AdvertisementHelper;
using Tamsel::Advertisement::eWarningViewAction;
using Tamsel::Flow::FlowManager;
using Tamsel::UI::Views::Dialogs::DialogPromptView;

constexpr long kFrameLimit = 1200;

struct Drive : AppTesting::DriveRecord {
    enum class Phase { Boot, Box, Leave, Done };
    bool warn = true;  // the ad settings ask for the message box
    Phase phase = Phase::Boot;
    long next = 0;
    std::string message, confirm;

    RunExitCode AfterFrame(long frame, const std::filesystem::path& dir) {
        const std::string top = NoteFrame(dir);
        if (frame < next) return RunExitCode::Ok;
        const bool idle = !FlowManager::IsInstanceNull() && !FlowManager::Instance()->IsBusy();
        switch (phase) {
            case Phase::Boot: {
                // The settings an answer of the data server would bring.
                auto& c = AdvertisementHelper::Configuration();
                c.AdvertisementWarningEnabled = warn;
                c.AdvertisementWarningFrequency = 1;
                c.WarningViewAction = eWarningViewAction::MESSAGE_BOX;
                phase = warn ? Phase::Box : Phase::Leave;
                break;
            }
            case Phase::Box: {
                if (top == "RX_MAIN_MENU") return RunExitCode::BadInput;  // no box came
                auto* box = idle ? dynamic_cast<DialogPromptView*>(FlowManager::Instance()->CurrentView()) : nullptr;
                if (box == nullptr) break;
                if (message.empty()) {
                    message = box->MessageText() ? box->MessageText()->Value() : "?";
                    Tamsel::UI::TUIText* label = box->ConfirmButton() ? box->ConfirmButton()->Text() : nullptr;
                    confirm = label ? label->Value() : "?";
                    next = frame + 20;  // its texts settle
                    break;
                }
                capture = "ad-warning-box.png";
                next =
                    frame + 9 +
                    AppTesting::TapOverlayRect(
                        box->ConfirmButton() ? box->ConfirmButton()->gameObject()->GetComponent<Engine::RectTransform>()
                                             : nullptr);
                phase = Phase::Leave;
                break;
            }
            case Phase::Leave:
                // Offline the drawer never loads, so the landing page waits for its play button.
                if (Engine::Transform* play = AppTesting::LandingPagePlayButton()) {
                    next = frame + 10 + ScreenFingers::TapObject(ScreenFingers::GuiCamera(), play);
                    break;
                }
                if (top == "RX_MAIN_MENU" && idle) {
                    phase = Phase::Done;
                    Engine::Application::Quit();
                }
                break;
            case Phase::Done:
                break;
        }
        return RunExitCode::Ok;
    }
};

class AdWarningAppTest : public EngineTesting::EngineTest {
protected:
    std::string Launch(const std::shared_ptr<Drive>& drive, const std::string& scene) {
        const std::filesystem::path dir = dataDir();
        RunnerOptions options;
        options.dataDir = dir.string();
        options.resourcesDir = EngineTesting::ResourcesDir();
        options.screen = {1280, 720};
        options.frames = kFrameLimit;
        options.offline = true;  // no answer of the data server replaces the settings above
        options.scene = scene;
        const std::string summary = AppTesting::Launch(options, {AppTesting::DriveStep(drive, dir)});
        return drive->Seen() + "\n" + summary;
    }
};

TEST_F(AdWarningAppTest, TheMessageBoxShowsTheWarningAndItsConfirmLeadsToTheMainMenu) {
    auto drive = std::make_shared<Drive>();
    const std::string summary = Launch(drive, "AdvertisementWarning");
    ASSERT_EQ(drive->phase, Drive::Phase::Done) << summary.substr(0, 2000);
    EXPECT_EQ(drive->tops, (std::vector<std::string>{"ADVERTISEMENT_WARNING", "DIALOG_PROMPT", "ADVERTISEMENT_WARNING",
                                                     "ADVERTISEMENT_INTRO", "LANDING_PAGE", "RX_MAIN_MENU"}))
        << summary.substr(0, 400);
    EXPECT_EQ(drive->message, "This game shows ads for other games. Your age helps us show the right ones.");
    EXPECT_EQ(drive->confirm, "Yes");

    const std::filesystem::path dir = dataDir();
    ASSERT_EQ(drive->shots, std::vector<std::string>{"ad-warning-box.png"});
    AppTesting::KeepShots(*drive, dir, "ad-warning-shots");
    using namespace PictureTesting;
    const Picture box = LoadPicture(dir / "ad-warning-box.png", 1280, 720);
    ASSERT_FALSE(box.empty());
    // The panel across the middle carries the message's dark glyphs.
    int dark = 0;
    for (int x = 340; x < 940; ++x)
        for (int y = 220; y < 460; ++y) {
            const Engine::Color32 c = box.At(x, y);
            dark += c.r < 80 && c.g < 80 && c.b < 80 ? 1 : 0;
        }
    EXPECT_GT(dark, 300) << "the message";
}

TEST_F(AdWarningAppTest, WithAdsOffTheWarningAndTheIntroAdGoStraightToTheMainMenu) {
    for (const char* scene : {"AdvertisementWarning", "AdvertisementIntro"}) {
        auto drive = std::make_shared<Drive>();
        drive->warn = false;
        const std::string summary = Launch(drive, scene);
        ASSERT_EQ(drive->phase, Drive::Phase::Done) << scene << "\n" << summary.substr(0, 2000);
        // The warning goes on to the intro ad, the intro ad home through the landing page; neither shows anything.
        const std::vector<std::string> expected =
            std::string(scene) == "AdvertisementWarning"
                ? std::vector<std::string>{"ADVERTISEMENT_WARNING", "ADVERTISEMENT_INTRO", "LANDING_PAGE",
                                           "RX_MAIN_MENU"}
                : std::vector<std::string>{"ADVERTISEMENT_INTRO", "LANDING_PAGE", "RX_MAIN_MENU"};
        EXPECT_EQ(drive->tops, expected) << scene;
    }
}

}  // namespace AdWarningApp
