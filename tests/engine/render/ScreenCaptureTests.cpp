/*
 * These tests cover the ways of taking a screenshot: a request that is carried out when the frame
 * ends, an immediate texture, and an immediate write to a path. Cameras made with a null target
 * draw to the screen, whose small size is set first so that expected pixels can be worked out by
 * hand. Written files are loaded back into a texture to check size and colour, and refused
 * requests are checked through the log and the pending count.
 */
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace Engine;
using namespace RenderTesting;

namespace {
class ScreenCaptureTest : public EngineTesting::EngineTest {};
}  // namespace

TEST_F(ScreenCaptureTest, CaptureIsWrittenAtTheEndOfTheFrameInTheDataFolder) {
    Screen::SetResolution(40, 20);
    MakeCamera(true, nullptr, Color::blue);
    AddDrawable("Left", MakeQuad(-10, -1, 0, 1), MakeMaterial(Color::red));
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot("Shots/screen.png"));
    const auto file = dataDir() / "Shots" / "screen.png";
    // The request has only been queued at this point; Frame() below is what produces the file and
    // empties the queue.
    EXPECT_FALSE(std::filesystem::exists(file));
    Frame();
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(ScreenCapture::PendingCount(), 0);

    auto bytes = FileUtil::ReadAll(file);
    ASSERT_TRUE(bytes.has_value());
    // The 1 by 1 size is a placeholder: LoadImage resizes the texture to the picture, which the
    // size checks below depend on.
    Texture2D image(1, 1);
    ASSERT_TRUE(image.LoadImage(*bytes));
    EXPECT_EQ(image.width(), 40);
    EXPECT_EQ(image.height(), 20);
    // The view is 2 units high and the screen twice as wide as high, so x runs from -2 to 2 over
    // 40 columns and the quad's edge at x = 0 falls at column 20. Column 5 is therefore red and
    // column 35 shows the clear colour.
    EXPECT_TRUE(SameColor(Color32(image.GetPixel(5, 10)), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(SameColor(Color32(image.GetPixel(35, 10)), Color32(0, 0, 255, 255)));
}

TEST_F(ScreenCaptureTest, NamesThatLeaveTheDataFolderAreRefused) {
    ScopedLogCapture log;
    // The third name goes down one folder and up two, so it ends above the data folder although it
    // does not begin with "..". The empty name is refused as well, which makes four errors, one
    // for each name.
    for (const char* name : {"../outside.png", "/tmp/absolute.png", "a/../../b.png", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ScreenCapture::CaptureScreenshot(name));
    }
    EXPECT_EQ(log->Count(LogType::Error), 4u);
    EXPECT_EQ(ScreenCapture::PendingCount(), 0);
}

TEST_F(ScreenCaptureTest, CaptureAsTextureRendersTheScreenWhenNothingDrewIt) {
    Screen::SetResolution(8, 4);
    MakeCamera(true, nullptr, Color::green);
    RenderPipeline::ResetStats();
    // The argument multiplies the screen size, so 8 by 4 becomes 16 by 8. No frame has run since
    // the stats were reset, so the single camera render counted below comes from the capture
    // itself.
    auto shot = ScreenCapture::CaptureScreenshotAsTexture(2);
    EXPECT_EQ(RenderPipeline::stats().cameraRenders, 1u);
    EXPECT_EQ(shot->width(), 16);
    EXPECT_EQ(shot->height(), 8);
    EXPECT_TRUE(SameColor(Color32(shot->GetPixel(3, 3)), Color32(0, 255, 0, 255)));
}

// A transparent clear colour (the default camera's), a half-transparent
// colour drawn over it, and a strip no camera draws: the screenshot shows each
// opaque, in the colour the buffer holds, as a display would.
TEST_F(ScreenCaptureTest, TheScreenshotIsOpaqueWhereTheBufferIsTransparent) {
    Screen::SetResolution(40, 20);
    Camera* camera = MakeCamera(true, nullptr, Color(0.2f, 0.4f, 0.6f, 0.0f));
    // Three quarters of 40 columns is 30, so columns 30 to 39 belong to no camera. Within the 30
    // drawn columns the quad's edge is at column 15: column 5 is quad, column 25 is cleared
    // background and column 35 is the bare strip.
    camera->rect = {0.0f, 0.0f, 0.75f, 1.0f};
    AddDrawable("Left", MakeQuad(-10, -1, 0, 1), MakeMaterial(Color(1.0f, 0.0f, 0.0f, 0.5f)));
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    const Color32 cleared(shot->GetPixel(25, 10));
    // The channels are the clear colour times 255: 0.2 gives 51, 0.4 gives 102 and 0.6 gives 153.
    // They are not darkened by the clear alpha of 0, and alpha itself reads 255.
    EXPECT_TRUE(SameColor(cleared, Color32(51, 102, 153, 255)))
        << int(cleared.r) << " " << int(cleared.g) << " " << int(cleared.b) << " " << int(cleared.a);
    EXPECT_EQ(Color32(shot->GetPixel(5, 10)).a, 255);
    EXPECT_TRUE(SameColor(Color32(shot->GetPixel(35, 10)), Color32(0, 0, 0, 255)));
}

TEST_F(ScreenCaptureTest, WriteScreenshotWritesAnyPathAtOnceOrSaysWhyNot) {
    Screen::SetResolution(8, 4);
    MakeCamera(true, nullptr, Color::green);
    const auto file = dataDir() / "elsewhere" / "now.png";
    std::string error;
    ASSERT_TRUE(ScreenCapture::WriteScreenshot(file, 1, &error)) << error;
    Texture2D image(1, 1);
    ASSERT_TRUE(image.LoadImage(*FileUtil::ReadAll(file)));
    EXPECT_EQ(image.width(), 8);

    // A folder that cannot be made (a file stands in its place): no file, and a reason.
    EXPECT_FALSE(ScreenCapture::WriteScreenshot(file / "under-a-file.png", 1, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(file / "under-a-file.png"));
}
