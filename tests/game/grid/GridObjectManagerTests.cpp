// The grid-object manager and the placement rules on a small grid: the
// instance-limit table, the unique start piece, the destruction queue with
// its shrink, the delete cache, drops that fail or replace, the decoration
// trim, and indestructible objects that cannot go back.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "game/grid/OverlapDetection.h"
#include "game/rendering/ParticleEffect.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/VFXHandler.h"
#include "tests/game/grid/GridTestScene.h"

namespace {

using namespace GridTesting;
using Tamsel::Racing::Grids::GridObjectPlacement;
using Tamsel::Racing::Utilities::GameEventDispatcher;
using DeletionType = GridObjectManualDeletionEvent::eManualDeletionType;

// Gives each test a 5 x 5 grid, a manager and one list of event strings. The manager's callbacks
// and the game-wide dispatcher write to the same list, so a test can check the order between the
// two channels as well as within one.
class GridObjectManagerTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        MakeGrid(5, 5);
        // Made before any piece, because a piece's Initialize registers it with the manager and
        // the callbacks below have to hear that.
        manager = MakeObjectManager();
        // The flag tells whether this registration brought the item to its instance limit; it
        // shows up as a "(limit)" suffix, so a plain name in an expected list also states that the
        // limit was not reached.
        manager->OnGridObjectRegistered().Add([this](GridObject* o, bool reached) {
            events.push_back("registered " + o->gameObject()->name() + (reached ? " (limit)" : ""));
        });
        manager->OnGridObjectUnregistered().Add(
            [this](GridObject* o, bool) { events.push_back("unregistered " + o->gameObject()->name()); });
        manager->OnGridObjectDestructionFailedCallback().Add(
            [this](GridObject* o) { events.push_back("failed " + o->gameObject()->name()); });
        GameEventDispatcher::AddEventHandler<GridObjectManualDeletionEvent>([this](GridObjectManualDeletionEvent& e) {
            events.push_back("deleted " + std::string(Engine::EnumName(e.DeletionType())));
        });
        GameEventDispatcher::AddEventHandler<GridObjectReplacedGameEvent>([this](GridObjectReplacedGameEvent& e) {
            events.push_back("replaced " + e.PreviousGridObject()->gameObject()->name() + " by " +
                             e.NewGridObject()->gameObject()->name());
        });
    }

    /// A registered piece with a touch handler, placed on the tile when one is given.
    GridObject* Piece(const std::string& name, int sizeX = 1, int sizeZ = 1, Tile* tile = nullptr,
                      GridObject::ePlacementStyle style = GridObject::ePlacementStyle::SNAP_TO_GRID) {
        // The order matters: touch handler first, then Initialize, which registers the piece, and
        // the tile last. Without a tile the piece is registered but stands on no tile, ready for
        // DropAt.
        GridObject* piece = MakePiece(name, sizeX, sizeZ, {}, style);
        piece->SetTouchHandler(piece->gameObject()->AddComponent<Grids::GridObjectTouchHandler>());
        piece->Initialize(nullptr, true);
        if (tile != nullptr) piece->AttachToTile(tile, false);
        return piece;
    }
    GridObject* Indestructible(const std::string& name, Tile* tile = nullptr) {
        GridObject* piece = MakePiece(name, 1, 1);
        // Set before Initialize, so the piece is already indestructible when it registers. Unlike
        // Piece, this helper adds no touch handler.
        piece->Attributes().SetIsDestructible(false);
        piece->Initialize(nullptr, true);
        if (tile != nullptr) piece->AttachToTile(tile, false);
        return piece;
    }
    /// Moves the object's anchor over the tile and lets it go there.
    static bool DropAt(GridObject* piece, Engine::Vector3 position) {
        // The piece leaves its tile before it moves, so the placement rules see a loose piece at
        // the new position, as after a drag. The result is true only when the piece was placed.
        piece->DetachFromGrid();
        piece->transform()->setPosition(position);
        return GridObjectPlacement::HandleGridObjectPlacement(piece);
    }

    GridObjectManager* manager = nullptr;
    std::vector<std::string> events;
};

