// A grid object's private materials: one duplicate per shared original,
// changes reaching the duplicates only, renderers added later matching the
// tint, and the reset held off while a service relies on the duplicates.
#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/grid/GridObjectMaterialHandler.h"
#include "game/rendering/AssetVisual.h"
#include "tests/game/grid/GridTestScene.h"

namespace {

using namespace Tamsel::Racing;
using namespace GridTesting;

// Checks that tinting works on duplicates and never on the materials other objects share. The
// piece's visual holds three renderers over two materials, so counting duplicates tells "one per
// original" from "one per renderer". Each test builds its own handler over the piece, changes a
// value, then compares the renderers' material pointers with the originals before and after a
// reset.
class MaterialHandlerTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        object = MakePiece("Ramp", 1, 1);
        auto* visualRoot = Engine::GameObject::Create("Visual", object->transform());
        first = Renderer(visualRoot, shared);
        second = Renderer(visualRoot, shared);
        own = Renderer(visualRoot, other);
        object->SetVisual(visualRoot->AddComponent<AssetVisual>());
    }
    static Engine::MeshRenderer* Renderer(Engine::GameObject* parent, const std::shared_ptr<Engine::Material>& m) {
        auto* renderer = Engine::GameObject::Create("Part", parent->transform())->AddComponent<Engine::MeshRenderer>();
        renderer->setSharedMaterial(m);
        return renderer;
    }

    std::shared_ptr<Engine::Material> shared = std::make_shared<Engine::Material>("Rallux/Decoration");
    // Made with the same name as `shared` but a separate instance, so the expected count of 2
    // shows that originals are told apart by identity.
    std::shared_ptr<Engine::Material> other = std::make_shared<Engine::Material>("Rallux/Decoration");
    GridObject* object = nullptr;
    Engine::MeshRenderer *first = nullptr, *second = nullptr, *own = nullptr;
};

TEST_F(MaterialHandlerTest, TintingSharesOneDuplicatePerOriginalAndLeavesTheOriginalsAlone) {
    GridObjectMaterialHandler handler(object);
    handler.SetColor("_Color", {0, 1, 0, 1});
    // The second tint has to reuse the duplicates of the first: the count stays 2 rather than 4,
    // and red replaces green.
    handler.SetColor("_Color", {1, 0, 0, 1});
    EXPECT_EQ(handler.DuplicateCount(), 2u);
    EXPECT_EQ(first->sharedMaterial(), second->sharedMaterial());
    EXPECT_NE(first->sharedMaterial(), shared);
    EXPECT_EQ(first->sharedMaterial()->GetColor("_Color"), (Engine::Color{1, 0, 0, 1}));
    EXPECT_NE(shared->GetColor("_Color"), (Engine::Color{1, 0, 0, 1}));

    // Created after the handler, so it still carries the original until AddRenderers swaps in the
    // duplicate that already exists.
    auto* late = Renderer(object->Visual()->gameObject(), shared);
    handler.AddRenderers({late});
    EXPECT_EQ(late->sharedMaterial(), first->sharedMaterial()) << "a late renderer matches the tint";

    handler.ResetToOriginalMaterials();
    EXPECT_EQ(first->sharedMaterial(), shared);
    EXPECT_EQ(late->sharedMaterial(), shared);
    EXPECT_EQ(own->sharedMaterial(), other);
    EXPECT_EQ(handler.DuplicateCount(), 0u);
}

TEST_F(MaterialHandlerTest, ARegisteredServiceHoldsTheResetOffUntilItLeaves) {
    GridObjectMaterialHandler handler(object);
    // Only the address matters here, as the identity of the service.
    int service = 0;
    handler.SetFloat("_Glow", 1.0f);
    handler.RegisterServiceToMaterialUsage(&service);
    // Registering twice counts once: the single unregistration below is enough to let the reset
    // through.
    handler.RegisterServiceToMaterialUsage(&service);
    handler.ResetToOriginalMaterials();
    EXPECT_NE(first->sharedMaterial(), shared) << "still tinted";
    handler.UnregisterServiceToMaterialUsage(&service);
    handler.ResetToOriginalMaterials();
    EXPECT_EQ(first->sharedMaterial(), shared);
    handler.SetColor("_Color", {0, 1, 0, 1});
    handler.RegisterServiceToMaterialUsage(&service);
    // The service is still registered here, which would hold back a plain reset.
    handler.CleanUp();
    EXPECT_EQ(first->sharedMaterial(), shared) << "clean-up drops the services and restores";
    EXPECT_TRUE(handler.CanResetMaterials());
}

}  // namespace
