// Opens a web page over the game. While the page is open every active
// input event system is off; the native side's reports ("Close",
// "Timeout", "PageLoad", by name through "HandleWebViewCallback") become
// the caller's callbacks. One page at a time: a second open while one is
// open is refused. Every address is checked against the configuration's
// allow list (or, when that is empty, its deny list) by host before it
// opens; a refused address is logged and nothing opens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"
#include "framework/device/webviews/NativeWebViewOption.h"

namespace Engine {
class EventSystem;
}

namespace Tamsel::WebViews {

class NativeWebViewConfiguration;

/// The telemetry of opened pages.
struct NativeWebViewTelemetry {
    static constexpr std::string_view PrivacyPolicyEvent = "MainMenu_PrivacyPolicy";
    static std::string& PrivacyPolicyUrl();
    static void LogOpenURLTelemetry(std::string_view url);
};

class NativeWebViewManager : public Patterns::Singleton::SingletonComponent<NativeWebViewManager> {
public:
    static constexpr std::string_view LogTag = "NativeWebViewManager";
    static constexpr std::string_view ObjectName = "NativeWebViewManager";
    static constexpr std::string_view CallbackMethodName = "HandleWebViewCallback";
    static constexpr std::string_view TimeoutMessageKey = "NO_INTERNET_POPUP_MSG";
    static constexpr std::string_view ConfirmKey = "CONFIRM_BUTTON_MSG";

    /// Opens the page; false (logged) when it is refused: a page is already
    /// open, or the address is not allowed.
    bool OpenNativeWebView(const std::string& url, const std::vector<NativeWebViewOption>& options = {});
    static bool NativeWebViewShowView(const std::string& url);
    /// The worker alone: no options, no lists, no input suspension.
    static void OpenUrlInNativeWebView(const std::string& url);
    static void CloseNativeWebView();
    static void CloseCurrentWebView(const std::string& message);
    /// Forwarded to the platform's worker.
    static void SetupPageLoadJavascript(const std::string& javascriptSource);
    static void SetupDomainWhitelist(const std::string& domainWhitelist);
    static void SetupDomainBlacklist(const std::string& domainBlacklist);
    static void SetupAllowScrolling(bool allowScrolling);
    static void SetupAllowZooming(bool allowZooming);
    static std::string GetCurrentURL();

    /// Sets the enabled flag of every element that is not null; an empty
    /// list raises ArgumentNullException("behaviours").
    template <typename T>
    static void SetEnabled(const std::vector<T*>& behaviours, bool isEnabled) {
        if (behaviours.empty()) ThrowNoBehaviours();
        for (T* behaviour : behaviours)
            if (behaviour) behaviour->setEnabled(isEnabled);
    }

    void HandleWebViewCallback(std::string_view callbackName);

    bool IsOpen() const { return m_IsOpen; }
    NativeWebViewConfiguration* Configuration();
    void SetConfiguration(std::shared_ptr<NativeWebViewConfiguration> configuration);

    void Initialize() override;
    void Awake() override;
    void OnDestroy() override;

private:
    [[noreturn]] static void ThrowNoBehaviours();
    void OnClose();
    void OnTimeout();

    std::shared_ptr<NativeWebViewConfiguration> _configuration;
    std::vector<Engine::Ref<Engine::EventSystem>> _suspendedEventSystems;
    bool m_IsOpen = false;
};

}  // namespace Tamsel::WebViews
