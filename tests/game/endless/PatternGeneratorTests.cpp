// The endless lane props: the row-major tile grid, rows spread along real
// lane paths and turned to face the car, pickups and obstacles set up by
// kind, used-mark cycling, the remote overrides (remove, add, replace, an
// unknown piece) and a served document with short, unknown or
// out-of-range entries, and the shipped pattern book.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "framework/content/assets/AssetTypes.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/driving/VehicleCarTypes.h"
#include "game/endless/EndlessPickupCollider.h"
#include "game/endless/EndlessRunnerTrackSpawner.h"
#include "game/endless/EndlessTypes.h"
#include "game/endless/InteractableObjectData.h"
#include "game/endless/PatternGenerator.h"
#include "game/endless/TileObjectOverrides.h"
#include "game/endless/TileObjectOverridesConfiguration.h"
#include "game/grid/GridObject.h"
#include "game/rendering/RenderingTypes.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/vehicles/BaseObstacleTrigger.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Engine::Vector3;
using Difficulty = TileObject::ePatternDifficulty;
using Tile = TileObject::eTileType;
using Overrides = TileObjectOverridesConfiguration;

// Each test may change the authored book first and then calls Start, which has the generator build
// its own runtime patterns from it. Changes to the book belong before Start; what the generator
// made is read through RuntimePatterns, Easy or GridCell.
class PatternGeneratorTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRenderingTypes();
        Tamsel::Assets::RegisterAssetTypes();
        RegisterEndlessTypes();
        RegisterVehicleCarTypes();
        generator = Engine::GameObject::Create("Patterns")->AddComponent<PatternGenerator>();
        book = Engine::DataAsset::CreateInstance<TileObject>();
        book->m_GridWidth = 3;
        book->m_GridHeight = 2;
        // Four EASY patterns share the same six tiles, so only their names tell them apart. Read
        // with three lanes to a row, they give BASE_TILE, COIN, NONE in row 0 and NONE,
        // OBSTACLE_OIL_BARREL, NONE in row 1.
        TileObject::DifficultyPattern easy;
        easy.m_Name = Difficulty::EASY;
        for (const char* name : {"A", "B", "C", "D"})
            easy.m_DifficultyPattern.emplace_back(
                name, std::vector<Tile>{Tile::BASE_TILE, Tile::COIN, Tile::NONE, Tile::NONE, Tile::OBSTACLE_OIL_BARREL,
                                        Tile::NONE});
        // HARD is present but empty, ready for a test to add a pattern at index 0, while MEDIUM
        // has no entry at all. The two cases behave differently: an added HARD pattern is taken,
        // an added MEDIUM one is ignored.
        TileObject::DifficultyPattern hard;
        hard.m_Name = Difficulty::HARD;
        book->m_PatternSetup = {{"Piece", false, {easy, hard}}};
        book->m_Visuals = {{Tile::COIN, false, 4, {"EndlessCoin"}},
                           {Tile::POWER_UP_SHIELD, false, 2, {"EndlessShield"}},
                           {Tile::OBSTACLE_OIL_BARREL, false, 2, {"EndlessStaticObstacle"}},
                           {Tile::RAMP, false, 2, {"EndlessRamp"}},
                           {Tile::BOOST_PAD, false, 2, {"EndlessBoostPad"}}};
        generator->m_TileData = book;
    }
    void TearDown() override {
        // The piece exists only in tests that called RealPiece. It is cleaned up before the
        // generator and before the engine goes down.
        if (piece != nullptr) piece->CleanUp();
        generator->CleanUp();
        EngineTest::TearDown();
    }
    // Runs the generator's start to its end: Initialize reports through the callback once its
    // pools are filled, some frames later. It returns void because ASSERT_TRUE can only leave a
    // void function.
    void Start(const std::vector<Overrides::TrackPieceOverrideData>& overrides = {}) {
        generator->Initialize([this] { loaded = true; }, overrides);
        Frames(3);
        ASSERT_TRUE(loaded);
    }
    // The generator's own copy of the EASY list, not the book's. It exists only after Start, and
    // the indices follow the book's order: the one piece first, EASY before HARD.
    std::vector<TileObject::TrackPiecePattern>& Easy() {
        return generator->RuntimePatterns()[0].m_TracksPatterns[0].m_DifficultyPattern;
    }
    /// A real endless piece, named like the book's piece.
    GridObject* RealPiece() {
        auto* road =
            Engine::Instantiate(Engine::Content::LoadTemplate("Templates/Endless/Pieces/1x2_Straight_Endless"));
        // Patterns are looked up by the piece's name, so the instance has to carry the book's name
        // rather than its template's.
        road->setName("Piece");
        // Turned by 30 degrees, the piece's local directions differ from world directions, so a
        // placement that skipped the transform would show.
        road->transform()->setEulerAngles({0.0f, 30.0f, 0.0f});
        piece = road->GetComponent<GridObject>();
        piece->Initialize(nullptr, false);
        return piece;
    }

    PatternGenerator* generator = nullptr;
    std::shared_ptr<TileObject> book;
    GridObject* piece = nullptr;
    bool loaded = false;
};

