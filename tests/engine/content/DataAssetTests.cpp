/*
 * Checks the life of data assets: loading once per path, hooks, writing back, copying, sharing
 * between components, unloading, and the reports for assets that can't be loaded. The fixture
 * writes two assets that refer to each other and a template one of them points to. The tests read
 * the counters kept by the asset's hooks to see how often each one ran.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "tests/engine/content/ContentTestTypes.h"

using namespace Engine;
using namespace ContentTesting;

namespace {

class ContentDataAssetTest : public ContentTest {
protected:
    void SetUp() override {
        // The base must come first, as it sets the resources root and registers the type names
        // used in these documents.
        ContentTest::SetUp();
        WriteResource("Templates/Prop", R"({"components": [{"type": "ContentMarker"}]})");
        WriteResource("Data/Settings", R"({"type": "ContentSpinSettings", "fields": {
            "m_Laps": 5, "m_Title": "Grand", "m_Template": {"resource": "Templates/Prop"},
            "m_Next": {"resource": "Data/Other"}}})");
        // Names no type, so the type has to come from the field or call that asks for it. Its link
        // back to Data/Settings closes a cycle.
        WriteResource("Data/Other", R"({"fields": {"m_Laps": 1, "m_Next": {"resource": "Data/Settings"}}})");
    }
};

}  // namespace

TEST_F(ContentDataAssetTest, LoadsOncePerPathWithItsHooks) {
    auto settings = Content::LoadAsset<SpinSettings>("Data/Settings");
    ASSERT_NE(settings, nullptr);
    // Compares pointers, so an equal but separate second load would fail.
    EXPECT_EQ(Content::LoadAsset<SpinSettings>("Data/Settings"), settings) << "shared by every caller";
    EXPECT_EQ(settings->name(), "Settings");
    EXPECT_EQ(settings->resourcePath(), "Data/Settings");
    EXPECT_EQ(settings->m_Laps, 5);
    EXPECT_EQ(settings->m_Title, "Grand");
    EXPECT_EQ(settings->m_Template.get(), Content::LoadTemplate("Templates/Prop"));
    EXPECT_EQ(settings->afterLoads, 1);
    EXPECT_EQ(settings->enables, 1);
    // Assets that refer to each other load once each.
    ASSERT_NE(settings->m_Next, nullptr);
    EXPECT_EQ(settings->m_Next->m_Laps, 1);
    // Coming back to the same pointer shows that the cycle ended in the asset already being
    // loaded, not in a second copy.
    EXPECT_EQ(settings->m_Next->m_Next, settings);
    // References are written as paths, so the cycle isn't followed, and the hook counters don't
    // appear.
    EXPECT_EQ(Content::WriteAsset(*settings), nlohmann::json::parse(R"({"type": "ContentSpinSettings", "fields": {
            "m_Laps": 5, "m_Title": "Grand", "m_Template": {"resource": "Templates/Prop"},
            "m_Next": {"resource": "Data/Other"}}})"));

    // The shared pointer keeps the object in memory after the unload, so its counters can still be
    // read, while the Ref must turn null although that memory is still there.
    Ref<SpinSettings> handle = settings.get();
    Content::UnloadAll();
    EXPECT_EQ(settings->disables, 1);
    EXPECT_FALSE(handle) << "an unloaded asset reads null";
    // Letting go of m_Next also breaks the cycle; two assets holding each other by shared pointer
    // would otherwise never be freed.
    EXPECT_EQ(settings->m_Next, nullptr) << "and lets go of what it held";
}

TEST_F(ContentDataAssetTest, CopiesAreNewAssets) {
    auto settings = Content::LoadAsset<SpinSettings>("Data/Settings");
    ASSERT_NE(settings, nullptr);
    auto copy = Instantiate(settings);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, settings);
    EXPECT_EQ(copy->name(), "Settings (Clone)");
    EXPECT_TRUE(copy->resourcePath().empty());
    EXPECT_EQ(copy->m_Laps, 5);
    // The copy is shallow for assets: it points to the same Data/Other and doesn't clone it.
    EXPECT_EQ(copy->m_Next, settings->m_Next);
    // The original's counters are already at 1, so a value of 1 here means the copy started from
    // zero and ran its own hooks once.
    EXPECT_EQ(copy->enables, 1);
    EXPECT_EQ(copy->afterLoads, 1);
    copy->m_Laps = 9;
    EXPECT_EQ(settings->m_Laps, 5);
    EXPECT_EQ(Content::LoadAsset<SpinSettings>("Data/Settings"), settings);

    auto made = DataAsset::CreateInstance<SpinSettings>();
    EXPECT_EQ(made->enables, 1);
    EXPECT_EQ(made->m_Laps, 3);
    // The shared pointer still owns the object after the destroy, which is why the counter can be
    // read on the next line.
    Object::DestroyImmediate(made.get());
    EXPECT_EQ(made->disables, 1);
}

TEST_F(ContentDataAssetTest, ComponentsReferToSharedAssets) {
    WriteResource("Templates/User", R"({"components": [{"type": "Tests.Content.ContentSpinner",
        "fields": {"m_Settings": {"resource": "Data/Settings"}}}]})");
    GameObject* user = Content::LoadTemplate("Templates/User");
    ASSERT_NE(user, nullptr);
    auto settings = Content::LoadAsset<SpinSettings>("Data/Settings");
    EXPECT_EQ(user->GetComponent<Spinner>()->m_Settings, settings);
    EXPECT_EQ(Instantiate(user)->GetComponent<Spinner>()->m_Settings, settings) << "copies share the asset";
}

TEST_F(ContentDataAssetTest, WrongTypesAndMissingAssetsGiveNothing) {
    // A registered type, but a component, so it fails for its kind and not for an unknown name.
    WriteResource("Data/NotAnAsset", R"({"type": "ContentMarker"})");
    WriteResource("Data/Abstract", R"({"fields": {}})");
    ScopedLogCapture log;
    EXPECT_EQ(Content::LoadAsset<SpinSettings>("Data/Missing"), nullptr);
    EXPECT_TRUE(log->Contains(LogType::Error, "Data/Missing: there is no resource 'Data/Missing'"));
    EXPECT_EQ(Content::LoadAsset<SpinSettings>("Data/NotAnAsset"), nullptr);
    EXPECT_TRUE(log->Contains(LogType::Error, "Data/NotAnAsset: type: 'ContentMarker' is not a data asset type"));
    // Neither the document nor the caller names a type here. Data/Other gets by without one only
    // because its reader supplies it.
    EXPECT_EQ(Content::LoadAsset("Data/Abstract", nullptr), nullptr);
    EXPECT_TRUE(log->Contains(LogType::Error, "the document names no data asset type"));
    EXPECT_EQ(Content::LoadAsset<SpinSettings>("../outside"), nullptr);
    // A sound asset must still load after the failures above.
    auto settings = Content::LoadAsset<SpinSettings>("Data/Settings");
    ASSERT_NE(settings, nullptr);
}
