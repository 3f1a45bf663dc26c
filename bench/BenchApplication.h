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

/// The data folder StartApplication empties and gives the engine: a folder
/// of this process under the temporary folder, removed when it exits.
std::filesystem::path DataDir();

/// Resets the engine and starts it again over ResourcesDir() and an emptied
/// DataDir(), with the random seed `seed`; then `registerTypes` (the engine's
/// own types are registered by the start).
void StartApplication(void (*registerTypes)() = nullptr, std::uint32_t seed = 0);

}  // namespace Bench
