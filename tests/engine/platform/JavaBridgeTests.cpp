// The bridge to the Java side: scripted classes answer static calls and
// fields, objects are made by class name, proxies are called back from the
// Java side's threads on the main thread in the next frame, and a Java
// exception reaches the caller. Off Android nothing on the Java side runs.
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/NativeFunctions.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::JavaArgs;
using Engine::JavaBridge;
using Engine::JavaClass;
using Engine::JavaException;
using Engine::JavaObject;
using Engine::JavaValue;

// Runs the Java bridge against scripted classes: a test registers a class name with its fields,
// results or exceptions, reaches it by that name through JavaClass or JavaObject, and compares the
// values, the recorded calls and the type names of raised exceptions. The platform setting gates
// all of this, so the fixture selects Android and some tests switch away to show the gate. Calls
// in the other direction go through CallProxy, which queues them until Frame() runs them on the
// main thread. The last test applies the same pattern to the iPhone's native entry points.
class JavaBridgeTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Without this every handle would raise UnsatisfiedLinkError, because the bridge answers
        // on Android only.
        Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    }

    /// The type name of the Java exception `call` raises, or "none".
    template <typename F>
    static std::string JavaErrorOf(F&& call) {
        // Only JavaException is turned into a name; any other exception leaves the helper and
        // fails the test. A call that raises nothing gives "none", so a missing exception shows as
        // a readable mismatch.
        try {
            call();
        } catch (const JavaException& e) {
            return e.typeName();
        }
        return "none";
    }
};

TEST_F(JavaBridgeTest, AnAndroidRunReadsTheReleaseAndTheVersionCodeFromScriptedClasses) {
    // The dollar sign is how Java's binary names join a nested class to its outer class: VERSION
    // inside Build.
    JavaBridge::Script("android.os.Build$VERSION")->SetField("RELEASE", "9");
    const auto config = JavaBridge::Script("com.tamsel.racing.BuildConfig");
    config->SetField("VERSION_CODE", 4213);

    EXPECT_EQ(JavaClass("android.os.Build$VERSION").GetStatic<std::string>("RELEASE"), "9");
    EXPECT_EQ(JavaClass("com.tamsel.racing.BuildConfig").GetStatic<int>("VERSION_CODE"), 4213);
    EXPECT_EQ(JavaClass("com.tamsel.racing.BuildConfig").GetStatic<long>("VERSION_CODE"), 4213)
        << "an int reads as long";
    // The class is scripted but this field is not, so the error is about the field and not about
    // the class.
    EXPECT_EQ(JavaErrorOf([] { JavaClass("android.os.Build$VERSION").GetStatic<int>("SDK_INT"); }),
              "java.lang.NoSuchFieldError");
}

