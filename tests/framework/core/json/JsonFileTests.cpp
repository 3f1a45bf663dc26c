// JSON documents: where they are read from, character references, typed
// getters and nested changes; and the serializer helpers.
#include <gtest/gtest.h>

#include <limits>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "framework/core/CoreTypes.h"
#include "framework/core/Exceptions.h"
#include "framework/core/json/JsonFile.h"
#include "framework/core/json/JsonUtility.h"
#include "framework/core/json/TamselJson.h"
#include "tests/support/EngineTestFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace Tamsel::Json;

// GoogleTest builds a new fixture object for each test, so a document added by one test does not
// reach the next through this member directory.
class JsonFileTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        // The base fixture runs first, so the resource root set on the next line is the one left
        // in force when the test body starts.
        EngineTest::SetUp();
        Engine::Resources::SetRoot(m_Resources.path());
    }
    // Takes the path in the form the loader takes it, without an extension, and adds ".json" for
    // the disk. A failed write records a fatal failure but returns only from this helper; the
    // calling test goes on.
    void AddResource(const std::string& path, std::string_view text) const {
        ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(m_Resources.path() / (path + ".json"), text));
    }
    // "?" replaces an absent encoding, so a failure shows up as a text mismatch in the expectation
    // instead of an exception.
    static std::string Encoded(const JsonValue& value) { return TamselJson::JSONEncode(value).value_or("?"); }

private:
    EngineTesting::TempDir m_Resources;
};

TEST_F(JsonFileTest, ReadsBuiltInResourcesAndFiles) {
    AddResource("Configs/Localization_GooglePlay", R"({"locale": "en"})");
    JsonFile resource;
    resource.Initialize("Configs/Localization_GooglePlay");
    // The key drops both the folder and the platform suffix: "Configs/Localization_GooglePlay"
    // becomes "Localization".
    EXPECT_EQ(resource.FileKey, "Localization");
    EXPECT_EQ(resource.GetStringValue("locale"), "en");

    const fs::path file = dataDir() / "cache" / "Audio.json";
    ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(file, R"({"volume": 0.5, ":hash": "abc"})"));
    JsonFile fromDisk;
    fromDisk.Initialize(file.string());
    EXPECT_EQ(fromDisk.FileKey, "Audio");
    EXPECT_EQ(fromDisk.GetFloatValue("volume"), 0.5f);
    EXPECT_EQ(fromDisk.GetHash(), "abc");
    EXPECT_EQ(fromDisk.DataFilePath(), file.string());
}

TEST_F(JsonFileTest, MissingDocumentsAreLoggedAndChangeNothing) {
    Engine::ScopedLogCapture log;
    JsonFile file;
    // Seeds one value, so the failed loads that follow have something they could wrongly clear.
    file.ParseFromString(R"({"kept": 1})");
    file.Initialize("Configs/Nothing");
    file.Initialize((dataDir() / "nothing.json").string());
    file.ParseFromString("");
    EXPECT_TRUE(log->Contains("Could not Load json Data File From Resources: Configs/Nothing"));
    EXPECT_TRUE(log->Contains("Could not Load json Data File: "));
    EXPECT_EQ(file.GetIntValue("kept"), 1);

    // Unlike the empty text above, an array root does replace the old values: the document becomes
    // an empty object, because only an object can supply keys.
    file.ParseFromString("[1, 2]");
    EXPECT_TRUE(file.GetAllKeys().empty());
    EXPECT_EQ(file.ToJson(), "{}");
    // A document that has never been given text yields an empty string, which keeps it distinct
    // from a parsed but empty "{}".
    EXPECT_EQ(JsonFile().ToJson(), "");
}

