// The full-screen effect chain of a view: operations in order over
// temporaries given back once consumed, completion callbacks, the enabled
// state by what is registered and by the tier, the render handler's texture
// sizes and split-screen choice, and the multiply pass on real pixels.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/rendering/CameraRenderHandler.h"
#include "game/rendering/MultiplyPostProcess.h"
#include "game/rendering/PostProcessCamera.h"
#include "game/rendering/RenderingTypes.h"
#include "game/rendering/TierManager.h"
#include "tests/engine/render/RenderTestUtil.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::RenderTexture;
using Tamsel::Racing::CameraRenderHandler;
using Tamsel::Racing::Rendering::PostProcess::MultiplyPostProcess;
using Tamsel::Racing::Rendering::PostProcess::PostProcessCamera;
using Tamsel::Racing::Tiers::TierManager;

// A view with a camera and an effect chain on the same object. The tests either call OnRenderImage
// with textures of their own, to watch the order and the ownership, or render the camera and read
// back the pixels.
class PostProcessTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterRenderingTypes();
        // Turns the tier's setting on explicitly, since the chain stays off without it. TearDown
        // passes nullopt, as the override is static and would reach later tests.
        TierManager::SetHighlightEffectOn(true);
        Engine::GameObject* view = Engine::GameObject::Create("BuilderView");
        camera = view->AddComponent<Engine::Camera>();
        chain = view->AddComponent<PostProcessCamera>();
        chain->SetCamera(camera);
    }
    void TearDown() override {
        TierManager::SetHighlightEffectOn(std::nullopt);
        EngineTest::TearDown();
    }

    /// A source image as the engine hands it over: a temporary filled with one colour.
    static std::shared_ptr<RenderTexture> Source(Engine::Color colour) {
        // The caller owns this temporary and has to give it back with ReleaseTemporary, or it
        // stays counted as in use.
        auto source = RenderTexture::GetTemporary(8, 4, 24);
        source->Clear(true, true, colour);
        return source;
    }

    Engine::Camera* camera = nullptr;
    PostProcessCamera* chain = nullptr;
};

// The pointers serve only for comparing identities, because the chain has given its temporaries
// back by the time they are checked. The name is copied during the call for the same reason.
struct Call {
    RenderTexture* source;
    RenderTexture* destination;
    std::string destinationName;
};

TEST_F(PostProcessTest, OperationsRunInOrderAndEveryTemporaryGoesBack) {
    std::vector<Call> calls;
    // Copies its input to the texture it was offered and returns that one. The returned texture is
    // what the chain passes on, so without the copy the next operation would get an image nobody
    // had drawn.
    auto record = [&calls](Engine::Camera*, RenderTexture* src, RenderTexture* dst) {
        calls.push_back({src, dst, dst->name()});
        Engine::Graphics::Blit(src, dst);
        return dst;
    };
    // The addresses of these integers identify the operations. The function is the same for both,
    // so only the key tells them apart.
    int keyA = 0, keyB = 0;
    chain->AddOnRenderImageAction(PostProcessCamera::RenderImageOperation(&keyA, record));
    chain->AddOnRenderImageAction(PostProcessCamera::RenderImageOperation(&keyB, record));
    // A is registered already, so the chain becomes B, then A, and not A, B, A.
    chain->AddOnRenderImageAction(PostProcessCamera::RenderImageOperation(&keyA, record));
    ASSERT_EQ(chain->OperationCount(), 2) << "an operation added again moves to the end, once";
    EXPECT_TRUE(chain->enabled());

    auto source = Source(Engine::Color::red);
    // Counted after the source has been taken, so the source is part of the figure and only
    // temporaries of the chain could change it.
    const int inUse = RenderTexture::TemporaryInUseCount();
    RenderTexture destination(8, 4, 0);
    chain->OnRenderImage(source.get(), &destination);

    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].source, source.get());
    EXPECT_EQ(calls[1].source, calls[0].destination) << "each operation consumes the previous result";
    EXPECT_EQ(calls[0].destinationName, "PostProcess_8x4_BuilderView_0");
    // Even the last operation writes to a numbered temporary and not to the caller's texture. The
    // chain copies the result over afterwards, which the pixel check on the destination confirms.
    EXPECT_EQ(calls[1].destinationName, "PostProcess_8x4_BuilderView_1");
    EXPECT_TRUE(RenderTesting::SameColor(RenderTesting::PixelAt(destination, 3, 2), Engine::Color32(255, 0, 0, 255)));
    EXPECT_EQ(RenderTexture::TemporaryInUseCount(), inUse) << "no temporary of the chain is left taken";
    EXPECT_TRUE(source->IsCreated()) << "the camera's own image is never given back";
    RenderTexture::ReleaseTemporary(source);
}

