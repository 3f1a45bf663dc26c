// The car's protection outline: one material copy for its meshes, flash
// copies with their own shared material bound to the show and hide
// sequences, the show, idle and hide sequence chain, the car's axes and the
// wrapping mask scroll, the silent computer car and the clean-up; and the
// shield and the invulnerable boost showing and hiding it.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/motion/Animation.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleAnimationController.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleEndlessBoostState.h"
#include "game/vehicles/VehiclePickupEdgeVisual.h"
#include "game/vehicles/VehicleShieldController.h"
#include "game/vehicles/VehicleTempInvincibleState.h"
#include "tests/game/driving/vehicles/VehicleTestScene.h"
#include "tests/support/CarEffects.h"

namespace {

using namespace VehicleTesting;

// The fixture hangs two outline meshes on a node below the car's shell and wires that node's
// visual to three hand-driven sequences. SetUp only fills in the fields. Nothing is copied or
// bound until a test initialises the animation controller, or the car itself, so a test can still
// change the car first.
class PickupEdgeVisualTest : public VehicleSceneTest {
protected:
    void SetUp() override {
        VehicleSceneTest::SetUp();
        // The duplicator is registered before the car exists and stays reachable through the
        // member, so a test can ask it which original stands behind a group of copies.
        RacingServices::Set<MaterialDuplicator>(duplicator);
        made = MakeCar("Car");
        car = made.car;
        // The shell sits between the car and the outline's node because the flash copies are
        // expected under the parent of that node. With the node directly on the car, a copy
        // parented to the car would look the same as one parented correctly.
        shell = Engine::GameObject::Create("Shell", car->transform());
        auto* edgeNode = Engine::GameObject::Create("PickupEdge", shell->transform());
        edge = edgeNode->AddComponent<VehiclePickupEdgeVisual>();
        // Both meshes start from this one material, so a test can tell a single shared copy from
        // the original and from one copy per mesh.
        source = std::make_shared<Engine::Material>("Standard");
        for (const char* name : {"OutlineBody", "OutlineRoof"}) {
            auto* mesh = Engine::GameObject::Create(name, edgeNode->transform())->AddComponent<Engine::MeshRenderer>();
            mesh->setSharedMaterial(source);
            edge->_renderers.emplace_back(mesh);
        }
        anchor = Engine::GameObject::Create("Anchor", car->transform())->transform();
        edge->m_EffectDirectionAnchor = anchor;
        edge->m_ShowEffectTimeline = Sequence("Show", 0.5);
        edge->m_HideEffectTimeline = Sequence("Hide", 0.5);
        edge->m_IdleEffectTimeline = Sequence("Idle", 2.0);
        // An orange tint, unlike plain white, so the flash material's colour proves that this
        // field was applied.
        edge->m_CarFlashMeshColor = {1, 0.5f, 0, 1};
        animations = car->gameObject()->AddComponent<VehicleAnimationController>();
        // The controller reaches the outline through this field, which is why the tests initialise
        // and clean up through the controller instead of calling the visual.
        animations->m_PickupEdgeVisual = edge;
        car->SetVehicleAnimationController(animations);
    }
    void TearDown() override {
        // The outline goes first, while the car and the duplicator service still exist, because
        // its clean-up deletes material groups held by that service. One test has already cleaned
        // up by the time this runs, so the call has to bear being repeated.
        animations->CleanUp();
        made.gridObject->CleanUp();
        RacingServices::Remove<MaterialDuplicator>();
        VehicleSceneTest::TearDown();
    }
    /// A director played by hand, its sequence holding the flash copies' track.
    Engine::Director* Sequence(const char* name, double length) {
        auto* director = Engine::GameObject::Create(name, car->transform())->AddComponent<Engine::Director>();
        auto asset = std::make_shared<Engine::SequenceAsset>(name);
        // The track is found by this name when the outline initialises, and the flash copies'
        // animation is bound to it. It holds no clips, so the sequence gets its length from the
        // fixed duration below.
        asset->AddTrack<Engine::AnimationTrack>(VehiclePickupEdgeVisual::CAR_FLASH_TRACK);
        asset->setFixedDuration(length);
        director->setPlayableAsset(asset);
        director->setPlayOnAwake(false);
        // In manual mode the sequence moves only when a test advances it, so no frame time can end
        // it between two checks.
        director->setTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
        return director;
    }
    // Ten seconds lies past the end of each sequence made here (0.5, 0.5 and 2 seconds), so one
    // call ends it and lets the visual react to the end.
    static void Finish(Engine::Director* director) { director->Advance(10.0, false, false); }
    bool OutlineOn(std::size_t i) const { return edge->EffectRenderer()[i]->enabled(); }
    // An empty list counts as not on, so a flash that was never made cannot pass as showing. With
    // one copy on and the other off, both this and FlashOff return false, which makes a
    // half-switched flash fail either check.
    bool FlashOn() const {
        bool on = !edge->CarFlashEffect().empty();
        for (const auto& copy : edge->CarFlashEffect()) on = on && copy->enabled();
        return on;
    }
    // An empty list counts as off here, since nothing can be drawn without copies.
    bool FlashOff() const {
        for (const auto& copy : edge->CarFlashEffect())
            if (copy->enabled()) return false;
        return true;
    }

