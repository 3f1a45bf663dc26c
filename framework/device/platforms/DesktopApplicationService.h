// The app on the desktop: its product name, the engine's version text, the
// revision the build was made from (the source's commit, "0" when the build
// did not know it) and the shipped files as ordinary files.
#pragma once

#include <string>

#include "framework/device/platforms/GenericStreamingAssets.h"
#include "framework/device/platforms/IApplicationService.h"

namespace Tamsel::Platform {

class DesktopApplicationService : public IApplicationService {
public:
    explicit DesktopApplicationService(std::string productName) : m_ProductName(std::move(productName)) {}

    std::string Name() const override { return m_ProductName; }
    std::string Revision() const override;
    const IStreamingAssets& StreamingAssets() const override { return m_StreamingAssets; }
    std::string Version() const override;

private:
    std::string m_ProductName;
    GenericStreamingAssets m_StreamingAssets;
};

}  // namespace Tamsel::Platform