TEST_F(PatternGeneratorTest, TilesAreReadRowByRowLeftLaneFirst) {
    Start();
    std::string name;
    // Indices count from 0, so 2 picks the third pattern, "C". The name comes back through the
    // reference, the tiles through GridCell(column, row), where cell (1, 1) is tile 1 * 3 + 1 = 4
    // of the list.
    generator->InitGridFromData(Difficulty::EASY, "Piece", name, 2);
    EXPECT_EQ(name, "C");
    EXPECT_EQ(generator->GridCell(0, 0), Tile::BASE_TILE);
    EXPECT_EQ(generator->GridCell(1, 0), Tile::COIN);
    EXPECT_EQ(generator->GridCell(2, 0), Tile::NONE);
    EXPECT_EQ(generator->GridCell(1, 1), Tile::OBSTACLE_OIL_BARREL);
    // The piece has no MEDIUM entry and the book has no piece "Other". The grid still holds
    // pattern C when the first lookup fails, so finding NONE in each cell means that a failed
    // lookup clears it.
    for (auto [difficulty, track] : {std::pair{Difficulty::MEDIUM, "Piece"}, std::pair{Difficulty::EASY, "Other"}}) {
        generator->InitGridFromData(difficulty, track, name, -1);
        EXPECT_EQ(name, TileObject::NO_PATTERN);
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 2; ++r) EXPECT_EQ(generator->GridCell(c, r), Tile::NONE);
    }
}

