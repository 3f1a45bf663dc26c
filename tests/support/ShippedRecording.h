// A recorded input document against the one shipped in the source tree: the
// app tests that drive a road record the fingers they played, and the
// document the app replays with --input must be that recording; the replay
// tests read the moments the recording noted beside its frames.
#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/FileUtil.h"
#include "tests/support/TestPaths.h"

namespace EngineTesting {

/// Writes `recording` to the file the environment variable `writeVariable`
/// names, when it is set, then expects the document at `shipped` (a path in
/// the source tree) to be the recording.
inline void ExpectShippedRecording(const nlohmann::json& recording, const std::string& shipped,
                                   const char* writeVariable) {
    if (const char* file = std::getenv(writeVariable); file != nullptr && *file != '\0') {
        ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(file, recording.dump(1) + "\n"));
    }
    const auto text = Engine::FileUtil::ReadAll(SourceDir() / shipped);
    ASSERT_TRUE(text.has_value()) << shipped;
    EXPECT_EQ(nlohmann::json::parse(*text), recording)
        << "the shipped script is not the road's recording any more: write it again with " << writeVariable << "=$PWD/"
        << shipped;
}

/// The "moments" table of the shipped document at `shipped` (a path in the
/// source tree), or null (with a failure added) when it cannot be read.
inline nlohmann::json ShippedMoments(const std::string& shipped) {
    const auto text = Engine::FileUtil::ReadAll(SourceDir() / shipped);
    if (!text.has_value()) {
        ADD_FAILURE() << "cannot read " << shipped;
        return nullptr;
    }
    const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object() || !document.contains("moments")) {
        ADD_FAILURE() << shipped << " notes no moments";
        return nullptr;
    }
    return document.at("moments");
}

}  // namespace EngineTesting
