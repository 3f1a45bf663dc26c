// The placement feedback of a held piece: its colour rule, the tiles it
// tints over free and taken ground, the jump arrows it draws to and from the
// pieces on the grid (one per jump, by priority, only within range), the
// idle arrows of the race path on their 8 s / 3 s cycle, and the marker at
// the race path's free end.
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/builder/BuilderTypes.h"
#include "game/builder/GridHint.h"
#include "game/builder/hints/GridJumpHintsHandler.h"
#include "game/builder/hints/JumpDirectionHint.h"
#include "game/builder/hints/JumpHint.h"
#include "game/builder/hints/PathDirectionHint.h"
#include "game/builder/hints/TileGridHint.h"
#include "game/builder/hints/TileGridHintManager.h"
#include "game/grid/GridManager.h"
#include "game/grid/Tile.h"
#include "game/tracks/collision/CollisionManager.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;
using Engine::Color;

// Eight colours told apart by their red channel.
const Color kValidPlacement{0.1f, 0, 0, 1}, kInvalidPlacement{0.2f, 0, 0, 1}, kValidJumpTile{0.3f, 0, 0, 1},
    kBounceJumpTile{0.4f, 0, 0, 1}, kInvalidJumpTile{0.5f, 0, 0, 1}, kValidJumpArrow{0.6f, 0, 0, 1},
    kBounceJumpArrow{0.7f, 0, 0, 1}, kInvalidJumpArrow{0.8f, 0, 0, 1};

// A brace list of four numbers becomes a JSON array in the order red, green, blue, alpha. Widening
// a float to the double JSON stores loses nothing, so the tests can compare colours for equality.
nlohmann::json ColorJson(Color c) { return {c.r, c.g, c.b, c.a}; }

