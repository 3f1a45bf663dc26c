/*
 * Checks how the weekly list of world tracks is picked, rotated, stored and read back, together
 * with the lists of played and seasonal tracks. Tests set a trusted time, plant a roster, list
 * files or a stored rotation day, and only then call Initialize, which reads that state and
 * rotates when a week has passed. A second manager over the same save folder plays the part of the
 * next launch, so the two share nothing but what was saved. The built-in roster is in use unless a
 * test replaces it through the fixture. Where jq or python3 is installed, the files and day counts
 * are also compared with what those tools make of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "game/framework/saving/FileSaveLoadHandler.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "game/menus/ISeasonalTrackLists.h"
#include "game/menus/SeasonalService.h"
#include "game/menus/TrackSharingManager.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using Tamsel::Ntp::ValidatedTime;
using Tamsel::Platform::DateTime;
using Tamsel::Platform::eDateTimeKind;
using Tamsel::Platform::TimeSpan;
using Tamsel::Racing::eMapQuality;
using Tamsel::Racing::ISeasonalTrackLists;
using Tamsel::Racing::RacingServices;
using Tamsel::Racing::StageData;
using Tamsel::Racing::TrackSharingManager;

// A track of the built-in roster. A test that replaces the roster loses it, and GetDataById would
// then find nothing for this id.
constexpr const char* kLoopTownId = "7e4a2b19-0c5d-4f3e-a8b6-2d1f9c7e5a30";

// Gives a time of Local kind. Without an hour it is local midnight, the form in which the manager
// reports its rotation day.
DateTime Local(int year, int month, int day, int hour = 0, int minute = 0) {
    return DateTime(year, month, day, hour, minute, 0, 0, eDateTimeKind::Local);
}

/// What a command prints on its standard output; nullopt when it fails to run.
std::optional<std::string> CommandOutput(const std::string& command) {
    // The command goes through the shell, so quotes and redirections in it work. A line longer
    // than the buffer arrives in several pieces, which are joined below.
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string out;
    char buffer[512];
    while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr) out += buffer;
    // A non-zero exit status also counts as failure, so a tool that broke off half way can't pass
    // for one that printed little.
    if (pclose(pipe) != 0) return std::nullopt;
    return out;
}

bool HasTool(const char* tool) {
    // The shell's own lookup returns 0 when it finds the tool; its output is dropped to keep the
    // test log short.
    return std::system((std::string("command -v ") + tool + " > /dev/null 2>&1").c_str()) == 0;
}

/// A season whose tracks the test names.
class TrackSharingTestSeasons : public ISeasonalTrackLists {
public:
    bool IsSeasonalActive() const override { return active; }
    int ActiveSeasonalID() const override { return id; }
    // A season without an entry gives an empty list, so a test needs to fill in only the seasons
    // it uses.
    std::vector<std::string> SeasonalStageIDs(int seasonalId) const override {
        auto found = tracks.find(seasonalId);
        return found != tracks.end() ? found->second : std::vector<std::string>{};
    }
    // Searches the tracks of every season in the map, whatever the active id and the active flag
    // say.
    bool HasId(std::string_view stageId) const override {
        for (const auto& [season, ids] : tracks)
            for (const auto& id : ids)
                if (id == stageId) return true;
        return false;
    }
    // Tests keep their shared pointer after registering the object, so a change to these fields
    // reaches the manager through the registry.
    bool active = true;
    int id = 2;
    std::map<int, std::vector<std::string>> tracks;
};

// Gives each test a known date and helpers that write the same files and keys the manager reads.
// State must be planted before Initialize, because that is where the manager loads it.
class TrackSharingManagerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        (void)Tamsel::Saving::SaveManager::Instance();
        // Noon rather than midnight, so a test can tell that the rotation day is cut to the start
        // of the day: a first rotation now stores 2025-03-10T00:00:00.
        SetNow(Local(2025, 3, 10, 12));
    }
    void TearDown() override {
        // The registry and the cached paths are reached through static calls and don't end with
        // the test's objects. Left in place, one test's season or save location would reach into
        // the next.
        RacingServices::Remove<ISeasonalTrackLists>();
        Tamsel::Racing::Utilities::FileSaveLoadHandler::ResetCachedPaths();
        EngineTest::TearDown();
    }

    // Takes local and UTC times alike; the daylight-saving test relies on passing UTC.
    static void SetNow(const DateTime& time) { ValidatedTime::SetTrustedReference(time); }
    static Tamsel::Saving::SaveManager& Saves() { return *Tamsel::Saving::SaveManager::Instance(); }
    // Reads the saved text itself, not the manager's parsed day, so that tests can check the exact
    // form written to the save.
    static std::string StoredDay() {
        return Saves().Load(TrackSharingManager::LAST_WORLDWIDE_MAPS_ROTATION_DAY_SAVE_KEY, std::string_view());
    }
    // Stores the text unchecked, which lets a test plant an older date form or something that is
    // no date at all.
    static void StoreDay(std::string_view text) {
        Saves().Save(TrackSharingManager::LAST_WORLDWIDE_MAPS_ROTATION_DAY_SAVE_KEY, text);
    }
    fs::path SaveFile(std::string_view name) const { return dataDir() / "SaveFiles" / (std::string(name) + ".json"); }
    fs::path WeekFile() const { return SaveFile(TrackSharingManager::TODAYS_WORLDWIDE_MAPS_SAVE_FILE_NAME); }
    fs::path PlayedFile() const { return SaveFile(TrackSharingManager::PREVIOUSLY_PLAYED_MAPS_SAVE_FILE_NAME); }

    // Only the fields a test needs are set. The play time keeps its default, DateTime::MAX_TICKS,
    // and createdDay is a day of January 2025 that matters for sorting by creation date.
    static StageData Track(const std::string& id, eMapQuality quality, int createdDay = 1) {
        StageData record;
        record.StageId = id;
        record.StageName = "Track_" + id;
        record.IsEmpty = false;
        record.IsWorldwideMap = true;
        record.MapQuality = quality;
        record.StageCreatedDate = DateTime(2025, 1, createdDay, 9, 0, 0);
        return record;
    }

    /// Uses a roster of its own: a resources folder holding only it.
    void UseRoster(const std::vector<StageData>& tracks) {
        // The folders repeat the path under which the game looks for its roster, so the manager
        // needs no special test path.
        const fs::path folder = m_Resources.path() / "Stadium" / "WorldwideMaps" / "Jsons";
        fs::create_directories(folder);
        // Roster keys count from 1, and each value is a string that itself holds the record's
        // JSON, not a nested object.
        Tamsel::Json::JsonObject roster;
        for (std::size_t i = 0; i < tracks.size(); ++i)
            roster.Set(std::to_string(i + 1), Tamsel::Json::JsonValue(tracks[i].ToJson()));
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the resources root is switched to it.
        std::ofstream(folder / "WorldwideMapRosterSaveFile.json") << *Tamsel::Json::TamselJson::JSONEncode(roster);
        Engine::Resources::SetRoot(m_Resources.path());
    }

    /// A list file of these records, as the game writes it.
    static void WriteList(const fs::path& file, const std::vector<StageData>& records) {
        // The save folder may not exist yet when a list is planted before the first manager has
        // run.
        fs::create_directories(file.parent_path());
        // Unlike the roster, list files count their keys from 0. The values are again strings of
        // JSON.
        Tamsel::Json::JsonObject list;
        for (std::size_t i = 0; i < records.size(); ++i)
            list.Set(std::to_string(i), Tamsel::Json::JsonValue(records[i].ToJson()));
        std::ofstream(file, std::ios::binary) << *Tamsel::Json::TamselJson::JSONEncode(list);
    }

    // Equal ids fall together, so comparing the size of this set with that of the list reveals a
    // track listed twice. The order of the list is lost.
    static std::set<std::string> Ids(const TrackSharingManager::StageList& list) {
        std::set<std::string> ids;
        for (const auto& record : list) ids.insert(record->StageId);
        return ids;
    }

private:
    // A fixture member, so the replacement roster stays on disk for every manager that a test
    // creates.
    EngineTesting::TempDir m_Resources;
};

// --- The built-in roster -------------------------------------------------------------------

TEST_F(TrackSharingManagerTest, BuiltInRosterHoldsEveryGradeWithTrackFilesAndThumbnails) {
    TrackSharingManager sharing;
    sharing.Initialize();
    const auto& roster = sharing.WorldwideMapRoster();
    ASSERT_GE(roster.size(), 15u);
    std::set<eMapQuality> grades;
    for (const auto& record : roster) {
        SCOPED_TRACE(record->StageName);
        grades.insert(record->MapQuality);
        EXPECT_TRUE(record->IsWorldwideMap);
        EXPECT_FALSE(record->IsEmpty);
        EXPECT_TRUE(TrackSharingManager::IsPlainStageId(record->StageId));
        // The track file and its screenshot share this name of grade, stage name and id. A change
        // to any of the three in the roster must be matched by renaming both files.
        const std::string name =
            Engine::EnumToString(record->MapQuality) + "_" + record->StageName + "_" + record->StageId;
        const auto text = Engine::Resources::LoadText("Stadium/WorldwideMaps/Jsons/" + name);
        // Ends the test here on a missing file, since the next statement dereferences the text.
        ASSERT_TRUE(text.has_value());
        const auto table = Tamsel::Racing::Grids::GridSaveLoadHandler::DecodeTrackText(*text, name);
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(fs::exists(fs::path(EngineTesting::ResourcesDir()) / "Stadium/WorldwideMaps/GridScreenshots" /
                               (name + "_HIGH.png")));
    }
    // Comparing whole sets demands that all four grades occur and that no other grade does.
    EXPECT_EQ(grades, (std::set<eMapQuality>{eMapQuality::BASIC, eMapQuality::GREAT, eMapQuality::EPIC,
                                             eMapQuality::EPIC_PLUS}));
    // Starts at a value that neither result below uses, so the check for 6 proves that the call
    // wrote it.
    int index = -1;
    ASSERT_NE(sharing.GetDataById(kLoopTownId), nullptr);
    EXPECT_TRUE(sharing.GetMapIndex(sharing.GetDataById(kLoopTownId), index));
    EXPECT_EQ(index, 6);
    StageData stranger = Track("Stranger", eMapQuality::GREAT);
    // Indexes count from 1, which leaves 0 free to mean not found. The index is overwritten even
    // when the call returns false.
    EXPECT_FALSE(sharing.GetMapIndex(&stranger, index));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(sharing.GetDataById("Stranger"), nullptr);
}

TEST_F(TrackSharingManagerTest, RosterWriteBackReproducesTheShippedFileAndSortsByCreationDate) {
    {
        TrackSharingManager sharing;
        sharing.Initialize();
        ASSERT_TRUE(sharing.WriteRosterBack(dataDir() / "authoring"));
        const auto written = Engine::FileUtil::ReadAll(dataDir() / "authoring" / "WorldwideMapRosterSaveFile.json");
        const auto shipped = Engine::FileUtil::ReadAll(fs::path(EngineTesting::ResourcesDir()) /
                                                       "Stadium/WorldwideMaps/Jsons/WorldwideMapRosterSaveFile.json");
        ASSERT_TRUE(written && shipped);
        // The match is byte for byte, so key order and number formatting count as well as content.
        EXPECT_EQ(*written, *shipped);
    }
    // Twelve tracks out of order: keys "01" to "12", oldest first.
    std::vector<StageData> tracks;
    // Creation days run backwards: T0 gets day 12 and T11 gets day 1, so the sort has to reverse
    // the whole list.
    for (int i = 0; i < 12; ++i) tracks.push_back(Track("T" + std::to_string(i), eMapQuality::BASIC, 12 - i));
    UseRoster(tracks);
    // A new manager is needed, because the one above loaded the built-in roster.
    TrackSharingManager sharing;
    sharing.Initialize();
    ASSERT_TRUE(sharing.WriteRosterBack(dataDir() / "authoring"));
    const auto object = Tamsel::Racing::Utilities::FileSaveLoadHandler::LoadDataToHashtable(
        "WorldwideMapRosterSaveFile", dataDir() / "authoring");
    ASSERT_NE(object, nullptr);
    std::vector<std::string> order;
    // Joins each key to its stage id, so one comparison checks both. Two-digit keys keep text
    // order equal to number order; a plain "2" would sort after "10".
    for (const auto& [key, value] : *object)
        order.push_back(key + "=" + StageData::FromJson(value.AsString())->StageId);
    EXPECT_EQ(order.front(), "01=T11");
    EXPECT_EQ(order.back(), "12=T0");
    EXPECT_FALSE(fs::exists(SaveFile("WorldwideMapRosterSaveFile"))) << "the game never writes the roster";
}

// --- The rotation --------------------------------------------------------------------------

TEST_F(TrackSharingManagerTest, FirstLaunchRotatesAndWritesBothFilesThatRealToolsRead) {
    TrackSharingManager sharing;
    sharing.Initialize();
    EXPECT_TRUE(sharing.SetupNewWeekThisSession());
    // The clock stands at noon, yet the rotation day is midnight.
    EXPECT_EQ(sharing.LastWorldwideMapsRotationDay(), Local(2025, 3, 10));
    EXPECT_EQ(StoredDay(), "2025-03-10T00:00:00");
    ASSERT_EQ(sharing.WorldwideMaps().size(), 6u);
    EXPECT_EQ(Ids(sharing.WorldwideMaps()).size(), 6u) << "no track twice";
    // Two picks are reserved for epic tracks and later draws may add more, hence at least two and
    // not exactly two.
    int epic = 0;
    for (const auto& record : sharing.WorldwideMaps())
        epic += record->MapQuality == eMapQuality::EPIC || record->MapQuality == eMapQuality::EPIC_PLUS;
    EXPECT_GE(epic, 2);
    EXPECT_TRUE(fs::exists(WeekFile()));
    EXPECT_TRUE(fs::exists(PlayedFile()));

    if (HasTool("jq")) {
        // The values are strings holding JSON, so jq must parse each a second time with fromjson
        // before it can read the id.
        const auto ids = CommandOutput("jq -r '.[] | fromjson | .StageId' " + WeekFile().string());
        ASSERT_TRUE(ids.has_value());
        std::string expected;
        for (const auto& record : sharing.WorldwideMaps()) expected += record->StageId + "\n";
        EXPECT_EQ(*ids, expected);
        // Nothing has been raced yet, but the rotation still writes the played list, as an empty
        // object.
        EXPECT_EQ(CommandOutput("jq -c . " + PlayedFile().string()), "{}\n");
    }
    if (HasTool("python3")) {
        EXPECT_EQ(
            CommandOutput("python3 -c 'import sys, datetime; print(datetime.datetime.fromisoformat(sys.argv[1]))' " +
                          StoredDay()),
            "2025-03-10 00:00:00\n");
    }

    // The next launch reads the same week back and does not rotate.
    TrackSharingManager next;
    next.Initialize();
    EXPECT_FALSE(next.SetupNewWeekThisSession());
    ASSERT_EQ(next.WorldwideMaps().size(), 6u);
    // Compares slot by slot, since the order of the week must survive the reload and not just its
    // set of tracks.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(next.WorldwideMaps()[i]->StageId, sharing.WorldwideMaps()[i]->StageId);
}

TEST_F(TrackSharingManagerTest, AWeekIsSevenCalendarDaysFromTheStoredDay) {
    struct Case {
        const char* stored;
        DateTime now;
        bool rotates;
    };
    // The stored day is compared with today by calendar date. From 3 March, 9 March at 23:00 is
    // day 6 and midnight of 10 March is day 7, when the rotation falls due.
    const Case cases[] = {
        {"2025-03-03T00:00:00", Local(2025, 3, 9, 23, 0), false},  // 6 d 23 h
        {"2025-03-03T00:00:00", Local(2025, 3, 10, 0, 0), true},   // 7 d
        {"2025-03-03T00:00:00", Local(2025, 3, 20, 8, 0), true},   // overdue
        {"3/3/2025 12:00:00 AM", Local(2025, 3, 10, 0, 0), true},  // the older culture form still reads
        {"3/4/2025 12:00:00 AM", Local(2025, 3, 10, 0, 0), false},
        {"2025-03-12T00:00:00", Local(2025, 3, 10, 0, 0), false},  // a clock that went back
        {"next tuesday", Local(2025, 3, 10, 0, 0), true},          // unreadable: never rotated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The save still holds what the previous case left, so the day is overwritten before each
        // new manager reads it.
        StoreDay(c.stored);
        SetNow(c.now);
        TrackSharingManager sharing;
        sharing.Initialize();
        EXPECT_EQ(sharing.SetupNewWeekThisSession(), c.rotates);
        // A rotation stores today, not the old day plus seven: from 3 March with the clock at 20
        // March it writes the 20th. Rotating cases all have two-digit days, so the text needs no
        // padding. Without a rotation the stored text stays exactly as planted.
        if (c.rotates)
            EXPECT_EQ(StoredDay(), "2025-03-" + std::to_string(c.now.Day()) + "T00:00:00");
        else
            EXPECT_EQ(StoredDay(), c.stored);
    }
}

/// Runs the test under another time zone and puts the old one back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // The value is copied into a string, because the setenv below may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv("TZ")) m_Old = old;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again; otherwise conversions could go on using the earlier
        // zone.
        tzset();
    }
    ~TimeZone() {
        // A variable that was unset before must be removed again, since an empty TZ is not the
        // same as none.
        if (m_Old)
            setenv("TZ", m_Old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Holds nullopt when TZ was not set.
    std::optional<std::string> m_Old;
};

// Names a fixed instant that doesn't depend on the zone a test has put in force.
DateTime Utc(int year, int month, int day, int hour, int minute = 0) {
    return DateTime(year, month, day, hour, minute, 0, 0, eDateTimeKind::Utc);
}

TEST_F(TrackSharingManagerTest, DaylightSavingChangesNeverShiftTheRotation) {
    // Must exist before a manager converts a time, and stays in force to the end of the test.
    TimeZone berlin("Europe/Berlin");
    struct Case {
        const char* stored;
        DateTime nowUtc;
        bool rotates;
    };
    // Berlin is at UTC+2 on 2 April, so 22:00 UTC is midnight of 3 April; on 29 October it is at
    // UTC+1 and 23:00 UTC is midnight. Counting elapsed hours would fail both ways: in spring it
    // would miss the rotation by an hour, and in autumn 22:59 UTC is already more than 168 hours
    // after the stored midnight.
    const Case cases[] = {
        // Spring forward on 30 March: local midnight of 3 April is 6 d 23 h after that of 27 March.
        {"2025-03-27T00:00:00", Utc(2025, 4, 2, 21, 59), false},
        {"2025-03-27T00:00:00", Utc(2025, 4, 2, 22, 0), true},
        // Fall back on 26 October: local midnight of 30 October is 7 d 1 h after that of 23 October.
        {"2025-10-23T00:00:00", Utc(2025, 10, 29, 22, 59), false},
        {"2025-10-23T00:00:00", Utc(2025, 10, 29, 23, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nowUtc.ToString());
        StoreDay(c.stored);
        SetNow(c.nowUtc);
        TrackSharingManager sharing;
        sharing.Initialize();
        EXPECT_EQ(sharing.SetupNewWeekThisSession(), c.rotates);
    }
}

// The zone reaches the C++ side through TZ and Python through its own argument, so the two work
// out the dates independently.
TEST_F(TrackSharingManagerTest, CalendarDayCountsAgreeWithPythonsZoneinfo) {
    if (!HasTool("python3")) GTEST_SKIP() << "python3 is not installed";
    // Pairs of UTC instants (seconds since the epoch) around daylight-saving changes.
    const std::vector<std::pair<std::int64_t, std::int64_t>> pairs = {
        {1743030000, 1743631199}, {1743030000, 1743631200}, {1761170400, 1761775199}, {1761170400, 1761778800},
        {1741561200, 1742166000}, {1762000000, 1741000000}, {1735689600, 1767225599}, {1711846800, 1712451600}};
    for (const char* zone : {"Europe/Berlin", "America/New_York", "Australia/Sydney", "UTC"}) {
        SCOPED_TRACE(zone);
        TimeZone tz(zone);
        std::string script =
            "import sys, datetime, zoneinfo\nz = zoneinfo.ZoneInfo(sys.argv[1])\n"
            "d = lambda s: datetime.datetime.fromtimestamp(s, z).date()\n"
            "for a, b in [";
        std::string expected;
        for (const auto& [a, b] : pairs) {
            // The same pair goes into the script and into the calculation below, so line n of both
            // outputs belongs to pair n.
            script += "(" + std::to_string(a) + "," + std::to_string(b) + "),";
            // Moves epoch seconds onto the tick scale: the ticks at the Unix epoch plus the
            // seconds times the ticks per second.
            const DateTime from(DateTime::UNIX_EPOCH_TICKS + a * TimeSpan::TICKS_PER_SECOND, eDateTimeKind::Utc);
            const DateTime to(DateTime::UNIX_EPOCH_TICKS + b * TimeSpan::TICKS_PER_SECOND, eDateTimeKind::Utc);
            expected += std::to_string(TrackSharingManager::CalendarDaysBetween(from, to)) + "\n";
        }
        script += "]:\n    print((d(b) - d(a)).days)\n";
        const fs::path file = dataDir() / "days.py";
        std::ofstream(file) << script;
        // A script that fails gives nullopt, which never equals the expected text, so a Python
        // error fails the test.
        EXPECT_EQ(CommandOutput("python3 " + file.string() + " " + zone), expected);
    }
}

// --- The pick ------------------------------------------------------------------------------

TEST_F(TrackSharingManagerTest, APickTakesPlayedTracksLikedFirstThenEpicsNeverASeasonTrackOrOneTwice) {
    std::vector<StageData> tracks;
    for (int i = 0; i < 4; ++i) tracks.push_back(Track("B" + std::to_string(i), eMapQuality::BASIC));
    for (int i = 0; i < 4; ++i) tracks.push_back(Track("G" + std::to_string(i), eMapQuality::GREAT));
    for (int i = 0; i < 6; ++i) tracks.push_back(Track("E" + std::to_string(i), eMapQuality::EPIC_PLUS));
    tracks.push_back(Track("Season", eMapQuality::EPIC));
    UseRoster(tracks);
    auto seasons = std::make_shared<TrackSharingTestSeasons>();
    // The second id has no roster record. It must be left out of the seasonal list, which is why
    // one entry is expected below.
    seasons->tracks[2] = {"Season", "NotInRoster"};
    RacingServices::Set<ISeasonalTrackLists>(seasons);

    std::vector<StageData> played = {Track("B0", eMapQuality::BASIC), Track("G1", eMapQuality::GREAT),
                                     Track("G2", eMapQuality::GREAT), Track("Season", eMapQuality::EPIC)};
    // Liked, played and epic, the season's track would be a first choice if seasonal tracks were
    // not kept out of the pick.
    played[1].UserHasLiked = true;
    played[3].UserHasLiked = true;
    // One day old, well inside the seven days after which a rotation drops played tracks.
    for (auto& record : played) record.LastTimePlayed = DateTime::Now() - TimeSpan::FromDays(1);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        // Twenty seeds vary the draws, so the fixed slots checked below can't come out right by
        // luck of one sequence.
        Engine::Random::InitState(seed);
        WriteList(PlayedFile(), played);
        TrackSharingManager sharing;
        sharing.Initialize();
        const auto& week = sharing.WorldwideMaps();
        ASSERT_EQ(week.size(), 6u);
        EXPECT_EQ(week[0]->StageId, "G1") << "the liked track comes first";
        // B0 and G2 were both played and not liked, so either may follow the liked track.
        EXPECT_TRUE(week[1]->StageId == "B0" || week[1]->StageId == "G2");
        // Slots 2 and 3 are the epic step. The only plain EPIC track in this roster is the
        // season's, so EPIC_PLUS is what remains.
        EXPECT_EQ(week[2]->MapQuality, eMapQuality::EPIC_PLUS);
        EXPECT_EQ(week[3]->MapQuality, eMapQuality::EPIC_PLUS);
        EXPECT_EQ(Ids(week).size(), 6u);
        EXPECT_FALSE(Ids(week).contains("Season"));
        sharing.TryUpdateTodaysWorldwideMaps();  // the world-track button, tapped again
        // Updating again must not append the season's track a second time.
        ASSERT_EQ(sharing.SeasonalMaps().size(), 1u);
        EXPECT_EQ(sharing.SeasonalMaps()[0]->StageId, "Season");
        EXPECT_TRUE(sharing.IsSeasonalTrack(sharing.GetDataById("Season")));
        // Clears this round's week and rotation day. Otherwise the next manager would read the
        // same week back and the new seed would change nothing.
        std::filesystem::remove(WeekFile());
        StoreDay("");
    }
}

TEST_F(TrackSharingManagerTest, TheSeasonNoneListsSkyvanesTracks) {
    UseRoster({Track("Sky", eMapQuality::GREAT), Track("Snow", eMapQuality::GREAT)});
    auto seasons = std::make_shared<TrackSharingTestSeasons>();
    // Season 0 has no tracks of its own here; while the season is active, the manager must turn to
    // the list under SKYVANE_ID.
    seasons->id = 0;
    seasons->tracks[ISeasonalTrackLists::SKYVANE_ID] = {"Sky"};
    seasons->tracks[2] = {"Snow"};
    RacingServices::Set<ISeasonalTrackLists>(seasons);
    TrackSharingManager sharing;
    sharing.Initialize();
    EXPECT_EQ(Ids(sharing.SeasonalMaps()), std::set<std::string>{"Sky"});
    seasons->active = false;
    TrackSharingManager off;
    off.Initialize();
    EXPECT_TRUE(off.SeasonalMaps().empty());
}

TEST_F(TrackSharingManagerTest, TheShippedWinterListsItsRosterTracksApartFromTheWeek) {
    // The seasonal service answers for the seasons when no lists are registered.
    SetNow(DateTime(2026, 12, 15, 12, 0, 0, 0, Tamsel::Platform::eDateTimeKind::Utc));
    auto seasons = std::make_shared<SeasonalService>();
    RacingServices::Set(seasons);
    // The order matters: the date is set first, the service then settles the season from it, and
    // the manager asks for that season when it is initialised.
    seasons->Initialize();
    ASSERT_EQ(seasons->ActiveSeasonalIDValue(), Tamsel::Racing::RXMainMenu::SeasonalID::WINTER);
    TrackSharingManager sharing;
    sharing.Initialize();
    const std::set<std::string> winter{"98f13a42-2121-5b28-b3e8-693b4a56eea9", "dd7ac7dc-06b8-53a9-9776-ae1dc1742cd3"};
    EXPECT_EQ(Ids(sharing.SeasonalMaps()), winter);
    ASSERT_EQ(sharing.WorldwideMaps().size(), 6u);
    for (const auto& record : sharing.WorldwideMaps()) EXPECT_EQ(winter.count(record->StageId), 0u) << record->StageId;
    // TearDown removes only the ISeasonalTrackLists entry, so this test takes out the service it
    // registered.
    RacingServices::Remove<SeasonalService>();
}

TEST_F(TrackSharingManagerTest, ScarceGradesGiveFewerPicksOrPassTheDrawOn) {
    // One epic track: the epic step takes it and no draw finds another.
    std::vector<StageData> oneEpic = {Track("E", eMapQuality::EPIC)};
    for (int i = 0; i < 10; ++i) oneEpic.push_back(Track("B" + std::to_string(i), eMapQuality::BASIC));
    for (int i = 0; i < 10; ++i) oneEpic.push_back(Track("G" + std::to_string(i), eMapQuality::GREAT));
    UseRoster(oneEpic);
    {
        TrackSharingManager sharing;
        sharing.Initialize();
        const auto& week = sharing.WorldwideMaps();
        // A draw that lands on the epic grades finds nothing left and adds no track, so the week
        // may hold fewer than six. Only the first slot is certain.
        ASSERT_FALSE(week.empty());
        EXPECT_EQ(week[0]->StageId, "E");
        EXPECT_LE(week.size(), 6u);
        for (std::size_t i = 1; i < week.size(); ++i) EXPECT_NE(week[i]->MapQuality, eMapQuality::EPIC);
    }
    // No GREAT track: a draw in the GREAT band goes to the epic bucket, so
    // about 70 % of the draws are epic.
    std::vector<StageData> noGreat;
    for (int i = 0; i < 10; ++i) noGreat.push_back(Track("B" + std::to_string(i), eMapQuality::BASIC));
    for (int i = 0; i < 10; ++i) noGreat.push_back(Track("E" + std::to_string(i), eMapQuality::EPIC));
    UseRoster(noGreat);
    Engine::PlayerPrefs::SetInt(Tamsel::Racing::Utilities::FileSaveLoadHandler::PRE_SAVED_MAPS_KEY, 1);
    // The paths are cached, so the preference set above takes effect only once they are dropped.
    Tamsel::Racing::Utilities::FileSaveLoadHandler::ResetCachedPaths();
    TrackSharingManager sharing;
    sharing.Initialize();
    int epic = 0, draws = 0;
    for (int rotation = 0; rotation < 300; ++rotation) {
        // Moves the stored rotation day back a week, which makes the following update rotate
        // again. It works in development builds only.
        sharing.OnNextWeekButtonTrigger();
        ASSERT_TRUE(sharing.TryUpdateTodaysWorldwideMaps());
        ASSERT_EQ(sharing.WorldwideMaps().size(), 6u);
        // No track has been played, so the epic step fills slots 0 and 1 and only slots 2 to 5 are
        // weighted draws.
        for (std::size_t i = 2; i < 6; ++i, ++draws) {
            EXPECT_NE(sharing.WorldwideMaps()[i]->MapQuality, eMapQuality::GREAT);
            epic += sharing.WorldwideMaps()[i]->MapQuality == eMapQuality::EPIC;
        }
    }
    // With 300 rotations of 4 draws there are 1200 samples. The standard error is about 0.013, so
    // the tolerance of 0.05 is close to four of them.
    EXPECT_NEAR(static_cast<double>(epic) / draws, 0.7, 0.05);
}

TEST_F(TrackSharingManagerTest, WeightedDrawsPassAChiSquareTestOverTenThousandRotations) {
    std::vector<StageData> tracks;
    // Thirty tracks for each of the three draw groups, far more than the six of one week, so no
    // group runs out and distorts the weights. Epic tracks alternate between the two epic grades,
    // which are drawn as one group.
    for (int i = 0; i < 30; ++i) {
        tracks.push_back(Track("B" + std::to_string(i), eMapQuality::BASIC));
        tracks.push_back(Track("G" + std::to_string(i), eMapQuality::GREAT));
        tracks.push_back(Track("E" + std::to_string(i), i % 2 ? eMapQuality::EPIC : eMapQuality::EPIC_PLUS));
    }
    UseRoster(tracks);
    // The pre-saved maps: nothing is written, so ten thousand rotations stay quick.
    Engine::PlayerPrefs::SetInt(Tamsel::Racing::Utilities::FileSaveLoadHandler::PRE_SAVED_MAPS_KEY, 1);
    Tamsel::Racing::Utilities::FileSaveLoadHandler::ResetCachedPaths();
    // A fixed seed makes the statistic the same on each run, so the test can't fail now and then
    // by chance.
    Engine::Random::InitState(20250310);
    TrackSharingManager sharing;
    sharing.Initialize();
    double observed[3] = {0, 0, 0};
    for (int rotation = 0; rotation < 10000; ++rotation) {
        sharing.OnNextWeekButtonTrigger();
        ASSERT_TRUE(sharing.TryUpdateTodaysWorldwideMaps());
        const auto& week = sharing.WorldwideMaps();
        ASSERT_EQ(week.size(), 6u);
        // Skips the two slots of the epic step, which would inflate the epic count. That leaves
        // 40,000 draws in all.
        for (std::size_t i = 2; i < 6; ++i) {
            const eMapQuality quality = week[i]->MapQuality;
            observed[quality == eMapQuality::BASIC ? 0 : quality == eMapQuality::GREAT ? 1 : 2] += 1;
        }
    }
    const double total = observed[0] + observed[1] + observed[2];
    // The weights are 30 % basic, 40 % great and 30 % epic: 12,000, 16,000 and 12,000 of the
    // 40,000 draws.
    const double expected[3] = {0.3 * total, 0.4 * total, 0.3 * total};
    double chiSquare = 0;
    // Counts of 12,300, 15,700 and 12,000 would add 7.5 and 5.6 for a sum near 13.1 and p near
    // 0.0014, which still passes. The limit of 0.001 is reached at about 13.8.
    for (int i = 0; i < 3; ++i) chiSquare += (observed[i] - expected[i]) * (observed[i] - expected[i]) / expected[i];
    // Two degrees of freedom: p = exp(-x / 2).
    EXPECT_GT(std::exp(-chiSquare / 2), 0.001) << observed[0] << " " << observed[1] << " " << observed[2];
}

// --- The list files ------------------------------------------------------------------------

TEST_F(TrackSharingManagerTest, AnIncompleteStoredWeekIsRebuiltKeepingTheRotationDay) {
    // Supplies real roster records. Its own first rotation also writes a week and a day, both of
    // which are overwritten below.
    TrackSharingManager roster;
    roster.Initialize();
    std::vector<StageData> five;
    for (std::size_t i = 0; i < 5; ++i) five.push_back(*roster.WorldwideMapRoster()[i]);
    WriteList(WeekFile(), five);
    // Two days before the test's clock, so no rotation is due and the short list is the only
    // reason to build a new week.
    StoreDay("2025-03-08T00:00:00");
    TrackSharingManager sharing;
    sharing.Initialize();
    EXPECT_EQ(sharing.WorldwideMaps().size(), 6u);
    EXPECT_FALSE(sharing.SetupNewWeekThisSession());
    EXPECT_EQ(StoredDay(), "2025-03-08T00:00:00");
    EXPECT_EQ(sharing.LastWorldwideMapsRotationDay(), Local(2025, 3, 8));
}

TEST_F(TrackSharingManagerTest, PlayedTracksArePrunedAfterSevenDaysAtARotation) {
    UseRoster({Track("Old", eMapQuality::BASIC), Track("Recent", eMapQuality::BASIC), Track("E", eMapQuality::EPIC)});
    StageData old = Track("Old", eMapQuality::BASIC);
    // Play times are measured from DateTime::Now(), not from the time given to SetNow. Eight and
    // six days lie on either side of the limit of seven.
    old.LastTimePlayed = DateTime::Now() - TimeSpan::FromDays(8);
    StageData recent = Track("Recent", eMapQuality::BASIC);
    recent.LastTimePlayed = DateTime::Now() - TimeSpan::FromDays(6);
    WriteList(PlayedFile(), {old, recent});
    TrackSharingManager sharing;
    // No rotation day is stored, so this call rotates, and the pruning happens as part of that.
    sharing.Initialize();
    EXPECT_EQ(Ids(sharing.PreviouslyPlayedMaps()), std::set<std::string>{"Recent"});
    ASSERT_FALSE(sharing.WorldwideMaps().empty());
    EXPECT_EQ(sharing.WorldwideMaps()[0]->StageId, "Recent") << "a track raced 6 days ago can be picked";
    // A further manager shows that the pruned list was written to disk and not only shortened in
    // memory.
    TrackSharingManager reread;
    reread.Initialize();
    EXPECT_EQ(Ids(reread.PreviouslyPlayedMaps()), std::set<std::string>{"Recent"});
}

TEST_F(TrackSharingManagerTest, ARacedWorldTrackIsListedFromItsRaceAndLeavesTheListAWeekLater) {
    StageData raced = Track("Raced", eMapQuality::BASIC);
    ASSERT_EQ(raced.LastTimePlayed.Ticks(), DateTime::MAX_TICKS) << "a roster record carries no play time";
    UseRoster({raced, Track("B", eMapQuality::BASIC), Track("E", eMapQuality::EPIC)});
    TrackSharingManager sharing;
    sharing.Initialize();
    // Taken just before the call, it is the lower bound for the play time. The upper bound of 60
    // seconds leaves room for a slow machine.
    const DateTime before = DateTime::Now();
    sharing.TryAddToPreviouslyPlayedMaps(sharing.GetDataById("Raced"));
    ASSERT_EQ(Ids(sharing.PreviouslyPlayedMaps()), std::set<std::string>{"Raced"});
    const DateTime played = sharing.PreviouslyPlayedMaps()[0]->LastTimePlayed;
    EXPECT_GE(played, before);
    EXPECT_LE((played - before).TotalSeconds(), 60.0);
    TrackSharingManager reread;
    reread.Initialize();
    ASSERT_EQ(reread.PreviouslyPlayedMaps().size(), 1u);
    EXPECT_EQ(reread.PreviouslyPlayedMaps()[0]->LastTimePlayed, played) << "the play time is saved with the list";
}

TEST_F(TrackSharingManagerTest, TheSameTrackRacedAgainAfterARestartIsListedOnce) {
    // The second round loads the list saved by the first and adds the same track again, so the
    // duplicate has to be recognised by id across a restart.
    for (int launch = 0; launch < 2; ++launch) {
        TrackSharingManager sharing;
        sharing.Initialize();
        sharing.TryAddToPreviouslyPlayedMaps(sharing.GetDataById(kLoopTownId));
        ASSERT_EQ(sharing.PreviouslyPlayedMaps().size(), 1u);
        if (launch == 0) {
            // The list shares the roster's record instead of holding a copy, so a change to one
            // shows in the other.
            EXPECT_EQ(sharing.PreviouslyPlayedMaps()[0].get(), sharing.GetDataById(kLoopTownId));
        }
    }
    TrackSharingManager reread;
    reread.Initialize();
    EXPECT_EQ(Ids(reread.PreviouslyPlayedMaps()), std::set<std::string>{kLoopTownId});
}

TEST_F(TrackSharingManagerTest, BadListFilesAreLoggedAndTheListsStayValid) {
    StageData foreign = Track("not-a-roster-track", eMapQuality::GREAT);
    StageData climbing = Track("../x", eMapQuality::GREAT);
    StageData known = Track(kLoopTownId, eMapQuality::GREAT);
    // Declared outside the block because the case table keeps a bare pointer into it; the string
    // must live until the loop is done.
    std::string truncated;
    {
        Tamsel::Json::JsonObject list;
        list.Set("0", Tamsel::Json::JsonValue(known.ToJson()));
        // Cut after 40 characters, in the middle of the first record, so the text can't parse.
        truncated = Tamsel::Json::TamselJson::JSONEncode(list)->substr(0, 40);
    }
    struct Case {
        const char* name;
        std::vector<StageData> records;
        const char* text;  // used instead of the records when set
        const char* logged;
    };
    const Case cases[] = {
        {"a foreign stage id", {foreign, known}, nullptr, "is no roster track"},
        {"a path for an id", {climbing, known}, nullptr, "is no roster track"},
        {"truncated JSON", {}, truncated.c_str(), "is unreadable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are damaged in the same way, so each case covers the week and the played list
        // at once.
        for (const fs::path& file : {WeekFile(), PlayedFile()}) {
            if (c.text != nullptr) {
                fs::create_directories(file.parent_path());
                std::ofstream(file, std::ios::binary) << c.text;
            } else {
                WriteList(file, c.records);
            }
        }
        // A day that isn't due for rotation. The full week expected below therefore comes from
        // repairing the list.
        StoreDay("2025-03-08T00:00:00");
        // Must be in place before Initialize, which is where the files are read and the message is
        // logged.
        Engine::ScopedLogCapture log;
        TrackSharingManager sharing;
        sharing.Initialize();
        EXPECT_TRUE(log->Contains(c.logged));
        EXPECT_EQ(sharing.WorldwideMaps().size(), 6u);
        for (const auto* list : {&sharing.WorldwideMaps(), &sharing.PreviouslyPlayedMaps()})
            for (const auto& record : *list) EXPECT_NE(sharing.GetDataById(record->StageId), nullptr);
        // Bad records are dropped one by one, so the known track next to them survives. An
        // unreadable file yields no records at all.
        EXPECT_EQ(sharing.PreviouslyPlayedMaps().size(), c.text != nullptr ? 0u : 1u);
        if (c.text != nullptr) {
            EXPECT_TRUE(fs::exists(WeekFile().string() + ".corrupt1")) << "the unreadable file is kept aside";
            fs::remove(WeekFile().string() + ".corrupt1");
            fs::remove(PlayedFile().string() + ".corrupt1");
        }
    }
}

// --- Authoring and development builds -------------------------------------------------------

TEST_F(TrackSharingManagerTest, TimeSkipsWorkInDevelopmentBuildsOnly) {
    TrackSharingManager sharing;
    sharing.Initialize();
    ASSERT_EQ(sharing.LastWorldwideMapsRotationDay(), Local(2025, 3, 10));
    // Copied before any skip, as the starting point for checking that this clock moves along with
    // the rotation day.
    const DateTime likeClock = sharing.WorldwideMaps()[0]->LastTimeLikeCountUpdated;

    Engine::Application::setIsDevelopmentBuild(false);
    // Outside development builds both skips do nothing, so the update further down finds no
    // rotation due and returns false.
    sharing.OnNextWeekButtonTrigger();
    sharing.DebugSkipDay(-3);
    EXPECT_EQ(sharing.LastWorldwideMapsRotationDay(), Local(2025, 3, 10));
    EXPECT_FALSE(sharing.TryUpdateTodaysWorldwideMaps());

    Engine::Application::setIsDevelopmentBuild(true);
    sharing.OnNextDayButtonTrigger();
    // A skip moves the stored day back and leaves the clock alone: one day on from the 10th is
    // stored as the 9th.
    EXPECT_EQ(sharing.LastWorldwideMapsRotationDay(), Local(2025, 3, 9));
    // The like-count clock goes back by the same 24 hours, and the next check expects the roster's
    // record to show the same value.
    EXPECT_EQ(sharing.WorldwideMaps()[0]->LastTimeLikeCountUpdated, likeClock - TimeSpan(0, 24, 0, 0));
    EXPECT_EQ(sharing.GetDataById(sharing.WorldwideMaps()[0]->StageId)->LastTimeLikeCountUpdated,
              sharing.WorldwideMaps()[0]->LastTimeLikeCountUpdated);
    // The flag is still set from the first rotation. Clearing it lets the last check prove that
    // the new rotation set it again.
    sharing.SetSetupNewWeekThisSession(false);
    sharing.OnNextWeekButtonTrigger();
    // Seven days before 9 March is 2 March, eight days before the test's clock, so the update that
    // follows must rotate.
    EXPECT_EQ(StoredDay(), "2025-03-02T00:00:00");
    EXPECT_TRUE(sharing.TryUpdateTodaysWorldwideMaps());
    EXPECT_TRUE(sharing.SetupNewWeekThisSession());
}

TEST_F(TrackSharingManagerTest, SavingTheCurrentStageAddsOrUpdatesARosterTrack) {
    TrackSharingManager sharing;
    sharing.Initialize();
    const std::size_t count = sharing.WorldwideMapRoster().size();
    // A refused save returns null and leaves the roster alone; the size check after the next call
    // counts only the accepted track.
    EXPECT_EQ(sharing.TrySaveCurrentStage("NewPuzzle", false, 3, 0, "Bad Puzzle", false, true, false, 0), nullptr);
    const auto added = sharing.TrySaveCurrentStage("NewTrack", true, 4, 2, "Big New Loop", false, false, true, 0);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(sharing.WorldwideMapRoster().size(), count + 1);
    // Spaces in the given name become underscores, the form in which the name is stored.
    EXPECT_EQ(added->StageName, "Big_New_Loop");
    EXPECT_EQ(added->LapsCount, 4);
    EXPECT_EQ(added->TimesEdited, 0);
    int index = 0;
    EXPECT_TRUE(sharing.GetMapIndex(added.get(), index));
    // Indexes count from 1, so the new last track has the index that equals the roster's new size.
    EXPECT_EQ(index, static_cast<int>(count) + 1);
    // Copied as a string, because the update below may replace the record it comes from.
    const std::string weekId = sharing.WorldwideMaps()[0]->StageId;
    const auto updated = sharing.TrySaveCurrentStage(weekId, true, 4, 1, "", false, false, true, 2);
    EXPECT_EQ(updated->TimesEdited, 1);
    // The last argument, when not 0, decides the laps: 2 wins over the 4 passed earlier in the
    // call, while the save above with 0 kept its 4.
    EXPECT_EQ(updated->LapsCount, 2);
    // Compares pointers, not contents. A week that kept the old record would go on showing the
    // track as it was before the edit.
    EXPECT_EQ(sharing.WorldwideMaps()[0], updated) << "this week's record is the roster's again";
}

}  // namespace
