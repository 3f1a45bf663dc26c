/*
 * Takes the text as a file path; a directory answers false.
 */
#include "framework/device/platforms/GenericStreamingAssets.h"

#include <filesystem>
#include <system_error>

namespace Tamsel::Platform {

bool GenericStreamingAssets::FileExists(std::string_view uri) const {
    // With an error code passed, a failed query answers false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(uri), error);
}

}  // namespace Tamsel::Platform
