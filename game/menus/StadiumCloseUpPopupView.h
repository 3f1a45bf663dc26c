// The close-up popup of a track in the stadiums ("STADIUM_CLOSE_UP_POPUP",
// opened by "GO_TO_STADIUM_CLOSE_UP_POPUP" from a card): the track's large
// screenshot, its name, its lap count with the best time for that count, its
// likes for a world track, and the buttons to edit, race, delete or go back.
// The time format lives here because the end-of-race badge shows its best
// times the same way; the popup's own work is built with the track cards
// (game/track_selection/StadiumCloseUpPopupView.cpp), which the badge's layer
// does not reach.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"

namespace Engine {
class TextMesh;
class Transform;
}  // namespace Engine

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

namespace Grids {
class StageData;
}
class MapInfo;
class MapScrollDataItem;
class MapVisual;
class RXLoadingScreen;
class StadiumCloseUpPopupUIManager;

class StadiumCloseUpPopupView : public Flow::View {
public:
    static constexpr std::string_view STAGE_DATA_PARAMETER = "StageData";
    static constexpr std::string_view ASSIGNED_ITEM_PARAMETER = "AssignedMapScrollDataItem";
    static constexpr std::string_view ASSIGNED_VISUAL_PARAMETER = "AssignedMapVisual";
    static constexpr std::string_view ASSIGNED_INFO_PARAMETER = "AssignedMapInfo";
    static constexpr std::string_view DELETED_MAP_PARAMETER = "DeletedMap";
    /// The delete-track popup's answer, heard when the popup closes.
    static constexpr std::string_view DELETE_CONFIRMED_PARAMETER = "DeleteConfirmed";
    static constexpr std::string_view ENTER_COUNTER_SAVE = "TimeEnteringStadiumCloseUp";
    static constexpr float BANNER_WITH_BEST_TIME_Y_POSITION = 145.0f;
    static constexpr float BANNER_WITHOUT_BEST_TIME_Y_POSITION = 228.0f;

    Engine::Ref<StadiumCloseUpPopupUIManager> m_UIManager;
    Engine::Ref<Engine::TextMesh> m_BestTimeText;
    Engine::Ref<Engine::TextMesh> m_LapCountText;
    Engine::Ref<UI::UIButton> m_LapsButton;
    Engine::Ref<Engine::Transform> m_LapsTransform;
    Engine::Ref<Engine::Transform> m_WithBestTimeAnchor;
    Engine::Ref<Engine::Transform> m_WithoutBestTimeAnchor;
    Engine::Ref<Engine::Transform> m_TimeBanner;
    Engine::Ref<RXLoadingScreen> m_BuilderModeLoadingScreen;

    ~StadiumCloseUpPopupView() override;

    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void GainFocus(const Flow::ParameterDictionary& parameters) override;
    void OnViewClosed() override;

    /// "{0}:{1}.{2}": whole minutes (no leading zero), the seconds within the
    /// minute and the hundredths on two digits each, the hundredths taken as
    /// the race HUD takes them (65.43 s is "1:05.43"); a negative or
    /// non-finite time is "0:00.00".
    static std::string FormatTime(float seconds);

    /// Reads the card's parameters and sets the popup up for its track.
    void SetupCloseUpPopup(const Flow::ParameterDictionary& parameters);
    /// Empties the track's slot (track file, screenshots, race record) and
    /// shows the emptied slot on its card. A stage id the track files refuse
    /// is logged and changes nothing.
    bool DeleteSelectedMap();
    /// The lap count one up (1 to 9, then 1 again), with its best time.
    void OnLapButtonFired();

    const std::shared_ptr<Grids::StageData>& StageData() const { return m_StageData; }
    bool IsDisconnected() const { return m_IsDisconnected; }
    bool IsWorldwideMap() const { return m_IsWorldwideMap; }
    int StadiumCloseUpEnterCounter() const { return m_StadiumCloseUpEnterCounter; }
    float BestTime() const { return m_BestTime; }
    RXLoadingScreen* BuilderModeLoadingScreen() const { return m_BuilderModeLoadingScreen.get(); }
    StadiumCloseUpPopupUIManager* UIManager() const { return m_UIManager.get(); }

    static void DescribeFields(Engine::FieldTable<StadiumCloseUpPopupView>& f);

private:
    void UpdateLapsAndBestTime();
    void ListenToLapsButton(bool listen);

    std::shared_ptr<Grids::StageData> m_StageData;
    Engine::Ref<MapScrollDataItem> m_AssignedMapScrollDataItem;
    Engine::Ref<MapVisual> m_AssignedMapVisual;
    MapInfo* m_AssignedMapInfo = nullptr;
    std::string m_MapId;
    bool m_IsDisconnected = false;
    bool m_IsWorldwideMap = false;
    int m_StadiumCloseUpEnterCounter = 0;
    float m_BestTime = 0.0f;
};

}  // namespace Tamsel::Racing
