// Track pieces' vertex colours for the grayscale track shader: copies of the
// track meshes only, the locked colour only in puzzle scenes, overrides used
// once, one copy per filter however often the colour changes, and nothing
// of the handler's left after its clean-up.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IBuilderModeQueries.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/RenderingTypes.h"
#include "game/rendering/TrackColorHandler.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Type = TrackColorHandler::eTrackColorType;

// One object serves as both the scene context and the builder-mode queries. IsPuzzle is the only
// mode query that answers true, so colouring seen under this context can't come from free play or
// painting.
class ColourTestPuzzleContext : public GameSceneContext, public IBuilderModeQueries {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::RacingModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::RacingModeContext; }
    bool IsFreePlayBuilder() const override { return false; }
    bool IsPuzzle() const override { return true; }
    bool IsPainting() const override { return false; }
    void AddRendererToDisconnectedTrackEffectIgnore(Engine::Renderer*) override {}
    void RemoveRendererFromDisconnectedTrackEffectIgnore(const Engine::Renderer*) override {}
};

// Counts the copies through the engine's own list of meshes, not the handler's, so a copy that the
// handler has dropped from its books but never released still shows up. The count covers every
// handler, which is why callers compare it with a baseline taken beforehand.
int CopiesAlive() {
    int count = 0;
    for (const Engine::Mesh* mesh : Engine::Mesh::FindAll())
        if (mesh->name().ends_with(TrackColorHandler::DUPLICATE_SUFFIX)) ++count;
    return count;
}

class TrackColorHandlerTest : public EngineTesting::EngineTest {
protected:
    // The rendering types are registered before the track material is made, because the material
    // asks for the track shader by name. The visual is added last, when all four parts already
    // hang below root, so it never sees a half-built hierarchy.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRenderingTypes();
        trackMaterial = std::make_shared<Engine::Material>(TrackColorHandler::TRACK_MESH_SHADER);
        road->setName("Road");
        road->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
        rail->setName("Rail");
        // The rail has four vertices and the road three, so a colour list sized for the wrong mesh
        // fails the vertex count check.
        rail->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}});
        root = Engine::GameObject::Create("Visual");
        road1 = Part("Road1", road, trackMaterial);
        road2 = Part("Road2", road, trackMaterial);
        railFilter = Part("Rail", rail, trackMaterial);
        // The prop shares the road mesh with Road1 and Road2 and differs only in its material. If
        // it stays uncoloured, the material must be the reason, not the mesh.
        prop = Part("Prop", road, otherMaterial);
        visual = root->AddComponent<AssetVisual>();
    }
    // The services are static, so a puzzle context left registered here would turn the following
    // tests into puzzle scenes.
    void TearDown() override {
        RacingServices::Clear();
        EngineTest::TearDown();
    }

    // Creates a child of root whose node name is also the name an override has to match. The
    // returned filter is what the tests watch, since the handler swaps the shared mesh on it.
    Engine::MeshFilter* Part(const char* name, const std::shared_ptr<Engine::Mesh>& mesh,
                             const std::shared_ptr<Engine::Material>& material) {
        auto* node = Engine::GameObject::Create(name, root->transform());
        auto* filter = node->AddComponent<Engine::MeshFilter>();
        filter->setSharedMesh(mesh);
        node->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(material);
        return filter;
    }
    // A test counts as a puzzle scene only from this call on, because the fixture's set-up
    // registers no context. The context is put into the wrapper first, so the service is never
    // published empty.
    void EnterPuzzle() {
        auto wrapper = std::make_shared<GameSceneContextWrapperService>();
        wrapper->SetGameSceneContext(Engine::GameObject::Create("Puzzle")->AddComponent<ColourTestPuzzleContext>());
        RacingServices::Set<GameSceneContextWrapperService>(wrapper);
    }
    // Reads the first vertex only. The bounds-checked at() throws for a mesh without colours, so
    // an uncoloured filter fails the test instead of giving a stray value.
    static Engine::Color Colour(const Engine::MeshFilter* filter) { return filter->sharedMesh()->colors().at(0); }

    std::shared_ptr<Engine::Mesh> road = std::make_shared<Engine::Mesh>();
    std::shared_ptr<Engine::Mesh> rail = std::make_shared<Engine::Mesh>();
    std::shared_ptr<Engine::Material> trackMaterial;  // made once the shader is registered
    std::shared_ptr<Engine::Material> otherMaterial = std::make_shared<Engine::Material>("Rallux/Decoration");
    Engine::GameObject* root = nullptr;
    Engine::MeshFilter *road1 = nullptr, *road2 = nullptr, *railFilter = nullptr, *prop = nullptr;
    AssetVisual* visual = nullptr;
};