TEST_F(PatternGeneratorTest, ObjectsStandOnTheirLaneAtTheRowRatioFacingTheCar) {
    // Fifteen rows of three lanes need 45 tiles. The height is set before Start, and the row
    // ratios below depend on it.
    book->m_GridHeight = 15;
    std::vector<Tile> tiles(45, Tile::NONE);
    tiles[0 * 3 + 1] = Tile::COIN;              // row 0, centre
    tiles[14 * 3 + 0] = Tile::POWER_UP_SHIELD;  // row 14, left
    tiles[7 * 3 + 2] = Tile::RAMP;              // row 7, right
    book->m_PatternSetup[0].m_TracksPatterns[1].m_DifficultyPattern.emplace_back("Lanes", tiles);
    Start();
    // Both values fit (row + 2) / 19 for 15 rows, so row 7 stands at 9/19. The first row keeps
    // 2/19 of the path free before it and the last row 3/19 after it.
    EXPECT_FLOAT_EQ(generator->RowRatio(0), 2.0f / 19.0f);
    EXPECT_FLOAT_EQ(generator->RowRatio(14), 16.0f / 19.0f);
    std::vector<ObjectData*> placed;
    EXPECT_EQ(generator->GeneratePattern(Difficulty::HARD, RealPiece(), placed, 0), "Lanes");
    ASSERT_EQ(placed.size(), 3u);
    const auto* road = piece->GetGridObjectComponent<TrackPieceComponent>();
    struct Expect {
        eLaneType lane;
        int row;
    };
    // The order here differs from the order of the tiles on purpose of no rule: objects are found
    // by where they stand, so the order of the placed list does not matter.
    const Expect expected[] = {{eLaneType::RIGHT, 7}, {eLaneType::LEFT, 14}, {eLaneType::CENTER, 0}};
    std::set<Engine::GameObject*> objects;
    for (ObjectData* data : placed) objects.insert(data->Object());
    for (const Expect& e : expected) {
        const auto* path = road->GetTrackPathByLaneType(e.lane);
        const float t = generator->RowRatio(e.row);
        // The expected point comes from the lane's own path at the row's ratio, in world space, so
        // it holds for a turned or curved piece as well.
        const Vector3 point = path->GetPointOnPath(t);
        const Engine::GameObject* found = nullptr;
        for (Engine::GameObject* object : objects)
            if ((object->transform()->position() - point).magnitude() < 1e-3f) found = object;
        ASSERT_NE(found, nullptr) << Engine::EnumName(e.lane);
        // The path gives its direction in local space, so it is brought into world space and
        // normalized. The dot product of two unit vectors is then the cosine of their angle: -1
        // means the object looks straight back along the lane.
        const Vector3 along = path->transform()->TransformDirection(path->GetLocalForward(t)).normalized();
        EXPECT_NEAR(Vector3::Dot(found->transform()->forward(), along), -1.0f, 1e-3f) << "facing the car";
    }
    for (ObjectData* data : placed) {
        // The generator hands out plain ObjectData pointers. The cast is unchecked and relies on
        // these instances being InteractableObjectData, the kind that knows its pickup.
        auto* interactable = static_cast<InteractableObjectData*>(data);
        if (auto* pickup = interactable->Pickup()) {
            EXPECT_TRUE(pickup->gameObject()->activeSelf()) << "the shield's and coin's pickups are set up";
        } else if (auto* trigger = data->Object()->GetComponent<BaseObstacleTrigger>()) {
            EXPECT_TRUE(trigger->IsInitialized()) << "the ramp's trigger is armed where it stands";
        }
    }
}

TEST_F(PatternGeneratorTest, FourPatternsAreEachUsedOnceInFourPicksOverManySeeds) {
    Start();
    TileObject::DifficultyPattern& easy = generator->RuntimePatterns()[0].m_TracksPatterns[0];
    for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
        Engine::Random::InitState(seed);
        // The fifth pick of the previous seed has already marked one pattern in a new round.
        // Without the reset only three would be free, the fourth pick could open another round,
        // and a name might come twice.
        easy.ResetPatternUsed();
        std::set<std::string> names;
        std::string name;
        for (int pick = 0; pick < 4; ++pick) {
            ASSERT_NE(easy.GetRandomAvailablePattern(name), nullptr);
            names.insert(name);
        }
        ASSERT_EQ(names.size(), 4u) << "seed " << seed;
        ASSERT_NE(easy.GetRandomAvailablePattern(name), nullptr) << "the fifth pick starts a new round";
    }
    TileObject::DifficultyPattern empty;
    std::string name = "x";
    // With nothing to choose from, the pick gives null and also overwrites the name passed in, so
    // a caller never keeps the "x" of an earlier pick.
    EXPECT_EQ(empty.GetRandomAvailablePattern(name), nullptr);
    EXPECT_EQ(name, TileObject::NO_PATTERN);
}

