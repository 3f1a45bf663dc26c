// The racing camera's screen vignettes: the boost's speed-line frames in race
// time and its fades, the water overlay's fade timer, the door-impact and
// siren fades, and the white flashes stepped by hand.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "framework/core/pausing/PauseManager.h"
#include "game/rendering/DoorImpactVignettesHandler.h"
#include "game/rendering/PoliceSirenVignettesHandler.h"
#include "game/rendering/RacingVignettesHandler.h"
#include "game/rendering/WaterVignettesHandler.h"
#include "game/rendering/WhiteFlashVignettesHandler.h"
#include "tests/engine/render/RenderTestUtil.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;
using namespace Tamsel::Racing;

// Makes a drawable square from -1 to 1 with its own mesh and material in the given colour. The
// handlers under test are given these renderers before Initialize, and the tests then read the
// fades from the handlers' materials and from the renderers' scale and state.
Engine::MeshRenderer* Quad(const char* name, Color color) {
    return RenderTesting::AddDrawable(name, RenderTesting::MakeQuad(-1, -1, 1, 1), RenderTesting::MakeMaterial(color));
}

// Runs the vignette handlers on two clocks: UpdateHandler moves the timers and flashes stepped by
// hand, while Frames moves the fades that run with the engine. A test advances only the clock it
// is checking.
class ScreenVignettesTest : public EngineTesting::EngineTest {
protected:
    // Fills the handler's fields before Initialize, which sets up the materials from them. A frame
    // count of 0 leaves the texture pool empty, and withQuad = false leaves out the speed-line
    // quad.
    RacingVignettesHandler* Boost(int frames, bool withQuad = true) {
        auto* boost = GameObject::Create("Boost")->AddComponent<RacingVignettesHandler>();
        if (withQuad) boost->m_BoostVignette = Quad("SpeedLines", Color::white);
        for (const char* name : {"Circle0", "Circle1"}) boost->m_CircleVignettes.emplace_back(Quad(name, Color::red));
        for (int i = 0; i < frames; ++i)
            boost->m_AnimatedTexturesPool.push_back(
                std::make_shared<Engine::Texture2D>(2, 2, Engine::TextureFormat::RGBA32, false));
        boost->Initialize();
        return boost;
    }
};

