/*
 * Enters the package's start-up module and its restriction listener in the type registry, each
 * under a fixed text name and with a base type.
 */
#include "framework/device/webviews/WebViewsTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/device/webviews/NativeWebViewRestrictionsListener.h"
#include "framework/device/webviews/WebViewsInitializer.h"
#include "framework/meta/ui/TUITypes.h"

namespace Tamsel::WebViews {

void RegisterWebViewsTypes() {
    if (!Engine::FirstRegistration(&RegisterWebViewsTypes)) return;
    UI::RegisterTUITypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<WebViewsInitializer, Initialization::ModuleInitializer>(
        "Tamsel.WebViews.WebViewsInitializer");
    // Registered directly under Engine::Behaviour, although the C++ class derives from
    // UI::NativeListener.
    TypeRegistry::Register<NativeWebViewRestrictionsListener, Engine::Behaviour>(
        "Tamsel.WebViews.NativeWebViewRestrictionsListener");
}

}  // namespace Tamsel::WebViews
