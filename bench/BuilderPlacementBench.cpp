// Placing pieces in the builder scene as a player does: each piece pulled up
// out of the tray by scripted touches, carried over a few frames (the
// automatic rotation turning it) and dropped on a free tile on screen
// (placement, race validation, undo recording), reported per piece; the grid
// is cleared, and the tray left to slide back in after each drop, outside
// the timing (a pull from a tray still below the screen would miss its
// cell). The pulls start and end inside the builder camera's dead zone, so
// the camera stays and every piece lands on the tile it was dropped on
// ("pieces_placed" counts those). The tray stocking the items of all five
// all-themes trays. And the tray pictures' load window over 200 items per
// selection change.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/TrayItemVisual.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/Tile.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/stage/BuilderSceneView.h"
#include "game/stage/GameStageTypes.h"
#include "tests/support/CarProgression.h"
#include "tests/support/ScreenFingers.h"

namespace {

using namespace Tamsel::Racing;
using ScreenFingers::Finger;
using ScreenFingers::GuiCamera;
using ScreenFingers::PixelOf;

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kPiecesPerRound = 100;

void Tick(int frames) {
    for (int i = 0; i < frames; ++i) Engine::Application::Tick(kFrame);
}

BuilderModeContext* OpenBuilderInPlay() {
    Engine::Input::setDesktopOverride(false);
    auto& flow = *Tamsel::Flow::FlowManager::Instance();
    flow.Initialize("XML/Flow", "", "RX_MAIN_MENU");
    flow.Launch();
    Tick(3);
    flow.TriggerAction("GO_TO_BUILDER_SCENE");
    for (int i = 0; i < 200; ++i) {
        Tick(1);
        auto* view = dynamic_cast<BuilderSceneView*>(flow.CurrentView());
        BuilderModeContext* context = view != nullptr ? view->GetBuilderModeContext() : nullptr;
        if (context != nullptr && context->CurrentState() != nullptr && context->CurrentState()->StateID() == "PLAY")
            return context;
    }
    return nullptr;
}

void BM_PlacePieceFromTray(benchmark::State& state) {
    Bench::StartApplication(RegisterGameStageTypes);
    const GameTesting::CarProgression progression;
    Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
    BuilderModeContext* context = OpenBuilderInPlay();
    const Engine::Camera* gui = GuiCamera();
    if (context == nullptr || context->GetGridTrayController() == nullptr || gui == nullptr) {
        state.SkipWithError("the builder did not reach PLAY with its tray");
        Engine::Application::Reset();
        return;
    }
    Tick(60);  // the builder camera's framing of the grid settles first
    GridScrollItemController* list = context->GetGridTrayController()->GetGridTray()->ScrollItemController();
    Engine::Camera* camera = context->GetBuilderModeCameraController()->MainCamera();
    auto* manager = RacingServices::Get<GridObjectManager>();
    const auto* handler = RacingServices::Get<GridHandler>();
    const std::vector<Engine::Ref<Tile>>& tiles = handler->GetGrid()->Tiles();
    const GridTray* tray = context->GetGridTrayController()->GetGridTray();
    const std::string item = "1x1_RampUp";  // its cell stands mid-screen, inside the camera's dead zone
    std::size_t nextTile = 0;
    int placed = 0;
    int pulls = 0;
    int landed = 0;
    // Above the tray and inside the middle 80 % of the screen's width, where
    // a dragged piece does not move the builder camera (past it the camera
    // follows the piece and the drop lands a tile further on).
    const auto onScreen = [camera](Engine::Vector2 p) {
        const float w = static_cast<float>(camera->pixelWidth());
        const float h = static_cast<float>(camera->pixelHeight());
        return p.x > 0.12f * w && p.x < 0.88f * w && p.y > 0.3f * h && p.y < 0.95f * h;
    };
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 60 && tray->CurrentStatus() != EliteUIPanel::ePanelStatus::SHOWN; ++i) Tick(1);
        state.ResumeTiming();
        // The next free tile on screen, away from the start piece; once the
        // screen's tiles are taken (or after a round) the grid is cleared.
        const Tile* target = nullptr;
        for (int attempt = 0; attempt < 2 && target == nullptr; ++attempt) {
            if (placed == kPiecesPerRound || nextTile >= tiles.size()) {
                state.PauseTiming();
                const std::vector<Engine::Ref<GridObject>> pieces = manager->SnappingGridObjects();
                for (const auto& piece : pieces)
                    if (piece.get() != nullptr && piece->ItemID() == item)
                        Grids::GridObjectPlacement::TryDestroyGridObject(piece.get(), true);
                Tick(2);
                nextTile = 0;
                placed = 0;
                state.ResumeTiming();
            }
            while (nextTile < tiles.size() && target == nullptr) {
                const Tile* tile = tiles[nextTile++].get();
                if (tile != nullptr && handler->GetTileIndexFromWorldPosition(tile->transform()->position()) > 20 &&
                    tile->SnappingGridObject() == nullptr && onScreen(PixelOf(camera, tile->transform()->position())))
                    target = tile;
            }
        }
        const Tamsel::UI::Scrollers::ItemContainer* cell = nullptr;
        for (int i = 0; i < list->ItemContainerCount() && cell == nullptr; ++i) {
            const auto* candidate = list->GetItemContainer(i);
            if (candidate != nullptr && candidate->GetScrollDataItem() != nullptr &&
                candidate->GetScrollDataItem()->ItemID() == item)
                cell = candidate;
        }
        if (target == nullptr || cell == nullptr) continue;
        const Engine::Vector2 from = PixelOf(gui, cell->transform()->position());
        const Engine::Vector2 to = PixelOf(camera, target->transform()->position());
        auto source = std::make_shared<Engine::ScriptedInputSource>();
        auto add = [&source](Engine::TouchPoint point) {
            Engine::InputFrame frame;
            frame.touches = {point};
            source->AddFrame(frame);
        };
        add(Finger(from));
        for (float up : {8.0f, 20.0f, 40.0f, 70.0f}) add(Finger(from + Engine::Vector2(0.0f, up)));
        const Engine::Vector2 lifted = from + Engine::Vector2(0.0f, 70.0f);
        for (int i = 1; i <= 6; ++i) add(Finger(Engine::Vector2::Lerp(lifted, to, static_cast<float>(i) / 6.0f)));
        add(Finger(to, Engine::TouchPhase::Ended));
        Engine::Input::SetSource(source);
        Tick(14);
        ++placed;
        state.PauseTiming();
        ++pulls;
        landed += target->SnappingGridObject() != nullptr ? 1 : 0;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["pulls"] = static_cast<double>(pulls);
    state.counters["pieces_placed"] = static_cast<double>(landed);
    manager->DestroyAllRegisteredObjects();
    Engine::Application::Reset();
}
BENCHMARK(BM_PlacePieceFromTray)->Unit(benchmark::kMillisecond)->Iterations(kPiecesPerRound);

