// The track thumbnails read back from the data folder are bounded by the
// sizes the game writes (a planted file of any larger size, or of another
// kind than PNG, is refused before it is decoded), and what a killed save
// left in their folder goes at start-up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Texture2D.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageScreenshotHandler.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/FileSystemTestSupport.h"

namespace {

namespace fs = std::filesystem;
using Engine::LogType;
using Tamsel::Racing::Grids::StageData;
using Tamsel::Racing::Grids::StageScreenshotHandler;

// Plants files in the screenshot handler's own folder, under the names it derives from a stage id,
// and checks what the handler does with them. The loading tests read each stage twice, as the low
// and the high picture, and look at both the returned texture and the logged error, so that a
// refusal for the wrong reason fails too. The sweep test plants names instead of pictures and
// checks which files are left.
constexpr const char* kStageId = "0f8fad5b-d9cb-469f-a165-70867728950e";

class ThumbnailFilesTest : public EngineTesting::EngineTest {
protected:
    /// A grey picture of that size as a PNG file in the thumbnails' folder.
    static void Plant(const std::string& name, int width, int height) {
        Engine::Png::Image image;
        image.width = width;
        image.height = height;
        image.hasAlpha = false;
        // Without alpha a pixel takes three bytes, so a picture of 1 x 8000 needs 24000. The
        // buffer must match the size and the alpha flag given above.
        image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 0x80);
        const std::vector<std::uint8_t> png = Engine::Png::Encode(image);
        // A failed ASSERT leaves only this helper, not the test that called it, which would go on
        // with whatever file was there before.
        ASSERT_FALSE(png.empty());
        const fs::path folder = StageScreenshotHandler::DefaultFolder();
        fs::create_directories(folder);
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before it is read. Opening it also empties a file of the same name, which lets
        // each case replace the one before.
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
};

TEST_F(ThumbnailFilesTest, AThumbnailLargerThanTheGameWritesIsRefusedBeforeItIsDecoded) {
    StageData stage;
    stage.StageId = kStageId;
    const std::string low = std::string(kStageId) + ".png";
    const std::string high = std::string(kStageId) + "_HIGH.png";
    // The limits are 512 a side for the low picture and 1024 for the high one. They hold for each
    // side and not for the area: 513 x 1 is refused although it has far fewer pixels than 512 x
    // 512, and the last case breaks the height alone.
    const struct {
        const char* what;
        int lowWidth, lowHeight, highWidth, highHeight;
        bool lowRead, highRead;
    } cases[] = {
        {"the sizes the game writes", StageScreenshotHandler::HALF_SIZE, StageScreenshotHandler::HALF_SIZE,
         StageScreenshotHandler::FULL_SIZE, 4, true, true},
        {"one pixel wider", StageScreenshotHandler::HALF_SIZE + 1, 1, StageScreenshotHandler::FULL_SIZE + 1, 1, false,
         false},
        {"far taller", 1, 8000, 1, 16000, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Plant(low, c.lowWidth, c.lowHeight);
        Plant(high, c.highWidth, c.highHeight);
        // A new capture for each case, so that an error logged by an earlier one cannot satisfy
        // the checks below.
        Engine::ScopedLogCapture log;
        const auto lowTexture = StageScreenshotHandler::LoadScreenshot(stage, false);
        const auto highTexture = StageScreenshotHandler::LoadScreenshot(stage, true);
        EXPECT_EQ(lowTexture != nullptr, c.lowRead);
        EXPECT_EQ(highTexture != nullptr, c.highRead);
        if (lowTexture) {
            EXPECT_EQ(lowTexture->width(), c.lowWidth);
        }
        if (!c.lowRead) {
            EXPECT_TRUE(log->Contains(LogType::Error, "larger than 512x512"));
        }
        if (!c.highRead) {
            EXPECT_TRUE(log->Contains(LogType::Error, "larger than 1024x1024"));
        }
    }
}

// The size check reads a PNG head; a picture of another kind the decoder
// knows carries its size elsewhere, and a few hundred kilobytes of it may
// stand for a picture of many megapixels.
TEST_F(ThumbnailFilesTest, AThumbnailThatIsNoPngIsRefusedBeforeItIsDecoded) {
    StageData stage;
    stage.StageId = kStageId;
    Engine::ImageCodec::Picture picture;
    // At 2048 the width is over both limits as well, so the message checked at the end shows that
    // the kind of file is what refuses it.
    picture.width = StageScreenshotHandler::FULL_SIZE * 2;
    picture.height = 8;
    picture.channels = 3;
    picture.pixels.assign(static_cast<std::size_t>(picture.width) * 8 * 3, 0x80);
    const std::vector<std::uint8_t> jpeg = Engine::ImageCodec::EncodeJpeg(picture, 75);
    ASSERT_FALSE(jpeg.empty());
    const fs::path folder = StageScreenshotHandler::DefaultFolder();
    fs::create_directories(folder);
    // The JPEG bytes go under the PNG names the handler looks for, so the refusal has to come from
    // the content and not from the file's suffix.
    for (const char* suffix : {".png", "_HIGH.png"})
        std::ofstream(folder / (std::string(kStageId) + suffix), std::ios::binary)
            .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    Engine::ScopedLogCapture log;
    EXPECT_EQ(StageScreenshotHandler::LoadScreenshot(stage, false), nullptr);
    EXPECT_EQ(StageScreenshotHandler::LoadScreenshot(stage, true), nullptr);
    EXPECT_TRUE(log->Contains(LogType::Error, "is no PNG picture"));
}

TEST_F(ThumbnailFilesTest, WhatAKilledSaveLeftInTheFolderIsSwept) {
    const fs::path folder = StageScreenshotHandler::DefaultFolder();
    fs::create_directories(folder);
    // A temporary's name carries the id of the process that wrote it. This one names a process
    // that has ended, the next one names the test itself, which is running.
    const fs::path stale =
        EngineTesting::TemporaryNameFor(folder / (std::string(kStageId) + ".png"), EngineTesting::kEndedProcessId);
    const fs::path running =
        EngineTesting::TemporaryNameFor(folder / (std::string(kStageId) + "_HIGH.png"), static_cast<int>(::getpid()));
    const fs::path kept = folder / (std::string(kStageId) + ".png");
    // One letter is enough as content, since the sweep goes by the names and does not need a
    // picture.
    for (const fs::path& file : {stale, running, kept}) std::ofstream(file) << "x";
    // Comparing the whole list also shows that nothing besides the stale file was removed.
    EXPECT_EQ(StageScreenshotHandler::RemoveStaleTemporaries(), std::vector<fs::path>{stale});
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(running)) << "a live writer's temporary stays";
    EXPECT_TRUE(fs::exists(kept));
}

}  // namespace
