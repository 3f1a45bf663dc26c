// The grid objects' visual components on a small grid of 10-unit tiles:
// pillars that follow the liquid terrain under their cells, level-of-detail
// levels that fall back to the nearest tier, particle effects reserved on
// anchors, the builder label's fades and flips, the animation anchor and the
// tiles gathered under objects.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/content/DataAsset.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/Exceptions.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/StageTouchManager.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/GridPainterEvents.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/PillarComponent.h"
#include "game/grid/components/AnimationComponent.h"
#include "game/grid/components/BillboardVisualComponent.h"
#include "game/grid/components/LODMapper.h"
#include "game/grid/components/ParticleSystemComponent.h"
#include "game/grid/components/TileVisualizer.h"
#include "game/grid/files/IGridStage.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/LODSetting.h"
#include "game/rendering/ParticleEffect.h"
#include "game/rendering/VFXHandler.h"
#include "game/rendering/VisualOptimizer.h"
#include "tests/game/grid/GridTestScene.h"

namespace {

using namespace GridTesting;
using Tamsel::Racing::Grids::PillarComponent;
using Tamsel::Racing::Grids::TileVisualizer;
using Tamsel::Racing::Grids::Component::AnimationComponent;
using Tamsel::Racing::Grids::Component::BillboardVisualComponent;
using Tamsel::Racing::Grids::Component::LODMapper;
using Tamsel::Racing::Grids::Component::ParticleSystemComponent;
using Tamsel::Racing::Utilities::GameEventDispatcher;
using Tier = LODMapper::TrackDefinition;

/// A stage that only answers its level-of-detail setting.
class LODTestStage : public Grids::IGridStage {
public:
    // May stay empty; the mapper is then given a null setting by GridLODSetting.
    Engine::Ref<LODSetting> setting;
    const std::string& GridStageId() const override { return m_Id; }
    Tamsel::Json::JsonObjectPtr GridCustomMap() const override { return nullptr; }
    void InitializeStageGridObject(GridObject*, bool) override {}
    const NewGridSetupDataAsset* GridSetups() const override { return nullptr; }
    bool IsGridRaceValid() const override { return false; }
    int GridMaxLaps() const override { return 3; }
    const Grids::StageData* FindWorldwideMap(std::string_view) const override { return nullptr; }
    // Hands out a plain pointer, while the reference in this stage keeps hold of the setting.
    const LODSetting* GridLODSetting() const override { return setting.get(); }

private:
    std::string m_Id = "LODTestStage";
};

/// The stage's template: levels at 0.6, 0.3 and 0.1 showing High, Mid and Low.
LODSetting* MakeLODSetting() {
    // The setting sits beside an LODGroup on the same object, as the group is added first and the
    // setting after it.
    Engine::GameObject* object = Engine::GameObject::Create("LODSetting");
    object->AddComponent<Engine::LODGroup>();
    auto* setting = object->AddComponent<LODSetting>();
    // Heights are fractions of the screen and run from large to small, so level 0 is the closest
    // view and the tiers grow coarser with the index.
    setting->SetLevels(std::vector<Tamsel::Racing::Tiers::MeshSetting::sTierDefinition>{
        {0.6f, Tier::High}, {0.3f, Tier::Mid}, {0.1f, Tier::Low}});
    return setting;
}

Engine::MeshRenderer* MakeRenderer(const std::string& name, Engine::Transform* parent, Engine::Vector3 position = {}) {
    auto* node = Engine::GameObject::Create(name, parent);
    // The position is set after parenting and is a world position, so callers need not allow for
    // where the parent stands.
    node->transform()->setPosition(position);
    return node->AddComponent<Engine::MeshRenderer>();
}

class GridVisualComponentTest : public GridTest {
protected:
    // Components and labels listen to the dispatcher; clearing it keeps one test's listeners from
    // hearing the next test's events.
    void TearDown() override {
        GameEventDispatcher::ClearAllHandlers();
        GridTest::TearDown();
    }
};

// --- Pillars

TEST_F(GridVisualComponentTest, PillarGroupsFollowTheLiquidTerrainUnderTheirCell) {
    // A piece of two cells stands on the grid with two pillars under each cell. Terrain is then
    // changed tile by tile, and the pillars shown are counted per cell.
    MakeGrid(3, 3);
    GridObject* piece = MakePiece("Elevated", 2, 1);
    auto* pillars = piece->gameObject()->AddComponent<PillarComponent>();
    piece->AddGridObjectComponent(pillars, true, false);
    piece->AttachToTile(TileAt(5), false);
    ASSERT_EQ(piece->AssociatedTiles().size(), 2u);

    const std::vector<Engine::Vector3>& cells = piece->GetTrackGrid()->GetAllGridPositions();
    // The two pillars of a cell stand 0 and 1 unit along x and 4 below it. Cells are 10 apart, so
    // each pillar is clearly nearest to its own cell.
    for (std::size_t k = 0; k < cells.size(); ++k)
        for (int n = 0; n < 2; ++n)
            pillars->Pillars().emplace_back(
                MakeRenderer("Pillar", piece->transform(), cells[k] + Engine::Vector3(n * 1.0f, -4.0f, 0.0f)));
    // Grouping happens in this call, so the pillars have to be in the list before it.
    pillars->OnGridObjectVisualInitialized(piece->gameObject()->AddComponent<AssetVisual>());
    ASSERT_EQ(pillars->PillarGroup(0).size(), 2u);
    ASSERT_EQ(pillars->PillarGroup(1).size(), 2u);
    // Adds up the active flags of a group, giving 0 to 2 for a cell.
    const auto shown = [&](int cell) {
        int active = 0;
        for (Engine::Renderer* pillar : pillars->PillarGroup(cell)) active += pillar->gameObject()->activeSelf();
        return active;
    };
    pillars->RefreshPillarVisibility();
    EXPECT_EQ(shown(0) + shown(1), 0) << "no pillars over asphalt";

    // The tile is looked up from the cell's position, so the test does not depend on which of the
    // two tiles belongs to cell 0.
    Tile* under = handler->GetTileFromWorldPosition(cells[0]);
    // The terrain is set by hand first, because the event announces a change without making it.
    // Its arguments are the tile, the old terrain and the new one.
    under->SetTerrainType(eTerrainType::LAVA);
    TilePaintedEvent::Dispatch(under->TileIndex(), eTerrainType::GRASS, eTerrainType::LAVA);
    EXPECT_EQ(shown(0), 2);
    EXPECT_EQ(shown(1), 0);

    // The event names a liquid, but for a tile outside the piece, so cell 1 must stay as it was.
    TilePaintedEvent::Dispatch(TileAt(1)->TileIndex(), eTerrainType::GRASS, eTerrainType::LAVA);
    EXPECT_EQ(shown(1), 0) << "a tile the piece does not stand on";

    under->SetTerrainType(eTerrainType::GRASS);
    TilePaintedEvent::Dispatch(under->TileIndex(), eTerrainType::LAVA, eTerrainType::GRASS);
    EXPECT_EQ(shown(0), 0);

    // Swamp is a liquid that would show the pillars, so it is the selection that keeps them hidden
    // here.
    under->SetTerrainType(eTerrainType::SWAMP);
    piece->OnSelected();
    EXPECT_EQ(shown(0), 0) << "a selected piece shows no pillars";

    pillars->CleanUp();
    // Sent after the clean-up to show that the event now finds no listener in the component.
    TilePaintedEvent::Dispatch(under->TileIndex(), eTerrainType::GRASS, eTerrainType::LAVA);
    EXPECT_EQ(GameEventDispatcher::HandlerCount<TilePaintedEvent>(), 0u);
}

// Checks the search for the nearest cell and the choice of liquid terrains directly, without a
// grid or a piece.
TEST_F(GridVisualComponentTest, APillarJoinsTheNearestCellAndTheFirstOnATie) {
    const std::vector<Engine::Vector3> cells{{0, 0, 0}, {10, 0, 0}, {10, 0, 0}};
    // The squared distance is 90 to the first cell and 10 to the other two, which share one
    // position; the earlier of them, index 1, wins.
    EXPECT_EQ(PillarComponent::GetClosestPositionIndex({9, 3, 0}, cells), 1);
    // All three are 5 units away, so the first is kept: a later cell must be strictly nearer to
    // replace it.
    EXPECT_EQ(PillarComponent::GetClosestPositionIndex({5, 0, 0}, cells), 0);
    // An empty list also gives 0, so a caller must check for cells before using the result as an
    // index.
    EXPECT_EQ(PillarComponent::GetClosestPositionIndex({5, 0, 0}, {}), 0);
    // Ice counts as liquid here, so pieces over it stand on pillars.
    EXPECT_TRUE(PillarComponent::IsLiquidTerrain(eTerrainType::ICE));
    EXPECT_FALSE(PillarComponent::IsLiquidTerrain(eTerrainType::ASPHALT));
}

// --- Levels of detail

class LODMapperTest : public GridVisualComponentTest {
protected:
    // The stage is registered before any mapper is initialized, because that is when the mapper
    // takes its levels from it.
    void SetUp() override {
        GridVisualComponentTest::SetUp();
        stage = std::make_shared<LODTestStage>();
        stage->setting = MakeLODSetting();
        RacingServices::Set<Grids::IGridStage>(stage);
        piece = MakePiece("LODPiece", 1, 1);
        optimizer = piece->gameObject()->AddComponent<VisualOptimizer>();
    }
    // The stage is taken out of the services again, so tests without one do not inherit it.
    void TearDown() override {
        RacingServices::Remove<Grids::IGridStage>();
        GridVisualComponentTest::TearDown();
    }
    // The renderer starts disabled, so a test can tell that the mapper switched it on. The group
    // number decides which renderers stand in for one another when a tier is absent.
    Engine::MeshRenderer* AddTierRenderer(Tier tier, int group) {
        Engine::MeshRenderer* renderer = MakeRenderer("Mesh", piece->transform());
        renderer->setEnabled(false);
        optimizer->Renderers().push_back({tier, group, true, renderer});
        return renderer;
    }
    std::shared_ptr<LODTestStage> stage;
    GridObject* piece = nullptr;
    VisualOptimizer* optimizer = nullptr;
};

// Group 1 has High and Low but no Mid, group 2 has Low alone, and group 0 is left off the levels.
// The three levels then show how each gap is filled.
TEST_F(LODMapperTest, EachLevelShowsItsTierOrTheNextInItsFallbackOrder) {
    Engine::MeshRenderer* high = AddTierRenderer(Tier::High, 1);
    Engine::MeshRenderer* low = AddTierRenderer(Tier::Low, 1);
    Engine::MeshRenderer* onlyLow = AddTierRenderer(Tier::Low, 2);
    AddTierRenderer(Tier::High, 0);  // shown by tier alone: never on a level

    auto* mapper = piece->gameObject()->AddComponent<LODMapper>();
    // Initialize creates the levels with their heights; the renderers arrive later, when the
    // optimizer reports that its visuals are loaded.
    mapper->Initialize(piece);
    ASSERT_NE(mapper->Group(), nullptr) << "a group is added at run time";
    ASSERT_EQ(mapper->Group()->lodCount(), 3);
    EXPECT_FLOAT_EQ(mapper->Group()->GetLODs()[1].screenRelativeTransitionHeight, 0.3f);

    mapper->OnOptimizedVisualsLoaded(optimizer);
    const std::vector<Engine::LOD>& lods = mapper->Group()->GetLODs();
    // Compares raw pointers, so it finds this very renderer and not another one that is also
    // called Mesh.
    const auto levelHas = [&](int level, Engine::Renderer* renderer) {
        for (const auto& r : lods[static_cast<std::size_t>(level)].renderers)
            if (r.get() == renderer) return true;
        return false;
    };
    EXPECT_TRUE(levelHas(0, high));
    // Mid has two neighbours to choose from and tries High before Low, so group 1 shows its High
    // mesh on levels 0 and 1 and its Low mesh on level 2.
    EXPECT_TRUE(levelHas(1, high)) << "Mid falls back to High first";
    EXPECT_FALSE(levelHas(1, low));
    EXPECT_TRUE(levelHas(2, low));
    for (int level = 0; level < 3; ++level) EXPECT_TRUE(levelHas(level, onlyLow)) << "Mid and High fall back to Low";
    EXPECT_TRUE(high->enabled());
    // Level 0 holds two renderers, the High one of group 1 and the lone Low one of group 2. The
    // group 0 renderer would have made it three.
    EXPECT_EQ(lods[0].renderers.size(), 2u);
    EXPECT_TRUE(optimizer->LODRenderersInitialized());
    // Four renderers were added, but the one in group 0 is not counted.
    EXPECT_EQ(optimizer->AllRenderers().size(), 3u);

    // The value -1 stands for no recalculation waiting. One is scheduled once renderers are on the
    // levels, and it must be cancelled so that it does not run on a component that has been
    // cleaned up.
    EXPECT_NE(mapper->PendingBoundsRecalculation(), -1);
    mapper->CleanUp();
    EXPECT_EQ(mapper->PendingBoundsRecalculation(), -1) << "clean-up cancels the bounds recalculation";
}

// Covers the two empty cases: levels without any renderer, and a mapper without a stage to ask.
TEST_F(LODMapperTest, WithoutAnyTierTheLevelsStayEmpty) {
    auto* mapper = piece->gameObject()->AddComponent<LODMapper>();
    mapper->Initialize(piece);
    mapper->AddCachedRenderers(true);
    for (const Engine::LOD& lod : mapper->Group()->GetLODs()) EXPECT_TRUE(lod.renderers.empty());
    // With nothing on the levels there are no bounds to work out, so nothing is scheduled.
    EXPECT_EQ(mapper->PendingBoundsRecalculation(), -1);

    // Removed here on purpose, ahead of the second piece; TearDown removes it once more.
    RacingServices::Remove<Grids::IGridStage>();
    auto* other = MakePiece("NoStage", 1, 1)->gameObject()->AddComponent<LODMapper>();
    other->Initialize(other->gameObject()->GetComponent<GridObject>());
    EXPECT_EQ(other->Group()->lodCount(), 0) << "no setting: the group keeps its own levels";
}

// --- Particle effects

class ParticleSystemComponentTest : public GridVisualComponentTest {
protected:
    // Prepares six free effects and three anchors. The component is left uninitialized, so a test
    // can still choose whether it plays on start.
    void SetUp() override {
        GridVisualComponentTest::SetUp();
        effects = Engine::GameObject::Create("Effects")->AddComponent<VFXHandler>();
        RacingServices::Set(effects);
        for (int i = 0; i < 6; ++i) {
            Engine::GameObject* spark = Engine::GameObject::Create("Spark", effects->transform());
            // Stopped and cleared at once, so that all six count as free before the component asks
            // for any.
            spark->AddComponent<Engine::ParticleSystem>()->Stop(
                true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
            effects->GetParticleProvider()->AddParticleEffect("Spark", spark->AddComponent<ParticleEffect>());
        }
        piece = MakePiece("Fountain", 1, 1);
        component = piece->gameObject()->AddComponent<ParticleSystemComponent>();
        component->SetSystemToLoad("Spark");
        for (int i = 0; i < 3; ++i)
            anchors.push_back(Engine::GameObject::Create("Anchor", piece->transform())->transform());
        // The list is followed by a repeat of its first anchor and by a null one, both of which
        // must be left out.
        component->AddParticleAnchor(anchors);
        component->AddParticleAnchor(anchors[0]);
        component->AddParticleAnchor(nullptr);
    }
    // A reserved effect reports that it is playing even while its component is stopped, so this
    // counts what another user could still get.
    int FreeEffects() const {
        int free = 0;
        for (const auto& effect : effects->GetParticleProvider()->Effects("Spark"))
            free += !effect->isPlaying();  // neither playing nor reserved
        return free;
    }
    VFXHandler* effects = nullptr;
    GridObject* piece = nullptr;
    ParticleSystemComponent* component = nullptr;
    std::vector<Engine::Transform*> anchors;
};

// Follows the number of free effects through start, stop, a further anchor and clean-up: 6, 3, 3,
// 2 and 6 again.
TEST_F(ParticleSystemComponentTest, ReservedEffectsStayOnTheirAnchorsAndAFourthAnchorReservesAnew) {
    ASSERT_EQ(component->Anchors().size(), 3u) << "no duplicate and no null anchor";
    component->Initialize(piece);  // plays on start: reserving switches on
    ASSERT_EQ(component->LoadedSystems().size(), 3u);
    EXPECT_TRUE(component->IsPlaying());
    // Effects and anchors are matched by index, so the first effect hangs on the first anchor and
    // so on.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(component->LoadedSystems()[i]->transform()->parent(), anchors[i]);
    EXPECT_EQ(FreeEffects(), 3);

    component->Stop(Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(component->IsPlaying());
    EXPECT_EQ(component->LoadedSystems().size(), 3u) << "reserved effects are kept when stopped";
    EXPECT_EQ(FreeEffects(), 3);

    // Adding an anchor reserves nothing by itself. Play finds three effects for four anchors and
    // reserves again, which leaves 6 - 4 = 2 free.
    component->AddParticleAnchor(Engine::GameObject::Create("Fourth", piece->transform())->transform());
    component->Play();
    EXPECT_EQ(component->LoadedSystems().size(), 4u);
    EXPECT_EQ(FreeEffects(), 2);

    component->CleanUp();
    EXPECT_EQ(FreeEffects(), 6) << "clean-up gives every effect back";
}

// With play on start switched off nothing is reserved, and each Play takes effects from the
// provider without holding on to them.
TEST_F(ParticleSystemComponentTest, WithoutReservingEachPlayFiresFreeEffectsAtTheAnchors) {
    component->SetPlayOnStart(false);
    component->Initialize(piece);
    EXPECT_TRUE(component->LoadedSystems().empty());
    // Moves one anchor to a position of its own, so an effect found there must have been placed by
    // that anchor.
    anchors[1]->setPosition({5, 1, 2});
    component->Play();
    // The component does not track effects it has fired off, so it reports not playing while the
    // provider shows three that are.
    EXPECT_FALSE(component->IsPlaying()) << "nothing is kept";
    int playing = 0;
    bool atAnchor = false;
    for (const auto& effect : effects->GetParticleProvider()->Effects("Spark")) {
        playing += effect->isPlaying();
        atAnchor |= effect->isPlaying() && effect->transform()->position() == Engine::Vector3(5, 1, 2);
    }
    EXPECT_EQ(playing, 3);
    EXPECT_TRUE(atAnchor);
}

// --- The builder label

class BillboardTest : public GridVisualComponentTest {
protected:
    // Sets up what the label depends on: a builder context, the touch router, the object manager,
    // and one camera each for the world and the GUI. The label itself is initialized by the tests,
    // after they have chosen their variation.
    void SetUp() override {
        GridVisualComponentTest::SetUp();
        // The label's container is expected on this layer, which is found by name and so must be
        // named first.
        Engine::LayerMask::SetLayerName(5, "GUI");
        auto* services = Engine::GameObject::Create("Services");
        wrapper = services->AddComponent<GameSceneContextWrapperService>();
        context = services->AddComponent<BuilderModeContext>();
        wrapper->SetGameSceneContext(context);
        RacingServices::Set(wrapper);
        touches = services->AddComponent<StageTouchManager>();
        touches->SetIsEnabled(true);                      // as the builder's play state does
        RacingServices::Set<IStageTouchRouter>(touches);  // as the grid finds it
        objects = services->AddComponent<GridObjectManager>();
        RacingServices::Set(objects);

        auto* mainCamera = Engine::GameObject::Create("BuilderCamera");
        mainCamera->transform()->setPosition({0, 0, -10});
        Engine::Camera* world = mainCamera->AddComponent<Engine::Camera>();
        world->orthographic = true;
        // Half the height of the view: with the camera at y = 0, the screen shows y from -5 to 5.
        // The flip test relies on these numbers.
        world->orthographicSize = 5.0f;
        auto* controller = mainCamera->AddComponent<BuilderModeCameraController>();
        controller->SetMainCamera(world);
        auto* guiNode = Engine::GameObject::Create("GUICamera");
        guiNode->transform()->setPosition({0, 0, -200});
        Engine::Camera* gui = guiNode->AddComponent<Engine::Camera>();
        gui->orthographic = true;
        gui->orthographicSize = 5.0f;
        auto* cameras = Tamsel::Cameras::CameraManager::Instance();
        // The camera manager is shared between tests, so a camera left under this name is removed
        // before the new one takes it.
        cameras->UnregisterCamera(Tamsel::Cameras::CameraManager::GUICameraName);
        cameras->RegisterCamera(Tamsel::Cameras::CameraManager::GUICameraName, gui, false);

        piece = MakePiece("StartPiece", 1, 1);
        container = Engine::GameObject::Create("BillboardWorldContainer", piece->transform())->transform();
        label = piece->gameObject()->AddComponent<BillboardVisualComponent>();
        label->SetWorldContainer(container);
        label->SetVisualAssetLink("Templates/Builder/BillboardLabel");
    }
    // The pause manager outlives the fixture. Resuming here keeps a test that fails while paused
    // from leaving all later ones paused.
    void TearDown() override {
        Tamsel::Pausing::PauseManager::Instance().Resume();
        GridVisualComponentTest::TearDown();
    }
    GameSceneContextWrapperService* wrapper = nullptr;
    BuilderModeContext* context = nullptr;
    StageTouchManager* touches = nullptr;
    GridObjectManager* objects = nullptr;
    GridObject* piece = nullptr;
    Engine::Transform* container = nullptr;
    BillboardVisualComponent* label = nullptr;
};

// Without a scene context the label makes no visual and does not listen, so a selection cannot
// start a fade and no painter handler is registered.
TEST_F(BillboardTest, OutsideTheBuilderTheLabelStaysHiddenAndHearsNothing) {
    wrapper->SetGameSceneContext(nullptr);
    label->Initialize(piece);
    label->StartBillboard();
    EXPECT_FALSE(label->IsBuilderMode());
    EXPECT_FALSE(container->gameObject()->activeSelf());
    EXPECT_EQ(label->Visual(), nullptr);
    objects->FireOnGridObjectSelectedCallback(piece);
    EXPECT_FALSE(label->IsFading());
    EXPECT_EQ(GameEventDispatcher::HandlerCount<GridPainterEvent>(), 0u);
}

// Takes the label through a fade in, a fade out on selection, the wait and the return, and then
// through painting events.
TEST_F(BillboardTest, PickingAnObjectFadesTheLabelOutUntilFiveUnpausedSecondsHavePassed) {
    label->SetFadeAtStart(true);
    label->Initialize(piece);  // the builder, with the player in control
    ASSERT_NE(label->Visual(), nullptr);
    EXPECT_TRUE(label->IsFading());
    // Frames are a sixtieth of a second, so 40 of them last about 0.67 s, enough for a fade to
    // finish.
    Frames(40);
    EXPECT_FLOAT_EQ(label->FadeValue(), 1.0f);
    EXPECT_EQ(label->LabelContainer()->parent(), container);
    EXPECT_EQ(label->LabelContainer()->gameObject()->layer(), 5);

    objects->FireOnGridObjectSelectedCallback(piece);
    // If this call were honoured, the label would end at 1 and not at 0. It shows that a running
    // fade cannot be turned round.
    label->ShowVisual();  // dropped: a fade is playing
    Frames(40);
    EXPECT_FLOAT_EQ(label->FadeValue(), 0.0f);
    EXPECT_FLOAT_EQ(label->LabelContainer()->localScale().x, 0.0f);

    Tamsel::Pausing::PauseManager::Instance().Pause();
    // Ten seconds would be twice the wait, yet nothing starts, as the time passes while the game
    // is paused.
    label->UpdateComponent(10.0f);
    EXPECT_FALSE(label->IsFading()) << "paused time does not count";
    Tamsel::Pausing::PauseManager::Instance().Resume();
    // The two steps add up to 5.1 s: the first stops just short of the five seconds and the second
    // goes past them.
    label->UpdateComponent(4.9f);
    EXPECT_FALSE(label->IsFading());
    label->UpdateComponent(0.2f);
    EXPECT_TRUE(label->IsFading());
    Frames(40);
    EXPECT_FLOAT_EQ(label->FadeValue(), 1.0f);

    // The label is already fully visible, so the end of painting has nothing to fade in; the start
    // of painting does fade it out.
    GridPainterEvent::Dispatch(GridPainterEvent::ePaintingState::PAINTING_STOPPED);
    EXPECT_FALSE(label->IsFading());
    GridPainterEvent::Dispatch(GridPainterEvent::ePaintingState::PAINTING_STARTED);
    EXPECT_TRUE(label->IsFading());

    label->CleanUp();
    EXPECT_EQ(GameEventDispatcher::HandlerCount<GridPainterEvent>(), 0u);
}

// Moves the label's container to the top of the view and back, and looks at which way up the text
// stands.
TEST_F(BillboardTest, ALabelWhoseTopLeavesTheScreenIsFlippedOnceAndBackOnce) {
    label->Initialize(piece);
    ASSERT_NE(label->Visual(), nullptr);
    Engine::Transform* text = label->LabelContainer()->Find("TextSprite");
    ASSERT_NE(text, nullptr);
    // The y part of the text's up direction is close to 1 when upright and close to -1 when
    // flipped.
    const auto textUp = [&] { return text->up().y; };

    Frame();  // the camera's update places the label
    // The GUI camera is at z = -200, so the label is placed 100 units in front of it, whatever
    // depth its container has in the world.
    EXPECT_NEAR(label->LabelContainer()->position().z, -100.0f, 1e-3f);
    EXPECT_FALSE(label->IsReversed());
    EXPECT_GT(textUp(), 0.9f);

    // The view ends at y = 5, so a label anchored at 4 reaches past the edge with its top.
    container->setPosition({0, 4, 0});
    Frame();
    // The second frame matters: a flip repeated on each update would turn the text upright again
    // and be caught by the check below.
    Frame();
    EXPECT_TRUE(label->IsReversed());
    EXPECT_LT(textUp(), -0.9f) << "flipped once, not once a frame";

    container->setPosition({0, 0, 0});
    Frame();
    EXPECT_FALSE(label->IsReversed());
    EXPECT_GT(textUp(), 0.9f);
}

// --- The animation anchor and the tile visualizer

TEST_F(GridVisualComponentTest, TheAnimationAnchorDefaultsToItsOwnNodeAndTilesAreGatheredUnderCentres) {
    // Covers two small components: the anchor an animation uses when none is set, and the
    // collecting of tiles below a list of objects.
    MakeGrid(3, 3);
    GridObject* piece = MakePiece("Animated", 1, 1);
    auto* animation = piece->gameObject()->AddComponent<AnimationComponent>();
    animation->Initialize(piece);
    EXPECT_EQ(animation->AnimationAnchor(), piece->transform());
    EXPECT_TRUE(animation->IsEnabled());

    piece->AttachToTile(TileAt(7), false);
    GridObject* offGrid = MakePiece("OffGrid", 1, 1);
    // A 3 x 3 grid is 30 units wide, so this piece has no tile below its centre and must add
    // nothing to the result.
    offGrid->transform()->setPosition({500, 0, 500});
    auto* visualizer = Engine::GameObject::Create("TileVisualizer")->AddComponent<TileVisualizer>();
    // The null entry is skipped like the piece off the grid, so one tile comes from three entries.
    const std::vector<GridObject*> objectsOnGrid{piece, offGrid, nullptr};
    visualizer->GatherTiles(&objectsOnGrid);
    ASSERT_EQ(visualizer->Tiles().size(), 1u);
    EXPECT_EQ(visualizer->Tiles()[0].get(), TileAt(7));
    // A missing list is an error, unlike a null entry inside one.
    EXPECT_THROW(visualizer->GatherTiles(nullptr), Tamsel::ArgumentNullException);
}

}  // namespace

// --- The shipped templates

namespace {

class VisualTemplateTest : public GridVisualComponentTest {
protected:
    // Ties type names to classes before a template is loaded, so that these components can be made
    // when it is copied.
    void SetUp() override {
        GridVisualComponentTest::SetUp();
        Engine::TypeRegistry::Register<GridObject, Engine::Behaviour>("Tamsel.Racing.GridObject");
        Engine::TypeRegistry::Register<AssetVisual, Engine::Behaviour>("Tamsel.Racing.AssetVisual");
        Engine::TypeRegistry::Register<VisualOptimizer, Engine::Behaviour>("Tamsel.Racing.Assets.VisualOptimizer");
    }
    // Returns null when the template is missing, when it cannot be copied, or when the copy has no
    // grid object on its root. Tests assert on the result before using it.
    GridObject* Copy(const std::string& path) {
        Engine::GameObject* source = Engine::Resources::Load<Engine::GameObject>(path);
        if (source == nullptr) return nullptr;
        // Tests work on a copy, so changes they make do not reach the loaded source, which another
        // test may load as well.
        Engine::GameObject* copy = Engine::Instantiate(source);
        return copy != nullptr ? copy->GetComponent<GridObject>() : nullptr;
    }
};

// Repeats the grouping check with pillars that come from the template: four of them, two for each
// of its two cells.
TEST_F(VisualTemplateTest, TheElevatedStraightGroupsTwoPillarsUnderEachCell) {
    MakeGrid(3, 3);
    GridObject* piece = Copy("Templates/GridObjects/ElevatedStraight1x2");
    ASSERT_NE(piece, nullptr);
    auto* pillars = piece->GetGridObjectComponent<PillarComponent>();
    ASSERT_NE(pillars, nullptr);
    ASSERT_EQ(pillars->Pillars().size(), 4u);
    piece->Initialize(nullptr, false);
    piece->AttachToTile(TileAt(5), false);
    // The visual is reported by hand, after the piece is attached, and that is the call that sorts
    // the pillars into groups.
    pillars->OnGridObjectVisualInitialized(piece->gameObject()->AddComponent<AssetVisual>());
    EXPECT_EQ(pillars->PillarGroup(0).size(), 2u);
    EXPECT_EQ(pillars->PillarGroup(1).size(), 2u);
    piece->CleanUp();
}

// The stage with its three levels must be registered before the tower is initialized, as the
// mapper reads the levels at that point.
TEST_F(VisualTemplateTest, TheTowerHangsItsThreeTiersOnThreeLevels) {
    auto stage = std::make_shared<LODTestStage>();
    stage->setting = MakeLODSetting();
    RacingServices::Set<Grids::IGridStage>(stage);
    GridObject* tower = Copy("Templates/GridObjects/LODTowerDecoration");
    ASSERT_NE(tower, nullptr);
    tower->Initialize(nullptr, false);  // hands its visual's optimizer to the mapper
    auto* mapper = tower->GetGridObjectComponent<LODMapper>();
    ASSERT_NE(mapper, nullptr);
    ASSERT_NE(tower->gameObject()->GetComponentInChildren<VisualOptimizer>(true), nullptr);
    ASSERT_EQ(mapper->Group()->lodCount(), 3);
    for (int level = 0; level < 3; ++level) {
        // The tower has a mesh for each of the three tiers, so no level has to fall back and each
        // holds exactly one renderer.
        ASSERT_EQ(mapper->Group()->GetLODs()[static_cast<std::size_t>(level)].renderers.size(), 1u);
        EXPECT_EQ(mapper->Group()->GetLODs()[static_cast<std::size_t>(level)].renderers[0]->gameObject()->name(),
                  std::string("Tower") + (level == 0   ? "High"
                                          : level == 1 ? "Mid"
                                                       : "Low"));
    }
    tower->CleanUp();
    // This fixture does not remove the stage in its TearDown, so the test does it itself.
    RacingServices::Remove<Grids::IGridStage>();
}

// The effects service and its pool are filled before the fountain is initialized, because that is
// when the effects are reserved.
TEST_F(VisualTemplateTest, TheFountainReservesItsSparklesOnItsThreeAnchors) {
    auto* effects = Engine::GameObject::Create("Effects")->AddComponent<VFXHandler>();
    RacingServices::Set(effects);
    Engine::GameObject* sparkle = Engine::Resources::Load<Engine::GameObject>("Templates/Effects/SparkleParticle");
    ASSERT_NE(sparkle, nullptr);
    // A pool of 4 is enough for the three anchors, with one effect left over.
    effects->GetParticleProvider()->AddParticlePool({"SparkleParticle", sparkle, 4}, effects->transform());
    GridObject* fountain = Copy("Templates/GridObjects/FountainDecoration");
    ASSERT_NE(fountain, nullptr);
    fountain->Initialize(nullptr, false);
    auto* particles = fountain->GetGridObjectComponent<ParticleSystemComponent>();
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->LoadedSystems().size(), 3u);
    EXPECT_TRUE(particles->IsPlaying());
    auto* animation = fountain->GetGridObjectComponent<AnimationComponent>();
    ASSERT_NE(animation, nullptr);
    // The template names an anchor of its own, so the default, the component's own node, is not
    // used here.
    EXPECT_EQ(animation->AnimationAnchor()->gameObject()->name(), "Visual");
    fountain->CleanUp();
}

}  // namespace