void BM_PreloadAllFiveTrays(benchmark::State& state) {
    Bench::StartApplication(RegisterGameStageTypes);
    const GameTesting::CarProgression progression;
    auto* objects = Engine::GameObject::Create("GridObjectManager")->AddComponent<GridObjectManager>();
    RacingServices::Set(objects);
    auto* context = Engine::GameObject::Create("Builder")->AddComponent<FreePlayBuilderModeContext>();
    const Engine::GameObject* original =
        Engine::Content::LoadTemplate("Templates/Builder/Tray/GridTrayController_Tablet");
    if (original == nullptr) {
        state.SkipWithError("no tray template");
        Engine::Application::Reset();
        return;
    }
    std::size_t stocked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* controller = Engine::Instantiate(original)->GetComponent<GridTrayController>();
        Tick(1);  // the panels start
        GridScrollItemController* list = controller->GetGridTray()->ScrollItemController();
        list->SetWillPreloadTrayItems(true);
        state.ResumeTiming();
        controller->Initialize(context);
        state.PauseTiming();
        stocked = 0;
        for (auto type :
             {GridTray::eGridTrayType::BASIC_GRID_OBJECTS, GridTray::eGridTrayType::EPIC_GRID_OBJECTS,
              GridTray::eGridTrayType::DECORATIONS, GridTray::eGridTrayType::TERRAINS, GridTray::eGridTrayType::CARS})
            if (const auto* stock = list->GetPreloadedTrayItems(type)) stocked += stock->size();
        controller->CleanUp();
        Engine::Object::Destroy(controller->gameObject());
        Tick(1);
        state.ResumeTiming();
    }
    state.counters["items_stocked"] = static_cast<double>(stocked);
    RacingServices::Remove<GridObjectManager>();
    Engine::Application::Reset();
}
BENCHMARK(BM_PreloadAllFiveTrays)->Unit(benchmark::kMillisecond);

void BM_TrayLoadWindowOver200Items(benchmark::State& state) {
    constexpr int kItems = 200;
    int selected = 0;
    for (auto _ : state) {
        selected = (selected + 7) % kItems;  // one selection change
        int inside = 0;
        for (int i = 0; i < kItems; ++i)
            inside += TrayItemVisual::IsInsideLoadWindow(selected, kItems, i, TrayItemVisual::VISUAL_LOAD_LIMIT, true)
                          ? 1
                          : 0;
        benchmark::DoNotOptimize(inside);
    }
}
BENCHMARK(BM_TrayLoadWindowOver200Items);

}  // namespace
