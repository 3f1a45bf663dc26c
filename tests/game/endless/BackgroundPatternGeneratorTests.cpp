// The endless roadside: the biome switch window and its never-the-same
// draw, a single biome, the first switch after a restart, the queued
// terrain switch at the piece's start anchor, the column-major placement on
// the left and right anchors, used-mark cycling of the patterns, the editor
// dictionaries' rebuild rules, the shipped biomes, and the moving props.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "framework/content/assets/AssetTypes.h"
#include "game/endless/BackgroundAnchors.h"
#include "game/endless/BackgroundMovingVehicle.h"
#include "game/endless/BackgroundPatternGenerator.h"
#include "game/endless/BiomeTileObject.h"
#include "game/endless/EndlessTypes.h"
#include "game/endless/ObjectData.h"
#include "game/grid/GridObject.h"
#include "game/rendering/RenderingTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Engine::Vector3;
using BgTile = eBackgroundTileType;

// Exercises the roadside generator from the biome draw down to single tiles, mostly on small
// biomes built in code. Biome makes a 3 x 2 pattern with one empty cell, UseBiomes hands such
// biomes to the generator, and Piece makes a track piece with named anchors to hang tiles on.
// Biomes must be set before Initialize, and tests that place tiles run some frames first so that
// the pools can load. The pattern dictionaries, the shipped template and the moving prop are
// tested directly, without the fixture's generator.
class BackgroundTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The types are registered before any test loads a template or pooled asset that uses
        // them.
        RegisterRenderingTypes();
        Tamsel::Assets::RegisterAssetTypes();
        RegisterEndlessTypes();
        generator = Engine::GameObject::Create("Backgrounds")->AddComponent<BackgroundPatternGenerator>();
    }
    void TearDown() override {
        // Pieces go first, then the generator, and both before the engine fixture takes the scene
        // down.
        for (GridObject* piece : pieces) piece->CleanUp();
        generator->CleanUp();
        EngineTest::TearDown();
    }
    /// A biome whose building tiles take the one catalog key, with a 3 x 2 pattern for "TestPiece".
    static std::shared_ptr<BiomeTileObject> Biome(eBiome type, bool withVisuals) {
        auto biome = Engine::DataAsset::CreateInstance<BiomeTileObject>();
        biome->m_BiomeType = type;
        auto track = Engine::DataAsset::CreateInstance<TrackBGTileObject>();
        track->m_GridWidth = 3;
        track->m_GridHeight = 2;
        // Random rotation is off, so the placement does not vary from run to run.
        track->m_AllowRandomRotation = false;
        BackgroundPattern pattern;
        pattern.m_BiomeType = type;
        // Cells are listed row by row, so the index is row x 3 + column. The empty cell at index 4
        // is row 1, column 1, which leaves five buildings.
        pattern.m_Tiles = {BgTile::BUILDING_1X1, BgTile::BUILDING_1X1, BgTile::BUILDING_1X1,  // row 0
                           BgTile::BUILDING_1X1, BgTile::NONE,         BgTile::BUILDING_1X1};
        track->m_Patterns.Set(type, {pattern});
        biome->m_Tracks.Set("TestPiece", track);
        // Without visuals there are no keys to load, which is enough for the tests that only count
        // biome switches.
        if (!withVisuals) return biome;
        BackgroundVisuals visuals;
        visuals.m_TileType = BgTile::BUILDING_1X1;
        // Five objects are just what the five building cells of one piece need.
        visuals.m_PooledAmount = 5;
        visuals.m_TileVisualKeys = {"EndlessCityBuilding1x1"};
        biome->m_Visuals.Set(BgTile::BUILDING_1X1, visuals);
        return biome;
    }
    void UseBiomes(std::initializer_list<eBiome> types, bool withVisuals = true) {
        for (eBiome type : types) generator->m_Biomes.Set(type, Biome(type, withVisuals));
    }
    /// A piece named "TestPiece" with two rows of anchors on each side.
    GridObject* Piece(bool withAnchors = true) {
        auto* root = Engine::GameObject::Create("TestPiece");
        // Kept inactive until the item id is set, so that the grid object wakes with it. The id
        // matches the track key that Biome stores its pattern under.
        root->SetActive(false);
        auto* piece = root->AddComponent<GridObject>();
        piece->SetItemIDValue("TestPiece");
        root->SetActive(true);
        pieces.push_back(piece);
        if (!withAnchors) return piece;
        auto* anchors = root->AddComponent<BackgroundAnchors>();
        // The anchors are named L0, L1, R0 and R1 by side and row, and the placement test counts
        // tiles by these names.
        for (const char* side : {"L", "R"})
            for (int row = 0; row < 2; ++row) {
                auto* anchor = Engine::GameObject::Create(side + std::to_string(row), root->transform());
                (side[0] == 'L' ? anchors->m_LeftAnchors : anchors->m_RightAnchors).emplace_back(anchor->transform());
            }
        return piece;
    }
    /// Dressed pieces until the biome changes; 0 when it never does within `limit`.
    int PiecesUntilSwitch(int limit) {
        // A switch is seen as a change from this biome, so a draw of the same biome again would go
        // unnoticed and be counted into a longer stretch.
        const eBiome start = generator->CurrentBiome();
        for (int piece = 1; piece <= limit; ++piece) {
            generator->SetupNextBiome(nullptr);
            if (generator->CurrentBiome() != start) return piece;
        }
        return 0;
    }

    BackgroundPatternGenerator* generator = nullptr;
    std::vector<GridObject*> pieces;
    bool loaded = false;
};

