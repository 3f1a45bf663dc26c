// The signed save file: its format on disk, its signed text, and the checks
// that reject edited, foreign and garbled files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/saving/IOException.h"
#include "framework/core/saving/InvalidSignatureException.h"
#include "framework/core/saving/SignedSaveFile.h"
#include "tests/support/EngineTestFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace Tamsel::Json;
using Tamsel::Saving::IOException;
using Tamsel::Saving::SigningTokens;
using Tamsel::Saving::Exceptions::InvalidSignatureException;
using Tamsel::Saving::FileStorage::SignedSaveFile;

// The two strings enclose the signed text, one before it and one after it, as the "<" and ">" in
// the PrepareHashInput test show. A file reads back as trusted when writer and reader use the same
// pair and the same salts.
const SigningTokens TOKENS{"Pk3vQ9wLm2Xr7TzA", "Hs8dF1bNc6Yq4WeJ"};
const std::vector<std::string> SALTS{"device-one"};

class SignedSaveFileTest : public EngineTesting::EngineTest {
protected:
    fs::path FilePath() const { return dataDir() / "SaveManager" / "appSaveFile.ssf"; }
    // Calls with the defaults give separate objects on the same path, so a second one stands for
    // the program after a restart. The new object does not read the disk by itself: a test has to
    // call Load().
    SignedSaveFile MakeFile(std::vector<std::string> salts = SALTS, SigningTokens tokens = TOKENS) const {
        return SignedSaveFile(FilePath(), std::move(salts), std::move(tokens));
    }
    // An unreadable or absent file gives the same empty text as an empty one.
    std::string DiskText() const { return Engine::FileUtil::ReadAll(FilePath()).value_or(""); }
    // Writes past the SignedSaveFile, so the signature on disk is not recomputed. A failed ASSERT
    // here leaves this helper, not the calling test.
    void WriteDisk(std::string_view text) const { ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(FilePath(), text)); }
    // Replaces one piece of the file's text, keeping its signature.
    void EditDisk(std::string_view from, std::string_view to) const {
        std::string text = DiskText();
        const std::size_t at = text.find(from);
        // Stops before replace(), which would throw for npos. Only the first match is changed, so
        // the searched piece has to be specific enough to hit the intended spot.
        ASSERT_NE(at, std::string::npos) << text;
        text.replace(at, from.size(), to);
        WriteDisk(text);
    }
};

TEST_F(SignedSaveFileTest, NewFileHoldsTheEmptySignedContent) {
    SignedSaveFile file = MakeFile();
    // A valid signature over the content is not enough for trust: a new object carries one, yet
    // stays untrusted until a Save() or Load() succeeds.
    EXPECT_FALSE(file.IsTrusted());
    EXPECT_EQ(file.Version(), 2);
    EXPECT_TRUE(file.Keys().empty());
    EXPECT_TRUE(SignedSaveFile::IsSignatureValid(*file.Content(), SALTS, TOKENS));
    const auto signature = SignedSaveFile::GetEmbeddedSignature(*file.Content());
    ASSERT_TRUE(signature);
    EXPECT_EQ(signature->size(), 32u);
}

// A save whose text the file already holds leaves the file as it is (the
// same file, not a new one renamed over it); a changed one writes it.
TEST_F(SignedSaveFileTest, ASaveThatChangesNothingLeavesTheFileAsItIs) {
    SignedSaveFile file = MakeFile();
    file.Save("coins", 5);
    // Puts a first file on disk, so that there is an inode to compare with later.
    ASSERT_TRUE(file.Save());
    // Gives the inode number, or 0 when stat fails. An atomic write that renames a new file into
    // place would change the number even if the text stayed equal, which a comparison of texts
    // could not show.
    const auto inode = [this] {
        struct stat info {};
        return ::stat(FilePath().c_str(), &info) == 0 ? info.st_ino : 0;
    };
    const auto first = inode();
    ASSERT_NE(first, 0u);
    int saved = 0;
    // Added after the first save, so the count starts with the save that has nothing to write.
    const Tamsel::Delegate<void(SignedSaveFile&)> onSaved(this, [&saved](SignedSaveFile&) { ++saved; });
    file.FileSaved.Add(onSaved);
    EXPECT_TRUE(file.Save());
    EXPECT_TRUE(file.IsTrusted());
    EXPECT_EQ(inode(), first) << "not written again";
    EXPECT_EQ(saved, 1) << "still a save";
    // Changes the disk behind the object, which still holds 5. The next save must notice this by
    // looking at the file's text; remembering that no value was set since the last save would
    // leave the 6 in place.
    EditDisk("\"coins\":5", "\"coins\":6");
    EXPECT_TRUE(file.Save());
    EXPECT_NE(DiskText().find("\"coins\":5"), std::string::npos) << "a file that differs is written";
    file.Save("coins", 7);
    EXPECT_TRUE(file.Save());
    EXPECT_NE(DiskText().find("\"coins\":7"), std::string::npos);
}

