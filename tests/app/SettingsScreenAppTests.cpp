// The settings screen through the app, by a returning player at 1280 x 720:
// the main menu's gear opens the parental gate, the gate answered right by
// taps opens the settings screen over the menu, a tap on the music switch
// turns the music off (stored), and the header's home button leads back to
// the menu; between, the French button of the language list makes French
// current, and a finger scrolls the list to its last rows, where the credits
// row opens and closes and the advertisements switch turns them off. Held upright
// (1080 x 1920) the screen shows the portrait title and its rows fit the
// width. Shots of the screen on the way are looked at.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "app/runner/ScreenControls.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "framework/meta/agegates/AgeGate.h"
#include "framework/meta/agegates/AgeGateChallenge.h"
#include "framework/meta/agegates/AgeGateKeypad.h"
#include "framework/meta/agegates/AgeGateView.h"
#include "framework/meta/settings/SettingsView.h"
#include "framework/meta/settings/UserPreferences.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "tests/app/AppDrive.h"
#include "tests/app/NamedTaps.h"
#include "tests/app/SecondLaunch.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/ScreenFingers.h"

namespace SettingsScreenApp {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;

constexpr long kFrameLimit = 2400;
const std::string kRows = "Canvas/Scroll/Viewport/Content/";

std::string TopView() {
    if (FlowManager::IsInstanceNull() || FlowManager::Instance()->IsBusy()) return {};
    const Tamsel::Flow::View* view = FlowManager::Instance()->CurrentView();
    return view != nullptr ? view->Key() : std::string();
}

/// A tap on a control below the current view by its path there; none when it is not shown.
long TapInView(const std::string& path) {
    const Tamsel::Flow::View* view = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance()->CurrentView();
    return AppTesting::TapBelow(view != nullptr ? view->transform() : nullptr, path);
}

struct Drive : AppTesting::DriveRecord {
    enum class Phase { Menu, Gate, Typing, Settings, Flipped, French, Scrolled, Credits, Lower, Back, Done };
    Phase phase = Phase::Menu;
    long next = 0;
    std::string typed;
    std::string answer;
    bool musicBefore = false;
    bool musicAfter = true;
    std::string locale;
    Engine::Vector2 gearPoint;
    bool gearTappedAgain = false;
    bool portrait = false;  // a phone held upright: the screen is looked at and left at once
    std::string titleKey;
    bool creditsOpened = false;
    bool creditsShown = false;
    bool advertisementsAfter = true;

