// The podium: the bar's cut-off and turn follow the red-wheel ratio (shown
// clamped, kept raw), exactly 1 plays the full-bar particles, the first
// set-up snaps and a later one animates, a reward that needs no wheels gives
// a full bar, and a track piece is fitted into the podium's box.

#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/challenges/PlayerMaxWheelsProgression.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/menus/MainMenuCarOfDayManager.h"
#include "game/menus/MenusTypes.h"
#include "game/menus/PodiumController.h"
#include "game/menus/PodiumTokenTemplate.h"
#include "game/rendering/AssetVisual.h"
#include "game/vehicles/VehicleTypes.h"
#include "tests/game/challenges/ChallengeServiceTestSupport.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using Engine::Vector3;

// Checks the podium mostly on a hand-built one, with a bar, a wheel and a particle system under
// one root, and reads the results back from the bar's current material and its turn. The fixture
// keeps the two source materials, so a test can tell the podium's own copies from them, and
// registers the material duplicator before the component is made. Tests that read the bar call
// Initialize first, since that puts the copy on the renderer. The remaining tests cover the
// fitting of a track piece, the menu's template and the token with its cut-off range.
class PodiumControllerTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        RegisterChallengeTypes();
        RegisterVehicleTypes();
        duplicator = std::make_shared<MaterialDuplicator>();
        RacingServices::Set(duplicator);
        root = Engine::GameObject::Create("Podium");
        podium = root->AddComponent<PodiumController>();
        sourceBar = std::make_shared<Engine::Material>("Unlit/Color");
        sourceWheel = std::make_shared<Engine::Material>("Unlit/Color");
        bar = Engine::GameObject::Create("Bar", root->transform())->AddComponent<Engine::MeshRenderer>();
        bar->setSharedMaterial(sourceBar);
        wheel = Engine::GameObject::Create("Wheel", root->transform())->AddComponent<Engine::MeshRenderer>();
        wheel->setSharedMaterial(sourceWheel);
        particles = Engine::GameObject::Create("Sparks", root->transform())->AddComponent<Engine::ParticleSystem>();
        podium->m_BarRenderer = bar;
        podium->m_WheelRenderer = wheel;
        podium->m_ParticleSystems = {particles};
    }

    // Asks the renderer for its material at each call, because Initialize swaps it; a pointer
    // taken earlier would still show the source.
    float Cutoff() const { return bar->sharedMaterial()->GetFloat(PodiumController::CUTOFF); }
    float Turn() const { return bar->transform()->localEulerAngles().y; }

    std::shared_ptr<MaterialDuplicator> duplicator;
    std::shared_ptr<Engine::Material> sourceBar, sourceWheel;
    Engine::GameObject* root = nullptr;
    PodiumController* podium = nullptr;
    Engine::MeshRenderer* bar = nullptr;
    Engine::MeshRenderer* wheel = nullptr;
    Engine::ParticleSystem* particles = nullptr;
};

TEST_F(PodiumControllerTest, TheBarShowsTheRatioClampedKeepsItRawAndIsFullOnlyAtExactlyOne) {
    podium->Initialize(0.0f);
    ASSERT_NE(bar->sharedMaterial(), sourceBar) << "the bar writes to its own copy";
    struct Case {
        float ratio;
        float cutoff;
        float turn;
        bool full;
    };
    // The cut-off is 0.1 + 0.9 * ratio and the turn 78 * (1 - ratio), both with the ratio held
    // within 0 to 1: 0.5 gives 0.55 and 39, -0.2 gives 0.1 and 78. A ratio of 1.3 looks like a
    // full bar but leaves the particles off, since the comparison with 1 uses the raw value.
    const Case cases[] = {
        {1.0f, 1.0f, 0.0f, true},    {0.9999f, 0.1f + 0.9f * 0.9999f, 78.0f * 0.0001f, false},
        {1.3f, 1.0f, 0.0f, false},   {-0.2f, 0.1f, 78.0f, false},
        {0.5f, 0.55f, 39.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio);
        // The first case starts the particles, so they are stopped before each ratio; otherwise
        // the next rows would find them still playing.
        particles->Stop(true);
        podium->SetBarRatio(c.ratio, 0.0f);
        EXPECT_NEAR(Cutoff(), c.cutoff, 1e-5f);
        EXPECT_NEAR(Turn(), c.turn, 1e-3f);
        EXPECT_EQ(podium->BarRatio(), c.ratio) << "the ratio is kept as given";
        EXPECT_EQ(particles->isPlaying(), c.full);
    }
    EXPECT_EQ(sourceBar->GetFloat(PodiumController::CUTOFF), 0.0f) << "the shared material is never written";
}

