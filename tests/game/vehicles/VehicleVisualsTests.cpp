// The car visual's named parts and the body's stunts.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/LODGroup.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IBuilderModeQueries.h"
#include "game/rendering/LODSetting.h"
#include "game/vehicles/VehicleLODMapper.h"
#include "game/vehicles/VehicleLowPolyMeshesHandler.h"
#include "game/vehicles/VehicleStuntController.h"
#include "game/vehicles/VehicleVisualElementsAccessor.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Vector3;
using Engine::Tweening::Ease;
using namespace Tamsel::Racing;

// Stands for a broken input: a NaN number of extra turns must count as no turn and must not spread
// into the angles.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

/// A visual with the three nested stunt anchors and a stunt controller on them.
class VehicleVisualTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        visual = Engine::GameObject::Create("Visual");
        // The anchors are nested, X around Y around Z, so each axis of a stunt has a transform of
        // its own and the three rotations combine through the hierarchy.
        auto* x = Engine::GameObject::Create("AnimX", visual->transform());
        auto* y = Engine::GameObject::Create("AnimY", x->transform());
        auto* z = Engine::GameObject::Create("AnimZ", y->transform());
        accessor = visual->AddComponent<VehicleVisualElementsAccessor>();
        accessor->m_AnimationXTransform = x->transform();
        accessor->m_AnimationYTransform = y->transform();
        accessor->m_AnimationZTransform = z->transform();
        stunts = visual->AddComponent<VehicleStuntController>();
        stunts->SetVehicleVisualElementsAccessor(accessor);
        stunts->OnStuntDone().Add(Tamsel::Delegate<void()>(this, [this] { ++done; }));
    }
    void TearDown() override {
        // Destroying the root also takes the anchors, the components and whatever a test hung
        // below the visual, so the tests need no clean-up of their own for those.
        Engine::Object::DestroyImmediate(visual);
        EngineTest::TearDown();
    }
    /// Updates in equal steps until the time given has passed and one frame more.
    void Run(float seconds, float step = 0.05f) {
        // Run(0.5f) makes about twelve steps of 0.05 s, more than the stunt needs. The surplus
        // updates matter: they would raise the done count again if a finished stunt reported
        // twice.
        for (float t = 0.0f; t <= seconds + step; t += step) stunts->UpdateStunt(step);
    }

    Engine::GameObject* visual = nullptr;
    VehicleVisualElementsAccessor* accessor = nullptr;
    VehicleStuntController* stunts = nullptr;
    int done = 0;
};

