// The Android platform service over a scripted Java side: the device family
// label and the screen size, the release as a version, the strict mode and
// the touch proxy it installs, the Java statics it calls; the native dialog
// (buttons in index order, localised texts, the tapped button's action in
// the next frame step) and the spinner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/SystemInfo.h"
#include "engine/render/Screen.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/device/platforms/ActivityTouchEventProxy.h"
#include "framework/device/platforms/AndroidNativeDialog.h"
#include "framework/device/platforms/AndroidNativeSpinner.h"
#include "framework/device/platforms/AndroidPlatformService.h"
#include "tests/framework/device/platforms/PlatformTesting.h"

namespace {

using namespace Tamsel::Platform;
using Engine::DeviceType;

using AndroidPlatformServiceTest = PlatformTesting::AndroidTest;

TEST_F(AndroidPlatformServiceTest, TheDeviceFamilyNamesTheBrandAndATabletFromSixPointNineInches) {
    struct Case {
        const char* model;
        DeviceType type;
        float inches;
        const char* family;
    };
    // The brand is the model's text up to the first space, with a capital first letter; a model
    // that starts with a space has no brand and becomes Unknown. The limit is inclusive: 6.9
    // inches is a tablet and 6.89 a phone. A device that is not handheld is Unknown whatever its
    // brand and size.
    const Case cases[] = {
        {"samsung SM-X700", DeviceType::Handheld, 10.95f, "Samsung Tablet"},
        {"samsung SM-X700", DeviceType::Handheld, 6.12f, "Samsung Phone"},
        {" SM-X700", DeviceType::Handheld, 6.12f, "Unknown Phone"},
        {" SM-X700", DeviceType::Handheld, 8.0f, "Unknown Tablet"},
        {"Pixel", DeviceType::Handheld, 6.9f, "Pixel Tablet"},
        {"Pixel", DeviceType::Handheld, 6.89f, "Pixel Phone"},
        {"samsung SM-X700", DeviceType::Desktop, 10.95f, "Unknown"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AndroidPlatformService::DeviceFamilyOf(c.model, c.type, c.inches), c.family)
            << c.model << " at " << c.inches;

    // Through the engine's facts: a 2560 x 1600 screen at 275.7 dpi is 10.95 inches.
    AndroidPlatformService service;
    Engine::SystemInfo::setDeviceModel("samsung SM-X700");
    Engine::SystemInfo::setDeviceType(DeviceType::Handheld);
    Engine::Screen::SetResolution(2560, 1600);
    Engine::Screen::setDpi(275.7f);
    // The diagonal is the root of 2560 squared plus 1600 squared, about 3,018.9 pixels; divided by
    // 275.7 that is 10.9498, rounded to 10.95.
    EXPECT_FLOAT_EQ(service.GetScreenSizeInchesRounded(), 10.95f);
    EXPECT_EQ(service.GetDeviceFamily(), "Samsung Tablet");
    // Despite its name, GetDeviceType gives the model text with a capital first letter, not the
    // Handheld set above.
    EXPECT_EQ(service.GetDeviceType(), "Samsung SM-X700");
    // Dividing by 0 dpi gives infinity, which is above the tablet limit, so a handheld without a
    // known density counts as a tablet.
    Engine::Screen::setDpi(0.0f);
    EXPECT_EQ(service.GetDeviceFamily(), "Samsung Tablet") << "0 dpi: an endless screen";
    Engine::SystemInfo::setDeviceModel("");
    EXPECT_EQ(service.GetDeviceType(), "");
}

TEST_F(AndroidPlatformServiceTest, TheScreenSizeIsRoundedToTwoDecimalsTiesToEven) {
    // The sides 3 and 4 give a diagonal of exactly 5, and 5 / 40 and 5 / 8 have exact binary
    // values, so these are true ties. Rounding half up would give 0.13 and 0.63. The phone screen
    // below is no tie: 2,577.2 / 420 = 6.136, so 6.14.
    EXPECT_FLOAT_EQ(AndroidPlatformService::ScreenSizeInches(3, 4, 40.0f), 0.12f) << "0.125";
    EXPECT_FLOAT_EQ(AndroidPlatformService::ScreenSizeInches(3, 4, 8.0f), 0.62f) << "0.625";
    EXPECT_FLOAT_EQ(AndroidPlatformService::ScreenSizeInches(1080, 2340, 420.0f), 6.14f);
    EXPECT_TRUE(std::isinf(AndroidPlatformService::ScreenSizeInches(1080, 2340, 0.0f)));
}

TEST_F(AndroidPlatformServiceTest, TheReleaseIsAVersionABareMajorNumberIncluded) {
    AndroidPlatformService service;
    struct Case {
        const char* release;
        const char* version;  // null: none
    };
    // A bare major number gets a minor of 0, because a version needs at least two parts. A name or
    // five parts give no version at all, and no exception.
    for (const Case c : {Case{"13", "13.0"}, Case{"14", "14.0"}, Case{"10.0.1", "10.0.1"}, Case{"8.1", "8.1"},
                         Case{"UpsideDownCake", nullptr}, Case{"", nullptr}, Case{"1.2.3.4.5", nullptr}}) {
        // The field changes while the same service is in use, so Version has to read it on each
        // call and must not keep an earlier result.
        version->SetField("RELEASE", c.release);
        const auto parsed = service.Version();
        if (c.version == nullptr)
            EXPECT_FALSE(parsed.has_value()) << c.release;
        else
            EXPECT_EQ(parsed ? parsed->ToString() : "none", c.version) << c.release;
    }
    EXPECT_EQ(service.Type(), Engine::RuntimePlatform::Android);
}

TEST_F(AndroidPlatformServiceTest, MadeInADevelopmentBuildItTurnsOnTheStrictModeAndListensToTouchCancels) {
    {
        // The build flag is read when the service is made, so it has to be set before the
        // constructor runs. The block ends this first service before the next one is created.
        Engine::Application::setIsDevelopmentBuild(false);
        AndroidPlatformService release;
        EXPECT_EQ(strictMode->Calls().size(), 0u) << "no strict mode in a release build";
    }
    Engine::Application::setIsDevelopmentBuild(true);
    AndroidPlatformService service;
    EXPECT_EQ(Members(*strictMode), (std::vector<std::string>{"setThreadPolicyDetectAll", "setVmPolicyDetectAll"}));
    const auto installed = activity->GetField("mTouchEventProxy");
    ASSERT_NE(ActivityTouchEventProxy::Instance(), nullptr);
    // This compares identity: the proxy placed in the activity's field must be the very object
    // that Instance gives, or cancels from Java would reach a different one.
    EXPECT_EQ(std::get<std::shared_ptr<Engine::JavaProxy>>(installed.storage()), ActivityTouchEventProxy::Instance());

    Engine::ScopedLogCapture log;
    Engine::JavaBridge::CallProxy(ActivityTouchEventProxy::Instance(), "OnTouchCancelled", {});
    // A call that comes through the bridge is handled in the next frame step. The direct calls to
    // OnTouchCancelled further down act at once and return whether the cancel was passed on.
    Frame();
    EXPECT_TRUE(log->Contains("OnTouchCancelled"));

    int cancels = 0;
    ActivityTouchEventProxy::TouchCancelled().Add(Tamsel::Delegate<void()>(&cancels, [&cancels] { ++cancels; }));
    ActivityTouchEventProxy::SetIsPalmRejectionEnabled(false);
    // The first cancel has already logged this text, so the log is cleared before the test that a
    // cancel with palm rejection off logs nothing.
    log.log().Clear();
    EXPECT_FALSE(ActivityTouchEventProxy::OnTouchCancelled());
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(log->Contains("OnTouchCancelled"));
    ActivityTouchEventProxy::SetIsPalmRejectionEnabled(true);
    EXPECT_TRUE(ActivityTouchEventProxy::OnTouchCancelled());
    EXPECT_EQ(cancels, 1);
}

TEST_F(AndroidPlatformServiceTest, TheAppTestsAndNativeLoggingAreTheJavaStatics) {
    platform->On("isInstalled", [](const Engine::JavaArgs& args) {
        return args.at(0).As<std::string>("isInstalled") == "com.example.installed";
    });
    platform->Returns("logNative", false);
    platform->Returns("clearData", Engine::JavaValue());
    platform->Returns("GetExternalStorageDirectory", "/storage/emulated/0");
    AndroidPlatformService service;
    EXPECT_TRUE(service.IsInstalled("com.example.installed"));
    EXPECT_FALSE(service.IsInstalled("com.example.other"));
    service.LogNative("Tag", "a message");
    // Index 1 is the message, since the tag is the first argument.
    EXPECT_EQ(TextArgument(*platform, "logNative", 1), "a message");
    service.ClearData();
    // The app clears its own data: the service passes the running app's identifier, and the caller
    // gives none.
    EXPECT_EQ(TextArgument(*platform, "clearData"), Engine::Application::identifier());
    EXPECT_EQ(service.GetExternalStorageDirectory(), "/storage/emulated/0");

    // From here on the script throws in place of the answer set up above.
    platform->Throws("isInstalled", "java.lang.SecurityException", "no query permission");
    EXPECT_THROW(service.IsInstalled("x"), Engine::JavaException) << "the Java side's errors reach the caller";
}

TEST_F(AndroidPlatformServiceTest, TheDialogSendsItsButtonsInIndexOrderAndRunsTheTappedOne) {
    std::vector<int> pressed;
    AndroidNativeDialog dialog;
    // This refers to the dialog's own Java object, so the calls made later can be read through it
    // while the dialog lives.
    const auto& java = *dialog.JavaObject().object();
    dialog.SetTitle("A title");
    dialog.SetMessage("A message");
    dialog.SetIsCancellable(true);
    // The buttons are added out of order on purpose: the text sent to Java must follow the index
    // and not the order of adding.
    for (int index : {2, 0, 1})
        dialog.AddButton(
            NativeDialogButton(index, "B" + std::to_string(index), [&pressed, index] { pressed.push_back(index); }));
    // A second button under index 1 replaces the first, both its text and its action. That is why
    // the list reads B0:One:B2 and the tap records 10 and not 1.
    dialog.AddButton(NativeDialogButton(1, "One", [&pressed] { pressed.push_back(10); }));
    dialog.Show();
    // The order is fixed by the dialog and not by the setters: the title was set before the
    // message but is sent after it. The call to run comes last, when everything else is in place.
    EXPECT_EQ(Members(java),
              (std::vector<std::string>{"setProxy", "setCancelable", "setMessage", "setTitle", "setButtons", "run"}));
    EXPECT_EQ(TextArgument(java, "setButtons"), "B0:One:B2");
    // The button texts travel as one joined string, with the separator passed beside it as the
    // second argument.
    EXPECT_EQ(TextArgument(java, "setButtons", 1), ":");
    EXPECT_EQ(TextArgument(java, "setTitle"), "A title") << "not localised: as it stands";

    // The proxy is taken from the first recorded call, setProxy, so the tap goes through the
    // object that Java was really given.
    const auto proxy = std::get<std::shared_ptr<Engine::JavaProxy>>(java.Calls().front().args.at(0).storage());
    Engine::JavaBridge::CallProxy(proxy, "OnButtonPressed", {1});
    EXPECT_TRUE(pressed.empty()) << "the tap arrives in the next frame step";
    Frame();
    EXPECT_EQ(pressed, std::vector<int>{10});
    // An index without a button is ignored. This call is made directly, so no frame is needed
    // before the check.
    dialog.OnButtonPressed(7);
    EXPECT_EQ(pressed, std::vector<int>{10}) << "no button under the index";
    dialog.Hide();
    EXPECT_EQ(Members(java).back(), "dismiss");
}

TEST_F(AndroidPlatformServiceTest, ALocalisedDialogLooksItsKeysUpAndOneWithoutButtonsCannotBeDismissed) {
    {
        AndroidNativeDialog dialog;
        dialog.SetIsLocalized(true);
        dialog.SetTitle("TITLE_KEY");
        dialog.SetMessage("MESSAGE_KEY");
        dialog.Show();
        const auto& java = *dialog.JavaObject().object();
        EXPECT_EQ(TextArgument(java, "setTitle"), "TITLE_KEY") << "no localisation service: the keys";
        EXPECT_EQ(TextArgument(java, "setMessage"), "MESSAGE_KEY");
        // Without buttons the dialog sends setDismissable with false where setButtons would be.
        // There is no setCancelable either, as the dialog was not made cancellable. The fourth
        // call, at index 3, is therefore setDismissable.
        EXPECT_EQ(Members(java),
                  (std::vector<std::string>{"setProxy", "setMessage", "setTitle", "setDismissable", "run"}));
        EXPECT_FALSE(java.Calls().at(3).args.at(0).As<bool>("setDismissable"));
    }
    auto localization = std::make_shared<Tamsel::Localization::TableLocalizationService>();
    // The message key is left out on purpose. With a service present, a key it does not know gives
    // an empty text, whereas with no service at all the key itself is shown.
    localization->Texts = {{"TITLE_KEY", "The title"}};
    // The service is registered before the dialog is made and shown; the first dialog above ran
    // without one.
    Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(localization);
    AndroidNativeDialog dialog;
    dialog.SetIsLocalized(true);
    dialog.SetTitle("TITLE_KEY");
    dialog.SetMessage("MESSAGE_KEY");
    dialog.Show();
    EXPECT_EQ(TextArgument(*dialog.JavaObject().object(), "setTitle"), "The title");
    EXPECT_EQ(TextArgument(*dialog.JavaObject().object(), "setMessage"), "") << "a key without a text: none";
}

TEST_F(AndroidPlatformServiceTest, TheSpinnerRunsThenRaisesShownAndDismissesThenRaisesHidden) {
    auto spinners = Engine::JavaBridge::Script("com.tamsel.platforms.android.AndroidSpinnerDialog");
    // The calls are scripted on the class for instances still to come, so this has to be done
    // before the spinner creates its Java object.
    for (const char* method : {"setProxy", "setOverlayVisible", "run", "dismiss"})
        spinners->InstanceMembers().Returns(method, Engine::JavaValue());
    AndroidNativeSpinner spinner;
    std::vector<std::string> events;
    spinner.Shown().Add(Tamsel::Delegate<void()>(&events, [&events] { events.push_back("Shown"); }));
    spinner.Hidden().Add(Tamsel::Delegate<void()>(&spinner, [&events] { events.push_back("Hidden"); }));
    spinner.SetIsOverlayVisible(true);
    spinner.Show();
    spinner.Hide();
    // No frame is played here: Shown and Hidden are raised within Show and Hide themselves, unlike
    // the dialog's taps, which wait for the next frame step.
    EXPECT_EQ(events, (std::vector<std::string>{"Shown", "Hidden"}));
    // The overlay setting must reach Java before run, so it is made before Show.
    EXPECT_EQ(Members(*spinners->Instances().at(0)),
              (std::vector<std::string>{"setProxy", "setOverlayVisible", "run", "dismiss"}));
}

}  // namespace
