/*
 * Opens and closes pages by platform, and sends the manager its "Close" message by object and
 * method name. The two sides share one remembered multi-touch flag: OpenURL stores it on Android
 * and CloseView puts it back. The set-up calls keep nothing; they write a log line and return.
 */
#include "framework/device/webviews/NativeWebViewWorker.h"

#include "engine/Application.h"
#include "engine/input/Input.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/NativeCalls.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/utilities/DelayCall.h"
#include "framework/device/webviews/NativeWebViewManager.h"

namespace Tamsel::WebViews {

namespace {

bool IsAndroid() { return Engine::Application::platform() == Engine::RuntimePlatform::Android; }

// Starts as true, so a CloseView on Android with no page opened before it switches multi-touch on.
bool& MultiTouch() {
    static bool s_MultiTouch = true;
    return s_MultiTouch;
}

void ReportClose() {
    Engine::NativeCalls::SendMessage(std::string(NativeWebViewManager::ObjectName),
                                     std::string(NativeWebViewManager::CallbackMethodName), "Close");
}

void NotImplemented(std::string_view method) {
    Detamsel::LogWarning(NativeWebViewWorker::LogTag,
                         "Method " + std::string(method) + " is not implemented on this platform");
}

void Informational(std::string_view method, std::string_view value) {
    Detamsel::Log(NativeWebViewWorker::LogTag, std::string(method) + "(" + std::string(value) + ")");
}

}  // namespace

bool NativeWebViewWorker::RememberedMultiTouch() { return MultiTouch(); }

void NativeWebViewWorker::OpenURL(const std::string& url) {
    if (IsAndroid()) {
        Engine::JavaClass(JavaClassName).CallStatic<void>(ShowMethod, url);
        // Must be read before the next line switches the flag off; in the other order false would
        // be remembered and CloseView would leave multi-touch off. For the same reason a CloseView
        // belongs between two opens.
        MultiTouch() = Engine::Input::multiTouchEnabled();
        Engine::Input::setMultiTouchEnabled(false);
        return;
    }
    // No in-app browser here: the system opens the page, and the web view
    // counts as closed in the next frame.
    if (!Engine::Application::OpenURL(url)) Detamsel::LogWarning(LogTag, "The address '" + url + "' was not opened.");
    // Scheduled even when the system did not open the address, so the manager still hears "Close".
    // Because of the one-frame delay, this call has returned to its caller before the message is
    // sent.
    Utilities::DelayCall::ByOneFrame(&ReportClose);
}

// The flag is restored before the report, so close callbacks run with the player's multi-touch
// setting already back. Unlike the delayed report in OpenURL, this one is sent within the call.
void NativeWebViewWorker::CloseView() {
    if (IsAndroid()) Engine::Input::setMultiTouchEnabled(MultiTouch());
    ReportClose();
}

// As in the four set-ups below, Android logs a warning without the value, and other platforms log
// the value itself.
void NativeWebViewWorker::SetupPageLoadJavascript(const std::string& javascriptSource) {
    IsAndroid() ? NotImplemented("SetupPageLoadJavascript")
                : Informational("SetupPageLoadJavascript", javascriptSource);
}
void NativeWebViewWorker::SetupDomainWhitelist(const std::string& domainWhitelist) {
    IsAndroid() ? NotImplemented("SetupDomainWhitelist") : Informational("SetupDomainWhitelist", domainWhitelist);
}
void NativeWebViewWorker::SetupDomainBlacklist(const std::string& domainBlacklist) {
    IsAndroid() ? NotImplemented("SetupDomainBlacklist") : Informational("SetupDomainBlacklist", domainBlacklist);
}
void NativeWebViewWorker::SetupAllowScrolling(bool allowScrolling) {
    IsAndroid() ? NotImplemented("SetupAllowScrolling")
                : Informational("SetupAllowScrolling", allowScrolling ? "true" : "false");
}
void NativeWebViewWorker::SetupAllowZooming(bool allowZooming) {
    IsAndroid() ? NotImplemented("SetupAllowZooming")
                : Informational("SetupAllowZooming", allowZooming ? "true" : "false");
}
// The result is empty on each platform; Android also logs a warning.
std::string NativeWebViewWorker::GetCurrentURL() {
    if (IsAndroid()) NotImplemented("GetCurrentURL");
    return {};
}

}  // namespace Tamsel::WebViews
