// How a truck feels the arena: its collision sweep reaching the world
// objects' cast receivers in one batch per object, the touch gate on
// receivers chosen by touch, and the zones it enters, stays in, leaves or
// stops sensing.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/characters/ITouchNavigation.h"
#include "game/stadium/sandbox/collisions/CollisionController.h"
#include "game/stadium/sandbox/collisions/WorldObjectCastReceiver.h"
#include "game/stadium/sandbox/collisions/WorldObjectCollisionHandler.h"
#include "game/stadium/sandbox/collisions/WorldObjectZoneDetectionReceiver.h"
#include "game/stadium/sandbox/collisions/ZoneDetectionCasterController.h"
#include "game/stadium/sandbox/utilities/LayerConstants.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectService.h"
#include "tests/game/stadium/sandbox/SandboxCharacterTestSupport.h"

namespace {

using namespace CharacterTesting;
using KOVA::Characters::CharacterService;
using KOVA::Characters::CollisionController;
using KOVA::Characters::ZoneDetectionCasterController;
using namespace KOVA::WorldObjects;
using Log = std::vector<std::string>;

/// A behaviour that logs the batches and zone calls its state passes on.
class TestSensingBehaviour : public WorldObjectBehavior {
public:
    // Points at the fixture's log and is used unchecked, so it must be set before the object can
    // receive anything; SensingObject does so right after adding the behaviour.
    Log* log = nullptr;
    std::string name;
    void OnCollisionReceived(const CollisionDatas& datas) override {
        // Writes one entry per batch with the number of hits in it, so two hits in one batch read
        // "x2", while two separate batches would show as two "x1" entries.
        log->push_back("collision " + name + " x" + std::to_string(datas.size()));
    }
    void OnWithinZone(Caster*) override { log->push_back("within " + name); }
    void OnZoneUpdate(Caster*) override { log->push_back("update " + name); }
    void OnOutsideZone(Caster*) override { log->push_back("outside " + name); }
    void OnZoneCancelled(Caster*) override { log->push_back("cancelled " + name); }
};

/// Touch navigation as the collision sweep sees it.
class TestTouchNavigation : public KOVA::Characters::ITouchNavigation {
public:
    // Together with the list below, this lets a test set both answers the sweep asks for: whether
    // touch is checking at all, and whether it has picked a given receiver.
    bool checking = false;
    std::vector<const WorldObjectCastReceiver*> active;
    bool IsCheckingActiveReceivers() const override { return checking; }
    bool IsTouchActiveReceiver(const WorldObjectCastReceiver* receiver) const override {
        return std::find(active.begin(), active.end(), receiver) != active.end();
    }
    void UpdateDestinationVisual(bool, bool, Engine::Vector3, bool) override {}
};

class SandboxCollisionTest : public CharacterTest {
protected:
    void SetUp() override {
        // The base set-up registers the sandbox types and loads the physics settings, so it has to
        // run before the first component is created here.
        CharacterTest::SetUp();
        m_Service = Engine::GameObject::Create("WorldObjectService")->AddComponent<WorldObjectService>();
        // The service is put in the locator before it is initialised and before any world object
        // starts. CharacterTest::TearDown clears the locator again.
        KOVA::Services::Locator::Set(m_Service);
        m_Service->Initialize();
    }

    /// A world object whose one state logs what reaches it; registered and initialised.
    WorldObject* SensingObject(const std::string& name, bool withContext = true) {
        Engine::GameObject* node = Engine::GameObject::Create(name);
        auto* worldObject = node->AddComponent<WorldObject>();
        // Without a context the object has no state and no behaviour, so a handler on it has
        // nowhere to pass a batch.
        if (withContext) {
            auto* context = node->AddComponent<WorldObjectContext>();
            auto* state = node->AddComponent<WorldObjectState>();
            state->SetMachineStateID("A");
            auto* behaviour = node->AddComponent<TestSensingBehaviour>();
            behaviour->log = &m_Log;
            behaviour->name = name;
            // The chain is built by hand from behaviour to state, context and object; a batch or
            // zone call travels it the other way before it reaches the log.
            state->AddBehaviour(behaviour);
            context->AddState(state);
            context->SetInitialState(state);
            worldObject->SetContext(context);
        }
        // The object is returned before it is initialised: callers still have to add their
        // handlers or zones, and then call Start.
        return worldObject;
    }
    static void Start(WorldObject* worldObject) { worldObject->TryInitialize(); }

