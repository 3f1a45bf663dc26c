// The decorations' overlap test on a 5 x 5 grid of 10-unit tiles: flat
// squares drawn with the game's track and decoration shaders stand for road
// and decorations, the builder's overlap camera renders the capture areas
// into its 64 x 64 targets, and the decoration's hooks run as the selection
// machine calls them.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/builder/BuilderModeContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/OverlapCamera.h"
#include "game/grid/OverlapDetection.h"
#include "game/rendering/VFXHandler.h"
#include "tests/game/grid/GridTestScene.h"

namespace {

using namespace GridTesting;
using Tamsel::Racing::BuilderMode::OverlapCamera;
using Tamsel::Racing::BuilderMode::sCameraCapturePoint;
using Tamsel::Racing::Grids::GridObjectPlacement;

/// A square of `half` x 2 in the XZ plane, facing up.
std::shared_ptr<Engine::Mesh> OverlapTestSquare(float half) {
    // The two triangles share the diagonal from corner 0 to corner 2. The corner order decides
    // which way the square faces, so reordering the indices can turn it away from a camera looking
    // down.
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->setVertices({{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}});
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

/// An area centred 6 units above the object, 12 deep, looking straight down.
sCameraCapturePoint OverlapTestArea(Engine::Vector3 offset = Engine::Vector3::zero, float size = 4.0f) {
    // With no offset the box reaches from 6 - 12/2 = 0 to 6 + 12/2 = 12 above the parent's origin.
    // The default 4 x 4 footprint equals that of the square Decoration() builds.
    return {Engine::Vector3(0, 6, 0) + offset, {size, 12, size}, Engine::Vector3::zero};
}

// Builds the grid, the services and the overlap camera afresh for each test. The fields are plain
// pointers, so a test that expects a decoration to be destroyed keeps an Engine::Ref to it
// instead.
class OverlapDetectionTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        MakeGrid(5, 5);
        objects = MakeObjectManager();
        vfx = Engine::GameObject::Create("VFX")->AddComponent<VFXHandler>();
        // The tests read highlight and particle state from this same registered instance.
        RacingServices::Set(vfx);

        auto* cameraNode = Engine::GameObject::Create("OverlapCamera");
        overlapCamera = cameraNode->AddComponent<OverlapCamera>();
        // The node is assembled in code, so the camera reference has to be filled in by hand.
        overlapCamera->m_Camera = cameraNode->AddComponent<Engine::Camera>();
        auto* contextNode = Engine::GameObject::Create("BuilderModeContext");
        context = contextNode->AddComponent<BuilderModeContext>();
        // The links from context to camera and from wrapper to context are in place before
        // Initialize() runs.
        context->m_OverlapCamera = overlapCamera;
        auto* wrapper = contextNode->AddComponent<GameSceneContextWrapperService>();
        wrapper->SetGameSceneContext(context);
        RacingServices::Set(wrapper);
        context->Initialize();
    }
    void TearDown() override {
        // Runs before the base teardown, the reverse of the order in SetUp.
        context->Cleanup();
        GridTest::TearDown();
    }