// Builds the grid hint with a known colour for each outcome, so that a tint or arrow read back
// from its material tells which rule produced it. Tests place or hold pieces, call the hint, and
// then read the pools through the helpers below.
class GridHintTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        RegisterBuilderTypes();
        GridManager::Instance();
        RacingServices::Set(std::make_shared<CollisionManager>());
    }

    void TearDown() override {
        // Not every test makes a grid hint, so it may be null. It is cleaned up before the
        // services are cleared, because it is registered as one itself and may need others while
        // it shuts down.
        if (hint != nullptr) hint->CleanUp();
        RacingServices::Clear();
        RoadPieceTest::TearDown();
    }

    /// The grid hint as the builder scene holds it, with its pools and the eight colours.
    void MakeHint(bool withPathDirection = false) {
        nlohmann::json fields = {
            {"m_TileGridHintManager", {{"ref", "Tiles"}, {"component", "Tamsel.Racing.TileGridHintManager"}}},
            {"m_GridJumpHintsHandler", {{"ref", "Jumps"}, {"component", "Tamsel.Racing.GridJumpHintsHandler"}}},
            {"m_ValidTrackPlacementColor", ColorJson(kValidPlacement)},
            {"m_InvalidTrackPlacementColor", ColorJson(kInvalidPlacement)},
            {"m_ValidJumpTileColor", ColorJson(kValidJumpTile)},
            {"m_ValidWithBounceJumpTileColor", ColorJson(kBounceJumpTile)},
            {"m_InvalidJumpTileColor", ColorJson(kInvalidJumpTile)},
            {"m_ValidJumpArrowColor", ColorJson(kValidJumpArrow)},
            {"m_ValidWithBounceJumpArrowColor", ColorJson(kBounceJumpArrow)},
            {"m_InvalidJumpArrowColor", ColorJson(kInvalidJumpArrow)}};
        // The explicit array call fixes the type of the outer list, so the optional third child
        // below can be appended with push_back.
        nlohmann::json children = nlohmann::json::array(
            {{{"name", "Tiles"},
              {"components",
               {{{"type", "Tamsel.Racing.TileGridHintManager"},
                 {"fields", {{"m_TileGridHintAsset", "Templates/Builder/Hints/TileGridHint"}}}}}}},
             {{"name", "Jumps"},
              {"components",
               {{{"type", "Tamsel.Racing.GridJumpHintsHandler"},
                 {"fields", {{"m_JumpHintAsset", "Templates/Builder/Hints/JumpHint"}}}}}}}});
        // Both visuals start inactive. One that is active later has been switched on by the hint
        // and was not simply left that way by the template.
        if (withPathDirection) {
            fields["m_PathDirectionHint"] = {{"ref", "Direction"}, {"component", "Tamsel.Racing.PathDirectionHint"}};
            children.push_back(
                {{"name", "Direction"},
                 {"components",
                  {{{"type", "Tamsel.Racing.PathDirectionHint"},
                    {"fields",
                     {{"m_ArrowVisual", {{"ref", "Direction/Arrow"}}},
                      {"m_LandingVisual", {{"ref", "Direction/Landing"}}}}}}}},
                 {"children", {{{"name", "Arrow"}, {"active", false}}, {{"name", "Landing"}, {"active", false}}}}});
        }
        const nlohmann::json document = {{"name", "GridHint"},
                                         {"components", {{{"type", "Tamsel.Racing.GridHint"}, {"fields", fields}}}},
                                         {"children", children}};
        hintTemplate = Engine::Content::BuildTemplate(document, "GridHintTest");
        ASSERT_NE(hintTemplate, nullptr);
        hint = Engine::Instantiate(hintTemplate.get())->GetComponent<GridHint>();
        ASSERT_NE(hint, nullptr);
        // Registered before Initialize, so that code reached from there can already look the hint
        // up.
        RacingServices::Set(hint);
        hint->Initialize();
    }

    /// Moves the held object so that its centre stands at the point.
    static void Hold(GridObject* held, Vector3 at) { held->GridAnchor()->setPosition(at); }

    // The pools keep arrows that are hidden for later use, so the size of a pool says nothing
    // about what the player sees. Empty entries are skipped and only activated arrows count.
    std::vector<JumpHint*> ShownArrows(const std::vector<Engine::Ref<JumpHint>>& pool) const {
        std::vector<JumpHint*> shown;
        for (const auto& arrow : pool)
            if (arrow.get() != nullptr && arrow->IsActivated()) shown.push_back(arrow.get());
        return shown;
    }
    std::vector<JumpHint*> DraggedArrows() const {
        // The handler has two pools: this one for the jumps of the held piece, the other for the
        // idle display of jumps between pieces already on the grid.
        return ShownArrows(hint->GetGridJumpHintsHandler()->DraggedObjectJumpHints());
    }
    std::vector<JumpHint*> IdleArrows() const {
        return ShownArrows(hint->GetGridJumpHintsHandler()->OnGridObjectJumpHints());
    }
    /// The colour of the highlight over the tile; none when it has none.
    std::optional<Color> TintOf(const Tile* tile) const {
        // The highlights are pooled too, and a hidden one may still name the tile it last covered,
        // so both its state and its tile index have to match. The colour comes from the
        // highlight's own copy of the material.
        for (const auto& highlight : hint->GetTileGridHintManager()->TileGridHints())
            if (highlight->IsActivated() && highlight->AssociatedTileIndex() == tile->TileIndex())
                return highlight->DuplicatedMaterial()->GetColor("_Color");
        return std::nullopt;
    }
    // The column comes first, then the row. The lookup goes through the world position, so it
    // returns null for a cell off the grid if the grid has no tile there.
    Tile* TileOf(int column, int row) const { return handler->GetTileFromWorldPosition(TileAtCell(column, row)); }

    std::unique_ptr<Engine::GameObject> hintTemplate;
    GridHint* hint = nullptr;
};

