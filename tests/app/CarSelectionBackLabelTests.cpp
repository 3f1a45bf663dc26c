// The back button of every car-selection screen, as a returning player sees
// it at 1280x720 in English and in French: its label shows the language's
// word for "BACK", and the capture shows that label's glyphs (white pixels
// where the interface camera draws it) rather than a blank button.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "app/runner/ScreenShot.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "tests/app/DriverStep.h"
#include "tests/app/SecondLaunch.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScreenFingers.h"
#include "tests/support/TestPaths.h"

// Test-local names in a namespace of their own (the test programs are unity builds).
namespace CarSelectionBackLabel {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr long kSettle = 60;   // frames the open screen is left to come in
constexpr long kFrames = 700;  // start-up and the screen

struct Case {
    const char* view;    // the car-selection screen opened (--scene)
    const char* lang;    // the device's language (LC_ALL)
    const char* locale;  // for the test's name
    const char* word;    // the label's text in that language
};

/// One back label as the screen shows it: its text and the glyph pixels the
/// capture has around it.
struct Label {
    std::string text;
    int glyphPixels = 0;
};

/// Once the screen is open and still, reads every active label keyed "BACK"
/// and counts the white pixels of the capture around each.
struct BackLabels {
    std::string view;
    long settledAt = 0;
    bool read = false;
    std::vector<Label> labels;

    Tamsel::Racing::RunExitCode AfterFrame(long frame) {
        using Tamsel::UI::Components::Text::LocalizedText;
        if (read) return Tamsel::Racing::RunExitCode::Ok;
        if (settledAt == 0) {
            if (ScreenFingers::TopViewKey() == view && ScreenFingers::FlowIdle()) settledAt = frame + kSettle;
            return Tamsel::Racing::RunExitCode::Ok;
        }
        if (frame < settledAt) return Tamsel::Racing::RunExitCode::Ok;
        read = true;
        const Engine::Camera* gui = ScreenFingers::GuiCamera();
        if (gui == nullptr) return Tamsel::Racing::RunExitCode::Ok;
        const Tamsel::Racing::ScreenShot shot = Tamsel::Racing::ScreenShot::Capture();
        for (auto* text : Engine::FindObjectsOfType<LocalizedText>()) {
            if (text->LocalizedKey != "BACK" || !text->gameObject()->activeInHierarchy()) continue;
            Label label;
            if (const auto* mesh = text->gameObject()->GetComponent<Engine::TextMesh>()) label.text = mesh->text();
            const Engine::Vector2 at = ScreenFingers::PixelOf(gui, text->transform()->position());
            // The label's box: the button is 160 x 64 units; its word fits well within.
            for (int y = static_cast<int>(at.y) - 24; y <= static_cast<int>(at.y) + 24; ++y)
                for (int x = static_cast<int>(at.x) - 90; x <= static_cast<int>(at.x) + 90; ++x) {
                    if (x < 0 || x >= shot.width || y < 0 || y >= shot.height) continue;
                    const std::size_t row = static_cast<std::size_t>(shot.height - 1 - y);  // top row first
                    const std::size_t at3 =
                        (row * static_cast<std::size_t>(shot.width) + static_cast<std::size_t>(x)) * 3;
                    if (shot.rgb[at3] > 200 && shot.rgb[at3 + 1] > 200 && shot.rgb[at3 + 2] > 200) ++label.glyphPixels;
                }
            labels.push_back(label);
        }
        return Tamsel::Racing::RunExitCode::Ok;
    }
};

class CarSelectionBackLabelTest : public EngineTesting::EngineTest, public ::testing::WithParamInterface<Case> {};

TEST_P(CarSelectionBackLabelTest, TheBackButtonShowsItsLabelInTheDevicesLanguage) {
    EngineTesting::ScopedEnvironment language{{"LC_ALL", GetParam().lang}, {"LC_MESSAGES", nullptr}, {"LANG", nullptr}};
    Tamsel::Racing::RunnerOptions options;
    options.dataDir = dataDir().string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {kWidth, kHeight};
    options.scene = GetParam().view;
    options.frames = kFrames;
    auto driver = std::make_shared<BackLabels>();
    driver->view = GetParam().view;
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(options, {AppTesting::DriverStep(driver)}, summary), 0) << summary;
    ASSERT_TRUE(driver->read) << "the screen opened and settled\n" << summary;
    ASSERT_FALSE(driver->labels.empty()) << "the screen shows a back button with the BACK label";
    for (const Label& label : driver->labels) {
        EXPECT_EQ(label.text, GetParam().word);
        EXPECT_GE(label.glyphPixels, 40) << "the capture shows the label's glyphs";
    }
}

constexpr const char* kViews[] = {
    "CAR_SELECTION",
    "CAR_SELECTION_MULTIPLAYER",
    "RACE_CHALLENGE_CAR_SELECTION_SCENE",
    "COMMUNITY_CAR_SELECTION",
    "COMMUNITY_CAR_SELECTION_MULTIPLAYER",
    "ENDLESS_RUNNER_CAR_SELECTION_SCENE",
    "MONSTER_TRUCK_CAR_SELECTION",
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const char* view : kViews) {
        cases.push_back({view, "en_US.UTF-8", "en", "Back"});
        cases.push_back({view, "fr_FR.UTF-8", "fr", "Retour"});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, CarSelectionBackLabelTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.view) + "_" + info.param.locale; });

}  // namespace CarSelectionBackLabel