    /// A box child of the object on the collision-detection layer, with a receiver.
    WorldObjectCastReceiver* Receiver(WorldObject* owner, Engine::Vector3 position, bool withReceiver = true) {
        Engine::GameObject* node = Engine::GameObject::Create(owner->gameObject()->name() + " part");
        node->transform()->SetParent(owner->transform(), false);
        // Set after parenting, so the given point is where the box ends up. The tests here leave
        // the owner at the origin.
        node->transform()->setPosition(position);
        node->setLayer(KOVA::LayerConstants::Layers().COLLISION_DETECTION);
        // A part at height 1 spans heights 0.5 to 1.5, which overlaps the truck's capsule, centred
        // at 0.9 with radius 0.5 and so spanning 0.4 to 1.4.
        node->AddComponent<Engine::BoxCollider>()->setSize({1, 1, 1});
        // A null result means the collider was made without a receiver; such a part must not be
        // passed to Handler.
        return withReceiver ? node->AddComponent<WorldObjectCastReceiver>() : nullptr;
    }
    WorldObjectCollisionHandler* Handler(WorldObject* owner, std::initializer_list<WorldObjectCastReceiver*> parts) {
        auto* handler = owner->gameObject()->AddComponent<WorldObjectCollisionHandler>();
        // Being listed in a handler is what ties a receiver to its object. One left out of the
        // list does not take collisions, even when its object is started.
        for (WorldObjectCastReceiver* part : parts) handler->AddCastReceiver(part);
        owner->AddController(handler);
        return handler;
    }

    /// A truck with a capsule and a collision controller, initialised at `from`
    /// and moved to `to`, so its next sweep runs from `to` back toward `from`.
    CollisionController* SweepingTruck(Engine::Vector3 from, Engine::Vector3 to) {
        Character* truck = HandBuiltTruck(eCharacterName::Trundax, from);
        auto* capsule = truck->gameObject()->AddComponent<Engine::CapsuleCollider>();
        capsule->setCenter({0, 0.9f, 0});
        capsule->setRadius(0.5f);
        // Direction 2 lays the capsule along z, the axis these tests sweep along.
        capsule->setDirection(2);
        auto* collisions = truck->gameObject()->AddComponent<CollisionController>();
        collisions->SetCapsuleCollider(capsule);
        truck->AddCharacterController(collisions);
        truck->Initialize(true, false);
        // Two updates are needed. The first records the capsule at the starting point; the second,
        // after the move, records the new place and keeps the earlier one as the target. From z -8
        // to z 8, the capsule is at (0, 0.9, 8) and the target at (0, 0.9, -8).
        collisions->UpdateController(kFrame);
        truck->transform()->setPosition(to);
        Frame();
        collisions->UpdateController(kFrame);
        return collisions;
    }

    // Hands over the log and leaves it empty, so each check sees just what happened since the last
    // one.
    Log Take() { return std::exchange(m_Log, {}); }