// The limit is the override when there is one, otherwise maximum times multiplier, and a negative
// limit means none. With 5 x 3 the fourteenth piece is still below 15 and the fifteenth reaches
// it; an override of 2 wins over that 15. A limit of 0 counts as reached only once a piece has
// registered, and 0 times -1 is still 0, not unlimited.
TEST_F(GridObjectManagerTest, InstanceLimitsFollowMaximumMultiplierAndOverride) {
    struct Case {
        const char* name;
        int maxInstances;
        int multiplier;
        std::optional<int> override_;
        int registrations;
        bool reached;
    };
    const Case cases[] = {
        {"negative maximum", -1, 3, std::nullopt, 4, false},
        {"limit 0 before any", 0, 1, std::nullopt, 0, false},
        {"limit 0 after one", 0, 1, std::nullopt, 1, true},
        {"override 2 over 5 x 3, one", 5, 3, 2, 1, false},
        {"override 2 over 5 x 3, two", 5, 3, 2, 2, true},
        {"5 x 3, fourteen", 5, 3, std::nullopt, 14, false},
        {"5 x 3, fifteen", 5, 3, std::nullopt, 15, true},
        {"negative override", 1, 1, -1, 6, false},
        {"negative multiplier", 2, -1, std::nullopt, 6, false},
        {"negative multiplier keeps 0", 0, -1, std::nullopt, 1, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The multiplier is static and outlives a case, so each case sets its own.
        TierManager::SetMaxGridObjectInstanceMultiplier(c.multiplier);
        // A fresh id for each case keeps the counts of earlier cases out of this one.
        const std::string itemId = "Item" + std::to_string(n++);
        if (c.override_) manager->SetItemMaxInstancesOverride(itemId, *c.override_);
        for (int i = 0; i < c.registrations; ++i) {
            GridObject* piece = MakePiece(itemId, 1, 1);
            // The maximum has to be in place before Initialize, which does the registration that
            // is counted. Registering past a limit is not refused here; the table only reports it.
            piece->Attributes().m_MaxInstances = c.maxInstances;
            piece->Initialize(nullptr, true);
        }
        EXPECT_EQ(manager->HasReachedMaxInstances(itemId), c.reached);
    }
}

// Both pieces share one item id and are unique, so registering the second pushes out the first.
// The first unregisters before the second registers, so listeners do not see two start pieces at
// once.
TEST_F(GridObjectManagerTest, ASecondStartPieceReplacesTheFirstAfterItsUnregistration) {
    auto startPiece = [this](const char* name) {
        GridObject* piece = MakePiece(name, 1, 1);
        // The object names differ only so that the event list can tell the pieces apart; it is the
        // shared item id that makes each a start piece.
        piece->SetItemIDValue(std::string(GridObjectManager::RACE_START_ITEM_ID));
        piece->Attributes().m_IsUnique = true;
        piece->Attributes().SetIsDestructible(false);
        piece->Initialize(nullptr, true);
        return piece;
    };
    GridObject* first = startPiece("FirstStart");
    // The reference reads as null once the object is destroyed, whereas the plain pointer must not
    // be used after that.
    const Engine::Ref<GridObject> firstRef(first);
    GridObject* second = startPiece("SecondStart");
    EXPECT_EQ(events,
              (std::vector<std::string>{"registered FirstStart", "unregistered FirstStart", "registered SecondStart"}));
    // The events are complete before this frame, but the object itself goes only when the frame
    // runs.
    Frame();
    EXPECT_EQ(firstRef.get(), nullptr) << "destroyed by force although indestructible";
    EXPECT_EQ(manager->GetStartPiece(), second);
    EXPECT_EQ(manager->GetEndPiece(), second) << "no finish line or end piece: the start piece";
    EXPECT_EQ(manager->SnappingGridObjects().size(), 1u);
}

// Queueing only locks the piece against touches. The next late update starts the shrink, and the
// piece is unregistered and deleted when the shrink ends.
TEST_F(GridObjectManagerTest, AQueuedPieceShrinksOnceWithItsEffectAndIsThenDeleted) {
    auto* vfx = Engine::GameObject::Create("VFX")->AddComponent<VFXHandler>();
    // The manager finds the effects through the service register, so this has to be set before the
    // late update that starts the shrink.
    RacingServices::Set(vfx);
    GridObject* piece = Piece("Piece", 1, 1, TileAt(7));
    const Engine::Ref<GridObject> ref(piece);
    manager->RegisterGridObjectToBeDestroyed(piece);
    EXPECT_TRUE(piece->LockTouches());
    // A step of 0 seconds starts the shrink without moving it on, so the timing further down
    // begins from zero.
    manager->LateUpdateManager(0.0f);
    EXPECT_TRUE(manager->IsBeingDestroyed(piece));
    manager->RegisterGridObjectToBeDestroyed(piece);  // queued again while it shrinks
    manager->LateUpdateManager(0.0f);

    const auto& played = vfx->GetParticleProvider()->PlayedParticles();
    ASSERT_EQ(played.size(), 1u) << "one shrink, one effect";
    EXPECT_EQ(played[0].m_Name, "ExplosionParticle");
    // The effect plays 3 units above the tile centre where the piece stands.
    EXPECT_EQ(played[0].m_Position, TileCentre(7) + Engine::Vector3(0.0f, 3.0f, 0.0f));

    Frames(10, 0.02f);  // 0.2 s of 0.5
    ASSERT_NE(ref.get(), nullptr);
    EXPECT_LT(piece->transform()->localScale().x, 1.0f);
    EXPECT_GT(piece->transform()->localScale().x, 0.0f);
    // 20 more frames bring the total to 0.6 s, past the 0.5 s the shrink takes.
    Frames(20, 0.02f);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_TRUE(manager->SnappingGridObjects().empty());
    EXPECT_EQ(events.back(), "unregistered Piece");
}

TEST_F(GridObjectManagerTest, TheShippedExplosionPlaysAboveAShrinkingPieceAndRestsAgain) {
    // The effects service of a scene document, its pool filled from the shipped template.
    RegisterGameFrameworkTypes();
    // The document names its component types by string, so they must be registered before the
    // template is built.
    Engine::TypeRegistry::Register<VFXHandler, SerializedRacingService>("Tamsel.Racing.VFXHandler");
    std::vector<Engine::ContentIssue> issues;
    auto document = Engine::Content::BuildTemplate(nlohmann::json::parse(R"({"name": "Effects", "components": [
        {"type": "Tamsel.Racing.VFXHandler", "fields": {"m_ParticlePools": [{"ParticleName": "ExplosionParticle",
         "EffectTemplate": {"resource": "Templates/Effects/ExplosionParticle"}, "PoolSize": 2}]}}]})"),
                                                   "Effects", &issues);
    ASSERT_TRUE(document);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(issues.empty()) << issues.front().ToString();
    auto* vfx = Engine::Instantiate(document.get())->GetComponent<VFXHandler>();
    RacingServices::Set(vfx);
    vfx->Initialize();
    // The second call must not add effects: the pool still holds the 2 of its PoolSize.
    vfx->Initialize();  // filled once
    const auto& pool = vfx->GetParticleProvider()->Effects(GridObjectManager::DESTRUCTION_PARTICLE_NAME);
    ASSERT_EQ(pool.size(), 2u);
    for (const auto& effect : pool) EXPECT_FALSE(effect->isPlaying()) << "pooled effects rest";

    GridObject* first = Piece("First", 1, 1, TileAt(7));
    GridObject* second = Piece("Second", 1, 1, TileAt(9));
    const Engine::Ref<GridObject> firstRef(first);
    manager->RegisterGridObjectToBeDestroyed(first);
    manager->RegisterGridObjectToBeDestroyed(second);
    // Both pieces start to shrink in this one late update, which uses up the whole pool of two.
    manager->LateUpdateManager(0.0f);
    Engine::ParticleSystem* explosion = pool[0]->ParticleSystem();
    ASSERT_TRUE(explosion->isPlaying());
    ASSERT_TRUE(pool[1]->isPlaying()) << "each shrinking piece takes a free effect";
    // The queue runs from its last entry: the second piece took the first effect.
    EXPECT_EQ(explosion->transform()->position(), TileCentre(9) + Engine::Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_EQ(pool[1]->transform()->position(), TileCentre(7) + Engine::Vector3(0.0f, 3.0f, 0.0f));
    auto* smoke = explosion->transform()->Find("Smoke")->gameObject()->GetComponent<Engine::ParticleSystem>();
    EXPECT_TRUE(smoke->isPlaying()) << "played with its children";
    Frames(3, 0.02f);
    // The burst is out after 0.06 s; the count is a lower bound, so extra particles do not break
    // the test.
    EXPECT_GE(explosion->particleCount(), 25);

    // With the 3 frames before, 33 * 0.02 = 0.66 s have passed, more than the 0.5 s of the shrink.
    Frames(30, 0.02f);  // the shrink is over: deleted
    EXPECT_EQ(firstRef.get(), nullptr);
    // Another 3 s in larger steps let the particles run out. The effects belong to the pool and
    // not to the pieces, so they outlive them.
    Frames(60, 0.05f);  // the last sparks and smoke are gone
    EXPECT_FALSE(explosion->IsAlive());
    EXPECT_FALSE(explosion->isPlaying());
    // An effect that has stopped is handed out again, and the search gives the first entry of the
    // pool.
    EXPECT_EQ(vfx->GetParticleProvider()->GetParticleSystem(GridObjectManager::DESTRUCTION_PARTICLE_NAME, -1),
              pool[0].get())
        << "free for the next piece";
    // The register is shared between tests, so the service is taken out again here.
    RacingServices::Clear();
}

