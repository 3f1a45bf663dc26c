/*
 * Fills a stadium scroller with card items built from the list of tracks that its stage type
 * selects. SetupData does the full run once: fetch the records, update and save their likes, then
 * build the items. RefreshMapScrollDataItems repeats only the build, on the records already held,
 * after removing the old items. Each item is a copy of one template and shows one or two tracks,
 * depending on the template. The items share a single material slot, which is emptied when the
 * scroller is destroyed.
 */
#include "game/track_selection/MapScrollData.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Material.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IChallengeGameStatus.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageDataManager.h"
#include "game/menus/LikeManager.h"
#include "game/menus/TrackSharingManager.h"
#include "game/track_selection/MapInfo.h"
#include "game/track_selection/MapScrollDataItem.h"
#include "game/track_selection/MapVisual.h"

namespace Tamsel::Racing {

using eStageType = GameEnums::eStageType;

// The slot is a shared pointer to a shared pointer: each item holds the same outer one, so a
// material put in by one item is seen by the others.
MapScrollData::MapScrollData() : m_DefaultMaterialSlot(std::make_shared<std::shared_ptr<Engine::Material>>()) {
    // The list is the items this scroller builds, in the order it builds them.
    AutoFeedComponentList = false;
    ShouldSortComponentList = false;
}

void MapScrollData::SetupData() {
    // A later call returns here, so records added to the stores afterwards are not fetched by
    // calling this again.
    if (!m_EmptyScroller) return;
    m_EmptyScroller = false;
    GetStageDataList();
    UpdateLikes();
    PopulateMapScrollDataItems();
}

void MapScrollData::RefreshMapScrollDataItems() {
    // The build appends to m_ScrollItemList without clearing it, so the old items have to go first
    // or they would appear beside the new ones.
    DestroyEntries(m_ScrollItemList);
    DestroyEntries(ComponentList);
    // Makes the next build sort the store again, and for MY_TRACKS also read the list again in its
    // new order.
    m_HasSortedDatas = false;
    PopulateMapScrollDataItems();
}

void MapScrollData::GetStageDataList() {
    // Cleared first, so a missing service or an unlisted stage type gives an empty scroller and
    // not the previous records.
    m_StageDatas.clear();
    Grids::StageDataManager* saved = MapInfo::SavedTracks();
    const TrackSharingManager* sharing = RacingServices::Get<TrackSharingManager>();
    switch (m_StageType) {
        case eStageType::MY_TRACKS:
            if (saved != nullptr) m_StageDatas = saved->UserCreatedStages();
            break;
        case eStageType::WORLDWIDE:
            if (sharing != nullptr) m_StageDatas = sharing->WorldwideMaps();
            break;
        case eStageType::MY_SHARED_TRACKS:
            if (saved != nullptr) m_StageDatas = saved->SharedUserCreatedStages();
            break;
        case eStageType::SEASONAL_TRACKS:
            if (sharing != nullptr) m_StageDatas = sharing->SeasonalMaps();
            break;
        default:
            break;
    }
}

void MapScrollData::UpdateLikes() {
    // With no records there is nothing to count, and the store's file is not written.
    if (m_StageDatas.empty()) return;
    if (RacingServices::Get<LikeManager>() != nullptr) LikeManager::UpdateLikeCounts(m_StageDatas);
    switch (m_StageType) {
        case eStageType::MY_TRACKS:
        case eStageType::MY_SHARED_TRACKS:
            if (Grids::StageDataManager* saved = MapInfo::SavedTracks()) saved->SaveDatasToFile();
            break;
        case eStageType::WORLDWIDE:
            if (TrackSharingManager* sharing = RacingServices::Get<TrackSharingManager>()) {
                // The manager's selected maps get their counts before the save, so the file is
                // written with the updated values.
                sharing->UpdateSelectedWorldwideMapsLikeCount();
                sharing->SaveDatasToFile();
            }
            break;
        default:
            break;  // season tracks are roster records: their likes live until the app ends
    }
}

void MapScrollData::PopulateMapScrollDataItems() {
    MapScrollDataItem* itemTemplate = m_ScrollItemAsset.get();
    if (itemTemplate == nullptr) return;
    // The template is switched on while it is copied so that the copies start active, and off
    // again after the loop so that it does not show as a card itself.
    itemTemplate->gameObject()->SetActive(true);
    if (!m_HasSortedDatas) {
        if (Grids::StageDataManager* saved = MapInfo::SavedTracks()) {
            saved->SortStageDatas();
            // The player's tracks are shown as the store orders them.
            if (m_StageType == eStageType::MY_TRACKS) m_StageDatas = saved->UserCreatedStages();
        }
        m_HasSortedDatas = true;
    }
    const bool twoCards = itemTemplate->HasTwoMaps();
    const std::size_t step = twoCards ? 2 : 1;
    // With two cards per item, five records give i = 0, 2 and 4: three items, the last without a
    // bottom record. The item ID is the index of its top record, so the IDs are "0", "2" and "4".
    for (std::size_t i = 0; i < m_StageDatas.size(); i += step) {
        MapScrollDataItem* item = Engine::Instantiate(itemTemplate, transform());
        item->SetItemID(std::to_string(i));
        item->SetDefaultMapScreenshotMaterial(m_DefaultMaterialSlot);
        m_ScrollItemList.emplace_back(item);
        const auto bottom = twoCards && i + 1 < m_StageDatas.size() ? m_StageDatas[i + 1] : nullptr;
        item->Initialize(m_StageDatas[i], bottom);
        // An odd count leaves the last item's lower card without a track, so that card is hidden
        // while the item stays.
        if (twoCards && bottom == nullptr)
            if (MapVisual* bottomCard = item->m_BottomMapVisual.get()) bottomCard->gameObject()->SetActive(false);
        Engine::Transform* placed = item->transform();
        // Resets the copy's placement relative to this scroller, so offsets stored in the template
        // do not carry over.
        placed->setLocalPosition(Engine::Vector3{});
        placed->setLocalRotation(Engine::Quaternion{});
        placed->setLocalScale({1.0f, 1.0f, 1.0f});
    }
    itemTemplate->gameObject()->SetActive(false);
    ComponentList.clear();
    for (const auto& item : m_ScrollItemList) ComponentList.emplace_back(item.get());
}

void MapScrollData::OnDestroy() {
    ScrollData::OnDestroy();
    // The cards are gone with the scroller; the shared material goes with it.
    m_DefaultMaterialSlot->reset();
}

void MapScrollData::DescribeFields(Engine::FieldTable<MapScrollData>& f) {
    f.Field("m_StageType", &MapScrollData::m_StageType);
    f.Field("m_ScrollItemAsset", &MapScrollData::m_ScrollItemAsset);
}

}  // namespace Tamsel::Racing
