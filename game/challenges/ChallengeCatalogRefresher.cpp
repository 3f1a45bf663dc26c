/*
 * Generates a catalog and a progression for puzzles, then for race challenges, and writes each as
 * JSON. Run() sets up the random state and calls RefreshType() once per type, which hands the
 * catalog it has just built straight to the progression. A failure is reported and remembered, but
 * does not stop the other type.
 */
#include "game/challenges/ChallengeCatalogRefresher.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/FileUtil.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "game/challenges/ChallengeMapCollectionData.h"
#include "game/challenges/ChallengeProgressionData.h"

namespace Tamsel::Racing {

namespace {

bool WriteAsset(const Engine::DataAsset& asset, const std::filesystem::path& root, std::string_view path,
                std::ostream& out) {
    const std::filesystem::path file = root / (std::string(path) + ".json");
    std::string error;
    if (!Engine::FileUtil::WriteAllAtomic(file, Engine::Content::WriteAsset(asset).dump(2) + "\n", &error)) {
        out << "could not write " << file.string() << ": " << error << "\n";
        return false;
    }
    out << "wrote " << path << "\n";
    return true;
}

template <typename TCatalog, typename TProgression>
bool RefreshType(const std::filesystem::path& root, std::ostream& out) {
    auto catalog = Engine::DataAsset::CreateInstance<TCatalog>();
    catalog->Refresh();
    out << catalog->FileNames().size() << " maps in " << TCatalog::RESOURCE_PATH << ", "
        << catalog->GetFilesInWrongNamingFormat() << " named outside the grammar\n";
    // Kept for the end instead of returned at once: the progression is built from the catalog in
    // memory, so it can still be written when the catalog's file could not.
    bool ok = WriteAsset(*catalog, root, TCatalog::RESOURCE_PATH, out);
    auto progression = Engine::DataAsset::CreateInstance<TProgression>();
    progression->BuildFromCatalog(*catalog);
    // The catalog has already had its turn to be written by now; only the progression is held
    // back.
    if (!progression->IsUsable()) {
        out << TProgression::RESOURCE_PATH << " has no fixed chapter; it was not written\n";
        return false;
    }
    // The write stands before `ok`, since the other order would skip it after a failed catalog.
    return WriteAsset(*progression, root, TProgression::RESOURCE_PATH, out) && ok;
}

}  // namespace

bool ChallengeCatalogRefresher::Run(std::ostream& out, const std::filesystem::path& root) {
    const std::filesystem::path target = root.empty() ? Engine::Resources::Root() : root;
    // Saved and put back at the end, so the fixed seed does not leak into the caller's random
    // numbers.
    const auto saved = Engine::Random::state();
    Engine::Random::InitState(GENERATION_SEED);
    // Seeded once for both types, so the races draw from where the puzzles stopped: swapping the
    // two calls can change the generated groups. Each result has its own variable because a direct
    // `&&` would skip the races after a failed puzzle run.
    const bool puzzles = RefreshType<PuzzleChallengeMapCollectionData, Progression::PuzzleProgressionData>(target, out);
    const bool races =
        RefreshType<RaceChallengeMapCollectionData, Progression::RaceChallengeProgressionData>(target, out);
    Engine::Random::setState(saved);
    return puzzles && races;
}

}  // namespace Tamsel::Racing
