// Track files end to end: a grid with pieces, a decoration, terrains, locks
// and limits is written, loaded in a fresh scene through the loader (assets
// from the catalog) and written again to the same table; cropped maps are
// renumbered; hostile files are refused or read for their valid rest; the
// track slots sort, count laps and delete their files; thumbnails are real
// PNGs of the right sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <random>
#include <set>
#include <tuple>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/PngCodec.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/security/SecureRandom.h"
#include "game/framework/saving/FileSaveLoadHandler.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/IVehicleStartLine.h"
#include "game/grid/ProxyGridObject.h"
#include "game/grid/components/PickupComponent.h"
#include "game/grid/components/PuzzleDataComponent.h"
#include "game/grid/files/GridDataManager.h"
#include "game/grid/files/GridLoader.h"
#include "game/grid/files/GridObjectSaveLoadHandler.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "game/grid/files/StageDataManager.h"
#include "game/grid/files/StageScreenshotHandler.h"
#include "game/menus/TrackSharingManager.h"
#include "game/stage/GameStageTypes.h"
#include "tests/game/grid/GridTestScene.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace GridTesting;
using Tamsel::Json::JsonObject;
using Tamsel::Json::JsonObjectPtr;
using Tamsel::Json::TamselJson;
using Tamsel::Racing::Grids::GridObjectSaveLoadHandler;
using Tamsel::Racing::Grids::StageScreenshotHandler;
using Tamsel::Racing::Utilities::eFileSaveResult;
using Tamsel::Racing::Utilities::FileSaveLoadHandler;

/// A car's hub: the object it sits on is a car, saved under "Vehicles".
class TrackFileTestCarHub : public GridObjectComponent {
public:
    bool IsVehicleComponent() const override { return true; }
};

/// A start line that takes every car it is given to one point.
class TrackFileTestStartLine : public GridObjectComponent, public IVehicleStartLine {
public:
    // No tile centre of the 10-unit grid lies here (centres end in 5), so a car found at this
    // point was put there by the start line.
    static constexpr Engine::Vector3 kLine{7.0f, 0.0f, 9.0f};
    // Moves and records the car even when it refuses it. The return value only tells the loader
    // whether the car may launch, so a queued car still counts in placed but not in started.
    bool PlaceGridObjectAtStartLine(GridObject* car) override {
        placed.push_back(car);
        car->transform()->setPosition(kLine);
        return !refuse;
    }
    void StartGridObjectStartLineSequence(GridObject* car) override { started.push_back(car); }
    bool refuse = false;  // the launcher is taken: the car waits in the queue
    std::vector<GridObject*> placed;
    std::vector<GridObject*> started;
};

// The id also names the file: a track saved under it lies in SaveFiles as the id plus ".json".
constexpr const char* kTrackStageId = "0f8fad5b-d9cb-469f-a165-70867728950e";

// The base for the track and slot tests. It keeps its own references to the data manager and the
// loader that RacingServices hands out, so tests can set their options before loading.
class TrackFileTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        RegisterTypes();
        MakeScene();
    }

    static void RegisterTypes() { RegisterGameStageTypes(); }

    /// A 20 x 15 grid of 10-unit tiles with its object manager, data manager and loader.
    void MakeScene() {
        // Tiles are numbered from 1, row by row, so the 300 tiles run from 1 to 300. Tile 47 is
        // row 2, column 6, counted from 0, because 46 = 2 × 20 + 6.
        MakeGrid(20, 15);
        // Saving without an explicit id uses the grid's id, so whatever track was loaded, the save
        // goes to this stage's file.
        grid->Attributes().SetID(kTrackStageId);
        manager = MakeObjectManager();
        data = std::make_shared<GridDataManager>();
        data->SetGridSizeAsset(Engine::Content::LoadAsset<StageGridSizeDataAsset>("DataAssets/StageGridSize"));
        RacingServices::Set(data);
        loader = std::make_shared<GridLoader>();
        RacingServices::Set(loader);
    }

    /// A fresh engine and scene, as a new scene of the game would find it.
    void FreshScene() {
        // Files already written stay in the data folder, which is what lets a test save, call this
        // and load again. Grid object pointers taken before the call are dead afterwards; manager,
        // data and loader are made anew by MakeScene, so options set on them are lost too.
        GridTest::TearDown();
        GridTest::SetUp();
        RegisterTypes();
        MakeScene();
    }

    /// Loads the table through the loader and places it once the grid is ready.
    bool LoadTrack(const JsonObjectPtr& table) {
        // A null table is valid input and stands for a track without a file: the loader then opens
        // a new track with a start piece. The bounds are read before Initialize so that the loader
        // already knows the columns to keep.
        data->GridSaveData = table;
        if (table) data->ReadBounds(*table);
        loader->Initialize();
        // Assets arrive over several frames. The limit of 20 turns a loader that never gets ready
        // into a false result instead of an endless loop. Objects are placed only by
        // InitializeMechanics, so nothing is on the grid before this wait ends.
        for (int i = 0; i < 20 && !loader->IsGridReady(); ++i) Frame();
        if (!loader->IsGridReady()) return false;
        loader->InitializeMechanics();
        return true;
    }

    // Builds a piece from its template without going through the loader. Position and rotation are
    // set before HandleGridObjectPlacement, so the placement works with the final transform.
    GridObject* Place(const char* path, int tile, float yaw) {
        Engine::GameObject* copy = Engine::Instantiate(Engine::Content::LoadTemplate(path));
        auto* gridObject = copy->GetComponent<GridObject>();
        gridObject->Initialize(nullptr, true);
        gridObject->transform()->setPosition(TileCentre(tile));
        gridObject->transform()->setLocalRotation(Engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        Grids::GridObjectPlacement::HandleGridObjectPlacement(gridObject);
        return gridObject;
    }

    /// The records of an object table as texts, without their keys.
    static std::multiset<std::string> Records(const JsonObject& table, std::string_view member) {
        // Record keys end in a running number, which depends on the order of the objects.
        // Comparing the texts without keys ignores that order, while a multiset still notices when
        // one of several equal records is lost.
        std::multiset<std::string> records;
        for (const auto& [key, value] : *table.Find(member)->AsObject())
            records.insert(*TamselJson::JSONEncode(value, false, true));
        return records;
    }
    // The member must exist, as the result of Find is dereferenced unchecked.
    static std::string Member(const JsonObject& table, std::string_view member) {
        return *TamselJson::JSONEncode(*table.Find(member), false, true);
    }

    // Not owned by the fixture: it belongs to the current scene and is replaced whenever MakeScene
    // runs.
    GridObjectManager* manager = nullptr;
    std::shared_ptr<GridDataManager> data;
    std::shared_ptr<GridLoader> loader;
};

TEST_F(TrackFileTest, AnEmptyGridWritesAllEightMembersAndKeepsSpacesInStrings) {
    JsonObjectPtr table = GridSaveLoadHandler::GenerateSaveData();
    for (const char* key : {"GridID", "SnappingGridObjects", "FreeformGridObjects", "GridIsValid", "Vehicles", "Tiles",
                            "TrayItemsLimitsData", "GridBoundsData"})
        EXPECT_TRUE(table->ContainsKey(key)) << key;
    // Each tile has a record even on an empty grid: 20 × 15 = 300.
    EXPECT_EQ(table->Find("Tiles")->AsObject()->Count(), 300u);
    // The value -1 in the three bounds means that the track does not override the grid's size.
    EXPECT_EQ(Member(*table, "GridBoundsData"),
              R"({"GridSizeDataLeftBounds":-1, "GridSizeDataRightBounds":-1, "GridSizeDataWidth":-1})");
    // The file is written without white space between its tokens, so a name with spaces shows that
    // text inside quotes is left alone.
    table->Set("Name", "My First Track");
    ASSERT_EQ(GridSaveLoadHandler::SaveGridData(*table), eFileSaveResult::OK);
    JsonObjectPtr read = GridSaveLoadHandler::LoadGridData(kTrackStageId);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Find("Name")->AsString(), "My First Track");
}

