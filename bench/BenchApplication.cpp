#include "bench/BenchApplication.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/Application.h"
#include "engine/Resources.h"

namespace Bench {

namespace {

namespace fs = std::filesystem;

/// The folder of this process's data folders, removed at exit.
class BenchDataFolder {
public:
    BenchDataFolder() : m_Path(fs::temp_directory_path() / ("rallux-bench-" + std::to_string(::getpid()))) {}
    ~BenchDataFolder() {
        std::error_code ec;
        fs::remove_all(m_Path, ec);
    }
    const fs::path& Path() const { return m_Path; }

private:
    fs::path m_Path;
};

const BenchDataFolder& BenchData() {
    static const BenchDataFolder s_Folder;
    return s_Folder;
}

fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? fs::path(value) : fs::path();
}

}  // namespace

fs::path SourceDir() {
    if (fs::path dir = FromEnvironment("RALLUX_SOURCE_DIR"); !dir.empty()) return dir;
    return RALLUX_BENCH_SOURCE_DIR;
}

fs::path ResourcesDir() {
    if (fs::path dir = FromEnvironment("RALLUX_RESOURCES_DIR"); !dir.empty()) return dir;
    return SourceDir() / "resources";
}

fs::path DataDir() { return BenchData().Path() / "data"; }

void StartApplication(void (*registerTypes)(), std::uint32_t seed) {
    static bool s_Checked = false;
    if (!s_Checked) {
        s_Checked = true;
        std::error_code missing;
        if (!fs::is_directory(ResourcesDir(), missing))
            std::fprintf(stderr,
                         "rallux_bench: there are no built-in resources at %s; set RALLUX_SOURCE_DIR to the source "
                         "tree (or RALLUX_RESOURCES_DIR to its resources folder).\n",
                         ResourcesDir().c_str());
    }
    Engine::Application::Reset();
    std::error_code ec;
    fs::remove_all(DataDir(), ec);
    fs::create_directories(DataDir(), ec);
    Engine::Application::Options options;
    options.resourcesDir = ResourcesDir();
    options.dataDir = DataDir();
    options.seed = seed;
    Engine::Application::Initialize(options);
    if (registerTypes != nullptr) registerTypes();
}

}  // namespace Bench