// An indestructible piece gets no shrink: the late update that takes it from the queue puts it
// back on the last tile it stood on, here 7 and not 9 where it was left. Its touch lock is lifted
// and the failure callback runs in place of an unregistration.
TEST_F(GridObjectManagerTest, AQueuedIndestructiblePieceGoesBackInTheSameLateUpdate) {
    GridObject* piece = Indestructible("Start", TileAt(7));
    piece->DetachFromGrid();
    piece->transform()->setPosition(TileCentre(9));
    manager->RegisterGridObjectToBeDestroyed(piece);
    manager->LateUpdateManager(0.0f);
    EXPECT_EQ(piece->transform()->position(), TileCentre(7));
    EXPECT_EQ(TileAt(7)->SnappingGridObject(), piece);
    EXPECT_FALSE(piece->LockTouches());
    EXPECT_EQ(events.back(), "failed Start");
}

// With the cache on, destroying a piece hides it and takes it off the register but keeps the
// object alive. Listeners hear parking as an unregistration and restoring as a registration, so
// the counts follow without a special event.
TEST_F(GridObjectManagerTest, TheDeleteCacheParksAndRestoresWithCountsAndAnnouncements) {
    manager->SetEnableDeletedCache(true);
    manager->Initialize();
    GridObject* piece = Piece("Piece", 1, 1, TileAt(3));
    EXPECT_TRUE(GridObjectManager::CanEnterDeleteCache(piece));
    // The call reports success although the object still exists, so true means gone from the grid
    // rather than freed.
    EXPECT_TRUE(GridObjectPlacement::TryDestroyGridObject(piece, false));
    EXPECT_FALSE(piece->gameObject()->activeInHierarchy()) << "parked under the hidden container";
    EXPECT_FALSE(manager->IsRegistered(piece));
    // The item's entry stays in the table with a count of 0; at() would throw if it had been
    // removed.
    EXPECT_EQ(manager->TrayItemInstances().at("Piece").first, 0);

    // Locked by hand while parked, to show that restoring the piece unlocks it.
    piece->SetLockTouches(true);
    EXPECT_TRUE(manager->UnregisterGridObjectFromDeleteCache(piece));
    EXPECT_FALSE(manager->UnregisterGridObjectFromDeleteCache(piece)) << "no longer parked";
    EXPECT_TRUE(manager->IsRegistered(piece));
    EXPECT_FALSE(piece->LockTouches());
    EXPECT_EQ(manager->TrayItemInstances().at("Piece").first, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"registered Piece", "unregistered Piece", "registered Piece"}));

    GridObject* noHandler = MakePiece("Bare", 1, 1);
    EXPECT_FALSE(GridObjectManager::CanEnterDeleteCache(noHandler)) << "no touch handler";
}

