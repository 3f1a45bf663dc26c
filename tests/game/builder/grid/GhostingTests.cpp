// The ghosting of what hides a dragged object, through scripted fingers: a
// tall decoration in the row on the dragged piece's -z side fades to ghosted
// in 0.2 seconds with ghosting materials (its liquid renderer and the source
// materials untouched) and back when the piece moves away, its materials then
// restored; a low one never ghosts; letting go makes everything opaque at
// once; repeated refreshes during a fade step it once a frame, and a stopped
// ghosting starts again from opaque.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/builder/CarCameraGhostingHandler.h"
#include "game/builder/GridObjectGhostingHandler.h"
#include "game/rendering/AssetVisual.h"
#include "tests/game/builder/grid/StageTouchTestScene.h"

namespace {

using namespace GridTesting;

class GhostingTest : public StageTouchTest {
protected:
    void SetUp() override {
        StageTouchTest::SetUp();
        ghosting = Engine::GameObject::Create("Ghosting")->AddComponent<GridObjectGhostingHandler>();
        ghosting->Initialize();
        // The builder camera looks from the -z side, low over the grid.
        eye = Engine::GameObject::Create("Eye")->AddComponent<Engine::Camera>();
        eye->transform()->setPosition(TileCentre(13) + Engine::Vector3{0.0f, 40.0f, -60.0f});
        ghosting->SetBuilderModeCamera(eye);
    }
    void TearDown() override {
        ghosting->CleanUp();
        StageTouchTest::TearDown();
    }

    /// A placed decoration whose visual reaches `top`, with one plain renderer
    /// and, when asked, one with the liquid look.
    GridObject* Decoration(const std::string& name, int tile, float top, bool withLiquid = false) {
        GridObject* decoration = PlacedPiece(name, tile);
        auto* visualNode = Engine::GameObject::Create(name + "Visual", decoration->transform());
        auto* visual = visualNode->AddComponent<AssetVisual>();
        visual->SetLocalBounds({-5.0f, 0.0f, -5.0f}, {5.0f, top, 5.0f});
        auto* body = visualNode->AddComponent<Engine::MeshRenderer>();
        body->setSharedMaterial(source);
        visual->AddAsset(body);
        if (withLiquid) {
            auto* water =
                Engine::GameObject::Create("Water", visualNode->transform())->AddComponent<Engine::MeshRenderer>();
            water->setSharedMaterial(liquid);
            visual->AddAsset(water);
        }
        decoration->SetVisual(visual);
        return decoration;
    }
    static Engine::MeshRenderer* Body(const GridObject* o) {
        return o->Visual()->GetAllAssetsOfType<Engine::MeshRenderer>().front();
    }
    static Engine::MeshRenderer* Water(const GridObject* o) {
        return o->Visual()->GetAllAssetsOfType<Engine::MeshRenderer>().back();
    }
    /// The liquid look, made here and not registered.
    static std::shared_ptr<Engine::Shader> LiquidShader() {
        Engine::Shader::Description description;
        description.name = BaseGhostingHandler::LIQUID_SHADER_NAME;
        return std::make_shared<Engine::Shader>(std::move(description));
    }
    void Fade(int steps) {
        for (int i = 0; i < steps; ++i) ghosting->UpdateEffect(0.05f);
    }

    std::shared_ptr<Engine::Material> source = std::make_shared<Engine::Material>("Unlit/Texture");
    std::shared_ptr<Engine::Material> liquid = std::make_shared<Engine::Material>(LiquidShader());
    GridObjectGhostingHandler* ghosting = nullptr;
    Engine::Camera* eye = nullptr;
};

}  // namespace

