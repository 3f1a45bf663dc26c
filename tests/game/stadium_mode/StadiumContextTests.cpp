// The stadium mode context: its target from the announcements, the score
// counter's fill, glow and flare, the streak count, the restart in place and
// its once-per-opening set-up.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/states/MachineState.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium_mode/MTStadiumScoreEvent.h"
#include "game/stadium_mode/MonsterTruckStadiumContext.h"
#include "game/stadium_mode/StadiumModeTypes.h"
#include "tests/game/stadium_mode/StadiumModeDocument.h"
#include "tests/support/CountingMachineState.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using RXN::MonsterTruckStadiumContext;
using RXN::MTStadiumScoreEvent;
using Tamsel::Racing::Utilities::GameEventDispatcher;

using CountingStadiumState = EngineTesting::CountingMachineState;

using StadiumModeTesting::Ref;

// Builds a node that can be drawn, with a mesh and one material from the content, for the
// counter's fill and glow. The flag sets whether the node starts active.
nlohmann::json Mesh(const std::string& name, bool active = true) {
    return {
        {"name", name},
        {"active", active},
        {"components",
         {{{"type", "MeshFilter"}, {"fields", {{"sharedMesh", {{"resource", "Meshes/Grid/PieceBlock"}}}}}},
          {{"type", "MeshRenderer"}, {"fields", {{"sharedMaterials", {{{"resource", "Materials/Physics/Stack"}}}}}}}}}};
}

// Builds a stadium context from a document with just the nodes the score counter needs. SetUp
// leaves it uninitialised, so a test calls Initialize itself and can look at the state right
// after. Announce feeds the target through the dispatcher, UpdateScoreUI moves the counter, and
// the height helpers read the result back from the materials. Tweens move only through Tween.
class StadiumContextTest : public EngineTesting::EngineTest {
protected:
    // The anchors are 10 apart, so a height is 2 + ratio * 10.
    static constexpr float kBottom = 2.0f;
    static constexpr float kTop = 12.0f;

    void SetUp() override {
        EngineTest::SetUp();
        // Both registrations must precede BuildTemplate, which gets the state types by name.
        RXN::RegisterStadiumModeTypes();
        Engine::TypeRegistry::Register<CountingStadiumState, Tamsel::Racing::MachineState>(
            "StadiumContextTest.CountingState");
        const nlohmann::json document =
            StadiumModeTesting::StadiumModeDocument()
                .TestState("INITIALIZE", "StadiumContextTest.CountingState")
                .TestState("PLAY", "StadiumContextTest.CountingState")
                .Field("m_TreatToPosition", Ref("Treat", "Transform"))
                .Field("m_ScoreCounter", Ref("Fill", "MeshRenderer"))
                .Field("m_ScoreCounterGlow", Ref("Glow", "MeshRenderer"))
                .Field("m_ScoreCounterFlare", Ref("FlareParent/Flare"))
                .Field("m_FlareParent", Ref("FlareParent", "Transform"))
                .Field("m_CounterTopAnchor", Ref("Top", "Transform"))
                .Field("m_CounterBottomAnchor", Ref("Bottom", "Transform"))
                .Node({{"name", "Bottom"}, {"transform", {{"localPosition", {0, kBottom, 0}}}}})
                .Node({{"name", "Top"}, {"transform", {{"localPosition", {0, kTop, 0}}}}})
                .Node(Mesh("Fill"))
                .Node(Mesh("Glow", false))
                .Node({{"name", "Treat"}, {"transform", {{"localPosition", {3, 50, 4}}}}})
                .Node({{"name", "FlareParent"}, {"children", {{{"name", "Flare"}}}}})
                .Build();
        m_Template = Engine::Content::BuildTemplate(document, "StadiumContextTest");
        m_Context = Engine::Instantiate(m_Template.get())->GetComponent<MonsterTruckStadiumContext>();
        ASSERT_NE(m_Context, nullptr);

        // A character service (with no truck) lets the context drive its streak timer and hints.
        auto* characters = Engine::GameObject::Create("Characters")->AddComponent<KOVA::Characters::CharacterService>();
        // Registered under the service's own type, the key TearDown uses to clear it.
        KOVA::Services::Locator::Set<KOVA::Characters::CharacterService>(characters);
    }
    void TearDown() override {
        // gtest runs TearDown even after a fatal failure in SetUp, so the context may still be
        // null. Cleanup runs while the character service is still registered.
        if (m_Context != nullptr) m_Context->Cleanup();
        KOVA::Services::Locator::Set<KOVA::Characters::CharacterService>(nullptr);
        EngineTest::TearDown();
    }