TEST_F(JavaBridgeTest, OffAndroidNoJavaClassIsEverCalled) {
    const auto storage = JavaBridge::Script("com.tamsel.hardware.AndroidStorage");
    // A result is scripted so that a call slipping past the platform check would succeed and be
    // recorded, which the empty call list below would expose.
    storage->Returns("getAvailableFreeSpace", std::int64_t{1} << 40);
    // An activity is present, so the error from CurrentActivity() below must come from the
    // platform and not from a missing activity.
    JavaBridge::SetCurrentActivity(std::make_shared<Engine::ScriptedJavaObject>("android.app.Activity"));
    for (const auto platform : {Engine::RuntimePlatform::LinuxPlayer, Engine::RuntimePlatform::IPhonePlayer}) {
        Engine::Application::setPlatform(platform);
        // Making the handle is enough to raise; no method needs to be called on it.
        EXPECT_EQ(JavaErrorOf([] { JavaClass("com.tamsel.hardware.AndroidStorage"); }),
                  "java.lang.UnsatisfiedLinkError");
        EXPECT_EQ(JavaErrorOf([] { JavaObject("com.tamsel.hardware.AndroidStorage"); }),
                  "java.lang.UnsatisfiedLinkError");
        EXPECT_EQ(JavaErrorOf([] { JavaClass::CurrentActivity(); }), "java.lang.UnsatisfiedLinkError");
    }
    EXPECT_TRUE(storage->Calls().empty());

    Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    // The handle is made legally on Android and used after the switch, so the platform has to be
    // checked at each call and not just when a handle is made.
    JavaClass handle("com.tamsel.hardware.AndroidStorage");
    Engine::Application::setPlatform(Engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(JavaErrorOf([&] { handle.CallStatic<long>("getAvailableFreeSpace"); }), "java.lang.UnsatisfiedLinkError")
        << "a handle kept from an Android run calls nothing either";
    EXPECT_TRUE(storage->Calls().empty());
}

TEST_F(JavaBridgeTest, JavaExceptionsReachTheCaller) {
    // On Android the platform check passes, so an unscripted class gives ClassNotFoundException
    // where another platform would give UnsatisfiedLinkError.
    EXPECT_EQ(JavaErrorOf([] { JavaClass("com.tamsel.webviews.NativeWebViewController"); }),
              "java.lang.ClassNotFoundException")
        << "a class nothing scripts";
    EXPECT_EQ(JavaErrorOf([] { JavaObject("com.tamsel.webviews.NativeWebViewController"); }),
              "java.lang.ClassNotFoundException");

    const auto assets = JavaBridge::Script("com.tamsel.platforms.android.AndroidStreamingAssets");
    assets->Throws("exists", "java.io.IOException", "no such asset");
    try {
        JavaClass("com.tamsel.platforms.android.AndroidStreamingAssets").CallStatic<bool>("exists", "packs/a.pack");
        // Reached only if the call returns normally; without this line a swallowed exception would
        // let the test pass.
        ADD_FAILURE() << "the Java exception was swallowed";
    } catch (const JavaException& e) {
        EXPECT_EQ(e.typeName(), "java.io.IOException");
        // The text is the type name, a colon and the message, so a log of what() alone still names
        // the Java type.
        EXPECT_STREQ(e.what(), "java.io.IOException: no such asset");
    }
    // Stops the test when the list has another size, since the next line indexes it. The call has
    // to be recorded before the scripted exception is raised.
    ASSERT_EQ(assets->Calls().size(), 1u) << "the failed call is recorded";
    EXPECT_EQ(assets->Calls()[0].args.at(0).As<std::string>("path"), "packs/a.pack");
    // The class is scripted and the method is not, which gives NoSuchMethodError, the counterpart
    // of NoSuchFieldError for fields.
    EXPECT_EQ(JavaErrorOf([&] { JavaClass(assets->className()).CallStatic("missing"); }),
              "java.lang.NoSuchMethodError");
}

TEST_F(JavaBridgeTest, ResultsConvertToTheTypeAskedForOrRaise) {
    const auto values = JavaBridge::Script("com.tamsel.test.Values");
    // A default JavaValue is Java's null. The one "void" entry is read three ways below: as a call
    // without a result, as an empty optional and as an empty string.
    values->Returns("void", JavaValue())
        .Returns("bool", true)
        .Returns("int", 7)
        .Returns("long", std::int64_t{5'000'000'000})
        .Returns("float", 0.5f)
        .Returns("double", 2.25)
        .Returns("string", "text")
        .Returns("strings", std::vector<std::string>{"a", "b"})
        .Returns("ints", std::vector<int>{1, 2, 3});
    const JavaClass java("com.tamsel.test.Values");
    java.CallStatic("void");
    EXPECT_TRUE(java.CallStatic<bool>("bool"));
    EXPECT_EQ(java.CallStatic<int>("int"), 7);
    // 5,000,000,000 is above the int maximum of 2,147,483,647, so it must stay 64 bits wide all
    // the way. The table below asks for the same value as an int and is refused.
    EXPECT_EQ(java.CallStatic<std::int64_t>("long"), 5'000'000'000);
    EXPECT_FLOAT_EQ(java.CallStatic<float>("float"), 0.5f);
    EXPECT_DOUBLE_EQ(java.CallStatic<double>("double"), 2.25);
    EXPECT_DOUBLE_EQ(java.CallStatic<double>("int"), 7.0) << "an int reads as a double";
    EXPECT_EQ(java.CallStatic<std::string>("string"), "text");
    EXPECT_EQ(java.CallStatic<std::vector<std::string>>("strings"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(java.CallStatic<std::vector<int>>("ints"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(java.CallStatic<std::optional<std::string>>("void"), std::nullopt) << "a null string";
    // A plain string turns null into "", so a caller who must tell null from empty has to ask for
    // an optional.
    EXPECT_EQ(java.CallStatic<std::string>("void"), "");

    // Asking for another kind is the Java side's missing-method error.
    struct Wrong {
        // A label for the failure message, not the name of the method called.
        const char* method;
        // The read is wrapped in a function so that it runs, and throws, inside JavaErrorOf and
        // not while the table is built.
        std::function<void()> read;
    } wrong[] = {
        {"string as int", [&] { java.CallStatic<int>("string"); }},
        {"long as int (too big)", [&] { java.CallStatic<int>("long"); }},
        {"int as bool", [&] { java.CallStatic<bool>("int"); }},
        {"bool as string", [&] { java.CallStatic<std::string>("bool"); }},
        {"ints as strings", [&] { java.CallStatic<std::vector<std::string>>("ints"); }},
        {"double as object", [&] { java.CallStatic<JavaObject>("double"); }},
    };
    // In JNI a method is looked up by a signature that includes its return type, so a wrong result
    // type counts as a missing method. That is why one error name fits all these cases, the long
    // that does not fit an int included.
    for (const auto& c : wrong) EXPECT_EQ(JavaErrorOf(c.read), "java.lang.NoSuchMethodError") << c.method;
}

TEST_F(JavaBridgeTest, ObjectsAreMadeByClassNameWithCallsFieldsAndDisposal) {
    const auto dialogs = JavaBridge::Script("com.tamsel.platforms.android.AndroidDialog");
    // Members set here belong to the objects made from the class, while Returns and On on the
    // class itself answer static calls. The handler receives the object it was called on, so the
    // message is stored on that dialog alone.
    dialogs->InstanceMembers()
        .On("setMessage",
            [](Engine::ScriptedJavaObject& self, const JavaArgs& args) { self.SetField("message", args.at(0)); })
        .Returns("isShowing", false);

    JavaObject dialog("com.tamsel.platforms.android.AndroidDialog", 3, "title");
    dialog.Call("setMessage", "Quit?");
    EXPECT_EQ(dialog.Get<std::string>("message"), "Quit?");
    EXPECT_FALSE(dialog.Call<bool>("isShowing"));
    // The field "tag" was never scripted; setting it creates it on this object.
    dialog.Set("tag", 12);
    EXPECT_EQ(dialog.Get<int>("tag"), 12);

    ASSERT_EQ(dialogs->Instances().size(), 1u);
    // Kept so that the scripted side can still be examined after the handle lets go of its object.
    const auto made = dialogs->Instances()[0];
    // Constructor calls are recorded on the class under "<init>", the JVM's own name for a
    // constructor. Method calls such as setMessage are recorded on the instance.
    ASSERT_EQ(dialogs->CallCount("<init>"), 1);
    EXPECT_EQ(dialogs->Calls()[0].args.size(), 2u) << "the constructor's arguments are recorded";
    EXPECT_EQ(made->CallCount("setMessage"), 1);

    // A second object starts from the class's members, not from the first's fields.
    JavaObject other("com.tamsel.platforms.android.AndroidDialog");
    EXPECT_EQ(JavaErrorOf([&] { other.Get<std::string>("message"); }), "java.lang.NoSuchFieldError");

    // Disposing marks the scripted object and empties the handle. The handle then tests false, and
    // a call through it raises the exception Java gives for a null reference.
    dialog.Dispose();
    EXPECT_TRUE(made->disposed());
    EXPECT_FALSE(dialog);
    EXPECT_EQ(JavaErrorOf([&] { dialog.Call("setMessage", "again"); }), "java.lang.NullPointerException");
}

TEST_F(JavaBridgeTest, TheCurrentActivityAndItsFields) {
    // On Android a missing activity is an empty handle and not an exception, so callers can test
    // it before use.
    EXPECT_FALSE(JavaClass::CurrentActivity()) << "no activity scripted";
    auto activity = std::make_shared<Engine::ScriptedJavaObject>("android.app.Activity");
    activity->SetField("stylusPressure", 0.75f);
    activity->Returns("resetStylus", JavaValue());
    JavaBridge::SetCurrentActivity(activity);

    const JavaObject current = JavaClass::CurrentActivity();
    EXPECT_FLOAT_EQ(current.Get<float>("stylusPressure"), 0.75f);
    current.Call("resetStylus");
    EXPECT_EQ(activity->CallCount("resetStylus"), 1);

    Engine::Application::Reset();
    // The reset also puts the platform back to its default, and there CurrentActivity() would
    // raise instead of returning an empty handle.
    Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    EXPECT_FALSE(JavaClass::CurrentActivity()) << "a reset forgets the activity";
    EXPECT_FALSE(JavaBridge::Find("android.app.Activity"));
}

// Our object implementing the photo picker's callback interface.
class PickerProxy : public Engine::JavaProxy {
public:
    PickerProxy() : JavaProxy("com.tamsel.hardware.AndroidPhotoLibraryJavaProxy") {
        // The handler holds a bare pointer to this proxy, so it must not run once the proxy is
        // gone.
        Handle("OnPhotoSelected", [this](const JavaArgs& args) {
            picked.push_back(args.at(0).As<std::string>("data"));
            // Once a call arrives on another thread the flag stays false, so a single check at the
            // end covers every call.
            onMainThread = onMainThread && std::this_thread::get_id() == m_MainThread;
        });
    }
    std::vector<std::string> picked;
    bool onMainThread = true;

private:
    // Taken when the proxy is made, so the proxy must be made on the main thread for the
    // comparison to mean anything.
    std::thread::id m_MainThread = std::this_thread::get_id();
};

TEST_F(JavaBridgeTest, AProxyCalledFromAJavaThreadRunsOnTheMainThreadInTheNextFrame) {
    const auto library = JavaBridge::Script("com.tamsel.hardware.AndroidPhotoLibrary");
    std::shared_ptr<Engine::JavaProxy> registered;
    library->On("initializeCallbacks", [&](const JavaArgs& args) {
        // Runs inside CallStatic, so the variable is set when that call returns. std::get throws
        // if the argument holds anything other than a proxy.
        registered = std::get<std::shared_ptr<Engine::JavaProxy>>(args.at(0).storage());
    });
    const auto proxy = std::make_shared<PickerProxy>();
    JavaClass("com.tamsel.hardware.AndroidPhotoLibrary").CallStatic("initializeCallbacks", proxy);
    // Compares pointers: the Java side gets the very object that was passed, so calls on it reach
    // our handlers.
    ASSERT_EQ(registered, proxy);

    // The Java side's picker thread answers twice.
    std::thread picker([registered] {
        JavaBridge::CallProxy(registered, "OnPhotoSelected", {JavaValue("aGVsbG8=")});
        JavaBridge::CallProxy(registered, "OnPhotoSelected", {JavaValue("d29ybGQ=")});
    });
    // The thread is finished before the list is read. The check that follows therefore sees
    // everything it could have done, and without a data race.
    picker.join();
    EXPECT_TRUE(proxy->picked.empty()) << "nothing runs on the Java thread";

    Frame();
    EXPECT_EQ(proxy->picked, (std::vector<std::string>{"aGVsbG8=", "d29ybGQ="})) << "in arrival order";
    EXPECT_TRUE(proxy->onMainThread);

    // A method the proxy does not handle is a warning; a proxy gone by the frame is skipped.
    Engine::ScopedLogCapture log;
    JavaBridge::CallProxy(registered, "OnCancelled", {});
    std::weak_ptr<Engine::JavaProxy> gone;
    {
        // The strong reference held here ends with this block, before the next frame, while a call
        // for the proxy is still queued.
        auto shortLived = std::make_shared<PickerProxy>();
        gone = shortLived;
        JavaBridge::CallProxy(shortLived, "OnPhotoSelected", {JavaValue("eA==")});
    }
    Frame();
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "has no method OnCancelled"));
    EXPECT_TRUE(gone.expired());
    // Still the two earlier answers; neither the unhandled method nor the call for the expired
    // proxy added one.
    EXPECT_EQ(proxy->picked.size(), 2u);
}

TEST_F(JavaBridgeTest, NativeEntryPointsRunOnlyAsAnIPhone) {
    // Entry points can be scripted on any platform; only calling them depends on the iPhone
    // setting made next.
    Engine::NativeFunctions::Library().Returns("_GetLocaleID", "fr-CA").Throws("_Fail", "NSException", "boom");
    Engine::Application::setPlatform(Engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(Engine::NativeFunctions::Call<std::string>("_GetLocaleID"), "fr-CA");
    EXPECT_THROW(Engine::NativeFunctions::Call("_Fail"), Engine::NativeException);
    try {
        Engine::NativeFunctions::Call("_Missing", 1);
        ADD_FAILURE();
    } catch (const Engine::NativeException& e) {
        // An entry point nobody scripted has its own type name, which tells it apart from one
        // scripted to fail, such as _Fail.
        EXPECT_EQ(e.typeName(), "EntryPointNotFoundException");
    }
    for (const auto platform : {Engine::RuntimePlatform::Android, Engine::RuntimePlatform::LinuxPlayer}) {
        Engine::Application::setPlatform(platform);
        EXPECT_THROW(Engine::NativeFunctions::Call<std::string>("_GetLocaleID"), Engine::NativeException);
    }
    // Three calls were attempted and one was counted, so the refused ones were stopped before they
    // reached the script.
    EXPECT_EQ(Engine::NativeFunctions::Library().CallCount("_GetLocaleID"), 1);
}

}  // namespace