    static constexpr float kFrame = 1.0f / 60.0f;
    WorldObjectService* m_Service = nullptr;
    Log m_Log;
};

TEST_F(SandboxCollisionTest, OneSweepGivesEachWorldObjectOneBatchOfItsHits) {
    WorldObject* crate = SensingObject("Crate");
    // The crate's two boxes lie at z 0 and 2, with a box of another object between them at z 1, so
    // its hits are not neighbours along the sweep and still have to end up in one batch.
    WorldObjectCollisionHandler* handler = Handler(crate, {Receiver(crate, {0, 1, 0}), Receiver(crate, {0, 1, 2})});
    WorldObject* barrel = SensingObject("Barrel");
    Handler(barrel, {Receiver(barrel, {0, 1, -2})});
    WorldObject* plain = SensingObject("Plain");
    Receiver(plain, {0, 1, 3}, false);                               // a collider without a receiver
    WorldObjectCastReceiver* unbound = Receiver(plain, {0, 1, -3});  // never bound to a handler
    WorldObject* bare = SensingObject("Bare", false);
    Handler(bare, {Receiver(bare, {0, 1, 1})});  // its handler has no context
    // Objects are started after their handlers and receivers are in place, since initialising is
    // what makes the bound receivers take collisions.
    for (WorldObject* worldObject : {crate, barrel, plain, bare}) Start(worldObject);
    Frame();

    // The sweep runs from z 8 to z -8 and so crosses all six boxes, from z 3 down to z -3.
    // Whatever is absent from the log was left out by the rules, not missed by the sweep.
    CollisionController* collisions = SweepingTruck({0, 0, -8}, {0, 0, 8});
    collisions->DoCollisionCast();
    Log log = Take();
    // Sorted because the order in which objects get their batches is not being tested; the number
    // of entries and the hits in each are.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (Log{"collision Barrel x1", "collision Crate x2"}));
    EXPECT_TRUE(handler->CollisionsThisFrame().empty()) << "the batch is cleared once the context returns";
    EXPECT_FALSE(unbound->ReceivesCollisions());
    // Taking collisions depends on being bound and started: the crate's receiver does, while the
    // unbound one on the plain object does not.
    EXPECT_TRUE(handler->CastReceivers().front()->ReceivesCollisions());

    // Cleaning up the object turns its receivers off while their colliders stay in the scene, so
    // the next sweep still crosses the boxes but gives the crate no batch.
    crate->CleanUp();
    EXPECT_FALSE(handler->CastReceivers().front()->ReceivesCollisions());
    // No update has run since the first cast, so this sweep covers the same path and the barrel is
    // hit again.
    collisions->DoCollisionCast();
    EXPECT_EQ(Take(), (Log{"collision Barrel x1"}));
}

TEST_F(SandboxCollisionTest, ReceiversChosenByTouchCountOnlyWhenListedOrWhenTouchIsNotChecking) {
    WorldObject* gate = SensingObject("Gate");
    WorldObjectCastReceiver* part = Receiver(gate, {0, 1, 0});
    part->SetIsActivatedByTouch(true);
    Handler(gate, {part});
    Start(gate);
    auto touch = std::make_shared<TestTouchNavigation>();
    // The type is spelled out so that the stub is stored under the interface. Left to deduction,
    // it would be stored under the test class, where a look-up for ITouchNavigation would not find
    // it.
    KOVA::Services::Locator::Set<KOVA::Characters::ITouchNavigation>(touch);
    CollisionController* collisions = SweepingTruck({0, 0, -8}, {0, 0, 8});

    struct Case {
        bool checking;
        bool listed;
        bool counted;
    };
    // While touch is not checking, the gate is open even to an unlisted receiver. Once it is
    // checking, the list decides: unlisted gives no batch, listed gives one.
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
        touch->checking = c.checking;
        // The stub is shared by the cases, so the receiver listed for one must not stay listed for
        // the next.
        touch->active.clear();
        if (c.listed) touch->active.push_back(part);
        collisions->DoCollisionCast();
        EXPECT_EQ(Take().size(), c.counted ? 1u : 0u) << "checking " << c.checking << ", listed " << c.listed;
    }
}

