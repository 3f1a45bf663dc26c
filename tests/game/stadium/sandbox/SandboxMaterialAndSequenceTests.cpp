// The world objects' material and sequence behaviours and the sequence clips
// that act on the current truck: private material copies shared by source,
// each property kind and the alpha fade; a sequence holding its state,
// parenting and restoring; clips acting on the truck current when they start,
// and their state ids checked when the document is read.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/content/SerializationContext.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/stadium/sandbox/behaviours/ChangeMaterialShaderPropertyBehaviour.h"
#include "game/stadium/sandbox/behaviours/WorldObjectTimelineBehaviour.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/timelines/CharacterClips.h"
#include "game/stadium/sandbox/utilities/MaterialDuplicator.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectContext.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectState.h"
#include "tests/game/stadium/sandbox/SandboxBehaviourTestSupport.h"

namespace MaterialAndSequenceTests {

using namespace CharacterTesting;
using namespace KOVA::WorldObjects;

using MaterialPtr = std::shared_ptr<Engine::Material>;

// Exercises three groups of code, each with its own fixture, that reach their collaborators
// through the services locator or a director. The material tests initialise a behaviour, which
// swaps the renderers' materials for copies from the duplicator, then trigger it and read the
// copies back. The sequence tests put a behaviour in a world object's state and step that object's
// context, which in turn moves a manual director. The clip tests evaluate a director by hand at
// chosen times and look at the state of the service's current truck. In all of them the setup has
// to be finished before Initialize, Begin or Play, because these calls take it up.
class MaterialBehaviourTest : public CharacterTest {
protected:
    // The duplicator has to be in the locator before a behaviour is initialised, since a behaviour
    // that finds none works without copies.
    void SetUp() override {
        CharacterTest::SetUp();
        m_Duplicator = std::make_shared<KOVA::Utilities::MaterialDuplicator>();
        KOVA::Services::Locator::Set(m_Duplicator);
    }
    // Starts opaque white, so that a fade has a full alpha to come down from and a red tint can be
    // told from the untouched source.
    static MaterialPtr Material(const char* name) {
        auto material = std::make_shared<Engine::Material>(std::shared_ptr<Engine::Shader>());
        material->setName(name);
        material->setColor({1, 1, 1, 1});
        return material;
    }
    // Sets the shared material, so the renderer holds the very pointer passed in and the tests can
    // tell a source from its copy by comparing pointers.
    static Engine::MeshRenderer* Renderer(const char* name, const MaterialPtr& material) {
        auto* renderer = Engine::GameObject::Create(name)->AddComponent<Engine::MeshRenderer>();
        renderer->setSharedMaterial(material);
        return renderer;
    }
    std::shared_ptr<KOVA::Utilities::MaterialDuplicator> m_Duplicator;
};

TEST_F(MaterialBehaviourTest, RenderersSharingTheMainMaterialShareItsCopyAndTheSourcesStayUntouched) {
    const MaterialPtr m = Material("M"), n = Material("N");
    Engine::MeshRenderer* a = Renderer("A", m);
    Engine::MeshRenderer* b = Renderer("B", n);
    Engine::MeshRenderer* c = Renderer("C", m);
    auto* behaviour = Engine::GameObject::Create("Paint")->AddComponent<ChangeMaterialShaderPropertyBehaviour>();
    // The main renderer also gives the copies their key: its instance id ends the
    // "MaterialBehaviour_" name used with the duplicator below.
    behaviour->SetMaterialToModify(a);
    behaviour->AddMoreMaterialToModify(b);
    behaviour->AddMoreMaterialToModify(c);
    behaviour->SetShaderTypeToModify(eShaderTypeToModify::COLOR);
    behaviour->SetTagToModify("_Tint");
    behaviour->SetColor({1, 0, 0, 1});
    // The behaviour holds one value per kind, and each entry in the list below only pairs a kind
    // with a tag. So this value ends up in "_Offset", widened to (1, 2, 3, 0).
    behaviour->SetVector3({1, 2, 3});
    behaviour->SetFloat(0.25f);
    behaviour->SetInt(7);
    behaviour->SetVector4({4, 3, 2, 1});
    behaviour->OtherShaderTypesToModify() = {{eShaderTypeToModify::VECTOR, "_Offset"},
                                             {eShaderTypeToModify::VECTOR4, "_Box"},
                                             {eShaderTypeToModify::FLOAT, "_Amount"},
                                             {eShaderTypeToModify::INT, "_Steps"},
                                             {eShaderTypeToModify::NONE, "_Nothing"}};
    behaviour->Initialize(nullptr);

    // Three renderers but two sources: A and C share the copy of M, and B has the copy of N.
    ASSERT_EQ(behaviour->DuplicatedMaterials().size(), 2u);
    EXPECT_EQ(a->sharedMaterial(), c->sharedMaterial()) << "A and C on the copy of M";
    EXPECT_NE(a->sharedMaterial(), m);
    EXPECT_NE(b->sharedMaterial(), n);
    // Asking again with the same source and key returns the existing copy instead of making
    // another, which is how the test shows whose copy A carries.
    EXPECT_EQ(m_Duplicator->DuplicateMaterial(m, "MaterialBehaviour_" + std::to_string(a->GetInstanceID())),
              a->sharedMaterial());

    behaviour->TriggerBehavior();
    for (Engine::MeshRenderer* renderer : {a, b, c}) {
        const MaterialPtr copy = renderer->sharedMaterial();
        SCOPED_TRACE(renderer->gameObject()->name());
        EXPECT_EQ(copy->GetColor("_Tint"), Engine::Color(1, 0, 0, 1));
        EXPECT_EQ(copy->GetVector("_Offset"), Engine::Vector4(1, 2, 3, 0));
        EXPECT_EQ(copy->GetVector("_Box"), Engine::Vector4(4, 3, 2, 1));
        EXPECT_FLOAT_EQ(copy->GetFloat("_Amount"), 0.25f);
        EXPECT_EQ(copy->GetInt("_Steps"), 7);
    }
    EXPECT_NE(m->GetColor("_Tint"), Engine::Color(1, 0, 0, 1)) << "the shared source is never written";
    EXPECT_NE(n->GetColor("_Tint"), Engine::Color(1, 0, 0, 1));

    behaviour->CleanUp();
    EXPECT_TRUE(behaviour->DuplicatedMaterials().empty());
    // CleanUp has to release the key in the duplicator as well as the behaviour's own list;
    // otherwise the source would still be found under it.
    EXPECT_EQ(m_Duplicator->GetOriginalMaterial("MaterialBehaviour_" + std::to_string(a->GetInstanceID())), nullptr);
}

TEST_F(MaterialBehaviourTest, ARetriggeredFadeCompletesTheOldOneAndStartsAgainFromTransparent) {
    Engine::MeshRenderer* renderer = Renderer("A", Material("M"));
    auto* behaviour = Engine::GameObject::Create("Fade")->AddComponent<ChangeMaterialShaderPropertyBehaviour>();
    behaviour->SetMaterialToModify(renderer);
    behaviour->SetShaderTypeToModify(eShaderTypeToModify::TWEEN_ALPHA);
    behaviour->SetTweenDuration(1.0f);
    behaviour->Initialize(nullptr);
    behaviour->TriggerBehavior();
    // 30 frames of 1/60 s are half of the one-second fade. The wide band below leaves room for an
    // eased curve, which need not pass 0.5 at half time.
    for (int i = 0; i < 30; ++i) Frame(1.0f / 60.0f);
    const float halfway = renderer->sharedMaterial()->color().a;
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.8f);
    // Triggering during a fade first finishes the old one, which puts alpha at 0. The new fade
    // then begins from that 0, so half a second later alpha is still 0 and only IsFading shows
    // that it is running.
    behaviour->TriggerBehavior();
    EXPECT_FLOAT_EQ(renderer->sharedMaterial()->color().a, 0.0f) << "the old fade completed at once";
    EXPECT_TRUE(behaviour->IsFading());
    for (int i = 0; i < 30; ++i) Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(renderer->sharedMaterial()->color().a, 0.0f) << "the new fade starts from transparent";
    // Called half a second into the second fade, so the running fade has to be ended here and not
    // by its own time.
    behaviour->CleanUp();
    EXPECT_FALSE(behaviour->IsFading());
}