TEST_F(TrackFileTest, AFullGridSavedLoadedInAFreshSceneAndSavedAgainGivesTheSameTable) {
    const auto terrains = Engine::EnumValues<eTerrainType>();
    ASSERT_EQ(terrains.size(), 13u);
    // The 13 terrains go to tiles 101 to 113, one each, so a terrain that does not survive the
    // file shows up in the comparison of the Tiles member.
    for (std::size_t i = 0; i < terrains.size(); ++i) TileAt(static_cast<int>(i) + 101)->SetTerrainType(terrains[i]);
    for (int tile : {280, 281, 300}) TileAt(tile)->SetIsLocked(true);
    Place("Templates/TrackPieces/RaceStartX1_5", 22, 0.0f);
    int tile = 24;
    // The yaw -90 is the same orientation as 270 and must be written that way, or a track would
    // change its text from one save to the next. The step of two tiles keeps the straights apart.
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f, -90.0f}) {
        Place("Templates/TrackPieces/1x1_Straight", tile, yaw);
        tile += 2;
    }
    Place("Templates/TrackPieces/1x1_Curve", 62, 90.0f);
    Place("Templates/TrackPieces/2x2_Curve", 65, 180.0f);
    Place("Templates/TrackPieces/1x2_Split", 69, 270.0f);
    GridObject* bridge = Place("Templates/GridObjects/Bridge1x3", 163, 90.0f);
    auto* pickup = bridge->gameObject()->AddComponent<Tamsel::Rallux::GameModes::RaceMode::Pickups::PickupComponent>();
    // The pattern index is a number here but a string in the file, as the check for "3" in quotes
    // shows further down.
    pickup->SetPickupData(Tamsel::Rallux::GameModes::RaceMode::Pickups::TrackPickups::SaveData(3, "Coins Row"));
    bridge->AddGridObjectComponent(pickup, true, false);
    // The snapping object registered last gets the puzzle data, so a record with this component
    // goes through the file as well.
    GridObject* curve = manager->SnappingGridObjects().back().get();
    auto* puzzle = curve->gameObject()->AddComponent<Grids::Component::PuzzleDataComponent>();
    puzzle->Load(Tamsel::Json::MakeObject({{"IsLocked", true}, {"TutorialVOs", "[]"}}));
    curve->AddGridObjectComponent(puzzle, true, false);
    auto* carNode = Engine::GameObject::Create("TestCar");
    auto* car = carNode->AddComponent<GridObject>();
    car->SetItemIDValue("TestCar");
    car->SetPlacementStyle(GridObject::ePlacementStyle::FREE_FORM);
    // The hub is attached before Initialize, so the object is already a car when it registers. The
    // writer decides by this component whether an object goes under Vehicles or among the
    // free-form objects.
    car->AddGridObjectComponent(carNode->AddComponent<TrackFileTestCarHub>(), false, false);
    car->Initialize(nullptr, true);
    GridObject* tree = Place("Templates/GridObjects/TreeDecoration", 1, 45.0f);
    // Placement comes first and the exact position after it, so the tree keeps a point off the
    // tile centres. Both coordinates have an exact float form and appear in the file as 12.5 and
    // 3.
    tree->transform()->setPosition({12.5f, 0.0f, 3.0f});
    Place("Templates/GridObjects/TreeDecoration", 200, 0.0f)->transform()->setPosition({101.25f, 0.0f, 77.5f});
    manager->SetItemMaxInstancesOverride("1x1_Straight", 8);
    manager->SetItemMaxInstancesOverride("TreeDecoration", -1);

    const JsonObjectPtr first = GridSaveLoadHandler::GenerateSaveData();
    // Ten records: the start piece, five straights, two curves, the split and the bridge. The key
    // RaceStartX1_50 is the item id RaceStartX1_5 followed by the object's index 0.
    EXPECT_EQ(first->Find("SnappingGridObjects")->AsObject()->Count(), 10u);
    EXPECT_TRUE(first->Find("SnappingGridObjects")->AsObject()->ContainsKey("RaceStartX1_50"));
    EXPECT_EQ(Member(*first, "Vehicles"), R"({"0":{"VehicleItemId":"TestCar"}})") << "a car is no object record";
    EXPECT_EQ(TamselJson::JSONEncode(*first)->find("\"GridObjectID\":\"TestCar\""), std::string::npos);
    EXPECT_NE(TamselJson::JSONEncode(*first)->find("Tamsel.Racing.Grids.Component.PuzzleDataComponent"),
              std::string::npos);
    const std::multiset<std::string> freeform = Records(*first, "FreeformGridObjects");
    EXPECT_EQ(std::count_if(freeform.begin(), freeform.end(),
                            [](const std::string& r) { return r.find("[12.5, 0, 3]") != std::string::npos; }),
              1);
    const std::string snapping = *TamselJson::JSONEncode(*first->Find("SnappingGridObjects"));
    EXPECT_NE(snapping.find("\"GridObjectRotation\":[0, 270, 0]"), std::string::npos) << "-90 is written 270";
    EXPECT_NE(snapping.find("\"PickupPatternIndex\":\"3\""), std::string::npos);
    ASSERT_EQ(GridSaveLoadHandler::SaveGridData(*first), eFileSaveResult::OK);

    FreshScene();
    ASSERT_TRUE(LoadTrack(GridSaveLoadHandler::LoadGridData(kTrackStageId)));
    // Seven different items stand for twelve objects: the start piece, the straight, two kinds of
    // curve, the split, the bridge and the tree. The five straights share one load and so do the
    // two trees.
    EXPECT_EQ(loader->ObjectAssetKeys().size(), 7u) << "one load per item";
    const JsonObjectPtr second = GridSaveLoadHandler::GenerateSaveData();
    for (const char* member : {"SnappingGridObjects", "FreeformGridObjects"})
        EXPECT_EQ(Records(*first, member), Records(*second, member)) << member;
    for (const char* member : {"Tiles", "TrayItemsLimitsData", "GridBoundsData"})
        EXPECT_EQ(Member(*first, member), Member(*second, member)) << member;
}

// A shipped track, loaded and saved, gives the very bytes this writer has
// always saved for it (kept beside this test), and those bytes read back in a
// fresh scene save again unchanged.
TEST_F(TrackFileTest, AShippedTrackSavesTheBytesItAlwaysSavedAndReadsBackToThem) {
    // Gives an empty text when the file cannot be read, so a save that wrote nothing fails in the
    // comparison and not with an exception.
    const auto savedText = [] {
        return Engine::FileUtil::ReadAll(FileSaveLoadHandler::GetDeviceFilePath(kTrackStageId).value()).value_or("");
    };
    // The track is loaded under its shipped name but saved under the grid's id, so the shipped
    // file itself is not written.
    ASSERT_TRUE(LoadTrack(GridSaveLoadHandler::LoadGridData("CHAPTER01_01")));
    ASSERT_GT(manager->SnappingGridObjects().size(), 10u);
    ASSERT_EQ(GridSaveLoadHandler::SaveGridData(), eFileSaveResult::OK);
    const std::string first = savedText();
    const auto expected = Engine::FileUtil::ReadAll(EngineTesting::SourceDir() / "tests" / "game" / "stage" /
                                                    "TrackFileSavedChapter.json");
    ASSERT_TRUE(expected.has_value());
    // The comparison is byte for byte. A change in the order of members, in spacing or in the way
    // numbers are written fails here even if the track would still load.
    EXPECT_EQ(first, *expected);

    FreshScene();
    ASSERT_TRUE(LoadTrack(GridSaveLoadHandler::LoadGridData(kTrackStageId)));
    ASSERT_EQ(GridSaveLoadHandler::SaveGridData(), eFileSaveResult::OK);
    EXPECT_EQ(savedText(), first);
}

