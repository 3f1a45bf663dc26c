// The component map of a loaded visual, the visual optimizer's tier lists,
// the stage's level-of-detail template, the hand-stepped director and the
// race-time text.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "framework/content/assets/AssetTypes.h"
#include "framework/core/Exceptions.h"
#include "game/rendering/AssetLoader.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/LODSetting.h"
#include "game/rendering/RenderingTypes.h"
#include "game/rendering/SequenceDirectorExtensions.h"
#include "game/rendering/TimeSpanExtensions.h"
#include "game/rendering/VisualOptimizer.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Tier = VisualOptimizer::TrackDefinition;

class AssetVisualTest : public EngineTesting::EngineTest {
protected:
    // VisualOptimizerTest inherits this set-up, so the registrations also precede each optimizer
    // and template test.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRenderingTypes();
        Tamsel::Assets::RegisterAssetTypes();
    }

    /// A root with children named by `names`, each with a mesh renderer; the
    /// visual is added last, so it maps the whole hierarchy when it wakes.
    AssetVisual* Visual(const std::vector<std::string>& names) {
        // The root itself gets no renderer, so the number of mesh renderers found under a visual
        // equals the number of names passed in.
        root = Engine::GameObject::Create("Visual");
        for (const std::string& child : names) {
            Engine::GameObject* node = Engine::GameObject::Create(child, root->transform());
            node->AddComponent<Engine::MeshRenderer>();
        }
        return root->AddComponent<AssetVisual>();
    }

    // Set by Visual() and null until then. The template test declares a local owner of the same
    // name, which hides this one.
    Engine::GameObject* root = nullptr;
};

// FNV-1a xors a byte in before it multiplies. For "a", 0x811C9DC5 xor 0x61 is 0x811C9DA4, and that
// times 0x01000193, cut to 32 bits, is 0xE40C292C. The casts make the comparison independent of
// the signedness of the hash type.
TEST_F(AssetVisualTest, TheStringHashIsFnv1a) {
    EXPECT_EQ(static_cast<std::uint32_t>(AssetVisual::Hash("")), 0x811C9DC5u);
    EXPECT_EQ(static_cast<std::uint32_t>(AssetVisual::Hash("a")), 0xE40C292Cu);
    EXPECT_EQ(static_cast<std::uint32_t>(AssetVisual::Hash("foobar")), 0xBF9CF968u);
}

TEST_F(AssetVisualTest, TypedLookupsAnswerByNodeNameAndType) {
    // Number 2 is left out on purpose: the pattern lookup further down must find Wheel0 and Wheel1
    // and never reach Wheel3.
    AssetVisual* visual = Visual({"Body", "Wheel0", "Wheel1", "Wheel3"});
    auto* body = visual->GetAsset<Engine::MeshRenderer>("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->gameObject()->name(), "Body");
    {
        Engine::ScopedLogCapture log;
        // A miss answers null and logs a warning instead of throwing. The lookup without a name
        // misses too, and its message speaks of string.Empty because there is no name to print.
        EXPECT_EQ(visual->GetAsset<Engine::MeshRenderer>("Roof"), nullptr);
        EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "cannot be found"));
        EXPECT_EQ(visual->GetAsset<Engine::Light>(), nullptr);
        EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "Asset with sceneNodeHash string.Empty"));
    }
    EXPECT_EQ(visual->GetAssetList<Engine::MeshRenderer>("Wheel{0}").size(), 2u) << "numbering stops at the gap";
    // The four are Body and three wheels. Asking for the base class finds them only through the
    // base-type lookup; the exact lookup for Renderer comes back empty, although each mesh
    // renderer is one.
    EXPECT_EQ(visual->GetAllAssetsOfType<Engine::MeshRenderer>().size(), 4u);
    EXPECT_EQ(visual->GetAllAssetsOfBaseType<Engine::Renderer>().size(), 4u);
    EXPECT_TRUE(visual->GetAllAssetsOfType<Engine::Renderer>().empty()) << "exact types only";
    EXPECT_TRUE(visual->HasAssetsOfType<Engine::MeshRenderer>());
    EXPECT_FALSE(visual->HasAssetsOfType<Engine::Light>());
}

