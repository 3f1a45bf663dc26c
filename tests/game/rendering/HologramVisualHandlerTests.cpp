// The lap-count hologram of one player: the number it shows through a race,
// other players' laps ignored, the swap to its interface copy at the same
// screen point with the sequence and the lap-counter sound, and the end of
// the sequence reported once per subscriber.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/rendering/HologramVisualHandler.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/rendering/RenderingTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Vector3;
using Tamsel::Racing::HologramVisualHandler;
using Tamsel::Racing::Audio::RacingAudioEvents;
using Tamsel::Racing::Utilities::GameEventDispatcher;
using Tamsel::Sprites::TamselSprite;
using ePlayerID = Tamsel::Racing::GameEnums::ePlayerID;

// Puts one handler on a root object at z 20, with a game-space number and an interface number as
// separate children, and drives it only through its public calls. SetUp hands the sprites,
// containers and director over before Initialize runs; the tests then feed lap counts, ask for the
// move into the interface and let frames pass until the director stops. Sounds are observed
// through the shared event dispatcher, so the subscription made in SetUp has to be taken back in
// TearDown.
class HologramVisualHandlerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterRenderingTypes();
        auto atlas = Engine::Content::LoadAsset<Tamsel::Sprites::TamselSpriteAtlasData>("UI/Atlases/LapNumbers");
        Engine::GameObject* root = Engine::GameObject::Create("Player1");
        root->transform()->setPosition({0, 0, 20});
        Engine::Transform* game = Engine::GameObject::Create("GameSpace", root->transform())->transform();
        gameSprite = Engine::GameObject::Create("Number", game)->AddComponent<TamselSprite>();
        gameSprite->SetAtlasData(atlas);
        ui = Engine::GameObject::Create("Visual", root->transform())->transform();
        ui->setLocalPosition({0, 0, 5});
        uiSprite = Engine::GameObject::Create("Number", ui)->AddComponent<TamselSprite>();
        uiSprite->SetAtlasData(atlas);
        director = root->AddComponent<Engine::Director>();
        // The director must stay idle until the handler starts it, or isPlaying() in the second
        // test would say nothing about the handler.
        director->setPlayOnAwake(false);
        director->setPlayableAsset(Engine::SequenceAsset::LoadAsset("Sequences/Holograms/LapNumberToHud"));
        // The second test waits for isPlaying() to turn false by itself, so the sequence has to
        // stop at its end and neither loop nor hold its last frame.
        director->setExtrapolationMode(Engine::DirectorWrapMode::None);
        // The name is bound to the interface container, not to the sprite object that is also
        // called Number. The pose checked at the end of the second test is the container's.
        director->Bind("Number", ui);
        handler = root->AddComponent<HologramVisualHandler>();
        handler->SetVisuals(gameSprite, game, uiSprite, ui, director);
        handler->Initialize();
        GameEventDispatcher::AddEventHandler<RacingAudioEvents>(soundHandler);
    }
    void TearDown() override {
        // The delegate captures this. Left in the static dispatcher, it would be called with a
        // destroyed fixture by a sound from a later test.
        GameEventDispatcher::RemoveEventHandler<RacingAudioEvents>(soundHandler);
        EngineTest::TearDown();
    }

    bool GameShown() const { return handler->GameSpaceVisualContainer()->gameObject()->activeSelf(); }
    bool UIShown() const { return ui->gameObject()->activeSelf(); }

    TamselSprite* gameSprite = nullptr;
    TamselSprite* uiSprite = nullptr;
    Engine::Transform* ui = nullptr;
    Engine::Director* director = nullptr;
    HologramVisualHandler* handler = nullptr;
    int lapSounds = 0;
    // Kept as a member so that the same delegate is passed when adding and when removing. Only
    // lap-counter events count, so another racing sound would not disturb the totals.
    Tamsel::Delegate<void(RacingAudioEvents&)> soundHandler{
        this, [this](RacingAudioEvents& e) {
            if (e.EventType() == RacingAudioEvents::eEventType::LAP_COUNTER) ++lapSounds;
        }};
};