TEST_F(JsonFileTest, DecodesCharacterReferencesInsideStringValues) {
    JsonFile file;
    file.ParseFromString(R"({"dec": "caf&#233;", "hex": "caf&#xe9;", "empty": "a&#;b", "lone": "a&#b",
                            "wide": "&#128663;&#x1F697;", "none": "&#0;&#xD800;&#99999999999;",
                            "list": ["&#65;", {"deep": "&#x41;"}], "&#65;": "key kept"})");
    // 233 and 0xE9 are the same code point, written in UTF-8 as the two bytes C3 A9.
    EXPECT_EQ(file.GetStringValue("dec"), "caf\xC3\xA9");
    EXPECT_EQ(file.GetStringValue("hex"), "caf\xC3\xA9");
    // With no digits between "&#" and ";" only the "&#" is dropped, so the semicolon stays in the
    // text.
    EXPECT_EQ(file.GetStringValue("empty"), "a;b");
    EXPECT_EQ(file.GetStringValue("lone"), "ab");
    EXPECT_EQ(file.GetStringValue("wide"), "\xF0\x9F\x9A\x97\xF0\x9F\x9A\x97");
    // Zero, a lone surrogate and a number above the Unicode range each give one U+FFFD, whose
    // UTF-8 bytes are EF BF BD.
    EXPECT_EQ(file.GetStringValue("none"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    // Decoding descends into arrays and the objects inside them, while a key spelled as a
    // reference, checked next, stays as written.
    EXPECT_EQ(Encoded(file.GetObjectValue("list")), R"(["A", {"deep":"A"}])");
    EXPECT_EQ(file.GetStringValue("&#65;"), "key kept");
}

TEST_F(JsonFileTest, ReferencesFromOutsideCannotChangeTheStructure) {
    JsonFile file;
    // &#34; is a double quote. Decoding before parsing would end the string early and create the
    // members "admin" and "b"; decoding the parsed strings leaves one member whose text merely
    // contains quotes.
    file.ParseFromString(R"({"a": "x&#34;, &#34;admin&#34;: true, &#34;b&#34;: &#34;y"})");
    EXPECT_EQ(file.GetAllKeys(), std::vector<std::string>{"a"});
    EXPECT_EQ(file.GetStringValue("a"), R"(x", "admin": true, "b": "y)");
    EXPECT_NE(file.LastJsonDataBeforeParse, file.LastJsonDataAfterParse);
}

TEST_F(JsonFileTest, TypedGettersConvertNumbersAndRefuseOtherKinds) {
    JsonFile file;
    file.ParseFromString(R"({"up": 2.9, "down": -2.9, "huge": 1e20, "text": "5", "flag": true, "nil": null})");
    EXPECT_EQ(file.GetIntValue("up"), 2);
    // Conversion truncates toward zero; rounding down would give -3 here.
    EXPECT_EQ(file.GetIntValue("down"), -2);
    EXPECT_EQ(file.GetIntValue("absent", 9), 9);
    {
        Engine::ScopedLogCapture log;
        // 1e20 does not fit an int, so the getter logs and returns the caller's default, 4,
        // without throwing.
        EXPECT_EQ(file.GetIntValue("huge", 4), 4);
        EXPECT_TRUE(log->Contains("outside the integer range"));
    }
    EXPECT_DOUBLE_EQ(file.GetDoubleValue("down"), -2.9);
    EXPECT_TRUE(file.GetBoolValue("flag"));
    // A key that is present with null counts as found: the result is empty and the default "d" is
    // not used. Only an absent key brings the default in.
    EXPECT_EQ(file.GetStringValue("nil", "d"), std::nullopt);
    EXPECT_EQ(file.GetStringValue("absent", "d"), "d");
    // Text is not parsed as a number, even when it reads "5"; a value of another kind throws,
    // unlike the out-of-range number above.
    EXPECT_THROW(file.GetIntValue("text"), Tamsel::InvalidCastException);
    EXPECT_THROW(file.GetBoolValue("up"), Tamsel::InvalidCastException);
    EXPECT_THROW(file.GetStringValue("flag"), Tamsel::InvalidCastException);
    EXPECT_TRUE(file.GetObjectValue("nil", 3).IsNull());
    EXPECT_TRUE(file.ContainsKey("nil"));
    EXPECT_FALSE(JsonFile().ContainsKey("nil"));
}

TEST_F(JsonFileTest, SetNestedValueChangesOnlyExistingValues) {
    struct Case {
        const char* path;
        JsonValue value;
        const char* expected;
    };
    // The existing value decides the type of the result: "3.5" over a number is stored as 3.5, 12
    // over a string as "12", and "a,b" over a list is split into two elements. A name applied to
    // an array reaches its elements, so "items.x" sets x in both objects. From the "ArrayList[0]"
    // row down the table must come back unchanged: index 2 is past the end of a two-element list,
    // absent keys are not created, and "maybe", "one" and a number over an object cannot be
    // converted.
    const Case cases[] = {
        {"list[0]", 5, R"({"list":[5, 2], "items":[{"x":1}, {"x":2}], "name":"n", "flag":false, "obj":{"y":1}})"},
        {"items.x", 7, R"({"list":[1, 2], "items":[{"x":7}, {"x":7}], "name":"n", "flag":false, "obj":{"y":1}})"},
        {"obj.y", "3.5", R"({"list":[1, 2], "items":[{"x":1}, {"x":2}], "name":"n", "flag":false, "obj":{"y":3.5}})"},
        {"name", 12, R"({"list":[1, 2], "items":[{"x":1}, {"x":2}], "name":"12", "flag":false, "obj":{"y":1}})"},
        {"flag", "True", R"({"list":[1, 2], "items":[{"x":1}, {"x":2}], "name":"n", "flag":true, "obj":{"y":1}})"},
        {"list", "a,b", R"({"list":["a", "b"], "items":[{"x":1}, {"x":2}], "name":"n", "flag":false, "obj":{"y":1}})"},
        {"list", "ArrayList[0]",
         R"({"list":[1, 2], "items":[{"x":1}, {"x":2}], "name":"n", "flag":false, "obj":{"y":1}})"},
        {"list[2]", 5, R"({"list":[1, 2], "items":[{"x":1}, {"x":2}], "name":"n", "flag":false, "obj":{"y":1}})"},
        {"absent", 5, R"({"list":[1, 2], "items":[{"x":1}, {"x":2}], "name":"n", "flag":false, "obj":{"y":1}})"},
        {"obj.absent.z", 5, R"({"list":[1, 2], "items":[{"x":1}, {"x":2}], "name":"n", "flag":false, "obj":{"y":1}})"},
        {"flag", "maybe", R"({"list":[1, 2], "items":[{"x":1}, {"x":2}], "name":"n", "flag":false, "obj":{"y":1}})"},
        {"list[0]", "one", R"({"list":[1, 2], "items":[{"x":1}, {"x":2}], "name":"n", "flag":false, "obj":{"y":1}})"},
        {"obj", 5, R"({"list":[1, 2], "items":[{"x":1}, {"x":2}], "name":"n", "flag":false, "obj":{"y":1}})"},
    };
    for (const Case& c : cases) {
        Engine::ScopedLogCapture log;
        // Decoded anew for each case because SetNestedValue edits the table in place; a shared
        // table would carry one row's change into the next.
        JsonObjectPtr table =
            TamselJson::JSONDecode(
                R"({"list": [1, 2], "items": [{"x": 1}, {"x": 2}], "name": "n", "flag": false, "obj": {"y": 1}})")
                .AsObject();
        JsonFile::SetNestedValue(c.path, *table, c.value);
        EXPECT_EQ(Encoded(table), c.expected) << c.path;
    }
    Engine::ScopedLogCapture log;
    JsonObject table{{"flag", false}, {"obj", MakeObject()}};
    JsonFile::SetNestedValue("flag", table, "maybe");
    EXPECT_TRUE(log->Contains("Unable to convert \"maybe\" to \"Boolean\"."));
    // The type named in the message is that of the value already stored, an object, not that of
    // the number being assigned.
    JsonFile::SetNestedValue("obj", table, 1);
    EXPECT_TRUE(log->Contains("Type \"Hashtable\" is unsupported. Supported types: ArrayList, String, ValueType."));
}

TEST_F(JsonFileTest, DefaultPathPrefersThePlatformDocument) {
    Engine::ScopedLogCapture log;
    AddResource("Configs/Audio", "{}");
    // Only the plain document exists at this point, so asking for the platform one falls back to
    // it and logs the fallback.
    EXPECT_EQ(JsonFile::DefaultPathWithKey("Audio", true), "Configs/Audio");
    EXPECT_TRUE(
        log->Contains("Could not find file for Audio at default path for _GooglePlay. Using default. (GooglePlay)."))
        << "the store named is the one whose document was looked for";
    EXPECT_EQ(JsonFile::DefaultPathWithKey("Missing", true), std::nullopt);
    AddResource("Configs/Audio_GooglePlay", "{}");
    EXPECT_EQ(JsonFile::DefaultPathWithKey("Audio", true), "Configs/Audio_GooglePlay");
    // With false the plain path is returned even though the platform document now exists.
    EXPECT_EQ(JsonFile::DefaultPathWithKey("Audio", false), "Configs/Audio");
}

TEST_F(JsonFileTest, DestroyingTheDocumentDropsItsValues) {
    auto file = std::make_unique<JsonFile>();
    file->ParseFromString(R"({"a": 1})");
    // A second handle to the same object, which shows that destruction empties the values in place
    // for other holders too, not just releases the document's own reference.
    const JsonObjectPtr values = file->Values();
    Engine::Object::DestroyImmediate(file.get());
    EXPECT_TRUE(file->IsDestroyed());
    EXPECT_TRUE(values->Empty());
    EXPECT_FALSE(file->ContainsKey("a"));
}

TEST_F(JsonFileTest, IsADataAssetWhoseKeyAndPathAreStored) {
    // The asset text gives its class by name, so the types are registered before the load that has
    // to look that name up.
    Tamsel::RegisterCoreTypes();
    AddResource("Data/Audio", R"({"type": "Tamsel.Json.JsonFile", "fields": {"FileKey": "Audio",
        "_dataFilePath": "Configs/Audio", "_values": {"a": 1}}})");
    Engine::ScopedLogCapture log;
    auto file = Engine::Content::LoadAsset<JsonFile>("Data/Audio");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->FileKey, "Audio");
    EXPECT_EQ(file->DataFilePath(), "Configs/Audio");
    // The unknown field is reported as an error naming the asset and the field, yet the load still
    // succeeds with the other two fields set.
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Data/Audio: Tamsel.Json.JsonFile._values"))
        << "values are never stored";
    EXPECT_FALSE(file->ContainsKey("a"));
    file->ParseFromString(R"({"b": 2})");
    const JsonObjectPtr values = file->Values();
    Engine::Content::UnloadAll();
    EXPECT_TRUE(values->Empty()) << "unloading destroys the asset, which drops its values";
}