TEST_F(SignedSaveFileTest, WritesCompactJsonWithAByteOrderMarkAndReadsItBack) {
    {
        SignedSaveFile file = MakeFile();
        file.Save("coins", 5);
        // The float is widened to a double before it is written, so the text shows
        // 0.10000000149011612 and not 0.1. Narrowing that double again yields exactly 0.1f, which
        // the reading half relies on.
        file.Save("ratio", 0.1f);
        file.Save("name", "h\xC3\xA9llo \xF0\x9F\x9A\x97");
        file.Save("nothing", nullptr);
        EXPECT_TRUE(file.Save());
        EXPECT_TRUE(file.IsTrusted());
    }
    const std::string text = DiskText();
    ASSERT_TRUE(text.starts_with("\xEF\xBB\xBF"));
    // Members stand in the order they were set: "ratio" follows "coins" although "name" sorts
    // before it. There is a space after a comma and none after a colon.
    EXPECT_NE(text.find("{\"Signed\":{\"Data\":{\"coins\":5, \"ratio\":0.10000000149011612, "), std::string::npos)
        << text;
    EXPECT_NE(text.find("\"Version\":2}, \"Signature\":\""), std::string::npos) << text;

    SignedSaveFile restarted = MakeFile();
    int loaded = 0;
    restarted.FileLoaded.Add(Tamsel::Delegate<void(SignedSaveFile&)>(&loaded, [&](SignedSaveFile&) { ++loaded; }));
    restarted.Load();
    EXPECT_TRUE(restarted.IsTrusted());
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(restarted.Load("coins", 0), 5);
    EXPECT_EQ(restarted.Load("ratio", 0.0f), 0.1f);
    EXPECT_EQ(restarted.Load("name", std::string("x")), "h\xC3\xA9llo \xF0\x9F\x9A\x97");
    // A stored null counts as present and reads as an empty string; the default is returned for a
    // key that is absent.
    EXPECT_EQ(restarted.Load("nothing", std::string("x")), "");
    EXPECT_EQ(restarted.Load("absent", std::string("x")), "x");
    // Read as a string, the number has 15 significant digits, fewer than the 17 in the file.
    EXPECT_EQ(restarted.Load("ratio", std::string()), "0.100000001490116");
}

// The signature is first computed from values in memory and later from values parsed out of the
// text. A type whose signed form changes on that way would make the program reject its own file.
TEST_F(SignedSaveFileTest, ValuesSignTheSameBeforeAndAfterARestart) {
    SignedSaveFile file = MakeFile();
    // Shifts first, then sets the lowest bit: 2^60 + 1 needs 61 bits. A double holds 53, so a
    // parser that went through double would lose the final 1 and the signature would differ.
    file.Save("big", std::int64_t{1} << 60 | 1);
    file.Save("half", 2.5);
    file.Save("list", MakeArray({1, "two", true}));
    file.Save("table", MakeObject({{"b", 1}, {"a", 2}}));
    file.Save();
    SignedSaveFile restarted = MakeFile();
    EXPECT_NO_THROW(restarted.Load());
    EXPECT_TRUE(restarted.IsTrusted());
    // The type of the default selects the conversion: with an int default, the stored 2.5 comes
    // back as 2.
    EXPECT_EQ(restarted.Load("half", 0), 2);
}

TEST_F(SignedSaveFileTest, SignedTextUsesOrdinalOrderInvariantNumbersAndFramedFields) {
    JsonObjectPtr content = MakeObject(
        {{"Signed",
          MakeObject({{"Data", MakeObject({{"b", 0.5}, {"d", nullptr}, {"A", "x"}, {"c", true}})}, {"Version", 2}})}});
    // Fields are written as length, colon, text. "1:2" is the version, then come key and value
    // pairs with a type letter before the value: "1:A" "s1:x", "1:b" "n3:0.5", "1:c" "b4:True",
    // "1:d" "z0:". Keys are sorted by character code, so "A" precedes "b" whatever the insertion
    // order. The salt "dev" follows as "3:dev", and the empty salt adds nothing.
    EXPECT_EQ(SignedSaveFile::PrepareHashInput(*content, {"dev", ""}, {"<", ">"}),
              "<1:21:As1:x1:bn3:0.51:cb4:True1:dz0:3:dev>");
    // Without a "Signed" object only the tokens and the salts are signed.
    EXPECT_EQ(SignedSaveFile::PrepareHashInput(JsonObject{}, {"dev"}, {"<", ">"}), "<3:dev>");
    // Content without a version reports -1, which keeps it apart from real version numbers.
    EXPECT_EQ(SignedSaveFile::GetVersion(JsonObject{}), -1);
}

