/*
 * Binds one or two track records to the card visuals of a scroll item. Each record gets a MapInfo
 * that this item owns; SetupMap fills the info from the record, dresses the MapVisual from the
 * info, then uses up the record's fresh-likes flag, in that order because each step reads what the
 * one before left. The shared material slot has to be given before Initialize, since it is passed
 * on to the visuals there. OnDestroy cleans up the infos and stops the entrance tween.
 */
#include "game/track_selection/MapScrollDataItem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Texture2D.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IChallengeGameStatus.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageDataManager.h"
#include "game/grid/files/StageScreenshotHandler.h"
#include "game/menus/SeasonalAdditionsScriptable.h"
#include "game/menus/SeasonalService.h"
#include "game/menus/TrackSharingManager.h"
#include "game/racing/RaceResults.h"
#include "game/track_selection/MapInfo.h"
#include "game/track_selection/MapVisual.h"

namespace Tamsel::Racing {

namespace {

/// The player's track of that id, or null.
Grids::StageData* UserTrack(std::string_view stageId) {
    // A linear search whose result is a raw pointer borrowed from the saved list: it lasts only as
    // long as the list keeps that record. Without a manager there is no match.
    const Grids::StageDataManager* records = MapInfo::SavedTracks();
    if (records == nullptr) return nullptr;
    for (const auto& record : records->UserCreatedStages())
        if (record && record->StageId == stageId) return record.get();
    return nullptr;
}

/// Seconds and shape of the falling entrance.
constexpr float kFallDepth = 10.0f;
constexpr float kFallDuration = 1.0f;
constexpr float kShakeDuration = 0.25f;
constexpr float kShakeStrength = 10.0f;
constexpr int kShakeVibrato = 20;
constexpr float kShakeRandomness = 90.0f;
}  // namespace

MapScrollDataItem::MapScrollDataItem() = default;

// Defined here, where MapInfo is a complete type: the header only forward-declares it, and the
// unique_ptr members need the full type to delete it.
MapScrollDataItem::~MapScrollDataItem() = default;

// Init runs on each info only after SetupMap has given it its record and visual. Without a bottom
// record no bottom info is made and the bottom visual is not touched, even if the template has
// one.
void MapScrollDataItem::Initialize(const Record& topStageData, const Record& bottomStageData) {
    m_TopMapInfo = std::make_unique<MapInfo>();
    SetupMap(*m_TopMapInfo, topStageData, m_TopMapVisual.get());
    m_TopMapInfo->Init();
    if (bottomStageData) {
        m_BottomMapInfo = std::make_unique<MapInfo>();
        SetupMap(*m_BottomMapInfo, bottomStageData, m_BottomMapVisual.get());
        m_BottomMapInfo->Init();
    }
}

void MapScrollDataItem::SetupMap(MapInfo& mapInfo, const Record& stageData, MapVisual* mapVisual) {
    SetupMapInfo(mapInfo, stageData, mapVisual);
    SetupScrollItemVisual(mapInfo, mapVisual);
    TakeRecentLikes(mapInfo, mapVisual);
}

void MapScrollDataItem::SetupMapInfo(MapInfo& mapInfo, const Record& stageData, MapVisual* mapVisual) {
    // An empty slot's record is reset and saved before the info takes it, so SetupInfo works on
    // the reset values.
    if (stageData && stageData->IsEmpty) {
        stageData->ResetValues(true);
        if (Grids::StageDataManager* records = MapInfo::SavedTracks()) records->SaveDatasToFile();
    }
    mapInfo.SetStageData(stageData);
    mapInfo.SetMapVisual(mapVisual);
    mapInfo.SetAssignedMapScrollDataItem(this);
    mapInfo.SetupInfo();
    // A null record stops here: the best time and the screenshot are both looked up from the
    // record.
    if (!stageData) return;
    if (const auto record = Races::RaceResults::LoadRecord(stageData->StageId))
        mapInfo.SetMapBestTime(record->Duration());
    // The player's tracks show their device thumbnails (the card owns them);
    // world and season tracks their high-resolution ones.
    const bool isUserTrack = UserTrack(stageData->StageId) != nullptr;
    // The old screenshot goes first, while the destroy flag still describes it; the flag is then
    // set for the new texture.
    mapInfo.DestroyMapScreenshot();
    auto texture = Grids::StageScreenshotHandler::LoadScreenshot(*stageData, !isUserTrack);
    // Worked out before the move below, which leaves `texture` null.
    mapInfo.SetShouldDestroyTexture(isUserTrack && texture != nullptr);
    mapInfo.SetMapScreenshot(std::move(texture));
}

// The order of calls matters. The material slot comes before SetMapThumbnail, which takes its
// material from it, and EnableCreateNewTrack comes before SetupMapButton and
// SetUploadVisualStatus, which read the empty flag it stores.
void MapScrollDataItem::SetupScrollItemVisual(MapInfo& mapInfo, MapVisual* mapVisual) {
    if (mapVisual == nullptr) return;
    if (m_DefaultMaterialSlot) mapVisual->SetDefaultMapScreenshotMaterial(m_DefaultMaterialSlot);
    mapVisual->gameObject()->SetActive(true);
    const Record& record = mapInfo.StageData();
    mapVisual->SetMapName(mapInfo.MapName());
    mapVisual->SetMapThumbnail(mapInfo.MapScreenshot(), mapInfo.IsEmpty());
    // Characters count from 1, so the 0 passed for a null record leaves the icon alone.
    mapVisual->TryEnableCharacterIcons(record ? record->StageCharacter : 0);
    mapVisual->EnableCreateNewTrack(mapInfo.IsEmpty(), mapInfo.IsWorldwideMap());
    mapVisual->SetupMapButton();
    const Grids::StageDataManager* saved = MapInfo::SavedTracks();
    const bool isUserCreatedMap = saved != nullptr && saved->GetDataById(mapInfo.MapId()) != nullptr;
    // A record that is null counts as not liked yet, so the like button is asked for;
    // SetLoadingMap still refuses it for the player's own tracks.
    mapVisual->SetLoadingMap(mapInfo.IsWorldwideMap(), isUserCreatedMap, !(record && record->UserHasLiked));
    mapVisual->SetUploadVisualStatus(mapInfo.IsWorldwideMap(), mapInfo.IsDisconnected());
    mapVisual->SetSharedTrackStatus(isUserCreatedMap, mapInfo.IsWorldwideMap());
    const SeasonalService* seasons = RacingServices::Get<SeasonalService>();
    const RXMainMenu::SeasonalAdditionsScriptable* additions =
        seasons != nullptr ? seasons->SeasonalAdditionsScriptable() : nullptr;
    mapVisual->SetSeasonalStatus(additions != nullptr ? additions->SeasonalMapID(mapInfo.MapId())
                                                      : RXMainMenu::SeasonalID::NONE);
    // Has to follow SetLoadingMap, which clears the disconnected look of a loading world track,
    // and SetMapThumbnail, which makes the material copy that this darkens.
    mapVisual->EnableDisconnectedTrack(mapInfo.IsDisconnected());
    if (mapInfo.IsWorldwideMap()) mapVisual->SetLikeCount(mapInfo.LikeCount());
    // HasTwoMaps asks whether the template has a bottom visual, not whether a bottom record was
    // given.
    if (mapInfo.IsEmpty() && !HasTwoMaps()) mapInfo.SetIsSharedPlaceholder(true);
}

// Uses up the flag so that the next set-up does not react to the same likes again. It is cleared
// on the stored track as well as on the card's record, since the two are matched by id and need
// not be one object. A record found in neither list keeps its flag.
void MapScrollDataItem::TakeRecentLikes(MapInfo& mapInfo, MapVisual* mapVisual) {
    const Record& record = mapInfo.StageData();
    if (!record || !record->LikeCountRecentlyUpdated) return;
    if (Grids::StageData* userTrack = UserTrack(record->StageId)) {
        userTrack->LikeCountRecentlyUpdated = false;
        record->LikeCountRecentlyUpdated = false;
        if (Grids::StageDataManager* records = MapInfo::SavedTracks()) records->SaveDatasToFile();
        if (mapVisual != nullptr) mapVisual->TriggerLikeCounterUpdatedAnimation();
        return;
    }
    TrackSharingManager* sharing = RacingServices::Get<TrackSharingManager>();
    if (sharing == nullptr) return;
    // Reached only for tracks that are not the player's: these save through the sharing manager
    // and do not animate the counter.
    for (const auto& worldTrack : sharing->WorldwideMaps()) {
        if (!worldTrack || worldTrack->StageId != record->StageId) continue;
        worldTrack->LikeCountRecentlyUpdated = false;
        record->LikeCountRecentlyUpdated = false;
        sharing->UpdateSelectedWorldwideMapsLikeCount();
        sharing->SaveDatasToFile();
        return;
    }
}

void MapScrollDataItem::DoFallingAnimation() {
    // Stops an entrance still running, so that two sequences never drive the same transform.
    m_Tweener.Kill();
    MapVisual* top = m_TopMapVisual.get();
    if (top == nullptr) return;
    Engine::Transform* transform = top->transform();
    Engine::Vector3 position = transform->localPosition();
    position.z -= kFallDepth;
    transform->setLocalPosition(position);
    transform->setLocalScale({3.0f, 3.0f, 1.0f});
    // The fall is drawn by scale: x and y ease in from 3 to 1 over one second, then the shake adds
    // 0.25 seconds, 1.25 in all.
    m_Tweener = Engine::Tweening::Tweens::NewSequence()
                    .Append(Engine::Tweening::DOScale(transform, Engine::Vector3{1.0f, 1.0f, 1.0f}, kFallDuration)
                                .SetEase(Engine::Tweening::Ease::InSine))
                    .Append(Engine::Tweening::DOShakePosition(transform, kShakeDuration, kShakeStrength, kShakeVibrato,
                                                              kShakeRandomness, false, true));
}

void MapScrollDataItem::OnDestroy() {
    // The tween stops first because it drives the top visual's transform; the infos are cleaned up
    // before they are released.
    m_Tweener.Kill();
    if (m_TopMapInfo) m_TopMapInfo->CleanUp();
    if (m_BottomMapInfo) m_BottomMapInfo->CleanUp();
    m_TopMapInfo.reset();
    m_BottomMapInfo.reset();
    ScrollDataItem::OnDestroy();
}

// Only the two card references are described; the infos, the tween and the material slot are made
// or handed over at run time.
void MapScrollDataItem::DescribeFields(Engine::FieldTable<MapScrollDataItem>& f) {
    f.Field("m_TopMapVisual", &MapScrollDataItem::m_TopMapVisual);
    f.Field("m_BottomMapVisual", &MapScrollDataItem::m_BottomMapVisual);
}

}  // namespace Tamsel::Racing
