// The authoring command behind the two challenge catalogs and the two
// progression assets: it rebuilds the catalogs from the map folders of the
// resources, counts the names that are not in the grammar, builds each
// type's progression from its catalog (the generated groups drawn from a
// fixed seed, so the same maps give the same files) and writes the four
// assets into the resources, each whole or not at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>

namespace Tamsel::Racing {

class ChallengeCatalogRefresher {
public:
    static constexpr std::uint32_t GENERATION_SEED = 12345u;

    ChallengeCatalogRefresher() = delete;

    /// Writes the four assets under the resources root (or `root` when
    /// given); a line per asset goes to `out`. False when a file could not
    /// be written or a progression asset was refused.
    static bool Run(std::ostream& out, const std::filesystem::path& root = {});
};

}  // namespace Tamsel::Racing
