/*
 * Drives animation behaviours and small scene components by hand, and checks when they fire. The
 * behaviours are made through the engine's factory from a type name and JSON fields, then given
 * made-up state infos, so a test picks the exact moment of a loop without playing a clip. The path
 * follower is stepped directly, and the pooled effect is set off by switching its node on.
 * Services and navigation data are registered globally, so they have to be taken out again when a
 * test ends.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/content/Content.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/render/ParticleSystem.h"
#include "game/animation/AnimationPlay3DSFX.h"
#include "game/animation/AnimationPlaySFX.h"
#include "game/animation/BezierPathObjectLoop.h"
#include "game/animation/GameAnimationTypes.h"
#include "game/animation/ParticleProviderTriggerAnimationEvent.h"
#include "game/animation/TriggerAnimationAfterCondition.h"
#include "game/builder/BuilderModeContext.h"
#include "game/framework/animation/AnimationStateTypes.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/rendering/ParticleEffect.h"
#include "game/rendering/VFXHandler.h"
#include "game/stadium/StadiumCharacters.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "tests/game/framework/animation/AnimationStateTestSupport.h"

using Engine::Animator;
using Engine::AnimatorStateInfo;
using nlohmann::json;

namespace {

// The whole part of normalizedTime counts finished loops and the fraction is the place in the
// current one. With the default length of 2 s, 1.35 means 2.7 s since entry, or 0.7 s into the
// second loop.
AnimatorStateInfo GameStateInfo(float normalizedTime, float length = 2.0f, bool loop = true) {
    AnimatorStateInfo info;
    info.shortNameHash = Animator::StringToHash("S");
    info.normalizedTime = normalizedTime;
    info.length = length;
    info.loop = loop;
    return info;
}

/// A straight path along x whose length is given.
class StraightTestPath final : public Tamsel::Gameplay::Tracks::Track::TrackPath {
public:
    // Multiplies the ratio by the length, so ratio 1 lies at x = Length(). The space is ignored,
    // which is harmless while the path object stays at the origin, as it does here.
    Engine::Vector3 GetPointOnPath(float ratio, Engine::Space /*space*/) const override {
        return {ratio * Length(), 0.0f, 0.0f};
    }
};

// Adds the game's behaviour types and a stadium character to the animation fixture.
class GameAnimationTest : public AnimationStateTesting::AnimationStateTest {
protected:
    void SetUp() override {
        AnimationStateTest::SetUp();
        // The factory looks behaviours up by name, so MakeGame depends on this registration.
        Tamsel::Racing::RegisterGameAnimationTypes();
    }
    void TearDown() override {
        // Takes out the character service that the movement test registers, so later tests start
        // without one.
        KOVA::Locator::Set<KOVA::CharacterService>(nullptr);
        AnimationStateTest::TearDown();
    }

    // Creates a behaviour as loaded content would, from its type name and fields. The result is
    // null when no such type is registered or when it is not a T.
    template <typename T>
    static std::unique_ptr<T> MakeGame(const std::string& type, json fields) {
        Engine::StateMachineBehaviourData data;
        data.typeName = type;
        data.fields = std::make_shared<const json>(std::move(fields));
        auto made = Engine::StateMachineBehaviourFactory::Create(data, "test");
        // A non-fatal check, because GoogleTest's fatal assertions cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(made) << type;
        return std::unique_ptr<T>(dynamic_cast<T*>(made.release()));
    }

    /// An animator under a stadium character named `name`.
    static Animator* AnimatorUnderCharacter(KOVA::eCharacterName name) {
        // The character sits on the root and the animator on a child, so a behaviour has to search
        // upwards from its animator to learn whose sounds it plays.
        Engine::GameObject* root = Engine::GameObject::Create("Character");
        auto definition = std::make_shared<KOVA::CharacterDefinition>();
        definition->m_CharacterName = name;
        root->AddComponent<KOVA::Character>()->SetCharacterDefinition(definition);
        Engine::GameObject* body = Engine::GameObject::Create("Body");
        body->transform()->SetParent(root->transform(), false);
        return body->AddComponent<Animator>();
    }

