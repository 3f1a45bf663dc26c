// Where the benchmarks find the source tree and its built-in resources, from
// any build folder, and the fresh engine each benchmark's set-up starts:
// whatever ran before it, a benchmark reads the built-in resources, writes
// into an empty data folder of the benchmark program's own and finds only
// the types its set-up registers (through the top registration function of
// the library it measures, which registers what that library stands on).
//
//   Bench::StartApplication(Tamsel::Racing::RegisterGameStageTypes);
#pragma once

#include <cstdint>
#include <filesystem>

namespace Bench {

/// The source tree: $RALLUX_SOURCE_DIR, else the tree the program was built from.
std::filesystem::path SourceDir();

/// The built-in resources: $RALLUX_RESOURCES_DIR, else SourceDir()/resources.
std::filesystem::path ResourcesDir();

/// A folder of its own under the temporary folder, made when the object is
/// and removed with everything in it when it goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

/// The data folder StartApplication empties and gives the engine: in a
/// TempFolder of the program's, removed when it exits.
std::filesystem::path DataDir();

/// Resets the engine, forgets every type registered since the program
/// started and starts the engine again over ResourcesDir() and an emptied
/// DataDir(), with the random seed `seed`; then calls `registerTypes` (the
/// start registers the engine's own types).
void StartApplication(void (*registerTypes)() = nullptr, std::uint32_t seed = 0);

}  // namespace Bench