TEST_F(AssetVisualTest, ARenamedChildIsRepairedOnceAndFoundUnderItsNewName) {
    AssetVisual* visual = Visual({"Body"});
    auto* body = visual->GetAsset<Engine::MeshRenderer>("Body");
    ASSERT_NE(body, nullptr);
    // The map was filled when the visual woke, under the old name, so the rename leaves its entry
    // out of date until the check repairs it.
    body->gameObject()->setName("Chassis");
    Engine::ScopedLogCapture log;
    visual->AssetMapIntegrityCheck(false);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "failed its integrity check and needs to be saved again"));
    EXPECT_EQ(visual->GetAsset<Engine::MeshRenderer>("Chassis"), body);
    // The first check has already logged, so the second is judged by the count staying the same
    // and not by an empty log.
    const std::size_t warnings = log->Count(Engine::LogType::Warning);
    visual->AssetMapIntegrityCheck(false);
    EXPECT_EQ(log->Count(Engine::LogType::Warning), warnings) << "a repaired map passes";
}

TEST_F(AssetVisualTest, CleanDuplicatesKeepsTheLastOccurrence) {
    AssetVisual* visual = Visual({"A", "B", "C"});
    auto& map = visual->MutableAssetMap();
    // Entries without an asset go first, so the sizes compared below change through the duplicate
    // alone.
    std::erase_if(map, [](const AssetVisual::sAssetHash& e) { return e.Asset.get() == nullptr; });
    ASSERT_GE(map.size(), 3u);
    AssetVisual::sAssetHash duplicate = map[1];
    duplicate.ExcludeInBounds = true;  // marks the later copy
    // The copy lands behind the entry at index 1 that it repeats, which makes the flagged one the
    // last occurrence.
    map.insert(map.begin() + 4 <= map.end() ? map.begin() + 4 : map.end(), duplicate);
    const std::size_t before = map.size();
    visual->CleanDuplicates();
    EXPECT_EQ(map.size(), before - 1);
    // The search returns the first match. With one entry per asset left, its flag tells which of
    // the two survived: true means the later one.
    const auto kept = std::find_if(map.begin(), map.end(),
                                   [&](const AssetVisual::sAssetHash& e) { return e.Asset == duplicate.Asset; });
    ASSERT_NE(kept, map.end());
    EXPECT_TRUE(kept->ExcludeInBounds);
}

TEST_F(AssetVisualTest, TheVisualOwnsItsHandleAndReleasesItWithItself) {
    int loader = 0;
    // The address of the local integer is the caller at first, so the handle starts out filed
    // under something other than the visual.
    auto handle = AssetLoaderExtension::Load(&loader, "AssetsLightCrate");
    Frames(3);
    std::vector<Engine::GameObject*> made;
    AssetLoaderExtension::InstantiateAssetAsync(
        &loader, handle, [&made](Engine::GameObject* node, const auto&) { made.push_back(node); });
    Frames(3);
    ASSERT_EQ(made.size(), 1u);
    ASSERT_NE(made[0], nullptr);
    // Get-or-add works whether or not the crate brings a visual of its own.
    auto* visual = made[0]->GetOrAddComponent<AssetVisual>();
    // The transfer nulls the reference it takes, so this copy is needed to see the disposal after
    // the node is gone.
    AssetLoader::HandlePtr keep = handle;
    visual->TransferAssetHandlerReference(handle);
    EXPECT_EQ(handle, nullptr);
    ASSERT_EQ(AssetLoader::Instance().CallerHandles().size(), 1u) << "the loading caller had only this handle";
    EXPECT_EQ(AssetLoader::Instance().CallerHandles()[0].Caller().Key(), visual);
    // No unload is called in this test. Destroying the node and running one frame must be enough
    // to dispose the handle and empty the loader's list.
    Engine::Object::Destroy(made[0]);
    Frame();
    EXPECT_TRUE(keep->IsDisposed());
    EXPECT_TRUE(AssetLoader::Instance().CallerHandles().empty());
}

// --- The visual optimizer

