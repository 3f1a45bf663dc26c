// The atlas builder's configuration: natural name order, texture entries and
// their list, build-setting defaults and copies, resolutions and the
// builder component read from a template document.
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/content/SerializationContext.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/sprites/builder/AtlasBuilderResolution.h"
#include "framework/flow_ui/sprites/builder/AtlasBuilderResolutionAtlas.h"
#include "framework/flow_ui/sprites/builder/AtlasBuilderTypes.h"
#include "framework/flow_ui/sprites/builder/TamselSpriteAtlasBuildSettings.h"
#include "framework/flow_ui/sprites/builder/TamselSpriteAtlasBuilder.h"
#include "framework/flow_ui/sprites/builder/TamselSpriteAtlasBuilderTextureListContainer.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Sprites;
using namespace Tamsel::Sprites::AtlasBuilder;
using Container = TamselSpriteAtlasBuilderTextureListContainer;
using TextureInfo = TamselSpriteAtlasBuilderTextureInfo;

// Fixture for the atlas builder's configuration types. The helpers turn short names into texture
// entries and a list back into its names, so that the sorting and removal tests can compare whole
// lists, order and duplicates included. The later tests cover settings, resolutions and the
// builder component, first made in code and then read from a template.
class AtlasBuilderTest : public EngineTesting::EngineTest {
protected:
    // The engine's own set-up runs first, then the builder types are registered. The template test
    // depends on this, because its document refers to the component by type name.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAtlasBuilderTypes();
    }

    /// An entry named `name` (its path is the name with an extension).
    static TextureInfo Named(const std::string& name) {
        // An empty name gives an empty path, not "Textures/.png", so the entry really is unnamed.
        // "a" becomes "Textures/a.png", whose Name() is "a" again.
        return TextureInfo(name.empty() ? "" : "Textures/" + name + ".png");
    }

    static std::vector<std::string> Names(const Container& list) {
        std::vector<std::string> names;
        for (const auto& info : list.TextureInfos) names.push_back(info.Name());
        return names;
    }
};

// Reduces a comparison result to -1, 0 or 1: for 7 it is 1 - 0 = 1, for -3 it is 0 - 1 = -1. The
// tests thus rely on the direction of a result and not on its size.
int Sign(int value) { return (value > 0) - (value < 0); }

// Text and digit runs are compared in turn. For "icon2" and "icon10" the text ties and 2 < 10
// gives -1, where a plain text comparison would put "icon10" first. In "a2b10" and "a2b9" the
// first run ties and the second decides.
TEST_F(AtlasBuilderTest, NaturalSortComparesDigitRunsAsNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // The long numbers mark the edge of the numeric comparison. "n99999999999" sorts after
    // "n100000000000" because as text '9' is above '1', though its number is smaller.
    // "n2147483647" sorts after "n3" only because it is still read as a number; as text '2' is
    // below '3'.
    const Case cases[] = {
        {"icon2", "icon10", -1},
        {"icon10", "icon2", 1},
        {"frame2", "frame2", 0},
        {"icon01", "icon1", 0},   // the same number
        {"icon", "icon1", -1},    // an equal prefix comes first
        {"apple", "Banana", -1},  // letter case does not decide the order ...
        {"Icon2", "icon10", -1},
        {"icon2", "Icon2", -1},                // ... unless it is the only difference: lower case first
        {"a2b10", "a2b9", 1},                  // every digit run counts
        {"n99999999999", "n100000000000", 1},  // too long for a 32-bit integer: compared as text
        {"n2147483647", "n3", 1},              // the largest 32-bit integer is still a number
        {"", "a", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(Sign(Container::NaturalSort(c.a, c.b)), c.expected) << c.a << " vs " << c.b;
}

TEST_F(AtlasBuilderTest, SortingPutsUnnamedEntriesFirstThenNamesInNaturalOrder) {
    Container list;
    for (const char* name : {"b", "", "a"}) list.AddTextureInfo(Named(name));
    list.SortByName();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"", "a", "b"}));

    Container icons;
    // Covers both tie rules in one list: "icon1" and "Icon1" differ only in case, so lower case
    // leads, and 9 comes before 10 by value.
    for (const char* name : {"icon9", "icon10", "icon1", "Icon1"}) icons.AddTextureInfo(Named(name));
    icons.SortByName();
    EXPECT_EQ(Names(icons), (std::vector<std::string>{"icon1", "Icon1", "icon9", "icon10"}));

    // The comparison takes pointers and accepts null. A null entry and a default-built one rank
    // equal, and both rank below a named entry, which matches the sort placing unnamed entries
    // first.
    const TextureInfo unnamed;
    const TextureInfo a = Named("a");
    EXPECT_EQ(Container::CompareTextureName(nullptr, &unnamed), 0) << "missing and unnamed are alike";
    EXPECT_LT(Container::CompareTextureName(nullptr, &a), 0);
    EXPECT_GT(Container::CompareTextureName(&a, &unnamed), 0);
}