    // Keeps the order of the fields, so position n in an expected list is the nth sound of the
    // JSON.
    static std::vector<bool> Fired(const std::vector<Tamsel::Racing::RXAudioManager::sSFXTrigger>& timed) {
        std::vector<bool> fired;
        for (const auto& t : timed) fired.push_back(t.HasTriggered());
        return fired;
    }
};

}  // namespace

TEST_F(GameAnimationTest, TimedSoundsPlayOncePerLoopAndOnlyForTheNearestCharacter) {
    Animator* animator = AnimatorUnderCharacter(KOVA::eCharacterName::Fenwold);
    // Stomp alone is repeatable. Wembi has the earliest trigger time but names a character other
    // than Fenwold, so its silence cannot be put down to timing.
    auto sounds = MakeGame<KOVA::Animation::AnimationPlaySFX>(
        "KOVA.Animation.AnimationPlaySFX",
        {{"m_TimedSFXs",
          json::array({{{"SFXName", "Stomp"}, {"TriggerTime", 1.5}, {"IsRepeatableEachAnimationLoop", true}},
                       {{"SFXName", "Roar"}, {"TriggerTime", 0.5}},
                       {{"SFXName", "Wembi"}, {"TriggerTime", 0.1}, {"CharacterName", 2}}})}});
    sounds->OnStateEnter(*animator, GameStateInfo(0.0f), 0);
    EXPECT_EQ(sounds->CurrentCharacter(), KOVA::eCharacterName::Fenwold);
    sounds->OnStateUpdate(*animator, GameStateInfo(0.5f), 0);  // 1 s of a 2 s state
    EXPECT_EQ(Fired(sounds->TimedSFXs()), (std::vector<bool>{false, true, false})) << "another character's sound waits";
    // The update that passes the loop point (at 0.7 s of the second loop) re-arms
    // the repeatable sound first and measures from the previous loop's start,
    // so the skipped 1.5 s sound plays on it and not again in this loop.
    sounds->OnStateUpdate(*animator, GameStateInfo(1.35f), 0);
    // Roar is still marked as fired because, without the repeat flag, passing a loop point does
    // not re-arm it.
    EXPECT_EQ(Fired(sounds->TimedSFXs()), (std::vector<bool>{true, true, false}));
    // A new entry re-arms every timed sound.
    sounds->OnStateEnter(*animator, GameStateInfo(0.0f), 0);
    EXPECT_EQ(Fired(sounds->TimedSFXs()), (std::vector<bool>{false, false, false}));
}

TEST_F(GameAnimationTest, TimedThreeDSoundsRearmAtEachLoopAndExit) {
    Animator* animator = AnimatorUnderCharacter(KOVA::eCharacterName::NONE);
    // No repeat flag is given here: this behaviour re-arms its sounds at every loop point, unlike
    // the one in the test above.
    auto sounds = MakeGame<RXN::AnimationPlay3DSFX>(
        "RXN.AnimationPlay3DSFX", {{"_timedSFXs", json::array({{{"SFXName", "Honk"}, {"TriggerTime", 1.0}}})}});
    sounds->OnStateEnter(*animator, GameStateInfo(0.0f), 0);
    // 0.6 of a 2 s state is 1.2 s, past the trigger time of 1 s.
    sounds->OnStateUpdate(*animator, GameStateInfo(0.6f), 0);
    EXPECT_TRUE(sounds->TimedSFXs()[0].HasTriggered());
    sounds->OnStateUpdate(*animator, GameStateInfo(1.1f), 0);  // loop point: re-armed, 0.2 s < 1 s
    EXPECT_FALSE(sounds->TimedSFXs()[0].HasTriggered());
    // 0.7 of the second loop is 1.4 s, so the re-armed sound plays a second time.
    sounds->OnStateUpdate(*animator, GameStateInfo(1.7f), 0);
    EXPECT_TRUE(sounds->TimedSFXs()[0].HasTriggered());
    sounds->OnStateExit(*animator, GameStateInfo(1.8f), 0);
    EXPECT_FALSE(sounds->TimedSFXs()[0].HasTriggered());
}