class VisualOptimizerTest : public AssetVisualTest {
protected:
    /// One renderer per (tier, group) on its own child.
    VisualOptimizer* Optimizer(const std::vector<std::pair<Tier, int>>& entries) {
        Engine::GameObject* node = Engine::GameObject::Create("Optimized");
        auto* optimizer = node->AddComponent<VisualOptimizer>();
        for (const auto& [tier, group] : entries) {
            auto* renderer = Engine::GameObject::Create("R", node->transform())->AddComponent<Engine::MeshRenderer>();
            VisualOptimizer::RendererVisibility entry;
            entry.Tier = tier;
            entry.LOD = group;
            // Entries without a level-of-detail group are the ones marked for the tray, so a test
            // picks the tray's set through the group number alone.
            entry.IncludeInTray = group == VisualOptimizer::NO_LOD_GROUP;
            entry.Renderer = renderer;
            // The list is filled by hand, because the children are all named "R" and no tier could
            // be read from that. The second list keeps the same order, so position i in Enabled()
            // belongs to entry i.
            optimizer->Renderers().push_back(entry);
            renderers.push_back(renderer);
        }
        return optimizer;
    }
    // Each stored pointer is read, so this must not be called after one of the renderers was
    // destroyed; the missing-renderer test looks at the survivor directly.
    std::vector<bool> Enabled() const {
        std::vector<bool> enabled;
        for (auto* renderer : renderers) enabled.push_back(renderer->enabled());
        return enabled;
    }
    std::vector<Engine::MeshRenderer*> renderers;
};

TEST_F(VisualOptimizerTest, RequestedTiersShowTheirOwnRenderersOnly) {
    VisualOptimizer* optimizer =
        Optimizer({{Tier::Low, 0}, {Tier::Mid, 0}, {Tier::High, 0}, {Tier::Mid, 2}, {Tier::Mid, -2}, {Tier::High, -2}});
    // Low and Mid without a group go on, as does the Mid mesh of group -2, while both High entries
    // stay off. The Mid entry of group 2 is off as well and shows up in GetLODGroups instead,
    // which leaves three renderers in use.
    optimizer->Initialize({Tier::Low, Tier::Mid});
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, false, false, true, false}));
    EXPECT_EQ(optimizer->AllRenderers().size(), 3u);
    EXPECT_EQ(optimizer->GetLODGroups(), (std::set<int>{2}));

    // The tray goes by the mark and not by tier: High in third place comes on, and the -2 mesh
    // that was on goes off again.
    optimizer->InitializeForTray();
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, true, false, false, false}));
}

TEST_F(VisualOptimizerTest, CarMeshesFallBackByTheHighestRequestedTier) {
    struct Case {
        std::vector<Tier> requested;
        std::vector<bool> enabled;
    };
    const Case cases[] = {
        {{Tier::Mid}, {false, true}},   // Mid -> Mid, High, Low: High is there
        {{Tier::None}, {true, false}},  // None -> Low's order
        {{Tier::Low, Tier::High}, {false, true}},
    };
    // One optimizer runs through the cases, so each call also has to undo the last: the second
    // case must switch High off and Low on. With Low and High both requested, High decides.
    VisualOptimizer* optimizer = Optimizer({{Tier::Low, -2}, {Tier::High, -2}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested.size());
        optimizer->Initialize(c.requested);
        EXPECT_EQ(Enabled(), c.enabled);
    }
    EXPECT_EQ(VisualOptimizer::GetTierFallbacks({Tier::Mid}),
              (VisualOptimizer::FallbackOrder{Tier::Mid, Tier::High, Tier::Low}));
}

TEST_F(VisualOptimizerTest, AMissingRendererIsReportedAndSkipped) {
    VisualOptimizer* optimizer = Optimizer({{Tier::Low, 0}, {Tier::Low, 0}});
    // The entry stays in the optimizer's list while its renderer is gone. Initialize must report
    // that once, naming the node, and still enable the other one.
    Engine::Object::DestroyImmediate(renderers[0]);
    Engine::ScopedLogCapture log;
    optimizer->Initialize({Tier::Low});
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Optimized needs its AssetVisual refreshed"));
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(renderers[1]->enabled());
    EXPECT_EQ(optimizer->AllRenderers().size(), 1u);
}

