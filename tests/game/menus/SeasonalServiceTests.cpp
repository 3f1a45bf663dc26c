// The seasons: the active one picked from "SeasonalConfig" on the validated
// clock (strict bounds, the earliest start winning, the switches, the debug
// season of development builds), picked again only by a server answer with
// seasons; the save-key prefix, the voice-over table, the day check, the
// menu music and the seasonal tracks.

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioManager.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "game/audio/GameAudioTypes.h"
#include "game/audio/RXAudioManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/time/ValidatedTimeService.h"
#include "game/menus/SeasonalAdditionsScriptable.h"
#include "game/menus/SeasonalConfiguration.h"
#include "game/menus/SeasonalService.h"
#include "game/menus/SeasonalVOPlayer.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Ntp::ValidatedTime;
using Tamsel::Platform::DateTime;
using Tamsel::Platform::eDateTimeKind;
using Tamsel::Platform::TimeSpan;
using ID = RXMainMenu::SeasonalID;

// Runs SeasonalService on a fixed validated clock and feeds it season lists, either the shipped
// ones or JSON that stands for a server answer. The usual order is clock, Start, then Serve: Start
// registers the service and picks the season, Serve loads a document and raises the event on which
// the service picks again. The clock, the registered service, the saves and the voice-over session
// keys live outside a single service, so tests that start several clear RacingServices in between
// and TearDown drops the clock reference. Other tests check what is built on the active season:
// save keys, voice-over lines, music and tracks.
class SeasonalServiceTest : public StatusTesting::StatusTest {
protected:
    void TearDown() override {
        ValidatedTime::ClearTrustedReference();
        StatusTest::TearDown();
    }
    /// The validated clock at that UTC time.
    static void SetClock(const DateTime& utc) { ValidatedTime::SetTrustedReference(utc); }
    /// A service started as the game initializer starts it.
    std::shared_ptr<SeasonalService> Start() {
        auto service = std::make_shared<SeasonalService>();
        RacingServices::Set(service);
        // The season is picked in here, so the clock has to be set before Start is called.
        service->Initialize();
        return service;
    }
    /// The data server answers "SeasonalConfig" with a document of these entries.
    static void Serve(SeasonalService& service, const std::string& entries) {
        auto* configuration = service.Configuration();
        configuration->LoadFromJsonString(R"({"Metadata":{"Version":"2.0"},"Entries":[)" + entries + "]}");
        // Loading the document only re-reads the list; this event is what makes the service choose
        // again. Raised after the load, it finds the new entries in place.
        configuration->ServerResponseReceived.Invoke(configuration);
    }
    /// An entry whose dates are the local validated time now moved by these offsets.
    static std::string Entry(const char* id, TimeSpan fromNowToStart, TimeSpan fromNowToEnd, bool active = true,
                             bool ignoreTime = false) {
        // Start and end are taken from one reading of the clock, so the offsets between them are
        // exact.
        const DateTime now = ValidatedTimeService::CurrentTime();
        // A DateTime made from the ticks alone carries no UTC or local mark, so the text holds
        // just the date and time as they stand on the local clock.
        auto text = [](const DateTime& t) { return DateTime(t.Ticks()).ToString(); };
        return std::string(R"({"ID":")") + id + R"(","StartDate":")" + text(now + fromNowToStart) + R"(","EndDate":")" +
               text(now + fromNowToEnd) + R"(","IsActive":)" + (active ? "true" : "false") + R"(,"IgnoreTime":)" +
               (ignoreTime ? "true" : "false") + "}";
    }
};

