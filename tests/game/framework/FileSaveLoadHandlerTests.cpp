/*
 * Saves, loads, deletes and sets aside JSON files through the static functions of
 * FileSaveLoadHandler, working on real files below the fixture's data folder. The tests either
 * save through the handler and inspect the bytes on disk, or plant bytes on disk and look at what
 * the handler makes of them. The free-space check is fed from a fixture member, so a test decides
 * whether a save has room. Several tests also capture the log or read a neighbouring file again,
 * because a refusal has to leave existing data as it was.
 */
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "framework/core/json/TamselJson.h"
#include "game/framework/saving/FileSaveLoadHandler.h"
#include "game/framework/saving/NativeMemoryWarning.h"
#include "tests/support/EngineTestFixture.h"

namespace {

namespace fs = std::filesystem;
using Tamsel::Json::JsonObject;
using Tamsel::Json::MakeArray;
using Tamsel::Racing::NativeMemoryWarning;
using Tamsel::Racing::Utilities::eFileSaveResult;
using Tamsel::Racing::Utilities::FileSaveLoadHandler;

class FileSaveLoadHandlerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The lambda reads the member at each call instead of copying its value, so a test can
        // change m_FreeMegabytes between two saves and the next check sees the new figure. It
        // captures this, so the source is usable only as long as the fixture object lives.
        NativeMemoryWarning::SetFreeSpaceSource([this] { return m_FreeMegabytes; });
    }
    // Builds the path without touching the disk; the folder itself comes from the handler or from
    // a write into it.
    fs::path SaveFolder() const { return dataDir() / "SaveFiles"; }
    // The marker for a missing file differs from empty text, so a comparison can tell a file that
    // is gone from one with no bytes.
    static std::string Read(const fs::path& path) { return Engine::FileUtil::ReadAll(path).value_or("<missing>"); }
    // The keys are set in an order that is not alphabetical, which lets the save test see the
    // order the writer chooses.
    static JsonObject Track(std::string name) {
        JsonObject track;
        track.Set("Name", std::move(name));
        track.Set("Laps", 3);
        track.Set("Pieces", MakeArray({1, 2}));
        return track;
    }

    // Far above the limit of 25 that the space test probes, so the other tests never run into
    // NO_SPACE.
    std::int64_t m_FreeMegabytes = 1000;
};

// What follows the dot is replaced, not extended: "MyTrack.v2" becomes "MyTrack.json", and a bare
// trailing dot does not end up doubled. Names that differ only in their extension therefore lead
// to the same file.
TEST_F(FileSaveLoadHandlerTest, NamesGetTheJsonExtensionAndLiveInTheSaveFolder) {
    EXPECT_EQ(FileSaveLoadHandler::ChangeExtension("MyTrack.v2"), "MyTrack.json");
    EXPECT_EQ(FileSaveLoadHandler::ChangeExtension("abc"), "abc.json");
    EXPECT_EQ(FileSaveLoadHandler::ChangeExtension("abc."), "abc.json");
    // SaveFolder() only composes a path, so the handler is asked first and the folder is expected
    // to exist afterwards.
    EXPECT_EQ(FileSaveLoadHandler::DefaultDeviceSaveFilesPath(), SaveFolder());
    EXPECT_TRUE(fs::is_directory(SaveFolder()));

    ASSERT_EQ(FileSaveLoadHandler::SaveFile("MyTrack.v2", Track("A")), eFileSaveResult::OK);
    EXPECT_TRUE(fs::exists(SaveFolder() / "MyTrack.json"));
    EXPECT_FALSE(fs::exists(SaveFolder() / "MyTrack.v2"));
    ASSERT_EQ(FileSaveLoadHandler::SaveFile("abc", Track("B")), eFileSaveResult::OK);
    EXPECT_TRUE(fs::exists(SaveFolder() / "abc.json"));
}

