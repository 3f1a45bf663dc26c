// Atlas data: the authored atlas's content form, the current resolution,
// the stored dictionary and the builder's resolution settings.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/SerializationContext.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/sprites/AssetResolution.h"
#include "framework/flow_ui/sprites/AtlasDataResolution.h"
#include "framework/flow_ui/sprites/SpriteTypes.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"
#include "framework/flow_ui/sprites/TamselSpriteDictionary.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Sprites;

// Fixture for atlas data. Atlases are built in memory from small JSON documents, through the same
// content builder that reads stored ones, so the tests control exactly which resolution holds
// which sprite. The screen scale set through TamselSprite then decides which resolution an atlas
// uses. The dictionary and resolution-setting tests further down use plain TEST and need no engine
// set-up.
class AtlasDataTest : public EngineTesting::EngineTest {
protected:
    // The types must be registered before Build runs, since it looks the atlas type up in the
    // registry and its documents refer to it by name.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterSpriteTypes();
    }

    /// An atlas built from a document of its fields, with the problems found.
    static std::shared_ptr<TamselSpriteAtlasData> Build(const nlohmann::json& fields,
                                                        std::vector<Engine::ContentIssue>* issues = nullptr) {
        const nlohmann::json document = {{"type", "Tamsel.Sprites.TamselSpriteAtlasData"}, {"fields", fields}};
        // The cast gives null when nothing was built or the result is of another type, which is
        // why callers assert the pointer before using it.
        return std::dynamic_pointer_cast<TamselSpriteAtlasData>(Engine::Content::BuildAsset(
            document, "TestAtlas", Engine::TypeRegistry::Find<TamselSpriteAtlasData>(), issues));
    }

    // A unit square hanging below the origin, its corners listed top left, top right, bottom left,
    // bottom right, with v = 1 along the top edge. It gives no indices, so the sprite falls back
    // to the default quad triangles.
    static nlohmann::json Quad(const std::string& name) {
        return {{"Name", name},
                {"Vertices", {{0, 0, 0}, {1, 0, 0}, {0, -1, 0}, {1, -1, 0}}},
                {"Uvs", {{0, 1}, {1, 1}, {0, 0}, {1, 0}}},
                {"Material", "M"}};
    }

    /// Scales 2 and 1: the 2x resolution holds "A" only, the 1x "A" and "B".
    static std::shared_ptr<TamselSpriteAtlasData> TwoScales() {
        // Index 0 is scale 2 and index 1 is scale 1; the expected indices in the tests rely on
        // this order. Keys and values are parallel lists and must have equal lengths. In these
        // braces nlohmann reads a list made only of string-led pairs as an object and other lists
        // as arrays.
        return Build(
            {{"_sprites", {"A", "B"}},
             {"_resolutions",
              {{{"_scale", 2}, {"_spriteDataList", {{"_keys", {"A"}}, {"_values", {Quad("A")}}}}},
               {{"_scale", 1}, {"_spriteDataList", {{"_keys", {"A", "B"}}, {"_values", {Quad("A"), Quad("B")}}}}}}}});
    }
};