TEST_F(TrackColorHandlerTest, WithoutOverridesOnlyALockedPieceInAPuzzleIsColoured) {
    TrackColorHandler handler;
    // The call without a type and the explicit locked request both leave the meshes alone here:
    // there are no overrides and no puzzle context yet.
    handler.AssignTrackColor(visual);
    handler.AssignTrackColor(visual, Type::LOCKED);
    EXPECT_EQ(road1->sharedMesh(), road) << "outside a puzzle nothing is copied";
    EXPECT_EQ(handler.InstantiatedMeshCount(), 0u);

    EnterPuzzle();
    handler.AssignTrackColor(visual, Type::LOCKED);
    for (const Engine::MeshFilter* filter : {road1, road2, railFilter}) {
        ASSERT_NE(filter->sharedMesh(), road);
        ASSERT_NE(filter->sharedMesh(), rail);
        EXPECT_EQ(filter->sharedMesh()->colors().size(), static_cast<std::size_t>(filter->sharedMesh()->vertexCount()));
        // Locked is about 0.502 red with a trace of green, 1/255. The default used in the other
        // tests is 91/255, about 0.357 red with no green, so the two can't be confused.
        EXPECT_EQ(Colour(filter), (Engine::Color{128 / 255.0f, 1 / 255.0f, 0, 1}));
    }
    EXPECT_EQ(road1->sharedMesh()->name(), "Road_TrackColorDuplicate");
    EXPECT_EQ(road1->sharedMesh(), road2->sharedMesh()) << "filters on one source share its copy";
    EXPECT_EQ(prop->sharedMesh(), road) << "another shader's mesh is no track mesh";
    EXPECT_TRUE(road->colors().empty()) << "the shared asset stays untouched";
}

TEST_F(TrackColorHandlerTest, AnOverrideColoursItsFilterOnceAndNeverLeaksIntoAnotherFilter) {
    TrackColorHandler handler;
    // No puzzle is entered in this test: a non-empty override list is enough for colouring to run.
    // "Road1" is the name of a node and not of a mesh, which shows that overrides are matched by
    // the filter's object.
    handler.ColourOverrides().push_back({"Rail", 0.8f, false});
    handler.ColourOverrides().push_back({"Road1", 0.6f, false});
    handler.AssignTrackColor(visual, Type::JUMP);
    EXPECT_EQ(Colour(railFilter), (Engine::Color{0.8f, 0, 0, 1}));
    EXPECT_EQ(Colour(road1), (Engine::Color{0.6f, 0, 0, 1}));
    // Road2 falls back to the colour of the requested type. For JUMP that is the same 91/255 red
    // that NORMAL_TRACK gives below.
    EXPECT_EQ(Colour(road2), (Engine::Color{91 / 255.0f, 0, 0, 1})) << "the same source without the override";
    EXPECT_NE(road1->sharedMesh(), road2->sharedMesh());
    EXPECT_TRUE(handler.ColourOverrides()[0].AppliedOverride());

    // Both overrides are spent by now, so Road1 and Road2 need the same colour again and go back
    // to sharing one copy of the road mesh.
    handler.AssignTrackColor(visual, Type::NORMAL_TRACK);
    EXPECT_EQ(Colour(railFilter), (Engine::Color{91 / 255.0f, 0, 0, 1})) << "an override is used once";
    EXPECT_EQ(road1->sharedMesh(), road2->sharedMesh());
}

TEST_F(TrackColorHandlerTest, ForcedDefaultColoursALockedRequestAsTheDefaultAndOnlyWithOverrides) {
    EnterPuzzle();
    TrackColorHandler forced;
    forced.SetForceDefaultTrackColor(true);
    forced.AssignTrackColor(visual, Type::LOCKED);
    // With the default forced and no overrides, even a locked request inside a puzzle leaves the
    // source mesh in place.
    EXPECT_EQ(road1->sharedMesh(), road);

    // No part is called "Unused", so this entry is never applied. It only makes the list
    // non-empty, which lets colouring run and shows LOCKED turned into the default 91/255 instead
    // of 128/255.
    forced.ColourOverrides().push_back({"Unused", 0.1f, false});
    forced.AssignTrackColor(visual, Type::LOCKED);
    EXPECT_EQ(Colour(road1), (Engine::Color{91 / 255.0f, 0, 0, 1}));
    forced.CleanUp();
}

TEST_F(TrackColorHandlerTest, RepeatedChangesKeepOneCopyPerFilterAndTheCleanUpLeavesNone) {
    EnterPuzzle();
    TrackColorHandler handler;
    handler.ColourOverrides().push_back({"Rail", 0.8f, false});
    const int before = CopiesAlive();
    // Even passes ask for LOCKED and odd ones for NORMAL_TRACK. The last pass is i = 99, so the
    // parts end in the normal colour checked below. The rail override is used up in the first
    // pass.
    for (int i = 0; i < 100; ++i) handler.AssignTrackColor(visual, i % 2 == 0 ? Type::LOCKED : Type::NORMAL_TRACK);
    EXPECT_LE(handler.InstantiatedMeshCount(), 2u) << "one copy per source mesh, none of a copy";
    // The handler's own count could stay small while replaced copies lived on, so the engine's
    // count is checked as well.
    EXPECT_LE(CopiesAlive() - before, 2);
    EXPECT_EQ(Colour(road1), (Engine::Color{91 / 255.0f, 0, 0, 1}));
    EXPECT_EQ(road1->sharedMesh()->name(), "Road_TrackColorDuplicate") << "never a copy of a copy";

    // The clean-up has to put the source meshes back on the filters as well as release the copies,
    // or the parts would be left without their original geometry.
    handler.CleanUp();
    EXPECT_EQ(road1->sharedMesh(), road);
    EXPECT_EQ(railFilter->sharedMesh(), rail);
    EXPECT_EQ(handler.InstantiatedMeshCount(), 0u);
    EXPECT_EQ(CopiesAlive(), before);
}

}  // namespace