TEST_F(FileSaveLoadHandlerTest, NamesThatCouldLeaveTheFolderAreRefusedAndNothingIsTouched) {
    // This is exactly where "../victim" would land once it had its extension: one level above the
    // save folder. An unchecked save or delete would change this file.
    const fs::path victim = dataDir() / "victim.json";
    ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(victim, "{\"keep\":true}"));
    // The explicit length 8 keeps the NUL inside the string; without it the text would stop at
    // "nul", an ordinary name. The 129 characters are one more than the longest accepted name of
    // 128, which is checked below. Two dots in a row are refused even without a separator, as in
    // "a..b", while the single dot and the space of "Big Loop.v2" are allowed.
    const std::string refused[] = {
        "../victim",           "sub/track",  "sub\\track", ".hidden", "..", "", "a..b", std::string("nul\0byte", 8),
        std::string(129, 'x'), "/etc/passwd"};
    Engine::ScopedLogCapture capture;
    for (const std::string& name : refused) {
        EXPECT_FALSE(FileSaveLoadHandler::IsValidFileName(name)) << name;
        EXPECT_EQ(FileSaveLoadHandler::SaveFile(name, Track("X")), eFileSaveResult::INVALID_NAME) << name;
        EXPECT_EQ(FileSaveLoadHandler::LoadDataToText(name), "") << name;
        EXPECT_FALSE(FileSaveLoadHandler::DeleteFile(name)) << name;
    }
    EXPECT_TRUE(capture.log().Contains(Engine::LogType::Error, "Refused the file name"));
    EXPECT_EQ(Read(victim), "{\"keep\":true}");
    EXPECT_TRUE(FileSaveLoadHandler::IsValidFileName(std::string(128, 'x')));
    EXPECT_TRUE(FileSaveLoadHandler::IsValidFileName("Big Loop.v2"));

    // A link planted in the folder cannot redirect a read or a delete outside it.
    ASSERT_EQ(FileSaveLoadHandler::DefaultDeviceSaveFilesPath(), SaveFolder());
    // The name "linked" has nothing wrong with it, so the refusal has to come from looking at the
    // directory entry itself. The target holds readable text, so an empty result cannot be blamed
    // on its content.
    fs::create_symlink(victim, SaveFolder() / "linked.json");
    EXPECT_EQ(FileSaveLoadHandler::LoadDataToText("linked"), "");
    EXPECT_FALSE(FileSaveLoadHandler::DeleteFile("linked"));
    EXPECT_TRUE(fs::exists(victim));
}

TEST_F(FileSaveLoadHandlerTest, SavedJsonIsCompactWithStringsUntouchedAndReadsBack) {
    JsonObject content = Track("Big Loop");
    content.Set("Alpha", "tab\there \"quoted\" \\ end");
    // The fourth argument chooses the layout: true gives the single line compared below, false
    // gives the text with line breaks saved as "Readable".
    ASSERT_EQ(FileSaveLoadHandler::SaveFile("BigLoop", content, {}, true, true), eFileSaveResult::OK);
    const std::string text = Read(SaveFolder() / "BigLoop.json");
    // Keys come out in alphabetical order, although Track sets Name first and Alpha is added last.
    // In this raw string \t is a backslash and a letter, the escaped form of the tab. The blanks
    // inside the values stay, while none are left between the tokens.
    EXPECT_EQ(text, R"({"Alpha":"tab\there \"quoted\" \\ end","Laps":3,"Name":"Big Loop","Pieces":[1,2]})");

    auto loaded = FileSaveLoadHandler::LoadDataToHashtable("BigLoop");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Find("Name")->AsString(), "Big Loop");
    EXPECT_EQ(loaded->Find("Alpha")->AsString(), "tab\there \"quoted\" \\ end");

    ASSERT_EQ(FileSaveLoadHandler::SaveFile("Readable", content, {}, false), eFileSaveResult::OK);
    EXPECT_NE(Read(SaveFolder() / "Readable.json").find('\n'), std::string::npos);
}

TEST_F(FileSaveLoadHandlerTest, FilesOfEveryOlderFormStillRead) {
    // The stored value has no blank, and the loader returns it as it stands; it does not try to
    // restore "Big Loop".
    ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(SaveFolder() / "Old.json", R"({"Name":"BigLoop","Laps":3})"));
    ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(SaveFolder() / "Indented.json", "{\n    \"Name\": \"Big Loop\"\n}\n"));
    EXPECT_EQ(FileSaveLoadHandler::LoadDataToHashtable("Old")->Find("Name")->AsString(), "BigLoop");
    EXPECT_EQ(FileSaveLoadHandler::LoadDataToHashtable("Indented")->Find("Name")->AsString(), "Big Loop");
}

