/*
 * Forwards the address unchanged and reports no outcome to the caller.
 */
#include "framework/device/platforms/EngineUriHandler.h"

#include "engine/Application.h"

namespace Tamsel::Platform {

void EngineUriHandler::Open(std::string_view uri) { Engine::Application::OpenURL(uri); }

}  // namespace Tamsel::Platform
