// Saving a custom car: the supersampled snapshot per anchor, the compact
// eight-member file, its names, and failures that keep the editor open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Texture2D.h"
#include "framework/device/images/ImageManager.h"
#include "game/customization/CarCapture.h"
#include "game/customization/CarCustomizationPalette.h"
#include "game/customization/CarCustomizationSaveManager.h"
#include "game/framework/saving/FileSaveLoadHandler.h"
#include "tests/engine/render/RenderTestUtil.h"
#include "tests/game/customization/CustomizationTestSupport.h"

namespace {

using namespace CustomizationTesting;
using Tamsel::Racing::CarCustomizationPalette;
using Tamsel::Racing::CarCustomizationSaveManager;
namespace fs = std::filesystem;

class CarSaveTest : public CustomizationTest {
protected:
    /// A car whose body fills the middle of an orthographic camera's view.
    CustomVehicleVisuals* MakeCar() {
        CustomVehicleVisuals* car = MakeVisuals(Data());
        Engine::Renderer* body = car->_primaryRenderers[0].get();
        body->gameObject()->AddComponent<Engine::MeshFilter>()->setSharedMesh(
            RenderTesting::MakeQuad(-0.6f, -0.6f, 0.6f, 0.6f));
        return car;
    }
    CarCapture* MakeCapture(int size, int resolution, std::string suffix = {}) {
        Engine::Camera* camera = RenderTesting::MakeCamera(true, nullptr);
        auto* capture = Engine::GameObject::Create("Capture")->AddComponent<CarCapture>();
        CarCapture::sCameraAnchor anchor;
        anchor.Camera = camera;
        anchor.TextureSize = {size, size};
        anchor.CaptureResolution = resolution;
        anchor.Filename = std::move(suffix);
        capture->m_Anchors.push_back(anchor);
        return capture;
    }
    static std::string ReadText(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(CarSaveTest, SupersampledCaptureWritesAnAnchorSizedPngInTheTappedColour) {
    CustomVehicleVisuals* car = MakeCar();
    car->UpdatePrimaryColors(CarCustomizationPalette::ColorToRamp().at("FF7800"));
    CarCapture* capture = MakeCapture(512, 2);
    const auto levels = Engine::QualitySettings::levels();
    const int level = Engine::QualitySettings::GetQualityLevel();
    Engine::QualitySettings::SetLevels({{"Low"}, {"Fantastic"}, {"Ultra"}});
    Engine::QualitySettings::SetQualityLevel(0);
    int levelDuringRender = -1;
    const Tamsel::Delegate<void(int, int)> hook(&levelDuringRender, [&levelDuringRender](int, int now) {
        if (levelDuringRender < 0) levelDuringRender = now;
    });
    Engine::QualitySettings::activeQualityLevelChanged.Add(hook);
    const std::string path = CarCustomizationSaveManager::Instance().TakeSaveSnapshot(capture, *car, "Pelmaro_test");
    Engine::QualitySettings::activeQualityLevelChanged.Remove(hook);
    EXPECT_EQ(levelDuringRender, 1);
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 0);
    Engine::QualitySettings::SetLevels(levels);
    Engine::QualitySettings::SetQualityLevel(level);
    ASSERT_EQ(fs::path(path), dataDir() / "CustomCarSnapshots" / "Pelmaro_test.png");
    const auto picture =
        Tamsel::Device::ImageManager::LoadTextureFromDisk(fs::path(path).parent_path(), "Pelmaro_test.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 512);
    EXPECT_EQ(picture->height(), 512);
    const Engine::Color32 centre = picture->GetPixels32()[256 * 512 + 256];
    EXPECT_TRUE(RenderTesting::SameColor(centre, Engine::Color32(0xFF, 0x78, 0x00, 255), 2));
    const Engine::Color32 corner = picture->GetPixels32()[5 * 512 + 5];
    EXPECT_TRUE(RenderTesting::SameColor(corner, Engine::Color32(0, 0, 0, 255), 2));
}

TEST_F(CarSaveTest, AnAnchorSuffixNamesTheFileTheRecordPointsTo) {
    CustomVehicleVisuals* car = MakeCar();
    CarCapture* capture = MakeCapture(32, 1, "front");
    const std::string path = CarCustomizationSaveManager::Instance().TakeSaveSnapshot(capture, *car, "Pelmaro_x");
    EXPECT_EQ(fs::path(path).filename(), "Pelmaro_x_front.png");
    EXPECT_TRUE(fs::is_regular_file(path));
}

TEST_F(CarSaveTest, CaptureFailuresAreReported) {
    CustomVehicleVisuals* car = MakeCar();
    // No camera on the anchor.
    CarCapture* blind = MakeCapture(32, 1);
    blind->m_Anchors[0].Camera.reset();
    EXPECT_EQ(CarCustomizationSaveManager::Instance().TakeSaveSnapshot(blind, *car, "Pelmaro_a"), "");
    // A folder that cannot be written: a file stands where the folder would be.
    std::ofstream(dataDir() / "CustomCarSnapshots") << "not a folder";
    CarCapture* capture = MakeCapture(32, 1);
    EXPECT_EQ(CarCustomizationSaveManager::Instance().TakeSaveSnapshot(capture, *car, "Pelmaro_b"), "");
}

TEST_F(CarSaveTest, CarFileHoldsEightCompactMembersWithWidenedRamps) {
    auto data = Data();
    auto flames = Texture("Flames");
    TextureData side;
    side.Texture = flames;
    side.UseSideDecals = true;
    data->DecalData = {side};
    CustomVehicleVisuals* car = MakeVisuals(data);
    car->UpdatePrimaryColors(0.52f);
    car->UpdateWindowColors(1.0f);
    car->UpdateRimColors(0.9f);
    car->RevertRimColors();
    car->UpdateSideDecalTexture(flames);
    const std::string name = CarCustomizationSaveManager::SaveName(
        *car, Tamsel::Platform::DateTime(2025, 3, 15, 14, 15, 2, 87, Tamsel::Platform::eDateTimeKind::Utc));
    EXPECT_EQ(name, "Pelmaro_20250315_141502_087");
    ASSERT_EQ(CarCustomizationSaveManager::Instance().SaveCar(*car, "/snapshots/Pelmaro.png", name),
              Tamsel::Racing::Utilities::eFileSaveResult::OK);
    const std::string text =
        ReadText(Tamsel::Racing::Utilities::FileSaveLoadHandler::DefaultDeviceSaveFilesPath() / (name + ".json"));
    EXPECT_EQ(text.find_first_of(" \n\t\r"), std::string::npos) << text;
    const auto json = nlohmann::json::parse(text);
    EXPECT_EQ(json.size(), 8u);
    EXPECT_EQ(json["CustomCarID"], "Pelmaro");
    EXPECT_EQ(json["SideDecalTexture"], "Flames");
    EXPECT_EQ(json["TopDecalTexture"], "");
    EXPECT_EQ(json["RimColor"], -1);
    EXPECT_EQ(json["SnapshotLocation"], "/snapshots/Pelmaro.png");
    EXPECT_EQ(json["TrayImageKey"], "/snapshots/Pelmaro.png");
    // The single-precision 0.52 widened (0.5199999809265137 as Python's struct shows it), not 0.52.
    EXPECT_EQ(json["PrimaryColor"].get<double>(), static_cast<double>(0.52f));
    EXPECT_EQ(json["PrimaryColor"].get<double>(), 0.5199999809265137);
    EXPECT_NE(text.find("\"WindowColor\":1"), std::string::npos) << text;
}

}  // namespace