    std::shared_ptr<MaterialDuplicator> duplicator = std::make_shared<MaterialDuplicator>();
    std::shared_ptr<Engine::Material> source;
    MadeCar made;
    // The scene owns the objects behind these pointers. The fixture only looks at them, and they
    // are valid between SetUp and TearDown.
    VehicleComponent* car = nullptr;
    Engine::GameObject* shell = nullptr;
    VehiclePickupEdgeVisual* edge = nullptr;
    VehicleAnimationController* animations = nullptr;
    Engine::Transform* anchor = nullptr;
};

TEST_F(PickupEdgeVisualTest, InitialisingSharesOneOutlineCopyAndMakesBoundFlashCopiesWithTheirOwnMaterial) {
    // The controller passes the car on to the outline, which makes its material copies, flash
    // copies and bindings in this one call.
    animations->Initialize(nullptr, car);
    const auto outline = edge->DuplicatedMaterial();
    ASSERT_NE(outline, nullptr);
    EXPECT_NE(outline, source);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(edge->EffectRenderer()[i]->sharedMaterial(), outline);
        EXPECT_FALSE(OutlineOn(i));
    }
    // The duplicator files the outline's copy under the first renderer's instance id written as
    // text, and from that key it can still name the material the copy was made from.
    EXPECT_EQ(duplicator->GetOriginalMaterial(std::to_string(edge->EffectRenderer()[0]->GetInstanceID())), source);
    EXPECT_FALSE(edge->IsEffectActive());