TEST_F(GridHintTest, TheColourRuleSortsLengthsIntoRangeAndBounce) {
    MakeGrid(2, 2);
    MakeHint();
    // Lengths are in world units with ten to a tile, while the ranges are in tiles: a length of 50
    // is 5 tiles, above the maximum of 4 but within the extended 6, and so gets the bounce colour.
    struct Case {
        float length;
        bool isJump;
        int min, max, maxWithExtension;
        bool isCurve, isValid;
        Color expected;
        const char* what;
    };
    // Both maxima are inclusive: 40 is 4 tiles and still a normal jump, and 60 is 6 tiles and
    // still a bounce. Outside the range, 10 (1 tile, below 2) and 70 (7 tiles, above 6) are
    // invalid. isCurve picks the arrow colours over the tile colours, but only for jumps: the
    // taken placement has it set and still gets the placement colour.
    for (const Case& c : {
             Case{10, false, 0, 0, 0, false, true, kValidPlacement, "free placement"},
             Case{10, false, 0, 0, 0, true, false, kInvalidPlacement, "taken placement"},
             Case{30, false, 1, 2, 4, false, true, kBounceJumpTile, "a valid group longer than its maximum"},
             Case{30, true, 2, 4, 4, false, true, kValidJumpTile, "gap tiles in range"},
             Case{30, true, 2, 4, 4, true, true, kValidJumpArrow, "arrow in range"},
             Case{50, true, 2, 4, 6, false, true, kBounceJumpTile, "gap tiles reached only with the extension"},
             Case{60, true, 2, 4, 6, true, true, kBounceJumpArrow, "arrow at the extended maximum"},
             Case{40, true, 2, 4, 6, true, true, kValidJumpArrow, "exactly the normal maximum is no bounce"},
             Case{10, true, 2, 4, 6, false, true, kInvalidJumpTile, "gap tiles short of the minimum"},
             Case{70, true, 2, 4, 6, true, true, kInvalidJumpArrow, "arrow beyond the extended maximum"},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(hint->GetHintColor(c.length, c.isJump, c.min, c.max, c.maxWithExtension, c.isCurve, c.isValid),
                  c.expected);
    }
}

TEST_F(GridHintTest, AHeldPieceTintsFreeTilesValidTakenOnesInvalidAndNothingItCannotTake) {
    MakeGrid(4, 3);
    MakeHint();
    GridObject* held = MakePiece("Held", 1, 1);
    held->Initialize(nullptr, false);
    made.emplace_back(held);

    Hold(held, TileAtCell(1, 1));
    hint->HandleHint(held);
    // The records describe groups of tiles, not single ones. A free tile under a piece of one by
    // one makes one group with one tile.
    ASSERT_EQ(hint->TileGridHintInfos().size(), 1u);
    EXPECT_TRUE(hint->TileGridHintInfos()[0].IsValid);
    EXPECT_EQ(TintOf(TileOf(1, 1)), kValidPlacement);
    EXPECT_EQ(hint->GetTileGridHintManager()->TilesWithHints().size(), 1u);

    GridObject* occupant = MakePiece("Occupant", 2, 1);
    occupant->Initialize(nullptr, false);
    made.emplace_back(occupant);
    occupant->AttachToTile(TileOf(2, 2), false);
    // The piece has to cover two tiles for the checks below to tell one record from one tinted
    // tile.
    ASSERT_EQ(occupant->AssociatedTiles().size(), 2u);
    Tile* taken = occupant->AssociatedTiles()[0].get();
    Hold(held, taken->transform()->position());
    hint->HandleHint(held);
    // Still a single record, although the held piece covers one tile only: the group is the whole
    // occupant, and both of its tiles are tinted.
    ASSERT_EQ(hint->TileGridHintInfos().size(), 1u);
    EXPECT_FALSE(hint->TileGridHintInfos()[0].IsValid);
    for (const auto& tile : occupant->AssociatedTiles()) EXPECT_EQ(TintOf(tile.get()), kInvalidPlacement);
    EXPECT_FALSE(TintOf(TileOf(1, 1)).has_value()) << "the last refresh replaced the first";

    // The rows build on each other: the tile locked in one stays locked in the next. Each points
    // at a place of its own, so the earlier changes do not decide the later results.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        Vector3 at;
    };
    for (const Case& c : {
             Case{"off the grid", [] {}, TileAtCell(-1, 0)},
             Case{"a locked tile", [&] { TileOf(0, 0)->SetIsLocked(true); }, TileAtCell(0, 0)},
             Case{"an indestructible occupant", [&] { occupant->Attributes().SetIsDestructible(false); },
                  taken->transform()->position()},
         }) {
        SCOPED_TRACE(c.what);
        c.arrange();
        Hold(held, c.at);
        hint->HandleHint(held);
        // The invalid tint of the occupant was still showing when the first row ran, so the empty
        // lists also prove that a refusal clears the last highlights and does not leave them
        // standing.
        EXPECT_TRUE(hint->TileGridHintInfos().empty());
        EXPECT_TRUE(hint->GetTileGridHintManager()->TilesWithHints().empty());
    }

    hint->SetDisableAutomaticHints(true);
    // This tile got a valid tint at the start of the test, so only the switch can be the reason
    // that it gets none now.
    Hold(held, TileAtCell(1, 1));
    hint->HandleHint(held);
    EXPECT_TRUE(hint->GetTileGridHintManager()->TilesWithHints().empty()) << "automatic hints are off";
}