// The save writes the track's text straight from the scene: the very text of
// its table without white space. Two records whose keys meet (an item id
// ending in a digit) are saved from the table, which keeps the later record
// in the earlier one's place.
TEST_F(TrackFileTest, TheSavedTextIsTheTablesTextAndMeetingKeysAreSavedAsTheTableHasThem) {
    TileAt(101)->SetTerrainType(Engine::EnumValues<eTerrainType>().back());
    TileAt(280)->SetIsLocked(true);
    Place("Templates/TrackPieces/RaceStartX1_5", 22, 0.0f);
    // The straights take the indices 1 to 11 after the start piece's 0; the two-digit index is
    // needed for the meeting keys below. Their yaw runs from -90 to 810, so angles below 0 and
    // above 360 pass through both writers.
    for (int i = 0; i < 11; ++i) Place("Templates/TrackPieces/1x1_Straight", 24 + 2 * i, i * 90.0f - 90.0f);
    GridObject* bridge = Place("Templates/GridObjects/Bridge1x3", 163, 90.0f);
    auto* pickup = bridge->gameObject()->AddComponent<Tamsel::Rallux::GameModes::RaceMode::Pickups::PickupComponent>();
    // The quotes inside the name have to be escaped in the same way by the direct writer and by
    // the table's encoder.
    pickup->SetPickupData(Tamsel::Rallux::GameModes::RaceMode::Pickups::TrackPickups::SaveData(0, "Coins \"Row\""));
    bridge->AddGridObjectComponent(pickup, true, false);
    // 77.3 has no exact binary form, so the two writers agree only if they round and print numbers
    // alike.
    Place("Templates/GridObjects/TreeDecoration", 200, 0.0f)->transform()->setPosition({101.25f, 0.0f, 77.3f});
    manager->SetItemMaxInstancesOverride("1x1_Straight", 8);
    const auto savedText = [] {
        const auto path = FileSaveLoadHandler::GetDeviceFilePath(kTrackStageId);
        return Engine::FileUtil::ReadAll(path.value()).value_or("");
    };

    // GenerateSaveText builds the file's text without making the table. The table's own encoding
    // is the reference: any difference between the two ways of saving would make the file depend
    // on which one ran.
    const std::optional<std::string> text = GridSaveLoadHandler::GenerateSaveText();
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, *TamselJson::JSONEncodeWithoutWhitespace(*GridSaveLoadHandler::GenerateSaveData()));
    ASSERT_EQ(GridSaveLoadHandler::SaveGridData(), eFileSaveResult::OK);
    EXPECT_EQ(savedText(), *text);

    // "1x1_Straight1" + "1" meets "1x1_Straight" + "11".
    const auto& snapping = manager->SnappingGridObjects();
    ASSERT_GE(snapping.size(), 12u);
    snapping[1]->SetItemIDValue("1x1_Straight1");
    ASSERT_EQ(snapping[11]->ItemID(), "1x1_Straight");
    // No text is produced when two keys meet, since it would hold the same key twice. SaveGridData
    // then saves from the table instead.
    EXPECT_FALSE(GridSaveLoadHandler::GenerateSaveText().has_value());
    const JsonObjectPtr table = GridSaveLoadHandler::GenerateSaveData();
    // Two objects share one key and the table holds a key once, so there is one record fewer than
    // there are objects.
    EXPECT_EQ(table->Find("SnappingGridObjects")->AsObject()->Count(), snapping.size() - 1);
    ASSERT_EQ(GridSaveLoadHandler::SaveGridData(), eFileSaveResult::OK);
    EXPECT_EQ(savedText(), *TamselJson::JSONEncodeWithoutWhitespace(*table));
}

TEST_F(TrackFileTest, ACroppedMapIsRenumberedIntoItsKeptColumns) {
    auto table = Tamsel::Json::MakeObject();
    auto tiles = Tamsel::Json::MakeObject();
    // With 20 columns, tile 47 lies in column 6 and tile 45 in column 4. The kept columns are 5 to
    // 11, which makes the width 11 - 5 + 1 = 7.
    for (int index : {47, 45})
        tiles->Set(std::to_string(index),
                   Tamsel::Json::MakeObject({{"TileIndex", index}, {"TileIsLocked", true}, {"TileTerrain", "LAVA"}}));
    table->Set("Tiles", tiles);
    table->Set("GridBoundsData",
               Tamsel::Json::MakeObject(
                   {{"GridSizeDataWidth", 7}, {"GridSizeDataLeftBounds", 5}, {"GridSizeDataRightBounds", 11}}));
    // The switch is set before ReadBounds, so that the bounds in the table are taken over and not
    // passed by.
    data->LoadCustomGridSize = true;
    data->ReadBounds(*table);
    // Called directly instead of through LoadTrack, so the records can be counted after the
    // cropping and before they are applied to the tiles.
    loader->LoadSavedGrid(*table);
    EXPECT_EQ(loader->PendingTileRecordCount(), 1u) << "tile 45 (column 4) is dropped";
    loader->InitializeMechanics();
    // Column 6 becomes 6 - 5 = 1 in the cropped map, and row 2 now starts after 2 × 7 = 14 tiles:
    // 14 + 1 + 1 = 16, as tiles count from 1.
    EXPECT_EQ(TileAt(16)->TerrainType(), eTerrainType::LAVA) << "tile 47 (row 2, column 6) becomes 16";
    EXPECT_TRUE(TileAt(16)->IsLocked());
}

TEST_F(TrackFileTest, TextAfterTheClosingBraceStillLoadsAndOversizedFilesAreRefusedUnread) {
    // Decoding ends with the brace that closes the first object, so what follows it does not spoil
    // the track, even if it is broken JSON.
    EXPECT_NE(GridSaveLoadHandler::DecodeTrackText(R"({"GridID":"x"} trailing {)", "test"), nullptr);
    Engine::ScopedLogCapture log;
    GridSaveLoadHandler::SetMaxTrackFileBytes(64);
    std::filesystem::create_directories(dataDir() / "SaveFiles");
    const auto file = dataDir() / "SaveFiles" / (std::string(kTrackStageId) + ".json");
    // The file is well-formed JSON of 113 bytes, so nothing but its size can be the reason for the
    // refusal. The stream is a temporary that closes at the end of the statement, which makes the
    // size on disk final for the next check.
    std::ofstream(file) << R"({"GridID":")" << std::string(100, 'a') << R"("})";
    ASSERT_GT(std::filesystem::file_size(file), 64u);
    // The file was written past the save handler, so paths it has remembered are dropped before it
    // is asked to look.
    FileSaveLoadHandler::ResetCachedPaths();
    EXPECT_EQ(GridSaveLoadHandler::LoadGridData(kTrackStageId), nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "is larger than 64 bytes; it is not read"));
    EXPECT_EQ(GridSaveLoadHandler::LoadGridData("../outside"), nullptr) << "no stage id, no file";
}

