// The header reader of downloaded packs: both layouts read big-endian, a
// pack valid only when it is as long as its header says, never a read past
// the file's bytes; fixed-layout records from a stream; and the sprite
// atlas out of a loaded pack.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/AssetPackBuilder.h"
#include "engine/assets/AssetPackFormat.h"
#include "framework/device/downloads/bundles/AssetBundleExtensions.h"
#include "framework/device/downloads/bundles/AssetBundleInfo.h"
#include "framework/device/downloads/bundles/BinaryReaderExtensions.h"
#include "framework/flow_ui/sprites/SpriteTypes.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"
#include "tests/framework/device/downloads/DownloadsFixture.h"
#include "tests/support/EngineTestFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace Engine::AssetPackFormat;
using Tamsel::Downloads::AssetBundleFormat;
using Tamsel::Downloads::AssetBundleInfo;
using Tamsel::Downloads::BinaryReaderExtensions;
using Tamsel::Downloads::EngineFsHeader;
using Tamsel::Downloads::SEngineRawHeader;

/// A file of the current layout announcing `announced` bytes, `length` long.
std::string CurrentPack(std::uint32_t format, std::uint64_t announced, std::size_t length) {
    // The announced size and the real length are separate, so a test can make them disagree. The
    // resize pads with filler or cuts, and the header keeps its announced value.
    std::string bytes = WriteHeader(format, announced);
    bytes.resize(length, 'x');
    return bytes;
}

/// A file of the raw layout announcing `announced` bytes, `length` long.
std::string RawPack(std::uint32_t format, std::uint32_t announced, std::size_t length) {
    // The record is 8 bytes of signature, 1 of type, 4 of format, 6 and 8 of version texts and 4
    // of size, 31 in all. A length of 30 therefore cuts into the size field itself.
    std::string bytes(kLegacySignature.begin(), kLegacySignature.end());
    bytes.push_back('\x01');  // the file type
    AppendU32(bytes, format);
    // The lengths are given because the texts hold zero bytes. Without them the string would end
    // at the first zero and every later field would move forward.
    bytes += std::string("1.0\0\0\0", 6) + std::string("rallux0\0", 8);
    AppendU32(bytes, announced);
    bytes.resize(length, 'y');
    return bytes;
}

// Writes packs into the test's data folder and captures the log, because the reader reports the
// deprecated layout through an error message and not through its return values.
class BundleInfoTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        logs = std::make_shared<Engine::CaptureLogHandler>();
        Engine::Debug::logger().setLogHandler(logs);
    }
    void TearDown() override {
        // Loaded packs are held by the engine and not by the test, so they are released here or
        // they would still be loaded in the next test.
        Engine::AssetPack::UnloadAllAssetPacks(true);
        EngineTest::TearDown();
        // Reset last, so that messages logged during the base teardown still go to the capturing
        // handler.
        Engine::Debug::ResetLogger();
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        const auto file = dataDir() / name;
        DownloadsTesting::WriteFile(file, bytes);
        return file.string();
    }
    std::shared_ptr<Engine::CaptureLogHandler> logs;
};

TEST_F(BundleInfoTest, TheHeaderSaysTheFormatAndWhetherThePackArrivedWhole) {
    struct Case {
        const char* what;
        std::string bytes;
        // Validity and format are separate answers: a pack cut short is invalid, yet its format is
        // still known from the intact header.
        bool valid;
        AssetBundleFormat format;
        bool deprecated;
    };
    // 1234567 is 0x12D687, so its bytes differ from one another and a size read in the wrong byte
    // order could not match the file length.
    const auto current = CurrentPack(6, 1234567, 1234567);
    const Case cases[] = {
        {"a whole current pack", current, true, AssetBundleFormat::Engine53AndAbove, false},
        {"the same cut to 1,000,000 bytes", current.substr(0, 1000000), false, AssetBundleFormat::Engine53AndAbove,
         false},
        {"a larger format number kept as is", CurrentPack(9, 4096, 4096), true, static_cast<AssetBundleFormat>(9),
         false},
        {"a whole raw pack", RawPack(3, 5000, 5000), true, AssetBundleFormat::Engine35To40, true},
        {"a raw pack longer than it says", RawPack(3, 5000, 5001), false, AssetBundleFormat::Engine35To40, true},
        {"a text file with the pack extension", "{\"not\": \"a pack\"}\n", false, AssetBundleFormat::Unknown, false},
        {"a signature followed by too few bytes", current.substr(0, 20), false, AssetBundleFormat::Unknown, false},
        {"a raw signature followed by too few bytes", RawPack(3, 31, 30), false, AssetBundleFormat::Unknown, true},
        {"fewer bytes than a signature", "RLXP", false, AssetBundleFormat::Unknown, false},
        {"an empty file", "", false, AssetBundleFormat::Unknown, false},
    };
    // Gives each case a file of its own, so no case reads bytes left by the one before.
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case, since the count below must cover one reader alone.
        logs->Clear();
        const AssetBundleInfo info(Write("pack" + std::to_string(index++) + ".engine3d", c.bytes));
        EXPECT_EQ(info.IsValid(), c.valid);
        EXPECT_EQ(info.Format(), c.format);
        // The error depends on the signature alone. The raw file of 30 bytes is too short for a
        // format, but it still logs the deprecation once.
        EXPECT_EQ(logs->Count(Engine::LogType::Error), c.deprecated ? 1u : 0u);
        if (c.deprecated) {
            EXPECT_TRUE(logs->Contains(Engine::LogType::Error, "EngineRaw format (deprecated)"));
        }
    }
    // An empty path and a file that does not exist give the same answers as an unreadable header,
    // and nothing is thrown.
    for (const std::string& path : {std::string(), (dataDir() / "missing.engine3d").string()}) {
        const AssetBundleInfo info(path);
        EXPECT_FALSE(info.IsValid()) << path;
        EXPECT_EQ(info.Format(), AssetBundleFormat::Unknown);
    }
}

