// The builder's settings documents, the tray's records and the generation
// of one tray per theme and tray type.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/physics/BoxCollider.h"
#include "framework/core/json/JsonFile.h"
#include "game/builder/BuilderModeConfiguration.h"
#include "game/builder/BuilderTypes.h"
#include "game/builder/GridTrayDataGenerator.h"
#include "game/builder/GridTrayMappingDataAsset.h"
#include "game/builder/SlotMachineThemeConfiguration.h"
#include "game/builder/ThemesAsset.h"
#include "game/builder/TrayData.h"
#include "game/builder/TrayItem.h"
#include "game/builder/TrayItemData.h"
#include "tests/support/EngineTestFixture.h"

namespace Tamsel::Racing {
namespace {

using Tray = GridTray::eGridTrayType;
using Theme = ThemeTray::eTrayTheme;
using Entry = GridTrayMappingDataAsset::GridTrayMappingEntry;

// Covers the builder's data from its JSON settings up to the trays built from it. Small helpers
// make mapping assets and documents in memory, so most tests state their input in place, while two
// load the built-in content. The records and lookups are checked first, then the generator that
// turns one mapping per theme into trays with ids and a scale. Where input is duplicated, unknown
// or absent, the tests check the result, and often the logged error as well.
Entry MakeEntry(Tray type, std::vector<std::string> ids) {
    Entry entry;
    entry.m_TrayType = type;
    entry.m_ItemIds = std::move(ids);
    return entry;
}

std::shared_ptr<GridTrayMappingDataAsset> MakeMapping(std::vector<Entry> entries) {
    auto asset = Engine::DataAsset::CreateInstance<GridTrayMappingDataAsset>();
    asset->SetGridTrayMappingEntries(std::move(entries));
    return asset;
}

// Parses the text into a JSON file object in memory, so a test can feed a loader without a file on
// disk.
std::shared_ptr<Json::JsonFile> Document(std::string_view text) {
    auto file = Engine::DataAsset::CreateInstance<Json::JsonFile>();
    file->ParseFromString(text);
    return file;
}

class TrayDataTest : public EngineTesting::EngineTest {};

TEST_F(TrayDataTest, BuilderModeConfigKeepsTheKeysADocumentLeavesOut) {
    auto config = Engine::DataAsset::CreateInstance<BuilderModeConfiguration>();
    EXPECT_EQ(config->Key(), "BuilderModeConfig");
    EXPECT_FALSE(config->UseAutoScroll);
    // The first document moves both numbers to known values. The second names neither, so finding
    // 3 and 2.5 afterwards shows that a load changes just the keys it finds.
    auto full = Document(R"({"UseAutoScroll": false, "AutoScrollTime": 3, "AutoScrollSpeed": 2.5})");
    config->LoadFromJsonFile(*full);
    auto partial = Document(R"({"UseAutoScroll": true})");
    config->LoadFromJsonFile(*partial);
    EXPECT_TRUE(config->UseAutoScroll);
    EXPECT_FLOAT_EQ(config->AutoScrollTime, 3.0f);
    EXPECT_FLOAT_EQ(config->AutoScrollSpeed, 2.5f);
}

TEST_F(TrayDataTest, SlotMachineThemesReadThemesByNumberOrNameAndDefaultTheirLists) {
    using List = SlotMachineThemeConfiguration::ThemeWordDataList;
    // An empty optional would mean the text was refused. A document without entries still gives a
    // value, with an empty list in it.
    const std::optional<List> none =
        SlotMachineThemeConfiguration::ParseThemeWordDataList(R"({"ChanceToPickThemes": 0.5})");
    ASSERT_TRUE(none.has_value());
    EXPECT_FLOAT_EQ(none->ChanceToPickThemes, 0.5f);
    EXPECT_TRUE(none->Entries.empty()) << "no \"Entries\" is an empty list";

    Engine::ScopedLogCapture log;
    // The three entries cover a theme given by number, by name and by a number outside the enum.
    // The number 2 is turned into the name DINO, so the stored theme is a name either way, and 99
    // is dropped with an error while the other two stay.
    const std::optional<List> list = SlotMachineThemeConfiguration::ParseThemeWordDataList(
        R"({"Entries": [{"Theme": 2, "Slot1": ["A"], "Slot3": ["C", "D"]},
                         {"Theme": "ATLANTIS", "Slot2": ["B"]},
                         {"Theme": 99, "Slot1": ["X"]}]})");
    ASSERT_TRUE(list.has_value());
    EXPECT_FLOAT_EQ(list->ChanceToPickThemes, 0.0f);
    ASSERT_EQ(list->Entries.size(), 2u) << "a theme that names no theme is left out";
    EXPECT_EQ(list->Entries[0].Theme, "DINO");
    EXPECT_EQ(list->Entries[0].Slot3, (std::vector<std::string>{"C", "D"}));
    EXPECT_TRUE(list->Entries[0].Slot2.empty());
    EXPECT_EQ(list->Entries[1].Theme, "ATLANTIS");
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "unknown theme"));

    auto config = Engine::DataAsset::CreateInstance<SlotMachineThemeConfiguration>();
    EXPECT_FALSE(config->Data.has_value());
    auto good = Document(R"({"ChanceToPickThemes": 0.25, "Entries": [{"Theme": "DINO"}]})");
    config->LoadFromJsonFile(*good);
    // Slot1 is a string where a list is expected. The whole document is refused, not just that
    // slot, so the 0.25 from the good document survives.
    auto bad = Document(R"({"Entries": [{"Theme": "DINO", "Slot1": "not a list"}]})");
    config->LoadFromJsonFile(*bad);
    ASSERT_TRUE(config->Data.has_value());
    EXPECT_FLOAT_EQ(config->Data->ChanceToPickThemes, 0.25f) << "a malformed document keeps the words already read";
}

