// The builder's selection outline: the layer moves of a highlight (restored
// before the next set, a destroyed renderer skipped, nothing on a tier
// without the outline), the layer operations on lists, the default colours,
// and the outline on real pixels beside a highlighted piece.
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "framework/core/Exceptions.h"
#include "game/rendering/Highlight.h"
#include "game/rendering/HighlightEffect.h"
#include "game/rendering/IVehicleHighlightTarget.h"
#include "game/rendering/PostProcessCamera.h"
#include "game/rendering/RenderingTypes.h"
#include "game/rendering/SceneNodeUtility.h"
#include "game/rendering/TierManager.h"
#include "tests/engine/render/RenderTestUtil.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Color;
using Engine::Color32;
using Tamsel::Racing::Rendering::Highlights::Highlight;
using Tamsel::Racing::Rendering::Highlights::HighlightEffect;
using Tamsel::Racing::Rendering::Highlights::HighlightRenderHandler;
using Tamsel::Racing::Rendering::Highlights::SceneNodeUtility;
using Tamsel::Racing::Rendering::PostProcess::PostProcessCamera;
using Tamsel::Racing::Tiers::TierManager;

// A highlight moves renderers to a named layer and remembers where they came from, and an effect
// draws an outline around whatever is on that layer. The tests check the layer moves first, then
// the list helpers and the colours, and finally the whole path: the highlight camera's handler
// feeds the effect, whose action runs in the view camera's chain of image steps. Layer names and
// the switch for the effect are global, so the fixture sets them before each test and undoes them
// afterwards.
constexpr int kHighlightsLayer = 12;

// Gives every test the named layer and a forced-on outline, and clears both again so that no later
// test inherits them.
class HighlightTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterRenderingTypes();
        // Has to come before a Highlight is constructed, as that looks its layer up by name.
        Engine::LayerMask::SetLayerName(kHighlightsLayer, "Highlights");
        // Forces the outline on, so that the tests don't depend on the tier of the machine; the
        // empty optional in TearDown withdraws the forced value.
        TierManager::SetHighlightEffectOn(true);
    }
    void TearDown() override {
        TierManager::SetHighlightEffectOn(std::nullopt);
        Engine::LayerMask::ResetNames();
        EngineTest::TearDown();
    }

    // A white square with sides of 0.5 units around the origin, placed on the given layer.
    static Engine::MeshRenderer* Piece(const char* name, int layer) {
        return RenderTesting::AddDrawable(name, RenderTesting::MakeQuad(-0.25f, -0.25f, 0.25f, 0.25f),
                                          RenderTesting::MakeMaterial(Color::white), layer);
    }
};

TEST_F(HighlightTest, EachSetRestoresTheLayersOfTheOneBefore) {
    Highlight highlight("Highlights");
    ASSERT_EQ(highlight.Layer(), kHighlightsLayer);
    // The three pieces start on different layers, so a restore to a wrong or shared layer would be
    // seen.
    Engine::MeshRenderer* a1 = Piece("A1", 3);
    Engine::MeshRenderer* a2 = Piece("A2", 4);
    Engine::MeshRenderer* b = Piece("B", 5);
    const std::vector<Engine::Renderer*> listA{a1, a2};
    const std::vector<Engine::Renderer*> listB{b};

    highlight.SetTargets(&listA);
    EXPECT_EQ(a1->gameObject()->layer(), kHighlightsLayer);
    EXPECT_EQ(a2->gameObject()->layer(), kHighlightsLayer);
    // Destroyed while it is highlighted: the next SetTargets still has a layer on record for it
    // and must not touch the object.
    Engine::Object::DestroyImmediate(a2->gameObject());
    // The second list is highlighted like the first, and either may be null. Passing null for
    // both, as below, restores the old set and highlights nothing.
    highlight.SetTargets(nullptr, &listB);
    EXPECT_EQ(a1->gameObject()->layer(), 3) << "A is back before B moves; the destroyed renderer is skipped";
    EXPECT_EQ(b->gameObject()->layer(), kHighlightsLayer);
    highlight.SetTargets(nullptr);
    EXPECT_EQ(b->gameObject()->layer(), 5) << "no renderers: no highlight";
    EXPECT_EQ(highlight.HighlightedCount(), 0);

    TierManager::SetHighlightEffectOn(false);
    highlight.SetTargets(&listB);
    EXPECT_EQ(b->gameObject()->layer(), 5) << "a tier without the outline moves no layer";
}