// The trigger must stay quiet without a service and while the truck stands still, then set "Go" as
// soon as the character counts as moving.
TEST_F(GameAnimationTest, AMovementTriggerFollowsThePlayersCharacter) {
    Engine::GameObject* root = Engine::GameObject::Create("Player");
    // The truck stands on the navigation test mesh with its agent stopped.
    auto mesh = Engine::Content::LoadAsset<Engine::NavMeshData>("Navigation/Tests/SquareWithHole");
    ASSERT_TRUE(mesh);
    // The instance is kept because removing the mesh at the end of the test needs it.
    const Engine::NavMeshDataInstance instance = Engine::NavMesh::AddNavMeshData(mesh.get());
    // Placed on the mesh before the agent is added, so that the agent starts from a point it can
    // stand on.
    root->transform()->setPosition({2, 0, 2});
    auto* agent = root->AddComponent<Engine::NavMeshAgent>();
    agent->setIsStopped(true);
    auto* character = root->AddComponent<KOVA::Character>();
    auto* navigation = root->AddComponent<KOVA::Characters::NavigationController>();
    // The controller gets its agent before the character is initialised with it.
    navigation->SetAgent(agent);
    auto* speed = root->AddComponent<KOVA::CharacterSpeedController>();
    character->AddCharacterController(navigation);
    character->AddCharacterController(speed);
    character->Initialize(true, false);
    agent->setIsStopped(true);  // activation set the agent going again
    // Created now but left out of the locator until the first entry has been tried without it.
    auto* service = Engine::GameObject::Create("Characters")->AddComponent<KOVA::CharacterService>();
    service->SetAsCurrentCharacter(character);
    Animator* animator = MakeAnimator();  // "Go" leaves "Open"
    Frame();
    auto trigger = MakeGame<KOVA::Animation::TriggerAnimationAfterCondition>(
        "KOVA.Animation.TriggerAnimationAfterCondition",
        {{"m_TriggerKey", "Go"}, {"m_TriggerOnCharacterCondition", true}, {"m_TriggerOnCharacterStartMoving", true}});
    // No service at entry: nothing to read, nothing set (and no crash).
    trigger->OnStateEnter(*animator, GameStateInfo(0.0f), 0);
    trigger->OnStateUpdate(*animator, GameStateInfo(0.1f), 0);
    KOVA::Locator::Set(service);
    // The service is looked up on entry, so the state has to be entered again after it is
    // registered.
    trigger->OnStateEnter(*animator, GameStateInfo(0.0f), 0);
    EXPECT_EQ(trigger->LoopCount(), 0) << "no loop tracking";
    trigger->OnStateUpdate(*animator, GameStateInfo(0.2f), 0);  // standing still
    Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    // Letting the agent go is enough for the character to count as moving; no destination is
    // needed.
    agent->setIsStopped(false);
    EXPECT_TRUE(speed->IsCharacterMoving());
    // 1.5 lies beyond the first loop point, so a count that stays at zero shows that loops are not
    // tracked for this condition.
    trigger->OnStateUpdate(*animator, GameStateInfo(1.5f), 0);
    EXPECT_EQ(trigger->LoopCount(), 0);
    // The behaviour just sets the trigger; the animator takes the transition when a frame runs.
    Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // The mesh is registered globally and would otherwise remain for later tests.
    Engine::NavMesh::RemoveNavMeshData(instance);
}