// Hostile files: each case is derived from a valid full-grid file and must be
// read without a crash, give the valid rest or nothing, and never grow the grid.
TEST_F(TrackFileTest, DerivedHostileTrackFilesNeverCrashAndNeverGrowTheGrid) {
    Place("Templates/TrackPieces/RaceStartX1_5", 22, 0.0f);
    Place("Templates/TrackPieces/1x1_Straight", 24, 90.0f);
    Place("Templates/GridObjects/TreeDecoration", 1, 0.0f)->transform()->setPosition({12.5f, 0.0f, 3.0f});
    const std::string valid = *TamselJson::JSONEncode(*GridSaveLoadHandler::GenerateSaveData());
    // The seed is fixed and the generator's sequence is laid down by the standard, so case numbers
    // in a failure trace name the same text on each run.
    std::mt19937 random(20240501);
    const std::vector<std::string> hostile = {
        "1e308",   "-1",     "2.5",         "99999999999",
        "-1e9",    "1e9",    "[1,2]",       "[1,2,3,4]",
        "\"a/b\"", "\"..\"", "\"\\u0000\"", "\"" + std::string(100000, 'x') + "\"",
        "{}",      "null",   "true",        std::string(600, '[')};
    std::vector<std::string> cases;
    for (int i = 0; i < 600; ++i) {
        std::string text = valid;
        // Of each six cases, one is cut short, one has a single bit flipped, one loses up to eight
        // characters and three get a value replaced: 100, 100, 100 and 300 of the 600.
        switch (i % 6) {
            case 0:
                text.resize(random() % text.size());
                break;
            case 1:
                // The shift goes from 0 to 6, so the top bit of the byte is never touched and an
                // ASCII character stays ASCII.
                text[random() % text.size()] ^= static_cast<char>(1 << (random() % 7));
                break;
            case 2:
                text.erase(random() % text.size(), 1 + random() % 8);
                break;
            default: {
                // A value replaced by a hostile one (the value after a random colon).
                std::size_t colon = text.find(':', random() % text.size());
                // The random start may lie behind the last colon of the text. The search then
                // takes the first colon, which a valid file always has.
                if (colon == std::string::npos) colon = text.find(':');
                // The value is taken to end at the next comma or closing brace. For a nested value
                // that is just its beginning, so the result may be broken JSON, which is a useful
                // case too.
                std::size_t end = text.find_first_of(",}", colon + 1);
                text.replace(colon + 1, end - colon - 1, hostile[random() % hostile.size()]);
            }
        }
        cases.push_back(std::move(text));
    }
    for (const char* member : {"\"Tiles\"", "\"SnappingGridObjects\"", "\"GridBoundsData\"", "\"Vehicles\""}) {
        for (const char* value : {"1", "\"x\"", "[]", "null"}) {
            std::string text = valid;
            // The added 1 steps over the colon, so the replacement starts with the first character
            // of the member's value.
            const std::size_t at = text.find(member) + std::strlen(member) + 1;
            // The cut ends at the first closing brace that another key follows. In a table with
            // several records this can be the end of its first record, and the records after it
            // then move up to the file's root.
            const std::size_t end = text.find("}, \"", at);
            text.replace(at, end - at + 1, value);
            cases.push_back(text);
        }
    }
    // The same key appears twice, first with a number and then with an object, in a file that
    // already holds a Tiles member.
    cases.push_back(valid.substr(0, valid.rfind('}')) + R"(, "Tiles": 5, "Tiles": {"1": {"TileIndex": 1}}})");
    // The width is far above the 20 columns of the grid, and the left bound lies to the right of
    // the right one.
    cases.push_back(
        R"({"GridBoundsData":{"GridSizeDataWidth":1e9,"GridSizeDataLeftBounds":9,"GridSizeDataRightBounds":2}})");
    cases.push_back(
        R"({"SnappingGridObjects":{"a":{"GridObjectID":"RaceStartX1_5","GRID_OBJECT_COMPONENTS_DATA":{"System.IO.File":{}}}}})");
    cases.push_back(
        R"({"SnappingGridObjects":{"a":{"GridObjectID":"NoSuchItem"},"b":{"GridObjectID":"RaceStartX1_5"}}})");

    Engine::ScopedLogCapture log;
    // Custom sizes are switched on so that hostile bounds are really used; the checks on width and
    // tile count would mean little without it.
    data->LoadCustomGridSize = true;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        JsonObjectPtr table = GridSaveLoadHandler::DecodeTrackText(cases[i], "case");
        // A null table is a proper answer for text that cannot be decoded, and there is nothing to
        // load for it.
        if (!table) continue;
        // The overrides stay in the data manager from case to case. Without this reset, a case
        // without bounds would be judged by those of an earlier one.
        data->OverrideWidth = data->LeftOverrideBoundsColumn = data->RightOverrideBoundsColumn = -1;
        data->ReadBounds(*table);
        EXPECT_LE(data->OverrideWidth, 20);
        // Placing for real needs a fresh engine, so it is done for the multiples of 25 among the
        // first 600, which are 24 cases, and for the 20 made by hand after them. The others stop
        // after their records have been read.
        if (i % 25 != 0 && i < 600) {
            loader->LoadSavedGrid(*table);
            continue;
        }
        // Every 25th case and the hand-made ones are loaded and placed for real.
        FreshScene();
        // FreshScene made a new data manager, so the switch has to be set again. LoadTrack then
        // reads the bounds into that manager.
        data->LoadCustomGridSize = true;
        ASSERT_TRUE(LoadTrack(table)) << "the grid gets ready whatever the file holds";
        EXPECT_LE(grid->Tiles().size(), 300u);
    }
}

TEST_F(TrackFileTest, AZeroByteTrackFileIsLoggedOpensAsANewTrackAndIsLeftAsItIs) {
    std::filesystem::create_directories(dataDir() / "SaveFiles");
    const auto file = dataDir() / "SaveFiles" / (std::string(kTrackStageId) + ".json");
    // Opening the stream creates the file and flushing writes nothing, which leaves exactly zero
    // bytes.
    std::ofstream(file, std::ios::binary).flush();
    FileSaveLoadHandler::ResetCachedPaths();
    Engine::ScopedLogCapture log;
    // LoadGridData answers null for the empty file, so LoadTrack takes the same way as for a track
    // that has no file.
    ASSERT_TRUE(LoadTrack(GridSaveLoadHandler::LoadGridData(kTrackStageId)));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "is empty; it is not read"));
    EXPECT_NE(manager->GetStartPiece(), nullptr) << "a new track, as for a missing file";
    // A few frames pass before the size is checked, so a save started by opening the track would
    // show as well.
    Frames(3);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 0u) << "written only when the player saves";
}