/// A ramp (range 2..4, its end facing +z) held on row 1 of a column, in front of landing pieces.
class GridHintJumpTest : public GridHintTest {
protected:
    void MakeColumn(int rows) {
        MakeGrid(1, rows);
        MakeHint();
        SetValidRacePath({});  // the race's gravity
        ramp = MakeRoadPiece("1x1_Jump");
        ASSERT_NE(ramp, nullptr);
        // The ramp is only moved here and not attached to a tile, so the hint treats it as the
        // piece in the player's hand.
        Hold(ramp->OwnerGridObject(), TileAtCell(0, 1));
    }
    TrackPieceComponent* ramp = nullptr;
};

TEST_F(GridHintJumpTest, AJumpWithinRangeGetsOneArrowAndAGapTintWhichGoBeyondTheExtendedRange) {
    MakeColumn(10);
    // Rows 2, 3 and 4 lie between the ramp on row 1 and the landing on row 5. A gap of three tiles
    // is within 2..4 without the extension, hence the plain valid colours.
    TrackPieceComponent* landing = Place("1x1_JumpLanding", 0, 5);
    ASSERT_NE(landing, nullptr);
    hint->HandleHint(ramp->OwnerGridObject());
    ASSERT_EQ(hint->JumpData().size(), 1u);
    EXPECT_EQ(hint->JumpData()[0].Priority, GridHint::HintPriority::DRAGGED_OBJECT);
    const std::vector<JumpHint*> arrows = DraggedArrows();
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0]->HintColor(), kValidJumpArrow);
    EXPECT_EQ(TintOf(TileOf(0, 3)), kValidJumpTile) << "a tile flown over";
    EXPECT_GT(arrows[0]->DuplicatedMaterial()->GetFloat(JumpHint::SHADER_X_TILING_KEY), 1.0f)
        << "the arrow is stretched over the gap";

    // The near landing has to go first, or the ramp would still find a jump within its range.
    Remove(landing);
    Place("1x1_JumpLanding", 0, 8);  // one tile beyond the extended maximum
    hint->HandleHint(ramp->OwnerGridObject());
    // A jump out of reach is dropped altogether. It is not recorded and drawn in the invalid
    // colour, and the arrow and tints of the last refresh disappear with it.
    EXPECT_TRUE(hint->JumpData().empty());
    EXPECT_TRUE(DraggedArrows().empty());
    EXPECT_FALSE(TintOf(TileOf(0, 3)).has_value());
}

TEST_F(GridHintJumpTest, AJumpFoundFromBothSidesShowsOnceTheRacePathsLandingWinning) {
    MakeColumn(10);
    // A second ramp on the grid facing the held one: each jump lands on the other.
    TrackPieceComponent* facing = Place("1x1_Jump", 0, 5, 180.0f);
    ASSERT_NE(facing, nullptr);
    hint->HandleHint(ramp->OwnerGridObject());
    ASSERT_EQ(hint->JumpData().size(), 1u) << "the jump found from both sides is recorded once";
    EXPECT_EQ(DraggedArrows().size(), 1u);
    EXPECT_EQ(hint->JumpData()[0].Priority, GridHint::HintPriority::DRAGGED_OBJECT)
        << "the held piece's launch beats a landing from a ramp off the race path";

    // No piece moves here. Only the membership of the ramp on the grid changes, so the new
    // priority can come from nothing else.
    SetValidRacePath({facing});
    hint->HandleHint(ramp->OwnerGridObject());
    ASSERT_EQ(hint->JumpData().size(), 1u);
    EXPECT_EQ(hint->JumpData()[0].Priority, GridHint::HintPriority::VALID_PATH)
        << "a landing from a race-path ramp beats the held piece's launch";
}