// The first stretch is one piece longer than the later ones: 6 to 10 against 5 to 9. Checking the
// limits alone would pass if one number came up every time, so the set collected over 200 seeds
// must hold all five values.
TEST_F(BackgroundTest, TheBiomeSwitchesAtTheSixthToTenthPieceAndNeverToTheSameBiome) {
    UseBiomes({eBiome::CITY, eBiome::JUNGLE, eBiome::OCEAN}, false);
    std::set<int> firstSwitches;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        // Seeded before Initialize, so that a failing run can be repeated from the seed in its
        // message.
        Engine::Random::InitState(seed);
        // The same generator is initialised again for each seed, so Initialize must start the
        // count afresh or the first window would shift.
        generator->Initialize([] {});
        const int first = PiecesUntilSwitch(20);
        ASSERT_GE(first, 6) << "seed " << seed;
        ASSERT_LE(first, 10) << "seed " << seed;
        firstSwitches.insert(first);
        for (int stretch = 0; stretch < 5; ++stretch) {
            const int next = PiecesUntilSwitch(20);
            ASSERT_GE(next, 5) << "each biome covers 5 to 9 pieces";
            ASSERT_LE(next, 9);
        }
    }
    EXPECT_EQ(firstSwitches, (std::set<int>{6, 7, 8, 9, 10}));
}

TEST_F(BackgroundTest, WithASingleBiomeTheSwitchKeepsIt) {
    UseBiomes({eBiome::CITY}, false);
    generator->Initialize([] {});
    // Thirty pieces is three times the longest window, so a switch to another biome would have
    // shown.
    EXPECT_EQ(PiecesUntilSwitch(30), 0);
    EXPECT_EQ(generator->CurrentBiome(), eBiome::CITY);
}

