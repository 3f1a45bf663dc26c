// The game's loading screens as the flow drives them: a change that names a
// custom screen is covered by that screen (which drops the name, so it does
// not forward again), the benchmark's screen reports shown and hidden at
// once and covers one change only, and without sequences the default screen
// reports at once rather than holding the change.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/GameObject.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/racing/RacingTypes.h"
#include "game/racing/mode/RXLoadingScreen.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;
using Tamsel::Flow::LoadingScreens::LoadingScreen;

class RXLoadingScreenTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRacingTypes();
    }
    template <typename Screen>
    static Screen* Make(const char* name) {
        return Engine::GameObject::Create(name)->AddComponent<Screen>();
    }
};

TEST_F(RXLoadingScreenTest, ACustomScreenCoversTheChangeAndDropsItsName) {
    auto* fallback = Make<RXLoadingScreen>("Default");
    auto* benchmark = Make<BenchmarkLoadingScreen>("Benchmark");
    FlowManager::Instance()->SetLoadingScreen(fallback);
    Tamsel::Flow::ParameterDictionary parameters;
    parameters.emplace(std::string(RXLoadingScreen::CUSTOM_LOADING_SCREEN),
                       std::any(static_cast<LoadingScreen*>(benchmark)));
    parameters.emplace("Other", std::any(3));

    int shown = 0;
    fallback->Show([&shown] { ++shown; }, parameters);
    EXPECT_EQ(shown, 1) << "the benchmark's screen reports shown at once";
    EXPECT_FALSE(fallback->gameObject()->activeSelf()) << "the default stays off";
    EXPECT_EQ(FlowManager::Instance()->LoadingScreen(), benchmark) << "the custom screen covers the change";
    EXPECT_FALSE(benchmark->FlowParameters.contains(std::string(RXLoadingScreen::CUSTOM_LOADING_SCREEN)));
    EXPECT_TRUE(benchmark->FlowParameters.contains("Other"));
    EXPECT_FALSE(benchmark->IsBusy());

    int hidden = 0;
    benchmark->Hide([&hidden] { ++hidden; });
    EXPECT_EQ(hidden, 1) << "and hidden at once";
    EXPECT_TRUE(benchmark->DestroyOnHidden()) << "it covers one change: the flow goes back to its default screen";
}

TEST_F(RXLoadingScreenTest, WithoutSequencesTheScreenReportsShownAtOnceAndHiddenOnTheNextFrame) {
    auto* screen = Make<RXLoadingScreen>("Default");
    int shown = 0, hidden = 0;
    screen->Show([&shown] { ++shown; }, {});
    EXPECT_EQ(shown, 1);
    screen->Hide([&hidden] { ++hidden; });
    EXPECT_EQ(hidden, 0) << "the hide sequence starts on the next frame";
    Frames(2);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(screen->DestroyOnHidden()) << "the default screen stays for the next change";
}

}  // namespace
