/*
 * Drives the track spawner outside a real endless run. Start prepares the spawner and begins its
 * loading, Lay places the opening pieces once everything is loaded, and OnDestroy cleans up the
 * pieces and then the spawner. Without a spawner in the scene each step does nothing.
 */
#include "app/runner/EndlessTrackSample.h"

#include <string>

#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/TypeRegistry.h"
#include "framework/core/saving/SaveManager.h"
#include "game/endless/BackgroundPatternGenerator.h"
#include "game/endless/EndlessRunnerTrackSpawner.h"
#include "game/endless/EndlessTrackContentCheck.h"
#include "game/grid/GridObject.h"

namespace Tamsel::Racing {

void EndlessTrackSample::Start() {
    EndlessRunnerTrackSpawner* spawner = m_Spawner.get();
    if (spawner == nullptr) return;
    spawner->m_BackgroundPatternGenerator = m_Backgrounds;
    // The sample has no grid loader: the pieces come straight from their templates.
    spawner->m_TemplateLoader = [](const std::string& id, const EndlessRunnerTrackSpawner::TemplateLoaded& loaded) {
        // Hands over the template before returning, so the spawner's callback runs inside its own
        // call to the loader.
        loaded(Engine::Content::LoadTemplate(std::string(EndlessTrackContentCheck::kPieceFolder) + id));
    };
    // Saved before Initialize, so the spawner finds the flag set from its first step on.
    Saving::SaveManager::Instance()->Save(EndlessRunnerTrackSpawner::ENDLESS_RUNNER_FTUX_COMPLETE_SAVE_KEY, true);
    // Subscribed before Initialize, so the signal is not missed even if loading finishes inside
    // that call.
    spawner->OnAllAssetsLoaded().Add({this, &EndlessTrackSample::Lay});
    spawner->Initialize();
}

void EndlessTrackSample::Lay() {
    EndlessRunnerTrackSpawner* spawner = m_Spawner.get();
    if (spawner == nullptr) return;
    // Unsubscribes first, so a repeated signal cannot lay the pieces twice.
    spawner->OnAllAssetsLoaded().Remove({this, &EndlessTrackSample::Lay});
    spawner->SpawnIntroSequence();
    spawner->SpawnStartingSequence();
}

void EndlessTrackSample::OnDestroy() {
    EndlessRunnerTrackSpawner* spawner = m_Spawner.get();
    if (spawner == nullptr) return;
    // The pieces go first, while the spawner's list still names them; those already destroyed are
    // skipped.
    for (const Engine::Ref<GridObject>& piece : spawner->m_GeneratedPieces)
        if (GridObject* laid = piece.get()) laid->CleanUp();
    spawner->CleanUp();
}

void EndlessTrackSample::DescribeFields(Engine::FieldTable<EndlessTrackSample>& f) {
    f.Field("m_Spawner", &EndlessTrackSample::m_Spawner);
    f.Field("m_Backgrounds", &EndlessTrackSample::m_Backgrounds);
}

void EndlessTrackSample::RegisterType() {
    Engine::TypeRegistry::Register<EndlessTrackSample, Engine::Behaviour>("EndlessTrackSample");
}

}  // namespace Tamsel::Racing