TEST_F(TrackFileTest, ObjectsOffTheGridAreRefusedOneByOneAndTheRestIsPlaced) {
    Engine::ScopedLogCapture log;
    // The grid covers 200 × 150 units. The start piece, c2 and g6 lie on it; b1, d3, e4 and f5 lie
    // beyond one of its sides, e4 by a mere 15 units.
    ASSERT_TRUE(LoadTrack(GridSaveLoadHandler::DecodeTrackText(
        R"({"SnappingGridObjects":{
            "a0":{"GridObjectID":"RaceStartX1_5","GridObjectOffsetPosition":[15,0,15]},
            "b1":{"GridObjectID":"1x1_Straight","GridObjectOffsetPosition":[1e6,0,1e6]},
            "c2":{"GridObjectID":"1x1_Straight","GridObjectOffsetPosition":[45,0,15]},
            "d3":{"GridObjectID":"1x1_Straight","GridObjectOffsetPosition":[15,0,-1e9]},
            "e4":{"GridObjectID":"1x1_Straight","GridObjectOffsetPosition":[-15,0,15]}},
           "FreeformGridObjects":{
            "f5":{"GridObjectID":"TreeDecoration","GridObjectOffsetPosition":[-500,0,30]},
            "g6":{"GridObjectID":"TreeDecoration","GridObjectOffsetPosition":[12.5,0,3]}}})",
        "test")));
    Frames(3);
    // The two kinds are counted apart: the start piece and one straight remain as snapping
    // objects, one tree as a free-form one.
    EXPECT_EQ(manager->SnappingGridObjects().size(), 2u);
    EXPECT_EQ(manager->FreeformGridObjects().size(), 1u);
    std::size_t refused = 0;
    for (const auto& entry : log.log().Entries())
        refused += entry.type == Engine::LogType::Error &&
                   entry.message.find("lies off the grid; it is not placed") != std::string::npos;
    EXPECT_EQ(refused, 4u) << "one error for each object off the grid";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "1x1_Straight at (1000000, 0, 1000000)"));

    // The start piece, which a track cannot lose, is put back on the grid instead.
    FreshScene();
    // The log is emptied so that the checks below cannot be met by messages from the first track.
    log.log().Clear();
    ASSERT_TRUE(LoadTrack(GridSaveLoadHandler::DecodeTrackText(
        R"({"SnappingGridObjects":{"a0":{"GridObjectID":"RaceStartX1_5","GridObjectOffsetPosition":[900,0,15]}}})",
        "test")));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "lies off the grid; it is put back on the grid"));
    EXPECT_NE(manager->GetStartPiece(), nullptr);
}

TEST_F(TrackFileTest, ATrackFilePlacesNoMoreObjectsThanItsGridHoldsAndKeepsTheFirst) {
    // 300 tiles: 600 snapping objects, 1,200 free-form ones and 300 cars at most.
    auto member = [](const char* item, const char* rest, int count, int extra) {
        // Makes count records of one item followed by extra records of another, in this order, so
        // a late name in the result betrays a record beyond the limit. Each record carries both id
        // members, which lets the same helper serve objects and cars.
        auto records = Tamsel::Json::MakeObject();
        for (int i = 0; i < count + extra; ++i)
            records->Set((i < count ? item : rest) + std::to_string(i),
                         Tamsel::Json::MakeObject(
                             {{"GridObjectID", i < count ? item : rest}, {"VehicleItemId", i < count ? item : rest}}));
        return records;
    };
    auto table = Tamsel::Json::MakeObject();
    table->Set("SnappingGridObjects", member("1x1_Straight", "LateSnappingItem", 600, 100));
    table->Set("FreeformGridObjects", member("TreeDecoration", "LateFreeformItem", 1200, 50));
    table->Set("Vehicles", member("TreeDecoration", "LateCar", 300, 7));
    Engine::ScopedLogCapture log;
    loader->LoadSavedGrid(*table);
    // 600 snapping and 1200 free-form records wait to be placed. The cars are not part of this
    // count and are checked through the log instead.
    EXPECT_EQ(loader->PendingObjectRecordCount(), 1800u);
    // The limit has to apply before assets are requested; otherwise a long file could still make
    // the loader fetch an item for each surplus record.
    for (const std::string& key : loader->ObjectAssetKeys()) EXPECT_EQ(key.find("Late"), std::string::npos) << key;
    EXPECT_FALSE(log->Contains("LateCar")) << "the cars after the first 300 are not loaded";
    for (const char* refusal : {"SnappingGridObjects holds 100 records more than the 600 a grid of 300 tiles holds",
                                "FreeformGridObjects holds 50 records more than the 1200 a grid of 300 tiles holds",
                                "Vehicles holds 7 records more than the 300 a grid of 300 tiles holds"})
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, refusal)) << refusal;
}

TEST_F(TrackFileTest, PiecesWithoutAnAssetAreRefusedOneByOneAndTheRestIsPlaced) {
    Engine::ScopedLogCapture log;
    ASSERT_TRUE(LoadTrack(GridSaveLoadHandler::DecodeTrackText(
        R"({"SnappingGridObjects":{"a0":{"GridObjectID":"NoSuchItem","GridObjectOffsetPosition":[45,0,15]},
            "b1":{"GridObjectID":"RaceStartX1_5","GridObjectOffsetPosition":[15,0,15]},
            "d3":{"GridObjectID":"NoSuchItem","GridObjectOffsetPosition":[75,0,15]}},
            "FreeformGridObjects":{"c2":{"GridObjectID":"TreeDecoration",
            "GridObjectOffsetPosition":[12.5,0,3],"GridObjectRotation":[1,2]}}})",
        "test")));
    EXPECT_NE(manager->GetStartPiece(), nullptr);
    EXPECT_EQ(manager->SnappingGridObjects().size(), 1u);
    // The tree's rotation has two numbers instead of three, and the tree is placed all the same: a
    // damaged member does not cost the object.
    EXPECT_EQ(manager->FreeformGridObjects().size(), 1u);
    std::size_t refused = 0;
    for (const auto& entry : log.log().Entries())
        refused += entry.type == Engine::LogType::Error && entry.message.find("NoSuchItem") != std::string::npos;
    // Both pieces name the same item, so they share one failed load. The errors are still given
    // for each record, which is why the messages differ in their positions.
    EXPECT_EQ(refused, 2u) << "one error for each refused piece";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "NoSuchItem at (45, 0, 15) is no piece the game has"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "NoSuchItem at (75, 0, 15) is no piece the game has"));

    // A track of nothing but unknown pieces leaves no track: the stage opens as a new one.
    FreshScene();
    log.log().Clear();
    ASSERT_TRUE(LoadTrack(GridSaveLoadHandler::DecodeTrackText(
        R"({"SnappingGridObjects":{"a0":{"GridObjectID":"NoSuchPiece","GridObjectOffsetPosition":[15,0,15]}}})",
        "test")));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "NoSuchPiece at (15, 0, 15) is no piece the game has"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "the stage opens as a new track"));
    EXPECT_NE(manager->GetStartPiece(), nullptr) << "a new track's start piece";
}

TEST_F(TrackFileTest, AMissingTrackGetsTheStartPieceAndRacingScenesUseTheRacingVariant) {
    // A null table is what LoadGridData returns for a missing file.
    ASSERT_TRUE(LoadTrack(nullptr));
    GridObject* start = manager->GetStartPiece();
    ASSERT_NE(start, nullptr);
    EXPECT_NE(start->GetTrackGrid(), nullptr) << "the catalog's start piece, with its road";
    // The racing id is the item's id with "_RM" added where the game has such a variant. An item
    // without one, like the curve, keeps its id, so callers can use the result without a further
    // check.
    EXPECT_EQ(GridLoader::TryGetGridObjectRacingModeID("1x1_Straight"), "1x1_Straight_RM");
    EXPECT_EQ(GridLoader::TryGetGridObjectRacingModeID("1x1_Curve"), "1x1_Curve");
}