// Loads the settings by their content path, so this test fails if a built-in document goes missing
// or no longer parses into its configuration.
TEST_F(TrayDataTest, TheBuiltInDocumentsLoadWithTheirDefaults) {
    auto builder = Engine::DataAsset::CreateInstance<BuilderModeConfiguration>();
    auto builderFile = Engine::DataAsset::CreateInstance<Json::JsonFile>();
    builderFile->Initialize("Configs/BuilderModeConfig");
    builder->LoadFromJsonFile(*builderFile);
    EXPECT_FALSE(builder->UseAutoScroll);
    auto slots = Engine::DataAsset::CreateInstance<SlotMachineThemeConfiguration>();
    auto slotsFile = Engine::DataAsset::CreateInstance<Json::JsonFile>();
    slotsFile->Initialize("Configs/SlotMachineThemeConfiguration");
    slots->LoadFromJsonFile(*slotsFile);
    ASSERT_TRUE(slots->Data.has_value());
    EXPECT_TRUE(slots->Data->Entries.empty());
}

TEST_F(TrayDataTest, MappingSortsIdsIntoTheFirstTrayAndKeepsTheFirstOfADuplicateType) {
    // B stands under two tray types and BASIC_GRID_OBJECTS has two entries, so both kinds of
    // duplicate are in one mapping.
    auto mapping = MakeMapping({MakeEntry(Tray::BASIC_GRID_OBJECTS, {"A", "B"}), MakeEntry(Tray::CARS, {"B", "C"}),
                                MakeEntry(Tray::BASIC_GRID_OBJECTS, {"D"})});
    EXPECT_EQ(mapping->GetTrayTypeFromItemID("B"), Tray::BASIC_GRID_OBJECTS);
    EXPECT_EQ(mapping->GetTrayTypeFromItemID("C"), Tray::CARS);
    // An id that no entry lists gives NONE.
    EXPECT_EQ(mapping->GetTrayTypeFromItemID("Z"), Tray::NONE);
    // The capture starts after the id lookups, so the "listed twice" error must come from the
    // lookups by tray type below.
    Engine::ScopedLogCapture log;
    const Entry* basic = mapping->GetTrayMappingEntry(Tray::BASIC_GRID_OBJECTS);
    ASSERT_NE(basic, nullptr);
    // The second entry of the same type is ignored, not merged: D doesn't appear.
    EXPECT_EQ(basic->m_ItemIds, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(mapping->GetTrayMappingEntry(Tray::TERRAINS), nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "listed twice"));
}

