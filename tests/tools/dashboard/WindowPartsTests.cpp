// The dashboard's configuration document, the readout's text and the release
// build's stripping of debug-only interface.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/debugging/ProductionAvailability.h"
#include "tests/tools/dashboard/DashboardTestSupport.h"
#include "tools/dashboard/DashboardConfiguration.h"
#include "tools/dashboard/FPSDisplay.h"
#include "tools/dashboard/ProductionSafeguard.h"

namespace DashboardWindowPartsTesting {

using DashboardTesting::DashboardTest;
using Tamsel::Debugging::Dashboard::FPSDisplay;
using Tamsel::Debugging::Dashboard::ProductionAvailability;
using Tamsel::Debugging::Dashboard::ProductionSafeguard;
using Tamsel::Debugging::Dashboard::Configurations::DashboardConfiguration;

// Checks three separate parts: a configuration read over existing values, a frame time turned into
// readout text, and a release build that strips interface. In the stripping, ProductionSafeguard
// sits on a container and removes the children that carry no ProductionAvailability. A marked
// child stays but is cut down to its listed roots, with all below them and the objects on the way
// to them. The removal shows some frames later, so the tests let frames pass before they compare
// names.
TEST(DashboardConfigurationDocument, AbsentKeysKeepTheListAndSwitchTheGestureOff) {
    struct Case {
        const char* text;
        std::vector<std::string> names;
        bool enabled;
    };
    const std::vector<std::string> previous = {"Home", "Custom"};
    // Text that parses but has no usable switch turns Enabled off, while a missing or wrong list
    // leaves the names alone. Text that does not parse changes neither.
    const std::vector<Case> cases = {
        {R"({"AuthorizedTabNames": ["Home", "Engine Console"], "Enabled": true})", {"Home", "Engine Console"}, true},
        {R"({"Enabled": true})", previous, true},                                  // no list: the current one stays
        {R"({"AuthorizedTabNames": []})", {}, false},                              // no switch: off
        {R"({"AuthorizedTabNames": "Home", "Enabled": "yes"})", previous, false},  // wrong kinds
        {"not json", previous, true},                                              // logged; nothing changes
        {"", previous, true},
    };
    for (const Case& c : cases) {
        DashboardConfiguration configuration;
        // The starting values differ from the defaults, so a value that was kept can be told from
        // one that was reset.
        configuration.AuthorizedTabNames = previous;
        configuration.Enabled = true;
        configuration.LoadFromJsonText(c.text);
        EXPECT_EQ(configuration.AuthorizedTabNames, c.names) << c.text;
        EXPECT_EQ(configuration.Enabled, c.enabled) << c.text;
    }
    EXPECT_EQ(DashboardConfiguration().AuthorizedTabNames,
              (std::vector<std::string>{"Home", "Statistics", "Engine Console"}));
    EXPECT_FALSE(DashboardConfiguration().Enabled);
}

// One sixtieth of a second is 16.67 ms, shown as 16.7 with a whole rate of 60. A time of zero
// would divide by zero, so the rate is shown as dashes.
TEST(DashboardReadout, ShowsTheFrameInMillisecondsAndItsRate) {
    EXPECT_EQ(FPSDisplay::FormatReadout(1.0f / 60.0f), "16.7ms 60fps");
    EXPECT_EQ(FPSDisplay::FormatReadout(0.1f), "100.0ms 10fps");
    EXPECT_EQ(FPSDisplay::FormatReadout(1.0f / 30.0f), "33.3ms 30fps");
    EXPECT_EQ(FPSDisplay::FormatReadout(0.0f), "0.0ms --fps") << "a frame of no length has no finite rate";
}

class SafeguardTest : public DashboardTest {
protected:
    // Without a parent the object stays at the top of the scene. With false, SetParent keeps the
    // local placement and does not preserve the world position.
    Engine::GameObject* Make(const std::string& name, Engine::GameObject* parent) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        if (parent != nullptr) object->transform()->SetParent(parent->transform(), false);
        return object;
    }
    // Walks the whole tree with its own stack and includes the root itself. Equal names fall
    // together in the set, so objects in a test tree need different names.
    static std::set<std::string> Names(Engine::GameObject* root) {
        std::set<std::string> names;
        std::vector<Engine::Transform*> open{root->transform()};
        while (!open.empty()) {
            Engine::Transform* at = open.back();
            open.pop_back();
            names.insert(at->gameObject()->name());
            for (int i = 0; i < at->childCount(); ++i) open.push_back(at->GetChild(i));
        }
        return names;
    }
    /// A container with a plain child and two marked branches: "Kept" lists
    /// "Kept/Path/Root" as its root; "Emptied" lists none.
    Engine::GameObject* Build() {
        // In a release build this leaves Container, Kept, Path, Root, BelowRoot and Emptied.
        // BesideRoot and BesidePath are not on the way to the root, and DebugOnly has no mark.
        Engine::GameObject* container = Make("Container", nullptr);
        Make("DebugOnly", container);
        Engine::GameObject* kept = Make("Kept", container);
        Engine::GameObject* path = Make("Path", kept);
        Engine::GameObject* root = Make("Root", path);
        Make("BelowRoot", root);
        Make("BesideRoot", path);
        Make("BesidePath", kept);
        kept->AddComponent<ProductionAvailability>()->AvailableRoots().emplace_back(root->transform());
        Engine::GameObject* emptied = Make("Emptied", container);
        Make("Gone", emptied);
        // The mark alone keeps Emptied; with no root listed, its child Gone is removed.
        emptied->AddComponent<ProductionAvailability>();
        return container;
    }
};