TEST_F(PostProcessTest, AnOperationAnsweringWithAnotherTextureDoesNotKeepItsTemporary) {
    RenderTexture own(8, 4, 0);
    int key = 0;
    // The operation ignores the temporary it was offered and answers with a texture owned by the
    // test. The chain has to release the unused temporary and must not treat the answer as one of
    // its own.
    chain->AddOnRenderImageAction(PostProcessCamera::RenderImageOperation(
        &key, [&own](Engine::Camera*, RenderTexture*, RenderTexture*) { return &own; }));
    auto source = Source(Engine::Color::blue);
    const int inUse = RenderTexture::TemporaryInUseCount();
    RenderTexture destination(8, 4, 0);
    chain->OnRenderImage(source.get(), &destination);
    EXPECT_EQ(RenderTexture::TemporaryInUseCount(), inUse);
    RenderTexture::ReleaseTemporary(source);
}

TEST_F(PostProcessTest, CompletionCallbacksGetTheFinishedImageOnceAndKeepTheChainOn) {
    struct Case {
        const char* name;
        bool toScreen;
    };
    for (const Case& c : {Case{"to a texture", false}, Case{"to the screen", true}}) {
        SCOPED_TRACE(c.name);
        std::vector<RenderTexture*> finished;
        int key = 0;
        chain->AddOnRenderPostProcessCompleted(PostProcessCamera::CompletedCallback(
            &key, [&finished](RenderTexture* image) { finished.push_back(image); }));
        EXPECT_TRUE(chain->enabled()) << "a waiting callback alone enables the chain";
        auto source = Source(Engine::Color::green);
        RenderTexture destination(8, 4, 0);
        // A null destination stands for the screen.
        RenderTexture* target = c.toScreen ? nullptr : &destination;
        chain->OnRenderImage(source.get(), target);
        // The second image finds no callback left, which shows that the first call removed it.
        chain->OnRenderImage(source.get(), target);
        ASSERT_EQ(finished.size(), 1u) << "called once, then dropped";
        // With the screen as target there is no destination texture to hand over, and no operation
        // has produced one, so the callback receives the source itself.
        EXPECT_EQ(finished[0], c.toScreen ? source.get() : &destination);
        if (!c.toScreen) {
            EXPECT_TRUE(
                RenderTesting::SameColor(RenderTesting::PixelAt(destination, 0, 0), Engine::Color32(0, 255, 0, 255)));
        }
        RenderTexture::ReleaseTemporary(source);
    }

    // The last operation removed while a callback waits: still on.
    int op = 0, callbackKey = 0;
    // Kept in a variable because removing it later needs the same key that it was added with.
    const PostProcessCamera::RenderImageOperation operation(
        &op, [](Engine::Camera*, RenderTexture*, RenderTexture* dst) { return dst; });
    const PostProcessCamera::CompletedCallback callback(&callbackKey, [](RenderTexture*) {});
    chain->AddOnRenderImageAction(operation);
    chain->AddOnRenderPostProcessCompleted(callback);
    chain->RemoveOnRenderImageAction(operation);
    EXPECT_TRUE(chain->enabled());
    chain->RemoveOnRenderPostProcessCompleted(callback);
    EXPECT_FALSE(chain->enabled()) << "nothing registered: off";
}

TEST_F(PostProcessTest, ATierWithoutPostProcessingKeepsTheChainOffAndTheViewUntouched) {
    // Switched off before the operation is added, so registering it has to consult the tier and
    // must not enable the chain.
    TierManager::SetHighlightEffectOn(false);
    auto* multiply = Engine::GameObject::Create("Fade")->AddComponent<MultiplyPostProcess>();
    multiply->SetMaterial(std::make_shared<Engine::Material>(MultiplyPostProcess::SHADER_NAME));
    chain->AddOnRenderImageAction(multiply->RenderImageAction());
    EXPECT_FALSE(chain->enabled());

    // Rendered for real: the camera's picture stays as it was drawn.
    camera->targetTexture = std::make_shared<RenderTexture>(8, 8, 24);
    camera->clearFlags = Engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    camera->Render();
    EXPECT_TRUE(RenderTesting::SameColor(RenderTesting::PixelAt(*camera->targetTexture, 4, 4),
                                         Engine::Color32(255, 255, 255, 255)));
}

