// The race scene as the game ships it: its document reads cleanly, the flow
// opens it as a screen, and its stage starts the scene's services and runs
// frames.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/framework/saving/NativeMemoryWarning.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObjectManager.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/mode/RaceFtuxContext.h"
#include "game/racing/mode/RaceFtuxStates.h"
#include "game/rendering/ParticleEffect.h"
#include "game/rendering/VFXHandler.h"
#include "game/stage/GameSceneView.h"
#include "game/stage/GameStageTypes.h"
#include "game/stage/RaceSceneView.h"
#include "game/stage/Stage.h"
#include "game/stage/StageServicesHandler.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;

// Unlike the race view tests, these seat no racers and give no parameters. The race scene is the
// flow's first view, so what runs is the scene with its services and an empty track.
class SceneViewContentTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameStageTypes();
        Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");  // the layer names, as the app loads them
    }
    /// The flow launched into the race scene, three frames on.
    FlowManager& OpenRaceScene() {
        // The last argument names the view to start in, so no menu or action comes first. Tests
        // that count errors create their log capture before calling this, because loading already
        // happens in these three frames.
        FlowManager& flow = *FlowManager::Instance();
        flow.Initialize("XML/Flow", "", "GAME_SCENE");
        flow.Launch();
        Frames(3);
        return flow;
    }
};

TEST_F(SceneViewContentTest, TheRaceSceneDocumentReadsCleanly) {
    const Engine::ContentReport report = Engine::ContentCheck::CheckDocument("Scenes/RXRaceScene");
    EXPECT_TRUE(report.ok()) << report.ToString();
}

TEST_F(SceneViewContentTest, TheFlowOpensTheRaceSceneAndItsStageRuns) {
    Engine::ScopedLogCapture log;
    FlowManager& flow = OpenRaceScene();

    ASSERT_NE(flow.CurrentView(), nullptr);
    EXPECT_EQ(flow.CurrentView()->Key(), "GAME_SCENE");
    auto* view = dynamic_cast<GameSceneView*>(flow.CurrentView());
    ASSERT_NE(view, nullptr);
    Stage* stage = view->GetStage();
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->HasInitialized());
    // Nothing asked for a particular stage, so the stage falls back to the id of the empty one.
    EXPECT_EQ(stage->StageId(), Stage::TEMP_EMPTY_STAGE_ID);
    // The services and the view must give the same stage, or code that asks the services would
    // work on another one than the scene runs.
    EXPECT_EQ(RacingServices::Get<Stage>(), stage);
    EXPECT_NE(RacingServices::Get<GridObjectManager>(), nullptr);
    auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    ASSERT_NE(wrapper, nullptr);
    EXPECT_NE(wrapper->GetGameSceneContext<RacingModeContext>(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "RXRaceScene");
    EXPECT_TRUE(stage->GridMechanicsInitialized()) << "the (empty) track is ready and the game has started";

    // The checks above look at the start; these frames show that the stage keeps running without
    // cleaning up, changing the view or logging an error.
    Frames(30);
    EXPECT_FALSE(stage->HasCleanUp());
    EXPECT_EQ(flow.CurrentView(), view);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
    // The onboarding belongs to the more specific race view, hence the second cast of the same
    // object.
    const RaceFtuxContext* ftux = dynamic_cast<RaceSceneView*>(view)->FtuxContext();
    ASSERT_NE(ftux, nullptr) << "the free race carries its onboarding";
    EXPECT_TRUE(ftux->IsInitialized());
    EXPECT_NE(dynamic_cast<RaceFtuxIdleState*>(ftux->CurrentState()), nullptr) << "started when the view opened";
}

