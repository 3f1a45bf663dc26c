// The end-of-race badge: the place as a badge or as "4th", the player's time
// against the best time saved for the track at this lap count with the
// banners and laurels, nothing of the times in a two-player race, and the
// badge time format shared with the stadiums.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/motion/Tweens.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/MeshText.h"
#include "engine/text/TextMesh.h"
#include "framework/content/localization/Locale.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/text/UnsupportedLanguagesSwapper.h"
#include "game/menus/StadiumCloseUpPopupView.h"
#include "game/racing/mode/PowerupPickupUI.h"
#include "game/racing/mode/RaceResultBadge.h"
#include "game/rendering/RacingModeCameraController.h"
#include "tests/game/racing/RaceTestScene.h"

namespace {

// Minutes have no leading zero, while seconds and hundredths always take two digits: 65.43 is one
// minute and 5.43 s, so "1:05.43". The value 59.95 checks that seconds aren't rounded up to a full
// minute.
TEST(BadgeTimeFormat, MinutesSecondsAndHundredthsAsTheRaceTimeTakesThem) {
    const std::pair<float, const char*> cases[] = {
        {65.43f, "1:05.43"}, {59.95f, "0:59.95"}, {12.0f, "0:12.00"}, {125.0f, "2:05.00"}, {0.0f, "0:00.00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(StadiumCloseUpPopupView::FormatTime(seconds), text) << seconds;
}

// Builds a badge by hand with the parts the tests look at, plus a race in which player one has
// driven 65.43 s. The shipped badge is loaded in one test alone.
class RaceResultBadgeTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        auto localization = std::make_shared<Tamsel::Localization::TableLocalizationService>();
        // The headers are compared with English words, so the service has to read its text tables,
        // and the locale is fixed to "en".
        localization->ReadsTables = true;
        localization->SetLocale(*Tamsel::Localization::Locale::Parse("en"));
        Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(localization);

        auto* node = Engine::GameObject::Create("RacingMode");
        context = node->AddComponent<RacingModeContext>();
        auto* wrapper = node->AddComponent<GameSceneContextWrapperService>();
        wrapper->SetGameSceneContext(context);
        // The context is also put within reach of code that looks it up through the wrapper
        // service, not just of code that gets it passed in.
        RacingServices::Set<GameSceneContextWrapperService>(wrapper);
        context->AddRaceStatsHandler(ePlayerID::PLAYER_ONE).StartRaceTimer();
        // The timer is started first, then moved on by one step of 65.43 s. That makes the
        // player's time the "1:05.43" expected below.
        context->RaceStatsHandlers().back()->UpdateTime(65.43f);

        badge = Engine::GameObject::Create("Badge")->AddComponent<RaceResultBadge>();
        // The place sprite and the place text sit on separate objects, each with its own renderer,
        // so that one can be hidden while the other shows.
        auto* place = Engine::GameObject::Create("Place", badge->transform());
        place->AddComponent<Engine::MeshRenderer>();
        badge->m_RaceResultSprite = place->AddComponent<Tamsel::Sprites::TamselSprite>();
        auto* text = Engine::GameObject::Create("PlaceText", badge->transform());
        text->AddComponent<Engine::MeshRenderer>();
        badge->m_RaceResultText = text->AddComponent<Engine::TextMesh>();
        auto* times = Engine::GameObject::Create("Times", badge->transform());
        // This has to be set before the calls to Text below, which hang their objects under it.
        badge->m_BestTimeParent = times;
        badge->m_YourTimeParent = Engine::GameObject::Create("Yours", times->transform())->transform();
        badge->m_YourTimeHeader = Text("YourHeader");
        badge->m_YourTimes = {Text("YourTime"), Text("YourTimeShadow")};
        badge->m_SavedTimeHeader = Text("SavedHeader");
        badge->m_SavedTime = Text("SavedTime");
        // The loop runs over the addresses of the two fields, so the assignment fills the badge
        // itself. Both laurels start hidden, and a test can tell that the badge switched one on.
        for (auto* laurel : {&badge->m_YourLaurel, &badge->m_SavedLaurel}) {
            *laurel = Engine::GameObject::Create("Laurel", times->transform());
            (*laurel)->SetActive(false);
        }
        car = Car(ePlayerID::PLAYER_ONE, true);
    }
    void TearDown() override {
        Tamsel::Core::CoreServices::Set<Tamsel::Localization::ILocalizationService>(nullptr);
        RaceTest::TearDown();
    }
    // Makes a text the badge can write to: the swapper and the mesh it drives are on one object.
    // It needs `m_BestTimeParent` to be set already.
    UnsupportedLanguagesSwapper* Text(const char* name) {
        auto* node = Engine::GameObject::Create(name, badge->m_BestTimeParent->transform());
        auto* swapper = node->AddComponent<UnsupportedLanguagesSwapper>();
        swapper->m_MeshText = node->AddComponent<Engine::MeshText>();
        return swapper;
    }
    static std::string Shown(const Engine::Ref<UnsupportedLanguagesSwapper>& text) { return text->CurrentText(); }
    // Stores a best time for one lap count under the stage's id, the same id the time test uses to
    // delete the record between rows.
    void SaveBest(float time, int lapsCount) {
        auto record = std::make_shared<RaceResults>(time);
        record->UpdateBestTimes(time, lapsCount);
        RaceResults::SaveRecord(kStageId, record);
    }

    RacingModeContext* context = nullptr;
    RaceResultBadge* badge = nullptr;
    VehicleComponent* car = nullptr;
};

TEST_F(RaceResultBadgeTest, PlacesOneToThreeShowTheirBadgeAndOthersTheirNumber) {
    players.positions[ePlayerID::PLAYER_ONE] = 1;
    badge->ShowBadge(car);
    EXPECT_EQ(badge->m_RaceResultSprite->CurrentSprite(), RaceResultBadge::FIRST_PLACE_BADGE_SPRITE_NAME);
    EXPECT_TRUE(badge->m_RaceResultSprite->MeshRenderer()->enabled());
    EXPECT_FALSE(badge->m_RaceResultText->GetComponent<Engine::MeshRenderer>()->enabled());

    // The same badge is used again, so going from first to fourth must also hide the sprite that
    // the first call showed.
    players.positions[ePlayerID::PLAYER_ONE] = 4;
    badge->ShowBadge(car);
    EXPECT_EQ(badge->m_RaceResultText->text(), "4th");
    EXPECT_FALSE(badge->m_RaceResultSprite->MeshRenderer()->enabled());
    EXPECT_TRUE(badge->m_RaceResultText->GetComponent<Engine::MeshRenderer>()->enabled());
}

TEST_F(RaceResultBadgeTest, TheShippedBadgeDrawsEachOfTheFirstThreePlacesFromItsAtlas) {
    // The test works on an instance, so the loaded template keeps its state.
    auto* shipped = Engine::Instantiate(
        Engine::Content::LoadTemplate<RaceResultBadge>("RacingMode/CameraController/Prefabs/RaceResultBadge"));
    ASSERT_NE(shipped, nullptr);
    Tamsel::Sprites::TamselSprite* sprite = shipped->m_RaceResultSprite.get();
    ASSERT_NE(sprite, nullptr) << "the badge holds its place sprite";
    ASSERT_NE(sprite->AtlasData(), nullptr);
    // The badge hangs in front of the race camera from the start: it draws nothing until the race's end.
    ASSERT_NE(sprite->MeshRenderer(), nullptr);
    EXPECT_FALSE(sprite->MeshRenderer()->enabled()) << "no place badge over the race";
    EXPECT_FALSE(shipped->m_RaceResultText->GetComponent<Engine::MeshRenderer>()->enabled()) << "nor its text";
    // Ordered by place, so the name for a place is at index place - 1.
    const std::string_view names[] = {RaceResultBadge::FIRST_PLACE_BADGE_SPRITE_NAME,
                                      RaceResultBadge::SECOND_PLACE_BADGE_SPRITE_NAME,
                                      RaceResultBadge::THIRD_PLACE_BADGE_SPRITE_NAME};
    for (int place = 1; place <= 3; ++place) {
        SCOPED_TRACE(place);
        players.positions[ePlayerID::PLAYER_ONE] = place;
        shipped->ShowBadge(car);
        EXPECT_EQ(sprite->CurrentSprite(), names[place - 1]);
        // This check gives the next one its meaning: if the atlas lacked the name, a negative
        // index on both sides could still compare as equal.
        EXPECT_GE(sprite->AtlasData()->IndexOf(names[place - 1]), 0) << "an image the atlas holds";
        EXPECT_EQ(sprite->SpriteId(), sprite->AtlasData()->IndexOf(names[place - 1]));
        EXPECT_NE(sprite->Mesh(), nullptr);
        EXPECT_TRUE(sprite->MeshRenderer()->enabled());
    }
    // The fixture knows nothing of this instance, so it is cleaned up here.
    shipped->CleanUp();
}

// The player's time is 65.43 s in every row; the saved record is what changes. Only a smaller time
// is a new record, so an equal one counts as "Your time". The 50 s record was driven over 3 laps,
// so it is left out although it is faster.
TEST_F(RaceResultBadgeTest, TheTimeIsSetAgainstTheBestTimeOfTheSameLapCount) {
    struct Case {
        const char* name;
        float best;  // < 0: no record
        int lapsCount;
        bool newRecord, comparedWithBest;
    };
    const Case cases[] = {
        {"a first race", -1.0f, 2, false, false},
        {"faster than the best", 70.0f, 2, true, true},
        {"equal to the best", 65.43f, 2, false, true},
        {"slower than the best", 60.0f, 2, false, true},
        {"a best of another lap count", 50.0f, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Records outlast a row, so the old one is deleted first. Without this the last row would
        // still find the 2-lap best of the row before.
        RaceResults::DeleteRecord(kStageId);
        if (c.best >= 0.0f) SaveBest(c.best, c.lapsCount);
        // All rows share one badge, and SetBestTimes hides, shows and moves its parts. They are
        // put back here so that a row can't pass on what an earlier one left behind.
        for (auto* laurel : {&badge->m_YourLaurel, &badge->m_SavedLaurel}) (*laurel)->SetActive(false);
        badge->m_SavedTime->gameObject()->SetActive(true);
        badge->m_YourTimeParent->setLocalPosition(Engine::Vector3::zero);

        badge->SetBestTimes(context, ePlayerID::PLAYER_ONE);
        for (const auto& text : badge->m_YourTimes) EXPECT_EQ(Shown(text), "1:05.43");
        // With nothing to compare, the player's time moves to its own position and the saved time
        // disappears with its header.
        if (!c.comparedWithBest) {
            EXPECT_EQ(badge->m_YourTimeParent->localPosition(), RaceResultBadge::NEW_TIME_LOCAL_POSITION);
            EXPECT_EQ(Shown(badge->m_YourTimeHeader), "Your time");
            EXPECT_FALSE(badge->m_SavedTime->gameObject()->activeSelf());
            EXPECT_FALSE(badge->m_SavedTimeHeader->gameObject()->activeSelf());
            // The reset at the top of the loop brings back the saved time but not its header, so
            // the header is shown again before the next row.
            badge->m_SavedTimeHeader->gameObject()->SetActive(true);
            continue;
        }
        // The old best must be shown even when it has just been beaten: with 70 s saved, the badge
        // reads "Previous record" and 1:10.00, not the new time.
        EXPECT_EQ(Shown(badge->m_SavedTime), StadiumCloseUpPopupView::FormatTime(c.best));
        EXPECT_EQ(Shown(badge->m_YourTimeHeader), c.newRecord ? "New record!" : "Your time");
        EXPECT_EQ(Shown(badge->m_SavedTimeHeader), c.newRecord ? "Previous record" : "Best time");
        // Exactly one laurel is on, and it marks the better time; on a tie it stays with the saved
        // one.
        EXPECT_EQ(badge->m_YourLaurel->activeSelf(), c.newRecord);
        EXPECT_EQ(badge->m_SavedLaurel->activeSelf(), !c.newRecord);
    }
}

TEST_F(RaceResultBadgeTest, TwoPlayersSeeNoTimesAndACameraShowsItsCarsBadge) {
    // A second human car is enough to make this a two-player race, and the whole group of times is
    // then hidden.
    Car(ePlayerID::PLAYER_TWO, true);
    badge->SetBestTimes(context, ePlayerID::PLAYER_ONE);
    EXPECT_FALSE(badge->m_BestTimeParent->activeSelf());

    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<RacingModeCameraController>();
    // The return value is the length of the badge's sequence in seconds. A camera without a badge
    // answers -1, which a caller can tell apart from 0, a badge that has nothing to play.
    EXPECT_FLOAT_EQ(camera->ShowRaceResultBadge(), -1.0f) << "no badge";
    camera->m_RaceResultBadge = badge;
    // The camera passes on its own vehicle, so the place shown is that of player one.
    camera->m_Vehicle = car;
    players.positions[ePlayerID::PLAYER_ONE] = 2;
    EXPECT_FLOAT_EQ(camera->ShowRaceResultBadge(), 0.0f) << "the badge's (missing) sequence lasts nothing";
    EXPECT_EQ(badge->m_RaceResultSprite->CurrentSprite(), RaceResultBadge::SECOND_PLACE_BADGE_SPRITE_NAME);
}

}  // namespace

namespace {

// Adds nothing of its own and takes the race scene from RaceTest.
class PowerupPickupUITest : public RaceTest {};

TEST_F(PowerupPickupUITest, TheCrateShowsThePowerUpsIconThenTheIconFliesHomeAndTheCallerHearsItOnce) {
    auto* root = Engine::GameObject::Create("Pickup");
    auto* pickup = root->AddComponent<PowerupPickupUI>();
    auto* crate = Engine::GameObject::Create("Crate", root->transform());
    pickup->m_Crate = crate;
    auto* director = crate->AddComponent<Engine::Director>();
    // The director must not start by itself; the animation begins with PlayPickupAnim.
    director->setPlayOnAwake(false);
    director->setPlayableAsset(Engine::SequenceAsset::LoadAsset("Sequences/Vehicles/BoostIntensity"));
    pickup->m_Director = director;
    auto* icon = Engine::GameObject::Create("Icon", root->transform())->AddComponent<Tamsel::Sprites::TamselSprite>();
    pickup->m_PickupIcon = icon;
    // One sprite serves as the icon shown, the icon moved and the icon faded, so the checks at the
    // end can all read the same object.
    pickup->m_IconToMove = icon;
    pickup->m_IconToAlpha = {icon};
    auto* slot = Engine::GameObject::Create("HudSlot")->transform();
    // The slot is well away from the origin, so an icon that never moved would fail the position
    // check.
    slot->setPosition({100.0f, 50.0f, 0.0f});
    pickup->SetEndPosition(slot);
    pickup->Initialize();
    EXPECT_FALSE(crate->activeSelf());

    int heard = 0;
    pickup->PlayPickupAnim(eVehiclePowerupPickupType::ROCKET, [&heard] { ++heard; });
    EXPECT_EQ(icon->CurrentSprite(), "UI_powerup_Quake") << "a rocket shows the quake's icon";
    EXPECT_TRUE(crate->activeSelf());
    // A second call arrives while the first is still playing, with a callback on the same counter.
    // The count of 1 at the end shows that the two calls don't both report.
    pickup->PlayPickupAnim(eVehiclePowerupPickupType::COIN, [&heard] { ++heard; });
    EXPECT_EQ(icon->CurrentSprite(), "UI_powerup_Quake") << "a type without icon keeps the last";

    // The end of the crate's sequence is what hides the crate and sends the icon off, so stopping
    // the director stands for letting it play out.
    director->Stop();
    EXPECT_FALSE(crate->activeSelf());
    // Tweens are stepped by hand: 70 frames of 1/60 s are about 1.17 s, enough for the flight and
    // the fade to finish.
    for (int frame = 0; frame < 70; ++frame) Engine::Tweening::Tweens::ManualUpdate(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_EQ(heard, 1);
    // The icon comes to rest at the slot plus a fixed offset, not on the slot itself, and has
    // faded out completely by then.
    EXPECT_EQ(icon->transform()->position(), slot->position() + PowerupPickupUI::OFFSET);
    EXPECT_FLOAT_EQ(icon->Color().a, 0.0f);
    pickup->CleanUp();
}

}  // namespace
