/*
 * Fills in and runs the badge shown at the end of a race. ShowBadge gives the badge its own
 * materials, chooses a place sprite or a text, lets SetBestTimes fill the time banners and then
 * starts the timeline. From then on UpdateResultBadge has to be called with each time step, since
 * it advances the timeline and passes the animated colours on. Markers in the timeline come back
 * through OnNotify and trigger sounds. CleanUp undoes the material copies made by ShowBadge.
 * References from the template may be empty, and the step that needs one is then skipped.
 */
#include "game/racing/mode/RaceResultBadge.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextMesh.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/effects/TamselSpriteTimeline.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IModeStage.h"
#include "game/framework/stage/IRaceLapRules.h"
#include "game/framework/stage/IRaceParticipants.h"
#include "game/framework/text/LocalizedTextTimeline.h"
#include "game/framework/text/UnsupportedLanguagesSwapper.h"
#include "game/framework/utilities/TRUtilities.h"
#include "game/menus/StadiumCloseUpPopupView.h"
#include "game/racing/RaceResults.h"
#include "game/racing/RaceStatsHandler.h"
#include "game/racing/RacingModeContext.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Text, "RACE_TIME_BANNER_YOUR_TIME", "RACE_TIME_BANNER_NEW_RECORD", "RACE_TIME_BANNER_BEST_TIME",
                     "RACE_TIME_BANNER_PREVIOUS_RECORD");

using Audio::RacingAudioEvents;

namespace {

Engine::Renderer* TextRenderer(const Engine::Ref<Engine::TextMesh>& text) {
    Engine::TextMesh* mesh = text.get();
    return mesh != nullptr ? mesh->GetComponent<Engine::Renderer>() : nullptr;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* node = object.get()) node->SetActive(active);
}

void ShowKey(const Engine::Ref<UnsupportedLanguagesSwapper>& text, std::string_view key) {
    if (UnsupportedLanguagesSwapper* swapper = text.get()) swapper->SetLocalizedKey(std::string(key));
}

}  // namespace

// The quoted names are what the field table knows the members by, so a member renamed in code
// should keep its old string here unless the content changes with it.
void RaceResultBadge::DescribeFields(Engine::FieldTable<RaceResultBadge>& f) {
    f.Field("m_Timeline", &RaceResultBadge::m_Timeline);
    f.Field("m_RaceResultSprite", &RaceResultBadge::m_RaceResultSprite);
    f.Field("m_RaceResultText", &RaceResultBadge::m_RaceResultText);
    f.Field("m_Glow", &RaceResultBadge::m_Glow);
    f.Field("m_TamselSprites", &RaceResultBadge::m_TamselSprites);
    f.Field("m_TextColours", &RaceResultBadge::m_TextColours);
    f.Field("m_BestTimeParent", &RaceResultBadge::m_BestTimeParent);
    f.Field("m_YourTimeParent", &RaceResultBadge::m_YourTimeParent);
    f.Field("m_YourTimeHeader", &RaceResultBadge::m_YourTimeHeader);
    f.Field("m_YourTimes", &RaceResultBadge::m_YourTimes);
    f.Field("m_YourLaurel", &RaceResultBadge::m_YourLaurel);
    f.Field("m_SavedTimeHeader", &RaceResultBadge::m_SavedTimeHeader);
    f.Field("m_SavedTime", &RaceResultBadge::m_SavedTime);
    f.Field("m_SavedLaurel", &RaceResultBadge::m_SavedLaurel);
}