    // The true flag marks the event as an announcement, which raises the target; with false it
    // would be points scored.
    static void Announce(float score) {
        MTStadiumScoreEvent announcement(true, score);
        GameEventDispatcher::DispatchEvent(announcement);
    }
    // The fill is cut off by the material's clip range, and w holds its upper world height.
    float FillHeight() const { return m_Context->ScoreCounterMaterial()->GetVector("_ClipWorldMinMax").w; }
    float GlowHeight() const { return m_Context->ScoreGlowMaterial()->GetVector("_ClipWorldMinMax").w; }
    // activeSelf reads the flare's own switch, whatever the state of its parent.
    bool FlareLit() const { return m_Context->ScoreCounterFlare()->activeSelf(); }
    /// Advances the tweens as the stadium's view does.
    static void Tween(float seconds) { Engine::Tweening::Tweens::ManualUpdate(seconds, seconds); }
    CountingStadiumState* StateNamed(const char* id) const {
        return dynamic_cast<CountingStadiumState*>(m_Context->GetState(id));
    }

    std::unique_ptr<Engine::GameObject> m_Template;
    MonsterTruckStadiumContext* m_Context = nullptr;
};

TEST_F(StadiumContextTest, TheTargetIsTheAnnouncedScoresTimesTheLevelsMultiplier) {
    m_Context->Initialize();
    Announce(60);
    Announce(40);
    MTStadiumScoreEvent points(false, 25);
    GameEventDispatcher::DispatchEvent(points);  // points scored never raise the target
    // Leaves the announced sum at 60 + 40 = 100 and only brings in the multiplier.
    m_Context->SetConfigLevelMaxScore("AnyLevel");
    EXPECT_FLOAT_EQ(m_Context->LevelMaxScore(), 100.0f);
    EXPECT_GT(m_Context->ConfigLevelScoreMultiplier(), 0.0f);
    // The multiplier is read back instead of written as a number, so tuning the level's
    // configuration does not break the test.
    EXPECT_FLOAT_EQ(m_Context->MaxScore(), 100.0f * m_Context->ConfigLevelScoreMultiplier());
}

TEST_F(StadiumContextTest, TheCounterFillsBetweenItsAnchorsWithTheRatioClamped) {
    m_Context->Initialize();
    EXPECT_FLOAT_EQ(FillHeight(), kBottom);  // empty after the set-up
    EXPECT_FLOAT_EQ(m_Context->TreatToPosition()->position().y, kBottom);
    // Only the height follows the counter: the node keeps its own x of 3.
    EXPECT_FLOAT_EQ(m_Context->TreatToPosition()->position().x, 3.0f);
    Announce(100);
    // Read after the announcement, since the maximum grows with the announced sum.
    const float max = m_Context->MaxScore();
    struct Case {
        float ratio;
        float height;
    };
    // Half gives 2 + 0.5 * 10 = 7. Ratios of 2 and -0.5 are clamped to the anchors at 12 and 2.
    for (const Case row : {Case{0.5f, 7.0f}, Case{2.0f, kTop}, Case{1.0f, kTop}, Case{-0.5f, kBottom}}) {
        SCOPED_TRACE(row.ratio);
        // A duration of 0 sets the heights at once, so no tween has to be advanced before the
        // checks.
        m_Context->UpdateScoreUI(row.ratio * max, 0.0f);
        EXPECT_FLOAT_EQ(FillHeight(), row.height);
        EXPECT_FLOAT_EQ(GlowHeight(), row.height);
        EXPECT_FLOAT_EQ(m_Context->TreatToPosition()->position().y, row.height);
    }
}

TEST_F(StadiumContextTest, AnAnimatedFillAboveAQuarterLightsTheFlareUntilItsTweenEnds) {
    m_Context->Initialize();
    Announce(100);
    const float max = m_Context->MaxScore();

    // Animated, but with a target below a quarter, so the flare stays off.
    m_Context->UpdateScoreUI(0.2f * max, 1.0f);
    EXPECT_FALSE(FlareLit());
    // Runs past the 1 second tween, so it cannot overlap with the next update.
    Tween(1.1f);
    m_Context->UpdateScoreUI(0.9f * max, 0.0f);  // not animated
    EXPECT_FALSE(FlareLit());

    // Animated and above a quarter, so both conditions hold. The fill falls here from 0.9 to 0.3,
    // which shows that the flare goes by the new ratio and not by a rise.
    m_Context->UpdateScoreUI(0.3f * max, 1.0f);
    EXPECT_TRUE(FlareLit());
    EXPECT_TRUE(m_Context->ScoreCounterFlare() != nullptr);
    Tween(0.5f);
    EXPECT_TRUE(FlareLit());
    // The end height is 2 + 0.3 * 10 = 5; halfway through the tween the fill must still be above
    // it.
    EXPECT_GT(FillHeight(), kBottom + 0.3f * 10.0f);  // on its way down from 0.9
    // Brings the total to 1.1 seconds, past the tween's end, which settles the fill and puts out
    // the flare.
    Tween(0.6f);
    EXPECT_FALSE(FlareLit());
    EXPECT_FLOAT_EQ(FillHeight(), kBottom + 0.3f * 10.0f);
}