TEST_F(GridObjectManagerTest, DropsThatFailAreQueuedWithTheirReason) {
    // A 2 x 1 piece whose anchor is on the last column: its second cell is off the grid.
    GridObject* wide = Piece("Wide", 2, 1);
    // Tile 5 is centred at x 40 and the grid ends at 45, so 5 more units put the anchor on the
    // border, which still belongs to tile 5.
    EXPECT_FALSE(DropAt(wide, TileCentre(5) + Engine::Vector3(5.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(manager->IsQueuedForDestruction(wide));

    TileAt(13)->SetIsLocked(true);
    GridObject* onLock = Piece("OnLock");
    EXPECT_FALSE(DropAt(onLock, TileCentre(13)));

    // The rock can be neither destroyed nor replaced by the drop, so the dropped piece is the one
    // that is queued and the rock keeps its tile.
    Indestructible("Rock", TileAt(17));
    GridObject* onRock = Piece("OnRock");
    EXPECT_FALSE(DropAt(onRock, TileCentre(17)));
    EXPECT_EQ(TileAt(17)->SnappingGridObject()->gameObject()->name(), "Rock");

    // Tile 19 is free and unlocked: it is the placement style alone that makes this drop fail.
    GridObject* selfDestruct = Piece("Bomb", 1, 1, nullptr, GridObject::ePlacementStyle::SELF_DESTRUCT_ON_PLACEMENT);
    EXPECT_FALSE(DropAt(selfDestruct, TileCentre(19)));

    std::vector<std::string> reasons;
    // The list also holds registrations. rfind from position 0 can match only at the front, so
    // this keeps just the entries that start with "deleted".
    for (const auto& e : events)
        if (e.rfind("deleted", 0) == 0) reasons.push_back(e);
    // No late update has run, so the reasons are announced when a drop fails and not when the
    // piece goes. The locked tile, the rock and the self-destructing piece share one reason; only
    // the first drop is outside the grid.
    EXPECT_EQ(reasons, (std::vector<std::string>{"deleted OUTSIDE_GRID", "deleted LOCKED_GRID_OBJECT",
                                                 "deleted LOCKED_GRID_OBJECT", "deleted LOCKED_GRID_OBJECT"}));
}

TEST_F(GridObjectManagerTest, ADropOverAReplaceablePieceAnnouncesThenDeletesIt) {
    GridObject* old = Piece("Old", 1, 1, TileAt(8));
    const Engine::Ref<GridObject> oldRef(old);
    GridObject* placed = Piece("New");
    // Drops the registrations of both pieces, so the list holds only what the drop itself causes.
    events.clear();
    EXPECT_TRUE(DropAt(placed, TileCentre(8)));
    // The replacement is announced while the old piece is still alive and registered, because
    // listeners read both objects from the event.
    EXPECT_EQ(events, (std::vector<std::string>{"replaced Old by New", "unregistered Old"}));
    EXPECT_EQ(TileAt(8)->SnappingGridObject(), placed);
    Frame();
    EXPECT_EQ(oldRef.get(), nullptr);

    GridObject* keep = Piece("Keep", 1, 1, TileAt(9));
    // The same drop with this one flag changed: the occupant keeps its tile and the new piece is
    // turned away.
    keep->Attributes().SetIsReplaceable(false);
    EXPECT_FALSE(DropAt(Piece("Other"), TileCentre(9)));
    EXPECT_EQ(TileAt(9)->SnappingGridObject(), keep);
}

TEST_F(GridObjectManagerTest, TheOldestDecorationsGoBeyondTheTierMaximum) {
    // Makes a free-form piece that stands at a tile without taking it as a snapping piece does.
    // The overlap component is added before it is attached. A reference is returned because the
    // trim may destroy the piece.
    auto decoration = [this](const std::string& name, int tile) {
        GridObject* tree = Piece(name, 1, 1, nullptr, GridObject::ePlacementStyle::FREE_FORM);
        tree->AddGridObjectComponent(tree->gameObject()->AddComponent<OverlapDetection>(), true, false);
        tree->transform()->setPosition(TileCentre(tile));
        tree->AttachFreeform(TileAt(tile));
        return Engine::Ref<GridObject>(tree);
    };
    // A negative maximum switches the trim off, so all four trees stay.
    TierManager::SetMaxDecorations(-1);
    std::vector<Engine::Ref<GridObject>> trees;
    for (int i = 0; i < 4; ++i) trees.push_back(decoration("Tree" + std::to_string(i), 1 + i));
    GridObjectPlacement::ClampMaxDecorations(manager->FreeformGridObjects());
    EXPECT_EQ(manager->FreeformGridObjects().size(), 4u) << "no maximum";

    TierManager::SetMaxDecorations(3);
    // Four trees against a maximum of 3 leave one too many, and Tree0 was made and placed first.
    GridObjectPlacement::ClampMaxDecorations(manager->FreeformGridObjects());
    Frame();
    EXPECT_EQ(trees[0].get(), nullptr) << "the oldest goes";
    for (int i = 1; i < 4; ++i) EXPECT_NE(trees[static_cast<std::size_t>(i)].get(), nullptr);

    // A decoration over track is refused; one over other decorations is not.
    GridObject* onTrack = decoration("OnTrack", 10).get();
    // The overlap is set by hand, so the rule is tested without real track or a physics step.
    onTrack->GetGridObjectComponent<OverlapDetection>()->SetHasTrackOverlap(true);
    EXPECT_FALSE(GridObjectPlacement::CanPlaceFreeFormObject(onTrack));
}

TEST_F(GridObjectManagerTest, AnIndestructiblePieceThatCannotGoBackTriesTheMiddleOnceThenStays) {
    const Engine::Vector3 middle = grid->GridMiddlePoint();
    // Looked up through the handler, so the test does not depend on the number of the middle tile.
    Tile* middleTile = handler->GetTileFromWorldPosition(middle);
    ASSERT_NE(middleTile, nullptr);

    // Never placed and dropped outside: put at the grid's middle point.
    GridObject* fresh = Indestructible("Fresh");
    EXPECT_FALSE(DropAt(fresh, {-50.0f, 0.0f, -50.0f}));
    // The failed drop only queues the piece; it is this late update that finds no earlier place
    // for it and uses the middle.
    manager->LateUpdateManager(0.0f);
    EXPECT_EQ(middleTile->SnappingGridObject(), fresh);

    // Its last place taken by an unreplaceable piece: the middle is tried next.
    GridObject* start = Indestructible("Start", TileAt(1));
    // With true even an indestructible piece is destroyed, which frees the middle tile for the
    // next step. The pointer must not be used after this.
    GridObjectPlacement::TryDestroyGridObject(fresh, true);
    GridObject* blocker = Piece("Blocker");
    // The piece remembers tile 1 after it lets go of it, so the blocker can take the tile and
    // stand in the way of the return.
    start->DetachFromGrid();
    blocker->AttachToTile(TileAt(1), false);
    blocker->Attributes().SetIsReplaceable(false);
    start->transform()->setPosition({-50.0f, 0.0f, -50.0f});
    // False means that the piece was not destroyed; it has still been moved to the middle tile.
    EXPECT_FALSE(GridObjectPlacement::TryDestroyGridObject(start, false));
    EXPECT_EQ(middleTile->SnappingGridObject(), start);

    // Both taken: it stays where it is, with a warning, and is not queued again.
    start->DetachFromGrid();
    GridObject* middleBlocker = Piece("MiddleBlocker", 1, 1, middleTile);
    middleBlocker->Attributes().SetIsReplaceable(false);
    start->transform()->setPosition({-50.0f, 0.0f, -50.0f});
    // Opened only now, so the warning must come from the call below and not from the steps before.
    Engine::ScopedLogCapture log;
    EXPECT_FALSE(GridObjectPlacement::TryDestroyGridObject(start, false));
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "could not be put back"));
    // A piece put back in the queue would fail again in each late update, since neither tile
    // becomes free by itself.
    EXPECT_FALSE(manager->IsQueuedForDestruction(start));
    EXPECT_FALSE(start->IsAttachedToGrid());
}

}  // namespace