TEST_F(BackgroundTest, AWidthThreeGridHangsColumnZeroLeftAndTheRestRightOnTheRowsAnchor) {
    UseBiomes({eBiome::CITY, eBiome::JUNGLE});
    generator->Initialize([this] { loaded = true; });
    // Loading the pools takes frames; the callback sets the flag when they are ready.
    Frames(3);
    ASSERT_TRUE(loaded);
    GridObject* piece = Piece();
    std::vector<ObjectData*> assets;
    generator->GeneratePattern(piece, assets, -1);
    ASSERT_EQ(assets.size(), 5u) << "five building tiles, one empty cell";
    const auto* anchors = piece->gameObject()->GetComponent<BackgroundAnchors>();
    // Row 0 puts column 0 on L0 and columns 1 and 2 on R0. Row 1 has its middle cell empty, so L1
    // and R1 get one tile each.
    std::map<std::string, int> byAnchor;
    for (ObjectData* data : assets) {
        EXPECT_TRUE(data->Object()->activeSelf());
        EXPECT_EQ(data->Object()->transform()->localPosition(), Vector3::zero);
        ++byAnchor[data->Object()->transform()->parent()->gameObject()->name()];
    }
    EXPECT_EQ(byAnchor, (std::map<std::string, int>{{"L0", 1}, {"L1", 1}, {"R0", 2}, {"R1", 1}}))
        << "columns 1 and 2 of a row share its right anchor; the empty cell stays empty";
    EXPECT_EQ(anchors->LeftAnchors().size(), 2u);

    for (ObjectData* data : assets) generator->ReturnToPool(data);
    // Checked in a second loop, after all are returned: each tile is hidden and hangs under the
    // generator again, so it no longer depends on the piece.
    for (ObjectData* data : assets) {
        EXPECT_FALSE(data->Object()->activeSelf());
        EXPECT_EQ(data->Object()->transform()->parent(), generator->transform());
    }
    EXPECT_TRUE(generator->PoolLoader()->Pools().front()->UnavailableObjects().empty());
}

TEST_F(BackgroundTest, APieceWithoutAnchorsStaysBareAndIsNotCounted) {
    // The capture must exist before GeneratePattern logs its error.
    Engine::ScopedLogCapture log;
    UseBiomes({eBiome::CITY, eBiome::JUNGLE});
    generator->Initialize([] {});
    std::vector<ObjectData*> assets;
    generator->GeneratePattern(Piece(false), assets, -1);
    EXPECT_TRUE(assets.empty());
    // Since a bare piece is not counted, it does not bring the next biome switch nearer.
    EXPECT_EQ(generator->Count(), 0);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Missing BackgroundAnchors on GridObject root for TestPiece"));
}

TEST_F(BackgroundTest, AfterARestartTheFirstDressedPieceSwitchesAwayFromCity) {
    UseBiomes({eBiome::CITY, eBiome::JUNGLE});
    generator->Initialize([] {});
    Frames(3);
    generator->PrepareRestart();
    EXPECT_EQ(generator->CurrentBiome(), eBiome::CITY);
    std::vector<ObjectData*> assets;
    // No frames run after PrepareRestart, so the tiles must be available without waiting for a
    // load. The switch also comes with this first piece and not after the usual six or more, and
    // with two biomes JUNGLE is the only other choice.
    generator->GeneratePattern(Piece(), assets, -1);
    EXPECT_EQ(generator->CurrentBiome(), eBiome::JUNGLE);
    EXPECT_EQ(assets.size(), 5u) << "the rebuilt pools serve at once";
}

TEST_F(BackgroundTest, EachPatternOfATrackIsUsedOnceBeforeAnyRepeats) {
    BiomeToPatternDictionary patterns;
    std::vector<BackgroundPattern> list(3);
    // Each pattern holds one tile with its own value, 1 to 3, so the first tile tells which
    // pattern was drawn.
    for (int i = 0; i < 3; ++i) list[i].m_Tiles = {static_cast<BgTile>(i + 1)};
    patterns.Set(eBiome::CITY, list);
    // Several rounds show that the used marks are cleared once all three patterns have been drawn.
    for (int round = 0; round < 4; ++round) {
        std::set<BgTile> seen;
        for (int i = 0; i < 3; ++i) seen.insert(patterns.GetRandomAvailablePattern(eBiome::CITY)->front());
        EXPECT_EQ(seen.size(), 3u) << "round " << round;
    }
    EXPECT_EQ(patterns.GetRandomAvailablePattern(eBiome::OCEAN), nullptr);
    // A biome with an empty list must give null just like one that was never set.
    patterns.Set(eBiome::OCEAN, {});
    EXPECT_EQ(patterns.GetRandomAvailablePattern(eBiome::OCEAN), nullptr);
    EXPECT_FALSE(patterns.AreAllBiomesSetup());
}