    ASSERT_EQ(edge->CarFlashEffect().size(), 2u);
    const auto flash = edge->CarFlashEffect()[0]->sharedMaterial();
    ASSERT_NE(flash, nullptr);
    // The flash needs a material of its own. If it shared the outline's, tinting it and dropping
    // its texture would change the outline's look too.
    EXPECT_NE(flash, outline);
    EXPECT_EQ(flash->color(), (Engine::Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(flash->mainTexture(), nullptr);
    // The copies come in the order of the renderer list and keep the names of their meshes, so
    // index 0 is the body and index 1 the roof.
    const char* names[] = {"OutlineBody", "OutlineRoof"};
    for (std::size_t i = 0; i < 2; ++i) {
        const Engine::MeshRenderer* copy = edge->CarFlashEffect()[i].get();
        EXPECT_EQ(copy->gameObject()->name(), names[i]);
        EXPECT_EQ(copy->transform()->parent(), shell->transform()) << "beside the outline's node";
        EXPECT_FLOAT_EQ(copy->transform()->localScale().y, VehiclePickupEdgeVisual::CAR_FLASH_SCALE);
        EXPECT_FALSE(copy->enabled());
        EXPECT_EQ(copy->sharedMaterial(), flash) << "one material for every flash copy";
        // A sequence's animation track drives an Animation component, so a copy needs one before
        // it can be bound to the flash track.
        EXPECT_NE(copy->gameObject()->GetComponent<Engine::Animation>(), nullptr);
    }
    // The show and hide sequences both play the flash, so both need the binding. The idle sequence
    // is not looked at here, as the flash is already off when it starts.
    for (Engine::Director* timeline : {edge->m_ShowEffectTimeline.get(), edge->m_HideEffectTimeline.get()}) {
        const auto* track = timeline->playableAsset()->FindTrack(VehiclePickupEdgeVisual::CAR_FLASH_TRACK);
        EXPECT_NE(timeline->GetGenericBinding(track), nullptr);
    }
}

TEST_F(PickupEdgeVisualTest, ShowIdleAndHideFollowTheirSequences) {
    animations->Initialize(nullptr, car);
    Engine::Director* show = edge->m_ShowEffectTimeline.get();
    Engine::Director* hide = edge->m_HideEffectTimeline.get();
    Engine::Director* idle = edge->m_IdleEffectTimeline.get();

    edge->ShowVisual();
    EXPECT_TRUE(show->isPlaying());
    EXPECT_TRUE(OutlineOn(0) && OutlineOn(1) && FlashOn());
    EXPECT_TRUE(edge->IsEffectActive());
    // The end of the show sequence is what switches the flash off and starts the idle loop. No
    // further call to the visual is made in between.
    Finish(show);
    EXPECT_TRUE(FlashOff()) << "the flash ends with the show sequence";
    EXPECT_TRUE(idle->isPlaying()) << "the idle loop follows the show";
    EXPECT_TRUE(OutlineOn(0));

    // Showing again stops the idle loop and plays the show sequence anew.
    edge->ShowVisual();
    EXPECT_FALSE(idle->isPlaying());
    EXPECT_TRUE(show->isPlaying());
    EXPECT_TRUE(FlashOn());

    // Hiding while showing stops the show first; nothing is left idling.
    edge->SetShieldEffectScrollSpeed(3.0f);
    edge->HideVisual();
    EXPECT_FALSE(show->isPlaying());
    // The end of the show sequence normally starts the idle loop, as seen above. Hiding stops the
    // show early, and that stop must not leave the loop running underneath the hide sequence.
    EXPECT_FALSE(idle->isPlaying());
    EXPECT_TRUE(hide->isPlaying());
    EXPECT_FLOAT_EQ(edge->ShieldEffectScrollSpeed(), VehiclePickupEdgeVisual::DEFAULT_SCROLL_SPEED);
    EXPECT_TRUE(FlashOn());
    EXPECT_TRUE(OutlineOn(0)) << "the outline stays until the hide sequence ends";
    // Only now do the renderers go off and the effect count as inactive, so a caller asking during
    // the hide sequence is still told that it is active.
    Finish(hide);
    EXPECT_FALSE(OutlineOn(0) || OutlineOn(1));
    EXPECT_TRUE(FlashOff());
    EXPECT_FALSE(edge->IsEffectActive());
}

TEST_F(PickupEdgeVisualTest, EachFrameGivesTheCarAxesAndScrollsTheMaskWrappingAtOne) {
    animations->Initialize(nullptr, car);
    anchor->setPosition({1, 2, 3});
    // A yaw of 90 degrees turns forward from +z to +x and right from +x to -z. Each axis lands on
    // a different component, so swapped axes or an unrotated anchor would show.
    anchor->setEulerAngles({0, 90, 0});
    // This update comes before anything is shown and must leave the material untouched, which the
    // missing vector below proves.
    edge->UpdateVisual(0.5f);
    Engine::Material& material = *edge->DuplicatedMaterial();
    EXPECT_FALSE(material.HasVector("_CarForward")) << "nothing while the outline is off";

    edge->ShowVisual();
    edge->SetShieldEffectScrollSpeed(2.0f);
    // The offset grows by speed times time: 2.0 * 0.3 = 0.6. The next equal step gives 1.2, which
    // wraps to 0.2.
    edge->UpdateVisual(0.3f);
    const Engine::Vector4 forward = material.GetVector("_CarForward");
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
    EXPECT_EQ(forward.w, 0.0f);
    EXPECT_NEAR(material.GetVector("_CarRight").z, -1.0f, 1e-5f);
    const Engine::Vector4 rear = material.GetVector("_CarRearBottomCenter");
    EXPECT_NEAR(rear.x, 1.0f, 1e-5f);
    EXPECT_NEAR(rear.y, 2.0f, 1e-5f);
    EXPECT_EQ(rear.w, 0.0f) << "a position sent as a direction";
    EXPECT_NEAR(material.GetTextureOffset("_MaskTex").y, 0.6f, 1e-5f);
    edge->UpdateVisual(0.3f);
    EXPECT_NEAR(material.GetTextureOffset("_MaskTex").y, 0.2f, 1e-5f) << "1.2 wraps to 0.2";
    // Each step adds 2.0 * 0.37 = 0.74, so some steps wrap and others do not: 0.2 goes to 0.94,
    // and then 1.68 goes to 0.68. A thousand of them show that the offset stays from 0 up to but
    // not including 1 and does not build up.
    for (int i = 0; i < 1000; ++i) edge->UpdateVisual(0.37f);
    EXPECT_GE(edge->ShieldUVOffset().y, 0.0f);
    EXPECT_LT(edge->ShieldUVOffset().y, 1.0f);
    EXPECT_EQ(edge->ShieldUVOffset().x, 0.0f);
}

TEST_F(PickupEdgeVisualTest, CleaningUpDeletesBothMaterialGroupsAndStopsListening) {
    animations->Initialize(nullptr, car);
    // Both keys are taken before the clean-up, because the flash copies whose ids they use are
    // gone from the list afterwards.
    const std::string outlineGroup = std::to_string(edge->EffectRenderer()[0]->GetInstanceID());
    const std::string flashGroup =
        std::to_string(edge->CarFlashEffect()[0]->GetInstanceID()).append(VehiclePickupEdgeVisual::CAR_FLASH_ID);
    ASSERT_NE(duplicator->GetOriginalMaterial(flashGroup), nullptr);
    // Cleaning up in the middle of the show sequence is the harder case: the sequence has to stop
    // and the outline has to go off without a hide sequence.
    edge->ShowVisual();

    animations->CleanUp();
    EXPECT_EQ(duplicator->GetOriginalMaterial(outlineGroup), nullptr);
    EXPECT_EQ(duplicator->GetOriginalMaterial(flashGroup), nullptr);
    EXPECT_EQ(edge->DuplicatedMaterial(), nullptr);
    EXPECT_TRUE(edge->CarFlashEffect().empty());
    EXPECT_FALSE(OutlineOn(0));
    EXPECT_FALSE(edge->m_ShowEffectTimeline->isPlaying());
    // Playing and stopping the show sequence by hand would start the idle loop if the visual still
    // listened for its end, so a still idle sequence proves that the listener was removed.
    edge->m_ShowEffectTimeline->Play();
    edge->m_ShowEffectTimeline->Stop();
    EXPECT_FALSE(edge->m_IdleEffectTimeline->isPlaying()) << "no listener is left";
    edge->ShowVisual();
    EXPECT_FALSE(edge->m_ShowEffectTimeline->isPlaying()) << "nothing shows without the material copy";
}

TEST_F(PickupEdgeVisualTest, ACarWithoutOutlineMeshesLogsOnceUnlessItIsAComputerCar) {
    struct Case {
        const char* item;
        bool logs;
    };
    // The two cars differ only in the item name given to MakeCar. The first stays silent and the
    // second logs the error, while the visual itself is equally empty in both rounds.
    for (const Case& c : {Case{"Car_NPC_2", false}, Case{"PlayerCar", true}}) {
        MadeCar other = MakeCar(c.item);
        auto* bare =
            Engine::GameObject::Create("BareEdge", other.car->transform())->AddComponent<VehiclePickupEdgeVisual>();
        // A new capture for each round starts the count at zero, so an error from one car cannot
        // be counted for the next.
        Engine::ScopedLogCapture log;
        bare->Initialize(other.car);
        EXPECT_EQ(log->Contains(Engine::LogType::Error,
                                "[Vehicle Visual] Visual BareEdge needs a duplicate pickup renderer!!"),
                  c.logs)
            << c.item;
        // The count stands beside the text check so that a second or a different error is noticed
        // as well.
        EXPECT_EQ(log->Count(Engine::LogType::Error), c.logs ? 1u : 0u) << c.item;
        // Showing without meshes, sequences or a material copy must do nothing, since game code
        // can ask for the outline on a car that has none.
        bare->ShowVisual();
        EXPECT_FALSE(bare->IsEffectActive());
        EXPECT_TRUE(bare->CarFlashEffect().empty());
        bare->CleanUp();
        other.gridObject->CleanUp();
    }
}

TEST_F(PickupEdgeVisualTest, TheShieldShowsTheOutlineAndItsEndHidesIt) {
    auto* shield = car->gameObject()->AddComponent<VehicleShieldController>();
    // The slots are oil slick, quake, shield and magnet, in that order. Only the shield matters
    // here, so the others stay null.
    car->SetPowerUpControllers(nullptr, nullptr, shield, nullptr);
    animations->Initialize(nullptr, car);
    shield->Initialize(car);
    shield->StartEffect(5.0f);
    EXPECT_TRUE(edge->IsEffectActive());
    EXPECT_TRUE(edge->m_ShowEffectTimeline->isPlaying());
    // Stopping the shield starts the hide sequence rather than switching the outline off at once,
    // so the effect counts as inactive only after that sequence has been finished.
    shield->StopEffect();
    EXPECT_TRUE(edge->m_HideEffectTimeline->isPlaying());
    Finish(edge->m_HideEffectTimeline.get());
    EXPECT_FALSE(edge->IsEffectActive());
}

TEST_F(PickupEdgeVisualTest, CarEffectsLeaveOutThePartsInsideTheOutline) {
    animations->Initialize(nullptr, car);
    VFXTypeToParticleSystems* mapping = CarEffectsTesting::AddCarEffect(car, GameEnums::eVFXType::SHIELD_PULSE);
    ParticleSystemToTransform& effect = mapping->m_Effects[0];
    // One transform is an outline mesh and the other lies outside the outline's node. Only the
    // second may get a particle system, so one entry parented to the shell is expected.
    effect.m_Transforms = {edge->EffectRenderer()[0]->transform(), shell->transform()};
    effect.Initialize(car);
    ASSERT_EQ(effect.CurrentParticleSystems().size(), 1u);
    EXPECT_EQ(effect.CurrentParticleSystems()[0]->transform()->parent(), shell->transform());
}

TEST_F(PickupEdgeVisualTest, TheEndlessBoostsInvulnerabilityShowsTheOutlineAndItsEndHidesItUnlessTheShieldShows) {
    using Id = eVehicleStateID;
    auto context = std::make_shared<VehicleContext>();
    for (Id plain : {Id::NORMAL_RACING, Id::ENDLESS_NORMAL_RACING})
        context->AddVehicleState(std::make_unique<VehicleState>(plain));
    // Each call makes a new modifier, so the two states do not share one object and leaving the
    // first cannot take away the invulnerability of the second by identity.
    auto invulnerable = [] {
        auto modifier = Engine::DataAsset::CreateInstance<StatsModifiers>();
        modifier->m_Invulnerable = true;
        modifier->m_BoostTopSpeedDuration = 5.0f;
        return modifier;
    };
    auto boost = std::make_unique<VehicleEndlessBoostState>(Id::ENDLESS_BOOST);
    boost->m_BoostModifier = invulnerable();
    context->AddVehicleState(std::move(boost));
    auto invincible = std::make_unique<VehicleTempInvincibleState>(Id::TEMP_INVINCIBLE);
    invincible->m_BoostModifier = invulnerable();
    context->AddVehicleState(std::move(invincible));
    auto* shield = car->gameObject()->AddComponent<VehicleShieldController>();
    car->SetPowerUpControllers(nullptr, nullptr, shield, nullptr);
    car->SetVehicleContext(context);
    // The car gets its context and controllers before this call. Initialising the whole car also
    // initialises the outline here, so the test does not call the animation controller itself.
    car->Initialize(made.gridObject);
    context->ChangeToEndlessRunnerMode();

    context->SetState(Id::ENDLESS_BOOST);
    ASSERT_EQ(context->CurrentStateID(), Id::ENDLESS_BOOST);
    EXPECT_TRUE(edge->m_ShowEffectTimeline->isPlaying());
    // Both states make the car invulnerable, so the outline must carry over from one to the other.
    // A hide sequence started on leaving the first would blink the outline off while the car is
    // still protected.
    context->SetState(Id::TEMP_INVINCIBLE);
    EXPECT_FALSE(edge->m_HideEffectTimeline->isPlaying()) << "still invincible";
    context->SetState(Id::NORMAL_RACING);
    EXPECT_TRUE(edge->m_HideEffectTimeline->isPlaying());
    Finish(edge->m_HideEffectTimeline.get());
    EXPECT_FALSE(edge->IsEffectActive());

    // The shield is started for 30 seconds and no time is advanced, so it is still up when the
    // same states are passed through again. Returning to normal racing must then leave the outline
    // to the shield.
    shield->StartEffect(30.0f);
    for (Id id : {Id::ENDLESS_BOOST, Id::TEMP_INVINCIBLE, Id::NORMAL_RACING}) context->SetState(id);
    EXPECT_FALSE(edge->m_HideEffectTimeline->isPlaying()) << "the shield still shows the outline";
    EXPECT_TRUE(edge->IsEffectActive());
    shield->StopEffect();
}

}  // namespace
