// Vehicle stats: the edge formulas over the default constants, the trick
// flags each car keeps for itself, the incompatible-edge check, and the
// skill ratings.

#include "game/framework/vehicles/VehicleStats.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/render/Mesh.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/vehicles/VehicleShaderAnimator.h"
#include "game/framework/vehicles/VehicleSkill.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using namespace Tamsel::Racing::Vehicles;
using E = eVehicleEdgeType;

// Makes stats with the given edges and a fresh set of default constants, so no two results share
// constants that a test could change.
VehicleStats Stats(std::vector<E> edges) {
    VehicleStats stats;
    stats.m_VehicleStatsConstants = std::make_shared<VehicleStatConstants>();
    stats.m_VehicleEdges = std::move(edges);
    return stats;
}

TEST(VehicleStatsTest, EdgeFormulasOverTheDefaultConstants) {
    struct Case {
        std::vector<E> edges;
        float jump, forwardRadius, slope, slowDown, corner;
        int bounceOf3;
    };
    // The first row has no edges and is the base the others are read against. Two STURDY edges
    // take the jump from 2 to 1 and raise three bounces to five, one LIGHTWEIGHT edge widens the
    // radius from 10 to 11, and two TRACTION edges bring the slope from 0.25 to 0. The speed edges
    // in the last row change none of these values.
    const Case cases[] = {
        {{}, 2.0f, 10.0f, 0.25f, 0.0f, 0.0f, 3},
        {{E::STURDY, E::STURDY}, 1.0f, 10.0f, 0.25f, -0.2f, 0.0f, 5},
        {{E::LIGHTWEIGHT}, 2.0f, 11.0f, 0.25f, 0.1f, 0.0f, 3},
        {{E::TRACTION, E::TRACTION}, 2.0f, 10.0f, 0.0f, 0.0f, 0.66f, 3},
        {{E::TOP_SPEED, E::BOOST_SPEED}, 2.0f, 10.0f, 0.25f, 0.0f, 0.0f, 3},
    };
    for (const Case& c : cases) {
        const VehicleStats stats = Stats(c.edges);
        SCOPED_TRACE(testing::Message() << c.edges.size() << " edges");
        EXPECT_FLOAT_EQ(stats.AdjustedMaxVelocityJumpTileLength(), c.jump);
        EXPECT_FLOAT_EQ(stats.TAForwardSearchRadius(), c.forwardRadius);
        EXPECT_FLOAT_EQ(stats.TractionSlopeAccelerationMultiplier(), c.slope);
        EXPECT_NEAR(stats.TrackSlowDownModifierAdjustPercentage(), c.slowDown, 1e-6f);
        EXPECT_FLOAT_EQ(stats.TractionCornerSlowdownReductionMultiplier(), c.corner);
        EXPECT_EQ(stats.GetAdjustedMaxBounceCount(3), c.bounceOf3);
        // Zero bounces stay zero in each row, even with the STURDY edges that add to three.
        EXPECT_EQ(stats.GetAdjustedMaxBounceCount(0), 0);
        // The maximum velocity comes back as it went in for each row, the one with a TOP_SPEED
        // edge included.
        EXPECT_FLOAT_EQ(stats.GetMaxVelocity(7.5f), 7.5f);
        EXPECT_FLOAT_EQ(stats.BoostSpeedVelocityIncreaseMultiplier(), 0.0f);
    }
    // No constants asset: the defaults answer instead of failing.
    VehicleStats bare;
    bare.m_VehicleEdges = {E::LIGHTWEIGHT};
    // The same 11 as in the LIGHTWEIGHT row, so stats without constants use the same default
    // numbers.
    EXPECT_FLOAT_EQ(bare.TAForwardSearchRadius(), 11.0f);
}

/// The onboarding as the vehicles ask it, completed when the test says so.
class TestOnboarding : public IFtuxProgress {
public:
    // Both completion questions and the step number follow this one flag, so the answers cannot
    // contradict each other.
    bool completed = false;
    bool IsFtuxCompleted() const override { return completed; }
    bool IsChallengeFTUXCompleted() const override { return completed; }
    int CurrentFtuxStepNumber() const override { return completed ? 99990 : 10; }
};

class VehicleTrickTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        onboarding = std::make_shared<TestOnboarding>();
        // The fixture keeps a pointer to the object it registers, so a test can flip the flag
        // later without registering again.
        RacingServices::Set<IFtuxProgress>(onboarding);
    }
    std::shared_ptr<TestOnboarding> onboarding;
};

TEST_F(VehicleTrickTest, TricksWaitForTheOnboardingAndStayPerCar) {
    auto trickster = Car(GameEnums::eVehicleID::Corvane3);
    trickster->m_VehicleStats = Stats({E::TRICKSTER, E::TRACTION});
    // The edges belong to the shared definition and the running trick to these states, so each car
    // passes in its own.
    VehicleTrickState first, second;  // two cars of one definition
    EXPECT_FALSE(trickster->VehicleStats().CanDoTrick(first));
    EXPECT_FALSE(trickster->VehicleStats().CanDoDriftTrick(first));

    onboarding->completed = true;
    // More than a question: a yes also marks the trick as running, asks for its boost and stores
    // the number of TRICKSTER edges in the state passed in.
    EXPECT_TRUE(trickster->VehicleStats().CanDoTrick(first));
    EXPECT_TRUE(first.m_PerformingTrick);
    EXPECT_TRUE(first.m_TriggerTrickBoost);
    EXPECT_EQ(first.m_TricksterEdgeCount, 1);
    EXPECT_FALSE(second.m_PerformingTrick);  // the other car is untouched
    // The drift trick stores its TRACTION count but does not mark a trick as running, unlike the
    // call above.
    EXPECT_TRUE(trickster->VehicleStats().CanDoDriftTrick(second));
    EXPECT_EQ(second.m_TractionEdgeCount, 1);
    EXPECT_FALSE(second.m_PerformingTrick);

    // Without a TRICKSTER edge the last running-trick flag answers until reset.
    const VehicleStats plain = Stats({});
    VehicleTrickState state;
    // Set by hand, since stats without a TRICKSTER edge never turn it on in these checks.
    // CanDoTrick then hands the flag back, and asking twice shows that reading does not use it up.
    state.m_PerformingTrick = true;
    EXPECT_TRUE(plain.CanDoTrick(state));
    EXPECT_FALSE(state.m_TriggerTrickBoost);
    EXPECT_TRUE(plain.CanDoTrick(state));
    VehicleStats::ResetTrickValues(state);
    EXPECT_FALSE(plain.CanDoTrick(state));
    EXPECT_FALSE(plain.CanDoDriftTrick(state));
}

TEST_F(VehicleTrickTest, IncompatibleEdgesAreReportedWithBothNames) {
    Engine::ScopedLogCapture capture;
    // Neither a repeated edge nor a mix with TRACTION is a conflict. Only LIGHTWEIGHT together
    // with STURDY is refused here.
    EXPECT_TRUE(Stats({E::LIGHTWEIGHT, E::LIGHTWEIGHT, E::TRACTION}).ValidatedVehicleEdges(nullptr));
    EXPECT_EQ(capture->Count(Engine::LogType::Error), 0u);

    // The list starts with STURDY, but the message names LIGHTWEIGHT first, so its wording does
    // not follow the order of the list.
    EXPECT_FALSE(Stats({E::STURDY, E::LIGHTWEIGHT}).ValidatedVehicleEdges(nullptr));
    EXPECT_TRUE(capture->Contains(
        Engine::LogType::Error,
        "[Vehicle Stats] This Vehicle stats has incompatible edges in one list LIGHTWEIGHT and STURDY!"));

    // Reading a definition runs the same check.
    capture.log().Clear();
    // The edges come in the other order than above. The conflict is reported, yet the definition
    // is still built and returned.
    auto definition =
        Engine::Content::BuildAsset(nlohmann::json::parse(R"({"type": "VehicleDefinition", "fields": {"m_ID": "Ambrak",
            "m_VehicleStats": {"m_VehicleEdges": ["LIGHTWEIGHT", "STURDY"]}}})"),
                                    "Inline", nullptr);
    ASSERT_NE(definition, nullptr);
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "incompatible edges"));
}