TEST_F(VehicleVisualTest, AStuntEndsExactlyOnItsTargetAndReportsOnce) {
    int midway = 0;
    stunts->DoStunt(Vector3(0, 90, 0), 0.5f, Ease::InOutQuad);
    // InOutQuad is symmetric, so half of the 0.5 s gives exactly half of the turn: 45 of 90
    // degrees. The done count is saved at this point to show that nothing is reported before the
    // end.
    stunts->UpdateStunt(0.25f);
    EXPECT_TRUE(stunts->InStunt());
    EXPECT_NEAR(stunts->CurrentLocalEulerAngles().y, 45.0f, 1e-3f);
    midway = done;
    Run(0.5f);
    EXPECT_EQ(midway, 0);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(stunts->InStunt());
    // The comparison is exact on purpose: the last update must set the target itself, not the
    // nearest value the easing happens to reach.
    EXPECT_EQ(stunts->CurrentLocalEulerAngles().y, 90.0f);
    EXPECT_NEAR(accessor->m_AnimationYTransform->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FALSE(stunts->IsVehicleUpright());
}

TEST_F(VehicleVisualTest, AnAbsoluteStuntAddsWholeExtraTurns) {
    // From (0, 0, 0) to (0, 0, 0) with one extra turn on x: a full flip, ending upright.
    stunts->AnimateToEulerAngle(Vector3(), 1.0f, Vector3(1.7f, NaN, 0), Ease::Linear, true);
    // Only whole turns count, so 1.7 becomes 1 and the path on x is 360 degrees, of which half the
    // time covers 180. With the fraction kept it would be 612 degrees and 306 here. At the end the
    // angle is brought back to 0, not left at 360, which is why the car counts as upright.
    stunts->UpdateStunt(0.5f);
    EXPECT_NEAR(stunts->CurrentLocalEulerAngles().x, 180.0f, 1e-3f);
    Run(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(stunts->CurrentLocalEulerAngles(), Vector3());
    EXPECT_TRUE(stunts->IsVehicleUpright());
}

TEST_F(VehicleVisualTest, AStuntWithoutTimeJumpsToItsTarget) {
    // With no time to run, elapsed over duration would be a division by zero or a negative
    // progress. Both cases must end on the first update with a finite angle, and each reports
    // once, which gives the total of two.
    for (float duration : {0.0f, -1.0f}) {
        stunts->DoStunt(Vector3(30, 0, 0), duration, Ease::OutQuad);
        stunts->UpdateStunt(0.016f);
        EXPECT_FALSE(stunts->InStunt()) << duration;
        EXPECT_TRUE(std::isfinite(stunts->CurrentLocalEulerAngles().x)) << duration;
        EXPECT_EQ(stunts->TargetLocalEulerAngles(), stunts->CurrentLocalEulerAngles()) << duration;
    }
    EXPECT_EQ(done, 2);
}

TEST_F(VehicleVisualTest, AResetDuringAStuntStillReportsDone) {
    stunts->DoStunt(Vector3(0, 0, 360), 1.0f, Ease::Linear);
    stunts->UpdateStunt(0.3f);
    // The reset does not report by itself; the report comes with the next update. Whoever waits
    // for the end of a stunt is therefore still told, and the further update shows that it is told
    // only once.
    stunts->ResetToInitialState();
    EXPECT_EQ(done, 0);
    stunts->UpdateStunt(0.016f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(stunts->InStunt());
    EXPECT_TRUE(stunts->IsVehicleUpright());
    stunts->UpdateStunt(0.016f);
    EXPECT_EQ(done, 1);
}

TEST(VehicleStuntAngles, CappingGivesEachAngleItsPlaceInACircle) {
    struct Case {
        float in, out;
    } cases[] = {{-90, 270}, {725, 5}, {360, 0}, {-720, 0}, {0, 0}, {-1e30f, 0}, {1e30f, 0}};
    // The result must lie in the half-open range from 0 to below 360: -90 becomes 270, 725 is two
    // turns and 5, and 360 itself becomes 0. At 1e30 neighbouring floats lie far more than a turn
    // apart, so an exact angle has no meaning there and only the range is checked.
    for (const Case& c : cases) {
        const Vector3 capped = VehicleStuntController::CapEulerAngleVector(Vector3(c.in, 0, 0));
        EXPECT_GE(capped.x, 0.0f) << c.in;
        EXPECT_LT(capped.x, 360.0f) << c.in;
        if (std::fabs(c.in) < 1e6f) {
            EXPECT_NEAR(capped.x, c.out, 1e-3f) << c.in;
        }
    }
    EXPECT_EQ(VehicleStuntController::SubstractValueWithSign(10, 4), 6);
    // The subtraction moves towards zero and stops there: 10 less 12 gives 0, not -2. For negative
    // values the amount carries the same sign, so -10 and -4 give -6.
    EXPECT_EQ(VehicleStuntController::SubstractValueWithSign(10, 12), 0);
    EXPECT_EQ(VehicleStuntController::SubstractValueWithSign(-10, -4), -6);
    EXPECT_EQ(VehicleStuntController::SubstractValueWithSign(-10, -10), 0);
}

TEST_F(VehicleVisualTest, NamedTransformsAreFoundByNameTheFirstWinning) {
    auto* first = Engine::GameObject::Create("Anchor", visual->transform());
    auto* second = Engine::GameObject::Create("Anchor", visual->transform());
    // The list starts with a null entry, which the map must skip, and holds two transforms of one
    // name, of which the earlier is kept.
    accessor->m_AllVisualTransforms = {nullptr, first->transform(), second->transform()};
    accessor->BuildTransformMap();
    EXPECT_EQ(accessor->GetVisualTransform("Anchor"), first->transform());
    EXPECT_EQ(accessor->GetVisualTransform("Missing"), nullptr);
    accessor->CacheAllVisualTransforms();
    // Caching replaces the hand-made list with the whole hierarchy, the root included: the visual,
    // three stunt anchors and two transforms named Anchor make six, and the null entry is gone.
    EXPECT_EQ(accessor->m_AllVisualTransforms.size(), 6u);
}

TEST(ShellTransformInfoTest, TheAngleFollowsTheRatioUpToTheLimits) {
    ShellTransformInfo shell;
    // The limits differ in size on each side, so a mix-up shows. A positive ratio scales the
    // maximum and a negative one the minimum: -0.5 gives half of (-10, 0, -20). Ratios beyond 1 or
    // -1 stop at the limit.
    shell.m_MinLocalEulerAngles = Vector3(-10, 0, -20);
    shell.m_MaxLocaleulerAngles = Vector3(8, 0, 16);
    EXPECT_EQ(shell.GetLocalEulerAngle(0.0f), Vector3());
    EXPECT_EQ(shell.GetLocalEulerAngle(3.0f), Vector3(8, 0, 16));
    EXPECT_EQ(shell.GetLocalEulerAngle(-0.5f), Vector3(-5, 0, -10));
    EXPECT_EQ(shell.GetLocalEulerAngle(-7.0f), Vector3(-10, 0, -20));
    EXPECT_EQ(shell.ClampLocalEulerAngles(Vector3(50, 3, -50)), Vector3(8, 0, -20));
}

}  // namespace

namespace {

TEST_F(VehicleVisualTest, OnlyTheCurrentSkinsLowPolyMeshesShow) {
    auto* handler =
        Engine::GameObject::Create("LowPoly", visual->transform())->AddComponent<VehicleLowPolyMeshesHandler>();
    const auto renderer = [&](const char* name) {
        return Engine::GameObject::Create(name, handler->transform())->AddComponent<Engine::MeshRenderer>();
    };
    auto* red = renderer("Red");
    auto* blue = renderer("Blue");
    auto* blueWheels = renderer("BlueWheels");
    // The skin "blue" has two entries, and the second names the red renderer. Only the first may
    // count, so red must stay hidden while blue is worn.
    handler->m_LowPolySkinMeshDatas = {{"red", {red}}, {"blue", {blue, blueWheels}}, {"blue", {red}}};
    handler->Initialize(true);
    EXPECT_FALSE(red->gameObject()->activeSelf());
    handler->AssignNewSkin("blue");
    EXPECT_TRUE(blue->gameObject()->activeSelf());
    EXPECT_TRUE(blueWheels->gameObject()->activeSelf());
    EXPECT_FALSE(red->gameObject()->activeSelf());
    ASSERT_NE(handler->CurrentLowPolyRenderers(), nullptr);
    EXPECT_EQ(handler->CurrentLowPolyRenderers()->size(), 2u);  // the first entry of the skin
    handler->AssignNewSkin("green");
    EXPECT_EQ(handler->CurrentLowPolyRenderers(), nullptr);
    for (auto* r : {red, blue, blueWheels}) EXPECT_FALSE(r->gameObject()->activeSelf());
}

/// A scene context of a chosen kind: a race, the free-play builder, a puzzle or neither.
class LODTestContext final : public GameSceneContext, public IBuilderModeQueries {
public:
    enum class Kind { Race, Builder, Puzzle, Other };
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::RacingModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::RacingModeContext; }
    bool IsRacingMode() const override { return kind == Kind::Race; }
    bool IsFreePlayBuilder() const override { return kind == Kind::Builder; }
    bool IsPuzzle() const override { return kind == Kind::Puzzle; }
    bool IsPainting() const override { return false; }
    void AddRendererToDisconnectedTrackEffectIgnore(Engine::Renderer*) override {}
    void RemoveRendererFromDisconnectedTrackEffectIgnore(const Engine::Renderer*) override {}
    Kind kind = Kind::Other;
};

TEST_F(VehicleVisualTest, TheCarsDetailLevelsFollowTheSceneKind) {
    using Tier = VehicleLODMapper::TrackDefinition;
    using Kind = LODTestContext::Kind;
    auto* mapper = visual->AddComponent<VehicleLODMapper>();
    mapper->SetLODGroup(visual->AddComponent<Engine::LODGroup>());
    auto* settingNode = Engine::GameObject::Create("CarLODSetting", visual->transform());
    mapper->m_LODSetting = settingNode->AddComponent<LODSetting>();
    mapper->m_LODSetting->SetLODGroup(settingNode->AddComponent<Engine::LODGroup>());
    mapper->m_BuilderModeLODTierDefinitions = {{0.5f, Tier::Mid}, {0.1f, Tier::Low}};
    mapper->m_RacingModeLODTierDefinitions = {{0.3f, Tier::High}};
    auto* high = Engine::GameObject::Create("High", visual->transform())->AddComponent<Engine::MeshRenderer>();
    // The renderer is switched off before it is handed over, because putting it on a detail level
    // must not switch it back on.
    high->setEnabled(false);
    mapper->SetTierRenderers(Tier::High, {high});

    auto* wrapper = visual->AddComponent<GameSceneContextWrapperService>();
    // The mapper finds the scene's kind through this global registration. It is cleared at the end
    // of the test, before the teardown destroys the visual that carries the wrapper.
    RacingServices::Set(wrapper);
    struct Case {
        Kind kind;
        bool applied;
        std::vector<Tier> levels;
    };
    // The race comes last because the checks after the loop use the levels it leaves behind. Each
    // round first removes the context, so a missing context is shown to apply nothing whatever was
    // set before.
    for (const Case& c : {Case{Kind::Other, false, {}}, Case{Kind::Puzzle, false, {}},
                          Case{Kind::Builder, true, {Tier::Mid, Tier::Low}}, Case{Kind::Race, true, {Tier::High}}}) {
        wrapper->SetGameSceneContext(nullptr);
        EXPECT_FALSE(mapper->UpdateCurrentLODSettings());
        auto* context = visual->AddComponent<LODTestContext>();
        context->kind = c.kind;
        wrapper->SetGameSceneContext(context);
        EXPECT_EQ(mapper->UpdateCurrentLODSettings(), c.applied) << static_cast<int>(c.kind);
        if (c.applied) {
            EXPECT_EQ(mapper->Levels(), c.levels);
        }
    }
    // In the race, the high-tier renderer hangs on the one level, still hidden.
    mapper->UpdateLODRenderers();
    ASSERT_EQ(mapper->Group()->GetLODs().size(), 1u);
    EXPECT_FLOAT_EQ(mapper->Group()->GetLODs()[0].screenRelativeTransitionHeight, 0.3f);
    ASSERT_EQ(mapper->Group()->GetLODs()[0].renderers.size(), 1u);
    EXPECT_EQ(mapper->Group()->GetLODs()[0].renderers[0].get(), high);
    EXPECT_FALSE(high->enabled());
    RacingServices::Clear();
}

}  // namespace
