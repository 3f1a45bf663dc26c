// The sandbox's presentation components: the bounce every five seconds with
// its shine, the aspect-ratio layout's ranges in thousandths, and the
// note left on a scene object.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/stadium/sandbox/SandboxTypes.h"
#include "game/stadium/sandbox/presentation/BounceFXTweener.h"
#include "game/stadium/sandbox/presentation/CommentScript.h"
#include "game/stadium/sandbox/presentation/SelectableStoreAspectRatioTransform.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using KOVA::UI::BounceFXTweener;
using KOVA::Utilities::CommentScript;
using KOVA::Utilities::SelectableStoreAspectRatioTransform;

// Registers the sandbox types on top of the engine fixture, so the tests can add these components
// and build one from a document by its type name. The tests share no objects; they create their
// own and step time with Frame and Frames.
class SandboxPresentationTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        KOVA::RegisterSandboxTypes();
    }
};

// The frame counts assume 60 frames a second: five seconds are 300 frames, so 299 frames show no
// bounce and one more starts it.
TEST_F(SandboxPresentationTest, EveryFiveSecondsTheActiveObjectsBounceDownUpAndBackWithTheShineAfter) {
    GameObject* active = GameObject::Create("Star");
    GameObject* inactive = GameObject::Create("Hidden");
    inactive->SetActive(false);
    auto* shineRenderer = GameObject::Create("Shine")->AddComponent<Engine::MeshRenderer>();
    shineRenderer->setSharedMaterial(std::make_shared<Engine::Material>("Unlit/Color"));
    auto* bounce = GameObject::Create("Bounce")->AddComponent<BounceFXTweener>();
    // The null entry stands for an empty slot in the list. It has to be passed over without
    // upsetting the bounce of the active object.
    bounce->ToBounce() = {active, inactive, nullptr};
    bounce->SetRendererToShine(shineRenderer);
    bounce->SetDoShineFX(true);
    // The first value is expected as soon as the bounce starts, the second once the shine has run.
    bounce->SetShineValues(-1.0f, 2.0f, 1.0f);

    Frames(299);
    EXPECT_FALSE(bounce->BounceSequence().IsActive()) << "no bounce before five seconds";
    EXPECT_EQ(active->transform()->localScale(), Vector3::one);
    Frame();
    ASSERT_TRUE(bounce->BounceSequence().IsActive());
    // Taken while the sequence is active and kept by reference, so the later check reads the same
    // material object.
    Engine::Material& shine = *shineRenderer->material();
    EXPECT_FLOAT_EQ(shine.GetFloat(BounceFXTweener::ShineLocationShaderKey), -1.0f);

    float smallest = 1.0f;
    float largest = 1.0f;
    // 0.75 s are 45 frames, and the 46th makes sure the end has been passed. Smallest and largest
    // both start at the resting scale of 1, so they record the dip and the overshoot separately.
    // The tolerance of 0.02 is there because frames sample the curve only at steps.
    for (int i = 0; i < 46; ++i) {
        Frame();
        smallest = std::min(smallest, active->transform()->localScale().x);
        largest = std::max(largest, active->transform()->localScale().x);
    }
    EXPECT_NEAR(smallest, 0.8f, 0.02f);
    EXPECT_NEAR(largest, 1.1f, 0.02f);
    EXPECT_EQ(active->transform()->localScale(), Vector3::one) << "back after 0.75 s";
    EXPECT_FALSE(bounce->BounceSequence().IsActive());
    EXPECT_EQ(inactive->transform()->localScale(), Vector3::one) << "an inactive object is left out";

    // These frames start one frame past the 45 of the bounce, which leaves the shine a second to
    // reach its end value.
    Frames(60);
    EXPECT_NEAR(shine.GetFloat(BounceFXTweener::ShineLocationShaderKey), 2.0f, 1e-3f) << "the shine after the bounce";
    // 46 + 60 + 200 frames make 306 since the bounce began, just past the next 300. The interval
    // therefore runs from the start of a bounce; counted from its end, the next would come only
    // after about 345.
    Frames(200);
    EXPECT_TRUE(bounce->BounceSequence().IsActive()) << "five seconds after the last one";
}

TEST_F(SandboxPresentationTest, WithoutAShineRendererTheObjectsStillBounce) {
    GameObject* active = GameObject::Create("Star");
    auto* bounce = GameObject::Create("Bounce")->AddComponent<BounceFXTweener>();
    bounce->ToBounce() = {active};
    bounce->SetDoShineFX(true);
    // The bounce starts at frame 300, so frame 320 is a third of a second into it, while the
    // object is still smaller than its resting size.
    Frames(320);
    EXPECT_TRUE(bounce->BounceSequence().IsActive());
    EXPECT_LT(active->transform()->localScale().x, 1.0f);
    // Destroyed in the middle of a bounce. The 60 frames that follow outlast the remaining 25 or
    // so, and the test expects them to run through without the component.
    Engine::Object::DestroyImmediate(bounce->gameObject());
    Frames(60);
}