TEST_F(PatternGeneratorTest, OverridesRemoveAddAndReplaceAndSkipUnknownPieces) {
    const std::vector<Tile> fresh(6, Tile::COIN);
    Overrides::TrackPieceOverrideData data;
    data.m_TrackPieceName = "Piece";
    // A is both removed and added. Removals are applied first, so the added A survives as a new
    // last entry, while the added B finds a pattern of that name and replaces its tiles where it
    // stands.
    data.InsertRemovedPatternOverride({Difficulty::EASY, "A"});
    data.InsertAddedPatternOverride({Difficulty::EASY, "A", fresh});
    data.InsertAddedPatternOverride({Difficulty::EASY, "B", fresh});
    data.InsertAddedPatternOverride({Difficulty::MEDIUM, "Lost", fresh});  // no MEDIUM entry: ignored
    EXPECT_TRUE(data.HasRemovalOverride({Difficulty::EASY, "A"}));
    EXPECT_FALSE(data.HasAddedOverride({Difficulty::HARD, "A"}));
    // This override comes first in the list given to Start. That the second one still takes effect
    // means an unknown piece is passed over without ending the work, and C staying in the list
    // means its removal reached no other piece.
    Overrides::TrackPieceOverrideData unknown;
    unknown.m_TrackPieceName = "Nowhere";
    unknown.InsertRemovedPatternOverride({Difficulty::EASY, "C"});
    // B is marked used before the overrides apply: the replacement keeps the mark.
    book->m_PatternSetup[0].m_TracksPatterns[0].m_DifficultyPattern[1].m_IsUsed = true;
    Start({unknown, data});
    std::vector<std::string> names;
    for (const auto& pattern : Easy()) names.push_back(pattern.m_Name);
    // From A, B, C, D the removal leaves B, C, D; replacing B keeps its place; adding A puts it at
    // the end.
    EXPECT_EQ(names, (std::vector<std::string>{"B", "C", "D", "A"}));
    EXPECT_EQ(Easy().back().m_Tiles, fresh);
    EXPECT_EQ(Easy()[0].m_Tiles, fresh);
    EXPECT_TRUE(Easy()[0].m_IsUsed);
    EXPECT_EQ(book->m_PatternSetup[0].m_TracksPatterns[0].m_DifficultyPattern.size(), 4u)
        << "the authored book is never changed";
    EXPECT_EQ(book->m_PatternSetup[0].m_TracksPatterns[0].m_DifficultyPattern[0].m_Tiles[1], Tile::COIN);
    // Tile 0 tells the two lists apart: the authored pattern has BASE_TILE there and the override
    // COIN. Tile 1 is COIN in both.
    EXPECT_EQ(book->m_PatternSetup[0].m_TracksPatterns[0].m_DifficultyPattern[0].m_Tiles[0], Tile::BASE_TILE);
}

TEST_F(PatternGeneratorTest, AServedDocumentWithShortUnknownOrOutOfRangeEntriesIsMadeSafe) {
    Engine::ScopedLogCapture log;
    auto configuration = Engine::DataAsset::CreateInstance<Overrides>();
    // Difficulties and tiles are stored as numbers: 3 reads as HARD, 2 as COIN and 12 as
    // POWER_UP_SHIELD. The unknown 16 becomes NONE instead of being dropped, so the shield after
    // it stays at index 2 and keeps its lane.
    configuration->LoadFromJsonText(R"({
        "Metadata": {"Version": "1.0"},
        "m_OverrideList": [{"m_TrackPieceName": "Piece", "m_RemovedPatterns": [],
            "m_AddedPatterns": [{"m_PatternDifficulty": 3, "m_PatternName": "Short", "m_Tiles": [2, 16, 12]}]}]})");
    ASSERT_EQ(configuration->Overrides().size(), 1u);
    EXPECT_EQ(configuration->Overrides()[0].m_AddedPatterns[0].m_PatternDifficulty, Difficulty::HARD);
    EXPECT_EQ(configuration->Overrides()[0].m_AddedPatterns[0].m_Tiles,
              (std::vector<Tile>{Tile::COIN, Tile::NONE, Tile::POWER_UP_SHIELD}))
        << "no tile type has the number 16";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "unknown tile 16"));
    Start(configuration->Overrides());
    std::string name;
    // The book's HARD list is empty, so the added pattern is its first entry and index 0 finds it.
    generator->InitGridFromData(Difficulty::HARD, "Piece", name, 0);
    EXPECT_EQ(name, "Short");
    EXPECT_EQ(generator->GridCell(2, 0), Tile::POWER_UP_SHIELD);
    // Cell (2, 1) is tile 5 of a list that held only three. The missing second row reads as NONE,
    // and the shortfall is logged with both counts.
    EXPECT_EQ(generator->GridCell(2, 1), Tile::NONE) << "padded to the grid";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "holds 3 tiles of 6"));
    // Four EASY patterns have indices 0 to 3. Index 9 is logged, and a pattern is still drawn, so
    // a bad index never leaves the piece empty here.
    generator->InitGridFromData(Difficulty::EASY, "Piece", name, 9);
    EXPECT_NE(name, TileObject::NO_PATTERN) << "an index outside the list draws one at random";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "has no EASY pattern at index 9"));
}