TEST_F(TrayDataTest, RecordsStartWithTheirDefaultsAndCopiesAreComputedAgain) {
    const TrayData tray;
    EXPECT_TRUE(tray.ItemIds().empty());
    EXPECT_FLOAT_EQ(tray.Scale(), 1.0f);
    // The padding starts as NaN, which never equals anything, itself included, so it has to be
    // tested with isnan.
    EXPECT_TRUE(std::isnan(tray.CustomAlignmentPadding()));
    EXPECT_EQ(tray.LastKnownPositionIndex(), -1);
    EXPECT_TRUE(tray.FirstItemAtBegin());
    EXPECT_TRUE(tray.CollapseTrayOnObjectDraggedOut());

    TrayItemData source("1x2_Straight");
    EXPECT_EQ(source.GridObjectItemId, "1x2_Straight");
    EXPECT_EQ(source.Scale, Engine::Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(source.GridObjectTileSize, Engine::Vector2(1.0f, 1.0f));
    source.GridObjectTileSize = Engine::Vector2(1.0f, 2.0f);
    source.IsInitialized = true;
    // Copying under a new id keeps the tile size but puts the new id in both id fields and clears
    // the initialized flag, so the copy's computed values are worked out afresh.
    const TrayItemData copy(source, "1x2_Split");
    EXPECT_EQ(copy.ItemId, "1x2_Split");
    EXPECT_EQ(copy.GridObjectID(), "1x2_Split");
    EXPECT_EQ(copy.GridObjectTileSize, Engine::Vector2(1.0f, 2.0f));
    EXPECT_FALSE(copy.IsInitialized);
}

TEST_F(TrayDataTest, ItemDataLooksUpByIdKeepingTheFirstDuplicate) {
    auto asset = Engine::DataAsset::CreateInstance<TrayItemDataDataAsset>();
    TrayItemData first("A"), second("A"), other("B");
    // Both records are called A; the flag on the first one shows which of them the lookup returns.
    first.m_IsExcluded = true;
    asset->SetTrayItemDatas({first, second, other});
    // The records are already set at this point, so the duplicate is reported during the lookup,
    // not by the setter.
    Engine::ScopedLogCapture log;
    ASSERT_NE(asset->GetTrayItemData("A"), nullptr);
    EXPECT_TRUE(asset->GetTrayItemData("A")->m_IsExcluded);
    EXPECT_EQ(asset->GetTrayItemData("missing"), nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "[Tray Item Datas] Cannot find data with ID: missing!"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "listed twice"));
}

TEST_F(TrayDataTest, ThemesNameTheLastDeclaredThemeAsTheNewest) {
    auto themes = Engine::DataAsset::CreateInstance<ThemesAsset>();
    // Two records for DINO show that the first wins. The newest theme doesn't come from this list,
    // which never mentions KRAGGEN_DROME: it is a static answer, and the save key is built from
    // its name.
    themes->m_ThemesData = {{Theme::DINO, "VO_A", "SFX_A"}, {Theme::DINO, "VO_B", "SFX_B"}};
    EXPECT_EQ(ThemesAsset::GetLatestTheme(), Theme::KRAGGEN_DROME);
    EXPECT_EQ(ThemesAsset::GetThemeSaveKey(), "NEW_THEME_KEY_KRAGGEN_DROME");
    ASSERT_NE(themes->GetDataForTheme(Theme::DINO), nullptr);
    EXPECT_EQ(themes->GetDataForTheme(Theme::DINO)->m_VO, "VO_A");
    EXPECT_EQ(themes->GetDataForTheme(Theme::SKYVANE), nullptr);
}

