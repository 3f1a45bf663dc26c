/*
 * Completes the module within the InitializeModule call, with no pending state.
 */
#include "framework/device/webviews/WebViewsInitializer.h"

namespace Tamsel::WebViews {

void WebViewsInitializer::InitializeModule() { OnSuccess(); }

}  // namespace Tamsel::WebViews
