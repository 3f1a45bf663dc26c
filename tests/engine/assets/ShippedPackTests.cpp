// The packs the build makes from resources/Packs/ into the build tree's
// streaming-assets folder: whole, openable, and holding what their callers
// look for.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/AssetPackFormat.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineTestFixture.h"

namespace {

namespace fs = std::filesystem;
using Engine::AssetPack;

// Checks real build output: SetUp points the streaming-assets path at the build tree, Open
// verifies a pack file and loads it, and the tests look up entries by the names that callers use.
// Without a Bundles folder the tests are skipped rather than failed. Entries are asked for by file
// name without folder or extension, and the requested type decides which of several equally named
// entries is loaded.
class ShippedPackTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // GTEST_SKIP returns from SetUp, so the path below stays unset and the test body does not
        // run. Only Bundles is looked for: once it exists, a single absent pack is a failure.
        if (!fs::is_directory(EngineTesting::StreamingAssetsDir() / "Bundles"))
            GTEST_SKIP() << "the packs are not built yet (the rallux_packs target)";
        Engine::Application::setStreamingAssetsPath(EngineTesting::StreamingAssetsDir());
    }
    void TearDown() override {
        Engine::Application::setStreamingAssetsPath({});
        EngineTest::TearDown();
    }

    // An open shipped pack, checked whole first.
    static AssetPack* Open(const std::string& file) {
        const fs::path path = Engine::Application::streamingAssetsPath() / "Bundles/LinuxPlayer" / file;
        const auto check = Engine::AssetPackFormat::CheckFile(path);
        // An EXPECT, since ASSERT cannot be used in a function that returns a value. Loading goes
        // on after a failed check, so callers test the pointer.
        EXPECT_TRUE(check.recognised && check.complete) << path;
        return AssetPack::LoadFromFile(path);
    }
};

TEST_F(ShippedPackTest, EachLocaleHasAVoiceOverPackWithItsClips) {
    for (const char* locale : {"en", "fr", "de"}) {
        SCOPED_TRACE(locale);
        AssetPack* pack = Open(std::string("voiceovers.") + locale + ".engine3d");
        ASSERT_NE(pack, nullptr);
        // Only the last extension is dropped from the name: "voiceovers.fr.engine3d" opens as
        // "voiceovers.fr".
        EXPECT_EQ(pack->name(), std::string("voiceovers.") + locale);
        for (const char* line : {"CHALLENGE_ACCEPTED", "WELCOME_BACK"}) {
            EXPECT_EQ(pack->GetAssetTypeName(line), "AudioClip") << line;
            const auto bytes = pack->ReadBytes(line);
            ASSERT_TRUE(bytes);
            // ReadBytes gives the stored file undecoded, so a WAV still begins with its RIFF tag.
            EXPECT_EQ(bytes->substr(0, 4), "RIFF");
            const auto clip = pack->LoadAsset<Engine::AudioClip>(line);
            ASSERT_NE(clip, nullptr) << "a clip entry decodes through the audio layer's loader";
            EXPECT_GT(clip->length(), 0.0f);
        }
    }
}

TEST_F(ShippedPackTest, TheSpriteMaterialPackFindsItsMaterialsByFileNameWithTheirTextures) {
    AssetPack* pack = Open("spritematerials.engine3d");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetAssetTypeName("PackIcons"), "Tamsel.Sprites.TamselSpriteAtlasData");
    for (const char* material : {"PackIcons_1x", "PackIcons_2x"}) {
        SCOPED_TRACE(material);
        auto loaded = pack->LoadAsset<Engine::Material>(material);
        ASSERT_NE(loaded, nullptr);
        // The cast gives null if the main texture is of another kind, which the next line catches.
        const auto texture = std::dynamic_pointer_cast<Engine::Texture2D>(loaded->mainTexture());
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture, pack->LoadAsset<Engine::Texture2D>(material)) << "the pack's own texture";
    }
    const auto& atlas = pack->entries();
    // The entry list keeps extensions, unlike the lookups above, hence "PackIcons.json" here.
    const auto entry =
        std::find_if(atlas.begin(), atlas.end(), [](const auto& e) { return e.name == "PackIcons.json"; });
    ASSERT_NE(entry, atlas.end());
    // Asserted, because the next line indexes the list.
    ASSERT_EQ(entry->subAssets.size(), 2u) << "the atlas carries the materials it names";
    EXPECT_EQ(entry->subAssets[0].name, "Materials/PackIcons_2x.json");
}

TEST_F(ShippedPackTest, TheTestPackHoldsATemplateAndATexture) {
    AssetPack* pack = Open("testassets.engine3d");
    ASSERT_NE(pack, nullptr);
    // The whole list is compared, order and extensions included, so adding a file to this pack
    // means changing this line.
    EXPECT_EQ(pack->GetAllAssetNames(), (std::vector<std::string>{"Checker.png", "Crate.json"}));
    ASSERT_NE(pack->LoadAsset<Engine::GameObject>("Crate"), nullptr);
    ASSERT_NE(pack->LoadAsset<Engine::Texture2D>("Checker"), nullptr);
    EXPECT_EQ(pack->LoadAsset<Engine::Texture2D>("Checker")->width(), 8);
}

}  // namespace
