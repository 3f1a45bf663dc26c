#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/content/ContentCheck.h"
#include "engine/physics/Physics.h"
#include "framework/core/CoreTypes.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestPaths.h"

namespace {

class CoreContentCheckTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::RegisterCoreTypes();
    }
};

// The shipped resources hold no broken content of the engine's and the core's types.
TEST_F(CoreContentCheckTest, TheResourcesFolderHasNoProblems) {
    Engine::Resources::SetRoot(EngineTesting::ResourcesDir());
    ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));  // the layer names, as the app
    const Engine::ContentReport report = Engine::ContentCheck::Run();
    // The initialization scene, the framework settings, the module initializers,
    // their settings and the project metadata at least.
    EXPECT_GE(report.documents, 7);
    // Types of the layers above the core are unknown here; the app's own
    // content check (rallux --check-content) knows them all. A document that
    // holds such types is left to it whole: one of its types may share its
    // last name with a core type and be read here as that one (the
    // dashboard's frame-time readout and the core's readout marker).
    std::set<std::string> aboveTheCore;
    for (const auto& issue : report.issues)
        if (issue.kind == Engine::eContentIssue::UnknownType) aboveTheCore.insert(issue.document);
    Engine::ContentReport known;
    for (const auto& issue : report.issues)
        if (!aboveTheCore.contains(issue.document)) known.issues.push_back(issue);
    EXPECT_TRUE(known.ok()) << known.ToString();
    EXPECT_TRUE(Engine::SceneManager::AllRootObjects().empty()) << "checking builds nothing into scenes";
}

}  // namespace