TEST_F(AtlasDataTest, TheAuthoredAtlasReadsCleanlyWithItsResolutionsAndSprites) {
    const auto document = Engine::Resources::LoadJson("UI/Atlases/HudIcons");
    ASSERT_TRUE(document);
    std::vector<Engine::ContentIssue> issues;
    // No expected type is passed, so the type has to come from the document itself. The same
    // document then goes through the content check and the normal asset load.
    auto built = Engine::Content::BuildAsset(*document, "HudIcons", nullptr, &issues);
    EXPECT_TRUE(issues.empty()) << issues.front().ToString();
    const Engine::ContentReport report = Engine::ContentCheck::CheckDocument("UI/Atlases/HudIcons");
    EXPECT_TRUE(report.ok()) << report.ToString();
    EXPECT_EQ(report.documents, 1);
    auto atlas = Engine::Content::LoadAsset<TamselSpriteAtlasData>("UI/Atlases/HudIcons");
    ASSERT_TRUE(atlas);

    EXPECT_EQ(atlas->AtlasName(), "HudIcons");
    EXPECT_EQ(atlas->Sprites(), (std::vector<std::string>{"Star", "Heart", "Arrow"}));
    ASSERT_EQ(atlas->Resolutions().size(), 2u);
    EXPECT_EQ(atlas->Resolutions()[0].ToString(), "@2x");
    EXPECT_EQ(atlas->Resolutions()[1].ToString(), "@1x");

    // With one argument the index picks a name from Sprites(), here "Arrow". The entry comes from
    // the 1x data, because the 2x resolution has no arrow.
    const SpriteData* arrow = atlas->GetSpriteDataByIndex(2);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->Name, "Arrow");
    EXPECT_EQ(arrow->Vertices.size(), 3u);
    EXPECT_EQ(arrow->Indices, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(arrow->Anchor, AtlasBuilder::TamselSpriteAnchor::MiddleLeft);
    // With two arguments the resolution comes first and the sprite second: (0, 2) asks the 2x
    // resolution for "Arrow", and (1, 3) asks the 1x one for a fourth name that does not exist.
    // Both give null, not an error.
    const SpriteData* star = atlas->GetSpriteDataByIndex(0, 0);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->Indices, (std::vector<int>{0, 3, 1, 2, 3, 0})) << "a quad keeps the default triangles";
    EXPECT_EQ(atlas->GetSpriteDataByIndex(0, 2), nullptr) << "the 2x resolution has no arrow";
    EXPECT_EQ(atlas->GetSpriteDataByIndex(1, 3), nullptr) << "an index past the names";
    EXPECT_EQ(atlas->Resolutions()[1].GetMaterialCount(), 1) << "one material path among the sprites";
}

TEST_F(AtlasDataTest, TheCurrentResolutionIsTheHighestScaleNotAboveTheScreenScale) {
    auto atlas = TwoScales();
    ASSERT_TRUE(atlas);
    // At 1.5 the scale 2 is too high, so scale 1 at index 1 is chosen; at 2.0 an equal scale still
    // qualifies. At 0.5 no scale fits and the lowest one is used. The same atlas serves all the
    // cases, so the index has to be worked out anew on each call.
    const struct {
        float screenScale;
        int index;
    } cases[] = {{1.5f, 1}, {2.5f, 0}, {0.5f, 1}, {2.0f, 0}, {1.0f, 1}};
    for (const auto& c : cases) {
        TamselSprite::SetScreenScale(c.screenScale);
        EXPECT_EQ(atlas->GetCurrentResolutionIndex(), c.index) << c.screenScale;
    }
}

TEST_F(AtlasDataTest, TheIndexedLookupKeepsItsFirstChoiceWhileTheListFollowsTheScale) {
    auto atlas = TwoScales();
    TamselSprite::SetScreenScale(3.0f);
    EXPECT_EQ(atlas->SpriteDataList().size(), 1u) << "2x holds one sprite";
    // This lookup has to happen while the screen scale is still 3, because the indexed lookup
    // settles on a resolution and keeps it.
    ASSERT_NE(atlas->GetCurrentResolutionSpriteDataByIndex(0), nullptr);
    EXPECT_EQ(atlas->GetCurrentResolutionSpriteDataByIndex(1), nullptr) << "2x lacks B";

    TamselSprite::SetScreenScale(1.0f);
    EXPECT_EQ(atlas->GetCurrentResolutionSpriteDatas().size(), 2u) << "chosen afresh";
    // The 1x resolution does hold "B", so a null here can only mean that the lookup still reads
    // the 2x data.
    EXPECT_EQ(atlas->GetCurrentResolutionSpriteDataByIndex(1), nullptr) << "still 2x";
}

