/*
 * Turns a message from native code into a dialog. Initialize registers the listener object, Awake
 * binds the message name to SafariRestrictedMessage, and each message then picks a text key by
 * system version and opens the dialog. OnDestroy takes the binding away again.
 */
#include "framework/device/webviews/NativeWebViewRestrictionsListener.h"

#include "engine/Application.h"
#include "engine/animation/MessageTable.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/platforms/IPlatformService.h"

namespace Tamsel::WebViews {

RALLUX_CONTENT_NAMES(Text, NativeWebViewRestrictionsListener::ConfirmKey,
                     NativeWebViewRestrictionsListener::RestrictedKey,
                     NativeWebViewRestrictionsListener::RestrictedFrom12Key);

void NativeWebViewRestrictionsListener::Initialize() {
    if (!Engine::Application::isEditor()) RegisterListener<NativeWebViewRestrictionsListener>();
}

void NativeWebViewRestrictionsListener::RegisterHandler(const std::string&) {}

void NativeWebViewRestrictionsListener::_RegisterSafariRestrictedHandlerObject(const std::string&) {}

// Without a platform service, or when it has no version to give, the key falls back to
// RestrictedKey. Major version 12 gives RestrictedFrom12Key, 11 gives RestrictedKey.
std::string_view NativeWebViewRestrictionsListener::RestrictedMessageKey() {
    const auto platform = Core::CoreServices::Get<Platform::IPlatformService>();
    const auto version = platform ? platform->Version() : std::nullopt;
    return version && version->Major() >= 12 ? RestrictedFrom12Key : RestrictedKey;
}

void NativeWebViewRestrictionsListener::SafariRestrictedMessage(std::string_view) {
    BuildDialogBox(std::string(ConfirmKey), std::string(RestrictedMessageKey()));
}

void NativeWebViewRestrictionsListener::Awake() {
    NativeListener::Awake();
    // The lambda keeps a bare pointer to this listener, so the entry must not outlive it;
    // OnDestroy removes it.
    Engine::MessageTable::Register(this, MessageName,
                                   [this](std::string_view value) { SafariRestrictedMessage(value); });
}

void NativeWebViewRestrictionsListener::OnDestroy() {
    // Comes before the base class's teardown, so that no message can reach a listener that is
    // already partly torn down.
    Engine::MessageTable::UnregisterAll(this);
    NativeListener::OnDestroy();
}

}  // namespace Tamsel::WebViews