TEST_F(SafeguardTest, AReleaseBuildKeepsOnlyTheMarkedBranches) {
    // Set before the safeguard is added, so that it already finds a release build when it starts.
    Engine::Application::setIsDevelopmentBuild(false);
    Engine::GameObject* container = Build();
    container->AddComponent<ProductionSafeguard>();
    Frames(2);
    EXPECT_EQ(Names(container), (std::set<std::string>{"Container", "Kept", "Path", "Root", "BelowRoot", "Emptied"}));

    // A child added later goes too.
    Make("Late", container);
    // The safeguard goes on watching its container after the first pass, so a late child without a
    // mark is removed as well.
    Frames(2);
    EXPECT_FALSE(Names(container).contains("Late"));
}

TEST_F(SafeguardTest, ADevelopmentBuildKeepsEverything) {
    Engine::GameObject* container = Build();
    // The names are taken before the safeguard is added, because the untouched tree is what the
    // result must equal.
    const std::set<std::string> before = Names(container);
    container->AddComponent<ProductionSafeguard>();
    Frames(2);
    EXPECT_EQ(Names(container), before);
}

TEST_F(SafeguardTest, AnAvailabilityListingItselfKeepsAllOfItself) {
    Engine::GameObject* branch = Make("Branch", nullptr);
    Make("Child", branch);
    auto* availability = branch->AddComponent<ProductionAvailability>();
    // Listing its own transform makes the whole branch lie below a root, so nothing in it is cut.
    availability->AvailableRoots().emplace_back(branch->transform());
    int raised = 0;
    availability->OnProduction.Add({this, [&raised] { ++raised; }});
    // Called directly, with no safeguard on the branch, so the one OnProduction callback counted
    // below comes from this call.
    availability->Execute();
    Frame();
    EXPECT_EQ(Names(branch), (std::set<std::string>{"Branch", "Child"}));
    EXPECT_EQ(raised, 1);
}

TEST_F(SafeguardTest, TheHomeTabKeepsItsRowsInAReleaseBuild) {
    Engine::Application::setIsDevelopmentBuild(false);
    auto handle = Engine::AssetCatalog::Catalogs::InstantiateAsync("DashboardHomeTab");
    Frames(3);
    // The instance is made asynchronously, so the result is read only after frames have passed.
    // Those frames also let the safeguard do its pass.
    Engine::GameObject* home = handle.Result();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->GetComponent<ProductionSafeguard>() != nullptr);
    // These rows survive only because they are marked in the tab asset itself; a new row needs a
    // mark there to show in a release build.
    for (const char* row : {"Heading", "ShowFPSToggle", "FPSBackgroundToggle", "LogConsoleToggle", "Popup"})
        EXPECT_NE(home->transform()->Find(row), nullptr) << row;
    // A row added without a mark goes.
    Make("Unmarked", home);
    Frames(2);
    EXPECT_EQ(home->transform()->Find("Unmarked"), nullptr);
    EXPECT_NE(home->transform()->Find("ShowFPSToggle/Label"), nullptr) << "a kept row keeps its children";
}

}  // namespace DashboardWindowPartsTesting
