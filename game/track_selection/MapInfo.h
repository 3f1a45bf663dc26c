// The data of one shown track card: the record it shows with the values
// copied from it, its thumbnail (owned when it was loaded from the device),
// the card's scene side and item, and what a tap on the card or its buttons
// does: the close-up of a track, the builder on an empty slot (or the
// low-storage popup), the placeholder's line once per visit, a like, a share.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"

namespace Engine {
class Texture2D;
}
namespace Tamsel::Racing::Grids {
class StageData;
class StageDataManager;
}  // namespace Tamsel::Racing::Grids

namespace Tamsel::Racing {

class MapScrollDataItem;
class MapVisual;

class MapInfo {
public:
    static constexpr std::string_view PLACE_HOLDER_CARD_VO = "WORLD_TRACK_PLACE_HOLDER_CARD";
    static constexpr std::string_view BUILDER_ACTION = "GO_TO_BUILDER_SCENE";
    static constexpr std::string_view CLOSE_UP_ACTION = "GO_TO_STADIUM_CLOSE_UP_POPUP";
    static constexpr std::string_view CUSTOM_LOADING_SCREEN_PARAMETER = "CustomLoadingScreen";
    static constexpr std::string_view THEME_TO_OPEN_PARAMETER = "THEME_TO_OPEN";
    static constexpr std::string_view STAGE_DATA_PARAMETER = "StageData";
    static constexpr std::string_view ASSIGNED_ITEM_PARAMETER = "AssignedMapScrollDataItem";
    static constexpr std::string_view ASSIGNED_VISUAL_PARAMETER = "AssignedMapVisual";
    static constexpr std::string_view ASSIGNED_INFO_PARAMETER = "AssignedMapInfo";

    /// The store of the player's saved tracks (the game status's, a racing service), or null.
    static Grids::StageDataManager* SavedTracks();

    MapInfo() = default;
    MapInfo(const MapInfo&) = delete;
    MapInfo& operator=(const MapInfo&) = delete;
    ~MapInfo();

    /// Listens to the card's map, like and upload buttons (each once) and
    /// sets up the like button.
    void Init();
    /// Copies the shown values from the record; nothing without one.
    void SetupInfo();
    /// The card's tap.
    void ProcessTapAction();
    void TriggerBuilderMode();
    void TriggerStadiumCloseUp();
    void OnLikeButtonFired();
    void OnUploadButtonFired();
    /// Stops listening, cleans the card up and drops an owned thumbnail.
    void CleanUp();
    void DestroyMapScreenshot();

    bool IsInitialized() const { return m_IsInitialized; }
    const std::shared_ptr<Grids::StageData>& StageData() const { return m_StageData; }
    void SetStageData(std::shared_ptr<Grids::StageData> record) { m_StageData = std::move(record); }
    const std::string& MapId() const { return m_MapId; }
    const std::string& MapName() const { return m_MapName; }
    bool IsDisconnected() const { return m_IsDisconnected; }
    bool IsEmpty() const { return m_IsEmpty; }
    const std::shared_ptr<Engine::Texture2D>& MapScreenshot() const { return m_MapScreenshot; }
    void SetMapScreenshot(std::shared_ptr<Engine::Texture2D> texture) { m_MapScreenshot = std::move(texture); }
    bool ShouldDestroyTexture() const { return m_ShouldDestroyTexture; }
    void SetShouldDestroyTexture(bool value) { m_ShouldDestroyTexture = value; }
    Racing::MapVisual* MapVisual() const { return m_MapVisual.get(); }
    void SetMapVisual(Racing::MapVisual* visual) { m_MapVisual = visual; }
    MapScrollDataItem* AssignedMapScrollDataItem() const { return m_AssignedMapScrollDataItem.get(); }
    void SetAssignedMapScrollDataItem(MapScrollDataItem* item) { m_AssignedMapScrollDataItem = item; }
    float MapBestTime() const { return m_MapBestTime; }
    void SetMapBestTime(float seconds) { m_MapBestTime = seconds; }
    int LikeCount() const { return m_LikeCount; }
    bool IsWorldwideMap() const { return m_IsWorldwideMap; }
    bool IsSharedPlaceholder() const { return m_IsSharedPlaceholder; }
    void SetIsSharedPlaceholder(bool value) { m_IsSharedPlaceholder = value; }

private:
    void Listen(bool listen);

    bool m_IsInitialized = false;
    std::shared_ptr<Grids::StageData> m_StageData;  // the record shown
    std::string m_MapId;
    std::string m_MapName;
    bool m_IsDisconnected = false;
    bool m_IsEmpty = true;
    std::shared_ptr<Engine::Texture2D> m_MapScreenshot;
    bool m_ShouldDestroyTexture = false;  // the card loaded it from the device
    Engine::Ref<Racing::MapVisual> m_MapVisual;
    Engine::Ref<MapScrollDataItem> m_AssignedMapScrollDataItem;
    float m_MapBestTime = 0.0f;  // seconds of the saved race record
    int m_LikeCount = 0;
    bool m_IsWorldwideMap = false;
    bool m_IsSharedPlaceholder = false;
    bool m_Listening = false;
};

}  // namespace Tamsel::Racing