TEST_F(MaterialBehaviourTest, WithoutADuplicatorNothingIsCopied) {
    // Cleared before Initialize, which is when the copy would be made. The renderer then keeps the
    // source itself, and the trigger must not write the 3.0 into it, as others may share it.
    KOVA::Services::Locator::Clear();
    const MaterialPtr m = Material("M");
    Engine::MeshRenderer* renderer = Renderer("A", m);
    auto* behaviour = Engine::GameObject::Create("Paint")->AddComponent<ChangeMaterialShaderPropertyBehaviour>();
    behaviour->SetMaterialToModify(renderer);
    behaviour->SetShaderTypeToModify(eShaderTypeToModify::FLOAT);
    behaviour->SetTagToModify("_Amount");
    behaviour->SetFloat(3.0f);
    behaviour->Initialize(nullptr);
    behaviour->TriggerBehavior();
    EXPECT_EQ(renderer->sharedMaterial(), m);
    EXPECT_FLOAT_EQ(m->GetFloat("_Amount"), 0.0f);
}

/// A world object under a shelf with a PLAYING state holding a sequence behaviour over
/// a manual director, then DONE; and a current truck under the characters' anchor.
class SequenceTest : public BehaviourTesting::BehaviourTest {
protected:
    // Builds the scene from the outside in: the truck is placed before it goes under the anchor
    // with its world pose kept, and both states exist before PLAYING is linked to DONE. Each test
    // still sets its own options on the behaviour before Begin.
    void SetUp() override {
        BehaviourTest::SetUp();
        m_CharactersAnchor = Engine::GameObject::Create("CharactersAnchor")->transform();
        m_Characters->SetCharactersAnchor(m_CharactersAnchor);
        m_Truck = m_Current;
        m_Truck->transform()->setPosition({0, 0, -5});
        m_Truck->transform()->SetParent(m_CharactersAnchor, true);

        m_Parent = Engine::GameObject::Create("Shelf")->transform();
        m_Object = Object("Show");
        m_Object->transform()->SetParent(m_Parent, false);
        WorldObjectState* done = nullptr;
        m_Playing = AddState(m_Object, "PLAYING");
        done = AddState(m_Object, "DONE");
        m_Playing->SetNextStateField(done);
        m_Behaviour = Add<WorldObjectTimelineBehaviour>(m_Playing);
        m_Director = m_Object->gameObject()->AddComponent<Engine::Director>();
        m_Director->setPlayOnAwake(false);
        // In manual mode the director's time moves only when it is stepped, so the updates made by
        // Run decide how far the sequence gets.
        m_Director->setTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
        // Without wrapping, the director stops by itself at the end, and that stop is what ends
        // the state.
        m_Director->setExtrapolationMode(Engine::DirectorWrapMode::None);
        auto asset = std::make_shared<Engine::SequenceAsset>("Show");
        // The asset has no tracks to take a length from, so its one second is set here.
        asset->setFixedDuration(1.0);
        m_Director->setPlayableAsset(asset);
        m_Behaviour->SetTimeline(m_Director);
        m_Anchor = Engine::GameObject::Create("Anchor")->transform();
        m_Anchor->setPosition({3, 0, 3});
    }
    void Begin() { BehaviourTest::Start(m_Object); }
    std::string State() const { return StateOf(m_Object); }
    // Updates the object's context in steps of 0.1 s without running engine frames. Run(0.5f)
    // followed by Run(0.7f) makes about 1.2 s, past the end of the one-second sequence.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) m_Object->Context()->UpdateContext(0.1f);
    }

    Engine::Transform* m_CharactersAnchor = nullptr;
    Character* m_Truck = nullptr;
    Engine::Transform* m_Parent = nullptr;
    WorldObject* m_Object = nullptr;
    WorldObjectState* m_Playing = nullptr;
    WorldObjectTimelineBehaviour* m_Behaviour = nullptr;
    Engine::Director* m_Director = nullptr;
    Engine::Transform* m_Anchor = nullptr;
};