TEST_F(VisualOptimizerTest, TierWordsBeginOrEndANodesName) {
    // A tier word counts at either end if the name visibly breaks there: "LowMesh" and "Mid_Body"
    // do, while "Lower" and "Middle" run on in lower case. At the end, "TowerHigh" passes and
    // "XHigh" does not. A word in the middle is ignored, and "HighLow" gives High.
    const std::pair<const char*, Tier> cases[] = {
        {"Low", Tier::Low},          {"LowMesh", Tier::Low},   {"Mid_Body", Tier::Mid}, {"TowerHigh", Tier::High},
        {"Lower", Tier::None},       {"XHigh", Tier::None},    {"Middle", Tier::None},  {"HighLow", Tier::High},
        {"BodyMidPart", Tier::None}, {"tower_Mid", Tier::Mid}, {"", Tier::None}};
    for (const auto& [name, tier] : cases) EXPECT_EQ(VisualOptimizer::TierOfName(name), tier) << name;
}

TEST_F(VisualOptimizerTest, ALoadedTemplateGetsItsMapAndTierListsFromItsHierarchy) {
    // A visual's root of no tier; a tier-marked node lends its tier to its descendants; unmarked nodes stay out.
    const auto document = nlohmann::json::parse(R"({"name": "Prop", "components": [
        {"type": "Tamsel.Racing.AssetVisual"}, {"type": "Tamsel.Racing.Assets.VisualOptimizer"},
        {"type": "MeshRenderer"}],
      "children": [
        {"name": "MidParts", "children": [{"name": "Wheel", "components": [{"type": "MeshRenderer"}]}]},
        {"name": "HighMesh", "components": [{"type": "MeshRenderer"}]},
        {"name": "Base", "components": [{"type": "MeshRenderer"}]}]})");
    std::unique_ptr<Engine::GameObject> root = Engine::Content::BuildTemplate(document, "Prop");
    ASSERT_NE(root, nullptr);
    AssetVisual::PrepareTemplate(root.get());
    auto* visual = root->GetComponent<AssetVisual>();
    // Five transforms, the visual, the optimizer and four renderers, in the maps' order.
    ASSERT_EQ(visual->AssetMap().size(), 11u);
    // Neighbours are compared in pairs from index 1; equal entries are allowed, a descending pair
    // is not.
    for (std::size_t i = 1; i < visual->AssetMap().size(); ++i)
        EXPECT_LE(AssetVisual::CompareAssetHashes(visual->AssetMap()[i - 1], visual->AssetMap()[i]), 0);
    EXPECT_NE(visual->GetAsset<Engine::MeshRenderer>("Wheel"), nullptr);

    // This is a reference to the optimizer's own list, so the size read at the end reflects the
    // second PrepareTemplate call.
    const auto& listed = root->GetComponent<VisualOptimizer>()->Renderers();
    ASSERT_EQ(listed.size(), 2u) << "the root and Base are of no tier";
    // "Wheel" has no tier word of its own and takes Mid from its parent "MidParts". The tray mark
    // depends on the tier here: Mid is in, High is out.
    EXPECT_EQ(listed[0].Renderer->gameObject()->name(), "Wheel");
    EXPECT_EQ(listed[0].Tier, Tier::Mid);
    EXPECT_TRUE(listed[0].IncludeInTray);
    EXPECT_EQ(listed[1].Tier, Tier::High);
    EXPECT_FALSE(listed[1].IncludeInTray);
    EXPECT_EQ(listed[1].LOD, VisualOptimizer::NO_LOD_GROUP);

    // What a template stores is kept.
    const std::size_t stored = visual->AssetMap().size();
    // A second run must not append to what the first one stored; otherwise the map would grow past
    // 11 entries and the tier list past 2.
    AssetVisual::PrepareTemplate(root.get());
    EXPECT_EQ(visual->AssetMap().size(), stored);
    EXPECT_EQ(listed.size(), 2u);
}

// --- Level of detail, the director step, race times