TEST_F(StadiumContextTest, AStreakCountsScoringEventsOnlyWithinItsWindow) {
    m_Context->Initialize();
    Announce(100);
    EXPECT_EQ(m_Context->StreakCount(), 0);  // the set-up's empty counter is no scoring event
    m_Context->UpdateScoreUI(0.0f, 0.5f);    // nor is a restart's
    EXPECT_EQ(m_Context->StreakCount(), 0);
    // Five rising scores in a row, with no time passing between them, count as five.
    for (int point = 1; point <= 5; ++point) m_Context->UpdateScoreUI(static_cast<float>(point), 0.1f);
    EXPECT_EQ(m_Context->StreakCount(), 5);
    // 29 steps of 0.1 make 2.9 seconds, still inside the window. Three more make 3.2, which is
    // outside. Staying off 3.0 itself keeps rounding in the summed steps from deciding the result.
    for (int i = 0; i < 29; ++i) {
        // The engine's clock and the context are moved on by the same amount.
        Frame(0.1f);
        m_Context->UpdateContext(0.1f);
    }
    EXPECT_EQ(m_Context->StreakCount(), 5);
    for (int i = 0; i < 3; ++i) {
        Frame(0.1f);
        m_Context->UpdateContext(0.1f);
    }
    EXPECT_EQ(m_Context->StreakCount(), 0);
}

TEST_F(StadiumContextTest, ARestartClearsTheTargetForTheSameLevelsNewAnnouncements) {
    m_Context->Initialize();
    m_Context->SetWheelsEarned(1);
    m_Context->SetSkippedIntro(true);
    Announce(80);
    // Clears the announced sum and goes back to INITIALIZE, but keeps the wheels earned and the
    // skipped intro.
    m_Context->PrepareRestart();
    EXPECT_FLOAT_EQ(m_Context->LevelMaxScore(), 0.0f);
    EXPECT_EQ(m_Context->CurrentState(), m_Context->GetState("INITIALIZE"));
    Announce(80);
    // 80 and not 160: the level's objects announce again after a restart, so the old sum must be
    // gone.
    EXPECT_FLOAT_EQ(m_Context->LevelMaxScore(), 80.0f);
    EXPECT_EQ(m_Context->WheelsEarned(), 1);
    EXPECT_TRUE(m_Context->SkippedIntro());
}

// The pause menus, the payoff and the builder's hints ask the scene's context, not the stadium's.
TEST_F(StadiumContextTest, TheScreensOverTheStadiumFindItsModeHintAnchorAndRestartAsTheScenesContext) {
    m_Context->Initialize();
    // Calls through the base type reach the stadium's answers only if it overrides them, which is
    // what the other screens rely on.
    Tamsel::Racing::GameSceneContext* scene = m_Context;
    EXPECT_TRUE(scene->IsMonsterTruckStadiumMode());
    EXPECT_FALSE(scene->IsEndlessRunnerMode());
    Engine::Transform* anchor = Engine::GameObject::Create("HintAnchor")->transform();
    m_Context->SetInactivityHintTransform(anchor);
    EXPECT_EQ(scene->InactivityHintTransform(), anchor);
    Announce(80);
    scene->PrepareRestart();
    EXPECT_FLOAT_EQ(m_Context->LevelMaxScore(), 0.0f) << "the stadium's own restart in place";
}

TEST_F(StadiumContextTest, ANewLevelsTargetHoldsNoneOfTheOnboardingsAnnouncements) {
    m_Context->Initialize();
    Announce(50);  // the onboarding level's objects
    // Loading drops the 50 announced before it, so the 30 that follows stands alone instead of
    // making 80.
    m_Context->LoadLevel({});
    EXPECT_FLOAT_EQ(m_Context->LevelMaxScore(), 0.0f);
    Announce(30);
    EXPECT_FLOAT_EQ(m_Context->LevelMaxScore(), 30.0f);
}

TEST_F(StadiumContextTest, ASecondInitializeSetsNothingUpAgain) {
    m_Context->Initialize();
    // A second set-up that made a new material would show as a different address here.
    Engine::Material* material = m_Context->ScoreCounterMaterial();
    ASSERT_NE(material, nullptr);
    m_Context->Initialize();
    EXPECT_EQ(m_Context->ScoreCounterMaterial(), material);
    // A second subscription would count each announcement twice, turning the 10 below into 20.
    EXPECT_EQ(GameEventDispatcher::HandlerCount<MTStadiumScoreEvent>(), 1u);
    Announce(10);
    EXPECT_FLOAT_EQ(m_Context->LevelMaxScore(), 10.0f);

    // After Cleanup the context no longer listens, so the next announcement leaves the sum at 10.
    // TearDown calls Cleanup once more, so it has to stand being repeated.
    m_Context->Cleanup();
    EXPECT_EQ(GameEventDispatcher::HandlerCount<MTStadiumScoreEvent>(), 0u);
    Announce(10);
    EXPECT_FLOAT_EQ(m_Context->LevelMaxScore(), 10.0f);
}

}  // namespace