// Without resolutions the index getter returns its invalid marker, single lookups return null and
// the list getter returns an empty list, so callers need a different check for each.
TEST_F(AtlasDataTest, AnAtlasWithoutResolutionsHasNoData) {
    auto atlas = Build({{"_sprites", {"A"}}});
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->GetCurrentResolutionIndex(), TamselSpriteAtlasData::InvalidResolutionIndex);
    EXPECT_EQ(atlas->GetSpriteDataByIndex(0), nullptr);
    EXPECT_EQ(atlas->GetCurrentResolutionSpriteDataByIndex(0), nullptr);
    EXPECT_TRUE(atlas->GetCurrentResolutionSpriteDatas().empty());
}

TEST_F(AtlasDataTest, VersionsOnlyChangeInTheEditor) {
    auto atlas = Build({{"_createdVersion", "1.0"}, {"_generatedVersion", "1.1"}});
    // Outside the editor the setters do nothing and raise no error; the values read from the
    // document stay.
    atlas->SetCreatedVersion("2.0");
    atlas->SetGeneratedVersion("2.0");
    EXPECT_EQ(atlas->CreatedVersion(), "1.0");
    EXPECT_EQ(atlas->GeneratedVersion(), "1.1");
}

TEST_F(AtlasDataTest, MaterialReferencesAreFoundByGuidAndCounted) {
    auto atlas = Build({{"_sprites", {"A"}},
                        {"_resolutions",
                         {{{"_scale", 1},
                           {"_materialAssetReferences", {"guid-a", "guid-b"}},
                           {"_spriteDataList", {{"_keys", {"A"}}, {"_values", {Quad("A")}}}}}}}});
    const AtlasDataResolution& resolution = atlas->Resolutions()[0];
    // The single quad names one material path, so counting paths would give 1; the 2 comes from
    // the reference list.
    EXPECT_EQ(resolution.GetMaterialCount(), 2) << "the reference list wins over the paths";
    ASSERT_NE(resolution.GetMaterialAssetReference("guid-b"), nullptr);
    EXPECT_EQ(resolution.GetMaterialAssetReference("guid-b")->AssetGUID(), "guid-b");
    EXPECT_EQ(resolution.GetMaterialAssetReference("guid-c"), nullptr);

    // A resolution made in code has neither sprites nor references and counts 0 materials, and an
    // explicitly empty reference list does not change that. The label prints the scale without
    // padding zeros: "@1.5x" here, "@2x" for 2.
    AtlasDataResolution inCode(1.5f);
    EXPECT_EQ(inCode.ToString(), "@1.5x");
    EXPECT_EQ(inCode.GetMaterialCount(), 0);
    inCode.SetMaterialAssetReferences(AtlasDataResolution::MaterialReferenceList{});
    EXPECT_EQ(inCode.GetMaterialCount(), 0);
}

// --- The stored dictionary ---

using Dictionary = TamselSpriteDictionary<std::string, int>;

// Loads through the field codec, as a stored field would be, so the map is rebuilt from its two
// lists and not filled by Add.
Dictionary Read(const nlohmann::json& json) {
    Dictionary dictionary;
    Engine::ReadContext context("Dictionary");
    Engine::FieldCodec<Dictionary>::Read(json, dictionary, context);
    return dictionary;
}

TEST(TamselSpriteDictionaryTest, SavingFillsTheListsInOrderAndLoadingRebuildsTheMap) {
    Dictionary dictionary;
    dictionary.Add("zeta", 1);
    dictionary.Add("alpha", 2);
    // Set on an existing key replaces the value and keeps its place. The saved keys are therefore
    // in insertion order, "zeta" then "alpha", with the values 3 and 2 at matching positions.
    dictionary.Set("zeta", 3);
    EXPECT_TRUE(dictionary.Keys().empty()) << "the lists wait for the save";

    Engine::WriteContext context("", {}, false, false);
    const nlohmann::json saved = Engine::FieldCodec<Dictionary>::Write(dictionary, context);
    EXPECT_EQ(saved["_keys"], nlohmann::json({"zeta", "alpha"}));
    EXPECT_EQ(saved["_values"], nlohmann::json({3, 2}));

    const Dictionary loaded = Read(saved);
    EXPECT_EQ(loaded["zeta"], 3);
    EXPECT_EQ(loaded["alpha"], 2);
    EXPECT_EQ(loaded.Count(), 2u);
}