TEST_F(PatternGeneratorTest, TheRunTakesTheOverridesLoadedOnceFromTheBuiltInDocument) {
    TileObjectOverrides::PrewarmInstance();
    const TileObjectOverridesConfiguration* configuration = TileObjectOverrides::Configuration();
    ASSERT_NE(configuration, nullptr);
    EXPECT_EQ(configuration->Key(), "TileObjectOverridesConfiguration");
    // Called directly because Start passes a list of overrides, if only an empty one. With the
    // callback alone, the generator turns to the shared TileObjectOverrides.
    generator->Initialize([this] { loaded = true; });
    Frames(3);
    EXPECT_TRUE(TileObjectOverrides::Instance().Overrides().empty()) << "the built-in document changes nothing";
    // The pointer taken before Initialize is compared with the one after it: the same address
    // means the run did not load the document again.
    EXPECT_EQ(TileObjectOverrides::Configuration(), configuration) << "one configuration for the app's run";
    EXPECT_EQ(Easy().size(), 4u);
}

TEST_F(PatternGeneratorTest, TheShippedBookHasEveryPieceTheTrackLaysAndTwoOnboardingPatterns) {
    // The template is read as it is, without an instance, so these checks see the authored data
    // before any code has worked on it.
    const auto* shipped = Engine::Content::LoadTemplate("Templates/Endless/TrackSpawner");
    ASSERT_NE(shipped, nullptr);
    const auto* spawner = shipped->GetComponent<EndlessRunnerTrackSpawner>();
    ASSERT_NE(spawner, nullptr);
    const auto* patterns = spawner->m_PatternGenerator.get();
    ASSERT_NE(patterns, nullptr);
    ASSERT_NE(patterns->m_TileData, nullptr);
    const TileObject& shippedBook = *patterns->m_TileData;
    // Both ID lists go into one set, so a piece named in both is checked once.
    std::set<std::string> ids(spawner->m_SegmentLeadupPieceIDs.begin(), spawner->m_SegmentLeadupPieceIDs.end());
    ids.insert(spawner->m_SegmentSpecialPieceIDs.begin(), spawner->m_SegmentSpecialPieceIDs.end());
    EXPECT_GE(spawner->m_IntroSequencePieces.size(), 3u);
    for (const std::string& id : ids) {
        const auto track = std::find_if(shippedBook.m_PatternSetup.begin(), shippedBook.m_PatternSetup.end(),
                                        [&id](const auto& t) { return t.m_Name == id; });
        // Stops the test when the piece is missing, since the loop after it reads through the
        // iterator. The missing visuals below are only expectations, so one run reports them all.
        ASSERT_NE(track, shippedBook.m_PatternSetup.end()) << id;
        for (const auto& difficulty : track->m_TracksPatterns)
            for (const auto& pattern : difficulty.m_DifficultyPattern)
                for (Tile tile : pattern.m_Tiles)
                    if (tile != Tile::NONE) {
                        EXPECT_NE(shippedBook.GetVisualKey(tile), nullptr) << pattern.m_Name;
                    }
    }
    const auto& first = shippedBook.m_PatternSetup.front();
    ASSERT_EQ(first.m_Name, EndlessRunnerTrackSpawner::FIRST_PIECE_ID);
    const auto ftux = std::find_if(first.m_TracksPatterns.begin(), first.m_TracksPatterns.end(),
                                   [](const auto& d) { return d.m_Name == Difficulty::FTUX; });
    ASSERT_NE(ftux, first.m_TracksPatterns.end());
    // The next line reads the pattern at index 1, so at least two must exist.
    ASSERT_GE(ftux->m_DifficultyPattern.size(), 2u);
    const auto& coins = ftux->m_DifficultyPattern[1].m_Tiles;
    EXPECT_NE(std::find(coins.begin(), coins.end(), Tile::COIN), coins.end());
}

}  // namespace
