// The URI handler over the engine: the address goes to Application::OpenURL,
// which accepts only http and https addresses (any other scheme is refused
// with a logged error), records it and hands it to the system's opener.
#pragma once

#include "framework/device/platforms/IUriHandler.h"

namespace Tamsel::Platform {

class EngineUriHandler : public IUriHandler {
public:
    void Open(std::string_view uri) override;
};

}  // namespace Tamsel::Platform