    static std::shared_ptr<Engine::Material> Material(std::string_view shader) {
        return std::make_shared<Engine::Material>(Engine::Shader::Find(shader));
    }
    /// A flat square of road on the ground at the point.
    void Road(Engine::Vector3 at, float half = 5.0f) {
        // No GridObject is attached here, so the shader on the renderer is what marks the square
        // as road. The default half size gives 10 x 10 units, exactly one tile.
        auto* node = Engine::GameObject::Create("Road");
        node->transform()->setPosition(at);
        node->AddComponent<Engine::MeshFilter>()->setSharedMesh(OverlapTestSquare(half));
        node->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(Material(OverlapCamera::TRACK_SHADER_NAME));
    }
    /// A free-form decoration whose visual is a 4 x 4 square 0.5 above its node.
    OverlapDetection* Decoration(const std::string& name, Engine::Vector3 at, bool onGrid,
                                 std::shared_ptr<Engine::Mesh> mesh = nullptr) {
        // Passing `mesh` lets several decorations share one mesh; otherwise each gets a square of
        // its own. The material is new on every call.
        GridObject* object = MakePiece(name, 1, 1, {}, GridObject::ePlacementStyle::FREE_FORM);
        auto* visual = Engine::GameObject::Create("Visual", object->transform());
        visual->transform()->setLocalPosition({0, 0.5f, 0});
        visual->AddComponent<Engine::MeshFilter>()->setSharedMesh(mesh ? mesh : OverlapTestSquare(2.0f));
        visual->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(
            Material(OverlapCamera::DECORATION_SHADER_NAME));
        auto* overlap = object->gameObject()->AddComponent<OverlapDetection>();
        overlap->m_CameraCapturePoints = {OverlapTestArea()};
        // The overlap component joins its object before Initialize().
        object->AddGridObjectComponent(overlap, false, false);
        object->Initialize(nullptr, true);
        object->SetFreeFormAttachmentHeight(0.0f);
        // The position is set before attaching, and the tile is looked up from the same point.
        // With `onGrid` false the object stays unattached, which is how the tests make the piece
        // to be dragged.
        object->transform()->setPosition(at);
        if (onGrid) object->AttachFreeform(handler->GetTileFromWorldPosition(at));
        return overlap;
    }
    /// Lifts a decoration to the held height over the point and runs a drag step.
    static void DragTo(OverlapDetection* decoration, Engine::Vector3 at) {
        // Selection comes before the move, as in a real drag. Calling this again selects again
        // with no release in between, so a test can step from place to place and release once at
        // the end.
        decoration->OwnerGridObject()->transform()->setPosition(at +
                                                                Engine::Vector3(0, OverlapDetection::HELD_HEIGHT, 0));
        decoration->OnObjectSelected();
        decoration->OnObjectMoved();
    }

    GridObjectManager* objects = nullptr;
    VFXHandler* vfx = nullptr;
    OverlapCamera* overlapCamera = nullptr;
    BuilderModeContext* context = nullptr;
};

// One target holds six capture areas, so seven need two read-backs. With road under the first area
// the hit is already known after the first batch, and the second is skipped.
TEST_F(OverlapDetectionTest, AreasShareTargetsSixAtATimeAndTrackEndsTheTestEarly) {
    auto* parent = Engine::GameObject::Create("Probe");
    parent->transform()->setPosition(TileCentre(13));
    struct Case {
        int areas;
        bool roadUnderFirst;
        int readBacks;
        bool trackHit;
    };
    for (const Case& c : {Case{1, false, 1, false}, Case{5, false, 1, false}, Case{6, false, 1, false},
                          Case{7, false, 2, false}, Case{7, true, 1, true}}) {
        SCOPED_TRACE(std::to_string(c.areas) + " areas, road " + (c.roadUnderFirst ? "under the first" : "nowhere"));
        // The road stays in the scene for later rounds, so the case that uses it has to come last.
        if (c.roadUnderFirst) Road(TileCentre(1));
        std::vector<sCameraCapturePoint> areas;
        // Areas are placed relative to the parent at tile 13, so this difference puts the first
        // one over tile 1. The others stay around tile 13, shifted by 1 to 6 units in z, clear of
        // the road.
        areas.push_back(OverlapTestArea(TileCentre(1) - TileCentre(13)));
        for (int k = 1; k < c.areas; ++k) areas.push_back(OverlapTestArea({0, 0, static_cast<float>(k)}));
        const auto& hits = overlapCamera->HasOverlap(*parent->transform(), 0.0f, areas);
        // The count covers the latest HasOverlap() call and does not add up over the rounds.
        EXPECT_EQ(overlapCamera->LastReadBackCount(), c.readBacks);
        EXPECT_EQ(hits.TrackHit, c.trackHit);
    }
    EXPECT_EQ(OverlapCamera::LayoutFor(5), std::make_pair(2, 3)) << "one cell of six stays empty";
    // Three areas get 2 x 2 = 4 cells, one of them spare.
    EXPECT_EQ(OverlapCamera::LayoutFor(3), std::make_pair(2, 2));
}