TEST_F(PodiumControllerTest, TheFirstSetUpSnapsALaterOneAnimatesOverHalfASecond) {
    podium->Initialize(0.25f);
    EXPECT_NEAR(Cutoff(), 0.1f + 0.9f * 0.25f, 1e-5f) << "the first set-up is at once";
    // The second set-up moves the cut-off from 0.325 to 0.775. After 15 of the 30 frames it has to
    // lie strictly between the two, which leaves the shape of the movement open, and after 35
    // frames it must have arrived.
    podium->Initialize(0.75f);
    Frames(15);  // a quarter second
    const float halfway = Cutoff();
    EXPECT_GT(halfway, 0.1f + 0.9f * 0.25f + 1e-3f);
    EXPECT_LT(halfway, 0.1f + 0.9f * 0.75f - 1e-3f);
    Frames(20);
    EXPECT_NEAR(Cutoff(), 0.1f + 0.9f * 0.75f, 1e-4f);
    // At a ratio of 0.75 a quarter of the 78 degrees is left, 19.5.
    EXPECT_NEAR(Turn(), 78.0f * 0.25f, 1e-2f);

    podium->SetWheelRatio(1.0f, 0.0f);
    EXPECT_EQ(wheel->sharedMaterial()->GetFloat(PodiumController::GREYSCALE), 1.0f);
}

TEST_F(PodiumControllerTest, TheRenderersGetTheirSourceMaterialsBackWhenThePodiumGoes) {
    podium->Initialize(0.5f);
    Engine::GameObject* keep = Engine::GameObject::Create("Keep");
    // The renderers move to another object first, because destroying the root takes its children
    // along and their materials could no longer be read.
    bar->transform()->SetParent(keep->transform(), false);
    wheel->transform()->SetParent(keep->transform(), false);
    // The podium goes within this call, so the materials can be checked without stepping a frame.
    Engine::Object::DestroyImmediate(root);
    EXPECT_EQ(bar->sharedMaterial(), sourceBar);
    EXPECT_EQ(wheel->sharedMaterial(), sourceWheel);
}

TEST_F(PodiumControllerTest, TheWheelCountersFillTheBarAndARewardNeedingNoWheelsIsFull) {
    auto challenges = ChallengeTesting::MakeShippedService();
    challenges->SetCollectedWheelCount(1);
    const int needed = challenges->WheelsToNewCar();
    // With more than one wheel needed, 1 / needed stays below 1 and can't be mistaken for the full
    // bar.
    ASSERT_GT(needed, 1);
    // Without an argument Initialize works out the ratio itself from the collected and the needed
    // wheels.
    podium->Initialize();
    EXPECT_FLOAT_EQ(podium->BarRatio(), 1.0f / static_cast<float>(needed));

    // The shipped table never asks for fewer than one wheel; a table changed in memory may.
    auto table = Engine::Content::LoadAsset<PlayerMaxWheelsProgression>(PlayerMaxWheelsProgression::RESOURCE_PATH);
    ASSERT_NE(table, nullptr);
    // The challenge service reads this same loaded table, so the rows are copied here and put back
    // below; otherwise the zeros would stay in the asset for later readers.
    const auto saved = table->m_RankTable;
    for (auto& row : table->m_RankTable) row.RedWheelsNeeded = 0;
    ASSERT_EQ(challenges->WheelsToNewCar(), 0);
    podium->Initialize();
    table->m_RankTable = saved;
    // This is the podium's second set-up, so the bar moves for half a second; 40 frames are about
    // 0.67 s.
    Frames(40);
    EXPECT_EQ(podium->BarRatio(), 1.0f) << "no division by zero: a full bar";
    EXPECT_NEAR(Cutoff(), 1.0f, 1e-4f);
}