// The name is derived from the path: folders are dropped, then the extension is removed. The full
// path stays available unchanged, and a new entry is anchored at its middle without overlapping
// vertices.
TEST_F(AtlasBuilderTest, ATextureEntryIsNamedAfterItsFileWithoutTheExtension) {
    const TextureInfo play("Textures/ui/play.png");
    EXPECT_EQ(play.Name(), "play");
    EXPECT_EQ(play.GetTexturePath(), "Textures/ui/play.png");
    EXPECT_EQ(play.Anchor(), TamselSpriteAnchor::MiddleCenter);
    EXPECT_FALSE(play.OverlapVertices());

    // For "a/my.pngfile.png" the extension is ".png"; taking out both occurrences from
    // "my.pngfile.png" leaves "my" + "file". A trailing dot with nothing after it does not count
    // as an extension, so "version." keeps it.
    const std::pair<const char*, const char*> paths[] = {
        {"Textures/ui/readme", "readme"},  // no extension: the file name
        {"a/b.png.png", "b"},              // every occurrence of the extension goes
        {"a/my.pngfile.png", "myfile"},
        {"Art\\Icons\\star.psd", "star"},  // either separator
        {"dots/version.", "version."},
    };
    for (const auto& [path, name] : paths) EXPECT_EQ(TextureInfo(path).Name(), name) << path;

    // Exists looks at the disk, so the same path gives a different answer once the file is there.
    // The temporary stream is destroyed at the end of its statement, which closes the file before
    // the next check.
    const auto file = dataDir() / "star.png";
    EXPECT_FALSE(TextureInfo(file.string()).Exists());
    std::ofstream(file) << "png";
    EXPECT_TRUE(TextureInfo(file.string()).Exists());
    EXPECT_FALSE(TextureInfo(dataDir().string()).Exists()) << "a folder is not a texture file";
}