// LoadDataToText hands back the bytes without parsing, so a list is fine there, while
// LoadDataToHashtable insists on an object. Failure is empty text for the first and a null pointer
// for the second, so callers must test the pointer before using it.
TEST_F(FileSaveLoadHandlerTest, LoadsGiveNothingForMissingEmptyMalformedOrNonObjectFiles) {
    ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(SaveFolder() / "List.json", "[1, 2, 3]"));
    ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(SaveFolder() / "Empty.json", ""));
    ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(SaveFolder() / "Broken.json", "{\"Name\": "));
    EXPECT_EQ(FileSaveLoadHandler::LoadDataToText("Missing"), "");
    EXPECT_EQ(FileSaveLoadHandler::LoadDataToHashtable("Missing"), nullptr);
    EXPECT_EQ(FileSaveLoadHandler::LoadDataToText("List"), "[1, 2, 3]");
    EXPECT_EQ(FileSaveLoadHandler::LoadDataToHashtable("Empty"), nullptr);
    // Opened after the Missing and Empty loads, so that the warnings found below can only come
    // from List and Broken.
    Engine::ScopedLogCapture capture;
    EXPECT_EQ(FileSaveLoadHandler::LoadDataToHashtable("List"), nullptr);
    EXPECT_TRUE(capture.log().Contains(Engine::LogType::Warning, "List is not a JSON object"));
    EXPECT_EQ(FileSaveLoadHandler::LoadDataToHashtable("Broken"), nullptr);
    EXPECT_TRUE(capture.log().Contains(Engine::LogType::Warning, "is not readable JSON"));
}

// What a caller that must never write over an unreadable file is told.
TEST_F(FileSaveLoadHandlerTest, ObjectFilesSayWhyTheyCannotBeReadAndAreSetAsideByteForByte) {
    // The unreadable field holds the expected start of the reason; an empty one marks the case
    // that must load.
    struct Case {
        const char* name;
        std::string bytes;
        const char* unreadable;
    };
    // With the limit at 64, the 65 blanks are one byte too many. They are not valid JSON either,
    // so this case also shows that the size is the reason given, not the parse.
    for (const Case& c :
         {Case{"Good", R"({"a":1})", ""}, Case{"Empty", "", "empty"}, Case{"List", "[1, 2]", "not a JSON object"},
          Case{"Cut", R"({"a":)", "not readable JSON"}, Case{"Large", std::string(65, ' '), "larger than 64 bytes"}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(SaveFolder() / (std::string(c.name) + ".json"), c.bytes));
        const FileSaveLoadHandler::ObjectFile file = FileSaveLoadHandler::ReadObjectFile(c.name, 64);
        EXPECT_FALSE(file.Missing);
        EXPECT_EQ(file.Content != nullptr, std::string(c.unreadable).empty());
        // Comparing just the leading part leaves room for further detail after the reason.
        EXPECT_EQ(file.Unreadable.substr(0, std::strlen(c.unreadable)), c.unreadable);
        // The readable case ends here, since there is nothing to set aside.
        if (file.Content) continue;
        Engine::ScopedLogCapture capture;
        const auto aside = FileSaveLoadHandler::SetAsideUnreadableFile(c.name, file.Unreadable);
        ASSERT_TRUE(aside);
        // The suffix goes after the full file name, so the result no longer ends in .json and a
        // later load by name does not pick it up. Each case uses a name of its own, which is why
        // the number is 1 each time.
        EXPECT_EQ(aside->filename().string(), std::string(c.name) + ".json.corrupt1");
        EXPECT_EQ(Read(*aside), c.bytes);
        EXPECT_FALSE(fs::exists(SaveFolder() / (std::string(c.name) + ".json")));
        EXPECT_TRUE(capture.log().Contains(Engine::LogType::Error, "is unreadable (" + file.Unreadable + ")"));
    }
    // A missing file has its own flag, apart from the reason text: a caller may create a file that
    // is missing but must not write over one that is unreadable.
    EXPECT_TRUE(FileSaveLoadHandler::ReadObjectFile("Missing", 64).Missing);
}

