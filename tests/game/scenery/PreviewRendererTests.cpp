// Previews rendered to textures: a car preview loaded through the catalog
// (stage, then car), placed and rendered into a pooled texture that holds
// the car's colour; a refused duplicate id; the aspect from the camera
// anchor's scale; removal, clearing and the pool; the frame's material.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "framework/content/assets/AssetTypes.h"
#include "framework/core/Exceptions.h"
#include "game/scenery/RenderingSceneTypes.h"
#include "game/scenery/previews/PreviewFrame.h"
#include "game/scenery/previews/PreviewRenderer.h"
#include "game/scenery/previews/PreviewStage.h"
#include "tests/engine/render/RenderTestUtil.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing::Rendering::Previews;

// Loads car previews through PreviewRenderer and checks what ends up in their textures, on the
// camera and in the pool. Add hands out a texture at once, while the stage and car arrive over
// later frames and report through onLoaded. Tests that need the loaded stage or the picture call
// LoadAll before Render; those about ids, pooling or the frame's material can work on the preview
// straight away.
constexpr const char* kStage = "PreviewsCarPreviewStage";
constexpr const char* kCar = "PreviewsPreviewCar";

// Keeps one renderer and its camera under a common node, and counts finished previews in loaded
// through the shared delegate.
class PreviewRendererTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterRenderingSceneTypes();
        Tamsel::Assets::RegisterAssetTypes();
        Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
        Engine::GameObject* node = Engine::GameObject::Create("Previews");
        node->transform()->setPosition({0, -500, 0});
        camera = Engine::GameObject::Create("PreviewCamera", node->transform())->AddComponent<Engine::Camera>();
        // A disabled camera draws nothing by itself during Frame, so the pictures come from
        // explicit Render calls.
        camera->setEnabled(false);
        camera->clearFlags = Engine::CameraClearFlags::SolidColor;
        // Opaque black gives the corner pixel check an exact colour to compare with.
        camera->backgroundColor = Engine::Color(0, 0, 0, 1);
        renderer = node->AddComponent<PreviewRenderer>();
        renderer->SetCamera(camera);
    }

    /// Frames until every preview is in, at most two seconds of them.
    void LoadAll() {
        // The count of finished previews is never lowered on removal, so it matches the list only
        // while nothing has been removed. The frame limit ends the loop if a load never reports,
        // and the caller's check on loaded then fails instead of the test hanging.
        for (int frame = 0; frame < 120 && loaded < static_cast<int>(renderer->Previews().size()); ++frame) Frame();
    }

    Engine::Camera* camera = nullptr;
    PreviewRenderer* renderer = nullptr;
    int loaded = 0;
    // Each Add that passes this delegate raises the count once its preview is in; an Add without
    // it would leave LoadAll running to its frame limit.
    Tamsel::Delegate<void(Preview*)> onLoaded{this, [this](Preview*) { ++loaded; }};
};