TEST_F(HighlightTest, LayerListsSkipMissingElementsAndRefuseUnequalLengths) {
    Engine::MeshRenderer* a = Piece("A", 2);
    Engine::MeshRenderer* b = Piece("B", 7);
    // The gap in the middle shows that positions are kept: it reads as layer 0, so the layers
    // still line up with their elements.
    const std::vector<Engine::Component*> elements{a, nullptr, b};
    // The old entry must disappear, as the output is replaced and not appended to.
    std::vector<int> layers{99};
    SceneNodeUtility::GetLayers(&elements, layers);
    EXPECT_EQ(layers, (std::vector<int>{2, 0, 7}));

    const std::vector<int> shorter{1, 1};
    // Two layers for three elements. The lengths are compared before the first write, so a refused
    // call leaves no element half changed.
    EXPECT_THROW(SceneNodeUtility::SetLayers(&elements, &shorter), Tamsel::ArgumentOutOfRangeException);
    EXPECT_EQ(a->gameObject()->layer(), 2) << "nothing changed";
    EXPECT_THROW(SceneNodeUtility::SetLayers(nullptr, &shorter), Tamsel::ArgumentNullException);
    EXPECT_THROW(SceneNodeUtility::GetLayers(nullptr, layers), Tamsel::ArgumentNullException);
    const std::vector<int> three{4, 5, 6};
    // The 5 belongs to the missing element and is passed over, so b gets 6 and not 5.
    SceneNodeUtility::SetLayers(&elements, &three);
    EXPECT_EQ(a->gameObject()->layer(), 4);
    EXPECT_EQ(b->gameObject()->layer(), 6);

    // A node and every descendant.
    b->transform()->SetParent(a->transform());
    SceneNodeUtility::SetLayer(a->gameObject(), 9);
    EXPECT_EQ(b->gameObject()->layer(), 9);
}

// An empty component that carries the vehicle interface. Implementing it is what makes
// GetDefaultColor treat an object as a car.
class TestCar : public Engine::Behaviour, public Tamsel::Racing::IVehicleHighlightTarget {};