TEST(JsonUtilityTest, FormatsValidatesAndFlattens) {
    // Members keep their order in the text, "b" before "a"; they are not sorted.
    EXPECT_EQ(JsonUtility::Format(R"({ "b" : [1, 2], "a" : {} })", false), R"({"b":[1,2],"a":{}})");
    EXPECT_EQ(JsonUtility::Format(R"({"a":1})", true), "{\n    \"a\": 1\n}");
    EXPECT_EQ(JsonUtility::Format(std::nullopt, true), std::nullopt);
    {
        Engine::ScopedLogCapture log;
        EXPECT_EQ(JsonUtility::Format("{nope", true), std::nullopt);
        EXPECT_FALSE(JsonUtility::IsValid("{\"a\": }"));
        // One error from each of the two calls above; the three calls on the deep text below bring
        // the count to 5.
        EXPECT_EQ(log->Count(Engine::LogType::Error), 2u);
        // Nested past the bound of outside JSON: refused before anything descends it.
        const std::string deep = "{\"a\": " + std::string(60000, '[') + std::string(60000, ']') + "}";
        EXPECT_EQ(JsonUtility::Format(deep, true), std::nullopt);
        EXPECT_FALSE(JsonUtility::IsValid(deep));
        EXPECT_TRUE(JsonUtility::FlattenJson(deep).empty());
        EXPECT_EQ(log->Count(Engine::LogType::Error), 5u);
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, "JSON text cannot be flattened: it nests deeper than 512"));
    }
    // The explicit length carries the NUL and the text after it into the view; a plain literal
    // would stop at the NUL and test nothing. Reading ends at the first NUL.
    EXPECT_TRUE(JsonUtility::IsValid(std::string_view("{\"a\": 1}\0garbage", 17)));
    EXPECT_EQ(JsonUtility::SanitizeDataServerJson(std::string_view("ab\0cd", 5)), "ab");

    const auto flat = JsonUtility::FlattenJson(R"({"a": {"b": [1, {"c": true}], "e": {}}, "d.x": null, "f": []})");
    std::vector<std::string> paths;
    for (const auto& [path, value] : flat) paths.push_back(path);
    // A key that itself contains a dot is bracketed and quoted, so "d.x" cannot be mistaken for x
    // inside d. Empty containers such as a.e and f still get an entry. The paths come out sorted,
    // and "[" sorts before the lowercase letters.
    EXPECT_EQ(paths, (std::vector<std::string>{"['d.x']", "a.b[0]", "a.b[1].c", "a.e", "f"}));
    EXPECT_EQ(flat.at("a.b[1].c"), true);
    // An array root flattens to nothing, since paths start from the members of an object.
    EXPECT_TRUE(JsonUtility::FlattenJson("[1]").empty());

    EXPECT_EQ(JsonUtility::Serialize(std::map<std::string, int>{{"a", 1}}), "{\n    \"a\": 1\n}");
}

}  // namespace