TEST_F(SequenceTest, ASequenceSetToLoopStillEndsItsStateAndTheObjectGoesBackUnderItsParent) {
    // Ending the state depends on the director stopping, which a looping one would not do. So the
    // behaviour drops the flag when it starts.
    m_Behaviour->SetLoopTimeline(true);
    m_Behaviour->SetParentWorldObjectUnderAnchor(m_Anchor, true, true, true);
    Begin();
    EXPECT_EQ(State(), "PLAYING");
    EXPECT_TRUE(m_Director->isPlaying());
    EXPECT_FALSE(m_Behaviour->LoopTimeline()) << "a behaviour that ends its state never loops";
    EXPECT_EQ(m_Object->transform()->parent(), m_Anchor);
    EXPECT_EQ(m_Object->transform()->position(), m_Anchor->position());
    Run(0.5f);
    EXPECT_EQ(State(), "PLAYING");
    Run(0.7f);
    EXPECT_EQ(State(), "DONE") << "the director's stop ended the state";
    EXPECT_EQ(m_Object->transform()->parent(), m_Parent) << "restored when the state ended";
}

TEST_F(SequenceTest, TheTruckRidesTheAnchorForTheSequenceAndTheLerpsEaseIt) {
    m_Behaviour->SetEndStateOnTimelineDone(false);
    m_Behaviour->SetStopTimelineOnDeactivate(true);
    // With these flags the truck changes parent but stays where it is in the world; the lerp below
    // is what brings it to the anchor.
    m_Behaviour->SetParentCharacterUnderAnchor(m_Anchor, false, false, false, true);
    Begin();
    EXPECT_EQ(m_Truck->transform()->parent(), m_Anchor);
    EXPECT_EQ(m_Truck->transform()->position(), Engine::Vector3(0, 0, -5)) << "its world pose kept";
    // 0.5 s is 30 frames, so the 40 run after each lerp leave ten to spare. The lerps advance with
    // engine frames, not with Run.
    m_Behaviour->SetLerpTime(0.5f);
    m_Behaviour->LerpCharacterToLocalIdentity();
    for (int i = 0; i < 40; ++i) Frame(1.0f / 60.0f);
    EXPECT_LT(m_Truck->transform()->localPosition().magnitude(), 1e-3f);
    m_Behaviour->RotateCharacterAnchorForward(90.0f);
    for (int i = 0; i < 40; ++i) Frame(1.0f / 60.0f);
    // The tolerance is wide because an angle read back from a rotation is least exact near 90
    // degrees about x.
    EXPECT_NEAR(m_Anchor->localEulerAngles().x, 90.0f, 0.5f);
    // Longer than the one-second sequence, so the state would be over by now if the sequence's end
    // still counted.
    Run(1.5f);
    EXPECT_EQ(State(), "PLAYING") << "held while not ending on the sequence";
    // Leaving the state has to undo what entering it did: the truck goes back under the
    // characters' anchor, and the director must not be playing afterwards.
    m_Object->ForceEndCurrentState();
    EXPECT_EQ(m_Truck->transform()->parent(), m_CharactersAnchor);
    EXPECT_FALSE(m_Director->isPlaying());
}

class ClipTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        m_Service = Engine::GameObject::Create("Characters")->AddComponent<KOVA::Characters::CharacterService>();
        KOVA::Services::Locator::Set(m_Service);
    }
    // The navigation controller is added before Initialize because the state clips switch its
    // agent.
    Character* Truck(eCharacterName name) {
        Character* truck = HandBuiltTruck(name);
        const DrivingParts parts = AddDrivingParts(truck);
        truck->AddCharacterController(parts.Navigation);
        truck->Initialize(true, false);
        return truck;
    }
    KOVA::Characters::CharacterService* m_Service = nullptr;
};

TEST_F(ClipTest, AStateClipActsOnTheTruckCurrentWhenItStartsAndSwitchesTheAgentOnlyWhenAsked) {
    // The read context keeps a pointer to this list, so the list has to outlive the reading.
    std::vector<Engine::ContentIssue> issues;
    Engine::ReadContext context{"test", &issues};
    auto asset = Engine::SequenceAsset::FromJson(nlohmann::json::parse(R"({"tracks": [
        {"kind": "KOVA.Timelines.CharacterStateTrack", "name": "States", "clips": [
            {"start": 0.5, "duration": 0.2, "m_CharacterState": "MOVING", "m_SetNavAgent": true, "m_NavAgentActive": false},
            {"start": 1.0, "duration": 0.2, "m_CharacterState": "BOOST"},
            {"start": 1.5, "duration": 0.2, "m_CharacterState": "FLYING"}]}]})"),
                                                 context);
    ASSERT_TRUE(asset);
    ASSERT_EQ(issues.size(), 1u) << "the unknown state is reported when the document is read";
    // 1.2 is the end of the BOOST clip, 1.0 + 0.2. Had the FLYING clip been kept, the track would
    // end at 1.7.
    EXPECT_EQ(asset->tracks().front()->EndTime(), 1.2f) << "its clip was left out";
    Character* first = Truck(eCharacterName::Trundax);
    Character* second = Truck(eCharacterName::Havrok);
    // Current only while the sequence is built. It must still be IDLE at the end, which shows that
    // the clip looks the truck up when it starts.
    m_Service->SetAsCurrentCharacter(first);
    Engine::Director* director = Engine::GameObject::Create("Director")->AddComponent<Engine::Director>();
    director->setPlayOnAwake(false);
    director->setTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
    director->Play(asset);
    m_Service->SetAsCurrentCharacter(second);  // after the sequence was built
    // 0.6 falls inside the first clip, which runs from 0.5 to 0.7; 1.1 below falls inside the
    // second, from 1.0 to 1.2.
    director->Evaluate(0.6);
    EXPECT_EQ(second->CurrentStateID(), eCharacterStateID::MOVING);
    EXPECT_EQ(first->CurrentStateID(), eCharacterStateID::IDLE);
    auto* agent = second->GetCharacterController<KOVA::Characters::NavigationController>()->Agent();
    EXPECT_FALSE(agent->enabled());
    // Switched on again by hand, so that a BOOST clip that wrote an unset flag as false would be
    // caught.
    agent->setEnabled(true);
    director->Evaluate(1.1);
    EXPECT_EQ(second->CurrentStateID(), eCharacterStateID::BOOST);
    EXPECT_TRUE(agent->enabled()) << "a clip without m_SetNavAgent leaves the agent alone";
}