TEST_F(FileSaveLoadHandlerTest, TooLittleFreeSpaceIsReportedAndTheOldFileKept) {
    ASSERT_EQ(FileSaveLoadHandler::SaveFile("Track", Track("First")), eFileSaveResult::OK);
    // The limit lies between the two values used here: 25 is refused and 26 is enough. The refusal
    // has to come before the old file is touched, which is why "First" can still be loaded after
    // it.
    m_FreeMegabytes = 25;
    EXPECT_EQ(FileSaveLoadHandler::SaveFile("Track", Track("Second")), eFileSaveResult::NO_SPACE);
    EXPECT_EQ(FileSaveLoadHandler::LoadDataToHashtable("Track")->Find("Name")->AsString(), "First");
    m_FreeMegabytes = 26;
    EXPECT_EQ(FileSaveLoadHandler::SaveFile("Track", Track("Second")), eFileSaveResult::OK);
    EXPECT_EQ(FileSaveLoadHandler::LoadDataToHashtable("Track")->Find("Name")->AsString(), "Second");
    // The folder should hold nothing but Track.json, also after the refused save; a leftover from
    // an interrupted write would show by its extension.
    for (const auto& entry : fs::directory_iterator(SaveFolder()))
        EXPECT_EQ(entry.path().extension(), ".json") << "no temporary file is left behind";
}

TEST_F(FileSaveLoadHandlerTest, AFailedWriteIsReportedAsAnInputOutputError) {
    // Unlike a folder without write permission, this makes the write fail for a privileged user as
    // well.
    fs::create_directories(SaveFolder() / "Blocked.json");  // a folder where the file should go
    Engine::ScopedLogCapture capture;
    EXPECT_EQ(FileSaveLoadHandler::SaveFile("Blocked", Track("X")), eFileSaveResult::IO_ERROR);
    EXPECT_TRUE(capture.log().Contains(Engine::LogType::Error, "[File Save Load Handler] Could not write to file : "));
}

// JSON has no notation for infinity, so the content is rejected as such instead of being written
// in a form no reader accepts. No file may appear, not even an empty one.
TEST_F(FileSaveLoadHandlerTest, ContentThatCannotBeWrittenIsRefused) {
    JsonObject content;
    content.Set("Speed", std::numeric_limits<double>::infinity());
    EXPECT_EQ(FileSaveLoadHandler::SaveFile("Inf", content), eFileSaveResult::INVALID_CONTENT);
    EXPECT_FALSE(fs::exists(SaveFolder() / "Inf.json"));
}

TEST_F(FileSaveLoadHandlerTest, DeleteRemovesOnlyTheNamedFile) {
    ASSERT_EQ(FileSaveLoadHandler::SaveFile("Gone", Track("X")), eFileSaveResult::OK);
    ASSERT_EQ(FileSaveLoadHandler::SaveFile("Kept", Track("Y")), eFileSaveResult::OK);
    // "Gone.old" is turned into Gone.json before the delete, so the first call succeeds and the
    // second finds nothing left.
    EXPECT_TRUE(FileSaveLoadHandler::DeleteFile("Gone.old"));
    EXPECT_FALSE(FileSaveLoadHandler::DeleteFile("Gone"));
    EXPECT_TRUE(fs::exists(SaveFolder() / "Kept.json"));
}

TEST_F(FileSaveLoadHandlerTest, CustomFoldersAndBuiltInResources) {
    const fs::path custom = dataDir() / "Worldwide";
    // The custom folder has not been made by the test; the save creates it. The load has to be
    // given the same folder, because otherwise it looks in the default one.
    ASSERT_EQ(FileSaveLoadHandler::SaveFile("Today", Track("W"), custom), eFileSaveResult::OK);
    EXPECT_TRUE(fs::exists(custom / "Today.json"));
    EXPECT_EQ(FileSaveLoadHandler::LoadDataToHashtable("Today", custom)->Find("Name")->AsString(), "W");

    EngineTesting::TempDir resources;
    Engine::Resources::SetRoot(resources.path());
    // The folders below the resource root have to match InternalPuzzleSaveFilePathForLoading, and
    // the file name is the one requested plus .json.
    ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(resources.path() / "ChallengeMode/Jsons/Puzzles/Puzzle_01.json",
                                                 R"({"Name": "First Puzzle"})"));
    auto puzzle = FileSaveLoadHandler::LoadDataToHashtable(
        "Puzzle_01", std::string(FileSaveLoadHandler::InternalPuzzleSaveFilePathForLoading), true);
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(puzzle->Find("Name")->AsString(), "First Puzzle");
    // The name check holds for built-in resources too: the folder argument may contain separators,
    // the name may not.
    EXPECT_EQ(FileSaveLoadHandler::LoadDataToText(
                  "../../../etc", std::string(FileSaveLoadHandler::InternalPuzzleSaveFilePathForLoading), true),
              "");
}

