// A video resource whose clip comes from a pack: found in the persistent
// folder under the platform's folder name, its clip decodable; a path that
// leads out of the folders refused (logged), a missing pack no clip.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/AssetPackBuilder.h"
#include "engine/video/VideoClip.h"
#include "framework/device/platforms/PlatformDirectoryResolver.h"
#include "framework/device/videos/AssetBundleVideoResource.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Videos::Assets::AssetBundleVideoResource;
namespace fs = std::filesystem;

class AssetBundleVideoResourceTest : public EngineTesting::EngineTest {
protected:
    void TearDown() override {
        Engine::AssetPack::UnloadAllAssetPacks(true);
        EngineTest::TearDown();
    }
};

TEST_F(AssetBundleVideoResourceTest, TheClipComesFromThePackInThePlatformsFolder) {
    const fs::path source = dataDir() / "source";
    fs::create_directories(source);
    fs::copy_file(fs::path(EngineTesting::ResourcesDir()) / "Videos/Clips/TestPattern.mp4", source / "TestPattern.mp4");
    const std::string platform =
        Tamsel::Platform::PlatformDirectoryResolver::GetPlatformName(Engine::Application::platform());
    const fs::path pack = Engine::Application::persistentDataPath() / "Packs" / platform / "videos.engine3d";
    fs::create_directories(pack.parent_path());
    std::string error;
    ASSERT_TRUE(Engine::AssetPackBuilder::BuildToFile(source, pack, &error)) << error;

    AssetBundleVideoResource resource;
    resource._assetBundlePath = "Packs/${Application.platform}/videos.engine3d";
    resource._assetKey = "TestPattern";
    const auto& clip = resource.Clip();
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->hasMedia());
    EXPECT_EQ(clip->width(), 320u);
    EXPECT_EQ(resource.Clip(), clip) << "loaded once";
    EXPECT_EQ(resource.GetAudioLanguageIndex("eng"), AssetBundleVideoResource::ErrorCodes::IndexNotFound)
        << "the languages are those of the resource's own clip";

    // Refused and missing paths leave the resource without a clip (a pack already loaded under the
    // same name would be used as it is).
    for (const char* path : {"../outside.engine3d", "/tmp/elsewhere.engine3d", "Packs/none.engine3d"}) {
        SCOPED_TRACE(path);
        AssetBundleVideoResource other;
        other._assetBundlePath = path;
        other._assetKey = "TestPattern";
        EXPECT_FALSE(other.Clip());
    }
    EXPECT_THROW(AssetBundleVideoResource::GetAssetPackPath(nullptr), std::invalid_argument);
    EXPECT_THROW(AssetBundleVideoResource::GetLoadedAssetPack(nullptr), std::invalid_argument);
}

}  // namespace
