/*
 * Finds the folders the benchmarks read from and write to, and brings the engine back to a known
 * state before each one. The environment variables are read again at every call, with the built-in
 * source path as the last resort. StartApplication ties the parts together: it resets the engine,
 * restores the type snapshot taken at program start, empties the data folder and then initialises
 * with the resulting paths. The caller's types have to come last, because the restore would drop
 * them.
 */
#include "bench/BenchApplication.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <system_error>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/content/TypeRegistry.h"

namespace Bench {

namespace {

namespace fs = std::filesystem;

/// The types registered when the program started (none: nothing registers
/// from static initialisers); each start forgets those registered since.
const Engine::TypeRegistry::Snapshot kBenchProgramTypes = Engine::TypeRegistry::TakeSnapshot();

// Made on first use and kept until the program exits, so every start in one run shares the same
// folder.
const TempFolder& BenchProgramFolder() {
    static const TempFolder s_Folder;
    return s_Folder;
}

// A variable that is set but empty counts as unset and yields an empty path, which sends the
// callers to their fallback.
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

TempFolder::TempFolder() {
    std::random_device device;
    m_Path = fs::temp_directory_path() / ("rallux-bench-" + std::to_string(device()) + "-" + std::to_string(device()));
    // The error code overload keeps a failure from throwing here, and the same holds for the
    // removal in the destructor, where an exception would end the program.
    std::error_code ec;
    fs::create_directories(m_Path, ec);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    fs::remove_all(m_Path, ec);
}

fs::path DataDir() { return BenchProgramFolder().Path() / "data"; }

void StartApplication(void (*registerTypes)(), std::uint32_t seed) {
    static bool s_Checked = false;
    // The check runs on the first start alone, so a missing folder is reported once and not before
    // every benchmark. It is a warning: the start goes on regardless.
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
    Engine::TypeRegistry::Restore(kBenchProgramTypes);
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
