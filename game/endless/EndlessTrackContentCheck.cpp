/*
 * Checks an endless track spawner's authored data and collects each problem as a content issue
 * instead of stopping at the first. Run finds the spawner in its template and hands it to Check,
 * which can also be called directly on a spawner. Check gathers the piece ids and sends each
 * through CheckPiece, then looks at the difficulty stages and finally at the first piece's
 * onboarding patterns. The results are returned in that order, and an empty list means that no
 * problem was found.
 */
#include "game/endless/EndlessTrackContentCheck.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "framework/core/naming/ContentNames.h"
#include "game/endless/EndlessRunnerPatternHelper.h"
#include "game/endless/EndlessRunnerTrackSpawner.h"
#include "game/endless/PatternGenerator.h"
#include "game/grid/GridObject.h"
#include "game/tracks/road/TrackPathHelper.h"

namespace Tamsel::Racing::EndlessTrackContentCheck {

RALLUX_CONTENT_NAMES(Template, kSpawnerTemplate);

namespace {

void Add(std::vector<Engine::ContentIssue>& issues, std::string_view document, std::string message) {
    Engine::ContentIssue issue;
    issue.kind = Engine::eContentIssue::WrongValue;
    issue.document = std::string(document);
    issue.message = std::move(message);
    issues.push_back(std::move(issue));
}

// A missing template is reported under the spawner, which holds the wrong id; the other problems
// go under the piece's own path. A wrong name does not end the check, so one piece can report both
// its name and its anchors.
void CheckPiece(std::vector<Engine::ContentIssue>& issues, std::string_view spawnerTemplate, const std::string& id) {
    const std::string path = std::string(kPieceFolder) + id;
    const Engine::GameObject* piece = Engine::Content::LoadTemplate(path);
    if (piece == nullptr) {
        Add(issues, spawnerTemplate, "the piece '" + id + "' has no template at '" + path + "'");
        return;
    }
    if (piece->name() != id) Add(issues, path, "the template is named '" + piece->name() + "', not '" + id + "'");
    // The anchors are read from a copy, as the track reads them.
    Engine::GameObject* copy = Engine::Instantiate(piece);
    GridObject* gridObject = copy != nullptr ? copy->GetComponent<GridObject>() : nullptr;
    if (gridObject == nullptr) {
        Add(issues, path, "the piece holds no grid object");
    } else {
        const auto& anchors = gridObject->GetAllLeftTrackAnchors();
        const bool hasStart = std::any_of(anchors.begin(), anchors.end(), [](const TrackAnchorLink& link) {
            return TrackPathHelper::IsStartAnchor(link.anchor.get());
        });
        // Any anchor that is not a start anchor counts as the exit, but an empty link does not. A
        // piece with start anchors alone therefore fails.
        const bool hasExit = std::any_of(anchors.begin(), anchors.end(), [](const TrackAnchorLink& link) {
            return link.anchor != nullptr && !TrackPathHelper::IsStartAnchor(link.anchor.get());
        });
        if (!hasStart || !hasExit) Add(issues, path, "the piece needs a left-lane start anchor and end anchor");
        // The grid object is cleaned up while its copy still exists; the copy is destroyed just
        // after.
        gridObject->CleanUp();
    }
    if (copy != nullptr) Engine::Object::DestroyImmediate(copy);
}

}  // namespace

std::vector<Engine::ContentIssue> Run(std::string_view spawnerTemplate) {
    std::vector<Engine::ContentIssue> issues;
    const Engine::GameObject* root = Engine::Content::LoadTemplate(spawnerTemplate);
    const auto* spawner = root != nullptr ? root->GetComponent<EndlessRunnerTrackSpawner>() : nullptr;
    // A template that fails to load and one without the spawner component end in the same single
    // issue, since Check needs a spawner to read.
    if (spawner == nullptr) {
        Add(issues, spawnerTemplate, "no endless track spawner");
        return issues;
    }
    return Check(*spawner, spawnerTemplate);
}

std::vector<Engine::ContentIssue> Check(const EndlessRunnerTrackSpawner& track, std::string_view spawnerTemplate) {
    std::vector<Engine::ContentIssue> issues;
    const EndlessRunnerTrackSpawner* spawner = &track;
    if (spawner->m_IntroSequencePieces.size() < 2)
        Add(issues, spawnerTemplate, "the intro needs at least two pieces (the car's two start pieces)");
    // The set checks an id once even when several lists name it: a piece in both the intro and the
    // lead-up list gives one set of issues, not two. The first piece is added by hand because the
    // track needs it whether or not a list names it.
    std::set<std::string> ids{std::string(EndlessRunnerTrackSpawner::FIRST_PIECE_ID)};
    for (const auto* list :
         {&spawner->m_IntroSequencePieces, &spawner->m_SegmentLeadupPieceIDs, &spawner->m_SegmentSpecialPieceIDs})
        ids.insert(list->begin(), list->end());
    for (const std::string& id : ids) CheckPiece(issues, spawnerTemplate, id);

    const EndlessRunnerPatternHelper* helper = spawner->m_PatternHelper.get();
    // A missing pattern helper counts as a missing stage and gives the same issue.
    const bool hasStart =
        helper != nullptr &&
        std::any_of(helper->m_DifficultyStages.begin(), helper->m_DifficultyStages.end(), [](const auto& stage) {
            return stage.m_DifficultyLevel == TileObject::ePatternDifficulty::SUPER_EASY;
        });
    if (!hasStart) Add(issues, spawnerTemplate, "the difficulty stages need a SUPER_EASY stage");

    const PatternGenerator* patterns = spawner->m_PatternGenerator.get();
    const TileObject* book = patterns != nullptr ? patterns->m_TileData.get() : nullptr;
    const std::vector<TileObject::TrackPiecePattern>* onboarding = nullptr;
    if (book != nullptr)
        for (const TileObject::TracksPattern& track : book->m_PatternSetup) {
            // Only the first entry with the first piece's name is searched, as the break below
            // ends the loop there.
            if (track.m_Name != EndlessRunnerTrackSpawner::FIRST_PIECE_ID) continue;
            for (const TileObject::DifficultyPattern& difficulty : track.m_TracksPatterns)
                if (difficulty.m_Name == TileObject::ePatternDifficulty::FTUX)
                    onboarding = &difficulty.m_DifficultyPattern;
            break;
        }
    // Returning here keeps the index 1 below within range. A non-null onboarding also means that
    // book is non-null, which the visual test relies on.
    if (onboarding == nullptr || onboarding->size() < 2) {
        Add(issues, spawnerTemplate, "the first piece needs two FTUX patterns (the onboarding piece uses the second)");
        return issues;
    }
    // The avoid-obstacle step of the onboarding waits for the coin that piece brings.
    const std::vector<TileObject::eTileType>& tiles = (*onboarding)[1].m_Tiles;
    if (std::find(tiles.begin(), tiles.end(), TileObject::eTileType::COIN) == tiles.end())
        Add(issues, spawnerTemplate,
            "the first piece's second FTUX pattern ('" + (*onboarding)[1].m_Name +
                "') needs a coin (the onboarding's avoid-obstacle step waits for it)");
    else if (std::none_of(book->m_Visuals.begin(), book->m_Visuals.end(), [](const TileObject::VisualKeys& keys) {
                 return keys.m_Name == TileObject::eTileType::COIN && !keys.m_TileTypeVisuals.empty();
             }))
        Add(issues, spawnerTemplate, "the pattern book gives the coin no visual (the onboarding piece lays one)");
    return issues;
}

}  // namespace Tamsel::Racing::EndlessTrackContentCheck
