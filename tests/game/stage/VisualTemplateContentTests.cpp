// The visual templates as the game ships them: every car, road piece, grid
// object and prop template carries the component map its hierarchy gives
// (the stored hashes are the game's, each entry reaches its component, and
// the order is the game's own), so a visual answers its look-ups without a
// repair at load; the tier lists switch the car's meshes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/render/MeshRenderer.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/VisualOptimizer.h"
#include "game/stage/GameStageTypes.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace Tamsel::Racing;
using Tier = VisualOptimizer::TrackDefinition;

// Both tests read the shipped templates from the resources folder instead of building objects by
// hand, so a template saved with an outdated map fails here.
class VisualTemplateContentTest : public EngineTesting::EngineTest {
protected:
    // The stage types must be registered before a template is loaded, because the templates
    // contain the game's own components. The base set-up runs first.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameStageTypes();
    }

    /// The templates of the folders that hold visuals, as resource paths.
    static std::vector<std::string> VisualTemplatePaths() {
        std::vector<std::string> paths;
        const std::filesystem::path resources = EngineTesting::ResourcesDir();
        // Subfolders are searched too, and files other than .json are skipped. A path is made
        // relative to the resources folder and loses its extension, so the file
        // Templates/Cars/TierCheckCar.json becomes "Templates/Cars/TierCheckCar", the form
        // LoadTemplate takes.
        for (const char* folder :
             {"Templates/Cars", "Templates/GridObjects", "Templates/TrackPieces", "Templates/TrackProps"})
            for (const auto& entry : std::filesystem::recursive_directory_iterator(resources / folder))
                if (entry.path().extension() == ".json")
                    paths.push_back(std::filesystem::relative(entry.path(), resources).replace_extension().string());
        // A directory iterator promises no order. Sorting makes the run visit the templates in the
        // same order on any machine.
        std::sort(paths.begin(), paths.end());
        return paths;
    }
};

TEST_F(VisualTemplateContentTest, EveryVisualTemplateHoldsTheMapItsHierarchyGives) {
    int visuals = 0;
    for (const std::string& path : VisualTemplatePaths()) {
        SCOPED_TRACE(path);
        Engine::GameObject* stored = Engine::Content::LoadTemplate(path);
        ASSERT_NE(stored, nullptr);
        // The true includes inactive children, so a visual that is switched off in its template is
        // checked as well.
        for (AssetVisual* visual : stored->GetComponentsInChildren<AssetVisual>(true)) {
            ++visuals;
            // What the game would build from the hierarchy: every component, in the maps' order.
            std::vector<AssetVisual::sAssetHash> expected;
            for (Engine::Component* component : visual->GetComponentsInChildren<Engine::Component>(true))
                expected.push_back({AssetVisual::Hash(component->gameObject()->name()),
                                    AssetVisual::Hash(AssetVisual::TypeName(typeid(*component))), component, false});
            // CompareAssetHashes is a three-way comparison, and "< 0" turns it into the less-than
            // that sorting needs. The sort is stable, so two components with the same object name
            // and type keep their hierarchy order and the entry-by-entry comparison stays well
            // defined.
            std::stable_sort(expected.begin(), expected.end(),
                             [](const auto& a, const auto& b) { return AssetVisual::CompareAssetHashes(a, b) < 0; });
            const std::vector<AssetVisual::sAssetHash>& map = visual->AssetMap();
            // Must stop the test on a mismatch, since the loop below uses one index for both
            // lists.
            ASSERT_EQ(map.size(), expected.size());
            for (std::size_t i = 0; i < map.size(); ++i) {
                SCOPED_TRACE(expected[i].Asset->gameObject()->name() + " " +
                             AssetVisual::TypeName(typeid(*expected[i].Asset)));
                // Both pointers come from the same loaded template, so equality means the same
                // component and not just one that looks alike.
                EXPECT_EQ(map[i].Asset.get(), expected[i].Asset.get());
                EXPECT_EQ(map[i].SceneNodeHash, expected[i].SceneNodeHash);
                EXPECT_EQ(map[i].ComponentHash, expected[i].ComponentHash);
            }
        }
        // A copy wakes without a repair.
        Engine::ScopedLogCapture log;
        // The log capture is opened before the copy is made, so messages written while it wakes
        // are caught. The two checks look for fixed texts: if the game rewords either message, the
        // text here has to change with it.
        Engine::GameObject* copy = Engine::Instantiate(stored);
        ASSERT_NE(copy, nullptr);
        EXPECT_FALSE(log->Contains(Engine::LogType::Warning, "failed its integrity check"));
        EXPECT_FALSE(log->Contains(Engine::LogType::Error, "needs its AssetVisual refreshed"));
        Engine::Object::DestroyImmediate(copy);
    }
    // With no visual found, the loop above would pass without checking anything. The lower bound
    // catches a moved folder or a scan that comes back short.
    EXPECT_GT(visuals, 80) << "the cars, road pieces, grid objects and props";
}

TEST_F(VisualTemplateContentTest, TheCarsTierListsShowOneTierOfItsMeshes) {
    Engine::GameObject* car = Engine::Instantiate(Engine::Content::LoadTemplate("Templates/Cars/TierCheckCar"));
    ASSERT_NE(car, nullptr);
    auto* visual = car->GetComponent<AssetVisual>();
    ASSERT_NE(visual, nullptr);
    auto* optimizer = visual->GetFirstAssetOfBaseType<VisualOptimizer>();
    ASSERT_NE(optimizer, nullptr);
    // The three meshes are found through the visual's map by object name and component type, so
    // renaming one of these objects in the template gives null here.
    auto* low = visual->GetAsset<Engine::MeshRenderer>("LowMesh");
    auto* mid = visual->GetAsset<Engine::MeshRenderer>("MidMesh");
    auto* high = visual->GetAsset<Engine::MeshRenderer>("HighMesh");
    ASSERT_TRUE(low && mid && high);
    struct Case {
        std::vector<Tier> tiers;
        Engine::MeshRenderer* shown;
    };
    // None is the case to note: it shows the Low mesh, not an empty car.
    for (const Case& c :
         {Case{{Tier::Mid}, mid}, Case{{Tier::High}, high}, Case{{Tier::Low}, low}, Case{{Tier::None}, low}}) {
        // The same optimizer is initialised again in each round, so a tier must also undo the one
        // before. Going from High to Low, for instance, the High mesh has to be switched off
        // again.
        optimizer->Initialize(c.tiers);
        EXPECT_EQ(low->enabled(), c.shown == low);
        EXPECT_EQ(mid->enabled(), c.shown == mid);
        EXPECT_EQ(high->enabled(), c.shown == high);
        // Asserted before front() is called, which is not allowed on an empty list.
        ASSERT_EQ(optimizer->AllRenderers().size(), 1u);
        EXPECT_EQ(optimizer->AllRenderers().front().get(), c.shown);
    }
    // The last round left the Low mesh showing, so this call has to switch Low off and Mid on to
    // pass.
    optimizer->InitializeForTray();
    EXPECT_TRUE(mid->enabled());
    EXPECT_FALSE(low->enabled() || high->enabled()) << "the tray shows the Mid meshes";
    Engine::Object::DestroyImmediate(car);
}

}  // namespace
