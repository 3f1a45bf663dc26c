// The builder's selection outline, driven by scripted fingers on a small
// grid: while the builder camera is active, the piece a finger selects or
// drags goes to the highlight layer, the previous one goes back to its own
// layer, and letting a dragged piece go takes the outline away; an inactive
// camera outlines nothing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/builder/BuilderCameraGrid.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/Highlight.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/VFXHandler.h"
#include "tests/game/builder/grid/StageTouchTestScene.h"

namespace {

using namespace GridTesting;
using Tamsel::Racing::Tiers::TierManager;

constexpr int kHighlightsLayer = 12;
constexpr int kPieceLayer = 0;

class SelectionOutlineTest : public StageTouchTest {
protected:
    void SetUp() override {
        StageTouchTest::SetUp();
        Engine::LayerMask::SetLayerName(kHighlightsLayer, "Highlights");
        TierManager::SetHighlightEffectOn(true);
        vfx = Engine::GameObject::Create("VFX")->AddComponent<VFXHandler>();
        RacingServices::Set(vfx);
        controller = Engine::GameObject::Create("BuilderModeCamera")->AddComponent<BuilderModeCameraController>();
        outline.Initialize(controller);
        controller->Initialize({});
    }
    void TearDown() override {
        outline.CleanUp();
        controller->CleanUp();
        StageTouchTest::TearDown();
        TierManager::SetHighlightEffectOn(std::nullopt);
        Engine::LayerMask::ResetNames();
    }

    /// A placed piece whose visual is one renderer on the default layer.
    Engine::MeshRenderer* Piece(const std::string& name, int tile) {
        GridObject* piece = PlacedPiece(name, tile);
        auto* visual = Engine::GameObject::Create(name + "Visual", piece->transform())->AddComponent<AssetVisual>();
        auto* body = Engine::GameObject::Create("Body", visual->transform())->AddComponent<Engine::MeshRenderer>();
        body->setSharedMaterial(std::make_shared<Engine::Material>("Unlit/Texture"));
        body->gameObject()->setLayer(kPieceLayer);
        visual->AddAsset(body);
        piece->SetVisual(visual);
        return body;
    }
    void Tap(int tile) { Play({{Finger(0, PixelOf(tile))}, {}}); }

    VFXHandler* vfx = nullptr;
    BuilderModeCameraController* controller = nullptr;
    BuilderCameraGrid outline;
};

TEST_F(SelectionOutlineTest, TheSelectedPieceIsOutlinedAndTheOutlineMovesOnAndGoesOnTheDrop) {
    controller->ActivateCamera();
    Engine::MeshRenderer* first = Piece("First", 6);
    Engine::MeshRenderer* second = Piece("Second", 18);

    Tap(6);
    ASSERT_NE(manager->SelectedGridObject(), nullptr);
    EXPECT_EQ(first->gameObject()->layer(), kHighlightsLayer) << "a tap selects and outlines";
    EXPECT_EQ(second->gameObject()->layer(), kPieceLayer);

    Tap(18);
    EXPECT_EQ(first->gameObject()->layer(), kPieceLayer) << "the earlier piece is back on its layer";
    EXPECT_EQ(second->gameObject()->layer(), kHighlightsLayer);

    Play(Slide(0, PixelOf(18), PixelOf(16), 4));
    EXPECT_EQ(second->gameObject()->layer(), kHighlightsLayer) << "outlined all along the drag";
    Play({{}});
    EXPECT_EQ(second->gameObject()->layer(), kPieceLayer) << "the drop takes the outline away";
    EXPECT_EQ(controller->GetHighlight()->HighlightedCount(), 0);
}

TEST_F(SelectionOutlineTest, AnInactiveCameraOutlinesNothing) {
    Engine::MeshRenderer* piece = Piece("Piece", 12);
    Tap(12);
    ASSERT_NE(manager->SelectedGridObject(), nullptr);
    EXPECT_EQ(piece->gameObject()->layer(), kPieceLayer);
}

}  // namespace