TEST_F(SandboxCollisionTest, TheSweepTargetFollowsTheFramesAndAZeroFrameKeepsIt) {
    CollisionController* collisions = SweepingTruck({0, 0, -8}, {0, 0, 8});
    const Engine::Vector3 target = collisions->CastToPosition();
    // The target is the truck's earlier position plus the capsule's centre: (0, 0, -8) raised by
    // 0.9.
    EXPECT_EQ(target, Engine::Vector3(0, 0.9f, -8)) << "without a body controller it aims where it came from";
    EXPECT_EQ(collisions->CapsulePosition(), Engine::Vector3(0, 0.9f, 8));
    collisions->GetCharacter()->transform()->setPosition({5, 0, 5});
    // A frame of zero length must change neither point, although the truck already stands at (5,
    // 0, 5). Taking the move into account here would replace the target without any time having
    // passed.
    collisions->UpdateController(0.0f);
    EXPECT_EQ(collisions->CastToPosition(), target);
    EXPECT_EQ(collisions->CapsulePosition(), Engine::Vector3(0, 0.9f, 8));

    // A target at the capsule sweeps in place with the zero direction: what overlaps still counts.
    WorldObject* crate = SensingObject("Crate");
    // The box is placed around the truck's new position, so it overlaps the capsule before any
    // sweeping is done.
    Handler(crate, {Receiver(crate, {5, 1, 5})});
    Start(crate);
    Frame();
    // The first update brings the capsule to (5, 0.9, 5) with the old place at z 8 as its target.
    // The second sees no movement, so the target becomes that same point and the sweep has no
    // length.
    collisions->UpdateController(kFrame);
    collisions->UpdateController(kFrame);
    EXPECT_EQ(collisions->CastToPosition(), collisions->CapsulePosition());
    collisions->DoCollisionCast();
    EXPECT_EQ(Take(), (Log{"collision Crate x1"}));
}

TEST_F(SandboxCollisionTest, CapsuleEndPointsLieAlongItsAxis) {
    Engine::GameObject* node = Engine::GameObject::Create("Capsule");
    // The node's offset and the capsule's centre differ, so the middle at (1, 1, 0) comes out
    // right only if both are added.
    node->transform()->setPosition({1, 0, 0});
    auto* capsule = node->AddComponent<Engine::CapsuleCollider>();
    capsule->setCenter({0, 1, 0});
    capsule->setRadius(0.5f);
    // Each end point is the centre of a cap: half the height less the radius, 1.5 - 0.5 = 1, away
    // from the middle. Along z that gives (1, 1, 1) and (1, 1, -1).
    capsule->setHeight(3.0f);
    for (int direction : {0, 1, 2}) {
        capsule->setDirection(direction);
        Engine::Vector3 a;
        Engine::Vector3 b;
        CollisionController::GetCapsulePoints(*capsule, a, b);
        Engine::Vector3 axis{direction == 0 ? 1.0f : 0.0f, direction == 1 ? 1.0f : 0.0f, direction == 2 ? 1.0f : 0.0f};
        // The first point lies on the positive side of the axis and the second on the negative
        // side, so the order of the two is checked as well.
        EXPECT_EQ(a, Engine::Vector3(1, 1, 0) + axis) << direction;
        EXPECT_EQ(b, Engine::Vector3(1, 1, 0) - axis) << direction;
    }
}

class SandboxZoneTest : public SandboxCollisionTest {
protected:
    /// A world object with a zone receiver over a sphere on the detection layer.
    WorldObjectZoneDetectionReceiver* Zone(const std::string& name, Engine::Vector3 position, float radius = 1.0f) {
        WorldObject* worldObject = SensingObject(name);
        worldObject->transform()->setPosition(position);
        Engine::GameObject* volume = Engine::GameObject::Create(name + " volume");
        // The volume is a child carrying the collider and the layer, while the receiver sits on
        // the object's own node. A hit on the volume therefore has to be traced to its parent
        // object.
        volume->transform()->SetParent(worldObject->transform(), false);
        volume->setLayer(KOVA::LayerConstants::Layers().DETECTION);
        volume->AddComponent<Engine::SphereCollider>()->setRadius(radius);
        auto* zone = worldObject->gameObject()->AddComponent<WorldObjectZoneDetectionReceiver>();
        worldObject->AddController(zone);
        // Started last, so that the zone receiver is already among the object's controllers when
        // it is initialised.
        Start(worldObject);
        return zone;
    }

    /// A truck with a zone caster of radius 2, initialised at the point.
    ZoneDetectionCasterController* Caster(Engine::Vector3 position, eCharacterName name = eCharacterName::Trundax) {
        Character* truck = HandBuiltTruck(name, position);
        auto* caster = truck->gameObject()->AddComponent<ZoneDetectionCasterController>();
        // Set before Initialize, because initialising already runs a zone query at the starting
        // point.
        caster->SetZoneRadius(2.0f);
        truck->AddCharacterController(caster);
        // The frame lets the truck and the zones placed before it settle into the physics world
        // before that starting query.
        Frame();
        truck->Initialize(true, false);
        return caster;
    }
    void MoveAndCast(ZoneDetectionCasterController* caster, Engine::Vector3 position) {
        caster->transform()->setPosition(position);
        // The frame between the move and the cast lets the new position take effect before the
        // query runs.
        Frame();
        caster->Cast();
    }
};

