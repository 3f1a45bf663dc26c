// Asset packs: built from a folder, opened from a file, loaded from by name;
// closed with or without what was loaded; damaged packs refused; the header
// check a download uses.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/AssetPackBuilder.h"
#include "engine/assets/AssetPackFormat.h"
#include "engine/assets/TextAsset.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/assets/AssetPackTestSupport.h"
#include "tests/support/EngineTestFixture.h"

namespace {

namespace fs = std::filesystem;
using Engine::AssetPack;
using Engine::AssetPackBuilder;
using Engine::Ref;

// Sources holds the files to pack; built packs and hand-made bytes go beside it. They must stay
// outside Sources, since the builder packs that folder and a pack left there would become input of
// the next build.
class AssetPackTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        EngineTesting::WritePackSources(m_Dir.path() / "Sources");
    }

    // The test pack, built into a file named `fileName`.
    fs::path BuildPack(const std::string& fileName = "props.engine3d") {
        const fs::path out = m_Dir.path() / fileName;
        std::string error;
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and do not
        // compile in a function that returns a path. After a failed build the caller still gets
        // the path.
        EXPECT_TRUE(AssetPackBuilder::BuildToFile(m_Dir.path() / "Sources", out, &error)) << error;
        return out;
    }

    // Bypasses the builder, for cut, damaged or foreign files. The ASSERT inside WriteFile leaves
    // WriteFile alone, so the path comes back even after a failed write.
    fs::path WriteBytes(const std::string& fileName, std::string_view bytes) {
        const fs::path file = m_Dir.path() / fileName;
        EngineTesting::WriteFile(file, bytes);
        return file;
    }

    EngineTesting::TempDir m_Dir;
};

TEST_F(AssetPackTest, EveryAssetLoadsByNameAndByPathAndTheSpritesComeWithTheTexture) {
    AssetPack* pack = AssetPack::LoadFromFile(BuildPack());
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->name(), "props") << "a pack is named after its file, without extension";
    EXPECT_EQ(pack->GetAllAssetNames(),
              (std::vector<std::string>{"Audio/Honk.wav", "Materials/IconsMaterial.json", "Templates/Crate.json",
                                        "Texts/Readme.txt", "Textures/Icons.png"}))
        << "the sprite sheet is part of its texture, not an entry";
    // Four spellings of one entry: the bare name, another case, the path without extension, the
    // whole path in capitals. Comparing addresses with the plain "Crate" shows that no spelling
    // makes a second copy.
    for (const char* name : {"Crate", "crate", "Templates/Crate", "TEMPLATES/CRATE.JSON"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(pack->Contains(name));
        EXPECT_EQ(pack->LoadAsset<Engine::GameObject>(name), pack->LoadAsset<Engine::GameObject>("Crate"))
            << "one entry, loaded once";
    }
    // A folder is no asset name, and an extension that is given has to match: the entry is
    // Crate.json, so "Crate.png" finds nothing.
    EXPECT_FALSE(pack->Contains("Templates"));
    EXPECT_FALSE(pack->Contains("Crate.png"));

    // The template instantiates.
    Engine::GameObject* crate = pack->LoadAsset<Engine::GameObject>("Crate");
    ASSERT_NE(crate, nullptr);
    Engine::GameObject* copy = Engine::Instantiate(crate);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Crate (Clone)");
    EXPECT_EQ(copy->transform()->childCount(), 1);

    // The texture with its two sprites, and the material over that very texture.
    auto texture = pack->LoadAsset<Engine::Texture2D>("Icons");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->height(), 2);
    const auto sprites = pack->LoadAssetWithSubAssets<Engine::Sprite>("Textures/Icons.png");
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->name(), "Left");
    EXPECT_EQ(sprites[1]->name(), "Right");
    EXPECT_EQ(sprites[1]->rect().x, 2.0f);
    EXPECT_EQ(sprites[1]->pixelsPerUnit(), 50.0f);
    // Compared by address: a second decoded copy of the texture would have the same size and
    // pixels, and still fail here.
    for (const auto& sprite : sprites) EXPECT_EQ(sprite->texture(), texture);
    EXPECT_EQ(pack->LoadAssetWithSubAssets("Icons").size(), 3u) << "the texture first, then its sprites";
    // The entry itself is a Texture2D, yet asking for a Sprite under its name gives the first one
    // of its sheet.
    EXPECT_EQ(pack->LoadAsset<Engine::Sprite>("Icons"), sprites[0]);
    auto material = pack->LoadAsset<Engine::Material>("IconsMaterial");
    ASSERT_NE(material, nullptr);
    // The material's source asks for "UI/Packed/Icons" while the pack holds "Textures/Icons.png":
    // the folders differ, just the last part agrees, and the pack's own texture is still the one
    // taken.
    EXPECT_EQ(material->mainTexture(), texture) << "a material's texture is found in its own pack first";

    // A clip is stored as its bytes; text as a text asset.
    EXPECT_EQ(pack->GetAssetTypeName("Honk"), "AudioClip");
    // The clip is 16 header bytes and 20 filler bytes with zeros among the first, so a reader that
    // stopped at a zero would come back short.
    EXPECT_EQ(pack->ReadBytes("Honk"), EngineTesting::TestClipBytes());
    EXPECT_EQ(pack->LoadAsset<Engine::TextAsset>("Readme")->text(), "hello pack");
    EXPECT_EQ(pack->LoadAsset<Engine::Texture2D>("Readme"), nullptr) << "a name of another type gives nothing";
    EXPECT_EQ(pack->LoadAllAssets<Engine::Sprite>().size(), 2u);
    EXPECT_EQ(pack->LoadAllAssets<Engine::Material>().size(), 1u);
}

