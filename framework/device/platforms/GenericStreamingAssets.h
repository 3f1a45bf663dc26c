// The shipped files where they are ordinary files: a test of the path.
#pragma once

#include "framework/device/platforms/IStreamingAssets.h"

namespace Tamsel::Platform {

class GenericStreamingAssets : public IStreamingAssets {
public:
    bool FileExists(std::string_view uri) const override;
};

}  // namespace Tamsel::Platform