TEST_F(BundleInfoTest, APackOfThePackBuilderIsValid) {
    const auto folder = dataDir() / "pack";
    DownloadsTesting::WriteFile(folder / "Texts/Hello.txt", "hello");
    const auto file = dataDir() / "built.engine3d";
    ASSERT_TRUE(Engine::AssetPackBuilder::BuildToFile(folder, file));
    const AssetBundleInfo info(file.string());
    EXPECT_TRUE(info.IsValid());
    // The reader keeps the number found in the file, so the enum value is cast back to compare it
    // with the number the builder writes.
    EXPECT_EQ(static_cast<std::uint32_t>(info.Format()), kFormatNumber);
}

TEST_F(BundleInfoTest, RecordsAreReadInLayoutOrderAndNeverPastTheStream) {
    // All four bytes of each number differ, so a swapped order would show. The length of 31 is
    // exactly one raw record, with no filler after it.
    const std::string bytes = RawPack(0x01020304u, 0xA0B0C0D0u, 31);
    std::istringstream whole(bytes);
    const auto raw = BinaryReaderExtensions::ReadStructure<SEngineRawHeader>(whole);
    ASSERT_TRUE(raw.has_value());
    EXPECT_EQ(std::string(raw->FileSignature.begin(), raw->FileSignature.end()), "RLXPACK0");
    EXPECT_EQ(raw->FileType[0], 1);
    // The fields are plain byte arrays copied as they lie in the stream: 0x01020304 was written
    // high byte first and comes out as 1, 2, 3, 4.
    EXPECT_EQ(raw->Format, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
    // Three characters are compared because the rest of the six-byte field is zero padding.
    EXPECT_EQ(std::string(raw->PlayerVersion.data(), 3), "1.0");
    EXPECT_EQ(raw->FileSize, (std::array<std::uint8_t, 4>{0xA0, 0xB0, 0xC0, 0xD0}));

    // One byte short gives no record at all, not one that is partly filled.
    std::istringstream cut(bytes.substr(0, 30));
    EXPECT_FALSE(BinaryReaderExtensions::ReadStructure<SEngineRawHeader>(cut).has_value());
    std::istringstream shortForCurrent(bytes);
    EXPECT_FALSE(BinaryReaderExtensions::ReadStructure<EngineFsHeader>(shortForCurrent).has_value())
        << "34 bytes asked of 31";
}

TEST_F(BundleInfoTest, TheAtlasOfALoadedPackIsItsNamedAtlasData) {
    // The types are registered before the pack is loaded, because the JSON names its class by text
    // and that name has to resolve.
    Tamsel::Sprites::RegisterSpriteTypes();
    const auto folder = dataDir() / "atlas";
    DownloadsTesting::WriteFile(
        folder / "UI/Hud.json",
        R"({"type": "Tamsel.Sprites.TamselSpriteAtlasData", "fields": {"_atlasName": "Hud", "_sprites": ["Star"]}})");
    const auto file = dataDir() / "atlas.engine3d";
    ASSERT_TRUE(Engine::AssetPackBuilder::BuildToFile(folder, file));
    // The pointer is not deleted here; the teardown unloads the pack.
    Engine::AssetPack* pack = Engine::AssetPack::LoadFromFile(file);
    ASSERT_NE(pack, nullptr);
    const auto atlas = Tamsel::Downloads::AssetBundleExtensions::LoadAtlasData(pack, "Hud");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->AtlasName(), "Hud");
    EXPECT_EQ(atlas->Sprites(), (std::vector<std::string>{"Star"}));
    // An unknown name and a null pack both give null, so callers need one check for either case.
    EXPECT_EQ(Tamsel::Downloads::AssetBundleExtensions::LoadAtlasData(pack, "Nothing"), nullptr);
    EXPECT_EQ(Tamsel::Downloads::AssetBundleExtensions::LoadAtlasData(nullptr, "Hud"), nullptr);
}

}  // namespace