TEST_F(TrackFileTest, CarsLoadOnceSpawnOnTheStartPiecesLineAndKeepTheirAssetWhenTransferred) {
    ASSERT_TRUE(LoadTrack(nullptr));
    GridObject* start = manager->GetStartPiece();
    ASSERT_NE(start, nullptr);
    int answers = 0;
    Tamsel::Assets::AssetHandlePtr handle;
    // The second request is made before the first has been answered, so it has to join the running
    // load and still get its own callback.
    for (int i = 0; i < 2; ++i)
        loader->LoadVehicle("TreeDecoration", [&](const Tamsel::Assets::AssetHandlePtr& loaded) {
            ++answers;
            handle = loaded;
        });
    for (int i = 0; i < 10 && answers < 2; ++i) Frame();
    ASSERT_EQ(answers, 2) << "both callers hear, the asset loads once";
    ASSERT_NE(handle, nullptr);
    const std::size_t before = manager->FreeformGridObjects().size();
    loader->LoadSavedVehicleVisuals();
    // Two requests for one item lead to a single car, not to one for each caller.
    ASSERT_EQ(manager->FreeformGridObjects().size(), before + 1);
    GridObject* car = manager->FreeformGridObjects().back().get();
    // This start piece offers no start line, so the car is put at the piece's own position.
    EXPECT_EQ(car->transform()->position(), start->transform()->position());
    EXPECT_TRUE(car->LockTouches());
    // A start piece with a start line puts the car on it.
    GridObject* lined = MakePiece(std::string(GridLoader::RACE_START_ITEM_ID), 1, 1);
    // The piece has the start piece's item id and is marked unique before Initialize, so that it
    // takes over as the scene's start piece when it registers. The assertion after it makes sure
    // of that before more cars are spawned.
    lined->Attributes().m_IsUnique = true;
    auto* line = lined->gameObject()->AddComponent<TrackFileTestStartLine>();
    lined->AddGridObjectComponent(line, false, false);
    lined->Initialize(nullptr, true);  // the scene's start piece from now on
    ASSERT_EQ(manager->GetStartPiece(), lined);
    loader->LoadSavedVehicleVisuals();
    GridObject* second = manager->FreeformGridObjects().back().get();
    ASSERT_NE(second, car);
    EXPECT_EQ(line->placed, (std::vector<GridObject*>{second}));
    EXPECT_EQ(line->started, (std::vector<GridObject*>{second})) << "the line took it: it launches";
    EXPECT_EQ(second->transform()->position(), TrackFileTestStartLine::kLine);
    EXPECT_TRUE(second->LockTouches());
    // From here the line still places a car but answers false, and the loader must not start the
    // launch sequence for it.
    line->refuse = true;
    loader->LoadSavedVehicleVisuals();
    EXPECT_EQ(line->placed.size(), 2u);
    EXPECT_EQ(line->started.size(), 1u) << "a queued car is not launched";

    // This hands the asset over to the car. It has to happen before CleanUp, which would otherwise
    // release the asset while the car is still using it.
    loader->PrepVehicleForSceneTransfer(car);
    loader->CleanUp();
    EXPECT_FALSE(handle->IsDisposed()) << "the car keeps its asset past the loader";
    // The car now holds the asset, so destroying it is what disposes the handle. The test's shared
    // pointer keeps the handle object alive, which makes it valid to ask it afterwards.
    Engine::Object::DestroyImmediate(car->gameObject());
    EXPECT_TRUE(handle->IsDisposed());
}

// --- Tray placeholder -------------------------------------------------------------

TEST_F(TrackFileTest, ATrayPlaceholderHandsOverToTheLoadedObjectOrRemovesItselfWhenNothingLoads) {
    ASSERT_TRUE(LoadTrack(nullptr));
    struct Case {
        const char* item;
        bool loads;
    };
    for (const Case& c : {Case{"TreeDecoration", true}, Case{"NoSuchItem", false}}) {
        SCOPED_TRACE(c.item);
        Engine::ScopedLogCapture log;
        auto* proxy = Engine::GameObject::Create("Proxy")->AddComponent<ProxyGridObject>();
        proxy->Initialize(nullptr, true);
        // Only x and z of this position are kept: Setup lifts the placeholder to the drag height,
        // as the check on y shows.
        proxy->transform()->setPosition({55.0f, 0.0f, 45.0f});
        proxy->Setup(c.item, true, 90.0f, "Skin2", false);
        EXPECT_EQ(proxy->PlacementStyle(), GridObject::ePlacementStyle::FREE_FORM) << "a decoration moves free-form";
        EXPECT_EQ(proxy->VehicleSkinID(), "Skin2") << "the touched tray item's skin goes with the drag";
        EXPECT_EQ(proxy->transform()->position().y, ProxyGridObject::DRAG_HEIGHT);
        // The reference turns false once the placeholder is destroyed, so the test can ask about
        // it without touching a dead object.
        Engine::Ref<ProxyGridObject> watched(proxy);
        bool called = false;
        Engine::Ref<GridObject> real;
        proxy->LoadGridObject([&](GridObject* object) {
            called = true;
            real = object;
        });
        // The wait ends with the callback, which also comes when nothing could be loaded, then
        // with null. The two extra frames give the placeholder time to go.
        for (int i = 0; i < 10 && !called; ++i) Frame();
        Frames(2);
        EXPECT_TRUE(called) << "the placeholder always hears back";
        EXPECT_FALSE(watched) << "the placeholder is gone";
        EXPECT_EQ(real.get() != nullptr, c.loads);
        if (c.loads) {
            EXPECT_TRUE(manager->IsRegistered(real.get()));
            EXPECT_EQ(real->ItemID(), "TreeDecoration");
            // The loaded object appears where the placeholder was, so a drag goes on without a
            // jump.
            EXPECT_FLOAT_EQ(real->transform()->position().x, 55.0f);
        } else {
            EXPECT_TRUE(log->Contains(Engine::LogType::Error, "NoSuchItem"));
        }
    }
}

// --- Slots ---------------------------------------------------------------------

class StageSlotsTest : public TrackFileTest {};