TEST_F(VehicleTrickTest, ShaderAnimatorMovesEachGroupIntoItsOwnTextureBand) {
    auto* car = Engine::GameObject::Create("Car");
    auto* body = Engine::GameObject::Create("Body")->AddComponent<Engine::MeshFilter>();
    auto* wheels = Engine::GameObject::Create("Wheels")->AddComponent<Engine::MeshFilter>();
    for (auto* filter : {body, wheels}) {
        // Each filter gets a mesh of its own, since the groups shift the coordinates by different
        // amounts and a shared mesh would receive both shifts.
        auto mesh = std::make_shared<Engine::Mesh>();
        mesh->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        // One coordinate inside the range from 0 to 1, one above it and one below zero, to cover
        // the ways the remainder can turn out.
        mesh->setUv({{0.25f, 0.5f}, {1.75f, 0.0f}, {-0.25f, 1.0f}});
        filter->setSharedMesh(mesh);
    }
    auto* animator = car->AddComponent<VehicleShaderAnimator>();
    animator->m_MeshOffsets.resize(2);
    animator->m_MeshOffsets[0].MeshFilters = {body};
    // The empty entry checks that a group with a missing filter still has its other meshes moved.
    animator->m_MeshOffsets[1].MeshFilters = {wheels, nullptr};
    animator->Initialize(nullptr);

    const auto& bodyUv = body->sharedMesh()->uv();
    // The new x is the remainder by 1 plus the group's index plus 1. In the first group 0.25
    // becomes 1.25, 1.75 becomes 0.75 + 1 and -0.25 becomes 0.75. The second group adds 2 instead,
    // and y is left alone.
    EXPECT_FLOAT_EQ(bodyUv[0].x, 1.25f);
    EXPECT_FLOAT_EQ(bodyUv[1].x, 1.75f);
    EXPECT_FLOAT_EQ(bodyUv[2].x, 0.75f);  // the remainder keeps the sign
    EXPECT_FLOAT_EQ(bodyUv[0].y, 0.5f);
    const auto& wheelUv = wheels->sharedMesh()->uv();
    EXPECT_FLOAT_EQ(wheelUv[0].x, 2.25f);
    EXPECT_FLOAT_EQ(wheelUv[2].x, 1.75f);
}

TEST(VehicleSkillTest, ValueIsClampedToItsRangeAndTransfersClampTwice) {
    VehicleSkill skill;
    skill.SetMinValue(3);
    skill.SetMaxValue(7);
    // Written straight to the field, past the setter, so the 9 is stored as it is and it is
    // Value() that cuts it down to 7. SetValue clamps before storing, which is why the field
    // itself reads 3 further down.
    skill.m_Value = 9;
    EXPECT_EQ(skill.Value(), 7);
    skill.SetValue(1);
    EXPECT_EQ(skill.m_Value, 3);

    VehicleSkillCollection from, to;
    from.Speed().SetMinValue(2);
    from.Speed().SetMaxValue(4);
    from.Speed().m_Value = 8;
    to.Speed().m_Value = 1;
    // Takes over the range as well as the value: the source's 8 is read as 4 through its own range
    // of 2 to 4, and that range then applies to the target too.
    to.TransferSkills(from);
    EXPECT_EQ(to.Speed().MinValue(), 2);
    EXPECT_EQ(to.Speed().MaxValue(), 4);
    EXPECT_EQ(to.Speed().Value(), 4);
    EXPECT_EQ(to.Get(VehicleSkill::eType::NONE), nullptr);
    // The pointer leads to the collection's own skill and not to a copy, so a change made through
    // it changes the collection.
    EXPECT_EQ(to.Get(VehicleSkill::eType::BLAST), &to.Blast());
}

}  // namespace