TEST_F(HighlightTest, TheDefaultColourIsTheCarsForACarAndTheInvalidOneOnRequest) {
    auto* effect = Engine::GameObject::Create("Outline")->AddComponent<HighlightEffect>();
    auto material = std::make_shared<Engine::Material>(HighlightEffect::SHADER_NAME);
    effect->SetMaterial(material);
    effect->SetColours(Color::white, Color::red);
    Engine::GameObject* piece = Engine::GameObject::Create("Piece");
    Engine::GameObject* car = Engine::GameObject::Create("Car");
    car->AddComponent<TestCar>();
    EXPECT_EQ(effect->GetDefaultColor(nullptr), Color::white);
    EXPECT_EQ(effect->GetDefaultColor(piece->transform()), Color::white);
    // Cars get a fixed green, whatever default was given to SetColours; a missing target or any
    // other object gets the configured white.
    EXPECT_EQ(effect->GetDefaultColor(car->transform()), Color(0.0f, 1.0f, 0.0f, 1.0f));
    effect->SetToInvalidColour();
    // The effect writes into the material it was given, so the test can read the change through
    // its own pointer.
    EXPECT_EQ(material->color(), Color::red);
    effect->SetToDefaultColour(car->transform());
    EXPECT_EQ(material->color(), Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_THROW(HighlightEffect::InitializeHighlightCamera(nullptr, nullptr), Tamsel::ArgumentNullException);
}

TEST_F(HighlightTest, AHighlightedPieceIsOutlinedInTheRenderedImageAndNothingFarOff) {
    // Screen and render target are both 64 x 64, so the pixel positions below can be used
    // directly.
    Engine::Screen::SetResolution(64, 64);
    Engine::Camera* view = RenderTesting::MakeCamera(true, std::make_shared<Engine::RenderTexture>(64, 64, 24));
    auto* chain = view->gameObject()->AddComponent<PostProcessCamera>();
    chain->SetCamera(view);

    Engine::GameObject* handlerObject = Engine::GameObject::Create("HighlightCamera");
    auto* handler = handlerObject->AddComponent<HighlightRenderHandler>();
    auto* highlightCamera = handlerObject->AddComponent<Engine::Camera>();
    highlightCamera->orthographic = true;
    // Half the view height is 1, so 2 units cover 64 pixels. The highlight camera has to frame the
    // scene as the view does, or the outline would be shifted against the piece.
    highlightCamera->orthographicSize = 1.0f;
    handler->SetCamera(highlightCamera);
    // The handler isn't to render by itself on updates; the call to Render on the view sets
    // everything off.
    handler->SetRenderOnUpdate(false);

    auto* effect = Engine::GameObject::Create("Outline")->AddComponent<HighlightEffect>();
    effect->SetCameraRenderHandler(handler);
    auto material = std::make_shared<Engine::Material>(HighlightEffect::SHADER_NAME);
    effect->SetMaterial(material);
    effect->SetColours(Color::magenta, Color::red);
    // Called after the handler, the material and the colours have been handed over.
    effect->Initalize();
    effect->SetToDefaultColour(nullptr);
    chain->AddOnRenderImageAction(effect->RenderImageAction());

    // The piece spans pixels 24..39 of the 64-pixel view.
    Engine::MeshRenderer* piece = Piece("Piece", 0);
    Highlight highlight("Highlights");
    const std::vector<Engine::Renderer*> targets{piece};
    highlight.SetTargets(&targets);
    view->Render();

    Engine::RenderTexture& image = *view->targetTexture;
    // The scale grows as the screen shrinks: 1024 / 64 = 16, times 20 gives 320.
    EXPECT_EQ(material->GetFloat("_Scale"), 1024.0f / 64.0f * 20.0f);
    EXPECT_TRUE(RenderTesting::SameColor(RenderTesting::PixelAt(image, 32, 32), Color32(255, 255, 255, 255)))
        << "the piece itself";
    // The piece ends at pixels 24 and 39, so 22 and 41 lie two pixels outside it, once on each of
    // the four sides.
    for (const auto& [x, y] : {std::pair{41, 32}, std::pair{22, 32}, std::pair{32, 41}, std::pair{32, 22}})
        EXPECT_TRUE(RenderTesting::SameColor(RenderTesting::PixelAt(image, x, y), Color32(255, 0, 255, 255)))
            << "beside the piece at " << x << ", " << y;
    // Pixel 50 is 11 away from the edge at 39 and must stay black, which limits how wide the
    // outline may be.
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{50, 32}, std::pair{32, 58}})
        EXPECT_TRUE(RenderTesting::SameColor(RenderTesting::PixelAt(image, x, y), Color32(0, 0, 0, 255)))
            << "far off at " << x << ", " << y;

    // Without the highlight the same view has no outline.
    highlight.SetTargets(nullptr);
    // The target still holds the outlined image, so the view has to be drawn again before the
    // pixel is read.
    view->Render();
    EXPECT_TRUE(RenderTesting::SameColor(RenderTesting::PixelAt(image, 41, 32), Color32(0, 0, 0, 255)));
    effect->CleanUp();
}

}  // namespace