TEST_F(GhostingTest, ATallDecorationBehindTheDraggedPieceFadesOutAndBack) {
    GridObject* tall = Decoration("Tall", 13, 8.0f, true);  // the row on the -z side of tile 18
    GridObject* low = Decoration("Low", 12, 4.0f);
    PlacedPiece("Dragged", 18);
    Play(Slide(0, PixelOf(18), PixelOf(18) + Engine::Vector2{4.0f, 0.0f}, 2));
    ASSERT_TRUE(ghosting->IsGhosted(tall));
    EXPECT_FALSE(ghosting->IsGhosted(low)) << "5 units high or lower never ghosts";

    const Engine::Shader* shader = Body(tall)->sharedMaterial()->shader().get();
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->name(), BaseGhostingHandler::GHOSTING_SHADER_NAME);
    EXPECT_NE(Body(tall)->sharedMaterial(), source) << "a duplicate, never the source";
    EXPECT_EQ(source->shader()->name(), "Unlit/Texture");
    EXPECT_EQ(Water(tall)->sharedMaterial(), liquid) << "the liquid keeps its look";
    Fade(2);
    EXPECT_FLOAT_EQ(BaseGhostingHandler::GhostingValue(*tall), 0.5f);
    Fade(2);
    EXPECT_FLOAT_EQ(BaseGhostingHandler::GhostingValue(*tall), 1.0f) << "ghosted in 0.2 seconds";
    EXPECT_TRUE(ghosting->FadingOnGridObjects().empty());

    // Away to the far row: the decoration fades back once a frame however often the drag refreshes.
    Play(Slide(0, PixelOf(18) + Engine::Vector2{4.0f, 0.0f}, PixelOf(3), 4));
    EXPECT_EQ(ghosting->FadingOffGridObjects().size(), 1u);
    Fade(1);
    EXPECT_FLOAT_EQ(BaseGhostingHandler::GhostingValue(*tall), 0.75f);
    Fade(3);
    EXPECT_FALSE(ghosting->IsGhosted(tall));
    EXPECT_EQ(Body(tall)->sharedMaterial(), source) << "its materials are back";
    Play({{}});
}

TEST_F(GhostingTest, LettingGoMakesEverythingOpaqueAtOnceAndTheNextFadeStartsFromOpaque) {
    GridObject* tall = Decoration("Tall", 13, 8.0f);
    PlacedPiece("Dragged", 18);
    const Engine::Vector2 at = PixelOf(18) + Engine::Vector2{20.0f, 0.0f};  // a drag, not a tap
    Play(Slide(0, PixelOf(18), at, 2));
    ASSERT_TRUE(ghosting->IsGhosted(tall));
    Fade(3);
    Play({{}});  // let go
    EXPECT_FALSE(ghosting->IsGhosted(tall));
    EXPECT_EQ(Body(tall)->sharedMaterial(), source);
    EXPECT_FLOAT_EQ(BaseGhostingHandler::GhostingValue(*tall), 0.0f);

    Play(Slide(0, PixelOf(18), at, 2));
    ASSERT_TRUE(ghosting->IsGhosted(tall));
    Fade(1);
    EXPECT_FLOAT_EQ(BaseGhostingHandler::GhostingValue(*tall), 0.25f) << "from opaque, not from where it stopped";
    Play({{}});
}

TEST_F(GhostingTest, TheCarCameraGhostsWhatCrossesItsLineOfSightFromSevenUnitsUp) {
    auto* carCamera = Engine::GameObject::Create("CarGhosting")->AddComponent<CarCameraGhostingHandler>();
    carCamera->Initialize();
    carCamera->SetBuilderModeCamera(eye);
    GridObject* car = PlacedPiece("Car", 18);
    // The line of sight from the car to the eye crosses the tile in front of it 6.7 units up.
    struct Case {
        float top;
        bool ghosted;
    };
    for (const Case c : {Case{8.0f, true}, Case{6.9f, false}}) {
        SCOPED_TRACE(c.top);
        GridObject* wall = Decoration("Wall", 13, c.top);
        carCamera->RefreshCarPosition(car);
        EXPECT_EQ(carCamera->IsGhosted(wall), c.ghosted);
        carCamera->StopGhostingEffect();
        EXPECT_FALSE(carCamera->IsGhosted(wall));
        EXPECT_EQ(Body(wall)->sharedMaterial(), source);
        wall->DetachFromGrid();
        wall->CleanUp();
        Engine::Object::DestroyImmediate(wall->gameObject());
    }
    carCamera->CleanUp();
}
