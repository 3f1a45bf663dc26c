// The files shipped inside the app (the streaming assets): whether one exists.
#pragma once

#include <string_view>

namespace Tamsel::Platform {

class IStreamingAssets {
public:
    virtual ~IStreamingAssets() = default;
    virtual bool FileExists(std::string_view uri) const = 0;
};

}  // namespace Tamsel::Platform
