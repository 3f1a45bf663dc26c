// A recorded input document against the one shipped in the source tree: the
// app tests that drive a road record the fingers they played, and the
// document the app replays with --input must be that recording.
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

}  // namespace EngineTesting
