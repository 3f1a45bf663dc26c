// The e-mail composer is the Android side's: the eight values reach the
// Java class's static method in order, its errors reach the caller, and off
// Android nothing on the Java side is called.
#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/platform/JavaBridge.h"
#include "framework/core/email/EmailManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Email::EmailManager;

class Email : public EngineTesting::EngineTest {
protected:
    // Fixed values shared by the tests, mostly distinct, so that two swapped text arguments would
    // show up on the Java side.
    static void Send() {
        EmailManager::SendEmail("a@example.com", "Events", "<b>list</b>", true, "/tmp/events.txt", "events.txt",
                                "text/plain", true);
    }
};

TEST_F(Email, OffAndroidNothingIsSentAndTheCallIsLogged) {
    // The Java class is scripted here too, so a stray call would be counted instead of failing for
    // want of a class, and a count of zero means something.
    const auto sharing = Engine::JavaBridge::Script(std::string(EmailManager::JAVA_CLASS));
    sharing->Returns("SendEmail", Engine::JavaValue());
    Engine::ScopedLogCapture capture;
    Send();
    EXPECT_EQ(sharing->CallCount("SendEmail"), 0);
    EXPECT_TRUE(capture->Contains(Engine::LogType::Log, "nothing was sent"));
}

TEST_F(Email, OnAndroidTheEightValuesGoToTheJavaSideInOrder) {
    // Selects the branch that calls Java; the test above does not set this platform and sees no
    // call.
    Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    const auto sharing = Engine::JavaBridge::Script(std::string(EmailManager::JAVA_CLASS));
    sharing->Returns("SendEmail", Engine::JavaValue());
    Send();
    ASSERT_EQ(sharing->CallCount("SendEmail"), 1);
    const Engine::JavaArgs args = sharing->Calls().at(0).args;
    ASSERT_EQ(args.size(), 8u);
    // Slot 3 is null because that argument is a boolean: the loop skips it, and it is checked
    // below together with slot 7.
    const char* texts[] = {"a@example.com",   "Events",     "<b>list</b>", nullptr,
                           "/tmp/events.txt", "events.txt", "text/plain"};
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        if (texts[i] != nullptr) {
            EXPECT_EQ(args[i].As<std::string>("SendEmail"), texts[i]);
        }
    }
    EXPECT_TRUE(args[3].As<bool>("hasAttachment")) << "the booleans cross as booleans";
    EXPECT_TRUE(args[7].As<bool>("isHtml"));

    sharing->Throws("SendEmail", "android.content.ActivityNotFoundException", "no composer");
    try {
        Send();
        // Reached only if Send returns normally, so a swallowed exception fails the test instead
        // of passing unnoticed.
        ADD_FAILURE() << "the Java side's error reaches the caller";
    } catch (const Engine::JavaException& e) {
        EXPECT_EQ(e.typeName(), "android.content.ActivityNotFoundException");
    }

    // Removes the scripted class while the platform stays Android, so the call still goes to the
    // bridge and fails at finding the class.
    Engine::JavaBridge::Clear();
    EXPECT_THROW(Send(), Engine::JavaException) << "an app without the class raises ClassNotFoundException";
}

}  // namespace