void RaceResultBadge::ShowBadge(Engine::Component* vehicle) {
    Sprites::TamselSprite* sprite = m_RaceResultSprite.get();
    Engine::Renderer* spriteRenderer = sprite != nullptr ? sprite->MeshRenderer() : nullptr;
    if (MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>()) {
        // Done before anything is shown, so that colours written later land on the copies and not
        // on materials other renderers share. CleanUp reverts the same two renderers, and one
        // added here must be added there too.
        if (spriteRenderer != nullptr) duplicator->DuplicateRendererMaterials(spriteRenderer);
        if (Engine::MeshRenderer* glow = m_Glow.get()) duplicator->DuplicateRendererMaterials(glow);
    }
    auto* car = dynamic_cast<VehicleComponent*>(vehicle);
    // A null vehicle or one of another type gives player NONE, and missing participants give place
    // 0. Neither stops the badge; both values go on through the code below.
    const GameEnums::ePlayerID player = car != nullptr ? car->PlayerID() : GameEnums::ePlayerID::NONE;
    const auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    RacingModeContext* context = wrapper != nullptr ? wrapper->GetGameSceneContext<RacingModeContext>() : nullptr;
    IRaceParticipants* players = IRaceParticipants::Current();
    const int place = players != nullptr ? players->PlayerPosition(player) : 0;
    if (context != nullptr) {
        Engine::Renderer* textRenderer = TextRenderer(m_RaceResultText);
        // Starts with the sprite shown and the text hidden, which also resets a badge that showed
        // a text before. The branch for the other places swaps the two.
        if (spriteRenderer != nullptr) spriteRenderer->setEnabled(true);
        if (textRenderer != nullptr) textRenderer->setEnabled(false);
        static constexpr std::string_view kPlaceSprites[] = {
            FIRST_PLACE_BADGE_SPRITE_NAME, SECOND_PLACE_BADGE_SPRITE_NAME, THIRD_PLACE_BADGE_SPRITE_NAME};
        // Places count from 1 and the array from 0, so place 2 takes kPlaceSprites[1], the second
        // place badge. The check keeps the index within 0 to 2.
        if (place >= 1 && place <= 3) {
            if (sprite != nullptr) sprite->SetCurrentSprite(std::string(kPlaceSprites[place - 1]));
        } else {
            if (Engine::TextMesh* text = m_RaceResultText.get()) text->setText(std::to_string(place).append("th"));
            if (spriteRenderer != nullptr) spriteRenderer->setEnabled(false);
            if (textRenderer != nullptr) textRenderer->setEnabled(true);
        }
    }
    // Called without a context as well: in multiplayer the times are hidden all the same, and
    // otherwise the missing stats are logged. The timeline starts last, when place and times are
    // already set.
    SetBestTimes(context, player);
    if (Engine::Director* timeline = m_Timeline.get()) timeline->Play();
}

void RaceResultBadge::SetBestTimes(RacingModeContext* context, GameEnums::ePlayerID playerID) {
    const IRaceParticipants* players = IRaceParticipants::Current();
    // Without participants the race is treated as a one-player race and the times are filled in.
    if (players != nullptr && players->IsMultiplayer()) {
        SetActive(m_BestTimeParent, false);
        return;
    }
    const auto* stage = RacingServices::Get<IModeStage>();
    // The record belongs to the stage's id. Without a stage it stays null, which further down
    // means the same as no saved time.
    const std::shared_ptr<Races::RaceResults> record =
        stage != nullptr ? Races::RaceResults::LoadRecord(stage->ModeStageId()) : nullptr;
    const RaceStatsHandler* timer = nullptr;
    // Entries can be null, and the first handler of this player is taken. Without a context the
    // search is skipped and the error below is logged.
    if (context != nullptr)
        for (const auto& handler : context->RaceStatsHandlers())
            if (handler && handler->PlayerID() == playerID) {
                timer = handler.get();
                break;
            }
    if (timer == nullptr) {
        // The player's own time is needed for everything that follows, so the banners are left as
        // they were.
        Debugging::Detamsel::LogError(fmt::format("Cannot show best times because stats do not exist for player ID:{}",
                                                  static_cast<int>(playerID)));
        return;
    }
    const std::string yourTime = StadiumCloseUpPopupView::FormatTime(timer->ElapsedTime());
    for (const auto& text : m_YourTimes)
        if (UnsupportedLanguagesSwapper* swapper = text.get()) swapper->UpdateText(yourTime);

    // -1 marks that no time is saved. It is replaced only by an entry for exactly this race's lap
    // count: with entries for 3 and 5 laps, a 3-lap race reads the first and ignores the other.
    float bestTime = -1.0f;
    const auto* laps = RacingServices::Get<IRaceLapRules>();
    if (record != nullptr && laps != nullptr)
        for (const auto& entry : record->LapBestTimes())
            if (entry.LapsCount == laps->RaceMaxLaps()) {
                bestTime = entry.BestTime;
                break;
            }
    const bool localised = Core::CoreServices::Get<Localization::ILocalizationService>() != nullptr;
    if (bestTime >= 0.0f) {
        if (UnsupportedLanguagesSwapper* saved = m_SavedTime.get())
            saved->UpdateText(StadiumCloseUpPopupView::FormatTime(bestTime));
        // Both times are written by now. Without the localisation service the headers and laurels
        // are left as they are.
        if (!localised) return;
        // Only a strictly lower time is a record. With 62.5 saved and 61.0 driven, the player gets
        // the new-record header and the laurel, and 62.5 is headed as the previous record. With
        // 62.5 driven as well, the ordinary headers are shown and the laurel goes to the saved
        // time.
        const bool newRecord = bestTime > timer->ElapsedTime();
        ShowKey(m_YourTimeHeader, newRecord ? NEW_RECORD_KEY : YOUR_TIME_KEY);
        SetActive(newRecord ? m_YourLaurel : m_SavedLaurel, true);
        ShowKey(m_SavedTimeHeader, newRecord ? PREVIOUS_RECORD_KEY : BEST_TIME_KEY);
        return;
    }
    // No time is saved for this lap count: the player's time moves to its fixed position, and the
    // saved header and time are hidden because they have nothing to show. Neither laurel is
    // switched on here.
    if (Engine::Transform* yours = m_YourTimeParent.get()) yours->setLocalPosition(NEW_TIME_LOCAL_POSITION);
    if (localised) ShowKey(m_YourTimeHeader, YOUR_TIME_KEY);
    if (UnsupportedLanguagesSwapper* header = m_SavedTimeHeader.get()) header->gameObject()->SetActive(false);
    if (UnsupportedLanguagesSwapper* saved = m_SavedTime.get()) saved->gameObject()->SetActive(false);
}