TEST_F(GridHintJumpTest, TheRacePathsJumpsShowAfterEightSecondsForThreeFadeForOneAndRepeatEveryEleven) {
    MakeColumn(10);
    // The idle arrows belong to pieces standing on the grid, so the ramp is now attached to its
    // tile instead of being held over it.
    ramp->OwnerGridObject()->AttachToTile(TileOf(0, 1), false);
    TrackPieceComponent* landing = Place("1x1_JumpLanding", 0, 5);
    SetValidRacePath({ramp, landing});
    // Starts the cycle, so the times below count from here.
    hint->ProcessGameStarted();
    // until is the time on the running clock to advance to, not a duration, and shown tells
    // whether the arrow must be there at that moment.
    struct Step {
        float until;
        bool shown;
    };
    float now = 0.0f;
    // Quarter-second frames add up exactly.
    for (const Step& step : {Step{7.75f, false}, Step{8.25f, true}, Step{10.75f, true}, Step{11.5f, true},
                             Step{12.25f, false}, Step{18.75f, false}, Step{19.25f, true}}) {
        while (now < step.until) {
            // The hint's own clock moves first, then the frame advances the animations it has
            // started, by the same amount.
            hint->UpdateGridHint(0.25f);
            Frame(0.25f);
            now += 0.25f;
        }
        SCOPED_TRACE(step.until);
        EXPECT_EQ(IdleArrows().size(), step.shown ? 1u : 0u);
    }
    ASSERT_EQ(IdleArrows().size(), 1u);
    // Red alone tells the eight colours apart, so the check does not depend on how far the fade
    // has changed the alpha.
    EXPECT_EQ(IdleArrows()[0]->HintColor().r, kValidJumpArrow.r);

    hint->SetDisableAutomaticHints(true);
    EXPECT_TRUE(IdleArrows().empty()) << "hidden at once";
    // 80 updates of 0.25 s are 20 s, more than a whole cycle of eleven, so a clock that was still
    // running would have shown the arrows again.
    for (int i = 0; i < 80; ++i) hint->UpdateGridHint(0.25f);
    EXPECT_TRUE(IdleArrows().empty()) << "and not back until the cycle restarts";
}

TEST_F(GridHintTest, TheRacePathsFreeEndGetsAnArrowOnAFreeTileAhead) {
    MakeGrid(1, 4);
    // A straight piece on row 1 is open at both ends, towards row 0 and row 2. The test does not
    // fix which of them the path treats as its free end and accepts either.
    SetValidRacePath({Place("1x1_Straight", 0, 1)});
    MakeHint(true);
    PathDirectionHint* direction = hint->GetPathDirectionHint();
    ASSERT_NE(direction, nullptr);
    direction->OnRaceValidated();
    ASSERT_TRUE(direction->ArrowVisual()->activeSelf());
    const Vector3 ahead = direction->ArrowVisual()->transform()->position();
    EXPECT_TRUE(handler->GetTileFromWorldPosition(ahead) == TileOf(0, 2) ||
                handler->GetTileFromWorldPosition(ahead) == TileOf(0, 0))
        << "on the tile past the open end";
    EXPECT_EQ(direction->CurrentHint(), direction->ArrowVisual());

    // The lock goes on the tile the arrow has just chosen. The arrow must then disappear and not
    // move to the tile at the other end, although that one is still free.
    handler->GetTileFromWorldPosition(ahead)->SetIsLocked(true);
    direction->OnRaceValidated();
    EXPECT_FALSE(direction->ArrowVisual()->activeSelf()) << "a locked tile ahead";
    direction->SetIsHintEnabled(false);
    EXPECT_EQ(direction->CurrentHint(), nullptr);
}

