/*
 * Checks that the logging front end stays silent outside development builds, and which category
 * and mark a message gets inside them. The engine tests set the build flag first and then capture
 * the log around their calls. The text helpers are called directly and need no engine fixture.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "game/framework/logging/TRDetamsel.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Racing::TRDetamsel;

class TRDetamselTest : public EngineTesting::EngineTest {};

TEST_F(TRDetamselTest, ReleaseBuildsLogNothing) {
    Engine::Application::setIsDevelopmentBuild(false);
    Engine::ScopedLogCapture capture;
    // The calls run through plain, category, format and exception forms and an empty message, so a
    // single form that ignored the build flag would leave an entry.
    TRDetamsel::Log("a");
    TRDetamsel::Log("Grid", "b");
    TRDetamsel::LogWarning("Tiers", "c");
    TRDetamsel::LogError("d");
    TRDetamsel::LogFormat("Assets", "{0} {1}", 1, "x");
    TRDetamsel::LogErrorFormat("Assets", "{0}", 2.5);
    TRDetamsel::LogException(std::runtime_error("e"));
    TRDetamsel::LogException("Grid", "f");
    TRDetamsel::Log("");
    EXPECT_TRUE(capture.log().Entries().empty());
}

TEST_F(TRDetamselTest, DevelopmentBuildsLogUnderTheCategoryWithWarningAndErrorMarks) {
    Engine::Application::setIsDevelopmentBuild(true);
    Engine::ScopedLogCapture capture;
    TRDetamsel::LogWarning("Tiers", "low memory");
    // The placeholder is filled in as well as the mark added: 7 turns the text into "[Error]tile 7
    // missing".
    TRDetamsel::LogErrorFormat("Grid", "tile {0} missing", 7);
    TRDetamsel::Log("plain");
    EXPECT_TRUE(capture.log().Contains(Engine::LogType::Warning, "Tiers"));
    EXPECT_TRUE(capture.log().Contains(Engine::LogType::Warning, "[Warning]low memory"));
    EXPECT_TRUE(capture.log().Contains(Engine::LogType::Error, "[Error]tile 7 missing"));
    // A message logged without a category appears under this default one.
    EXPECT_TRUE(capture.log().Contains("DEFAULT-TR"));
}

TEST(TRDetamselText, MarksAreAddedOnlyWhenTheWordIsMissing) {
    EXPECT_EQ(TRDetamsel::AddWarningText("low memory"), "[Warning]low memory");
    EXPECT_EQ(TRDetamsel::AddWarningText("a Warning here"), "a Warning here");
    // The search respects case, so "warning" does not count as the word and the mark is added.
    EXPECT_EQ(TRDetamsel::AddWarningText("warning lower case"), "[Warning]warning lower case");
    EXPECT_EQ(TRDetamsel::AddErrorText("broken"), "[Error]broken");
    // A match inside a longer word is enough to leave the text as it is.
    EXPECT_EQ(TRDetamsel::AddErrorText("SomeError"), "SomeError");
    EXPECT_EQ(TRDetamsel::AddErrorText(""), "[Error]");
}

}  // namespace
