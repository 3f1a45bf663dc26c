/*
 * Loads JSON data assets through the loader and checks what comes back. The fixture writes a
 * document, the test loads it by its path without the extension, and the object's fields, counters
 * and identity show whether it was built anew or shared. The asset type has to be registered
 * before the first load, because a document names its type in text.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "framework/core/assets/DataAssetLoader.h"
#include "tests/framework/core/support/ResourcesTestFixture.h"

namespace {

using Tamsel::Assets::DataAsset;
using Tamsel::Assets::DataAssetLoader;
using Tamsel::Assets::DataAssetReader;

class CarTuning : public DataAsset {
public:
    float topSpeed = 10.0f;
    std::string label = "default";
    std::shared_ptr<CarTuning> fallback;
    // Raised by the lifecycle overrides below, so a test can see that one load wakes and enables
    // an asset once.
    int awakes = 0, enables = 0, disables = 0;

    void ReadFields(DataAssetReader& reader) override {
        reader.Read("topSpeed", topSpeed);
        reader.Read("label", label);
        // The reference may be a path or a nested object. Without the field the pointer stays
        // null, and a value of another kind, such as 7, is logged and gives null too.
        if (reader.Has("fallback")) fallback = reader.ReadReference<CarTuning>(reader.Document()["fallback"], "fallback");
    }

protected:
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class DataAssetLoaderTest : public CoreSpineTesting::ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        DataAssetLoader::RegisterType<CarTuning>("CarTuning");
    }
};

TEST_F(DataAssetLoaderTest, PathIsLoadedOnceAndReferencesShareTheAsset) {
    WriteResource("Cars/Base.json", R"({"type": "CarTuning", "topSpeed": 12.5})");
    WriteResource("Cars/Fast.json", R"({"type": "CarTuning", "label": "fast", "fallback": "Cars/Base"})");
    auto fast = DataAssetLoader::Load<CarTuning>("Cars/Fast");
    ASSERT_NE(fast, nullptr);
    EXPECT_EQ(fast->label, "fast");
    // Reading Fast has already loaded Base, so the load by path must return that very object. The
    // pointers are compared, not the contents.
    EXPECT_EQ(fast->fallback, DataAssetLoader::Load<CarTuning>("Cars/Base"));
    EXPECT_FLOAT_EQ(fast->fallback->topSpeed, 12.5f);
    EXPECT_EQ(fast->awakes, 1);
    EXPECT_EQ(fast->enables, 1);
    EXPECT_EQ(fast->TypeName(), "CarTuning");
    EXPECT_EQ(fast->ResourcePath(), "Cars/Fast");
    EXPECT_NE(DataAssetLoader::CreateInstance("Cars/Fast"), fast);
    Engine::Object::DestroyImmediate(fast.get());
    EXPECT_EQ(fast->disables, 1);
    EXPECT_NE(DataAssetLoader::Load<CarTuning>("Cars/Fast"), fast);  // a destroyed asset is loaded again
}

TEST_F(DataAssetLoaderTest, BadDocumentsAreReportedAndGiveSafeDefaults) {
    struct Case {
        const char* text;
        const char* message;
        bool loads;
    };
    // A document that cannot be used as a whole gives no asset. Where only a field is bad, the
    // asset loads and that field keeps its default, so topSpeed "fast" leaves 10.
    const Case cases[] = {
        {R"([1, 2])", "is not a JSON object", false},
        {R"({"topSpeed": 3})", "names no \"type\"", false},
        {R"({"type": "Spaceship"})", "unknown type 'Spaceship'", false},
        {R"({"type": "CarTuning", "topSpeed": "fast"})", "the field 'topSpeed' has a value of the wrong kind", true},
        {R"({"type": "CarTuning", "fallback": "Cars/Nowhere"})", "refers to 'Cars/Nowhere', which cannot be loaded", true},
        {R"({"type": "CarTuning", "fallback": 7})", "the field 'fallback' has a value of the wrong kind", true},
        {R"({"type": "CarTuning", "label": })", "is not valid JSON", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A path for each case, from Broken/Case0 to Broken/Case6, keeps an asset loaded by one
        // case from answering for the next.
        const std::string path = "Broken/Case" + std::to_string(n++);
        WriteResource(path + ".json", c.text);
        // Made anew in each round, so the message must come from this case's load.
        Engine::ScopedLogCapture log;
        auto asset = DataAssetLoader::Load<CarTuning>(path);
        EXPECT_EQ(asset != nullptr, c.loads);
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, c.message));
        if (asset) {
            EXPECT_FLOAT_EQ(asset->topSpeed, 10.0f);
            EXPECT_EQ(asset->fallback, nullptr);
        }
    }
    Engine::ScopedLogCapture quiet;
    EXPECT_EQ(DataAssetLoader::Load("Cars/Missing"), nullptr);  // a missing resource is no error
    EXPECT_EQ(quiet->Entries().size(), 0u);
}

TEST_F(DataAssetLoaderTest, InlineReferenceIsItsOwnAsset) {
    WriteResource("Cars/Inline.json", R"({"type": "CarTuning", "fallback": {"type": "CarTuning", "label": "inner"}})");
    auto asset = DataAssetLoader::Load<CarTuning>("Cars/Inline");
    ASSERT_NE(asset->fallback, nullptr);
    EXPECT_EQ(asset->fallback->label, "inner");
}

}  // namespace
