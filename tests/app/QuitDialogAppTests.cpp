// The quit question as a player meets it: on the splash the back key opens
// the dialog (resources/Input/QuitDialog.json), and the capture at 1280x720
// shows the panel with its dark message text and both answer buttons; the
// next back key closes it again.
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
                                           "--input",     script,
                                           "--frames",    "175",
                                           "--capture",   "170:quit.png"};
    ASSERT_EQ(Tamsel::Racing::HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();

    const auto bytes = Engine::FileUtil::ReadAll(dataDir() / "quit.png");
    ASSERT_TRUE(bytes.has_value());
    Engine::Texture2D picture(1, 1);
    ASSERT_TRUE(picture.LoadImage(*bytes));
    ASSERT_EQ(picture.width(), 1280);
    ASSERT_EQ(picture.height(), 720);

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
}

}  // namespace QuitDialogApp
