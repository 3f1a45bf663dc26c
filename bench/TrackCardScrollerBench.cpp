// Rebuilding the stadium's cards, as every return to the stadium does: the
// player's twenty track slots (the most the store holds) on a two-card
// scroller, each track with its device thumbnail, destroyed and built again
// from the same list: the items copied from the template, the thumbnails
// read and decoded, the card looks set.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageDataManager.h"
#include "game/grid/files/StageScreenshotHandler.h"
#include "game/track_selection/MapScrollData.h"
#include "game/track_selection/MapScrollDataItem.h"
#include "game/track_selection/MapVisual.h"
#include "game/track_selection/TracksTypes.h"

namespace {

using namespace Tamsel::Racing;

// Builds one card under the parent and wires the two parts the visual refers to: the thumbnail's
// renderer and the object for a disconnected track. Both cards of the template are given the same
// material object.
MapVisual* Card(Engine::GameObject* parent, const char* name, const std::shared_ptr<Engine::Material>& material) {
    Engine::GameObject* card = Engine::GameObject::Create(name, parent->transform());
    auto* visual = card->AddComponent<MapVisual>();
    auto* shot = Engine::GameObject::Create("Thumbnail", card->transform())->AddComponent<Engine::MeshRenderer>();
    shot->setSharedMaterial(material);
    visual->m_MapScreenshot = shot;
    visual->m_DisconnectedTrack = Engine::GameObject::Create("Disconnected", card->transform());
    return visual;
}

void BM_RebuildTwentyTrackCardsWithThumbnails(benchmark::State& state) {
    Bench::StartApplication(RegisterTracksTypes);
    auto records = std::make_shared<Grids::StageDataManager>();
    // The store is registered first and filled through the same shared pointer below, so the
    // records are all in it by the time SetupData runs.
    RacingServices::Set(records);
    const auto folder = Grids::StageScreenshotHandler::DefaultFolder();
    std::filesystem::create_directories(folder);
    Engine::Texture2D picture(64, 64, Engine::TextureFormat::RGBA32, false);
    picture.SetPixels(std::vector<Engine::Color>(64 * 64, Engine::Color{0.3f, 0.6f, 0.9f, 1.0f}));
    picture.Apply();
    // The picture is encoded once and the same bytes are written for every track, so each
    // thumbnail costs the same to read and decode.
    const auto png = picture.EncodeToPNG();
    for (int n = 0; n < Grids::StageDataManager::MAX_USER_STAGES; ++n) {
        auto record = std::make_shared<Grids::StageData>();
        const std::string digits = std::to_string(n + 1);
        // Zeros pad the last group to twelve digits, which keeps every id at 36 characters and
        // distinct: n = 0 ends in eleven zeros and "1", n = 19 in ten zeros and "20".
        record->StageId = "00000000-0000-4000-8000-" + std::string(12 - digits.size(), '0') + digits;
        record->StageName = "Track_" + digits;
        record->IsEmpty = false;
        // True for n = 0, 3, 6 and so on up to 18, so seven of the twenty cards have a
        // disconnected start and both looks are set in each rebuild.
        record->HasDisconnectedStartTrack = n % 3 == 0;
        records->AddOrReplaceData(record);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any card reads it.
        std::ofstream(folder / (record->StageId + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    auto material = std::make_shared<Engine::Material>("Legacy Shaders/Diffuse");
    Engine::GameObject* root = Engine::GameObject::Create("Cards");
    auto* data = root->AddComponent<MapScrollData>();
    data->m_StageType = GameEnums::eStageType::MY_TRACKS;
    Engine::GameObject* itemObject = Engine::GameObject::Create("CardItem", root->transform());
    auto* item = itemObject->AddComponent<MapScrollDataItem>();
    item->m_TopMapVisual = Card(itemObject, "Top", material);
    item->m_BottomMapVisual = Card(itemObject, "Bottom", material);
    // The template is switched off once its cards are wired, so it does not stand in the scene as
    // an item of its own.
    itemObject->SetActive(false);
    data->m_ScrollItemAsset = item;
    // The first setup stays outside the loop, so only rebuilds of an existing list are timed.
    data->SetupData();
    for (auto _ : state) {
        data->RefreshMapScrollDataItems();
        // This tick belongs in the timed part: without it the destroyed items would pile up from
        // one iteration to the next and their removal would not be counted.
        Engine::Application::Tick(1.0f / 60.0f);  // the old items go at the end of the frame
        benchmark::DoNotOptimize(data->ScrollItemList().data());
    }
    // Counts cards, not rebuilds, so the reported rate is cards per second.
    state.SetItemsProcessed(state.iterations() * Grids::StageDataManager::MAX_USER_STAGES);
    Engine::Application::Reset();
}
BENCHMARK(BM_RebuildTwentyTrackCardsWithThumbnails);

}  // namespace