TEST_F(PreviewRendererTest, ACarPreviewLoadsItsStageAndCarAndShowsTheCar) {
    Preview* car = renderer->Add("car", kStage, kCar, {}, onLoaded);
    // The texture is there right after Add, before any frame has run, although the preview is not
    // ready yet.
    ASSERT_NE(car->Texture(), nullptr);
    EXPECT_EQ(car->Texture()->width(), Engine::Screen::width() / 4);
    EXPECT_FALSE(renderer->ArePreviewsReady());
    // Added while the first is still loading, so both loads overlap and each has to report.
    Preview* second = renderer->Add("second", kStage, kCar, {}, onLoaded);
    LoadAll();
    ASSERT_EQ(loaded, 2);
    EXPECT_TRUE(renderer->ArePreviewsReady());
    auto* stage = dynamic_cast<PreviewStage*>(car->Stage());
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(stage->PreviewVehicle(), nullptr);
    EXPECT_EQ(stage->transform()->parent(), renderer->transform());
    EXPECT_FLOAT_EQ(stage->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(second->Stage()->transform()->localPosition().x, 100.0f) << "100 units from its neighbour";
    EXPECT_EQ(stage->gameObject()->layer(), Engine::LayerMask::NameToLayer("Previews"));
    EXPECT_EQ(stage->Visual()->layer(), Engine::LayerMask::NameToLayer("Previews"));

    // The texture holds the red car in its middle and the black backdrop at its corner.
    std::shared_ptr<Engine::RenderTexture> texture = renderer->Render("car");
    const Engine::Color32 middle = RenderTesting::PixelAt(*texture, texture->width() / 2, texture->height() / 2);
    // Shading changes the exact red, so the test asks for dominance: red above 100 and more than
    // twice the green. With red at 120, a green of 59 passes and 60 fails.
    EXPECT_GT(middle.r, 100);
    EXPECT_GT(middle.r, middle.g * 2);
    EXPECT_TRUE(RenderTesting::SameColor(RenderTesting::PixelAt(*texture, 0, 0), Engine::Color32(0, 0, 0, 255)));
    EXPECT_EQ(camera->transform()->parent(), renderer->transform()) << "the camera is back under its parent";
    EXPECT_EQ(camera->targetTexture, nullptr);
}

TEST_F(PreviewRendererTest, ADuplicateIdIsRefusedBeforeAnythingChanges) {
    Preview* first = renderer->Add("car", kStage, kCar, {}, onLoaded);
    EXPECT_THROW(renderer->Add("car", kStage, kCar, {}), Tamsel::ArgumentException);
    EXPECT_EQ(renderer->Previews().size(), 1u) << "no orphan in the list";
    EXPECT_EQ(renderer->GetPreview("car"), first);
    EXPECT_EQ(renderer->Pool()->CountAll(), 1) << "no texture taken for it";
    // The refused Add must not disturb the first preview, which still loads and makes the renderer
    // ready.
    LoadAll();
    EXPECT_TRUE(renderer->ArePreviewsReady());
    EXPECT_THROW(renderer->Add(nullptr, kStage, kCar, {}), Tamsel::ArgumentNullException);
}

// Records the camera's aspect from inside the render, since it is back to its own value by the
// time Render returns.
TEST_F(PreviewRendererTest, TheCameraAnchorsScaleSetsTheAspectOfItsRender) {
    renderer->Add("car", kStage, kCar, {}, onLoaded);
    LoadAll();
    ASSERT_EQ(loaded, 1);
    std::vector<float> aspects;
    const Tamsel::Delegate<void(Engine::Camera*)> record(&aspects, [&](Engine::Camera* rendering) {
        // The pre-render event is static and shared by all cameras, so others are filtered out.
        if (rendering == camera) aspects.push_back(camera->aspect());
    });
    Engine::Camera::onPreRender.Add(record);
    // Read before the first render as the reference for both the unscaled render and the restored
    // value.
    const float own = camera->aspect();
    // An x scale of 2 over a y scale of 1 gives an aspect of 2. The uniform scale set afterwards
    // leaves the camera's own aspect in use and does not force it to 1.
    renderer->GetPreview("car")->Stage()->CameraAnchor()->setLocalScale({2, 1, 1});
    renderer->Render("car");
    renderer->GetPreview("car")->Stage()->CameraAnchor()->setLocalScale({1, 1, 1});
    renderer->Render("car");
    // The delegate captures local variables by reference, so it has to come off the static event
    // before the test returns.
    Engine::Camera::onPreRender.Remove(record);
    // One entry for each Render call; stopping here also protects the indexing below.
    ASSERT_EQ(aspects.size(), 2u);
    EXPECT_FLOAT_EQ(aspects[0], 2.0f);
    EXPECT_FLOAT_EQ(aspects[1], own);
    EXPECT_FLOAT_EQ(camera->aspect(), own) << "restored after each render";
}

TEST_F(PreviewRendererTest, RemoveClearAndThePool) {
    // Removing an unknown id does nothing and does not throw, and looking one up gives null.
    renderer->Remove("nothing");
    EXPECT_EQ(renderer->GetPreview("nothing"), nullptr);
    Preview* car = renderer->Add("car", kStage, kCar, {}, onLoaded);
    // Holding the shared pointer keeps this texture alive after Clear, so a new texture cannot get
    // the same address and make the last comparison misleading.
    const std::shared_ptr<Engine::RenderTexture> first = car->Texture();
    renderer->Remove("car");
    EXPECT_FALSE(renderer->Contains("car"));
    EXPECT_TRUE(renderer->Previews().empty());
    Preview* again = renderer->Add("again", kStage, kCar, {}, onLoaded);
    EXPECT_EQ(again->Texture(), first) << "the pooled texture is reused";
    renderer->Clear();
    EXPECT_TRUE(renderer->Previews().empty());
    Preview* fresh = renderer->Add("fresh", kStage, kCar, {}, onLoaded);
    EXPECT_NE(fresh->Texture(), first) << "the emptied pool makes a new texture";
}

TEST_F(PreviewRendererTest, AFramePutsThePreviewTextureOnItsOwnMaterialCopy) {
    // A tinted material without a texture, so both the new texture and the reset to white show up
    // on the copy.
    auto material = RenderTesting::MakeMaterial(Engine::Color(0.2f, 0.3f, 0.4f, 0.5f), "Unlit/Texture");
    Engine::MeshRenderer* quad = RenderTesting::AddDrawable("Frame", RenderTesting::MakeQuad(0, 0, 1, 1), material);
    auto* frame = quad->gameObject()->AddComponent<PreviewFrame>();
    EXPECT_THROW(frame->SetTexture(nullptr), Tamsel::ArgumentNullException) << "no renderer yet";
    frame->SetRenderer(quad);
    // Set before Initialize, which then gives the quad its own material copy.
    frame->SetIsManagingMaterial(true);
    Preview* car = renderer->Add("car", kStage, kCar, {}, onLoaded);
    // No LoadAll is needed, because the frame only uses the texture that exists since Add.
    frame->Initialize(*car);
    ASSERT_NE(frame->Material(), nullptr);
    EXPECT_NE(frame->Material(), material) << "a copy";
    EXPECT_EQ(quad->sharedMaterial(), frame->Material());
    EXPECT_EQ(frame->Material()->mainTexture(), car->Texture());
    EXPECT_EQ(frame->Material()->color(), Engine::Color::white);
    EXPECT_EQ(material->mainTexture(), nullptr) << "the shared material is untouched";
}

}  // namespace