// Both rounds open a pack named "props". The second can do so because the first has closed its
// pack: a name still open would be refused.
TEST_F(AssetPackTest, UnloadingWithDestructionTurnsLoadedObjectsNullWithoutItKeepsThem) {
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "with destruction" : "without");
        AssetPack* pack = AssetPack::LoadFromFile(BuildPack());
        ASSERT_NE(pack, nullptr);
        Ref<AssetPack> packRef(pack);
        // A Ref reads as null once its object is destroyed, so it can be asked after the unload,
        // where a plain pointer would dangle. The owning pointers returned for the texture and the
        // sprite end with their statements, so the test itself keeps neither alive.
        Ref<Engine::GameObject> crate(pack->LoadAsset<Engine::GameObject>("Crate"));
        Ref<Engine::Texture2D> texture(pack->LoadAsset<Engine::Texture2D>("Icons").get());
        Ref<Engine::Sprite> sprite(pack->LoadAsset<Engine::Sprite>("Icons").get());
        ASSERT_TRUE(crate && texture && sprite);

        pack->Unload(destroy);
        EXPECT_EQ(packRef, nullptr) << "the pack itself is gone either way";
        EXPECT_EQ(AssetPack::GetLoaded("props"), nullptr);
        EXPECT_TRUE(AssetPack::GetAllLoadedAssetPacks().empty());
        EXPECT_EQ(crate == nullptr, destroy);
        EXPECT_EQ(texture == nullptr, destroy);
        EXPECT_EQ(sprite == nullptr, destroy);
        if (!destroy) {
            EXPECT_EQ(texture->width(), 4) << "kept objects keep their pixels";
        }
    }
}

TEST_F(AssetPackTest, OpeningAndLoadingAsynchronouslyCompleteInALaterFrame) {
    auto open = AssetPack::LoadFromFileAsync(BuildPack());
    EXPECT_FALSE(open->isDone());
    EXPECT_EQ(open->assetPack(), nullptr);
    EXPECT_EQ(AssetPack::GetLoaded("props"), nullptr) << "nothing is opened before the frame";
    Frame();
    ASSERT_TRUE(open->isDone());
    EXPECT_FLOAT_EQ(open->progress(), 1.0f);
    AssetPack* pack = open->assetPack();
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(AssetPack::GetLoaded("props"), pack);

    auto load = pack->LoadAssetWithSubAssetsAsync("Icons", "Texture2D");
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(load->asset(), nullptr);
    Frame();
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(load->asset(), pack->LoadAsset<Engine::Texture2D>("Icons").get());
    EXPECT_EQ(load->allAssets().size(), 3u);

    // A load still waiting when its pack closes completes with nothing.
    auto late = pack->LoadAssetAsync<Engine::GameObject>("Crate");
    // The pack goes before the frame that would have served the load. The operation must finish
    // all the same, or a caller waiting for it would wait for ever.
    pack->Unload(true);
    Frame();
    EXPECT_TRUE(late->isDone());
    EXPECT_EQ(late->GetAsset<Engine::GameObject>(), nullptr);
}