/// The path direction hint with a row of two arrows for jumps of variable length.
class JumpDirectionHintTest : public GridHintTest {
protected:
    // The pool holds two arrows, named A and B, each found as a child of the row. The fixture
    // keeps the template, and the caller gets the component of the copy.
    JumpDirectionHint* MakeRow() {
        const nlohmann::json arrow = {{"type", "Director"}};
        const nlohmann::json document = {
            {"name", "Row"},
            {"components",
             {{{"type", "Tamsel.Racing.JumpDirectionHint"},
               {"fields",
                {{"m_ArrowPool",
                  {{{"ref", "A"}, {"component", "Director"}}, {{"ref", "B"}, {"component", "Director"}}}}}}}}},
            {"children", {{{"name", "A"}, {"components", {arrow}}}, {{"name", "B"}, {"components", {arrow}}}}}};
        rowTemplate = Engine::Content::BuildTemplate(document, "JumpDirectionHintTest");
        return Engine::Instantiate(rowTemplate.get())->GetComponent<JumpDirectionHint>();
    }
    /// The rows ahead of the ramp's end that get an arrow.
    std::vector<int> ArrowRows(const JumpDirectionHint* row) const {
        std::vector<int> rows;
        // A tile is ten units long, so z divided by ten gives the row. Rounding absorbs small
        // errors in the position: 39.99 becomes 4, where a plain cast would cut it to 3.
        for (const Vector3& at : row->HintPositions()) rows.push_back(static_cast<int>(std::lround(at.z / 10.0f)));
        return rows;
    }
    std::unique_ptr<Engine::GameObject> rowTemplate;
};

TEST_F(JumpDirectionHintTest, AVariableJumpGetsAnArrowPerEmptyLandingTileUpToTheGridsEdgeOrABlockedArc) {
    ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));
    MakeGrid(1, 10);
    TrackPieceComponent* ramp = Place("1x1_Jump", 0, 1);
    ASSERT_NE(ramp, nullptr);
    // The end anchor is asked for below without naming a path, so the path has to be set first.
    // With the ramp as its only piece, the jump is what lies past its end.
    SetValidRacePath({ramp});
    JumpDirectionHint* row = MakeRow();
    ASSERT_NE(row, nullptr);
    const auto* anchor = PathDirectionHint::GetEndConnectingAnchor();
    ASSERT_NE(anchor, nullptr);
    auto* collisions = RacingServices::Get<CollisionManager>();
    const float gravity = RacingServices::Get<RaceConfigurationManager>()->Gravity();

    ASSERT_TRUE(row->OnRaceValidated(anchor, gravity, collisions)) << "a jump of 2 to 4 tiles is the row's";
    const std::vector<int> open = ArrowRows(row);
    ASSERT_FALSE(open.empty());
    // The ramp stands on row 1 and clears at least 2 tiles, rows 2 and 3, so row 4 is the first it
    // can land on: 1 + 2 + 1.
    EXPECT_EQ(open.front(), 4) << "from the minimum plus one";
    const Engine::Tweening::Sequence running = row->ArrowTweenSequence();
    // Called again with the same anchor. A restarted animation would make the arrows jump each
    // time the race is validated, so the running sequence has to be the very same one.
    EXPECT_TRUE(row->OnRaceValidated(anchor, gravity, collisions));
    EXPECT_TRUE(row->ArrowTweenSequence() == running) << "the same end keeps its animation";

    Engine::GameObject* wall = Engine::Instantiate(Engine::Content::LoadTemplate("Templates/TrackPieces/1x1_Wall"));
    auto* blocker = wall->GetComponent<GridObject>();
    blocker->Initialize(nullptr, false);
    made.emplace_back(blocker);
    // Row 4 is the first landing tile found above, so blocking it takes away the start of the row,
    // and the tiles behind it do not get arrows either.
    blocker->AttachToTile(TileOf(0, 4), false);
    // Still true with no arrow left: the result says that this jump is the row's to handle, not
    // that there is something to show.
    EXPECT_TRUE(row->OnRaceValidated(anchor, gravity, collisions));
    EXPECT_TRUE(ArrowRows(row).empty()) << "a wall on the first landing tile blocks the arc beyond it"
                                        << ::testing::PrintToString(ArrowRows(row));
    // With no positions left, the animation must end too and not go on running over hidden arrows.
    EXPECT_FALSE(row->IsAnimating());
}

}  // namespace