// The list allows duplicates: adding the same path twice gives two entries, and lookups by
// predicate return the first match.
TEST_F(AtlasBuilderTest, TheTextureListFindsAddsAndRemovesEntries) {
    Container list;
    list.Add("T/a.png");
    list.Add("T/b.png");
    list.Add("T/a.png");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_TRUE(list.Contains("T/b.png"));
    EXPECT_FALSE(list.Contains("t/b.png")) << "paths compare by their bytes";
    const auto isA = [](const TextureInfo& info) { return info.Name() == "a"; };
    EXPECT_EQ(list.FindIndex(isA), 0);

    // Marks the first "a" so it can be told from the second. After the removal the remaining "a"
    // still has the default anchor, which proves that the earlier entry went.
    list[0].SetAnchor(TamselSpriteAnchor::TopLeft);
    list.Remove(isA);  // only the first a goes
    EXPECT_EQ(Names(list), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(list[1].Anchor(), TamselSpriteAnchor::MiddleCenter);
    // A predicate that matches nothing leaves the list as it was and raises no error.
    list.Remove([](const TextureInfo&) { return false; });
    EXPECT_EQ(list.Count(), 2);

    list.SetOverlapForAll(true);
    EXPECT_TRUE(list[0].OverlapVertices() && list[1].OverlapVertices());

    // With two entries the valid indices are 0 and 1, so 2 and -1 are out of range. RemoveRange(1,
    // 2) has a valid start but would end at 3, past the count, and throws the more general
    // ArgumentException. It removes nothing, as the full RemoveRange(0, 2) still succeeds
    // afterwards.
    EXPECT_THROW(list[2], Tamsel::ArgumentOutOfRangeException);
    EXPECT_THROW(list.RemoveAt(-1), Tamsel::ArgumentOutOfRangeException);
    EXPECT_THROW(list.RemoveRange(1, 2), Tamsel::ArgumentException);
    list.RemoveRange(0, 2);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(AtlasBuilderTest, BuildSettingsStartWithTheirDefaultsAndCopyThroughTheirStoredForm) {
    // Pins each default, because a document that leaves a field out ends up with the value listed
    // here. Changing a default therefore changes how such documents are read.
    const TamselSpriteAtlasBuildSettings defaults;
    EXPECT_EQ(defaults.ShaderType, TamselSpriteShaderType::BlendAlpha);
    EXPECT_EQ(defaults.CustomShader, nullptr);
    EXPECT_TRUE(defaults.FixBilinearFiltering);
    EXPECT_EQ(defaults.BilinearFilteringPassCount, 1);
    EXPECT_EQ(defaults.ScaleFactor, 1.0f);
    EXPECT_EQ(defaults.PackAlgorithms, TamselSpritePackingAlgorithm::BottomLeftRule);
    EXPECT_TRUE(defaults.DiscardPaddedTransparency);
    EXPECT_FALSE(defaults.UseExtraPadding);
    EXPECT_EQ(defaults.ExtraPadding, 2);
    EXPECT_FALSE(defaults.UseDicing);
    EXPECT_FALSE(defaults.NormalizeVertices);
    EXPECT_EQ(defaults.MaxVerticesCount, 2);
    EXPECT_FALSE(defaults.DetectIdentical);
    EXPECT_FLOAT_EQ(defaults.ColorTolerance, 0.02f);
    EXPECT_FLOAT_EQ(defaults.AlphaTolerance, 0.05f);
    EXPECT_TRUE(defaults.CanCreateMultipleAtlases);
    EXPECT_EQ(defaults.AtlasCompression, TamselSpriteTextureCompression::Uncompressed);
    // The two platform formats are checked by their stored number, through a cast, not by an
    // enumerator.
    EXPECT_EQ(static_cast<int>(defaults.iPhoneTextureFormat), 47);
    EXPECT_EQ(static_cast<int>(defaults.AndroidTextureFormat), 47);
    EXPECT_FALSE(defaults.UseDithering);
    EXPECT_EQ(defaults.DiscardColor, Engine::Color32(255, 0, 255, 255));
    EXPECT_EQ(defaults.DiscardColorTolerance, Engine::Color32(0, 0, 0, 0));
    EXPECT_TRUE(defaults.AutoSyncFiles);
    EXPECT_FALSE(defaults.UseDiscardColor);
    EXPECT_TRUE(defaults.UseResolutionInName);
    EXPECT_FALSE(defaults.DeleteSourceTextures);
    EXPECT_FALSE(defaults.UseSpriteGroups);

    TamselSpriteAtlasBuildSettings changed;
    // The packing algorithms are flags and can be combined. The copy is expected to report both
    // flags set here and not the third, so the combined value must survive the stored form whole.
    changed.PackAlgorithms = TamselSpritePackingAlgorithm::BestAreaFit | TamselSpritePackingAlgorithm::BottomLeftRule;
    changed.ShaderType = TamselSpriteShaderType::PreMultipliedAlpha;
    changed.ExtraPadding = 6;
    changed.ColorTolerance = 0.25f;
    changed.DiscardColor = Engine::Color32(1, 2, 3, 4);
    changed.UseSpriteGroups = true;
    const auto copy = changed.Copy();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(HasPackingAlgorithm(copy->PackAlgorithms, TamselSpritePackingAlgorithm::BestAreaFit));
    EXPECT_TRUE(HasPackingAlgorithm(copy->PackAlgorithms, TamselSpritePackingAlgorithm::BottomLeftRule));
    EXPECT_FALSE(HasPackingAlgorithm(copy->PackAlgorithms, TamselSpritePackingAlgorithm::BestLongSideFit));
    EXPECT_EQ(copy->ShaderType, TamselSpriteShaderType::PreMultipliedAlpha);
    EXPECT_EQ(copy->ExtraPadding, 6);
    EXPECT_FLOAT_EQ(copy->ColorTolerance, 0.25f);
    EXPECT_EQ(copy->DiscardColor, Engine::Color32(1, 2, 3, 4));
    EXPECT_TRUE(copy->UseSpriteGroups);
    // From here on 9 exists only in the copy: the original holds 6 and the default is 2. Finding 9
    // in the target below shows where it came from.
    copy->ExtraPadding = 9;
    EXPECT_EQ(changed.ExtraPadding, 6) << "the copy stands on its own";

    TamselSpriteAtlasBuildSettings target;
    target.CopyFrom(copy.get());
    EXPECT_EQ(target.ExtraPadding, 9);
    EXPECT_EQ(target.DiscardColor, Engine::Color32(1, 2, 3, 4));
    // Copying must write default values too. Were they left out of the stored form, the target
    // would keep its padding of 9 here.
    target.CopyFrom(&defaults);
    EXPECT_EQ(target.ExtraPadding, 2) << "fields back at their defaults are copied too";
    EXPECT_EQ(target.ShaderType, TamselSpriteShaderType::BlendAlpha);
    // A null source is accepted and leaves the target unchanged.
    target.CopyFrom(nullptr);
    EXPECT_EQ(target.ExtraPadding, 2);
}

TEST_F(AtlasBuilderTest, ResolutionsAndBuiltAtlasesReportTheirState) {
    // The wastage is already a percentage and is printed with two decimals, so 12.5 reads "12.50%"
    // and not 1250%. Width comes before height.
    EXPECT_EQ(AtlasBuilderResolutionAtlas(12.5f, 1024, 512).ToString(), "1024 x 512, 12.50% of wastage");
    EXPECT_EQ(AtlasBuilderResolutionAtlas(0.0f, 64, 64).ToString(), "64 x 64, 0.00% of wastage");

    AtlasBuilderResolution resolution;
    EXPECT_EQ(resolution.Scale(), 1.0f);
    EXPECT_EQ(resolution.MaxAtlasSize(), 1024);
    EXPECT_EQ(resolution.DicingSize(), 64);
    EXPECT_TRUE(resolution.IsEnabled());
    resolution.SetReuse(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(resolution.Reuse(), 0.0f) << "a stored value that is not a number reads 0";
    resolution.SetReuse(0.3f);
    EXPECT_FLOAT_EQ(resolution.Reuse(), 0.3f);

    // A new builder already owns one empty texture group but has no resolution; the first
    // Initialize adds one at scale 1.
    auto* builder = Engine::GameObject::Create("Atlas")->AddComponent<TamselSpriteAtlasBuilder>();
    EXPECT_EQ(builder->TextureGroupInfoContainers().size(), 1u);
    EXPECT_EQ(builder->TextureGroupInfoContainers()[0].Count(), 0);
    EXPECT_EQ(builder->NumberOfAtlases(), 0);
    EXPECT_EQ(builder->FinalAtlasWidth(), 0);
    builder->Initialize();
    ASSERT_EQ(builder->Resolutions().size(), 1u);
    EXPECT_EQ(builder->Resolutions()[0].Scale(), 1.0f);
    // The scale of 2 serves as a marker. If the second Initialize replaced the resolution instead
    // of keeping it, the scale would read 1 again.
    builder->Resolutions()[0].SetScale(2.0f);
    builder->Initialize();
    ASSERT_EQ(builder->Resolutions().size(), 1u) << "a builder with a resolution gets no other";
    EXPECT_EQ(builder->Resolutions()[0].Scale(), 2.0f);
    // The atlas count follows the texture list directly: one texture pushed by hand moves it from
    // 0 to 1.
    builder->AtlasTextures.push_back(std::make_shared<Engine::Texture2D>(4, 4));
    EXPECT_EQ(builder->NumberOfAtlases(), 1);
}

TEST_F(AtlasBuilderTest, ABuilderReadsItsConfigurationFromATemplate) {
    // The document mixes the stored forms a field may take: an enum by its name, flags as a
    // number, a colour as four channel values, and whole numbers for float fields. Fields it
    // omits, such as the maximum atlas size, test the fallback to defaults.
    const nlohmann::json document = nlohmann::json::parse(R"({
      "name": "HudAtlas",
      "components": [ { "type": "Tamsel.Sprites.AtlasBuilder.TamselSpriteAtlasBuilder", "fields": {
        "_textureInfoContainer": { "TextureInfos": [
          { "_texturePath": "Art/star.png", "_name": "star", "_anchor": "Custom",
            "_customAnchorX": 0.25, "_customAnchorY": 0.75 } ] },
        "_resolutions": [ { "_scale": 2, "_reuse": 4.5, "_textures": ["star"],
                            "_atlases": [ { "_wastage": 12.5, "_width": 1024, "_height": 512 } ] } ],
        "_settings": { "PackAlgorithms": 3, "UseDicing": true, "DiscardColor": [0, 255, 0, 255] },
        "_finalAtlasWidth": 1024 } } ] })");
    std::vector<Engine::ContentIssue> issues;
    auto root = Engine::Content::BuildTemplate(document, "HudAtlas", &issues);
    ASSERT_TRUE(root);
    // The streamed message is evaluated only when the expectation fails, that is when the list has
    // an entry, so front() is never called on an empty list.
    EXPECT_TRUE(issues.empty()) << issues.front().ToString();
    const auto* builder = root->GetComponent<TamselSpriteAtlasBuilder>();
    ASSERT_NE(builder, nullptr);
    ASSERT_EQ(builder->TextureInfoContainer().Count(), 1);
    const TextureInfo& star = builder->TextureInfoContainer()[0];
    EXPECT_EQ(star.Name(), "star");
    EXPECT_EQ(star.Anchor(), TamselSpriteAnchor::Custom);
    EXPECT_FLOAT_EQ(star.CustomAnchorY(), 0.75f);
    ASSERT_EQ(builder->Resolutions().size(), 1u);
    const AtlasBuilderResolution& resolution = builder->Resolutions()[0];
    EXPECT_EQ(resolution.Scale(), 2.0f);
    EXPECT_EQ(resolution.MaxAtlasSize(), 1024) << "unset base fields keep their defaults";
    EXPECT_FLOAT_EQ(resolution.Reuse(), 4.5f);
    ASSERT_EQ(resolution.Atlases().size(), 1u);
    EXPECT_EQ(resolution.Atlases()[0].ToString(), "1024 x 512, 12.50% of wastage");
    // The stored 3 stands for these two flags combined and replaces the default BottomLeftRule
    // instead of adding to it.
    EXPECT_EQ(builder->Settings().PackAlgorithms,
              TamselSpritePackingAlgorithm::BestAreaFit | TamselSpritePackingAlgorithm::BestLongSideFit);
    EXPECT_TRUE(builder->Settings().UseDicing);
    // The settings object is given only in part; the padding it does not mention keeps its default
    // of 2.
    EXPECT_EQ(builder->Settings().ExtraPadding, 2);
    EXPECT_EQ(builder->Settings().DiscardColor, Engine::Color32(0, 255, 0, 255));
    EXPECT_EQ(builder->FinalAtlasWidth(), 1024);
    // The document lists no texture groups, and the builder still has the single group it is
    // created with.
    EXPECT_EQ(builder->TextureGroupInfoContainers().size(), 1u);
}

}  // namespace