bool RaceResultBadge::UpdateResultBadge(float deltaTime) {
    Engine::Director* timeline = m_Timeline.get();
    // The chain stops at the first false part, so a timeline that is missing or not playing is not
    // advanced and the result is false.
    const bool running = timeline != nullptr && timeline->isPlaying() &&
                         Utilities::TRUtilities::AdvanceTimeline(timeline, deltaTime, false, true);
    // Comes after the advance so that sprites and texts take the values of the new time. It does
    // not depend on running, so the values of the step that ends the timeline are applied too.
    for (const auto& sprite : m_TamselSprites)
        if (TamselSpriteTimeline* colours = sprite.get()) colours->UpdateTamselSprite();
    for (const auto& text : m_TextColours)
        if (LocalizedTextTimeline* colours = text.get()) colours->ApplyColor();
    return running;
}

void RaceResultBadge::CleanUp() {
    MaterialDuplicator* duplicator = RacingServices::Get<MaterialDuplicator>();
    // The copies came from this service and only it can revert them.
    if (duplicator == nullptr) return;
    if (Sprites::TamselSprite* sprite = m_RaceResultSprite.get())
        if (Engine::Renderer* renderer = sprite->MeshRenderer()) duplicator->RevertRenderer(renderer);
    if (Engine::MeshRenderer* glow = m_Glow.get()) duplicator->RevertRenderer(glow);
}

float RaceResultBadge::Duration() const {
    const Engine::Director* timeline = m_Timeline.get();
    // A missing timeline has length 0, in line with UpdateResultBadge, which then returns false
    // from its first call.
    return timeline != nullptr ? static_cast<float>(timeline->duration()) : 0.0f;
}

void RaceResultBadge::OnTimeShow() {
    RacingAudioEvents::TriggerGeneralEvent(RacingAudioEvents::eEventType::RACE_TIME_IN);
}
void RaceResultBadge::OnTimeHide() {
    RacingAudioEvents::TriggerGeneralEvent(RacingAudioEvents::eEventType::RACE_TIME_OUT);
}
void RaceResultBadge::OnPositionOut() {
    RacingAudioEvents::TriggerGeneralEvent(RacingAudioEvents::eEventType::RACE_POSITION_OUT);
}

void RaceResultBadge::OnNotify(Engine::Director& /*origin*/, const Engine::SequenceTrack& /*track*/,
                               const Engine::Marker& marker) {
    // The names must equal those of the timeline's markers letter for letter; a marker with
    // another name is ignored.
    if (marker.name == "OnTimeShow")
        OnTimeShow();
    else if (marker.name == "OnTimeHide")
        OnTimeHide();
    else if (marker.name == "OnPositionOut")
        OnPositionOut();
}

}  // namespace Tamsel::Racing
