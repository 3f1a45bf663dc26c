// The styled UI package's sample screen opened by the app ("--scene
// TUI_TEST_VIEW") and shot with --capture at 1280 x 720: the view takes the
// app-wide style ("UI/TUIStyle"), so its button shows the style's primary
// colour and the button's label the style's text colour, and no style is
// reported missing.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/math/Color32.h"
#include "framework/meta/ui/TUITypes.h"
#include "framework/meta/ui/styles/TUIStyle.h"
#include "framework/meta/ui/styles/TUIStyleResource.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/TestPaths.h"

namespace {

using Tamsel::Racing::HeadlessRunner;
using namespace PictureTesting;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 6) {
    auto close = [&](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

class StyledViewAppTest : public EngineTesting::EngineTest {};

TEST_F(StyledViewAppTest, TheButtonShowsThePrimaryColourAndItsLabelTheTextColour) {
    Tamsel::UI::RegisterTUITypes();
    const auto style = Tamsel::UI::TUIStyle::Instance();
    ASSERT_TRUE(style && style->Style());
    const Engine::Color32 primary = style->Style()->PrimaryColor();
    const Engine::Color32 text = style->Style()->TextColor();

    std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                     "--data-dir",  dataDir().string(),
                                     "--scene",     "TUI_TEST_VIEW",
                                     "--screen",    "1280x720",
                                     "--frames",    "40",
                                     "--capture",   "40:styled.png",
                                     "--log-level", "warning"};
    std::ostringstream out, log;
    ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
    const std::string lines = out.str() + log.str();
    EXPECT_NE(lines.find("view 'TUI_TEST_VIEW' is open"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("TUIResource"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("TUIView"), std::string::npos) << "no style problem is logged\n" << lines;

    const Picture image = LoadPicture(dataDir() / "styled.png", kWidth, kHeight);
    ASSERT_FALSE(image.empty());
    // The button: 420 x 120 around (640, 320) from the bottom left. Its left
    // and right ends, clear of the label, are the primary colour.
    for (const int x : {445, 835}) EXPECT_TRUE(Near(image.At(x, 320), primary)) << x << ": " << Show(image.At(x, 320));
    // The label's strokes in the middle of the button are the text colour.
    int label = 0;
    for (int x = 540; x < 740; ++x)
        for (int y = 290; y < 350; ++y) label += Near(image.At(x, y), text, 10) ? 1 : 0;
    EXPECT_GT(label, 400) << "the label's pixels in the text colour";
    // Outside the button: the view's own dark background, neither colour.
    const Engine::Color32 outside = image.At(200, 320);
    EXPECT_FALSE(Near(outside, primary, 30)) << Show(outside);
    EXPECT_FALSE(Near(outside, text, 30)) << Show(outside);
}

}  // namespace