TEST_F(FileSaveLoadHandlerTest, PreSavedMapsAreReadFromTheMarketingFolderAndNeverWritten) {
    EngineTesting::TempDir resources;
    Engine::Resources::SetRoot(resources.path());
    const fs::path marketing = resources.path() / "StreamingAssets" / "MarketingMaps" / "SaveFiles";
    ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(marketing / "Promo.json", R"({"Name": "Promo"})"));
    Engine::PlayerPrefs::SetInt("PreSavedMaps", 1);
    // The save folder is cached once resolved. The preference has to be set first and the cache
    // dropped after it, or a path resolved earlier would stay in use.
    FileSaveLoadHandler::ResetCachedPaths();

    EXPECT_EQ(FileSaveLoadHandler::DefaultDeviceSaveFilesPath(), marketing);
    EXPECT_EQ(FileSaveLoadHandler::LoadDataToHashtable("Promo")->Find("Name")->AsString(), "Promo");
    // There is plenty of space and the name is valid, so READ_ONLY can only come from the folder
    // in use. The bytes are compared at the end to show that neither call changed them.
    EXPECT_EQ(FileSaveLoadHandler::SaveFile("Promo", Track("Changed")), eFileSaveResult::READ_ONLY);
    EXPECT_FALSE(FileSaveLoadHandler::DeleteFile("Promo"));
    EXPECT_EQ(Read(marketing / "Promo.json"), R"({"Name": "Promo"})");
}

TEST_F(FileSaveLoadHandlerTest, OldFormWhitespaceRemovalStripsUnicodeSpaces) {
    // The no-break space U+00A0 and the em space U+2003 go, but the zero-width space U+200B stays,
    // since Unicode does not class it as white space.
    EXPECT_EQ(FileSaveLoadHandler::RemoveWhitespace("Big Loop\t\n\u00a0\u2003x\u200b"), "BigLoopx\u200b");
    // CompactJson strips blanks only outside strings. The escaped quote in the second key must not
    // count as the end of the string, or the blank before the d would be lost.
    EXPECT_EQ(FileSaveLoadHandler::CompactJson("{ \"a b\" : [ 1 , 2 ] ,\n \"c\\\" d\" : \"e \" }"),
              "{\"a b\":[1,2],\"c\\\" d\":\"e \"}");
}

// Unlike the fixture above, this one sets no free-space source, so the first calls measure the
// real disk.
class FreeSpaceTest : public EngineTesting::EngineTest {};

TEST_F(FreeSpaceTest, StatvfsMeasuresTheDataFolder) {
    // Has to run before a source is set below, as that replaces the measurement. The amount
    // differs from machine to machine, so the test can ask only that it is not negative.
    const std::int64_t free = NativeMemoryWarning::GetAvailableFreeSpace();
    EXPECT_GE(free, 0) << "statvfs on the temporary data folder";
    EXPECT_GE(NativeMemoryWarning::GetAvailableFreeSpace(dataDir() / "not" / "yet" / "made"), 0)
        << "a folder not made yet is measured on its nearest existing parent";
    NativeMemoryWarning::SetFreeSpaceSource([] { return std::int64_t{25}; });
    EXPECT_FALSE(NativeMemoryWarning::HasSufficientDiskSpace());
    NativeMemoryWarning::SetFreeSpaceSource([] { return std::int64_t{26}; });
    EXPECT_TRUE(NativeMemoryWarning::HasSufficientDiskSpace());
}

}  // namespace
