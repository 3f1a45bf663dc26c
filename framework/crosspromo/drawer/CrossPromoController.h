// The drawer's rules at one location at a time: whether the tray stays
// hidden, shows only its button or opens, from the saved launch or game-loop
// count and the location's per-run limits; the tray filled with the icons
// whose textures the media cache holds (an icon waits, hidden, until its
// texture arrives); the icons scrolling by themselves after a few idle
// seconds; the tray opening by itself after the configured time; and the
// drawer's open and close events. States change only under the flow views
// "LANDING_PAGE" and "CROSS_PROMO_DRAWER".
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/crosspromo/drawer/CrossPromoConfiguration.h"

namespace Engine {
class GameObject;
class Texture2D;
}  // namespace Engine
namespace Tamsel::UI::Scrollers {
class ScrollItemController;
}

namespace Tamsel::CrossPromo {

class CrossPromoItem;
class CrossPromoUI;

class CrossPromoController : public Engine::Behaviour {
public:
    enum class eState {
        HIDE_WITH_TRAY_BUTTON = 0,
        HIDE_IMMEDIATE_WITH_TRAY_BUTTON = 1,
        HIDE_WITHOUT_TRAY_BUTTON = 2,
        HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON = 3,
        SHOW = 4,
    };
    enum class eTelemetryOpenReason { automatic = 0, player = 1, startOpen = 2 };
    enum class eTelemetryCloseReason { automatic = 0, player = 1 };

    static constexpr float ScrollTimeout = 3.0f;
    static constexpr float AccelerationTime = 2.0f;
    static constexpr std::string_view LogTag = "CrossPromo";
    static constexpr std::string_view ItemTemplatePath = "Prefabs/CrossPromoScrollDataItem";
    static constexpr std::string_view DisplayEvent = "DisplayCrossPromoDrawer";
    static constexpr std::string_view CloseEvent = "CloseCrossPromoDrawer";

    /// Raised on every hide with the apps tapped since the previous one.
    Tamsel::Event<const std::vector<std::string>&> CrossPromoClosed;

    ~CrossPromoController() override;

    void Init(CrossPromoUI* ui);
    void Enable(std::string_view location, const std::shared_ptr<CrossPromoConfiguration>& config);
    void Disable();
    void ChangeState(eState newState, bool forceChange = false);
    void StopScrolling();
    /// Asks for the textures the tray needs and builds the tray from what the cache holds.
    void DownloadTextures();
    /// Builds the tray from the cached textures.
    void OnDownloadComplete();
    /// Whether the start state puts the tray open or closed, from the count.
    void EvaluateStartState(bool canStartOpen, int count, int closedUntil, int hiddenUntil, int openFrequency);

    void OnTrayButtonFired();
    void OnHideButtonFired();
    void OnIconItemFired(std::string_view appName);
    void OnInternetReachabilityChanged(bool reachable);
    void OnTrayScaleChange(float scaler);
    void OnSetVisible(bool instant);
    void OnSetInvisible(bool instant);

    bool TrayHasContent() const;
    bool PauseScrolling() const { return _pauseScrolling; }
    void SetPauseScrolling(bool value);
    bool IsActive() const { return m_IsActive; }
    const std::shared_ptr<CrossPromoLocation>& CurrentLocation() const { return m_CurrentLocation; }
    const std::string& CurrentLocationName() const { return m_CurrentLocationName; }
    eState CurrentState() const { return m_CurrentState; }
    CrossPromoUI* View() const { return _crossPromoUI.get(); }
    UI::Scrollers::ScrollItemController* ScrollItems() const { return m_ScrollItemController.get(); }
    /// The icon of each configured app, in the order they were made.
    const std::vector<std::pair<std::string, Engine::Ref<CrossPromoItem>>>& Items() const { return _crossPromoItems; }
    int CurrentNumberOfActiveItems() const { return _currentNumberOfActiveItems; }
    /// The texture of a remote asset path from the media cache; none while it is not cached.
    static std::shared_ptr<Engine::Texture2D> GetTexture(const std::string* path);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    static void DescribeFields(Engine::FieldTable<CrossPromoController>& f);

    Engine::Ref<UI::Scrollers::ScrollItemController> m_ScrollItemController;
    float _padding = 10.0f;
    float m_ScrollSpeed = 50.0f;
    Engine::Ref<Engine::GameObject> m_ScrollTouchController;
    Engine::Ref<CrossPromoUI> _crossPromoUI;

private:
    void Show();
    void Hide(bool hideImmediately, bool hideTrayButton);
    void StartScrolling();
    void ResetScrollController();
    void UpdateScrollData(const CrossPromoConfiguration& config);
    void EvaluateLocation(const CrossPromoLocation& location);
    void SendOpenEvent(eTelemetryOpenReason reason);
    void SendCloseEvent(eTelemetryCloseReason reason);
    void OnMediaDownloaded();
    void Subscribe(bool subscribe);
    const std::shared_ptr<CrossPromoConfiguration>& Configuration() const;

    float _scrollTimer = ScrollTimeout;
    float _autoOpenTimer = 0.0f;
    bool _accelerateScroll = false;
    float _accelerateScrollDuration = 0.0f;
    bool _hasScrollControllerReset = false;
    bool _pauseScrolling = true;
    bool _pauseAutoOpen = true;
    std::vector<std::pair<std::string, Engine::Ref<CrossPromoItem>>> _crossPromoItems;
    std::vector<std::string> _waitingItems;  // configured apps whose icon is not cached yet
    bool _trayHasContent = false;
    eTelemetryOpenReason _currentOpenReason = eTelemetryOpenReason::automatic;
    float _trayOpenTime = 0.0f;  // the app's real time at the last opening
    std::vector<std::string> _currentAppNamesTapped;
    int _currentNumberOfActiveItems = 0;
    bool _resetScrollControllerUponVisible = false;
    std::vector<std::string> _validViews{"LANDING_PAGE", "CROSS_PROMO_DRAWER"};
    bool m_IsActive = false;
    std::shared_ptr<CrossPromoLocation> m_CurrentLocation;
    std::string m_CurrentLocationName;
    eState m_CurrentState = eState::HIDE_WITHOUT_TRAY_BUTTON;
    bool m_SubscribedToMedia = false;
};

}  // namespace Tamsel::CrossPromo

TAMSEL_ENUM_NAMES(Tamsel::CrossPromo::CrossPromoController::eTelemetryOpenReason,
                  {"automatic", Tamsel::CrossPromo::CrossPromoController::eTelemetryOpenReason::automatic},
                  {"player", Tamsel::CrossPromo::CrossPromoController::eTelemetryOpenReason::player},
                  {"startOpen", Tamsel::CrossPromo::CrossPromoController::eTelemetryOpenReason::startOpen})