TEST_F(StageSlotsTest, SlotsSortWithOneEmptySlotFirstAndLapsWrap) {
    for (int tracks : {0, 3, 20}) {
        SCOPED_TRACE(tracks);
        // A manager reads the slot file when it is constructed, so the tracks of the previous
        // round have to be removed first.
        std::filesystem::remove(dataDir() / "SaveFiles" / "StageDataManagerSaveFile.json");
        StageDataManager stages;
        ASSERT_EQ(stages.UserCreatedStages().size(), 20u);
        std::vector<std::string> ids;
        for (int i = 0; i < tracks; ++i) {
            const std::string id = Tamsel::Security::SecureRandom::NewGuid();
            stages.TrySaveCurrentStage(id, "Track " + std::to_string(i), false, false, true, 3);
            // The dates lie one tick apart in the order of saving. They make the sort's result
            // certain even if the saves fall on the same moment.
            stages.GetDataById(id)->StageCreatedDate = Tamsel::Platform::DateTime(630'000'000'000'000'000LL + i);
            ids.push_back(id);
        }
        stages.SortStageDatas();
        const auto& slots = stages.UserCreatedStages();
        ASSERT_EQ(slots.size(), 20u);
        if (tracks == 3) {
            // With three tracks the order is one empty slot, the tracks from newest to oldest (2,
            // 1, 0), then the other empty slots. With 20 tracks no slot is free, so the first one
            // holds a track; with none it is empty.
            EXPECT_TRUE(slots[0]->IsEmpty);
            EXPECT_EQ(slots[1]->StageId, ids[2]);
            EXPECT_EQ(slots[3]->StageId, ids[0]);
            EXPECT_TRUE(slots[4]->IsEmpty);
            // Spaces in a name are stored as underscores; MapNameInsertWhiteSpaces turns them back
            // for display.
            EXPECT_EQ(slots[1]->StageName, "Track_2");
        } else {
            EXPECT_EQ(slots[0]->IsEmpty, tracks == 0);
        }
    }
    StageDataManager stages;
    const std::string id = stages.UserCreatedStages()[0]->StageId;
    ASSERT_NE(stages.GetDataById(id), nullptr);
    std::vector<int> laps;
    // Laps run from 1 to 9 and then start over, so three steps from 8 give 9, 1 and 2.
    stages.GetDataById(id)->LapsCount = 8;
    for (int i = 0; i < 3; ++i) {
        stages.IncreaseLapsCount(id);
        laps.push_back(stages.GetDataById(id)->LapsCount);
    }
    EXPECT_EQ(laps, (std::vector<int>{9, 1, 2}));
    stages.IncreaseLapsCount("unknown");  // logged and ignored
}

TEST_F(StageSlotsTest, DeletingATrackRemovesItsFourFilesAndTheSlotFileReadsBack) {
    StageDataManager stages;
    ASSERT_EQ(stages.TrySaveCurrentStage(kTrackStageId, "Big Loop", false, false, true, 3), eFileSaveResult::OK);
    ASSERT_EQ(GridSaveLoadHandler::SaveGridData(*GridSaveLoadHandler::GenerateSaveData()), eFileSaveResult::OK);
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    // The point lies above the middle of the 200 × 150 grid, and the pitch of 90 degrees makes the
    // camera look straight down.
    camera->transform()->setPosition({100.0f, 200.0f, 75.0f});
    camera->transform()->setRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    StageScreenshotHandler shots;
    // Starting with a failure value means that an OK can only come from the event. It is checked
    // without a frame in between, so the handler must have been called before PrepareForScreenshot
    // returns.
    eFileSaveResult heard = eFileSaveResult::IO_ERROR;
    shots.OnAllScreenshotsTaken().Add([&heard](eFileSaveResult result) { heard = result; });
    shots.SetBuilderCamera(camera);
    shots.PrepareForScreenshot(stages.GetDataById(kTrackStageId), {}, {}, true);
    EXPECT_EQ(heard, eFileSaveResult::OK);
    const auto folder = StageScreenshotHandler::DefaultFolder();
    for (const auto& [name, size, alpha] : {std::tuple{std::string(kTrackStageId) + "_HIGH.png", 1024, false},
                                            {std::string(kTrackStageId) + ".png", 512, true}}) {
        std::ifstream in(folder / name, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        const auto image = Engine::Png::Decode(bytes);
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->width, size);
        EXPECT_EQ(image->height, size);
        EXPECT_EQ(image->hasAlpha, alpha);
        // In a PNG, 8 signature bytes, 8 bytes of chunk length and type, 8 bytes of width and
        // height and 1 byte of bit depth come first, which puts the colour type at offset 25. It
        // is 2 for RGB and 6 for RGB with alpha.
        EXPECT_EQ(bytes[25], alpha ? 6 : 2) << "the colour type of the header";
    }

    // A second manager has nothing but the file to go by, so what it finds was really written by
    // the first.
    StageDataManager reread;
    ASSERT_NE(reread.GetDataById(kTrackStageId), nullptr);
    EXPECT_EQ(reread.GetDataById(kTrackStageId)->StageName, "Big_Loop");
    EXPECT_EQ(StageDataManager::MapNameInsertWhiteSpaces("Big_Loop"), "Big Loop");
    EXPECT_EQ(reread.UserCreatedStageCount(), 1);
    ASSERT_NE(reread.ResetData(kTrackStageId, true), nullptr);
    for (const std::string& name : {std::string(kTrackStageId) + ".png", std::string(kTrackStageId) + "_HIGH.png"})
        EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "SaveFiles" / (std::string(kTrackStageId) + ".json")));
    EXPECT_EQ(reread.UserCreatedStageCount(), 0);
    // Deleting empties the slot and does not remove it, so the number of slots stays at 20.
    EXPECT_EQ(reread.UserCreatedStages().size(), 20u);
    StageScreenshotHandler::DeleteScreenshot("../../etc/passwd", {});  // refused, nothing touched
}

