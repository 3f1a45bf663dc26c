// Registers the web-view package's types for scene and content documents
// (once), the styled UI package's with them.
#pragma once

namespace Tamsel::WebViews {

void RegisterWebViewsTypes();

}  // namespace Tamsel::WebViews