TEST_F(SeasonalServiceTest, TheShippedSeasonsFollowTheCalendar) {
    struct Case {
        DateTime utc;
        ID id;
        const char* prefix;
        const char* camelWithYear;
    };
    // Mid-November lies between the shipped seasons and stands for no season: the prefix is empty,
    // and the year comes from a default DateTime, which is year 1, hence None_1.
    const Case cases[] = {
        {DateTime(2026, 12, 15, 12, 0, 0, 0, eDateTimeKind::Utc), ID::WINTER, "SEASONAL_WINTER_2026", "Winter_2026"},
        {DateTime(2026, 10, 20, 12, 0, 0, 0, eDateTimeKind::Utc), ID::HALLOWEEN, "SEASONAL_HALLOWEEN_2026",
         "Halloween_2026"},
        {DateTime(2026, 11, 15, 12, 0, 0, 0, eDateTimeKind::Utc), ID::NONE, "", "None_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        SetClock(c.utc);
        auto service = Start();
        EXPECT_EQ(service->ActiveSeasonalIDValue(), c.id);
        EXPECT_EQ(service->ActiveSeasonalID(), Engine::EnumToString(c.id));
        EXPECT_EQ(service->ActiveSeasonalSaveKeyPrefix(), c.prefix);
        EXPECT_EQ(service->CamelCaseIDWithYear(), c.camelWithYear) << "no season: the year of its empty start";
        // NONE and GENERIC are opposites here: NONE counts as active when there is no season,
        // GENERIC when there is one, whichever it is. A named season such as EASTER needs an exact
        // match.
        EXPECT_EQ(service->IsSeasonalActive(ID::NONE), c.id == ID::NONE);
        EXPECT_EQ(service->IsSeasonalActive(ID::GENERIC), c.id != ID::NONE);
        EXPECT_EQ(service->IsSeasonalActive(ID::EASTER), false);
        if (c.id != ID::NONE) {
            // The year is part of the prefix, so KEY becomes SEASONAL_WINTER_2026_KEY and the same
            // season in another year gets a key of its own.
            EXPECT_EQ(service->GetSeasonalFormattedSaveKey("KEY"), std::string(c.prefix) + "_KEY");
            EXPECT_EQ(service->NextSeasonalID(), c.id == ID::WINTER ? ID::VALENTINES : ID::WINTER);
        }
        RacingServices::Clear();
    }
}

TEST_F(SeasonalServiceTest, AServerAnswerPicksAgainWithStrictBoundsAndTheEarliestStart) {
    SetClock(DateTime(2026, 6, 1, 12, 0, 0, 0, eDateTimeKind::Utc));
    const TimeSpan hour(0, 1, 0, 0), day(1, 0, 0, 0);
    struct Case {
        const char* name;
        std::string entries;
        ID expected;
    };
    // The first two rows put a bound exactly on the present moment, so they rely on the clock not
    // moving between Entry and Serve. In the overlap Halloween began an hour ago and Valentine's a
    // day ago, so Valentine's wins though it is listed second. IgnoreTime lifts only the date
    // check: an entry that starts tomorrow is taken, but one with IsActive false stays out.
    const Case cases[] = {
        {"starts now: not yet", Entry("EASTER", TimeSpan(), day), ID::NONE},
        {"ends now: no longer", Entry("EASTER", -day, TimeSpan()), ID::NONE},
        {"inside", Entry("EASTER", -hour, hour), ID::EASTER},
        {"overlap: the earlier start wins, whatever the order",
         Entry("HALLOWEEN", -hour, day) + "," + Entry("VALENTINES", -day, day), ID::VALENTINES},
        {"not active, even ignoring time", Entry("EASTER", -hour, hour, false, true), ID::NONE},
        {"ignoring time", Entry("EASTER", day, day + day, true, true), ID::EASTER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto service = Start();
        ASSERT_EQ(service->ActiveSeasonalIDValue(), ID::NONE) << "June: no shipped season";
        int updates = 0;
        service->OnSeasonalUpdated().Add([&updates] { ++updates; });
        Serve(*service, c.entries);
        EXPECT_EQ(service->ActiveSeasonalIDValue(), c.expected);
        // A list that yields no season leaves the service at NONE, where it already was, and
        // raises no update.
        EXPECT_EQ(updates, c.expected == ID::NONE ? 0 : 1);
        RacingServices::Clear();
    }
}

TEST_F(SeasonalServiceTest, TheSeasonIsFixedForTheRunUnlessTheServerListsSeasons) {
    SetClock(DateTime(2026, 12, 15, 12, 0, 0, 0, eDateTimeKind::Utc));
    auto service = Start();
    ASSERT_EQ(service->ActiveSeasonalIDValue(), ID::WINTER);
    const TimeSpan day(1, 0, 0, 0);
    // A new document alone re-reads the list but keeps the season of this run.
    service->Configuration()->LoadFromJsonString(R"({"Entries":[)" + Entry("EASTER", -day, day) + "]}");
    // The list now holds Easter alone, so the season kept below isn't even in it any more.
    EXPECT_EQ(service->Seasonals().size(), 1u);
    EXPECT_EQ(service->ActiveSeasonalIDValue(), ID::WINTER);
    // A server answer without seasons changes nothing either.
    Serve(*service, "");
    EXPECT_EQ(service->ActiveSeasonalIDValue(), ID::WINTER);
    // With a season in the answer the running one is replaced, although the date still lies in the
    // shipped winter.
    Serve(*service, Entry("EASTER", -day, day));
    EXPECT_EQ(service->ActiveSeasonalIDValue(), ID::EASTER);
    EXPECT_EQ(service->CamelCaseID(), "Easter");
}

TEST_F(SeasonalServiceTest, TheSavedDebugSeasonCountsInDevelopmentBuildsOnly) {
    SetClock(DateTime(2026, 11, 15, 12, 0, 0, 0, eDateTimeKind::Utc));
    {
        auto service = Start();
        // The override is saved at once but read when a service picks its season, so this service
        // stays at NONE and the next one started takes Halloween.
        service->ActivateOverrideDebugSeasonalID(ID::HALLOWEEN);
        EXPECT_EQ(Saves().Load(SeasonalService::DEBUG_OVERRIDE_SEASONAL_ID_KEY, std::string_view()), "HALLOWEEN");
        EXPECT_EQ(service->ActiveSeasonalIDValue(), ID::NONE) << "the next choice takes it";
        RacingServices::Clear();
    }
    auto service = Start();
    EXPECT_TRUE(service->UseDebugOverrideSeasonalID());
    EXPECT_EQ(service->ActiveSeasonalIDValue(), ID::HALLOWEEN);
    EXPECT_TRUE(service->ActiveSeasonal()->StartDate() == DateTime()) << "only the id";
    RacingServices::Clear();

    // The saved override is still in place here; the build flag alone makes the service pass over
    // it. The flag belongs to the whole application, so it is set back to true for the next part.
    Engine::Application::setIsDevelopmentBuild(false);
    service = Start();
    EXPECT_EQ(service->ActiveSeasonalIDValue(), ID::NONE) << "a player's build keeps the real season";
    RacingServices::Clear();

    Engine::Application::setIsDevelopmentBuild(true);
    // Names are matched exactly, so the lower-case text names no season and the calendar's choice
    // stands, which is NONE in mid-November.
    Saves().Save(SeasonalService::DEBUG_OVERRIDE_SEASONAL_ID_KEY, "winter");
    service = Start();
    EXPECT_EQ(service->ActiveSeasonalIDValue(), ID::NONE) << "a text that names no season";
    service->DeactivateOverrideDebugSeasonalID();
    // Load gets true as its default, so the false can only come from a value that was really
    // saved.
    EXPECT_FALSE(Saves().Load(SeasonalService::DEBUG_USE_OVERRIDE_SEASONAL_ID_KEY, true));
}

TEST_F(SeasonalServiceTest, TheVoiceOverTableFallsBackToGenericDuringASeasonOnly) {
    // GENERIC stands in for a season without a line of its own: in December this table gives
    // VO_GENERIC, while the one below has a winter line and gives VO_WINTER. It is no fallback for
    // the time between seasons, when both tables give nothing.
    const std::map<ID, std::string> genericOnly{{ID::GENERIC, "VO_GENERIC"}};
    const std::map<ID, std::string> both{{ID::GENERIC, "VO_GENERIC"}, {ID::WINTER, "VO_WINTER"}};
    SetClock(DateTime(2026, 12, 15, 12, 0, 0, 0, eDateTimeKind::Utc));
    auto service = Start();
    EXPECT_EQ(service->GetActiveSeasonalVO(&genericOnly), "VO_GENERIC");
    EXPECT_EQ(service->GetActiveSeasonalVO(&both), "VO_WINTER");
    EXPECT_EQ(service->GetActiveSeasonalVO(nullptr), std::nullopt);
    RacingServices::Clear();
    SetClock(DateTime(2026, 11, 15, 12, 0, 0, 0, eDateTimeKind::Utc));
    service = Start();
    EXPECT_EQ(service->GetActiveSeasonalVO(&genericOnly), std::nullopt);
    EXPECT_EQ(service->GetActiveSeasonalVO(&both), std::nullopt);
}

TEST_F(SeasonalServiceTest, ADayHasPassedWhenTheCalendarDateDiffers) {
    SetClock(DateTime(2026, 3, 10, 12, 0, 0, 0, eDateTimeKind::Utc));
    const DateTime now = ValidatedTimeService::CurrentTime();
    // Midnight of the validated local day is the base for the edges below. One second before it
    // counts as a day passed although far fewer than 24 hours lie between, while 23:59:59 on the
    // same date doesn't: the date decides, not the hours.
    const DateTime today(now.Year(), now.Month(), now.Day());
    EXPECT_FALSE(SeasonalService::HasAtLeastOneDayPassed(today));
    EXPECT_FALSE(SeasonalService::HasAtLeastOneDayPassed(today + TimeSpan(0, 23, 59, 59)));
    EXPECT_TRUE(SeasonalService::HasAtLeastOneDayPassed(today - TimeSpan(0, 0, 0, 1)));
    // 2025-03-11 and 2026-03-10 are both a Tuesday and day 70 of their year.
    EXPECT_TRUE(SeasonalService::HasAtLeastOneDayPassed(DateTime(now.Year() - 1, 3, 11 + (now.Day() - 10))));

    auto service = Start();
    // Checks the way through the save and back: the stored text has to parse again and give a
    // moment on today's date.
    service->SaveTodayDateTime("SEASON_DAY");
    DateTime saved;
    ASSERT_TRUE(ValidatedTimeService::TryParseSavedDateTime(Saves().Load("SEASON_DAY", std::string_view()), saved));
    EXPECT_FALSE(SeasonalService::HasAtLeastOneDayPassed(saved));
}

TEST_F(SeasonalServiceTest, WinterPlaysTheHolidayMenuMusicAndOtherSeasonsTheNormalOne) {
    RegisterGameAudioTypes();
    auto* audio = Tamsel::Audio::AudioManager::Instance();
    struct Case {
        DateTime utc;
        const char* intro;
        const char* loop;
    };
    const Case cases[] = {
        {DateTime(2026, 12, 15, 12, 0, 0, 0, eDateTimeKind::Utc), "RXNA_Music_Menu_Intro_Holiday",
         "RXNA_Music_Menu_Loop_Holiday"},
        {DateTime(2026, 10, 20, 12, 0, 0, 0, eDateTimeKind::Utc), "RXNA_Music_Menu_Intro", "RXNA_Music_Menu_Loop"},
        {DateTime(2026, 11, 15, 12, 0, 0, 0, eDateTimeKind::Utc), "RXNA_Music_Menu_Intro", "RXNA_Music_Menu_Loop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intro);
        SetClock(c.utc);
        auto service = Start();
        SeasonalService::PlaySeasonalMainMenuMusic();
        // The loop counts as present while it waits behind the intro and no longer once it has
        // taken over, so the same question gets opposite answers before and after the frames
        // below.
        EXPECT_TRUE(RXAudioManager::Instance()->HasMusicLoop(SeasonalService::MENU_MUSIC_LOOP_TAG));
        ASSERT_NE(audio->PlayingMusicClip(), nullptr);
        EXPECT_EQ(audio->PlayingMusicClip()->name(), c.intro);
        // 1250 steps of 0.1 s make 125 s, just past the end of the intro.
        Frames(1250, 0.1f);  // the intro lasts two minutes
        EXPECT_FALSE(RXAudioManager::Instance()->HasMusicLoop(SeasonalService::MENU_MUSIC_LOOP_TAG))
            << "the loop took over";
        // The audio manager has two music sources and the loop may be on either, so both are
        // looked at; a source may also have no clip.
        const bool loopPlays =
            (audio->MusicAudioSource1->clip() != nullptr && audio->MusicAudioSource1->clip()->name() == c.loop) ||
            (audio->MusicAudioSource2->clip() != nullptr && audio->MusicAudioSource2->clip()->name() == c.loop);
        EXPECT_TRUE(loopPlays);
        // Started again so that the stop comes during an intro with its loop still waiting:
        // stopping has to drop that loop as well as the music being heard.
        SeasonalService::PlaySeasonalMainMenuMusic();
        SeasonalService::StopSeasonalMainMenuMusic();
        EXPECT_FALSE(RXAudioManager::Instance()->HasMusicLoop(SeasonalService::MENU_MUSIC_LOOP_TAG));
        // Five seconds leave room for a fade-out before the music has to be silent.
        Frames(5, 1.0f);
        EXPECT_FALSE(audio->IsPlayingMusic());
        RacingServices::Clear();
    }
}

TEST_F(SeasonalServiceTest, TheSeasonalAdditionsNameEachSeasonsTracks) {
    auto service = Start();
    const auto* additions = service->SeasonalAdditionsScriptable();
    ASSERT_NE(additions, nullptr);
    // The lookup is checked in both directions: from the season to its tracks, then from the first
    // of those tracks back to the season.
    const std::vector<std::string> winter = additions->SeasonalStageIDs(ID::WINTER);
    ASSERT_FALSE(winter.empty());
    EXPECT_TRUE(additions->HasId(winter[0]));
    EXPECT_EQ(additions->SeasonalMapID(winter[0]), ID::WINTER);
    EXPECT_FALSE(additions->SeasonalStageIDs(ID::SKYVANE).empty());
    EXPECT_FALSE(additions->HasId("no-such-track"));
    EXPECT_EQ(additions->SeasonalMapID("no-such-track"), ID::NONE);

    RXMainMenu::SeasonalAdditionsScriptable twice;
    // Track y is in an Easter and a winter entry. Listing by season joins the entries of that
    // season in order, x and y from the first and z from the third, while looking up a track stops
    // at the first entry that has it.
    twice.m_StagesPerSeasons = {{"a", ID::EASTER, {"x", "y"}}, {"b", ID::WINTER, {"y"}}, {"c", ID::EASTER, {"z"}}};
    EXPECT_EQ(twice.SeasonalStageIDs(ID::EASTER), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(twice.SeasonalMapID("y"), ID::EASTER) << "the first entry that lists it";
}

}  // namespace

namespace {

TEST_F(SeasonalServiceTest, AVoiceOverPlayerSpendsItsSessionKeyOnceWhetherOrNotItPlayed) {
    // The used keys are static and outlast the players, so they are emptied before and after; a
    // MENU left over would make the first play fail.
    SeasonalVOPlayer::UsedSessionKeys().clear();
    SetClock(DateTime(2026, 12, 15, 12, 0, 0, 0, eDateTimeKind::Utc));
    auto service = Start();
    auto* node = Engine::GameObject::Create("SeasonalVO");
    auto* winter = node->AddComponent<SeasonalVOPlayer>();
    // Halloween is listed first, so a line that plays in December has to come from matching the
    // season, not from taking the first entry.
    winter->m_SeasonalVODatas = {{ID::HALLOWEEN, "CHALLENGEZONE_CTA_1"}, {ID::WINTER, "CHALLENGEZONE_INTRO"}};
    winter->m_SessionKey = "MENU";
    auto* none = node->AddComponent<SeasonalVOPlayer>();
    none->m_SeasonalVODatas = {{ID::NONE, "CHALLENGEZONE_CTA_2"}};
    none->m_SessionKey = "STADIUM";
    auto* always = node->AddComponent<SeasonalVOPlayer>();
    always->m_SeasonalVODatas = winter->m_SeasonalVODatas;
    // Takes the session check away, so the same entries can play twice in a row.
    always->m_OncePerSession = false;

    EXPECT_TRUE(winter->TryPlaySeasonalVO());
    EXPECT_FALSE(winter->TryPlaySeasonalVO()) << "once per run of the app";
    // The try fails because winter is on, yet the list below shows that STADIUM is spent, so this
    // player gets no second chance in this run.
    EXPECT_FALSE(none->TryPlaySeasonalVO()) << "a NONE line waits for a time without a season";
    EXPECT_EQ(SeasonalVOPlayer::UsedSessionKeys(), (std::vector<std::string>{"MENU", "STADIUM"}));
    EXPECT_TRUE(always->TryPlaySeasonalVO());
    EXPECT_TRUE(always->TryPlaySeasonalVO());
    SeasonalVOPlayer::UsedSessionKeys().clear();
}

}  // namespace

namespace {

TEST_F(SeasonalServiceTest, TheMenuLoopDoesNotFollowAnIntroThatAScenesMusicReplaced) {
    RegisterGameAudioTypes();
    auto* audio = Tamsel::Audio::AudioManager::Instance();
    SetClock(DateTime(2026, 12, 15, 12, 0, 0, 0, eDateTimeKind::Utc));
    auto service = Start();
    SeasonalService::PlaySeasonalMainMenuMusic();
    // One second into the intro, so the loop is still waiting when the other music comes in.
    Frames(60);
    audio->PlayMusic("RXNA_Music_Race", false);  // the race's own music, during the two-minute holiday intro
    // Steps 125 s on, past the moment the intro would have ended, so a loop still tied to it would
    // have started by now.
    Frames(1250, 0.1f);
    EXPECT_FALSE(RXAudioManager::Instance()->HasMusicLoop(SeasonalService::MENU_MUSIC_LOOP_TAG));
    // Either source could carry the menu loop. One counts only if it is playing, since a stopped
    // source may still hold an old clip.
    for (const Engine::AudioSource* source : {audio->MusicAudioSource1.get(), audio->MusicAudioSource2.get()}) {
        if (source->clip() != nullptr && source->isPlaying()) {
            EXPECT_NE(source->clip()->name(), "RXNA_Music_Menu_Loop_Holiday");
        }
    }
}

}  // namespace