TEST_F(BackgroundTest, StoredDictionariesMoveRepeatedKeysAside) {
    BiomeToPatternDictionary byBiome;
    // Only the next number is tried for a repeated key, and a pair that finds it taken is dropped:
    // four pairs go in and three keys come out.
    byBiome.StoredPairs() = {{eBiome::CITY, {}}, {eBiome::CITY, {}}, {eBiome::OCEAN, {}}, {eBiome::JUNGLE, {}}};
    byBiome.OnAfterDeserialize();
    EXPECT_EQ(byBiome.Keys(), (std::vector<eBiome>{eBiome::CITY, eBiome::JUNGLE, eBiome::OCEAN}))
        << "the repeated CITY goes under JUNGLE's number; the later JUNGLE finds its next number taken too";
    TrackBackgroundPatternData byTrack;
    byTrack.StoredPairs() = {{"Piece", nullptr}, {"Piece", nullptr}};
    byTrack.OnAfterDeserialize();
    ASSERT_EQ(byTrack.Count(), 2);
    EXPECT_EQ(byTrack.Keys()[0], "Piece");
    // Text keys have no next number, so the repeat gets a GUID instead: 32 hex digits and 4
    // hyphens make 36 characters.
    EXPECT_EQ(byTrack.Keys()[1].size(), 36u) << "a new GUID text";
}

TEST_F(BackgroundTest, TheShippedBiomesDressTheFirstEndlessPieceOnBothSides) {
    // The template is read as loaded, without making a copy in the scene.
    const auto* shipped = Engine::Content::LoadTemplate("Templates/Endless/BackgroundGenerator");
    ASSERT_NE(shipped, nullptr);
    const auto* source = shipped->GetComponent<BackgroundPatternGenerator>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->m_Biomes.Keys(), (std::vector<eBiome>{eBiome::CITY, eBiome::JUNGLE}));
    for (eBiome type : source->m_Biomes.Keys()) {
        BiomeTileObject* biome = source->m_Biomes.Find(type);
        ASSERT_NE(biome, nullptr);
        EXPECT_NE(biome->TerrainTexture(), nullptr);
        bool rotate = false;
        int width = 0;
        int height = 0;
        const auto* tiles = biome->GetPattern("1x2_Straight_Endless", rotate, width, height, -1);
        ASSERT_NE(tiles, nullptr) << Engine::EnumToString(type);
        // The list must cover the whole grid, or a cell's index would run past its end.
        EXPECT_GE(static_cast<int>(tiles->size()), width * height);
        // A pattern that names a tile type without a visual key fails here.
        for (BgTile tile : *tiles) EXPECT_NE(biome->GetVisualKey(tile, rotate), nullptr) << Engine::EnumToString(type);
    }
}

TEST_F(BackgroundTest, AMovingPropSkipsAnUnsetAnchorAndSettlesAtAnyFrameRate) {
    auto* root = Engine::GameObject::Create("Street");
    auto* first = Engine::GameObject::Create("A", root->transform())->transform();
    auto* third = Engine::GameObject::Create("C", root->transform())->transform();
    first->setPosition({0, 0, 20});
    third->setPosition({20, 0, 20});
    auto* holder = Engine::GameObject::Create("Car");
    // Inactive until the anchors are set, because the prop should already have its first target
    // when it wakes.
    holder->SetActive(false);
    auto* car = holder->AddComponent<BackgroundMovingVehicle>();
    car->m_Anchors = {first, nullptr, third};
    holder->SetActive(true);
    ASSERT_EQ(car->TargetTransform(), first);
    std::vector<Engine::Transform*> visited;
    // The frame limit ends the loop if the prop never reaches its anchors.
    for (int frame = 0; frame < 200 && visited.size() < 3; ++frame) {
        Engine::Transform* before = car->TargetTransform();
        car->Step(1.0f / 20.0f);  // 20 fps: dt x speed is 2.5, capped to the whole distance
        // The target changes when an anchor is reached, so the previous target is the anchor just
        // visited.
        if (car->TargetTransform() != before) visited.push_back(before);
        EXPECT_LE(car->transform()->position().x, 20.0f + 1e-3f) << "never past an anchor";
    }
    // The unset middle anchor is passed over, and after the last one the round starts again at the
    // first.
    EXPECT_EQ(visited, (std::vector<Engine::Transform*>{first, third, first}));
}

}  // namespace