/// The whole bytes of a file ("" when there is none).
std::string StageSlotsFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Hostile slot files, each made from the file of three saved tracks whose
// track files are on disk, beside a fourth track file that no record names:
// the file is kept aside byte for byte, every track gets its slot back (by
// its whole record where one is left), the slots are written again at once
// and the track files are untouched.
TEST_F(StageSlotsTest, AnUnreadableSlotFileIsKeptAsideAndEveryTrackOnDiskGetsItsSlotBack) {
    const auto saveFiles = dataDir() / "SaveFiles";
    const auto slotFile = saveFiles / "StageDataManagerSaveFile.json";
    std::vector<std::string> ids;
    // The first three ids get a slot record and a track file, the fourth a track file only.
    // Recovery has to find that one by looking at the files.
    for (int i = 0; i < 4; ++i) ids.push_back(Tamsel::Security::SecureRandom::NewGuid());
    std::string valid;
    {
        StageDataManager stages;
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(stages.TrySaveCurrentStage(ids[i], "Track " + std::to_string(i), false, false, true, 3),
                      eFileSaveResult::OK);
        valid = StageSlotsFileBytes(slotFile);
    }
    std::vector<std::string> trackFiles;
    for (const std::string& id : ids) {
        // The grid id inside the file matches the file's name. Recovery needs this match, as the
        // stranger's file below shows with an id that belongs to another track.
        ASSERT_EQ(GridSaveLoadHandler::SaveGridData(*Tamsel::Json::MakeObject({{"GridID", id}}), {}, id),
                  eFileSaveResult::OK);
        trackFiles.push_back(StageSlotsFileBytes(saveFiles / (id + ".json")));
    }
    // A track file of another grid is no track of that slot.
    const std::string stranger = Tamsel::Security::SecureRandom::NewGuid();
    ASSERT_EQ(GridSaveLoadHandler::SaveGridData(*Tamsel::Json::MakeObject({{"GridID", ids[0]}}), {}, stranger),
              eFileSaveResult::OK);

    Tamsel::Json::JsonArray texts;
    const JsonObjectPtr records = TamselJson::JSONDecode(valid).AsObject();
    for (const auto& [key, value] : *records) texts.push_back(value);
    std::mt19937 random(141);
    std::string noise(700, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    // The cut falls shortly behind the third id, inside that record. The first two records are
    // still whole and keep their names, while the third track is found again through its file.
    const std::string cutAfterThirdId = valid.substr(0, valid.find(ids[2]) + 40);
    std::string badRecord = valid;
    // The added 4 is the length of the key with its quotes and colon. The rest of the file is
    // replaced, so the third record becomes the number 5 in otherwise valid JSON.
    badRecord.replace(badRecord.find("\"2\":") + 4, std::string::npos, "5}");
    struct Case {
        const char* name;
        std::string bytes;
        int wholeRecords;  // the first n tracks keep their names
    };
    // The last case holds three good records followed by spaces up to beyond the limit. It is
    // refused for its size without being read, so no name survives, although the text itself could
    // be decoded.
    const std::vector<Case> cases = {
        {"cut by a byte", valid.substr(0, valid.size() - 1), 3},
        {"cut after the third track's id", cutAfterThirdId, 2},
        {"random bytes", noise, 0},
        {"a JSON array of the records", *TamselJson::JSONEncode(std::make_shared<Tamsel::Json::JsonArray>(texts)), 3},
        {"a JSON text", "\"slots\"", 0},
        {"zero bytes", "", 0},
        {"a record that is a number", badRecord, 2},
        {"larger than the limit", valid + std::string(StageDataManager::MAX_SLOT_FILE_BYTES, ' '), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(slotFile);
        std::ofstream(slotFile, std::ios::binary) << c.bytes;
        Engine::ScopedLogCapture log;
        {
            // The constructor does the whole recovery. The log, the copy kept aside and the slots
            // can therefore be checked directly after it.
            StageDataManager stages;
            EXPECT_TRUE(log->Contains(Engine::LogType::Error, "is unreadable"));
            EXPECT_EQ(StageSlotsFileBytes(saveFiles / "StageDataManagerSaveFile.json.corrupt1"), c.bytes);
            // Three recorded tracks and the one known by its file alone make four. The file with
            // another grid's id adds none.
            EXPECT_EQ(stages.UserCreatedStageCount(), 4);
            EXPECT_EQ(stages.GetDataById(stranger), nullptr);
            for (int i = 0; i < 4; ++i) {
                const StageData* record = stages.GetDataById(ids[i]);
                ASSERT_NE(record, nullptr) << i;
                EXPECT_FALSE(record->IsEmpty);
                if (i < c.wholeRecords) {
                    EXPECT_EQ(record->StageName, "Track_" + std::to_string(i));
                }
            }
            EXPECT_LT(stages.GetDataById(ids[3])->StageCreatedDate.Ticks(), Tamsel::Platform::DateTime::MAX_TICKS)
                << "a recovered track is dated by its file";
            // A normal save must work on the recovered slots; it makes the fifth track that the
            // next manager counts.
            ASSERT_EQ(stages.TrySaveCurrentStage(kTrackStageId, "New", false, false, true, 3), eFileSaveResult::OK);
        }
        log.log().Clear();
        StageDataManager reread;
        EXPECT_EQ(reread.UserCreatedStageCount(), 5) << "the rebuilt slots were written";
        // The second manager reads the rewritten file without an error, so the recovery does not
        // run again at the next start.
        EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
        EXPECT_EQ(StageSlotsFileBytes(saveFiles / "StageDataManagerSaveFile.json.corrupt1"), c.bytes);
        for (std::size_t i = 0; i < ids.size(); ++i)
            EXPECT_EQ(StageSlotsFileBytes(saveFiles / (ids[i] + ".json")), trackFiles[i]);
        // The copy is removed so that the next case can expect the number 1 again. The check after
        // it makes sure that reading the rebuilt file did not set a second copy aside.
        std::filesystem::remove(saveFiles / "StageDataManagerSaveFile.json.corrupt1");
        EXPECT_FALSE(std::filesystem::exists(saveFiles / "StageDataManagerSaveFile.json.corrupt2"));
    }
}

TEST_F(StageSlotsTest, AnUnreadablePlayedTracksListIsKeptAsideBeforeItIsWrittenAgain) {
    const auto list = dataDir() / "SaveFiles" / "PreviouslyPlayedMapsSaveFile.json";
    std::filesystem::create_directories(list.parent_path());
    // Two tracks of the built-in world-track roster (the list keeps only roster tracks).
    StageData played;
    played.StageId = "7e4a2b19-0c5d-4f3e-a8b6-2d1f9c7e5a30";
    const std::string valid = *TamselJson::JSONEncode(Tamsel::Json::MakeObject({{"0", played.ToJson()}}));
    // The closing brace is taken off and a second entry with a number is added. The text stays
    // valid JSON, so this case tests a bad record beside a good one, and the good one is kept.
    const std::string withNumber = valid.substr(0, valid.size() - 1) + R"(,"1":5})";
    for (const auto& [bytes, kept] : {std::pair{valid.substr(0, valid.size() - 1), std::size_t{0}},
                                      {std::string("[1,2]"), std::size_t{0}},
                                      {withNumber, std::size_t{1}}}) {
        SCOPED_TRACE(bytes);
        std::ofstream(list, std::ios::binary) << bytes;
        Engine::ScopedLogCapture log;
        Tamsel::Racing::TrackSharingManager sharing;
        sharing.Initialize();
        EXPECT_EQ(sharing.PreviouslyPlayedMaps().size(), kept);
        auto next = std::make_shared<StageData>();
        next->StageId = "bd754e38-e47a-57ad-8913-8c7d685d64f0";
        // Adding a track writes the list again. The copy must have been made before that, or the
        // unreadable bytes would be lost.
        sharing.TryAddToPreviouslyPlayedMaps(next);
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, "is unreadable"));
        EXPECT_EQ(StageSlotsFileBytes(list.string() + ".corrupt1"), bytes);
        Tamsel::Racing::TrackSharingManager reread;
        reread.Initialize();
        // The new track and whatever could be read from the old list are both in the rewritten
        // file.
        EXPECT_EQ(reread.PreviouslyPlayedMaps().size(), kept + 1);
        std::filesystem::remove(list.string() + ".corrupt1");
    }
}

TEST_F(StageSlotsTest, EditAndLapCountsStayInRangeAtTheirLimits) {
    StageDataManager stages;
    ASSERT_EQ(stages.TrySaveCurrentStage(kTrackStageId, "Loop", false, false, true, 3), eFileSaveResult::OK);
    StageData* record = stages.GetDataById(kTrackStageId);
    for (const auto& [edited, expected] : {std::pair{INT_MAX, INT_MAX}, {INT_MAX - 1, INT_MAX}, {0, 1}}) {
        // The count stops at INT_MAX, because adding 1 there would overflow a signed int. The
        // record pointer stays good across saves, since a save updates the same slot.
        record->TimesEdited = edited;
        stages.TrySaveCurrentStage(kTrackStageId, "Loop", false, false, true, 3);
        EXPECT_EQ(record->TimesEdited, expected) << edited;
    }
    // Counts of 9 or more go back to 1 before anything is added, so INT_MAX is not stepped past
    // its end. A negative count is just raised by one.
    for (const auto& [laps, expected] : {std::pair{INT_MAX, 1}, {9, 1}, {8, 9}, {INT_MIN, INT_MIN + 1}}) {
        record->LapsCount = laps;
        stages.IncreaseLapsCount(kTrackStageId);
        EXPECT_EQ(record->LapsCount, expected) << laps;
    }
}

TEST_F(StageSlotsTest, RecordDatesKeepSevenFractionDigitsAndTheirOffset) {
    const auto date = StageData::ParseDate("2024-05-01T10:11:12.1234567+02:00");
    ASSERT_TRUE(date);
    // Seven digits are the 100-nanosecond ticks a date is made of. With the offset of two hours
    // taken off, 10:11 becomes 08:11 and the fraction stays whole.
    EXPECT_EQ(date->ToUniversalTime().ToString(), "2024-05-01T08:11:12.1234567Z");
    EXPECT_EQ(StageData::FormatDate(Tamsel::Platform::DateTime(Tamsel::Platform::DateTime::MAX_TICKS)),
              "9999-12-31T23:59:59.9999999");
    // An eighth digit is finer than a tick, so the date is refused and not rounded.
    EXPECT_FALSE(StageData::ParseDate("2024-05-01T10:11:12.12345678"));
    const std::string text = StageData().ToJson();
    ASSERT_TRUE(StageData::FromJson(text));
    // A member of the wrong type makes the whole record unreadable; it is not replaced by a
    // default value.
    EXPECT_FALSE(StageData::FromJson(R"({"LapsCount":"three"})"));
}

}  // namespace
