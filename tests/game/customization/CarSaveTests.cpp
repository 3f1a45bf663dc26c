// Saving a custom car: the supersampled snapshot per anchor, the compact
// eight-member file, its names, and failures that keep the editor open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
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
#include "tests/support/FileSystemTestSupport.h"

namespace {

using namespace CustomizationTesting;
using Tamsel::Racing::CarCustomizationPalette;
using Tamsel::Racing::CarCustomizationSaveManager;
namespace fs = std::filesystem;

// Drives the save manager through a custom car's save: anchors rendered to pictures, the car file
// that points to them, and the removal of whatever an unfinished save leaves. The fixture builds a
// car with a visible body and a capture with one anchor; tests then bend one condition, such as a
// missing camera, a blocked folder or a planted link. The picture comes first, because the car
// file stores its path, and both share one save name. The manager is a shared instance that
// remembers its last snapshot, so the order of calls matters.
class CarSaveTest : public CustomizationTest {
protected:
    /// A car whose body fills the middle of an orthographic camera's view.
    CustomVehicleVisuals* MakeCar() {
        CustomVehicleVisuals* car = MakeVisuals(Data());
        Engine::Renderer* body = car->_primaryRenderers[0].get();
        // Only the first body renderer gets a mesh. The quad stops at 0.6 on each side, so the
        // middle of a picture shows paint and its corners show background; the colour test samples
        // both.
        body->gameObject()->AddComponent<Engine::MeshFilter>()->setSharedMesh(
            RenderTesting::MakeQuad(-0.6f, -0.6f, 0.6f, 0.6f));
        return car;
    }
    // `size` is the side of the finished picture, while `resolution` only scales the render behind
    // it: 512 with 2 still gives a 512 pixel file. An empty suffix leaves the save name as the
    // whole file stem.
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
    // A file that cannot be opened reads as an empty string, so comparing with the expected text
    // also catches a missing file.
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
    // Quality settings are static and outlive the test. They are put back before the first ASSERT,
    // because a failed ASSERT returns at once and would leave these levels to later tests.
    const auto levels = Engine::QualitySettings::levels();
    const int level = Engine::QualitySettings::GetQualityLevel();
    // Three levels with the lowest active make the expected index 1 differ from both the starting
    // level and the last one.
    Engine::QualitySettings::SetLevels({{"Low"}, {"Fantastic"}, {"Ultra"}});
    Engine::QualitySettings::SetQualityLevel(0);
    int levelDuringRender = -1;
    // Only the first change is kept. Going back to level 0 after the render raises the event again
    // and would otherwise overwrite the 1; a value still at -1 would mean the level never changed.
    const Tamsel::Delegate<void(int, int)> hook(&levelDuringRender, [&levelDuringRender](int, int now) {
        if (levelDuringRender < 0) levelDuringRender = now;
    });
    Engine::QualitySettings::activeQualityLevelChanged.Add(hook);
    const std::string path = CarCustomizationSaveManager::Instance().TakeSaveSnapshot(capture, *car, "Pelmaro_test");
    // The hook writes to a local variable through a reference, so it has to leave the static event
    // before this test returns.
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
    // Pixels lie row after row, so row 256, column 256 is at 256 * 512 + 256 = 131328, in the
    // middle of the quad. The last argument of the comparison leaves a tolerance of 2 for
    // rendering and encoding.
    const Engine::Color32 centre = picture->GetPixels32()[256 * 512 + 256];
    EXPECT_TRUE(RenderTesting::SameColor(centre, Engine::Color32(0xFF, 0x78, 0x00, 255), 2));
    // Row 5, column 5 is outside the quad, so this is the cleared background: black, and opaque
    // rather than transparent.
    const Engine::Color32 corner = picture->GetPixels32()[5 * 512 + 5];
    EXPECT_TRUE(RenderTesting::SameColor(corner, Engine::Color32(0, 0, 0, 255), 2));
}

TEST_F(CarSaveTest, AnAnchorSuffixNamesTheFileTheRecordPointsTo) {
    CustomVehicleVisuals* car = MakeCar();
    CarCapture* capture = MakeCapture(32, 1, "front");
    const std::string path = CarCustomizationSaveManager::Instance().TakeSaveSnapshot(capture, *car, "Pelmaro_x");
    // The suffix is joined to the save name with an underscore, the same form the start-up sweep
    // has to take apart again.
    EXPECT_EQ(fs::path(path).filename(), "Pelmaro_x_front.png");
    EXPECT_TRUE(fs::is_regular_file(path));
}

TEST_F(CarSaveTest, CaptureFailuresAreReported) {
    CustomVehicleVisuals* car = MakeCar();
    // No camera on the anchor.
    CarCapture* blind = MakeCapture(32, 1);
    blind->m_Anchors[0].Camera.reset();
    // An empty path is how a failed snapshot is reported; callers have to test for it before
    // saving the car file.
    EXPECT_EQ(CarCustomizationSaveManager::Instance().TakeSaveSnapshot(blind, *car, "Pelmaro_a"), "");
    // A folder that cannot be written: a file stands where the folder would be.
    std::ofstream(dataDir() / "CustomCarSnapshots") << "not a folder";
    // This step relies on the blind attempt having made no folder. A file cannot be opened over an
    // existing directory, so the block would silently be absent and this capture would have a
    // folder to write to.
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
    // The rims are coloured and then reverted so that the file has to show the stored -1, neither
    // the 0.9 tried first nor the data's default of 0.56.
    car->UpdateRimColors(0.9f);
    car->RevertRimColors();
    car->UpdateSideDecalTexture(flames);
    // The name is the vehicle type, the date, the time and the milliseconds, each padded to a
    // fixed width: 2 seconds become 02 and 87 milliseconds become 087.
    const std::string name = CarCustomizationSaveManager::SaveName(
        *car, Tamsel::Platform::DateTime(2025, 3, 15, 14, 15, 2, 87, Tamsel::Platform::eDateTimeKind::Utc));
    EXPECT_EQ(name, "Pelmaro_20250315_141502_087");
    ASSERT_EQ(CarCustomizationSaveManager::Instance().SaveCar(*car, "/snapshots/Pelmaro.png", name),
              Tamsel::Racing::Utilities::eFileSaveResult::OK);
    const std::string text =
        ReadText(Tamsel::Racing::Utilities::FileSaveLoadHandler::DefaultDeviceSaveFilesPath() / (name + ".json"));
    // Searching the whole text for whitespace works only because none of the values written here
    // contains any.
    EXPECT_EQ(text.find_first_of(" \n\t\r"), std::string::npos) << text;
    const auto json = nlohmann::json::parse(text);
    // The count catches an added member; the checks below then look at each of the eight by name.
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

TEST_F(CarSaveTest, ASnapshotReplacesALinkAndNeverWritesThroughOne) {
    CustomVehicleVisuals* car = MakeCar();
    const fs::path folder = CarCustomizationSaveManager::SnapshotFolder();
    fs::create_directories(folder);
    // Links planted at the old fixed temporary name and at the target itself.
    const fs::path outsideTemporary = dataDir() / "outside-temporary.txt";
    const fs::path outsideTarget = dataDir() / "outside-target.txt";
    // Both files hold a known word, so a write that followed either link would show up as changed
    // text.
    std::ofstream(outsideTemporary) << "keep";
    std::ofstream(outsideTarget) << "keep";
    fs::create_symlink(outsideTemporary, folder / "Pelmaro_link.png.tmp");
    fs::create_symlink(outsideTarget, folder / "Pelmaro_link.png");
    CarCapture* capture = MakeCapture(16, 1);
    const std::string path = CarCustomizationSaveManager::Instance().TakeSaveSnapshot(capture, *car, "Pelmaro_link");
    ASSERT_EQ(fs::path(path), folder / "Pelmaro_link.png");
    EXPECT_EQ(ReadText(outsideTemporary), "keep");
    EXPECT_EQ(ReadText(outsideTarget), "keep");
    // `is_regular_file` follows links and would also accept a link to a regular file, so this
    // check is needed beside it.
    EXPECT_FALSE(fs::is_symlink(path)) << "the link was replaced by the picture";
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_TRUE(EngineTesting::StrayTemporaries(folder).empty());
}

TEST_F(CarSaveTest, AFailedSaveKeepsNoneOfThePicturesItWrote) {
    CustomVehicleVisuals* car = MakeCar();
    const fs::path folder = CarCustomizationSaveManager::SnapshotFolder();
    // Two anchors, the second without a camera: the first picture goes again.
    CarCapture* capture = MakeCapture(16, 1, "front");
    // The copy has its own camera reference, so clearing it leaves the first anchor working. It
    // must come second: only then is there a written picture to take back when the capture fails.
    CarCapture::sCameraAnchor blind = capture->m_Anchors[0];
    blind.Camera.reset();
    blind.Filename = "side";
    capture->m_Anchors.push_back(blind);
    auto& saver = CarCustomizationSaveManager::Instance();
    EXPECT_EQ(saver.TakeSaveSnapshot(capture, *car, "Pelmaro_half"), "");
    EXPECT_FALSE(fs::exists(folder / "Pelmaro_half_front.png"));

    // A snapshot whose car file then fails is discarded by the editor.
    CarCapture* good = MakeCapture(16, 1, "front");
    const std::string path = saver.TakeSaveSnapshot(good, *car, "Pelmaro_whole");
    ASSERT_TRUE(fs::is_regular_file(path));
    // No path is passed: the saver discards what its latest snapshot wrote. The ASSERT above
    // proves the picture was there, or its absence afterwards would show nothing.
    saver.DiscardLastSnapshot();
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(CarSaveTest, WhatAKilledSaveLeftIsSweptAtStartUp) {
    const fs::path folder = CarCustomizationSaveManager::SnapshotFolder();
    fs::create_directories(folder);
    const fs::path carFiles = Tamsel::Racing::Utilities::FileSaveLoadHandler::DefaultDeviceSaveFilesPath();
    // This record alone marks the save name ending in 001 as finished. The sweep keeps pictures
    // whose save name has such a file, and an empty object is enough.
    std::ofstream(carFiles / "Pelmaro_20260101_120000_001.json") << "{}";
    // Its car was saved, yet it still goes: a leftover temporary is removed whether or not a
    // record exists.
    const fs::path legacy = folder / "Pelmaro_20260101_120000_001.png.tmp";
    const fs::path stale =
        EngineTesting::TemporaryNameFor(folder / "Pelmaro_20260101_120000_002.png", EngineTesting::kEndedProcessId);
    const fs::path orphan = folder / "Pelmaro_20260101_120000_002_front.png";
    const fs::path orphanPlain = folder / "Pelmaro_20260101_120000_003.png";
    const fs::path saved = folder / "Pelmaro_20260101_120000_001_front.png";
    // This name does not have the form of a snapshot, so the sweep cannot tie it to a car and
    // leaves it alone.
    const fs::path other = folder / "Picture.png";
    for (const fs::path& file : {legacy, stale, orphan, orphanPlain, saved, other}) std::ofstream(file) << "x";
    const fs::path linkedOrphan = folder / "Pelmaro_20260101_120000_004.png";
    // By name this is an orphan as well, but it is a link. Its target is checked below too, so
    // neither the link nor the file behind it may be deleted.
    fs::create_symlink(other, linkedOrphan);

    Engine::ScopedLogCapture log;
    const auto removed = CarCustomizationSaveManager::RemoveUnfinishedSaves();
    // The four are the old-style temporary, the one named for an ended process, and the two
    // orphans, with and without a suffix.
    EXPECT_EQ(removed.size(), 4u);
    for (const fs::path& gone : {legacy, stale, orphan, orphanPlain}) EXPECT_FALSE(fs::exists(gone)) << gone;
    for (const fs::path& kept : {saved, other}) EXPECT_TRUE(fs::exists(kept)) << kept;
    EXPECT_TRUE(fs::is_symlink(linkedOrphan)) << "only regular files go";
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "its car was never saved"));

    EXPECT_EQ(CarCustomizationSaveManager::SaveNameOfSnapshot("Pelmaro_20260101_120000_001_front.png"),
              "Pelmaro_20260101_120000_001");
    // The car part of the name is not checked against known vehicles; any such word before the
    // date passes.
    EXPECT_EQ(CarCustomizationSaveManager::SaveNameOfSnapshot("NONE_20260101_120000_001.png"),
              "NONE_20260101_120000_001");
    // In turn: a date one digit short, a letter straight after the milliseconds without an
    // underscore, another extension, and no car name. Each yields no save name, which keeps the
    // sweep away from such files.
    for (const char* name : {"Pelmaro_2026010_120000_001.png", "Pelmaro_20260101_120000_001x.png",
                             "Pelmaro_20260101_120000_001.jpg", "20260101_120000_001.png"})
        EXPECT_FALSE(CarCustomizationSaveManager::SaveNameOfSnapshot(name)) << name;
}

}  // namespace
