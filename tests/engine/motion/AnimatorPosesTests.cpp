// Poses held by an animator's float parameters: a lean clip keyed from -1 to 1
// follows its parameter, set in the frame's update, in the same frame.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Mathf.h"
#include "engine/motion/AnimatorPoses.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Engine;

// Sets the animator's lean in its update, as a game updater does before the animators advance.
struct LeanSetter : Behaviour {
    float lean = 0.0f;
    void Update() override { GetComponent<Animator>()->SetFloat("Lean", lean); }
};

// Body builds the object under test and leaves the roof and the setter in members, so a test sets
// a lean, runs a frame and reads the roof.
class AnimatorPosesTest : public EngineTesting::EngineTest {
protected:
    /// A body with a "Roof" child, an animator with the float "Lean" and a pose of `clip` on "Lean".
    AnimatorPoses* Body(std::shared_ptr<AnimationClip> clip, const char* parameter = "Lean") {
        // The state "Drive" names no motion, so movement of the roof comes from the pose and not
        // from the state machine.
        auto controller = AnimatorController::FromJson(nlohmann::json::parse(R"({
            "name": "Body", "parameters": [ { "name": "Lean", "type": "Float" } ],
            "layers": [ { "name": "Base Layer", "stateMachine": { "defaultState": "Drive",
                          "states": [ { "name": "Drive" } ] } } ] })"),
                                                       "test");
        GameObject* body = GameObject::Create("Body");
        m_Roof = GameObject::Create("Roof")->transform();
        m_Roof->SetParent(body->transform(), false);
        // The height of 1.2 is a marker value: no curve writes y, so a change there would mean
        // that a pose touched more than its channels.
        m_Roof->setLocalPosition({0, 1.2f, 0});
        body->AddComponent<Animator>()->setRuntimeAnimatorController(controller);
        m_Setter = body->AddComponent<LeanSetter>();
        auto* poses = body->AddComponent<AnimatorPoses>();
        // One clip and one parameter name, which together make the pose.
        poses->setClips({std::move(clip)});
        poses->setParameters({parameter});
        return poses;
    }
    // The clip's time axis is the parameter's value, hence the key at -1. A lean of 1 reads x 0.2
    // and a roll of -14 degrees; a lean of 0 reads 0 for both.
    static std::shared_ptr<AnimationClip> LeanClip() {
        auto clip = std::make_shared<AnimationClip>("Lean");
        AnimationCurve x;
        x.AddKey(-1.0f, -0.2f);
        x.AddKey(0.0f, 0.0f);
        x.AddKey(1.0f, 0.2f);
        clip->SetCurve("Roof", "Transform", "localPosition.x", x);
        clip->SetCurve("Roof", "Transform", "localEulerAngles.z", AnimationCurve::Linear(-1.0f, 14.0f, 1.0f, -14.0f));
        return clip;
    }

    Transform* m_Roof = nullptr;
    LeanSetter* m_Setter = nullptr;
};

TEST_F(AnimatorPosesTest, TheClipFollowsItsParameterInTheFrameTheParameterIsSet) {
    Body(LeanClip());
    Frame();
    EXPECT_NEAR(m_Roof->localPosition().x, 0.0f, 1e-5f) << "straight at a lean of 0";
    struct Case {
        float lean, x, roll;
    };
    // The last case lies beyond the final key at 1 and expects the same pose as a lean of 1, so
    // the parameter is held at the clip's end.
    for (const Case c : {Case{1.0f, 0.2f, -14.0f}, Case{-1.0f, -0.2f, 14.0f}, Case{3.0f, 0.2f, -14.0f}}) {
        m_Setter->lean = c.lean;
        Frame();
        EXPECT_NEAR(m_Roof->localPosition().x, c.x, 1e-4f) << "lean " << c.lean;
        // Euler angles may come back as 346 instead of -14, so the difference is taken around the
        // circle.
        EXPECT_NEAR(Mathf::DeltaAngle(m_Roof->localEulerAngles().z, c.roll), 0.0f, 1e-2f) << "lean " << c.lean;
        EXPECT_NEAR(m_Roof->localPosition().y, 1.2f, 1e-5f) << "a channel the clip has not is left alone";
    }
}

TEST_F(AnimatorPosesTest, APoseOnAParameterTheAnimatorLacksWritesNothing) {
    Body(LeanClip(), "Missing");
    // An x of 0.5 is a value the clip never yields. Had the pose been applied at lean 1, x would
    // be 0.2.
    m_Roof->setLocalPosition({0.5f, 1.2f, 0});
    m_Setter->lean = 1.0f;
    Frames(2);
    EXPECT_EQ(m_Roof->localPosition().x, 0.5f);
}

}  // namespace