TEST_F(AssetPackTest, APackWhoseNameIsOpenAlreadyIsRefused) {
    const fs::path file = BuildPack();
    AssetPack* first = AssetPack::LoadFromFile(file);
    ASSERT_NE(first, nullptr);
    // Started after the successful opening, so the three errors counted below belong to the three
    // refusals: same file, copied file, asynchronous.
    Engine::ScopedLogCapture capture;
    EXPECT_EQ(AssetPack::LoadFromFile(file), nullptr);
    fs::create_directories(m_Dir.path() / "Other");
    fs::copy_file(file, m_Dir.path() / "Other/props.engine3d");
    EXPECT_EQ(AssetPack::LoadFromFile(m_Dir.path() / "Other/props.engine3d"), nullptr) << "by name, not by path";
    auto async = AssetPack::LoadFromFileAsync(file);
    Frame();
    EXPECT_TRUE(async->isDone());
    EXPECT_EQ(async->assetPack(), nullptr);
    EXPECT_EQ(capture->Count(Engine::LogType::Error), 3u);
    EXPECT_TRUE(capture->Contains("a pack named 'props' is already open"));
    EXPECT_EQ(AssetPack::GetAllLoadedAssetPacks(), (std::vector<AssetPack*>{first}));
}

TEST_F(AssetPackTest, TwoBuildsOfOneFolderAreByteIdentical) {
    const auto first = AssetPackBuilder::Build(m_Dir.path() / "Sources");
    ASSERT_TRUE(first);
    // Written again in another order, at another time: the same bytes.
    EngineTesting::WritePackSources(m_Dir.path() / "Sources");
    const fs::path file = BuildPack();
    // The results come by two routes, in memory and through a file, with the sources rewritten
    // after the first. Equal bytes mean that neither the file times nor the route show in a pack.
    EXPECT_EQ(Engine::FileUtil::ReadAll(file), *first);
    EXPECT_EQ(AssetPackBuilder::Build(m_Dir.path() / "Sources"), *first);
    std::string error;
    EXPECT_FALSE(AssetPackBuilder::Build(m_Dir.path() / "Missing", &error));
    EXPECT_NE(error.find("is not a folder"), std::string::npos) << error;
}