TEST_F(HologramVisualHandlerTest, AThreeLapRaceShowsTwoThenThreeThenNothing) {
    EXPECT_FALSE(GameShown());
    EXPECT_FALSE(UIShown());
    struct Step {
        int lapsCompleted;
        bool shown;
        const char* sprite;
    };
    // The number is the laps completed plus two: 0 gives 2 and 1 gives 3. With 2 of 3 completed
    // the sum is 4, past the race's length, so the container is hidden while the sprite keeps the
    // 3 it had.
    for (const Step& step : {Step{0, true, "UI_2_GS"}, Step{1, true, "UI_3_GS"}, Step{2, false, "UI_3_GS"}}) {
        SCOPED_TRACE(step.lapsCompleted);
        handler->SetLapCount(ePlayerID::PLAYER_ONE, step.lapsCompleted, 3);
        EXPECT_EQ(GameShown(), step.shown);
        EXPECT_EQ(gameSprite->CurrentSprite(), step.sprite);
    }
    // For player one these same arguments would show a 2, so a container that stays hidden proves
    // that the player was checked.
    handler->SetLapCount(ePlayerID::PLAYER_TWO, 0, 3);
    EXPECT_FALSE(GameShown()) << "another player's laps change nothing";

    handler->PlayUIShowAnimationEffect();
    EXPECT_FALSE(UIShown()) << "nothing to carry while the number is hidden";
    EXPECT_EQ(lapSounds, 0);

    // Brings the 3 back on show first, so that the reset has something to hide and a sprite to
    // change.
    handler->SetLapCount(ePlayerID::PLAYER_ONE, 1, 3);
    handler->ResetHandler();
    EXPECT_FALSE(GameShown());
    EXPECT_EQ(gameSprite->CurrentSprite(), "UI_0_GS");
}

TEST_F(HologramVisualHandlerTest, TheNumberMovesIntoTheInterfaceAtItsScreenPoint) {
    Engine::Camera* race = Engine::GameObject::Create("RaceCamera")->AddComponent<Engine::Camera>();
    auto* controller =
        Engine::GameObject::Create("Controller")->AddComponent<Tamsel::Racing::RacingModeCameraController>();
    // Both cameras have to exist before the swap: the race camera turns the number's place into a
    // screen point, and the interface camera turns that point back into a place for the copy.
    controller->SetMainCamera(race);
    Tamsel::Cameras::CameraManager::Init();
    Engine::Camera* gui = Tamsel::Cameras::CameraManager::Instance()->GUICamera();
    ASSERT_NE(gui, nullptr);

    int done = 0;
    const Tamsel::Delegate<void(HologramVisualHandler*)> onDone(&done, [&done](HologramVisualHandler*) { ++done; });
    handler->OnUIShowAnimDone().Add(onDone);
    // Adding the same delegate again must not give it a second call; the count of 1 after the
    // sequence depends on this.
    handler->OnUIShowAnimDone().Add(onDone);

    handler->SetLapCount(ePlayerID::PLAYER_ONE, 0, 3);
    // Off the centre in both x and y, so that a copy left in the middle of the screen would fail
    // the comparison below.
    handler->GameSpaceVisualContainer()->setPosition({3, 2, 20});
    // Read before the swap, because the swap may change only x and y of the interface copy.
    const float uiZ = ui->position().z;
    handler->PlayUIShowAnimationEffect();
    EXPECT_FALSE(GameShown());
    EXPECT_TRUE(UIShown());
    EXPECT_EQ(uiSprite->CurrentSprite(), "UI_2_GS");
    EXPECT_EQ(lapSounds, 1);
    // Uses the position set above, not the container's current one. Each camera projects its own
    // object, and the two results may differ by half a pixel.
    const Vector3 screen = race->WorldToScreenPoint({3, 2, 20});
    const Vector3 shown = gui->WorldToScreenPoint(ui->position());
    EXPECT_NEAR(shown.x, screen.x, 0.5f);
    EXPECT_NEAR(shown.y, screen.y, 0.5f);
    EXPECT_FLOAT_EQ(ui->position().z, uiZ) << "its own depth kept";
    EXPECT_TRUE(director->isPlaying());
    EXPECT_EQ(done, 0);

    // Enough frames for the whole sequence to run out, which is also when the subscriber is told.
    Frames(40);
    EXPECT_FALSE(director->isPlaying());
    EXPECT_EQ(done, 1) << "once per finished sequence, however often added";
    // Called by hand after the end was reported. It hides the copy and undoes what the swap and
    // the sequence did to its pose; {0, 0, 5} is the local position from SetUp.
    handler->ProcessNewLapUIAnimationCompleted();
    EXPECT_FALSE(UIShown());
    EXPECT_EQ(ui->localPosition(), Vector3(0, 0, 5)) << "back at its resting pose";
    EXPECT_EQ(ui->localScale(), Vector3(1, 1, 1));
}

}  // namespace
