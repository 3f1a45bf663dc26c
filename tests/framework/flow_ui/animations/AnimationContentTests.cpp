/*
 * Checks the animation assets themselves, not the code that plays them. One test loads the plain
 * controllers under Animation/Controllers and compares their parameters, states, transitions and
 * clip events with the names TamselAnimator uses. The other filters a content check down to the
 * animation documents, resolves the catalog's animation entries and loads two override
 * controllers. Log captures opened before the loads turn logged errors into failures. A controller
 * added to the folder is covered without a change here.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/assets/Catalogs.h"
#include "engine/content/ContentCheck.h"
#include "framework/flow_ui/animations/TamselAnimator.h"
#include "tests/framework/flow_ui/animations/AnimationTestSupport.h"

using namespace Tamsel::Animations;

namespace {

// Adds nothing of its own, but the inherited SetUp registers the layer's types before controllers
// and their behaviours load.
class AnimationContentTest : public AnimationTesting::AnimationTest {};

bool HasTrigger(const Engine::AnimatorController& controller, const std::string& name) {
    for (const auto& p : controller.parameters())
        if (p.name == name && p.type == Engine::AnimatorControllerParameterType::Trigger) return true;
    return false;
}

}  // namespace

// Every controller the screens play keeps the conventions the wrapper relies on.
TEST_F(AnimationContentTest, ViewControllersFollowTheWrapperConventions) {
    // Documents with an "overrides" key are override controllers and have no states of their own
    // to check, so they are left out.
    std::vector<std::string> paths;
    for (const std::string& path : Engine::Resources::LoadAllPaths("Animation/Controllers"))
        if (!Engine::Resources::LoadJson(path)->contains("overrides")) paths.push_back(path);
    // Without this, an empty or moved folder would let the loop below pass with nothing checked.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        Engine::ScopedLogCapture capture;
        auto controller = Engine::AnimatorController::LoadAsset(path);
        ASSERT_TRUE(controller);
        EXPECT_TRUE(controller->Build());
        EXPECT_EQ(capture->Count(Engine::LogType::Error), 0u) << "the controller and its behaviours load cleanly";
        bool speed = false;
        for (const auto& p : controller->parameters())
            speed |=
                p.name == TamselAnimator::SpeedParameterId && p.type == Engine::AnimatorControllerParameterType::Float;
        EXPECT_TRUE(speed) << "a float \"__Speed__\"";
        const auto& layer = controller->layers().at(0);
        for (const auto& state : layer.stateMachine->states) {
            SCOPED_TRACE(state->name);
            // Fatal on purpose, because the following checks dereference the motion.
            ASSERT_TRUE(state->motion);
            EXPECT_EQ(state->motion->name(), state->name) << "a state is named after its clip";
            EXPECT_EQ(state->speedParameter, TamselAnimator::SpeedParameterId);
            EXPECT_TRUE(HasTrigger(*controller, state->name)) << "a trigger named after the clip";
            // A single transition must meet all the conditions at once. Allowing a transition to
            // self lets the trigger restart a state that is already playing.
            bool entered = false;
            for (const auto* t : layer.anyStateTransitions)
                entered |= t->destinationState == state.get() && t->conditions.size() == 1 &&
                           t->conditions[0].parameter == state->name && t->canTransitionToSelf;
            EXPECT_TRUE(entered) << "any state -> trigger -> state";
            EXPECT_TRUE(state->motion->HasEvent(TamselAnimator::OnAnimationStartCallbackName));
            EXPECT_TRUE(state->motion->HasEvent(TamselAnimator::OnAnimationEndCallbackName));
        }
    }
}

// The animation documents read without problems, and the catalog names only
// assets that exist.
TEST_F(AnimationContentTest, AnimationDocumentsAndCatalogEntriesResolve) {
    const Engine::ContentReport report = Engine::ContentCheck::Run();
    // Keeps only issues whose document path begins with "Animation/", so problems in other content
    // do not fail this test.
    Engine::ContentReport ours;
    for (const auto& issue : report.issues)
        if (issue.document.rfind("Animation/", 0) == 0) ours.issues.push_back(issue);
    EXPECT_TRUE(ours.ok()) << ours.ToString();

    int entries = 0;
    for (const auto& location : Engine::AssetCatalog::Catalogs::Locator().locations()) {
        if (location.indexPath.find("Animation") == std::string::npos) continue;
        ++entries;
        EXPECT_TRUE(Engine::Resources::Exists(location.internalId)) << location.primaryKey;
    }
    // A lower bound, so new entries are welcome but a filter that matches nothing still fails.
    EXPECT_GE(entries, 7);
    for (const char* path : {"Animation/Controllers/AnimatedViewNight", "Animation/Controllers/AnimatedViewFlashy"}) {
        Engine::ScopedLogCapture capture;
        EXPECT_TRUE(Engine::AnimatorOverrideController::LoadAsset(path)) << path;
        EXPECT_EQ(capture->Count(Engine::LogType::Error), 0u) << path;
    }
}