TEST_F(ClipTest, AStateTheTruckLacksIsLoggedAndSkippedAndAnEmptyEventDoesNothing) {
    Engine::ScopedLogCapture log;
    Character* truck = HandBuiltTruck(eCharacterName::Trundax);
    // Destroyed at once and before Initialize, so the truck never takes this state up.
    Engine::Object::DestroyImmediate(truck->transform()->Find("NOT_MOVABLE")->gameObject());
    truck->Initialize(true, false);
    m_Service->SetAsCurrentCharacter(truck);
    auto asset = std::make_shared<Engine::SequenceAsset>("Clips");
    asset->AddTrack<KOVA::Timelines::AnimationEventTrack>("Events").AddClip(0.0f, 1.0f, {""});
    // The name is a known state that only this truck lacks, so the gap shows when the clip starts,
    // at 0.5. The evaluation at 0.1 covers the empty event alone.
    asset->AddTrack<KOVA::Timelines::CharacterStateTrack>("States").AddClip(0.5f, 1.0f, {"NOT_MOVABLE", false, false});
    Engine::Director* director = Engine::GameObject::Create("Director")->AddComponent<Engine::Director>();
    director->setPlayOnAwake(false);
    director->setTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
    director->Play(asset);
    director->Evaluate(0.1);
    director->Evaluate(0.6);
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::IDLE) << "no raise mid-game: the switch is skipped";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "NOT_MOVABLE"));
}

}  // namespace MaterialAndSequenceTests
