/*
 * Checks how project metadata is read, looked up and written back: platform-dependent strings,
 * version texts, module records, the project identifier and short code, a module's version XML and
 * the inspector attributes. The content tests plant JSON through WriteResource and then ask the
 * static accessors, so the data passes through the real asset loader. Broken input is expected to
 * leave defaults and a logged error, while a null or empty argument throws. Log captures are
 * opened before the call that loads, since messages are written during loading.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/content/Content.h"
#include "framework/core/Exceptions.h"
#include "framework/core/attributes/InspectorAttributes.h"
#include "framework/core/initialization/PlatformSpecific.h"
#include "framework/core/projects/ProjectMetadata.h"
#include "framework/core/projects/ProjectSettings.h"
#include "framework/core/projects/SerializableVersion.h"
#include "framework/core/projects/UniqueProjectIdentifier.h"
#include "framework/core/projects/VersionXmlFile.h"
#include "tests/framework/core/support/ResourcesTestFixture.h"

namespace {

using namespace Tamsel::Projects;

class ProjectMetadataTest : public CoreSpineTesting::ResourcesTest {};

// Value() answers the Google Play slot as soon as it is set, while Apple() still holds the
// constructor's text. SetValue writes the slot that Value() reads, which is why GooglePlay() gives
// MENU afterwards.
TEST_F(ProjectMetadataTest, PlatformSpecificAnswersTheGooglePlayValue) {
    Tamsel::Initialization::PlatformSpecificString key("SPLASH");
    EXPECT_EQ(key.Value(), "SPLASH");
    key.SetGooglePlay("INTRO_VIDEO");
    EXPECT_EQ(key.Value(), "INTRO_VIDEO");
    EXPECT_EQ(key.Apple(), "SPLASH");
    key.SetValue("MENU");
    EXPECT_EQ(key.GooglePlay(), "MENU");
    EXPECT_EQ(Tamsel::Initialization::PlatformSpecific<int>().Value(), 0);
}

TEST_F(ProjectMetadataTest, VersionTextsParseByTheirLastNumericPart) {
    struct Case {
        const char* text;
        const char* written;
        bool dev;
    };
    // The part after the last underscore is what counts: Sdk_3.1_7 yields 7, written as 7.0, and
    // 1.0_ has an empty last part, so it falls back to 0.0. A lone number is accepted only behind
    // an underscore: Tool_2 gives 2.0 but a bare 2 gives 0.0.
    for (const Case c :
         {Case{"1.2.3", "1.2.3", false}, Case{"Tool_1.4.0-dev", "1.4.0-dev", true}, Case{"2", "0.0", false},
          Case{"Tool_2", "2.0", false}, Case{"1.0_", "0.0", false}, Case{"Sdk_3.1_7", "7.0", false}}) {
        SCOPED_TRACE(c.text);
        const SerializableVersion version = SerializableVersion::Parse(c.text);
        EXPECT_EQ(version.ToString(), c.written);
        EXPECT_EQ(version.IsDev(), c.dev);
    }
    // A default string_view has a null data pointer and is treated as a null argument, unlike
    // unparsable text, which yields 0.0.
    EXPECT_THROW(SerializableVersion::Parse(std::string_view{}), Tamsel::ArgumentNullException);
    EXPECT_FALSE(SerializableVersion().ToVersion().has_value());
    EXPECT_EQ(SerializableVersion::Parse("1.2.3").ToVersion()->Build(), 3);
}

TEST_F(ProjectMetadataTest, ModuleMetadataIsFoundIgnoringLetterCase) {
    // Covers three entry shapes: a null, a full record whose SDK version is plain text, and a
    // record with a name only.
    WriteResource("Metadata/ProjectMetadata.json", R"({"type": "Tamsel.Projects.ProjectMetadata", "fields": {
        "_modulesMetadata": [
            null,
            {"_name": "Tamsel.Flow", "_version": {"_value": "2.1.0", "_isDev": true}, "_sdkVersion": "Sdk_1.5"},
            {"_name": "Audio"}]}})");
    auto metadata = ProjectMetadata::Instance();
    ASSERT_NE(metadata, nullptr);
    // The null entry keeps its slot, so code walking the list has to test has_value() before using
    // an entry.
    ASSERT_EQ(metadata->ModulesMetadata().size(), 3u);
    EXPECT_FALSE(metadata->ModulesMetadata()[0].has_value());
    auto flow = metadata->GetModuleMetadata("tamsel.flow");
    ASSERT_TRUE(flow.has_value());
    // The -dev suffix comes from the _isDev flag here, not from the stored value text.
    EXPECT_EQ(flow->Version().ToString(), "2.1.0-dev");
    EXPECT_EQ(flow->SdkVersion()->ToString(), "1.5");  // a version text is read too
    auto audio = metadata->GetModuleMetadata("Audio");
    ASSERT_TRUE(audio.has_value());
    // A version that was left out prints as an empty text, not as the 0.0 that a failed parse
    // gives.
    EXPECT_EQ(audio->Version().ToString(), "");
    EXPECT_FALSE(audio->SdkVersion().has_value());
    EXPECT_FALSE(metadata->GetModuleMetadata("Video").has_value());
    EXPECT_THROW(metadata->GetModuleMetadata(""), Tamsel::ArgumentException);
    // Written back in the record form.
    const auto written = Engine::Content::WriteAsset(*metadata);
    // Sdk_1.5 was read from text but is written as a record holding just the parsed 1.5. The whole
    // object is compared, so an extra _isDev key would fail the check.
    EXPECT_EQ(written["fields"]["_modulesMetadata"][1]["_sdkVersion"], nlohmann::json::parse(R"({"_value": "1.5"})"));
}

TEST_F(ProjectMetadataTest, BadMetadataIsReportedAndKeepsDefaults) {
    WriteResource("Metadata/ProjectMetadata.json", R"({"type": "Tamsel.Projects.ProjectMetadata", "fields": {
        "_modulesMetadata": [{"_name": "Core", "_version": 7}, 5]}})");
    Engine::ScopedLogCapture log;
    auto metadata = ProjectMetadata::Instance();
    ASSERT_NE(metadata, nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Metadata/ProjectMetadata"));
    // One error for the version that is the number 7 and one for the entry that is the number 5.
    // The first costs only that field, the second the whole entry.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 2u);
    ASSERT_EQ(metadata->ModulesMetadata().size(), 1u) << "the entry that is not a record is left out";
    EXPECT_EQ(metadata->ModulesMetadata()[0]->Name(), "Core");
    EXPECT_EQ(metadata->ModulesMetadata()[0]->Version().ToString(), "");
}

TEST_F(ProjectMetadataTest, IdentifierAndShortCodeAreEmptyWithoutTheirAssets) {
    {
        // The scope ends this capture before the assets are planted. Asking while they are missing
        // must not fix the empty answers, because the same calls have to return the real values
        // below.
        Engine::ScopedLogCapture quiet;
        EXPECT_EQ(UniqueProjectIdentifier::GlobalIdentifier(), "");
        EXPECT_EQ(TamselProjectSettings::ProjectShortCode(), "");
        EXPECT_TRUE(quiet->Entries().empty()) << "missing assets are no error";
    }
    WriteResource(
        "ProjectNaming/UniqueProjectIdentifier.json",
        R"({"type": "Tamsel.Projects.UniqueProjectIdentifier", "fields": {"_uniqueIdentifier": "rallux-7f3a"}})");
    // The short code is reached in two steps: the framework settings name the resource
    // Settings/Project, and that asset holds the code.
    WriteResource("Initialization/FrameworkSettings.json", R"({"type": "Tamsel.Initialization.FrameworkSettings",
        "fields": {"_settings": [{"resource": "Settings/Project"}]}})");
    WriteResource("Settings/Project.json", R"({"type": "Tamsel.Projects.Assets.ProjectSettingsAsset",
        "fields": {"_settings": {"_projectShortCode": "RLX"}}})");
    EXPECT_EQ(UniqueProjectIdentifier::GlobalIdentifier(), "rallux-7f3a");
    EXPECT_EQ(TamselProjectSettings::ProjectShortCode(), "RLX");
}

TEST_F(ProjectMetadataTest, VersionFileReadsAndEditsItsModuleElement) {
    const auto file = resourcesDir() / "version.xml";
    // The temporary stream is closed at the end of the statement, so the text is complete on disk
    // before Load opens it.
    std::ofstream(file) << R"(<module name="Flow" version="2.1.0"><defines/></module>)";
    VersionXmlFile version;
    version.Load(file);
    EXPECT_EQ(version.Name(), "Flow");
    EXPECT_EQ(version.Version(), "2.1.0");
    EXPECT_FALSE(version.SdkVersion().has_value());
    version.SetVersion("2.2.0");
    version.SetSdkVersion("9");  // absent: nothing changes
    ASSERT_TRUE(version.Save(file));
    VersionXmlFile reread;
    reread.Load(file);
    EXPECT_EQ(reread.Version(), "2.2.0");
    EXPECT_FALSE(reread.SdkVersion().has_value());
    EXPECT_THROW(VersionXmlFile().Load(resourcesDir() / "missing.xml"), Tamsel::FileNotFoundException);

    // Nested 60,000 deep: refused with an error, and no module is read.
    std::string deep;
    // Each level carries a version attribute, so if even the outermost element were kept,
    // Version() would return 1 instead of throwing.
    for (int i = 0; i < 60000; ++i) deep += "<module version=\"1\">";
    for (int i = 0; i < 60000; ++i) deep += "</module>";
    std::ofstream(file, std::ios::trunc) << deep;
    Engine::ScopedLogCapture log;
    VersionXmlFile hostile;
    // Load logs the refusal and returns normally; the failure surfaces at the first read of a
    // value. A missing file differs, as Load itself throws then.
    hostile.Load(file);
    EXPECT_THROW(hostile.Version(), Tamsel::ArgumentNullException) << "as for any unreadable file";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "is not valid XML: it nests deeper than 256 levels"));
}

TEST_F(ProjectMetadataTest, ConditionalAttributesNeedAFieldName) {
    using namespace Tamsel::Attributes;
    EXPECT_THROW(ConditionalShowAttribute(std::string_view{}), Tamsel::ArgumentNullException);
    // Show and hide differ in the IsInverted flag: the same field name gives false for one and
    // true for the other.
    EXPECT_FALSE(ConditionalShowAttribute("_useTimer").IsInverted);
    EXPECT_TRUE(ConditionalHideAttribute("_useTimer").IsInverted);
}

}  // namespace
