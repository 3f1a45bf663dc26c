/*
 * Shows one web page at a time and switches the scene's event systems off while it is open.
 * OpenNativeWebView checks the address, hands the options and domain lists to NativeWebViewWorker
 * and then opens the page. Callback names come back through the message table to
 * HandleWebViewCallback, which runs the native handlers registered by Initialize. Those handlers
 * in turn run the caller's own callbacks, and OnClose restores the state so that another page can
 * open.
 */
#include "framework/device/webviews/NativeWebViewManager.h"

#include <exception>

#include "engine/GameObject.h"
#include "engine/animation/MessageTable.h"
#include "engine/content/EnumNames.h"
#include "engine/ui/EventSystem.h"
#include "framework/content/configurations/DynamicConfiguration.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/device/webviews/NativeWebViewConfiguration.h"
#include "framework/device/webviews/NativeWebViewWorker.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/meta/ui/views/dialogs/DialogBuilder.h"
#include "framework/meta/ui/views/dialogs/DialogPromptView.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::WebViews {

RALLUX_CONTENT_NAMES(Text, NativeWebViewManager::TimeoutMessageKey, NativeWebViewManager::ConfirmKey);

namespace {

// A free function, so the dialog's confirm handler holds no pointer to the manager. It does
// nothing once the flow manager is gone.
void CloseDialog() {
    if (!Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->TriggerAction(UI::Views::Dialogs::DialogPromptView::FlowActions::CLOSE);
}

// Accepts a key by name or by number as text, so "Timeout" and "1" give the same key. Other text
// gives no key.
std::optional<NativeWebViewCallbackKey> ParseKey(std::string_view name) {
    if (name == "Close" || name == "0") return NativeWebViewCallbackKey::Close;
    if (name == "Timeout" || name == "1") return NativeWebViewCallbackKey::Timeout;
    if (name == "PageLoad" || name == "2") return NativeWebViewCallbackKey::PageLoad;
    return std::nullopt;
}

}  // namespace

std::string& NativeWebViewTelemetry::PrivacyPolicyUrl() {
    // Created on the first call and returned by reference, so callers set the address through this
    // function.
    static std::string s_Url;
    return s_Url;
}

void NativeWebViewTelemetry::LogOpenURLTelemetry(std::string_view url) {
    // The match is exact: a different letter case or a trailing slash counts as another address.
    // While no policy address is set, nothing is logged.
    if (!PrivacyPolicyUrl().empty() && PrivacyPolicyUrl() == url)
        Analytics::TamselTelemetry::LogEvent(PrivacyPolicyEvent);
}

void NativeWebViewManager::Initialize() {
    SingletonComponent::Initialize();
    // A configuration supplied earlier through SetConfiguration is kept.
    if (!_configuration) _configuration = Configurations::DynamicConfiguration::Create<NativeWebViewConfiguration>();
    auto& native = CallbackHandlers::Native();
    // The handler table is shared, not a member. Clearing it drops handlers from an earlier
    // initialization before those that capture this instance go in.
    native.Clear();
    native.Register(NativeWebViewCallbackKey::Close, [this] { OnClose(); });
    native.Register(NativeWebViewCallbackKey::Timeout, [this] { OnTimeout(); });
}

void NativeWebViewManager::Awake() {
    SingletonComponent::Awake();
    gameObject()->setName(std::string(ObjectName));
    // The lambda captures this, which is why OnDestroy unregisters before anything else.
    Engine::MessageTable::Register(this, CallbackMethodName,
                                   [this](std::string_view name) { HandleWebViewCallback(name); });
}

void NativeWebViewManager::OnDestroy() {
    Engine::MessageTable::UnregisterAll(this);
    // The handler tables are shared, so only the current instance may empty them; destroying a
    // duplicate must leave the live manager's handlers alone.
    if (!IsInstanceNull() && Instance() == this) {
        CallbackHandlers::Native().Clear();
        CallbackHandlers::User().Clear();
    }
    // If the manager goes away while a page is open, OnClose may not run, so the event systems are
    // switched back on here. Those that no longer exist are skipped.
    for (const auto& system : _suspendedEventSystems)
        if (Engine::EventSystem* events = system.get()) events->setEnabled(true);
    _suspendedEventSystems.clear();
    SingletonComponent::OnDestroy();
}

NativeWebViewConfiguration* NativeWebViewManager::Configuration() { return _configuration.get(); }

void NativeWebViewManager::SetConfiguration(std::shared_ptr<NativeWebViewConfiguration> configuration) {
    _configuration = std::move(configuration);
}

bool NativeWebViewManager::OpenNativeWebView(const std::string& url, const std::vector<NativeWebViewOption>& options) {
    // Both refusals come before any state changes, so a rejected call leaves the open page and its
    // callbacks untouched.
    if (m_IsOpen) {
        Detamsel::LogError(LogTag, "A web page is already open; '" + url + "' is not opened.");
        return false;
    }
    if (_configuration && !_configuration->Allows(url)) {
        Detamsel::LogError(LogTag, "The address '" + url + "' is not allowed in the web view; it is not opened.");
        return false;
    }
    NativeWebViewTelemetry::LogOpenURLTelemetry(url);
    // Drops the callbacks given for an earlier page, so they cannot run for this one.
    CallbackHandlers::User().Clear();
    for (const NativeWebViewOption& option : options) {
        // Options without a value are skipped, and so are those of the wrong type, because the
        // pointer form of any_cast gives null instead of throwing. A script passed as a string
        // literal, for example, is a const char* and not a std::string, so it is ignored.
        if (!option.OptionValue.has_value()) continue;
        switch (option.OptionType) {
            case NativeWebViewOptionType::CloseCallback:
            case NativeWebViewOptionType::TimeoutCallback:
            case NativeWebViewOptionType::PageLoadedCallback:
                if (const auto* callback = std::any_cast<WebViewCallback>(&option.OptionValue); callback && *callback)
                    CallbackHandlers::User().Register(option.OptionType, *callback);
                break;
            case NativeWebViewOptionType::Javascript:
                if (const auto* script = std::any_cast<std::string>(&option.OptionValue); script && !script->empty())
                    NativeWebViewWorker::SetupPageLoadJavascript(*script);
                break;
            case NativeWebViewOptionType::IsScrollable:
                if (const bool* value = std::any_cast<bool>(&option.OptionValue))
                    NativeWebViewWorker::SetupAllowScrolling(*value);
                break;
            case NativeWebViewOptionType::IsZoomable:
                if (const bool* value = std::any_cast<bool>(&option.OptionValue))
                    NativeWebViewWorker::SetupAllowZooming(*value);
                break;
        }
    }
    if (_configuration) {
        // One list at most is handed over, with the allow list first, in the same order of
        // preference as Allows.
        if (_configuration->HasWhitelist())
            NativeWebViewWorker::SetupDomainWhitelist(_configuration->Whitelist());
        else if (_configuration->HasBlacklist())
            NativeWebViewWorker::SetupDomainBlacklist(_configuration->Blacklist());
    }
    // Set before the worker is called, so a close reported during OpenURL can reset it and the
    // value is not overwritten afterwards.
    m_IsOpen = true;
    for (Engine::EventSystem* system : Engine::FindObjectsOfType<Engine::EventSystem>()) {
        // Only event systems that are active now are recorded, so closing the page does not switch
        // on one that was already off.
        if (!system->isActiveAndEnabled()) continue;
        _suspendedEventSystems.emplace_back(system);
        system->setEnabled(false);
    }
    try {
        NativeWebViewWorker::OpenURL(url);
    } catch (const std::exception& e) {
        Detamsel::LogException(LogTag, e);
        // Undoes the open state and the suspended event systems. It also runs the caller's close
        // callback, so a caller may get that callback as well as the false result.
        OnClose();
        return false;
    }
    return true;
}

bool NativeWebViewManager::NativeWebViewShowView(const std::string& url) { return Instance()->OpenNativeWebView(url); }

void NativeWebViewManager::OpenUrlInNativeWebView(const std::string& url) { NativeWebViewWorker::OpenURL(url); }

// Only asks the worker to close. m_IsOpen and the event systems are restored by OnClose, when the
// "Close" callback arrives.
void NativeWebViewManager::CloseNativeWebView() { NativeWebViewWorker::CloseView(); }

// The string argument is ignored; whichever page is current is closed.
void NativeWebViewManager::CloseCurrentWebView(const std::string&) { NativeWebViewWorker::CloseView(); }

void NativeWebViewManager::SetupPageLoadJavascript(const std::string& javascriptSource) {
    NativeWebViewWorker::SetupPageLoadJavascript(javascriptSource);
}
void NativeWebViewManager::SetupDomainWhitelist(const std::string& domainWhitelist) {
    NativeWebViewWorker::SetupDomainWhitelist(domainWhitelist);
}
void NativeWebViewManager::SetupDomainBlacklist(const std::string& domainBlacklist) {
    NativeWebViewWorker::SetupDomainBlacklist(domainBlacklist);
}
void NativeWebViewManager::SetupAllowScrolling(bool allowScrolling) {
    NativeWebViewWorker::SetupAllowScrolling(allowScrolling);
}
void NativeWebViewManager::SetupAllowZooming(bool allowZooming) {
    NativeWebViewWorker::SetupAllowZooming(allowZooming);
}
std::string NativeWebViewManager::GetCurrentURL() { return NativeWebViewWorker::GetCurrentURL(); }

void NativeWebViewManager::ThrowNoBehaviours() { throw ArgumentNullException("behaviours"); }

void NativeWebViewManager::HandleWebViewCallback(std::string_view callbackName) {
    // A name that ParseKey does not know is dropped without a message.
    if (const auto key = ParseKey(callbackName)) CallbackHandlers::Native().Invoke(*key);
}

void NativeWebViewManager::OnClose() {
    // The caller's callback runs first, while m_IsOpen is still true, so a page opened from inside
    // it through OpenNativeWebView is refused. The table must not be cleared before this call, or
    // the callback would be lost.
    CallbackHandlers::User().Invoke(NativeWebViewOptionType::CloseCallback);
    for (const auto& system : _suspendedEventSystems)
        if (Engine::EventSystem* events = system.get()) events->setEnabled(true);
    _suspendedEventSystems.clear();
    CallbackHandlers::User().Clear();
    m_IsOpen = false;
}

void NativeWebViewManager::OnTimeout() {
    UI::Views::Dialogs::DialogBuilder builder;
    // The texts set below are keys rather than finished wording, so the builder is told to
    // localize them.
    builder.IsLocalized = true;
    builder.MessageText = std::string(TimeoutMessageKey);
    builder.ConfirmButtonText = std::string(ConfirmKey);
    // With the close button off, confirming is the way out offered here, and it leads to
    // CloseDialog.
    builder.IsCloseButtonActive = false;
    builder.Confirmed().Add(&CloseDialog);
    builder.ShowDialog();
    // Runs after the dialog has been requested and does not wait for the player to confirm it.
    CallbackHandlers::User().Invoke(NativeWebViewOptionType::TimeoutCallback);
}

}  // namespace Tamsel::WebViews