TEST_F(AssetPackTest, TheBuilderTellsTypesByExtensionAndContent) {
    struct Case {
        const char* file;
        const char* content;
        const char* type;
    };
    // The extension decides first: a .txt stays text even when it holds "{}", and .png and .ogg
    // need no content. A .json is judged by its members: "type" or "assetType" names the type,
    // "shader" means a material, a name with children an object. An array or unreadable JSON falls
    // back to text.
    const Case cases[] = {
        {"a.png", "", "Texture2D"},
        {"a.ogg", "", "AudioClip"},
        {"a.txt", "{}", "TextAsset"},
        {"a.json", R"({"type": "RaceSettings", "fields": {}})", "RaceSettings"},
        {"a.json", R"({"assetType": "VideoClip", "length": 3})", "VideoClip"},
        {"a.json", R"({"shader": "Unlit/Texture"})", "Material"},
        {"a.json", R"({"name": "Crate", "children": []})", "GameObject"},
        {"a.json", R"([1, 2])", "TextAsset"},
        {"a.json", "not json", "TextAsset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(AssetPackBuilder::TypeNameFor(c.file, c.content), c.type);
    }
}

// The header check of a downloaded pack, on our own files.
TEST_F(AssetPackTest, TheHeaderCheckTellsACompletePackFromACutOneAndFromOtherFiles) {
    namespace Format = Engine::AssetPackFormat;
    const fs::path file = BuildPack();
    const std::string bytes = *Engine::FileUtil::ReadAll(file);
    auto check = Format::CheckFile(file);
    EXPECT_TRUE(check.recognised);
    EXPECT_TRUE(check.complete);
    EXPECT_EQ(check.format, Format::kFormatNumber);

    // Half the file still holds the whole header, so signature and format can be read, but the
    // size written there no longer fits.
    check = Format::CheckFile(WriteBytes("cut.engine3d", bytes.substr(0, bytes.size() / 2)));
    EXPECT_TRUE(check.recognised);
    EXPECT_FALSE(check.complete);
    EXPECT_EQ(check.format, Format::kFormatNumber) << "the format is still read from the header";

    check = Format::CheckFile(WriteBytes("notes.engine3d", "just some text that is not a pack at all"));
    EXPECT_FALSE(check.recognised);
    EXPECT_FALSE(check.complete);
    EXPECT_EQ(check.format, 0u);
    EXPECT_FALSE(Format::CheckFile(WriteBytes("short.engine3d", bytes.substr(0, 20))).recognised)
        << "a signature without its whole header";
    EXPECT_FALSE(Format::CheckFile(m_Dir.path() / "absent.engine3d").recognised);

    // The older layout: a file-type byte, then the format, the versions and a 32-bit size.
    std::string legacy(Format::kLegacySignature.begin(), Format::kLegacySignature.end());
    // With a signature of eight bytes the parts add up to the declared size: 8 + 1 + 4 + 14 + 4 +
    // 9 = 40. Change the filler and the 40 has to follow, or the file reads as incomplete.
    legacy += '\x01';
    Format::AppendU32(legacy, 3);
    legacy += std::string(14, '\0');
    Format::AppendU32(legacy, 40);
    legacy += std::string(9, 'x');
    check = Format::CheckFile(WriteBytes("old.engine3d", legacy));
    EXPECT_TRUE(check.recognised && check.legacy && check.complete);
    EXPECT_EQ(check.format, 3u);
    Engine::ScopedLogCapture capture;
    // A complete older file passes the header check but not the opening, so being recognised does
    // not mean that a pack can be loaded.
    EXPECT_EQ(AssetPack::LoadFromFile(m_Dir.path() / "old.engine3d"), nullptr) << "recognised, never opened";
    EXPECT_TRUE(capture->Contains("older pack layout"));
}

TEST_F(AssetPackTest, DamagedPacksAreRefusedWithTheirErrorAndABadEntryIsMissing) {
    using EngineTesting::RawPack;
    // Two entries back to back, bytes 0 to 2 and 3 to 5 of the data. The first two cases are cut
    // from this pack.
    const std::string good = RawPack({{"a.txt", "TextAsset", 0, 3}, {"b.txt", "TextAsset", 3, 3}}, "abcdef");
    struct Case {
        const char* what;
        std::string bytes;
        const char* error;
    };
    // The overlapping entries cover bytes 0 to 3 and 2 to 5 of six: both lie inside the data and
    // share bytes 2 and 3. The duplicate names differ in case alone, which lookups ignore. The
    // count of 40 stands before one entry and no data, so nothing is left to read as the second.
    const Case cases[] = {
        {"truncated header", good.substr(0, 20), "not an asset pack"},
        {"cut short", good.substr(0, good.size() - 2), "its header says"},
        {"offset past the end", RawPack({{"a.txt", "TextAsset", 100, 3}}, "abc"), "lies outside"},
        {"length past the end", RawPack({{"a.txt", "TextAsset", 0, 1ull << 40}}, "abc"), "too large"},
        {"overlapping entries", RawPack({{"a.txt", "TextAsset", 0, 4}, {"b.txt", "TextAsset", 2, 4}}, "abcdef"),
         "overlap"},
        {"duplicate names", RawPack({{"a.txt", "TextAsset", 0, 3}, {"A.TXT", "TextAsset", 3, 3}}, "abcdef"),
         "used twice"},
        {"a count of 2^31 entries", RawPack({{"a.txt", "TextAsset", 0, 3}}, "abc", 1u << 31), "more than"},
        {"a count past the index", RawPack({{"a.txt", "TextAsset", 0, 0}}, "", 40), "runs past the end"},
        {"an empty name", RawPack({{"", "TextAsset", 0, 3}}, "abc"), "is empty"},
        {"not a pack", "plain text, long enough to hold a header of thirty-four bytes", "not an asset pack"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter gives each case its own file and so its own pack name, damaged0 to damaged9;
        // no refusal can come from a name already open.
        const fs::path file = WriteBytes("damaged" + std::to_string(n++) + ".engine3d", c.bytes);
        Engine::ScopedLogCapture capture;
        EXPECT_EQ(AssetPack::LoadFromFile(file), nullptr);
        EXPECT_TRUE(capture->Contains(Engine::LogType::Error, c.error)) << "expected: " << c.error;
        EXPECT_TRUE(capture->Contains(file.string())) << "the error names the file";
    }
    // A refused pack must leave nothing registered, or its name would stay taken.
    EXPECT_TRUE(AssetPack::GetAllLoadedAssetPacks().empty());

    // A corrupt PNG entry is missing; the others still load.
    AssetPack* pack = AssetPack::LoadFromFile(
        WriteBytes("mixed.engine3d", RawPack({{"bad.png", "Texture2D", 0, 8}, {"ok.txt", "TextAsset", 8, 2}},
                                             std::string("\x89PNG\r\n\x1a\x00ok", 10))));
    // The pack opens although its first entry is no picture, since contents are judged when they
    // are loaded. The data holds a zero byte, hence the explicit length of 10: eight bytes go to
    // bad.png and two, "ok", to ok.txt.
    ASSERT_NE(pack, nullptr);
    Engine::ScopedLogCapture capture;
    EXPECT_EQ(pack->LoadAsset<Engine::Texture2D>("bad"), nullptr);
    EXPECT_TRUE(capture->Contains("not a readable picture"));
    EXPECT_TRUE(capture->Contains("it is missing"));
    ASSERT_NE(pack->LoadAsset<Engine::TextAsset>("ok"), nullptr);
    EXPECT_EQ(pack->LoadAsset<Engine::TextAsset>("ok")->text(), "ok");
}

}  // namespace