// Each step covers 0.125, so the path of 2 takes 16 steps, or 16 x 0.25 = 4 s. These values are
// exact in binary floating point, so the wrapping frame does not drift between rounds.
TEST_F(GameAnimationTest, ALoopingFollowerWrapsAtThePathEndAndHoldsOnAnEmptyPath) {
    Engine::GameObject* pathObject = Engine::GameObject::Create("Path");
    auto* path = pathObject->AddComponent<StraightTestPath>();
    path->SetLength(2.0f);
    Engine::GameObject* mover = Engine::GameObject::Create("Mover");
    auto* loop = mover->AddComponent<Tamsel::BezierPathObjectLoop>();
    loop->Path = path;
    std::vector<int> wraps;
    for (int frame = 1; frame <= 32; ++frame) {
        const float before = loop->Distance();
        loop->Step(0.25f);  // 0.125 along the path per frame
        // Distance falls only when the follower wraps. The mover is placed before that happens, so
        // it is still seen at the end of the path on this frame.
        if (loop->Distance() < before) {
            wraps.push_back(frame);
            EXPECT_NEAR(mover->transform()->position().x, 2.0f, 1e-4f) << "at the end on the wrapping frame";
        }
    }
    EXPECT_EQ(wraps, (std::vector<int>{16, 32})) << "every 4 s";

    // With no length, distance over length has no usable value; 0 / 0 would give NaN and spread
    // into the position. The follower must leave the mover where it is, and 0.5 tells that apart
    // from a jump to the path's start at 0.
    path->SetLength(0.0f);
    mover->transform()->setPosition({0.5f, 0.0f, 0.0f});
    loop->Step(0.1f);
    const Engine::Vector3 held = mover->transform()->position();
    EXPECT_TRUE(std::isfinite(held.x) && std::isfinite(held.y) && std::isfinite(held.z));
    EXPECT_FLOAT_EQ(held.x, 0.5f);
}

TEST_F(GameAnimationTest, APooledEffectPlaysAtTheAnchorButNotInABuilderSceneWhenRaceOnly) {
    using Tamsel::Racing::RacingServices;
    Engine::GameObject* services = Engine::GameObject::Create("Services");
    auto* effects = services->AddComponent<Tamsel::Racing::VFXHandler>();
    RacingServices::Set(effects);
    Engine::GameObject* puffObject = Engine::GameObject::Create("Puff");
    auto* puff = puffObject->AddComponent<Engine::ParticleSystem>();
    // Stopped first, so that isPlaying later shows what the trigger did and not how the particle
    // system began.
    puff->Stop();
    // The key must equal the emitter's _particleSystemKey, since the effect is looked up by it.
    effects->GetParticleProvider()->AddParticleEffect("Puff",
                                                      puffObject->AddComponent<Tamsel::Racing::ParticleEffect>());

    Engine::GameObject* emitter = Engine::GameObject::Create("Emitter");
    // The trigger fires when its node is switched on, so the node stays off until the key, the
    // flag and the scene context are set.
    emitter->SetActive(false);
    emitter->transform()->setPosition({3.0f, 1.0f, 2.0f});
    auto* trigger = emitter->AddComponent<Tamsel::ParticleProviderTriggerAnimationEvent>();
    trigger->_particleSystemKey = "Puff";
    trigger->_playOnlyInRace = true;

    // A builder scene: nothing plays.
    auto* wrapper = services->AddComponent<Tamsel::Racing::GameSceneContextWrapperService>();
    auto* builder = services->AddComponent<Tamsel::Racing::BuilderModeContext>();
    wrapper->SetGameSceneContext(builder);
    RacingServices::Set(wrapper);
    emitter->SetActive(true);
    EXPECT_FALSE(puff->isPlaying());
    // Switched off again so that the next SetActive(true) is a real activation; on an active node
    // it would change nothing.
    emitter->SetActive(false);

    // Elsewhere it plays at the anchor (its own node when none is set).
    wrapper->SetGameSceneContext(nullptr);
    emitter->SetActive(true);
    EXPECT_TRUE(puff->isPlaying());
    // The anchor was never set, so the trigger has filled in its own transform, and the pooled
    // effect has been moved to the emitter's x of 3.
    EXPECT_EQ(trigger->_particleAnchor.get(), emitter->transform());
    EXPECT_NEAR(puffObject->transform()->position().x, 3.0f, 1e-5f);
    // Empties the global service registry, which still points at objects of this test.
    RacingServices::Clear();
}