TEST_F(SceneViewContentTest, TheRaceOnboardingTemplatesChainTheirLessons) {
    for (const char* name : {"RaceFtuxContext", "PuzzleRaceFtuxContext", "VersusRaceFtuxContext"}) {
        SCOPED_TRACE(name);
        const std::string path = std::string("RacingMode/Ftux/Prefabs/").append(name);
        const Engine::ContentReport report = Engine::ContentCheck::CheckDocument(path);
        EXPECT_TRUE(report.ok()) << report.ToString();
        // The template is inspected as loaded, without making an instance, so no state is entered
        // and only the authored links and fields are tested.
        const Engine::GameObject* source = Engine::Content::LoadTemplate(path);
        ASSERT_NE(source, nullptr);
        const auto* context = source->GetComponent<RaceFtuxContext>();
        ASSERT_NE(context, nullptr);
        ASSERT_NE(context->InitialState(), nullptr);
        for (const auto& state : context->States()) {
            const auto* ftux = dynamic_cast<const RaceFtuxState*>(state.get());
            ASSERT_NE(ftux, nullptr);
            // States without an id are allowed and skipped. Any other id must be one that Cast
            // accepts, since it throws for an unknown one.
            if (!ftux->m_FtuxStateID.empty()) {
                EXPECT_NO_THROW(eRaceFtuxStateID::Cast(ftux->m_FtuxStateID));
            }
            if (const auto* boost = dynamic_cast<const RaceFtuxBoostFtuxState*>(ftux)) {
                EXPECT_NE(boost->m_Overlay.get(), nullptr) << "the boost lesson darkens the race";
            }
        }
    }
    // The first challenge race: success launch, then acceleration, then boost.
    const auto* versus =
        Engine::Content::LoadTemplate("RacingMode/Ftux/Prefabs/VersusRaceFtuxContext")->GetComponent<RaceFtuxContext>();
    // The walk starts from the single success launch state, wherever it stands in the list, and
    // follows the NextState links, so the order tested is the one that is played.
    std::vector<const MachineState*> chain;
    for (const auto& state : versus->States())
        if (dynamic_cast<const RaceFtuxSuccessLaunchFtuxState*>(state.get()) != nullptr) chain.push_back(state.get());
    ASSERT_EQ(chain.size(), 1u);
    // The limit of five entries ends the walk even if the lessons link back in a circle. Three are
    // enough for the checks: launch at 0, acceleration at 1, boost at 2.
    for (const MachineState* next = chain.back()->NextState(); next != nullptr && chain.size() < 5;
         next = next->NextState())
        chain.push_back(next);
    ASSERT_GE(chain.size(), 3u);
    EXPECT_NE(dynamic_cast<const RaceFtuxAccelerationFtuxState*>(chain[1]), nullptr);
    EXPECT_NE(dynamic_cast<const RaceFtuxBoostFtuxState*>(chain[2]), nullptr);
}

TEST_F(SceneViewContentTest, TheRaceScenesEffectsServiceFillsItsExplosionPoolForDestroyedPieces) {
    Engine::ScopedLogCapture log;
    OpenRaceScene();
    auto* vfx = RacingServices::Get<VFXHandler>();
    ASSERT_NE(vfx, nullptr) << "the race scene lists its effects service";
    ParticleProvider* provider = vfx->GetParticleProvider();
    // A reference to the provider's own pool, so the later checks see the effect that was just
    // started and not a copy from before.
    const auto& pool = provider->Effects(GridObjectManager::DESTRUCTION_PARTICLE_NAME);
    ASSERT_EQ(pool.size(), 6u);
    for (const auto& effect : pool) {
        ASSERT_TRUE(effect);
        EXPECT_FALSE(effect->isPlaying()) << "pooled effects rest until asked for";
        EXPECT_EQ(effect->transform()->parent(), vfx->transform());
        EXPECT_NE(effect->transform()->Find("Smoke"), nullptr) << "copies of the whole effect";
    }
    // What the grid asks for when a piece goes: a free explosion plays at the piece.
    const Engine::Vector3 at{10.0f, 3.0f, 20.0f};
    // All six are at rest, so the first one is taken: it plays at the given position while the
    // second stays free for the next piece.
    EXPECT_TRUE(provider->PlayParticle(GridObjectManager::DESTRUCTION_PARTICLE_NAME, at));
    EXPECT_TRUE(pool[0]->isPlaying());
    EXPECT_EQ(pool[0]->transform()->position(), at);
    EXPECT_FALSE(pool[1]->isPlaying());
    Frames(2);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(SceneViewContentTest, TheLowStorageNoticeOpensOverThePlayableScene) {
    Engine::ScopedLogCapture log;
    FlowManager& flow = OpenRaceScene();
    ASSERT_NE(flow.CurrentView(), nullptr);

    // The result tells whether the notice was triggered. Without it the checks on the view below
    // would have nothing to look at, so the test stops here.
    ASSERT_TRUE(NativeMemoryWarning::TriggerMemoryPopup(false));
    Frames(5);
    ASSERT_NE(flow.CurrentView(), nullptr);
    // The popup becomes the current view while the race scene stays on the stack beneath it, so
    // both conditions are needed to tell a popup from a change of screen.
    EXPECT_EQ(flow.CurrentView()->Key(), "MEMORY_WARNING_POPUP");
    EXPECT_TRUE(flow.IsViewOnTheStack("GAME_SCENE")) << "a popup leaves the scene below it open";
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

}  // namespace
