// The quit question as a player meets it: on the splash the back key opens
// the dialog (resources/Input/QuitDialog.json), and the capture at 1280x720
// on a phone's density shows the panel with its dark message text and both
// answer buttons; the next back key closes it again. The first capture is
// the first frame the run draws at all, when the splash's world text lays
// out its glyphs in the font the dialog's texts share: the texts must read
// in that frame as they do in a later one.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/FileUtil.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestPaths.h"

namespace QuitDialogApp {

class QuitDialogAppTest : public EngineTesting::EngineTest {};

// Pixels of the region (top-left origin) for which the test holds.
template <typename Test>
int Count(const Engine::Texture2D& picture, int left, int top, int right, int bottom, Test test) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (test(picture.GetPixel(x, picture.height() - 1 - y))) ++count;
    return count;
}

TEST_F(QuitDialogAppTest, TheBackKeyShowsTheQuestionWithBothButtons) {
    std::ostringstream out;
    std::ostringstream log;
    const std::string script = EngineTesting::ResourcesDir() + "/Input/QuitDialog.json";
    const std::vector<std::string> args = {"--data-dir",  dataDir().string(),
                                           "--resources", EngineTesting::ResourcesDir(),
                                           "--screen",    "1280x720",
                                           "--dpi",       "640",
                                           "--input",     script,
                                           "--frames",    "175",
                                           "--capture",   "170:quit.png",
                                           "--capture",   "174:later.png"};
    ASSERT_EQ(Tamsel::Racing::HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();

    auto load = [&](const char* name) {
        Engine::Texture2D picture(1, 1);
        const auto bytes = Engine::FileUtil::ReadAll(dataDir() / name);
        EXPECT_TRUE(bytes.has_value() && picture.LoadImage(*bytes)) << name;
        return picture;
    };
    const Engine::Texture2D picture = load("quit.png");
    const Engine::Texture2D later = load("later.png");
    ASSERT_EQ(picture.width(), 1280);
    ASSERT_EQ(picture.height(), 720);
    ASSERT_EQ(later.width(), 1280);
    ASSERT_EQ(later.height(), 720);

    auto light = [](const Engine::Color& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; };
    auto dark = [](const Engine::Color& c) { return c.r < 0.3f && c.g < 0.3f && c.b < 0.3f; };
    auto white = [](const Engine::Color& c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; };
    auto coloured = [&](const Engine::Color& c) { return !light(c) && !dark(c); };
    // The panel (760 x 440, centred) is light around its message.
    EXPECT_GT(Count(picture, 280, 160, 1000, 200, light), 720 * 40 * 8 / 10) << "the panel's top band";
    // The message: dark glyphs in the middle band.
    EXPECT_GT(Count(picture, 300, 260, 980, 420, dark), 400) << "the message text";
    // Both buttons: coloured faces with white labels, left and right of the centre.
    for (const auto& [left, what] : {std::pair{360, "the cancel button"}, std::pair{660, "the confirm button"}}) {
        EXPECT_GT(Count(picture, left + 10, 470, left + 250, 534, coloured), 240 * 64 / 2) << what;
        EXPECT_GT(Count(picture, left + 10, 470, left + 250, 534, white), 40) << what << "'s label";
    }
    // Each text samples its own glyphs: the message, both labels and the
    // close button's are the same pixels in the first frame drawn and later.
    struct Region {
        int left, top, right, bottom;
        const char* what;
    };
    for (const Region& r :
         {Region{300, 260, 980, 420, "the message"}, Region{370, 470, 610, 534, "the cancel label"},
          Region{670, 470, 910, 534, "the confirm label"}, Region{968, 128, 1032, 192, "the close X"}}) {
        int differing = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (picture.GetPixel(x, 719 - y) != later.GetPixel(x, 719 - y)) ++differing;
        EXPECT_EQ(differing, 0) << r.what << " reads differently in the first frame drawn";
    }
}

}  // namespace QuitDialogApp