TEST_F(SignedSaveFileTest, RejectsEditedAndForeignFiles) {
    {
        SignedSaveFile file = MakeFile();
        file.Save("a", 1);
        file.Save("b", 2);
        file.Save();
    }
    const std::string original = DiskText();
    // An empty "from" leaves the file untouched; such a case differs from the writer in its salts
    // or tokens instead.
    struct Case {
        const char* name;
        std::string_view from;
        std::string_view to;
        std::vector<std::string> salts;
        SigningTokens tokens;
    };
    // For the merged entries, plain joining would give "a1b2" both before and after the edit. With
    // lengths and type letters the first is "1:an1:11:bn1:2" and the second "1:as3:1b2". The
    // retyped number differs by its letter alone, "n1:2" against "s1:2".
    const Case cases[] = {
        {"value edited", "\"b\":2", "\"b\":3", SALTS, TOKENS},
        // The same characters regrouped into one entry: sound only when
        // every field carries its length.
        {"entries merged", "\"a\":1, \"b\":2", "\"a\":\"1b2\"", SALTS, TOKENS},
        {"number retyped", "\"b\":2", "\"b\":\"2\"", SALTS, TOKENS},
        {"version lowered", "\"Version\":2", "\"Version\":1", SALTS, TOKENS},
        {"another install", "", "", {"device-two"}, TOKENS},
        {"another key", "", "", SALTS, {"Pk3vQ9wLm2Xr7TzB", "Hs8dF1bNc6Yq4WeJ"}},
    };
    for (const Case& c : cases) {
        // Restores the genuine file, so that edits do not add up from case to case.
        WriteDisk(original);
        if (!c.from.empty()) EditDisk(c.from, c.to);
        SignedSaveFile file = MakeFile(c.salts, c.tokens);
        // Set before the load to show that a rejected file neither replaces nor clears what the
        // object already holds.
        file.Save("kept", 7);
        try {
            file.Load();
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const InvalidSignatureException& e) {
            EXPECT_EQ(e.Signature().size(), 32u) << c.name;
            // Present because the file's own signature could be read and compared. It must be
            // checked before the dereference below.
            ASSERT_TRUE(e.ExpectedSignature()) << c.name;
            EXPECT_NE(*e.ExpectedSignature(), e.Signature()) << c.name;
            ASSERT_TRUE(e.SignedData()) << c.name;
            EXPECT_NE(e.ToString().find("SignedData=\"{"), std::string::npos) << c.name;
        }
        EXPECT_FALSE(file.IsTrusted()) << c.name;
        EXPECT_EQ(file.Load("kept", 0), 7) << c.name << ": the object keeps its content";
        EXPECT_FALSE(file.ContainsKey("a")) << c.name;
    }
}

TEST_F(SignedSaveFileTest, VersionOneFileWithNumbersIsNotAcceptedWithoutACheck) {
    // "AAAA" is proper base64, so the file fails on the comparison and not on the decoding. The
    // older version number does not exempt it.
    WriteDisk(R"({"Signed":{"Data":{"coins":5}, "Version":1}, "Signature":"AAAA"})");
    SignedSaveFile file = MakeFile();
    EXPECT_THROW(file.Load(), InvalidSignatureException);
    EXPECT_FALSE(file.IsTrusted());
    EXPECT_FALSE(file.ContainsKey("coins"));
}

TEST_F(SignedSaveFileTest, SignatureThatIsNotABase64TextFailsTheCheck) {
    // The pieces are inserted as raw JSON: a number, an empty string, a string with characters
    // outside base64, and a null.
    for (const std::string_view signature : {"12", "\"\"", "\"not base64!\"", "null"}) {
        WriteDisk(std::string(R"({"Signed":{"Data":{}, "Version":2}, "Signature":)") + std::string(signature) + "}");
        SignedSaveFile file = MakeFile();
        try {
            file.Load();
            ADD_FAILURE() << signature;
        } catch (const InvalidSignatureException& e) {
            // With no readable signature in the file there is nothing to compare, and the
            // exception carries no expected one. This separates the case from an edited file.
            EXPECT_FALSE(e.ExpectedSignature()) << signature;
        }
    }
}

