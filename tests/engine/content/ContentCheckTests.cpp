/*
 * Writes a small set of sound and faulty documents, runs the checker over the whole resources
 * folder and compares the full list of issues, then makes sure that checking neither woke a
 * behaviour nor put an object into a scene.
 */
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/content/ContentCheck.h"
#include "tests/engine/content/ContentTestTypes.h"

using namespace Engine;
using namespace ContentTesting;

TEST_F(ContentTest, TheCheckFindsEveryProblemAndWakesNothing) {
    WriteResource("Templates/Good",
                  R"({"components": [{"type": "Tests.Content.ContentSpinner", "fields": {"m_Speed": 2}}]})");
    WriteResource("Templates/Broken",
                  R"({"components": [{"type": "Nope"}, {"type": "ContentMarker", "fields": {"x": 1}}]})");
    // Only "A" exists in this scene, so the reference to "B" dangles.
    WriteResource("Scenes/Level", R"({"roots": [{"name": "A", "components": [{"type": "Tests.Content.ContentSpinner",
        "fields": {"m_Partner": {"ref": "B", "component": "Tests.Content.ContentSpinner"}}}]}]})");
    WriteResource("Data/Tuning", R"({"type": "ContentSpinSettings", "fields": {"m_Laps": "many"}})");
    WriteResource("Config/Tuning", R"({"type": "ContentSpinSettings", "fields": {"m_Lapz": 1}})");
    WriteResource("Config/Other", R"({"type": "SomethingElse", "value": 1})");  // not content
    WriteResource("Scenes/Syntax", R"({"roots": [)");

    ContentReport report = ContentCheck::Run();
    // Seven files are written but six count: Config/Other names a type that isn't content, while
    // Scenes/Syntax counts although it can't be parsed.
    EXPECT_EQ(report.documents, 6);
    std::vector<std::pair<std::string, eContentIssue>> found;
    for (const auto& issue : report.issues) found.emplace_back(issue.document, issue.kind);
    // The order matters here: issues come sorted by document path, not in the order of writing,
    // and within Templates/Broken the first component's comes before the second's.
    EXPECT_EQ(found, (std::vector<std::pair<std::string, eContentIssue>>{
                         {"Config/Tuning", eContentIssue::UnknownField},
                         {"Data/Tuning", eContentIssue::WrongValue},
                         {"Scenes/Level", eContentIssue::DanglingReference},
                         {"Scenes/Syntax", eContentIssue::Syntax},
                         {"Templates/Broken", eContentIssue::UnknownType},
                         {"Templates/Broken", eContentIssue::UnknownField},
                     }))
        << report.ToString();
    // SetUp empties this log, so any entry would come from a spinner woken by the check.
    EXPECT_TRUE(LifeLog().empty()) << "checking wakes nothing";
    EXPECT_TRUE(SceneManager::AllRootObjects().empty()) << "checking builds nothing into scenes";
}