TEST_F(PodiumControllerTest, ATrackPieceIsScaledUniformlyIntoTheBox) {
    Engine::GameObject* boxNode = Engine::GameObject::Create("Bounds");
    auto* box = boxNode->AddComponent<Engine::BoxCollider>();
    box->setSize({4.0f, 2.0f, 8.0f});
    auto* visual = Engine::GameObject::Create("Piece")->AddComponent<AssetVisual>();
    // Taking in the origin stretches x to 0..3 and y to 0..1, while z stays -2..2. The bounds
    // alone would be 2 x 0.5 x 4 and give a scale of 2 instead of 4/3.
    visual->SetLocalBounds({1.0f, 0.5f, -2.0f}, {3.0f, 1.0f, 2.0f});  // with the origin: 3 x 1 x 4
    // A starting scale of 5 shows that the fit replaces the old scale: multiplying would end at
    // 20/3.
    visual->transform()->setLocalScale({5.0f, 5.0f, 5.0f});
    PodiumController::ScalePodiumVisualToBound(box, visual);
    EXPECT_EQ(visual->transform()->localScale(), Vector3(4.0f / 3.0f, 4.0f / 3.0f, 4.0f / 3.0f))
        << "the smallest of 4/3, 2/1 and 8/4";
}

TEST_F(PodiumControllerTest, TheMenusPodiumTemplateWiresTheBarWheelPlatformAndCarOfTheDay) {
    RegisterMenusTypes();
    Engine::GameObject* source = Engine::Resources::Load<Engine::GameObject>("Templates/MainMenu/MainMenuPodium");
    ASSERT_NE(source, nullptr);
    Engine::GameObject* menuPodium = Engine::Instantiate(source);
    auto* controller = menuPodium->GetComponent<PodiumController>();
    auto* carOfDay = menuPodium->GetComponent<MainMenuCarOfDayManager>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(carOfDay, nullptr);
    ASSERT_NE(controller->m_BarRenderer.get(), nullptr);
    ASSERT_NE(controller->m_WheelRenderer.get(), nullptr);
    EXPECT_EQ(controller->m_ParticleSystems.size(), 1u);
    EXPECT_NE(carOfDay->m_TrackBounds.get(), nullptr);
    // Both components must point at the same transform, since one hides the platform below and the
    // other raises it.
    EXPECT_EQ(carOfDay->m_PodiumPlatform.get(), controller->VehiclePlatformTransform()) << "one platform";
    controller->Initialize(0.5f);
    EXPECT_NEAR(controller->m_BarRenderer->sharedMaterial()->GetFloat(PodiumController::CUTOFF), 0.55f, 1e-5f);
    controller->HideVehiclePlatform();
    carOfDay->RaisePodium();
    Frames(40);
    EXPECT_EQ(controller->VehiclePlatformTransform()->localPosition(), Vector3::zero);
}

TEST_F(PodiumControllerTest, ATokenCutsItsOwnMaterialCopyAndGivesTheSourceBack) {
    auto* token = Engine::GameObject::Create("Token", root->transform())->AddComponent<PodiumTokenTemplate>();
    auto* renderer = token->gameObject()->AddComponent<Engine::MeshRenderer>();
    auto source = std::make_shared<Engine::Material>("Unlit/Color");
    renderer->setSharedMaterial(source);
    token->m_TokenRenderer = renderer;
    // The token has no copy to write to yet, so this call must not fall back to the shared source.
    token->SetRatio(0.7f);
    EXPECT_EQ(source->GetFloat(PodiumTokenTemplate::CUTOFF), 0.0f) << "nothing before it is initialized";
    token->Initialize(0.2f, 0.9f);
    ASSERT_NE(renderer->sharedMaterial(), source);
    EXPECT_EQ(renderer->sharedMaterial()->GetVector(PodiumTokenTemplate::CUTOFF_RANGE),
              Engine::Vector4(0.2f, 0.9f, 0, 0));
    token->SetRatio(0.7f);
    // The ratio goes in as given and isn't mapped into the range: placing 0.7 between 0.2 and 0.9
    // would give 0.69.
    EXPECT_EQ(renderer->sharedMaterial()->GetFloat(PodiumTokenTemplate::CUTOFF), 0.7f);
    EXPECT_EQ(source->GetFloat(PodiumTokenTemplate::CUTOFF), 0.0f) << "the source is never written";
    token->CleanUp();
    EXPECT_EQ(renderer->sharedMaterial(), source);
}

}  // namespace