// With three decorations the identifiers are 1/3, 2/3 and 1, and half a step is 1/6, about 0.167.
// 0.51 is 0.157 from 2/3 and gives index 1; 0.49 is as far from 1/3 and gives 0; 0.1 is 0.233 from
// the nearest and gives -1.
TEST_F(OverlapDetectionTest, IdentifiersAreKPlusOneOverNAndAValueMatchesWithinHalfAStep) {
    // The references are empty because the lookup needs just the number of entries.
    std::vector<Engine::Ref<OverlapDetection>> three(3);
    struct Case {
        float value;
        int index;
    };
    for (const Case& c : {Case{1.0f / 3.0f, 0}, Case{2.0f / 3.0f, 1}, Case{1.0f, 2}, Case{0.5f + 0.01f, 1},
                          Case{0.5f - 0.01f, 0}, Case{0.1f, -1}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(OverlapDetection::GetClosestDecorationIndex(three, c.value, 0.5f / 3.0f), c.index);
    }
}

TEST_F(OverlapDetectionTest, ReleasingOverTwoDecorationsDestroysBothWithAnExplosionEach) {
    // Measured from the centre of tile 13, Left covers x from -4 to 0 and Right from 0 to 4. The
    // dragged piece's area, -2 to 2, therefore covers half of both.
    const Engine::Ref<OverlapDetection> left(Decoration("Left", TileCentre(13) + Engine::Vector3(-2, 0, 0), true));
    const Engine::Ref<OverlapDetection> right(Decoration("Right", TileCentre(13) + Engine::Vector3(2, 0, 0), true));
    const Engine::Ref<OverlapDetection> far(Decoration("Far", TileCentre(15), true));
    OverlapDetection* dragged = Decoration("Dragged", TileCentre(1), false);

    DragTo(dragged, TileCentre(13));
    EXPECT_FALSE(dragged->HasTrackOverlap());
    ASSERT_TRUE(dragged->HasDecorationOverlap());
    EXPECT_EQ(dragged->OverlappedDecorations().size(), 2u);
    EXPECT_EQ(left->CopiedMaterialFloat(OverlapCamera::GRAY_SCALE_PROPERTY), 1.0f) << "greyed while covered";
    EXPECT_EQ(right->CopiedMaterialFloat(OverlapCamera::GRAY_SCALE_PROPERTY), 1.0f);
    // Far was never covered, so this rules out the grey value without asking for a reset to 0.
    EXPECT_NE(far->CopiedMaterialFloat(OverlapCamera::GRAY_SCALE_PROPERTY), 1.0f);

    // The area now spans x from -6 to -2, which meets Left's -4 to 0 and misses Right, starting at
    // 0.
    DragTo(dragged, TileCentre(13) + Engine::Vector3(-4, 0, 0));  // now over the left one only
    EXPECT_EQ(dragged->OverlappedDecorations().size(), 1u);
    EXPECT_EQ(right->CopiedMaterialFloat(OverlapCamera::GRAY_SCALE_PROPERTY), 0.0f) << "no longer covered";
    // Ungreying must leave the decoration shader on the renderer, since the captures tell
    // decorations by it and the next step has to find Right again.
    EXPECT_EQ(right->OwnerGridObject()
                  ->gameObject()
                  ->GetComponentInChildren<Engine::MeshRenderer>()
                  ->sharedMaterial()
                  ->shader()
                  ->name(),
              OverlapCamera::DECORATION_SHADER_NAME);

    // Back over both, because the release acts on what is covered at that moment.
    DragTo(dragged, TileCentre(13));
    dragged->OnObjectDeselected();
    // The references are checked after some frames, which leaves time for the destruction to
    // finish.
    Frames(60);
    EXPECT_EQ(left.get(), nullptr);
    EXPECT_EQ(right.get(), nullptr);
    EXPECT_NE(far.get(), nullptr);
    EXPECT_EQ(vfx->GetParticleProvider()->PlayedParticles().size(), 2u);
    EXPECT_FALSE(dragged->IsSelected());
}

// The neighbour covers x from 0 to 4 around tile 7 and the dragged area -2 to 2, so road and
// decoration both lie under the piece. Track wins: no decoration overlap is reported.
TEST_F(OverlapDetectionTest, TrackUnderADecorationRefusesItAndGreysNothing) {
    Road(TileCentre(7));
    const Engine::Ref<OverlapDetection> neighbour(
        Decoration("Neighbour", TileCentre(7) + Engine::Vector3(2, 0, 0), true));
    OverlapDetection* dragged = Decoration("Dragged", TileCentre(1), false);

    DragTo(dragged, TileCentre(7));
    EXPECT_TRUE(dragged->HasTrackOverlap());
    EXPECT_FALSE(dragged->HasDecorationOverlap());
    EXPECT_TRUE(vfx->IsHighlightInvalid(VFXHandler::eHighlightRequestType::OVERLAP_DETECTION));
    EXPECT_FALSE(GridObjectPlacement::CanPlaceFreeFormObject(dragged->OwnerGridObject()));

    // Moving to a free spot must clear both the overlap and the invalid highlight, and the release
    // there destroys nothing.
    DragTo(dragged, TileCentre(19));
    EXPECT_FALSE(dragged->HasOverlap());
    EXPECT_FALSE(vfx->IsHighlightInvalid(VFXHandler::eHighlightRequestType::OVERLAP_DETECTION));
    dragged->OnObjectDeselected();
    Frames(60);
    EXPECT_NE(neighbour.get(), nullptr);
    EXPECT_TRUE(vfx->GetParticleProvider()->PlayedParticles().empty());
}

TEST_F(OverlapDetectionTest, TurningResetsTheAttachmentHeightAndHeightsNeverAddUpOnTheSharedMesh) {
    const auto shared = OverlapTestSquare(2.0f);
    const Engine::Bounds meshBounds = shared->bounds();
    OverlapDetection* dragged = Decoration("Dragged", TileCentre(1), false, shared);
    OverlapDetection* other = Decoration("Other", TileCentre(25), true, shared);
    auto* renderer = dragged->OwnerGridObject()->gameObject()->GetComponentInChildren<Engine::MeshRenderer>();
    auto* otherRenderer = other->OwnerGridObject()->gameObject()->GetComponentInChildren<Engine::MeshRenderer>();
    // Taken before any height change, as the reference for the untouched neighbour.
    const Engine::Bounds otherBounds = otherRenderer->bounds();

    // Starts from a nonzero height so that the reset to 0 shows.
    dragged->OwnerGridObject()->SetFreeFormAttachmentHeight(1.0f);
    dragged->OwnerGridObject()->transform()->setPosition(TileCentre(7) + Engine::Vector3(0, 3, 0));
    dragged->OnObjectRotated();
    EXPECT_EQ(dragged->OwnerGridObject()->FreeFormAttachmentHeight(), 0.0f);
    // The node stands 3 above the ground, so the offset is -3.
    EXPECT_EQ(dragged->CopiedMaterialFloat(OverlapCamera::HEIGHT_OFFSET_PROPERTY), -3.0f);

    const float top = renderer->bounds().max().y;
    // The visual lies at 3 + 0.5 = 3.5. Applied from the mesh's own bounds, -3 gives a lower edge
    // of 0.5 every time; adding up over four steps would give 3.5 - 12 = -8.5. The top stays put
    // because the bounds are stretched downwards, not moved.
    for (int step = 0; step < 4; ++step) dragged->SetHeight(-3.0f);
    EXPECT_FLOAT_EQ(renderer->bounds().min().y, 3.5f - 3.0f) << "reaches down once, however many steps";
    EXPECT_FLOAT_EQ(renderer->bounds().max().y, top);
    EXPECT_EQ(shared->bounds().min(), meshBounds.min()) << "the shared mesh is untouched";
    EXPECT_EQ(otherRenderer->bounds().min(), otherBounds.min()) << "other users of the mesh are untouched";

    // The node is still at height 3, so dropping the offset brings the lower edge back to 3.5.
    dragged->OnObjectDeselected();
    EXPECT_FLOAT_EQ(renderer->bounds().min().y, 3.5f) << "back to its own bounds after the release";
}

}  // namespace
