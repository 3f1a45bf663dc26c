// Where the tests find the source tree and the shared test data. CTest passes
// the source tree (and the test data when configured with one) in the
// environment; a test executable started by hand finds the source tree above
// itself (a build folder sits inside it).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace EngineTesting {

inline std::filesystem::path SourceDir() {
    if (const char* env = std::getenv("RALLUX_SOURCE_DIR"); env && *env) return env;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // A folder that is not there sets its own error code: the walk goes on past it.
    std::error_code missing;
    for (auto dir = exe.parent_path(); !ec && !dir.empty(); dir = dir.parent_path()) {
        if (std::filesystem::is_directory(dir / "resources", missing) &&
            std::filesystem::is_directory(dir / "engine", missing))
            return dir;
        if (dir == dir.root_path()) break;
    }
    return std::filesystem::current_path();
}

/// The shared test data: $RALLUX_TESTDATA_DIR, else the folder "shared/testdata"
/// beside the source tree. Tests of data that is absent skip, naming this folder.
inline std::filesystem::path TestDataDir() {
    if (const char* env = std::getenv("RALLUX_TESTDATA_DIR"); env && *env) return env;
    return (SourceDir() / ".." / "shared" / "testdata").lexically_normal();
}

/// The build tree's streaming-assets folder, where the build puts the shipped
/// asset packs (the test executables sit in the build tree's tests folder).
inline std::filesystem::path StreamingAssetsDir() {
    if (const char* env = std::getenv("RALLUX_STREAMING_ASSETS_DIR"); env && *env) return env;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return exe.parent_path().parent_path() / "StreamingAssets";
}

/// The built-in resources folder, as a string for Engine::Resources::SetRoot.
inline std::string ResourcesDir() { return (SourceDir() / "resources").string(); }

}  // namespace EngineTesting