TEST_F(AssetVisualTest, SetLevelsMakesOneLevelPerDefinition) {
    Engine::GameObject* object = Engine::GameObject::Create("Stage");
    auto* group = object->AddComponent<Engine::LODGroup>();
    auto* setting = object->AddComponent<LODSetting>();
    ASSERT_EQ(setting->LODGroup(), group);
    // On a group without levels an empty list leaves the count at 0. The null call after it has no
    // check of its own and passes by returning.
    setting->SetLevels(std::vector<Tiers::MeshSetting::sTierDefinition>{});
    EXPECT_EQ(group->lodCount(), 0);
    setting->SetLevels(nullptr);
    setting->SetLevels(
        std::vector<Tiers::MeshSetting::sTierDefinition>{{0.6f, Tier::High}, {0.3f, Tier::Mid}, {0.1f, Tier::Low}});
    // Each definition is split into two parallel lists, thresholds and tiers, which keep the order
    // given: 0.6 belongs to High, 0.3 to Mid and 0.1 to Low.
    EXPECT_EQ(setting->Levels(), (std::vector<float>{0.6f, 0.3f, 0.1f}));
    EXPECT_EQ(setting->LODLevels(), (std::vector<Tier>{Tier::High, Tier::Mid, Tier::Low}));
    setting->SetLevels(std::vector<Tiers::MeshSetting::sTierDefinition>{});
    EXPECT_EQ(group->lodCount(), 3) << "an empty list changes nothing";
}

TEST_F(AssetVisualTest, StepWrapsALoopingDirectorAndHoldsAnother) {
    EXPECT_THROW(SequenceDirectorExtensions::Step(nullptr, 1.0f), Tamsel::ArgumentNullException);
    auto sequence = std::make_shared<Engine::SequenceAsset>();
    sequence->setFixedDuration(2.0);
    auto* director = Engine::GameObject::Create("Director")->AddComponent<Engine::Director>();
    director->setPlayableAsset(sequence);
    struct Case {
        Engine::DirectorWrapMode mode;
        float step, expected;
    };
    // Each case starts at 1.5 of a 2.0 long sequence. Looping, +1 gives 2.5 and wraps to 0.5, and
    // -2 gives -0.5 and wraps to 1.5. The other modes stop at the ends, 2.0 and 0.0.
    const Case cases[] = {{Engine::DirectorWrapMode::Loop, 1.0f, 0.5f},
                          {Engine::DirectorWrapMode::Loop, -2.0f, 1.5f},
                          {Engine::DirectorWrapMode::Hold, 1.0f, 2.0f},
                          {Engine::DirectorWrapMode::None, -2.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // The director is shared by the cases, so mode and time are both set again before each
        // step.
        director->setExtrapolationMode(c.mode);
        director->setTime(1.5);
        SequenceDirectorExtensions::Step(director, c.step);
        EXPECT_FLOAT_EQ(static_cast<float>(director->time()), c.expected);
    }
    // The result takes the sign of the divisor, unlike std::fmod, which would give -0.5; stepping
    // a loop backwards depends on this.
    EXPECT_FLOAT_EQ(SequenceDirectorExtensions::Modulo(-0.5f, 2.0f), 1.5f);
}

TEST_F(AssetVisualTest, RaceTimesMatchTheTimeSpanArithmetic) {
    // Expected texts from Python: td = timedelta(seconds=s);
    // f"{td.seconds // 60 % 60:02}:{td.seconds % 60:02}:{td.microseconds // 10000:02}"
    struct Case {
        double seconds;
        const char* text;
    };
    // Hundredths are cut, not rounded: 59.999 stays at 99 and 0.005 gives 00. Zero and negative
    // times show dashes, but a tiny positive one shows zeros. From one hour on the text stays at
    // 59:59:99, where the formula above would wrap 3600 to 00:00:00.
    const Case cases[] = {{61.5, "01:01:50"},   {0.005, "00:00:00"},  {0.0, "--:--:--"},     {3600.0, "59:59:99"},
                          {59.999, "00:59:99"}, {754.32, "12:34:32"}, {3599.99, "59:59:99"}, {-61.5, "--:--:--"},
                          {1e-7, "00:00:00"},   {5000.0, "59:59:99"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeSpanExtensions::ToRaceTimeString(Tamsel::Platform::TimeSpan::FromSeconds(c.seconds)), c.text);
    }
}

}  // namespace