TEST_F(TrayDataTest, ATrayItemTakesItsRecordsColliderIdsNameAndTheTraysScale) {
    RegisterBuilderTypes();
    Engine::GameObject* node = Engine::GameObject::Create("Cell");
    auto* collider = node->AddComponent<Engine::BoxCollider>();
    auto* item = node->AddComponent<TrayItem>();
    item->SetBoxCollider(collider);
    TrayItemData record("1x2_Straight");
    // The grid object id differs from the item id here, so the checks below can tell the two
    // apart. The node's name follows the item id.
    record.GridObjectItemId = "1x2_Straight_RM";
    record.m_TrayCollider = Engine::Vector3(2.0f, 4.0f, 1.0f);
    record.TrayOffset = Engine::Vector3(0.0f, 1.0f, 0.0f);
    TrayData tray;
    tray.m_TrayType = Tray::BASIC_GRID_OBJECTS;
    tray.m_Scale = 1.25f;
    item->Init(&record, &tray);
    EXPECT_EQ(node->name(), "1x2_Straight");
    EXPECT_EQ(item->ItemId(), "1x2_Straight");
    EXPECT_EQ(item->GridObjectID(), "1x2_Straight_RM");
    EXPECT_EQ(collider->size(), record.m_TrayCollider);
    EXPECT_EQ(collider->center(), record.TrayOffset);
    // The tray's scale goes to x and y, while z stays at 1.
    EXPECT_EQ(node->transform()->localScale(), Engine::Vector3(1.25f, 1.25f, 1.0f));
    // Init was given pointers to local records; after CleanUp the item no longer hands out its
    // record.
    item->CleanUp();
    EXPECT_EQ(item->GetTrayItemData(), nullptr);
}

// Gives each test a generator with two themes: DEFAULT with pieces and terrains, and DINO with
// pieces alone. No trays exist until a test calls GenerateTrayDatas.
class TrayGeneratorTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTesting::EngineTest::SetUp();
        RegisterBuilderTypes();
        generator = Engine::GameObject::Create("Generator")->AddComponent<GridTrayDataGenerator>();
        // This is a reference to the generator's own list, so the entries pushed here are what
        // GenerateTrayDatas reads.
        auto& list = generator->TrayDataList();
        list.push_back({Theme::DEFAULT, MakeMapping({MakeEntry(Tray::BASIC_GRID_OBJECTS, {"A", "B"}),
                                                     MakeEntry(Tray::TERRAINS, {"GRASS"})})});
        // The order B, C, A differs from DEFAULT's, which shows later that one theme's tray keeps
        // its own order.
        list.push_back({Theme::DINO, MakeMapping({MakeEntry(Tray::BASIC_GRID_OBJECTS, {"B", "C", "A"})})});
    }

    Engine::Ref<GridTrayDataGenerator> generator;
};

TEST_F(TrayGeneratorTest, PhonesEnlargeEveryTrayButTheTerrains) {
    struct Case {
        bool tablet;
        float pieces, terrains;
    };
    for (const Case& c : {Case{true, 1.0f, 1.0f}, Case{false, GridTrayDataGenerator::IPHONE_SCALE_UP, 1.0f}}) {
        // The same generator runs twice, so the phone pass also shows that generating again
        // replaces the scales of the tablet pass.
        generator->GenerateTrayDatas(c.tablet);
        ASSERT_NE(generator->GetTrayData(Theme::DEFAULT, Tray::BASIC_GRID_OBJECTS), nullptr);
        EXPECT_FLOAT_EQ(generator->GetTrayData(Theme::DEFAULT, Tray::BASIC_GRID_OBJECTS)->Scale(), c.pieces);
        EXPECT_FLOAT_EQ(generator->GetTrayData(Theme::DEFAULT, Tray::TERRAINS)->Scale(), c.terrains);
    }
    EXPECT_EQ(generator->GetTrayData(Theme::DINO, Tray::BASIC_GRID_OBJECTS)->ItemIds(),
              (std::vector<std::string>{"B", "C", "A"}));
}

