// The app on the desktop: its product name, the engine's version text, the
// revision the build was made from (the source's commit, which the app's
// executable sets at start; "0" when none is set) and the shipped files as
// ordinary files.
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

    /// The revision of the running build, for the whole process.
    static void SetBuildRevision(std::string revision);
    static const std::string& BuildRevision();

private:
    std::string m_ProductName;
    GenericStreamingAssets m_StreamingAssets;
};

}  // namespace Tamsel::Platform