TEST_F(SandboxZoneTest, ZonesAreEnteredUpdatedAndExitedWithTheirLists) {
    Zone("Near", {0, 0, 0});
    WorldObjectZoneDetectionReceiver* far = Zone("Far", {10, 0, 0});
    // The caster's radius is 2 and the zones' radius is 1, so a zone is sensed within a distance
    // of 3. At x -20 neither is in reach, and the starting query finds nothing.
    ZoneDetectionCasterController* caster = Caster({-20, 0, 0});
    // Caster has set a radius of 2 by now; the default radius is kept apart from it and still
    // answers the constant.
    EXPECT_EQ(caster->DefaultRadius(), ZoneDetectionCasterController::DEFAULT_RADIUS);
    Log entered;
    Log exited;
    // Adds one entry per event and ends each zone's name with a semicolon, so two zones in one
    // event can be told from two events.
    auto names = [](Log& into, const ZoneDetectionCasterController::ZoneList& zones) {
        std::string line;
        for (const auto& zone : zones) line += zone->gameObject()->name() + ";";
        into.push_back(line);
    };
    caster->AddOnZonesEntered({&entered, [&](const auto& zones) { names(entered, zones); }});
    caster->AddOnZonesExit({&exited, [&](const auto& zones) { names(exited, zones); }});
    int ownEntries = 0;
    far->AddOnZoneEnteredCallback({&ownEntries, [&ownEntries](ZoneDetectionReceiver*, Engine::Vector3 position) {
                                       ++ownEntries;
                                       // The position passed on is that of the truck on entering,
                                       // x 9, and not that of the zone at x 10.
                                       EXPECT_EQ(position, Engine::Vector3(9, 0, 0));
                                   }});
    Take();

    MoveAndCast(caster, {0, 0, 0});
    // At x 1 the truck is still inside Near, so the zone is updated and not entered a second time.
    MoveAndCast(caster, {1, 0, 0});
    EXPECT_EQ(Take(), (Log{"within Near", "update Near"}));
    MoveAndCast(caster, {9, 0, 0});  // leaves Near, enters Far on the same query
    // Entries are reported before exits within one query, so for a moment both zones know of the
    // truck.
    EXPECT_EQ(Take(), (Log{"within Far", "outside Near"}));
    // Three casts give two entered events: the one that only updated Near raised none.
    EXPECT_EQ(entered, (Log{"Near;", "Far;"})) << "the entered event carries the frame's found list";
    EXPECT_EQ(exited, (Log{"Near;"}));
    EXPECT_EQ(ownEntries, 1);
    // Fatal on failure, because the next line reads the first element.
    ASSERT_EQ(caster->CurrentDetectedZones().size(), 1u);
    EXPECT_EQ(caster->CurrentDetectedZones()[0].get(), far);
}

TEST_F(SandboxZoneTest, DeactivationCancelsTheZonesLastFirstAndASwapHandsThemOver) {
    // The two zones overlap widely, so a truck at the origin senses both at once.
    Zone("First", {0, 0, 0}, 3.0f);
    Zone("Second", {1, 0, 0}, 3.0f);
    ZoneDetectionCasterController* outgoing = Caster({-20, 0, 0});
    MoveAndCast(outgoing, {0, 0, 0});
    ASSERT_EQ(Take(), (Log{"within First", "within Second"}));

    // The second truck starts inside both zones, yet its list is still empty, since the starting
    // query does not enter zones. Its zones have to come from the transfer.
    ZoneDetectionCasterController* incoming = Caster({0, 0, 0}, eCharacterName::Havrok);
    // Moves the list from the outgoing truck to this one without telling the zones; the log read
    // after the next cast shows no exit, cancel or entry from it.
    incoming->TryTransferRuntimeInfo(outgoing->GetCharacter());
    EXPECT_TRUE(outgoing->CurrentDetectedZones().empty());
    EXPECT_EQ(incoming->CurrentDetectedZones().size(), 2u);
    incoming->Cast();
    EXPECT_EQ(Take(), (Log{"update First", "update Second"})) << "inherited zones see no exit and no entry";

    // The truck is active, so no force is needed. Zones sensed at this moment get a cancel, not an
    // exit, going from the end of the list back to its start.
    incoming->GetCharacter()->SetActiveStatus(false, false);
    EXPECT_EQ(Take(), (Log{"cancelled Second", "cancelled First"}));
    EXPECT_TRUE(incoming->CurrentDetectedZones().empty());
}

