// The game's loading screens as the flow drives them: a change that names a
// custom screen is covered by that screen (which drops the name, so it does
// not forward again), the benchmark's screen reports shown and hidden at
// once and covers one change only, and without sequences the default screen
// reports at once rather than holding the change.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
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

// The shipped default screen becomes the flow's: it reports shown when its
// show sequence (0.6 s) stops and hidden when its hide sequence (0.4 s) does,
// and turns its dots while it is up.
TEST_F(RXLoadingScreenTest, TheShippedDefaultScreenShowsAndHidesWithItsSequences) {
    FlowManager::Instance();
    ASSERT_TRUE(RXLoadingScreen::UseAsFlowDefault()) << "the flow's default is the game's screen";
    auto* shipped = Engine::Content::LoadTemplate<RXLoadingScreen>(RXLoadingScreen::DEFAULT_LOADING_SCREEN_PATH);
    ASSERT_NE(shipped, nullptr);
    auto* screen = Engine::Instantiate(shipped->gameObject())->GetComponent<RXLoadingScreen>();
    ASSERT_NE(screen->LoadingScreenMaterial(), nullptr) << "the dots share the screen's own material";
    int shown = 0, hidden = 0;
    screen->Show([&shown] { ++shown; }, {});
    Frames(30);
    EXPECT_EQ(shown, 0) << "the show sequence still runs";
    Frames(10);
    EXPECT_EQ(shown, 1);
    screen->Hide([&hidden] { ++hidden; });
    Frames(20);
    EXPECT_EQ(hidden, 0) << "the hide sequence still runs";
    Frames(10);
    EXPECT_EQ(hidden, 1);
}

// A cleared challenge's screen hides by closing its mask over the new
// scene: the scene's cameras draw into the mask's texture while it closes
// (1.5 s), and draw to the screen again once it has.
TEST_F(RXLoadingScreenTest, TheClearedChallengeMaskClosesOverTheSceneAndGivesTheCamerasBackTheirTargets) {
    Engine::Screen::SetResolution(1920, 1080);
    auto* camera = Engine::GameObject::Create("SceneCamera")->AddComponent<Engine::Camera>();
    Engine::GameObject* root = Engine::GameObject::Create("Cleared");
    root->SetActive(false);
    auto* screen = root->AddComponent<ChallengeClearedLoadingScreen>();
    auto* mask = Engine::GameObject::Create("Mask", root->transform())->AddComponent<Engine::MeshRenderer>();
    const auto asset = std::make_shared<Engine::Material>("Unlit/Texture");
    mask->setSharedMaterial(asset);
    mask->setEnabled(false);
    screen->m_RalluxScaleMask = mask;
    root->SetActive(true);
    ASSERT_NE(screen->MaskMaterial(), nullptr);
    EXPECT_NE(screen->MaskMaterial(), asset.get()) << "the mask draws with its own copy";

    const std::shared_ptr<Engine::Material> copy = mask->sharedMaterial();
    const Engine::Ref<ChallengeClearedLoadingScreen> screenRef(screen);
    int hidden = 0;
    screen->Show([] {}, {});
    screen->Hide([&hidden] { ++hidden; });
    Frames(2);
    ASSERT_TRUE(screen->MaskTexture());
    EXPECT_EQ(camera->targetTexture, screen->MaskTexture()) << "the scene draws into the mask";
    EXPECT_TRUE(mask->enabled());
    EXPECT_EQ(screen->MaskMaterial()->mainTexture(), screen->MaskTexture());
    const float s = 1920.0f / 1080.0f / 2.7f + 1.0f;
    EXPECT_FLOAT_EQ(screen->MaskMaterial()->GetTextureScale("_SrcTex").y, s);
    EXPECT_FLOAT_EQ(screen->MaskMaterial()->GetTextureOffset("_OutlineTex").y, (s - 1.0f) * -0.5f);

    Frames(60);
    EXPECT_EQ(hidden, 0) << "the mask is still closing";
    const float closing = screen->MaskMaterial()->GetFloat(ChallengeClearedLoadingScreen::SHADER_SCALE);
    EXPECT_GT(closing, 0.0f);
    EXPECT_LT(closing, ChallengeClearedLoadingScreen::MASK_FULL_SCALE);

    Frames(40);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(camera->targetTexture, nullptr) << "the camera draws to the screen again";
    EXPECT_FLOAT_EQ(copy->GetFloat(ChallengeClearedLoadingScreen::SHADER_SCALE),
                    ChallengeClearedLoadingScreen::MASK_FULL_SCALE);
    EXPECT_FALSE(screenRef) << "the screen covered this change only";
}

}  // namespace
