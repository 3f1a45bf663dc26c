// The app as Android knows it: its product name, the engine's version text,
// the revision from the version code of the app's build configuration class
// ("<package>.BuildConfig", static int VERSION_CODE; "0" when negative) and
// the packaged files through the Java side. Errors of the Java side in
// Revision reach the caller.
#pragma once

#include <string>

#include "framework/device/platforms/AndroidStreamingAssets.h"
#include "framework/device/platforms/IApplicationService.h"

namespace Tamsel::Platform {

class AndroidApplicationService : public IApplicationService {
public:
    explicit AndroidApplicationService(std::string productName) : m_ProductName(std::move(productName)) {}

    std::string Name() const override { return m_ProductName; }
    std::string Revision() const override;
    const IStreamingAssets& StreamingAssets() const override { return m_StreamingAssets; }
    std::string Version() const override;

    /// The revision text of a version code.
    static std::string RevisionOf(int versionCode) { return versionCode < 0 ? "0" : std::to_string(versionCode); }

private:
    std::string m_ProductName;
    AndroidStreamingAssets m_StreamingAssets;
};

}  // namespace Tamsel::Platform