TEST_F(TrayGeneratorTest, MissingThemesTraysAndAssetsAreLoggedAndSkipped) {
    // A theme without a mapping asset goes in at index 2, the number the logged error ends with.
    // The trays of the other themes are still generated.
    generator->TrayDataList().push_back({Theme::ATLANTIS, nullptr});
    Engine::ScopedLogCapture log;
    generator->GenerateTrayDatas(true);
    EXPECT_TRUE(log->Contains("*BLOCK* m_TrayData count: 3"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "*BLOCK* m_TrayData[j].m_GridTrayDataAsset NULL: 2"));
    EXPECT_EQ(generator->GetTrayData(Theme::DINO, Tray::TERRAINS), nullptr);
    EXPECT_EQ(generator->GetTrayData(Theme::ATLANTIS, Tray::BASIC_GRID_OBJECTS), nullptr);
    EXPECT_EQ(generator->GetTrayData(Theme::SKYVANE, Tray::BASIC_GRID_OBJECTS), nullptr);

    // Joins the trays of one type across the themes in list order: A and B from DEFAULT, then B,
    // C, A from DINO, of which just C is new.
    const std::shared_ptr<TrayData> all = generator->GetAllTrayData(Tray::BASIC_GRID_OBJECTS);
    EXPECT_EQ(all->TrayType(), Tray::BASIC_GRID_OBJECTS);
    EXPECT_EQ(all->ItemIds(), (std::vector<std::string>{"A", "B", "C"})) << "duplicates dropped, the first kept";
    EXPECT_EQ(generator->GetAllTrayData(Tray::TERRAINS)->ItemIds(), (std::vector<std::string>{"GRASS"}));

    generator->SetCurrentTrayData(Theme::DINO);
    EXPECT_EQ(generator->GetGridTrayMappingDataAsset(), generator->GetThemeAsset(Theme::DINO).get());
    // SKYVANE isn't in the list, so the switch has no effect and DINO's mapping stays current.
    generator->SetCurrentTrayData(Theme::SKYVANE);
    EXPECT_EQ(generator->GetGridTrayMappingDataAsset(), generator->GetThemeAsset(Theme::DINO).get());
    generator->CleanUp();
    // After CleanUp the joined tray is still a valid record, just without ids, so callers need no
    // null check here.
    EXPECT_TRUE(generator->GetAllTrayData(Tray::BASIC_GRID_OBJECTS)->ItemIds().empty());
}

// Checks the built-in assets against each other: both mappings need an entry for all five tray
// types, and the ids in them must be known to the item data. An id added to a mapping therefore
// needs an item record too.
TEST_F(TrayGeneratorTest, TheBuiltInMappingsListEveryTrayOfEachThemeWithKnownItems) {
    auto items = Engine::Content::LoadAsset<TrayItemDataDataAsset>(TrayItemDataDataAsset::RESOURCE_PATH);
    ASSERT_NE(items, nullptr);
    for (std::string_view path : {GridTrayMappingDataAsset::RESOURCE_PATH,
                                  std::string_view("DataAssets/Builder/GridTrayMappingDataAsset_DINO")}) {
        auto mapping = Engine::Content::LoadAsset<GridTrayMappingDataAsset>(path);
        ASSERT_NE(mapping, nullptr) << path;
        for (Tray type :
             {Tray::BASIC_GRID_OBJECTS, Tray::EPIC_GRID_OBJECTS, Tray::DECORATIONS, Tray::TERRAINS, Tray::CARS}) {
            const Entry* entry = mapping->GetTrayMappingEntry(type);
            // A null entry ends the test here, because the loop below reads through it. An unknown
            // id just fails its own check, so one run lists all the unknown ids of an entry.
            ASSERT_NE(entry, nullptr) << path << " " << Engine::EnumToString(type);
            for (const std::string& id : entry->m_ItemIds) EXPECT_NE(items->GetTrayItemData(id), nullptr) << id;
        }
    }
    EXPECT_EQ(Engine::Content::LoadAsset<ThemesAsset>(ThemesAsset::RESOURCE_PATH)->m_ThemesData.size(), 2u);
}

}  // namespace
}  // namespace Tamsel::Racing