TEST_F(SandboxPresentationTest, TheLayoutAppliesTheRangesHoldingTheCeilingOfTheAspectInThousandths) {
    // The camera manager has to be set up before its instance can be asked for the GUI camera.
    Tamsel::Cameras::CameraManager::Init();
    Engine::Camera* camera = Tamsel::Cameras::CameraManager::Instance()->GUICamera();
    ASSERT_NE(camera, nullptr);

    struct Case {
        float aspect;
        int thousandths;
        float scale;  // 1: no transformer applies
        bool moved;   // the first transformer (4:3 to 16:9) repositions
    };
    // 4:3 up to 16:9 (1333 to 1777) scales to 2; 3:2 up to 2:1 (1500 to 2000), later in the list, to 3.
    const Case cases[] = {{1.25f, 1250, 1.0f, false}, {1.333f, 1333, 2.0f, true},        {1.3333f, 1334, 2.0f, true},
                          {1.5f, 1500, 3.0f, true},   {16.0f / 9.0f, 1778, 3.0f, false}, {2.0f, 2000, 1.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aspect);
        // The aspect is set before the holder is activated, because the expected result is checked
        // right after activation with no frame in between.
        camera->setAspect(c.aspect);
        GameObject* root = GameObject::Create("Root");
        GameObject* holder = GameObject::Create("Layout");
        // The holder stays inactive until its transformers are filled in, so that activation finds
        // the complete list.
        holder->SetActive(false);
        auto* layout = holder->AddComponent<SelectableStoreAspectRatioTransform>();
        SelectableStoreAspectRatioTransform::sTransformable wide{{root->transform()}, true, {2, 2, 2}, true, {0, 1, 0}};
        SelectableStoreAspectRatioTransform::sTransformable wider = wide;
        wider.m_Scale = {3, 3, 3};
        wider.m_Reposition = false;
        layout->Transformers() = {{{4, 3}, {16, 9}, {wide}}, {{3, 2}, {2, 1}, {wider}}};
        holder->SetActive(true);
        // The ratio is rounded up: 1.3333 gives 1333.3 and so 1334, and 16:9 gives 1777.8 and so
        // 1778. That is above the first range's end of 1777, so an exact 16:9 gets only the second
        // transformer.
        EXPECT_EQ(layout->PreviousAspectRatio(), c.thousandths);
        // The lower end belongs to a range (1333 scales to 2), the upper end does not (2000 leaves
        // the scale at 1). Where both ranges hold, as at 1500, the later scale of 3 wins while the
        // first transformer's position stays.
        EXPECT_EQ(root->transform()->localScale(), Vector3::one * c.scale);
        EXPECT_EQ(root->transform()->localPosition().y, c.moved ? 1.0f : 0.0f);
    }
}

// A note on a scene object: read from the scene's document, taken along by a
// copy and written back as it was read.
TEST_F(SandboxPresentationTest, ANoteOnASceneObjectIsReadCopiedAndWrittenBack) {
    const std::string text = "The gate opens when its state begins; the mover follows the bent path.";
    const auto document = nlohmann::json::parse(R"({"name": "Arena", "components": [
        {"type": "KOVA.Utilities.CommentScript", "fields": {"m_Comment": ")" +
                                                text + R"("}}]})");
    std::vector<Engine::ContentIssue> issues;
    std::unique_ptr<GameObject> root = Engine::Content::BuildTemplate(document, "Arena", &issues);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(issues.empty());
    const auto* note = root->GetComponent<CommentScript>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Comment(), text);

    GameObject* copy = Engine::Instantiate(root.get());
    ASSERT_NE(copy->GetComponent<CommentScript>(), nullptr);
    EXPECT_EQ(copy->GetComponent<CommentScript>()->Comment(), text);

    // Written from the copy rather than from the template, so a note lost while copying would show
    // up here too.
    const nlohmann::json written = Engine::Content::WriteTemplate(*copy);
    const auto& components = written.at("components");
    // Searched by type, so the check does not depend on the component's place in the list. The
    // default of an empty string keeps an entry without a type from throwing.
    const auto found = std::find_if(components.begin(), components.end(), [](const nlohmann::json& component) {
        return component.value("type", "") == "KOVA.Utilities.CommentScript";
    });
    ASSERT_NE(found, components.end());
    EXPECT_EQ(found->at("fields").at("m_Comment"), text);
}

}  // namespace