TEST_F(SandboxZoneTest, ATruckStartingInANoSpawnZoneStartsAtItsAnchor) {
    auto* service = Engine::GameObject::Create("CharacterService")->AddComponent<CharacterService>();
    KOVA::Services::Locator::Set(service);
    WorldObjectZoneDetectionReceiver* zone = Zone("Pit", {0, 0, 0}, 3.0f);
    Engine::GameObject* anchor = Engine::GameObject::Create("PitSpawn");
    anchor->transform()->setPosition({12, 0, 4});
    anchor->transform()->setEulerAngles({0, 90, 0});
    // The zone has already been started, but these two settings are read when a truck is
    // initialised, so it is enough to set them before Caster is called.
    zone->SetDontSpawnCharacterInZone(true);
    zone->SetCharacterOutsideZoneSpawnAnchor(anchor->transform());

    // The truck is built at x 1, within the pit's radius of 3, and is moved to the anchor during
    // its own Initialize.
    ZoneDetectionCasterController* caster = Caster({1, 0, 0});
    EXPECT_EQ(caster->transform()->position(), Engine::Vector3(12, 0, 4));
    // The truck takes over the anchor's heading as well as its position. The angle is compared
    // with a tolerance because it may come back slightly rounded.
    EXPECT_NEAR(caster->transform()->eulerAngles().y, 90.0f, 0.01f);
    EXPECT_TRUE(caster->CurrentDetectedZones().empty()) << "the start query enters nothing";
}

TEST_F(SandboxZoneTest, TheTestArenaHasANoSpawnZoneAndARowOfReceivers) {
    const char* path = "Templates/Stadium/Levels/MTStadium-TestArena";
    // The document is checked before it is built, and the report is printed on failure, so a
    // content mistake shows by its own message and not as a missing object further down.
    const Engine::ContentReport report = Engine::ContentCheck::CheckDocument(path);
    EXPECT_TRUE(report.ok()) << report.ToString();
    Engine::GameObject* level = Engine::Instantiate(Engine::Content::LoadTemplate(path));
    ASSERT_NE(level, nullptr);
    auto* row = Engine::GameObject::Find("CrateRow")->GetComponent<WorldObject>();
    // The row is initialised by hand because its receivers do not take collisions until that has
    // been done.
    row->Initialize();
    auto* handler = row->GetController<WorldObjectCollisionHandler>();
    ASSERT_NE(handler, nullptr);
    ASSERT_EQ(handler->CastReceivers().size(), 4u);
    int byTouch = 0;
    for (const auto& receiver : handler->CastReceivers()) {
        EXPECT_TRUE(receiver->ReceivesCollisions());
        byTouch += receiver->IsActivatedByTouch() ? 1 : 0;
    }
    // Exactly one of the four receivers waits for touch, so the arena offers both kinds side by
    // side in one row.
    EXPECT_EQ(byTouch, 1);

    // The starting point lies inside the level's no-spawn zone. Moving the zone or its anchor in
    // the level template changes the position expected here.
    ZoneDetectionCasterController* caster = Caster({0, 0, -4});
    EXPECT_EQ(caster->transform()->position(), Engine::Vector3(-4, 0, -4)) << "moved out to the zone's anchor";
    // This point must be in reach of one zone only, as the check below expects a single entry.
    MoveAndCast(caster, {-2, 0, 6});
    ASSERT_EQ(caster->CurrentDetectedZones().size(), 1u);
    EXPECT_EQ(caster->CurrentDetectedZones()[0]->gameObject()->name(), "CheerZone");
}

}  // namespace
