// What every fuzz target shares: an engine started once in a data folder of
// its own with a silent log (the readers log every refusal, which would only
// slow the fuzzer), and FUZZ_CHECK, which turns a broken property into a
// crash that libFuzzer keeps as a finding.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Resources.h"

#define FUZZ_CHECK(condition)                                                                        \
    do {                                                                                             \
        if (!(condition)) {                                                                          \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                            \
        }                                                                                            \
    } while (false)

namespace FuzzTesting {

/// Drops every message.
class SilentLogHandler final : public Engine::ILogHandler {
public:
    void LogFormat(Engine::LogType, const Engine::Object*, std::string_view) override {}
    void LogException(std::string_view, const Engine::Object*) override {}
};

/// The engine, started on first use: the shipped resources, a fresh data
/// folder (removed at exit), a fixed seed and a silent log. Returns the data folder.
inline const std::filesystem::path& Environment() {
    struct Started {
        std::filesystem::path dataDir;
        Started() {
            // Memory-backed when the machine has it: the save files flush
            // every write, which a disk makes slow.
            std::error_code ec;
            const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                                   ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path();
            std::string pattern = (base / "rallux-fuzz-XXXXXX").string();
            if (::mkdtemp(pattern.data()) == nullptr) std::abort();
            dataDir = pattern;
            Engine::Application::Reset();
            Engine::Application::setPersistentDataPath(dataDir);
            const char* resources = std::getenv("RALLUX_RESOURCES_DIR");
            Engine::Resources::SetRoot(resources && *resources
                                           ? std::filesystem::path(resources)
                                           : std::filesystem::path(RALLUX_SOURCE_DIR) / "resources");
            Engine::Application::Options options;
            options.seed = 1;
            Engine::Application::Initialize(options);
            Engine::Debug::logger().setLogHandler(std::make_shared<SilentLogHandler>());
        }
        ~Started() {
            std::error_code ec;
            std::filesystem::remove_all(dataDir, ec);
        }
    };
    static Started s_Started;
    return s_Started.dataDir;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return size == 0 ? std::string_view() : std::string_view(reinterpret_cast<const char*>(data), size);
}

}  // namespace FuzzTesting
