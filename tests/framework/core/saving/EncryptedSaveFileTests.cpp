// The save file of the earlier format: its hash check and its writes.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "framework/core/saving/EncryptedSaveFile.h"
#include "framework/core/saving/InvalidSignatureException.h"
#include "framework/core/security/Digest.h"
#include "tests/support/EngineTestFixture.h"

namespace {

namespace fs = std::filesystem;
using Tamsel::Saving::SigningTokens;
using Tamsel::Saving::Exceptions::InvalidSignatureException;
using Tamsel::Saving::FileStorage::EncryptedSaveFile;

// Fixed tokens let the test compute the expected hash on its own.
const SigningTokens kEncryptedFileTokens{"Pk3vQ9wLm2Xr7TzA", "Hs8dF1bNc6Yq4WeJ"};

class EncryptedSaveFileTest : public EngineTesting::EngineTest {
protected:
    // Each call gives a file object with nothing loaded, so a second one acts as the next launch
    // and has to call Load() to see what is on disk.
    EncryptedSaveFile MakeFile() const { return EncryptedSaveFile("SaveManager", "appSaveFile", kEncryptedFileTokens); }
};

TEST_F(EncryptedSaveFileTest, WritesTheDataAndItsHashAndReadsThemBack) {
    EncryptedSaveFile file = MakeFile();
    EXPECT_EQ(file.FilePath(), dataDir() / "SaveManager" / "appSaveFile.tmesf");
    EXPECT_EQ(file.GetHashFileFullPath(), dataDir() / "SaveManager" / "appSaveFile.sfh");
    // Each Save writes the data file and its hash straight away; no separate flush is needed
    // before reading them below.
    file.Save("coins", 5);
    file.Save("name", "caf\xC3\xA9");

    const std::string data = Engine::FileUtil::ReadAll(file.FilePath()).value_or("");
    // Characters outside ASCII are escaped, and the spacing is fixed. The hash covers this exact
    // text, so a change of layout would change the hash as well.
    EXPECT_EQ(data, R"({"coins":5, "name":"caf\u00e9"})");
    // SHA-256 over the UTF-16LE text of prefix, device id, data and suffix
    // (all ASCII here: each character followed by a zero byte).
    std::string utf16;
    // The device identifier is part of the hashed text, so data copied to another device fails the
    // check. An A, for example, contributes the bytes 41 00.
    for (const char c : kEncryptedFileTokens.Prefix + Engine::Application::deviceUniqueIdentifier() + data +
                            kEncryptedFileTokens.Suffix) {
        utf16 += c;
        utf16 += '\0';
    }
    const auto expected = Tamsel::Security::Digest::Sha256(utf16);
    // The hash file holds the raw 32 bytes of the digest, not hexadecimal text.
    EXPECT_EQ(Engine::FileUtil::ReadAll(file.GetHashFileFullPath()),
              std::string(reinterpret_cast<const char*>(expected.data()), expected.size()));

    EncryptedSaveFile restarted = MakeFile();
    restarted.Load();
    // The type of the default picks the conversion: the same stored 5 is read as an int and as a
    // float.
    EXPECT_EQ(restarted.Load("coins", 0), 5);
    EXPECT_EQ(restarted.Load("coins", 0.0f), 5.0f);
    EXPECT_EQ(restarted.Load("name", std::string()), "caf\xC3\xA9");
    EXPECT_EQ(restarted.CopyData()->Count(), 2u);
}

TEST_F(EncryptedSaveFileTest, NumberReadsFollowTheEntryText) {
    EncryptedSaveFile file = MakeFile();
    file.Save("half", 2.5);
    file.Save("text", "17");
    file.Save("word", "seven");
    // A fraction is not truncated to an int: 2.5 gives the default -1. Text made of digits
    // converts, so "17" reads as 17, while "seven" gives the default.
    EXPECT_EQ(file.Load("half", -1), -1);
    EXPECT_EQ(file.Load("half", 0.0f), 2.5f);
    EXPECT_EQ(file.Load("text", -1), 17);
    EXPECT_EQ(file.Load("word", -1), -1);
    EXPECT_EQ(file.Load("absent", std::string("d")), "d");
}

TEST_F(EncryptedSaveFileTest, DataWhoseHashIsMissingOrWrongIsRejected) {
    {
        EncryptedSaveFile file = MakeFile();
        file.Save("coins", 5);
    }
    const fs::path data = dataDir() / "SaveManager" / "appSaveFile.tmesf";
    const fs::path hash = dataDir() / "SaveManager" / "appSaveFile.sfh";

    // Only the data is replaced; the hash on disk still belongs to {"coins":5}.
    ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(data, R"({"coins":500})"));
    EncryptedSaveFile edited = MakeFile();
    EXPECT_THROW(edited.Load(), InvalidSignatureException);
    EXPECT_FALSE(edited.ContainsKey("coins"));
    ASSERT_TRUE(edited.HashOnDisk());
    // Both hashes stay available after the rejection, the one read from disk and the one computed
    // from the data.
    EXPECT_NE(*edited.HashOnDisk(), *edited.ConfirmationHash());

    fs::remove(hash);
    EncryptedSaveFile unhashed = MakeFile();
    try {
        unhashed.Load();
        ADD_FAILURE() << "accepted without a hash";
    } catch (const InvalidSignatureException& e) {
        // With no hash file there is nothing to compare against, so the expected signature is
        // empty, but the exception still carries the rejected text.
        EXPECT_FALSE(e.ExpectedSignature());
        EXPECT_EQ(e.SignedData(), R"({"coins":500})");
    }
    EXPECT_FALSE(unhashed.ContainsKey("coins"));
}

TEST_F(EncryptedSaveFileTest, AnEmptyStoreLeavesNoFilesBehind) {
    EncryptedSaveFile file = MakeFile();
    file.Save("only", 1);
    ASSERT_TRUE(fs::exists(file.FilePath()));
    // Removing the last entry deletes both files instead of writing an empty object. A later Load
    // with neither file present is no error, unlike data that lacks its hash.
    file.Remove("only");
    EXPECT_FALSE(fs::exists(file.FilePath()));
    EXPECT_FALSE(fs::exists(file.GetHashFileFullPath()));

    EncryptedSaveFile restarted = MakeFile();
    EXPECT_NO_THROW(restarted.Load());
    EXPECT_FALSE(restarted.ContainsKey("only"));

    file.Save("again", 2);
    file.Delete();
    EXPECT_FALSE(fs::exists(file.FilePath()));
    EXPECT_FALSE(file.ContainsKey("again"));
}

TEST_F(EncryptedSaveFileTest, BytesToStringWritesSpacedUpperCaseHex) {
    // Each byte takes two digits: 10 becomes 0A and 18 becomes 12.
    EXPECT_EQ(EncryptedSaveFile::BytesToString({10, 255, 18}), "0A FF 12");
    EXPECT_EQ(EncryptedSaveFile::BytesToString({}), "");
}

}  // namespace
