// Sending the app to the background: on Android the current activity's
// moveTaskToBack(true) is called through the Java bridge; elsewhere the
// request is only counted.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/platform/JavaBridge.h"
#include "framework/device/platforms/AndroidActivity.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Platform::AndroidActivity;

// Plays a scripted Java activity against MoveTaskToBack, first off Android and then on it. The
// request count rises in both cases, while the Java call is made only on Android, so the two
// counters have to be read apart.
class AndroidActivityTest : public EngineTesting::EngineTest {};

TEST_F(AndroidActivityTest, OnAndroidTheActivityMovesItsTaskToTheBack) {
    auto activity = std::make_shared<Engine::ScriptedJavaObject>("android.app.Activity");
    activity->Returns("moveTaskToBack", true);
    Engine::JavaBridge::SetCurrentActivity(activity);

    AndroidActivity::MoveTaskToBack();
    EXPECT_EQ(AndroidActivity::MoveTaskToBackCount(), 1);
    EXPECT_EQ(activity->CallCount("moveTaskToBack"), 0) << "off Android nothing is called";

    // From here the bridge is used, so the same call now reaches the activity set above.
    Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    AndroidActivity::MoveTaskToBack();
    EXPECT_EQ(AndroidActivity::MoveTaskToBackCount(), 2);
    ASSERT_EQ(activity->CallCount("moveTaskToBack"), 1);
    // With nonRoot true Android moves the task back even when this activity is not the task's
    // root.
    EXPECT_TRUE(activity->Calls()[0].args.at(0).As<bool>("nonRoot"));

    Engine::JavaBridge::SetCurrentActivity(nullptr);
    EXPECT_THROW(AndroidActivity::MoveTaskToBack(), Engine::JavaException)
        << "no activity: the error reaches the caller";
}

}  // namespace