TEST_F(PostProcessTest, AMultiplyRatioOfAHalfHalvesEveryChannelOfTheRenderedImage) {
    auto* multiply = Engine::GameObject::Create("Fade")->AddComponent<MultiplyPostProcess>();
    multiply->SetMaterial(std::make_shared<Engine::Material>(MultiplyPostProcess::SHADER_NAME));
    multiply->SetCamera(chain);
    // Starting the effect registers its operation with the chain and begins the fade from a ratio
    // of 1, which leaves the picture as it is.
    multiply->StartEffect();
    EXPECT_TRUE(chain->HasOperation(multiply->RenderImageAction()));
    EXPECT_FLOAT_EQ(multiply->MultiplyRatio(), 1.0f);
    multiply->SetMultiplyRatio(0.5f);

    camera->targetTexture = std::make_shared<RenderTexture>(8, 8, 24);
    camera->clearFlags = Engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Engine::Color(1.0f, 0.6f, 0.2f, 1.0f);
    camera->Render();
    // Each channel is halved and rounded to a byte: 1.0 becomes 127.5 and so 128, 0.6 becomes 76.5
    // and so 77, 0.2 becomes 25.5 and so 26. Alpha is halved like the colours.
    EXPECT_TRUE(RenderTesting::SameColor(RenderTesting::PixelAt(*camera->targetTexture, 4, 4),
                                         Engine::Color32(128, 77, 26, 128)));

    // The fade ends after 0.3 s of the stage's time and leaves the chain.
    Engine::Tweening::Tweens::ManualUpdate(0.31f, 0.31f);
    // A single update of 0.31 s carries the fade past its end. The ratio goes to 0 in spite of the
    // 0.5 set by hand, and with its operation gone the chain has nothing left to run.
    EXPECT_FLOAT_EQ(multiply->MultiplyRatio(), 0.0f);
    EXPECT_FALSE(chain->HasOperation(multiply->RenderImageAction()));
    EXPECT_FALSE(chain->enabled());
}

TEST_F(PostProcessTest, RenderHandlerTexturesAreScreenSizedPowersOfTwoPerView) {
    Tamsel::Cameras::CameraManager::Init();
    Engine::Camera* ui = Tamsel::Cameras::CameraManager::Instance()->GUICamera();
    ASSERT_NE(ui, nullptr);
    ui->orthographic = true;
    // Half the height of the view, so the screen counts as 1080 high and 1080 x 16 / 9 = 1920
    // wide.
    ui->orthographicSize = 540.0f;
    ui->setAspect(16.0f / 9.0f);

    auto* handler = Engine::GameObject::Create("HighlightCamera")->AddComponent<CameraRenderHandler>();
    auto* renderCamera = handler->gameObject()->AddComponent<Engine::Camera>();
    handler->SetCamera(renderCamera);
    handler->SetTextureID("_HighlightTexture");
    handler->Initialize();
    ASSERT_EQ(handler->RenderTextures().size(), 1u);
    // Each side goes to the nearest power of two, up or down: 1920 is 128 away from 2048, and 1080
    // is 56 away from 1024.
    EXPECT_EQ(handler->RenderTextures()[0]->width(), 2048);
    EXPECT_EQ(handler->RenderTextures()[0]->height(), 1024);
    EXPECT_EQ(handler->RenderTextures()[0]->name(), "_HighlightTexture0");
    EXPECT_FALSE(renderCamera->enabled()) << "the render camera renders only when told";
    EXPECT_EQ(renderCamera->targetTexture, handler->RenderTextures()[0]);
    EXPECT_EQ(Engine::Shader::GetGlobalTexture("_HighlightTexture"), handler->RenderTextures()[0]);

    Engine::Camera right;
    // The right half of a split screen. Its place on the screen decides which texture it is given
    // once there is one for each view.
    right.rect = {0.5f, 0.0f, 0.5f, 1.0f};
    EXPECT_EQ(handler->GetRenderTexture(&right), handler->RenderTextures()[0]) << "one texture serves every view";
    handler->SetResolution(CameraRenderHandler::eRenderResolution::HALF_RES);
    // The first argument is the number of views and the second forces new textures. The views
    // share the width only, so the height is divided by the half resolution alone.
    handler->CreateRenderTexture(2, true);
    ASSERT_EQ(handler->RenderTextures().size(), 2u);
    EXPECT_EQ(handler->RenderTextures()[0]->width(), 512) << "1920 / (2 x 2) = 480, nearest 512";
    EXPECT_EQ(handler->RenderTextures()[0]->height(), 512) << "1080 / 2 = 540, nearest 512";
    EXPECT_EQ(handler->GetRenderTexture(&right), handler->RenderTextures()[1]);
    handler->CreateRenderTexture(1, false);
    EXPECT_EQ(handler->RenderTextures().size(), 2u) << "made at initialisation: only a forced call replaces them";

    // The clean-up lets go of the camera as well as the textures, so the handler has to be given a
    // camera again before further use.
    handler->CleanUp();
    EXPECT_TRUE(handler->RenderTextures().empty());
    EXPECT_EQ(handler->Camera(), nullptr);
}

}  // namespace