TEST_F(SignedSaveFileTest, MissingAndGarbledFilesLeaveTheObjectEmptyAndUntrusted) {
    SignedSaveFile missing = MakeFile();
    EXPECT_NO_THROW(missing.Load());
    EXPECT_FALSE(missing.IsTrusted());
    // Load() throws neither for an absent file nor for a garbled one; this flag tells the two
    // apart.
    EXPECT_FALSE(missing.HasUnreadableContent());

    // Besides empty, cut off and binary texts, the list has valid JSON whose root is an array or
    // null. Those count as unreadable too, since the root must be an object.
    for (const std::string_view text : {"", "{\"Signed\": {\"Data\": {", "[1, 2]", "\xEF\xBB\xBFnull", "\x01\x02"}) {
        WriteDisk(text);
        SignedSaveFile garbled = MakeFile();
        EXPECT_NO_THROW(garbled.Load());
        EXPECT_FALSE(garbled.IsTrusted());
        EXPECT_TRUE(garbled.HasUnreadableContent()) << text;
        EXPECT_EQ(garbled.Version(), 2);
    }
}

TEST_F(SignedSaveFileTest, AcceptsTheFileWithoutAByteOrderMark) {
    {
        SignedSaveFile file = MakeFile();
        file.Save("coins", 9);
        file.Save();
    }
    // Drops the three bytes of the mark. The signature covers the prepared text and not the raw
    // bytes of the file, so it still matches.
    WriteDisk(DiskText().substr(3));
    SignedSaveFile file = MakeFile();
    file.Load();
    EXPECT_TRUE(file.IsTrusted());
    EXPECT_EQ(file.Load("coins", 0), 9);
}

TEST_F(SignedSaveFileTest, FailedWritesAreRaisedAndLeaveTheFileUntrusted) {
    // The folder is a file: nothing can be written below it.
    ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(dataDir() / "blocked", "x"));
    SignedSaveFile blocked(dataDir() / "blocked" / "appSaveFile.ssf", SALTS, TOKENS);
    EXPECT_THROW(blocked.Save(), IOException);
    EXPECT_FALSE(blocked.IsTrusted());

    // An empty path fails for Load() as well, unlike a path whose file is merely absent.
    SignedSaveFile unnamed("", SALTS, TOKENS);
    EXPECT_THROW(unnamed.Save(), IOException);
    EXPECT_THROW(unnamed.Load(), IOException);
}

TEST_F(SignedSaveFileTest, NumbersThatAreNotFiniteAreRefused) {
    // Has to exist before the saves below, whose messages it collects.
    Engine::ScopedLogCapture log;
    SignedSaveFile file = MakeFile();
    file.Save("bad", std::numeric_limits<double>::quiet_NaN());
    file.Save("worse", std::numeric_limits<float>::infinity());
    // JSON has no notation for NaN or infinity, so the value is dropped when it is set. The object
    // stays usable and can still be written.
    EXPECT_FALSE(file.ContainsKey("bad"));
    EXPECT_FALSE(file.ContainsKey("worse"));
    EXPECT_TRUE(log->Contains("not a finite number"));
    EXPECT_TRUE(file.Save());
}

TEST_F(SignedSaveFileTest, RaisesItsEventsAfterChanges) {
    SignedSaveFile file = MakeFile();
    std::vector<std::string> calls;
    file.ValueSet.Add(Tamsel::Delegate<void(SignedSaveFile&, const std::string&)>(
        &calls, [&](SignedSaveFile&, const std::string& key) { calls.push_back("set " + key); }));
    file.KeyRemoved.Add(Tamsel::Delegate<void(SignedSaveFile&, const std::string&)>(
        &calls, [&](SignedSaveFile&, const std::string& key) { calls.push_back("removed " + key); }));
    file.FileSaved.Add(
        Tamsel::Delegate<void(SignedSaveFile&)>(&calls, [&](SignedSaveFile&) { calls.push_back("saved"); }));
    file.Save("a", 1);
    file.Remove("a");
    // The key is already gone, so this call raises no event: the list below holds a single
    // "removed a".
    file.Remove("a");
    // Replaces the whole content without raising ValueSet or KeyRemoved, as the expected calls
    // show.
    file.SetSignedData(JsonObject{{"x", 1}});
    file.Save();
    EXPECT_EQ(calls, (std::vector<std::string>{"set a", "removed a", "saved"}));
    EXPECT_EQ(file.Keys(), std::vector<std::string>{"x"});
    file.MergeSignedData(JsonObject{{"x", 2}, {"y", 3}});
    // Merging keeps a value that is already there, so "x" stays 1, and adds the missing "y".
    EXPECT_EQ(file.Load("x", 0), 1);
    EXPECT_EQ(file.Load("y", 0), 3);
}

}  // namespace