TEST(TamselSpriteDictionaryTest, MismatchedListsLeaveTheMapEmptyWithTheError) {
    // The capture must exist before the read, since a mismatch is reported in the log and not
    // thrown. The whole map stays empty; the two pairs that would match are not kept.
    Engine::ScopedLogCapture log;
    const Dictionary loaded = Read({{"_keys", {"a", "b", "c"}}, {"_values", {1, 2}}});
    EXPECT_EQ(loaded.Count(), 0u);
    EXPECT_TRUE(
        log->Contains("There are 3 keys and 2 values after deserialization. Make sure that both key and "
                      "value types are serializable."));
}

TEST(TamselSpriteDictionaryTest, MissingAndRepeatedKeysFail) {
    Dictionary dictionary;
    dictionary.Add("a", 1);
    // In code a repeated key throws, and so does reading a missing one with the index operator;
    // Find is the way to ask without an exception, as it returns null.
    EXPECT_THROW(dictionary.Add("a", 2), Tamsel::ArgumentException);
    EXPECT_THROW((void)dictionary["b"], Tamsel::KeyNotFoundException);
    EXPECT_EQ(dictionary.Find("b"), nullptr);

    Engine::ScopedLogCapture log;
    // Loading is more lenient than Add: the repeated key is logged, its second value is dropped
    // and the rest of the load goes on.
    const Dictionary loaded = Read({{"_keys", {"a", "a"}}, {"_values", {1, 2}}});
    EXPECT_EQ(loaded["a"], 1) << "the first value stays";
    EXPECT_EQ(loaded.Count(), 1u);
    EXPECT_TRUE(log->Contains("same key"));

    dictionary.Clear();
    EXPECT_FALSE(dictionary.ContainsKey("a"));
}

// --- The builder's resolution settings ---

TEST(AssetResolutionTest, BadValuesAreIgnoredAndSortingPutsTheHighestScaleFirst) {
    AssetResolution resolution;
    EXPECT_EQ(resolution.MaxAtlasSize(), 1024);
    EXPECT_EQ(resolution.DicingSize(), 64);
    // The setters reject bad values silently, so the previous values of 1 and 64 remain and a
    // caller learns of it only by reading them back.
    resolution.SetScale(-1.0f);
    resolution.SetDicingSize(1);
    EXPECT_FLOAT_EQ(resolution.Scale(), 1.0f);
    EXPECT_EQ(resolution.DicingSize(), 64);
    resolution.SetScale(2.0f);
    resolution.SetDicingSize(32);
    EXPECT_EQ(resolution.ToString(), "@2x");
    EXPECT_EQ(resolution.DicingSize(), 32);

    std::vector<AssetResolution> list(3);
    list[0].SetScale(1.0f);
    list[1].SetScale(4.0f);
    list[2].SetScale(2.0f);
    // The type's own less-than puts the larger scale first, so an ordinary ascending sort turns 1,
    // 4, 2 into 4, 2, 1. The checks below rely on the result: list[0] is now 4 and list[1] is 2.
    std::sort(list.begin(), list.end());
    EXPECT_EQ((std::vector<float>{list[0].Scale(), list[1].Scale(), list[2].Scale()}),
              (std::vector<float>{4.0f, 2.0f, 1.0f}));

    // Equality takes pointers: two nulls are equal and a null never equals an object. Separate
    // objects are compared by their values, so another resolution at scale 4 matches list[0].
    EXPECT_TRUE(AssetResolution::Equal(nullptr, nullptr));
    EXPECT_FALSE(AssetResolution::Equal(&list[0], nullptr));
    AssetResolution alsoFour;
    alsoFour.SetScale(4.0f);
    EXPECT_TRUE(AssetResolution::Equal(&list[0], &alsoFour));
    EXPECT_FALSE(AssetResolution::Equal(&list[0], &list[1]));
}

}  // namespace
