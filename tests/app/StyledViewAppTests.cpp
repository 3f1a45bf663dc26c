// The styled UI package's sample screen opened by the app ("--scene
// TUI_TEST_VIEW") and shot with --capture at 1280 x 720: the view takes the
// app-wide style ("UI/TUIStyle"), so its button shows the style's primary
// colour and the button's label the style's text colour, and no style is
// reported missing. The styled texts and layout sample ("--scene
// TUI_TEXT_SAMPLE"): in a Chinese locale its Chinese paragraph is re-broken
// so that no line starts with a full stop (U+3002, a small ring low in its
// cell); in English, where the breaker does not run, the same paragraph has a
// line that starts with one, so the picture check sees the difference.
#include <algorithm>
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
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TestPaths.h"

namespace {

using Tamsel::Racing::HeadlessRunner;
using namespace PictureTesting;

constexpr int kCaptureWidth = 1280;
constexpr int kCaptureHeight = 720;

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

    const Picture image = LoadPicture(dataDir() / "styled.png", kCaptureWidth, kCaptureHeight);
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

// The Chinese paragraph's box, in picture pixels from the bottom left.
constexpr int kParagraphLeft = 40;
constexpr int kParagraphRight = 586;
constexpr int kParagraphTop = kCaptureHeight - 260;
constexpr int kParagraphBottom = kCaptureHeight - 430;
constexpr int kFontSize = 28;

bool Ink(const Picture& image, int x, int y) { return image.At(x, y).g > 128; }

struct LineStart {
    int top = 0, bottom = 0;  // the line's band of rows with ink
    int glyphHeight = 0;      // the rows with ink in the line's first character cell
};

/// The paragraph's lines, top first, each with the height of its first glyph's ink.
std::vector<LineStart> LineStarts(const Picture& image) {
    std::vector<LineStart> lines;
    bool inLine = false;
    for (int y = kParagraphTop; y >= kParagraphBottom; --y) {
        bool ink = false;
        for (int x = kParagraphLeft; x < kParagraphRight && !ink; ++x) ink = Ink(image, x, y);
        if (ink && !inLine) lines.push_back({y, y, 0});
        if (ink) lines.back().bottom = y;
        inLine = ink;
    }
    for (auto& line : lines) {
        int first = kParagraphRight;
        for (int y = line.top; y >= line.bottom; --y)
            for (int x = kParagraphLeft; x < first; ++x)
                if (Ink(image, x, y)) first = x;
        int rows = 0;
        for (int y = line.top; y >= line.bottom; --y) {
            bool ink = false;
            for (int x = first; x < first + kFontSize * 3 / 4 && !ink; ++x) ink = Ink(image, x, y);
            rows += ink ? 1 : 0;
        }
        line.glyphHeight = rows;
    }
    return lines;
}

class StyledTextAppTest : public EngineTesting::EngineTest {
protected:
    Picture Shoot(const char* locale, const char* file) {
        EngineTesting::ScopedEnvironment environment{{"LC_ALL", locale}, {"LC_MESSAGES", nullptr}, {"LANG", locale}};
        std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                         "--data-dir",  dataDir().string(),
                                         "--scene",     "TUI_TEXT_SAMPLE",
                                         "--screen",    "1280x720",
                                         "--frames",    "50",
                                         "--capture",   std::string("50:") + file,
                                         "--log-level", "warning"};
        std::ostringstream out, log;
        EXPECT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
        const std::string lines = out.str() + log.str();
        EXPECT_NE(lines.find("view 'TUI_TEXT_SAMPLE' is open"), std::string::npos) << lines;
        EXPECT_EQ(lines.find("[Error]"), std::string::npos) << lines;
        EXPECT_EQ(lines.find("did not settle"), std::string::npos) << lines;
        return LoadPicture(dataDir() / file, kCaptureWidth, kCaptureHeight);
    }
};

TEST_F(StyledTextAppTest, InChineseNoLineOfTheParagraphStartsWithAFullStop) {
    const Picture chinese = Shoot("zh_Hans.UTF-8", "chinese.png");
    ASSERT_FALSE(chinese.empty());
    const auto lines = LineStarts(chinese);
    ASSERT_GE(lines.size(), 3u) << "the paragraph wraps";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int height = lines[i].top - lines[i].bottom + 1;
        EXPECT_GT(lines[i].glyphHeight * 2, height) << "line " << i << " starts with a low, small mark";
    }

    const Picture english = Shoot("en_US.UTF-8", "english.png");
    ASSERT_FALSE(english.empty());
    const auto unbroken = LineStarts(english);
    const bool fullStopStarts = std::any_of(unbroken.begin(), unbroken.end(), [](const LineStart& line) {
        return line.glyphHeight * 2 <= line.top - line.bottom + 1;
    });
    EXPECT_TRUE(fullStopStarts) << "without the breaker a line starts with the full stop (the check sees it)";
}

}  // namespace
