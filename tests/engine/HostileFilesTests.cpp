// Saved state and built-in files against a hostile disk: preference files of
// the wrong shape, temporaries that a killed write left, links planted in
// the resources and data folders, and folders and special files where a
// file is to be written.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/JsonNumbers.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/FileSystemTestSupport.h"

namespace {

namespace fs = std::filesystem;
using Engine::LogType;
using Engine::PlayerPrefs;
using Engine::ScopedLogCapture;
using Engine::FileUtil::ReadAll;

class HostileFilesTest : public EngineTesting::EngineTest {
protected:
    // Missing parent folders are made first, and binary mode keeps the bytes exactly as given,
    // which the byte-for-byte comparisons rely on.
    static void Write(const fs::path& path, std::string_view text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

struct PreferenceFileCase {
    const char* name;
    const char* text;
    /// What "a" reads as an int with the default -1.
    int a;
    /// Whether the file is moved aside (else it is read in place).
    bool movedAside;
    /// The "values" the file holds after SetInt("b", 1) and a save, as JSON;
    /// null when the file must still hold its old bytes.
    const char* valuesAfterSave;
    // An error is expected even for some files that are read in place: one bad entry is reported
    // while the rest of the file stays in use.
    bool logsError = true;
    bool folderReadOnly = false;
};

TEST_F(HostileFilesTest, HostilePreferenceFilesAreKeptAndNeverWrittenOver) {
    // The first four files are unusable as a whole, so they are moved aside and the save holds "b"
    // alone. In the later ones just single entries are odd: those read as the default but are
    // written back unchanged. The out-of-range ints would look valid if cut to 32 bits: 4294967296
    // would become 0 and -2147483649 would become 2147483647, where -1 is expected.
    const PreferenceFileCase cases[] = {
        {"garbled", "{ not json", -1, true, R"({"b":{"int":1}})"},
        {"an array", "[1, 2]", -1, true, R"({"b":{"int":1}})"},
        {"no values", R"({"version": 1})", -1, true, R"({"b":{"int":1}})"},
        {"values not an object", R"({"version": 1, "values": [{"int": 4}]})", -1, true, R"({"b":{"int":1}})"},
        {"unknown entries", R"({"values": {"a": {"int": 4}, "odd": {"colour": "red"}, "two": {"int": 1, "float": 2}}})",
         4, false, R"({"a":{"int":4},"b":{"int":1},"odd":{"colour":"red"},"two":{"float":2,"int":1}})"},
        {"int above the int range", R"({"values": {"a": {"int": 4294967296}}})", -1, false,
         R"({"a":{"int":4294967296},"b":{"int":1}})"},
        {"int below the int range", R"({"values": {"a": {"int": -2147483649}}})", -1, false,
         R"({"a":{"int":-2147483649},"b":{"int":1}})"},
        {"float stored as an int", R"({"values": {"a": {"int": 2.5}}})", -1, false,
         R"({"a":{"int":2.5},"b":{"int":1}})"},
        {"float beyond the float range", R"({"values": {"f": {"float": 1e300}}, "version": 1})", -1, false,
         R"({"b":{"int":1},"f":{"float":1e300}})"},
        {"largest int", R"({"values": {"a": {"int": 2147483647}}})", 2147483647, false,
         R"({"a":{"int":2147483647},"b":{"int":1}})", false},
        {"unreadable with no room to move it aside", "{ not json", -1, false, nullptr, true, true},
    };
    for (const PreferenceFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = PlayerPrefs::FilePath();
        // Clearing the folder also removes the previous case's ".corrupt1", so the number starts
        // from 1 again for this one.
        fs::remove_all(file.parent_path());
        Write(file, c.text);
        // The store keeps what it has loaded in memory; after the reset, the GetInt below reads
        // the file just written. The log capture starts before that read, so it sees the errors of
        // loading.
        PlayerPrefs::Reset();
        ScopedLogCapture log;
        std::optional<EngineTesting::ScopedPermissionChecks> checks;
        if (c.folderReadOnly) {
            // Without write permission on the folder its files can still be read, but none can be
            // renamed or created there, so moving the bad file aside fails.
            fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
            checks.emplace();
        }

        EXPECT_EQ(PlayerPrefs::GetInt("a", -1), c.a);
        PlayerPrefs::SetInt("b", 1);
        // Saving must report failure when the unreadable file is still in place, since writing
        // would destroy its old bytes.
        EXPECT_EQ(PlayerPrefs::Save(), c.valuesAfterSave != nullptr);

        checks.reset();
        // Nothing inside the folder can be deleted until it is writable again.
        fs::permissions(file.parent_path(), fs::perms::owner_all);
        EXPECT_EQ(log->Count(LogType::Error) > 0, c.logsError);
        fs::path aside = file;
        aside += ".corrupt1";
        // ReadAll gives no value for a missing file, so this also checks that files read in place
        // leave no copy aside.
        EXPECT_EQ(ReadAll(aside), c.movedAside ? std::optional<std::string>(c.text) : std::nullopt)
            << "an unreadable file is kept byte for byte";
        if (c.valuesAfterSave == nullptr) {
            EXPECT_EQ(ReadAll(file), std::string(c.text)) << "a file that could not be moved is not written over";
            continue;
        }
        // Parsing is told not to throw: a missing file becomes JSON null and garbled text a
        // discarded value, and both then fail the object check below instead of ending the test
        // with an exception.
        const nlohmann::json saved = nlohmann::json::parse(ReadAll(file).value_or("null"), nullptr, false);
        ASSERT_TRUE(saved.is_object());
        // Comparing parsed values makes key order and spacing irrelevant.
        EXPECT_EQ(saved["values"], nlohmann::json::parse(c.valuesAfterSave));
    }
}

// A member the store has no use for, here "cloud", must survive a load, a change and a save.
TEST_F(HostileFilesTest, OtherTopLevelMembersOfThePreferenceFileAreWrittenBack) {
    Write(PlayerPrefs::FilePath(), R"({"version": 1, "values": {}, "cloud": {"synced": [1, 2]}})");
    PlayerPrefs::Reset();
    PlayerPrefs::SetString("s", "x");
    ASSERT_TRUE(PlayerPrefs::Save());
    const nlohmann::json saved = nlohmann::json::parse(*ReadAll(PlayerPrefs::FilePath()));
    EXPECT_EQ(saved["cloud"], nlohmann::json::parse(R"({"synced": [1, 2]})"));
    EXPECT_EQ(saved["values"]["s"]["string"], "x");
}

// A temporary is named after its target, followed by ".tmp-", the writer's process id, a dash and
// 16 lower-case hex digits. Just the last such suffix is taken off, so a target whose own name
// looks like a temporary comes back whole.
TEST_F(HostileFilesTest, TemporaryNamesFollowOnePattern) {
    using Engine::FileUtil::TemporaryTargetName;
    int pid = 0;
    EXPECT_EQ(TemporaryTargetName("prefs.json.tmp-41-0123456789abcdef", &pid), std::string("prefs.json"));
    EXPECT_EQ(pid, 41);
    EXPECT_EQ(TemporaryTargetName("a.tmp-1-ffffffffffffffff.tmp-7-0000000000000000"),
              std::string("a.tmp-1-ffffffffffffffff"));
    // Each name breaks one rule: no suffix, a suffix without its dashes, process id 0, an empty
    // target name, upper-case digits, 15 hex digits, an empty process id, a ten-digit process id,
    // and 17 hex digits.
    for (const char* other :
         {"prefs.json", "prefs.json.tmp123", "prefs.json.tmp-0-0123456789abcdef", ".tmp-5-0123456789abcdef",
          "prefs.json.tmp-5-0123456789ABCDEF", "prefs.json.tmp-5-0123456789abcde", "prefs.json.tmp--0123456789abcdef",
          "prefs.json.tmp-1234567890-0123456789abcdef", "x.tmp-5-0123456789abcdef0"}) {
        EXPECT_FALSE(TemporaryTargetName(other)) << other;
    }

    // What WriteAllAtomic makes while it writes follows the pattern.
    const fs::path target = dataDir() / "pattern" / "file.bin";
    ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(target, "x"));
    EXPECT_TRUE(EngineTesting::StrayTemporaries(dataDir()).empty()) << "a finished write leaves no temporary";
}

// A leftover is removed when four things hold together: its target is in the given list, its
// writer has ended, it is a regular file, and it lies directly in the folder. Apart from the stale
// one, each planted entry fails one of them.
TEST_F(HostileFilesTest, OnlyStaleTemporariesOfTheWritersOwnFilesAreRemoved) {
    using EngineTesting::TemporaryNameFor;
    const fs::path folder = dataDir() / "store";
    const fs::path own = folder / "prefs.json";
    Write(own, "{}");
    const fs::path stale = TemporaryNameFor(own, EngineTesting::kEndedProcessId);
    // This process is alive, so a file carrying its id may be a write still under way.
    const fs::path running = TemporaryNameFor(own, static_cast<int>(::getpid()));
    const fs::path otherFile = TemporaryNameFor(folder / "device-id", EngineTesting::kEndedProcessId);
    // This id and the next lie far above those Linux hands out, so these two entries are kept for
    // being a link and a folder, not for a running writer.
    const fs::path linked = TemporaryNameFor(folder / "prefs.json", 99999998);
    const fs::path folderNamedLikeOne = TemporaryNameFor(folder / "prefs.json", 99999997);
    const fs::path nested = TemporaryNameFor(folder / "sub" / "prefs.json", EngineTesting::kEndedProcessId);
    for (const fs::path& file : {stale, running, otherFile, nested}) Write(file, "partial");
    fs::create_symlink(own, linked);
    fs::create_directories(folderNamedLikeOne);

    ScopedLogCapture log;
    const std::vector<fs::path> removed = Engine::FileUtil::RemoveStaleTemporaries(folder, {"prefs.json"});
    EXPECT_EQ(removed, std::vector<fs::path>{stale});
    EXPECT_FALSE(fs::exists(stale));
    // The status is taken without following links, so the planted link itself must still be there
    // and not merely the file it points to.
    for (const fs::path& kept : {own, running, otherFile, linked, folderNamedLikeOne, nested})
        EXPECT_TRUE(fs::exists(fs::symlink_status(kept))) << kept;
    EXPECT_TRUE(log->Contains(LogType::Warning, stale.string()));

    // The preference store clears its own folder when it first loads.
    const fs::path prefsStale = TemporaryNameFor(PlayerPrefs::FilePath(), EngineTesting::kEndedProcessId);
    Write(prefsStale, "partial");
    PlayerPrefs::Reset();
    // The answer matters little here; asking for any key makes the store load after the reset, and
    // loading does the clearing.
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    EXPECT_FALSE(fs::exists(prefsStale));
}

// On POSIX a rename onto a pipe or socket succeeds and removes it, and opening a pipe for writing
// can block while nobody reads. The target's kind therefore has to be checked before a write
// begins.
TEST_F(HostileFilesTest, AWriteReplacesOnlyARegularFile) {
    const fs::path folder = dataDir() / "targets";
    fs::create_directories(folder / "a-folder.png");
    ASSERT_EQ(::mkfifo((folder / "a-pipe.png").c_str(), 0644), 0);
    const int unixSocket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(unixSocket, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (folder / "a-socket.png").string();
    // The address holds the path in a short fixed array; the strict comparison leaves room for the
    // closing null, which the copy below includes.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    // Binding is what creates the socket's entry in the folder.
    ASSERT_EQ(::bind(unixSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    struct Case {
        const char* name;
        fs::file_type type;
        const char* said;
    };
    const Case cases[] = {
        {"a-folder.png", fs::file_type::directory, "is a folder, not a regular file"},
        {"a-pipe.png", fs::file_type::fifo, "is a pipe, not a regular file"},
        {"a-socket.png", fs::file_type::socket, "is a socket, not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(Engine::FileUtil::IsReplaceableTarget(folder / c.name));
        EXPECT_FALSE(Engine::FileUtil::WriteAllAtomic(folder / c.name, "picture", &error));
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
        EXPECT_EQ(fs::symlink_status(folder / c.name).type(), c.type) << "left as it was";
    }
    ::close(unixSocket);
    // Refused writes must not leave their temporaries behind either.
    EXPECT_TRUE(EngineTesting::StrayTemporaries(folder).empty());

    // The two accepted targets follow: a regular file, which is replaced, and a name that does not
    // exist yet.
    Write(folder / "old.png", "old");
    EXPECT_TRUE(Engine::FileUtil::WriteAllAtomic(folder / "old.png", "new"));
    EXPECT_EQ(ReadAll(folder / "old.png"), "new");
    EXPECT_TRUE(Engine::FileUtil::WriteAllAtomic(folder / "fresh.png", "new"));
}

TEST_F(HostileFilesTest, LinksPlantedInTheResourcesFolderAreRefused) {
    EngineTesting::TempDir outside;
    Write(outside.path() / "secret.json", R"({"secret": true})");
    Write(outside.path() / "Maps" / "Track.json", R"({"track": 1})");
    EngineTesting::TempDir root;
    Write(root.path() / "Data.json", R"({"a": 1})");
    fs::create_directories(root.path() / "XML");
    fs::create_symlink(outside.path() / "secret.json", root.path() / "XML" / "Evil.json");
    fs::create_symlink(root.path() / "Data.json", root.path() / "XML" / "Alias.json");
    // Here the folder is the link and Track.json itself is an ordinary file, so looking at the
    // last part of the path alone would miss that it leads outside.
    fs::create_symlink(outside.path() / "Maps", root.path() / "Maps");
    Engine::Resources::SetRoot(root.path());

    ScopedLogCapture log;
    EXPECT_FALSE(Engine::Resources::LoadText("XML/Evil"));
    EXPECT_FALSE(Engine::Resources::LoadJson("Maps/Track"));
    // One error for each refused load; the count is taken before the loads and listings that
    // follow.
    EXPECT_EQ(log->Count(LogType::Error), 2u);
    EXPECT_TRUE(log->Contains(LogType::Error, "leads outside"));
    EXPECT_EQ(Engine::Resources::LoadText("XML/Alias"), std::string(R"({"a": 1})")) << "a link inside is fine";

    EXPECT_EQ(Engine::Resources::LoadAllPaths(""), (std::vector<std::string>{"Data", "XML/Alias"}))
        << "the listing names links by where they stand and leaves out those that lead outside";
    // Listing through the linked folder finds nothing, although Track.json exists behind it.
    EXPECT_TRUE(Engine::Resources::LoadAllPaths("Maps").empty());
    EXPECT_TRUE(Engine::Resources::LoadAllPaths("XML").size() == 1);
}

TEST_F(HostileFilesTest, ScreenCapturesFollowNoLinkOutOfTheDataFolder) {
    EngineTesting::TempDir outside;
    fs::create_symlink(outside.path(), dataDir() / "Shots");
    Engine::Screen::SetResolution(4, 4);
    // The request is accepted here and the picture is written during the next frame, so the
    // refusal shows up in the log and not in this return value.
    ASSERT_TRUE(Engine::ScreenCapture::CaptureScreenshot("Shots/screen.png")) << "the name itself is safe";
    ScopedLogCapture log;
    Frame();
    EXPECT_FALSE(fs::exists(outside.path() / "screen.png"));
    EXPECT_TRUE(log->Contains(LogType::Error, "leads outside the data folder"));

    // An ordinary subfolder is still allowed, and the capture makes it without help from the test.
    ASSERT_TRUE(Engine::ScreenCapture::CaptureScreenshot("Inside/screen.png"));
    Frame();
    EXPECT_TRUE(fs::exists(dataDir() / "Inside" / "screen.png"));
}

// The kind of JSON number decides as well as its size: 5.0 is refused although it is whole,
// because the parser stores it as a floating-point number.
TEST(JsonNumbersTest, OnlyIntegersInsideTheIntRangeBecomeInts) {
    // The large values would pass for valid ones if simply cast: 4294967297 would wrap to 1, and
    // 18446744073709551615 to -1. The smallest int is written as a subtraction because 2147483648
    // does not fit an int literal.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"5", 5},
        {"-7", -7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},
        {"-2147483649", {}},
        {"4294967297", {}},
        {"18446744073709551615", {}},
        {"2.5", {}},
        {"5.0", {}},
        {"\"5\"", {}},
        {"true", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Engine::JsonNumbers::ToInt(nlohmann::json::parse(text)), expected) << text;
}

// Integers are accepted as floats too, so -3 gives -3.0. The largest finite float still converts,
// while 3.5e38 lies just above it and is refused; converting such a double to float directly is
// undefined in C++.
TEST(JsonNumbersTest, OnlyNumbersInsideTheFloatRangeBecomeFloats) {
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"0.25", 0.25f}, {"-3", -3.0f},  {"3.4028234663852886e38", 3.4028234663852886e38f},
        {"3.5e38", {}},  {"-1e300", {}}, {"\"1\"", {}},
        {"null", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Engine::JsonNumbers::ToFloat(nlohmann::json::parse(text)), expected) << text;
}

}  // namespace