TEST_F(ScreenVignettesTest, SpeedLineFramesRunInRaceTimeAndStandStillInThePause) {
    RacingVignettesHandler* boost = Boost(4);
    // Read after Initialize, when the circle renderers already carry the handler's copy in place
    // of the materials Quad gave them.
    const std::shared_ptr<Engine::Material> shared = boost->m_CircleVignettes[1].get()->sharedMaterial();
    EXPECT_EQ(shared.get(), boost->CircleMaterial()) << "one copy for every circle";
    EXPECT_FALSE(boost->IsBusy());
    boost->ShowBoostVignettes(true);
    EXPECT_TRUE(boost->IsBusy());
    std::vector<int> indices;
    // A speed-line frame lasts 0.1 s, so each step moves on by one, and the index wraps from 3 to
    // 0 in the pool of four.
    for (int i = 0; i < 5; ++i) {
        boost->UpdateHandler(0.1f);
        indices.push_back(boost->CurrentTextureIndex());
    }
    EXPECT_EQ(indices, (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_EQ(boost->SpeedLineMaterial()->GetTexture("_MainTex"), boost->m_AnimatedTexturesPool[1]);

    Tamsel::Pausing::PauseManager::Instance().Pause();
    // Half a second is longer than a speed-line frame, so the index would leave 1 if the pause
    // didn't hold the timer.
    boost->UpdateHandler(0.5f);
    EXPECT_EQ(boost->CurrentTextureIndex(), 1) << "the pause holds the frames";
    // The pause manager is a shared instance, so the pause is lifted here and doesn't outlive the
    // test.
    Tamsel::Pausing::PauseManager::Instance().Resume();
    boost->CleanUp();
}

TEST_F(ScreenVignettesTest, AnEmptyFramePoolKeepsTheTimerRunningWithoutAFrameToShow) {
    RacingVignettesHandler* boost = Boost(0);
    boost->ShowBoostVignettes(false);
    // Each of the two steps uses up a full 0.1 s. The timer has to start again both times although
    // there is no texture to move on to, and the index stays at 0.
    boost->UpdateHandler(0.1f);
    boost->UpdateHandler(0.1f);
    EXPECT_EQ(boost->CurrentTextureIndex(), 0);
    EXPECT_TRUE(boost->SpeedLineTimer().IsStarted());
    EXPECT_EQ(boost->m_CircleVignettes[0].get()->transform()->localScale(), Vector3::zero) << "no circles asked";
}

TEST_F(ScreenVignettesTest, BoostFadesFromThePresentAlphaAndHidingSwitchesEverythingOff) {
    RacingVignettesHandler* boost = Boost(2);
    boost->ShowBoostVignettes(true);
    Frames(15, 1.0f / 60.0f);  // a quarter of a second
    const float halfway = boost->SpeedLineMaterial()->GetFloat("_AlphaMultiplier");
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, 0.9f);
    // Asking again in the middle of a fade must go on from the present alpha; a restart from 0
    // would show as a flicker.
    boost->ShowBoostVignettes(true);
    EXPECT_FLOAT_EQ(boost->SpeedLineMaterial()->GetFloat("_AlphaMultiplier"), halfway) << "not back to 0";
    // Enough frames for the restarted fade to finish, with lines and circles at full alpha and the
    // circles at their largest.
    Frames(60);
    EXPECT_FLOAT_EQ(boost->SpeedLineMaterial()->GetFloat("_AlphaMultiplier"), 1.0f);
    EXPECT_FLOAT_EQ(boost->CircleMaterial()->GetColor("_Color").a, 1.0f);
    EXPECT_EQ(boost->m_CircleVignettes[1].get()->transform()->localScale(), RacingVignettesHandler::MAX_CIRCLE_SIZE);

    boost->HideBoostVignettes();
    // Hiding is a fade too, so the handler is checked only after these frames have let it end,
    // stop the timer and shrink the circles.
    Frames(40);
    EXPECT_FALSE(boost->IsBusy());
    EXPECT_FALSE(boost->SpeedLineTimer().IsStarted());
    EXPECT_EQ(boost->m_CircleVignettes[0].get()->transform()->localScale(), RacingVignettesHandler::MIN_CIRCLE_SIZE);
}

TEST_F(ScreenVignettesTest, BoostIntensityDrivesTheSpeedLinesAndTheirTimer) {
    RacingVignettesHandler* boost = Boost(3);
    // The intensity is written straight to the alpha, so no frame has to pass before it can be
    // read.
    boost->SetBoostIntensity(0.6f);
    EXPECT_TRUE(boost->m_BoostVignette.get()->enabled());
    EXPECT_FLOAT_EQ(boost->SpeedLineMaterial()->GetFloat("_AlphaMultiplier"), 0.6f);
    EXPECT_TRUE(boost->SpeedLineTimer().IsStarted());
    // Zero switches the renderer off and stops the timer as well, so an invisible vignette doesn't
    // keep turning frames.
    boost->SetBoostIntensity(0.0f);
    EXPECT_FALSE(boost->m_BoostVignette.get()->enabled());
    EXPECT_FALSE(boost->SpeedLineTimer().IsStarted());
    boost->SetBoostIntensity(1.0f);
    // Coming back from zero starts the timer anew with the full 0.1 s of a frame.
    EXPECT_FLOAT_EQ(boost->SpeedLineTimer().TimeLeft(), 0.1f);
}

TEST_F(ScreenVignettesTest, WaterHiddenRightAfterShownJumpsToFullMistThenFadesOverTwoAndAHalfSeconds) {
    auto* water = GameObject::Create("Water")->AddComponent<WaterVignettesHandler>();
    Engine::MeshRenderer* cloud = Quad("Cloud", Color::white);
    water->m_CloudsRenderers.emplace_back(cloud);
    auto* droplets = GameObject::Create("Droplets")->AddComponent<Engine::ParticleSystem>();
    water->m_ParticleSystems.emplace_back(droplets);
    water->Initialize();
    EXPECT_FALSE(cloud->gameObject()->activeSelf());

    water->ShowWater(Color(0.4f, 0.3f, 0.1f, 1.0f), Color(0.5f, 0.4f, 0.2f, 1.0f));
    EXPECT_TRUE(water->IsShowing());
    const Color tint = water->CloudsMaterial()->GetColor("_TintColor");
    // The clouds take the second colour, with red 0.5, and not the first, with red 0.4.
    EXPECT_FLOAT_EQ(tint.r, 0.5f);
    EXPECT_TRUE(water->IsBusy());
    water->ShowWater(Color::blue);  // ignored while showing
    EXPECT_FLOAT_EQ(water->CloudsMaterial()->GetColor("_TintColor").r, 0.5f);

    // No step has run since the show, so the mist hasn't faded in yet. Hiding nevertheless starts
    // from an alpha of 0.3, and one short step later it has barely dropped.
    water->HideWater();
    water->UpdateHandler(0.01f);
    EXPECT_NEAR(water->CloudsMaterial()->GetColor("_TintColor").a, 0.3f, 0.01f) << "from 1 - ratio";
    EXPECT_TRUE(cloud->gameObject()->activeSelf());
    // With the first step these make 0.01 + 2.40 = 2.41 s, just short of the 2.5 s fade. The ten
    // steps after them reach 2.51 s, and the clouds are switched off.
    for (int i = 0; i < 240; ++i) water->UpdateHandler(0.01f);
    EXPECT_TRUE(cloud->gameObject()->activeSelf()) << "2.41 s: still fading";
    for (int i = 0; i < 10; ++i) water->UpdateHandler(0.01f);
    EXPECT_FALSE(cloud->gameObject()->activeSelf());
    water->HideWater();  // not showing: ignored
    water->CleanUp();
}

TEST_F(ScreenVignettesTest, ADoorImpactShowAfterAnInterruptedOneFadesOnFromTheAlphaLeft) {
    auto* door = GameObject::Create("Door")->AddComponent<DoorImpactVignettesHandler>();
    Engine::MeshRenderer* circle = Quad("Circle", Color::white);
    // Set before Initialize, because this authored size is the one that a later show returns to.
    circle->transform()->setLocalScale(Vector3(300, 300, 1));
    door->m_CircleVignettes.emplace_back(circle);
    door->Initialize();
    EXPECT_FALSE(door->IsBusy());
    door->ShowDoorImpactCameraVignette();
    EXPECT_TRUE(door->IsBusy());
    Frames(15);
    // This hide takes effect at once: the handler is idle without another frame, and the alpha
    // stays where the fade had brought it.
    door->HideDoorImpactCameraVignette();
    EXPECT_FALSE(door->IsBusy());
    const float left = door->CircleMaterial()->GetColor("_Color").a;
    EXPECT_GT(left, 0.0f);
    door->ShowDoorImpactCameraVignette();
    // The second show puts the size back but keeps the alpha, so the picture doesn't jump in
    // brightness.
    EXPECT_FLOAT_EQ(door->CircleMaterial()->GetColor("_Color").a, left);
    EXPECT_EQ(circle->transform()->localScale(), Vector3(300, 300, 1)) << "back to its authored size";
    Frames(60);
    EXPECT_EQ(circle->transform()->localScale(), DoorImpactVignettesHandler::MAX_CIRCLE_SIZE);
    door->CleanUp();
}

TEST_F(ScreenVignettesTest, TheSirenLoopsRedThenBlueAndFadesBothOutWhenHidden) {
    auto* siren = GameObject::Create("Siren")->AddComponent<PoliceSirenVignettesHandler>();
    // Separate quads with separate materials, so that the two alphas can move against each other.
    siren->m_RedMeshRenderer = Quad("Red", Color::red);
    siren->m_BlueMeshRenderer = Quad("Blue", Color::blue);
    siren->Initialize();
    siren->ShowPoliceSirenCameraVignette();
    Frames(15, 1.0f / 60.0f);  // 0.25 s: red at full
    EXPECT_NEAR(siren->RedMaterial()->GetColor("_Color").a, 1.0f, 0.05f);
    EXPECT_NEAR(siren->BlueMaterial()->GetColor("_Color").a, 0.0f, 0.05f);
    Frames(30, 1.0f / 60.0f);  // 0.75 s: blue at full
    EXPECT_NEAR(siren->BlueMaterial()->GetColor("_Color").a, 1.0f, 0.05f);
    // Two more seconds bring the total to 2.75 s, long after red and blue have both had their
    // first turn.
    Frames(120, 1.0f / 60.0f);
    EXPECT_TRUE(siren->IsBusy()) << "it loops";
    siren->HidePoliceSirenCameraVignette();
    // Half a second is enough for the fade-out, after which both alphas must be exactly 0,
    // whatever point of the loop the hide met.
    Frames(30, 1.0f / 60.0f);
    EXPECT_FALSE(siren->IsBusy());
    EXPECT_FLOAT_EQ(siren->RedMaterial()->GetColor("_Color").a, 0.0f);
    EXPECT_FLOAT_EQ(siren->BlueMaterial()->GetColor("_Color").a, 0.0f);
    siren->CleanUp();
}

TEST_F(ScreenVignettesTest, WhiteFlashesPlayByKindAndMoveOnlyWithTheirSteps) {
    auto* flash = GameObject::Create("Flash")->AddComponent<WhiteFlashVignettesHandler>();
    // A director that neither starts by itself nor follows engine time, so it moves only when the
    // handler steps it.
    auto makeDirector = [](const char* name) {
        auto* director = GameObject::Create(name)->AddComponent<Engine::Director>();
        director->setPlayOnAwake(false);
        director->setTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
        return director;
    };
    flash->m_SequenceDirector = makeDirector("Main");
    flash->m_AdditiveSequenceDirector = makeDirector("Additive");
    // An asset with nothing but a length, which is all that is needed to see when a flash ends.
    auto makeAsset = [](const char* name, double duration) {
        auto asset = std::make_shared<Engine::SequenceAsset>(name);
        asset->setFixedDuration(duration);
        return asset;
    };
    flash->m_PositiveFlashAsset = makeAsset("Positive", 0.5);
    flash->m_NegativeFlashAsset = makeAsset("Negative", 0.5);
    flash->m_AdditiveFlashAsset = makeAsset("Additive", 0.5);
    flash->Initialize();

    // NONE still plays a flash: it falls to the positive asset on the main director.
    flash->TriggerWhiteFlash(WhiteFlashVignettesHandler::eWhiteFlashType::NONE);
    EXPECT_EQ(flash->m_SequenceDirector.get()->playableAsset(), flash->m_PositiveFlashAsset);
    EXPECT_TRUE(flash->IsBusy());
    Frames(60);
    EXPECT_TRUE(flash->IsBusy()) << "engine frames do not move it";
    // The two steps add up to 0.6 s against a length of 0.5 s, so the flash is running after the
    // first and over after the second.
    flash->UpdateHandler(0.3f);
    EXPECT_TRUE(flash->IsBusy());
    flash->UpdateHandler(0.3f);
    EXPECT_FALSE(flash->IsBusy());

    // The additive kind has its own director, and the main one stays still while it plays.
    flash->TriggerWhiteFlash(WhiteFlashVignettesHandler::eWhiteFlashType::ADDITIVE);
    EXPECT_EQ(flash->m_AdditiveSequenceDirector.get()->playableAsset(), flash->m_AdditiveFlashAsset);
    EXPECT_FALSE(flash->m_SequenceDirector.get()->isPlaying());
    // The additive flash hasn't been stepped yet, so it is the clean-up that ends it.
    flash->CleanUp();
    EXPECT_FALSE(flash->IsBusy());
}

}  // namespace