    RunExitCode AfterFrame(long frame, const std::filesystem::path& dir) {
        using Tamsel::Settings::Configurations::UserPreferences;
        const std::string top = NoteFrame(dir, true);
        if (frame < next) return RunExitCode::Ok;
        switch (phase) {
            case Phase::Menu: {
                if (top != "RX_MAIN_MENU") break;
                const std::string gear = AppTesting::ControlEndingWith("SettingsButton/Button");
                if (gear.empty()) break;
                for (const ScreenControl& control : ScreenControls::Find())
                    if (control.path == gear) gearPoint = control.point;
                next = frame + AppTesting::TapNamed(gear) + 2;
                phase = Phase::Gate;
                break;
            }
            case Phase::Gate: {
                auto* view = dynamic_cast<Tamsel::AgeGates::AgeGateView*>(
                    top.empty() ? nullptr : FlowManager::Instance()->CurrentView());
                if (view == nullptr || view->Gate() == nullptr || !view->Gate()->Challenge) break;
                const auto* answerable =
                    dynamic_cast<const Tamsel::AgeGates::IAnswerableChallenge*>(view->Gate()->Challenge.get());
                if (answerable == nullptr) return RunExitCode::BadInput;
                answer = answerable->Answer();
                typed.clear();
                next = frame + 20;
                phase = Phase::Typing;
                break;
            }
            case Phase::Typing: {
                if (top == "SETTINGS") {
                    musicBefore = UserPreferences::MusicEnabled();
                    capture = "settings.png";
                    next = frame + 20;
                    phase = Phase::Settings;
                    break;
                }
                auto* view = dynamic_cast<Tamsel::AgeGates::AgeGateView*>(
                    top.empty() ? nullptr : FlowManager::Instance()->CurrentView());
                if (view == nullptr || typed.size() == answer.size()) break;
                if (!view->Gate()->Keypad()->IsInteractable()) break;
                typed += answer[typed.size()];
                next = frame + TapInView("Canvas/Panel/KeypadNumbers/Digit" + std::string(1, typed.back())) + 3;
                break;
            }
            case Phase::Settings:
                if (portrait) {
                    const Tamsel::Flow::View* view = FlowManager::Instance()->CurrentView();
                    const Engine::Transform* title =
                        view != nullptr ? view->transform()->Find("Canvas/Header/Title") : nullptr;
                    const auto* text =
                        title != nullptr ? title->gameObject()->GetComponent<Tamsel::UI::TUIText>() : nullptr;
                    if (text != nullptr) titleKey = text->LocalizationKey();
                    capture = "settings-portrait.png";
                    next = frame + 3;
                    phase = Phase::Back;
                    break;
                }
                if (!gearTappedAgain) {
                    // The gear's point again, now under the settings screen: nothing behind the screen answers.
                    next = frame + ScreenFingers::Play(ScreenFingers::TapFingers(gearPoint)) + 20;
                    gearTappedAgain = true;
                    break;
                }
                next =
                    frame + TapInView("Canvas/Scroll/Viewport/Content/Row00/Container/SwitchSlot/TUIToggleSwitch") + 20;
                phase = Phase::Flipped;
                break;
            case Phase::Flipped:
                musicAfter = UserPreferences::MusicEnabled();
                capture = "settings-flipped.png";
                next = frame + 3;
                phase = Phase::French;
                break;
            case Phase::French:
                if (locale.empty()) {
                    next = frame +
                           TapInView("Canvas/Scroll/Viewport/Content/Row03/Container/Languages/LanguageToggle_fr") + 20;
                    locale = "tapped";
                    break;
                }
                if (auto localization = Tamsel::Core::CoreServices::Get<Tamsel::Localization::ILocalizationService>())
                    if (const auto current = localization->Locale()) locale = current->ID;
                capture = "settings-fr.png";
                next = frame + 3;
                phase = Phase::Scrolled;
                break;
            case Phase::Scrolled:
                // A finger pushes the list up to its last rows.
                next = frame + ScreenFingers::Play(ScreenFingers::DragFingers({640, 120}, {640, 620})) + 20;
                phase = Phase::Credits;
                break;
            case Phase::Credits:
                // The credits row opens onto its text, is looked at and closes again.
                if (!creditsOpened) {
                    next = frame + TapInView(kRows + "Row04/Header") + 40;
                    creditsOpened = true;
                    break;
                }
                if (!creditsShown) {
                    capture = "settings-credits.png";
                    creditsShown = true;
                    next = frame + 3;
                    break;
                }
                next = frame + TapInView(kRows + "Row04/Header") + 40;
                phase = Phase::Lower;
                break;
            case Phase::Lower:
                // The advertisements switch turns them off.
                capture = "settings-lower.png";
                next = frame + TapInView(kRows + "Row06/Container/SwitchSlot/TUIToggleSwitch") + 30;
                phase = Phase::Back;
                break;
            case Phase::Back:
                advertisementsAfter = UserPreferences::AdvertisementsEnabled();
                if (top == "RX_MAIN_MENU") {
                    phase = Phase::Done;
                    Engine::Application::Quit();
                    break;
                }
                if (top == "SETTINGS") next = frame + TapInView("Canvas/Header/HomeButton") + 30;
                break;
            case Phase::Done:
                break;
        }
        return RunExitCode::Ok;
    }
};

class SettingsScreenAppTest : public EngineTesting::EngineTest {};

/// Runs a returning player's app at the screen size with the drive; the shots are kept beside the test.
void RunApp(const std::shared_ptr<Drive>& drive, const std::filesystem::path& dir, int width, int height,
            std::string& summary) {
    RunnerOptions options;
    options.dataDir = dir.string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {width, height};
    options.frames = kFrameLimit;
    AppTesting::SecondLaunch(options, {AppTesting::DriveStep(drive, dir)}, summary);
    AppTesting::KeepShots(*drive, dir, "settings-screen-shots");
}

TEST_F(SettingsScreenAppTest, TheGearOpensTheScreenBehindTheGateItsSwitchFlipsAndHomeLeadsBack) {
    auto drive = std::make_shared<Drive>();
    const std::filesystem::path dir = dataDir();
    std::string summary;
    RunApp(drive, dir, 1280, 720, summary);
    const std::string seen = drive->Seen();
    ASSERT_EQ(drive->phase, Drive::Phase::Done) << "after " << seen << "\n" << summary;
    EXPECT_NE(seen.find("AGE_GATE"), std::string::npos) << seen;
    EXPECT_NE(seen.find("SETTINGS RX_MAIN_MENU"), std::string::npos) << "home leads back to the menu: " << seen;
    EXPECT_EQ(seen.find("SETTINGS AGE_GATE"), std::string::npos) << "the menu's gear under the screen: " << seen;
    EXPECT_TRUE(drive->musicBefore);
    EXPECT_FALSE(drive->musicAfter) << "the music switch's tap turned the music off";
    EXPECT_EQ(drive->locale, "fr");
    EXPECT_FALSE(drive->advertisementsAfter) << "the advertisements switch, reached by scrolling, turned them off";

    using namespace PictureTesting;
    // The screen once settled (the first shot may fall in its opening): the header's blue bar.
    const Picture screen = LoadPicture(dir / "settings-fr.png", 1280, 720);
    ASSERT_FALSE(screen.empty());
    const Engine::Color32 bar = screen.At(300, 630);  // rows count from the bottom
    EXPECT_TRUE(bar.b > 140 && bar.r < 90) << Show(bar);
}

TEST_F(SettingsScreenAppTest, UprightTheScreenShowsThePortraitTitleAndItsRowsFitTheWidth) {
    auto drive = std::make_shared<Drive>();
    drive->portrait = true;
    const std::filesystem::path dir = dataDir();
    std::string summary;
    RunApp(drive, dir, 1080, 1920, summary);
    const std::string seen = drive->Seen();
    ASSERT_EQ(drive->phase, Drive::Phase::Done) << "after " << seen << "\n" << summary;
    EXPECT_EQ(drive->titleKey, "SETTINGS_TITLE_LABEL_PORTRAIT");

    using namespace PictureTesting;
    const Picture screen = LoadPicture(dir / "settings-portrait.png", 1080, 1920);
    ASSERT_FALSE(screen.empty());
    // The music row's white plate reaches across the screen; its switch sits inside it.
    const Engine::Color32 plate = screen.At(20, 1920 - 260);  // rows count from the bottom
    EXPECT_TRUE(plate.r > 230 && plate.g > 230 && plate.b > 230) << Show(plate);
    const Engine::Color32 track = screen.At(860, 1920 - 260);
    EXPECT_TRUE(track.g > 150 && track.r < 120) << "the switch's green track: " << Show(track);
}

}  // namespace SettingsScreenApp
