/*
 * Decides at menu start what the community spot shows and which new-week line, if any, is to be
 * spoken. Initialize goes through gates in order: too early in the first-time steps, a builder
 * theme not yet seen, then the new week itself. The chosen line waits in m_VOToPlay until
 * TryPlayVO takes it, while a saved flag carries the marker over to later visits until the player
 * taps the button.
 */
#include "game/mainmenu/NewWeekCalloutManager.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/audio/VOController.h"
#include "game/builder/ThemesAsset.h"
#include "game/framework/animation/BouncyScale.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/mainmenu/RXUIManager.h"
#include "game/menus/SeasonalService.h"
#include "game/menus/TrackSharingManager.h"

namespace Tamsel::Racing {

using Type = MainMenu::eMainMenuUIButtonType;

void NewWeekCalloutManager::SeasonToVO::DescribeFields(Engine::FieldTable<SeasonToVO>& f) {
    f.Field("m_SeasonalID", &SeasonToVO::m_SeasonalID);
    f.Field("m_VO", &SeasonToVO::m_VO);
}

void NewWeekCalloutManager::DescribeFields(Engine::FieldTable<NewWeekCalloutManager>& f) {
    f.Field("m_SeasonToVO", &NewWeekCalloutManager::m_SeasonToVO);
    f.Field("m_NewWeekVisuals", &NewWeekCalloutManager::m_NewWeekVisuals);
    f.Field("m_ThemeAsset", &NewWeekCalloutManager::m_ThemeAsset);
    f.Field("m_ThemeNewIcon", &NewWeekCalloutManager::m_ThemeNewIcon);
    f.Field("m_ThemeBouncyScale", &NewWeekCalloutManager::m_ThemeBouncyScale);
}

void NewWeekCalloutManager::SetNewWeekVisuals(bool active) {
    // Empty slots in the scene's list are skipped.
    for (const auto& visual : m_NewWeekVisuals)
        if (Engine::GameObject* node = visual.get()) node->SetActive(active);
}

void NewWeekCalloutManager::Initialize(RXUIManager* uiManager) {
    m_RXUIManager = uiManager;
    auto* saves = Saving::SaveManager::Instance();
    const auto* ftux = RacingServices::Get<IFtuxProgress>();
    // Without the progress service the step counts as 0, which is below 90, so everything stays
    // hidden.
    const int step = ftux != nullptr ? ftux->CurrentFtuxStepNumber() : 0;
    if (step < POST_RACE_MODE_MAIN_MENU_STEP) {
        if (Engine::GameObject* icon = m_ThemeNewIcon.get()) icon->SetActive(false);
        SetNewWeekVisuals(false);
        return;
    }
    // Without a save manager the theme counts as not seen, so the icon shows and the new-week part
    // is not reached.
    const bool themeSeen = saves != nullptr && saves->Load(ThemesAsset::GetThemeSaveKey(), false);
    if (!themeSeen) {
        if (Engine::GameObject* icon = m_ThemeNewIcon.get()) icon->SetActive(true);
        BounceThemeIcon();
        SetNewWeekVisuals(false);
        return;
    }
    if (Engine::GameObject* icon = m_ThemeNewIcon.get()) icon->SetActive(false);
    // Listened to only past both gates; the tap or CleanUp takes the listener off again.
    if (UI::UIButton* community = uiManager != nullptr ? uiManager->GetUIButton(Type::COMMUNITY) : nullptr)
        community->ButtonFiredResponse.Add({this, &NewWeekCalloutManager::OnCommunityTapped});
    const auto* seasons = RacingServices::Get<SeasonalService>();
    const RXMainMenu::SeasonalID season =
        seasons != nullptr ? seasons->ActiveSeasonalIDValue() : RXMainMenu::SeasonalID::NONE;
    auto* tracks = RacingServices::Get<TrackSharingManager>();
    const bool refreshed = tracks != nullptr && tracks->SetupNewWeekThisSession();
    // Despite its name, a stored true means the marker is still waiting for a tap: a refresh saves
    // true and OnCommunityTapped saves false.
    const bool tapped = saves != nullptr && saves->Load(SAVE_TAPPED_NEW_WEEK, false);
    // An active season keeps the marker hidden. With no season, a stored true and no refresh this
    // session, the marker shows but no line is chosen.
    SetNewWeekVisuals(season == RXMainMenu::SeasonalID::NONE && (tapped || refreshed));
    if (!refreshed) return;
    m_VOToPlay = std::string(DEFAULT_CALLOUT_VO);
    // The first entry for the season wins and later duplicates are ignored. A matching entry with
    // an empty line replaces the default too, and TryPlayVO then plays nothing.
    for (const SeasonToVO& entry : m_SeasonToVO)
        if (entry.m_SeasonalID == season) {
            m_VOToPlay = entry.m_VO;
            break;
        }
    // Cleared so that another Initialize in this session doesn't choose the line again; tracks
    // can't be null here, since refreshed was true.
    tracks->SetSetupNewWeekThisSession(false);
    if (saves != nullptr) saves->Save(SAVE_TAPPED_NEW_WEEK, true);
}

void NewWeekCalloutManager::BounceThemeIcon() {
    BouncyScale* bounce = m_ThemeBouncyScale.get();
    if (bounce == nullptr) return;
    // The callback may run after this manager is gone, so it holds a reference it can test and not
    // a bare pointer. Each run starts the next bounce, which keeps the icon moving.
    Engine::Ref<NewWeekCalloutManager> self(this);
    bounce->StartBounce(THEME_BOUNCE_DELAY, [self] {
        if (NewWeekCalloutManager* manager = self.get()) manager->BounceThemeIcon();
    });
}

// Serves a single tap: the listener removes itself, using the same object and method pair it was
// added with.
void NewWeekCalloutManager::OnCommunityTapped() {
    if (UI::UIButton* community =
            m_RXUIManager.get() != nullptr ? m_RXUIManager->GetUIButton(Type::COMMUNITY) : nullptr)
        community->ButtonFiredResponse.Remove({this, &NewWeekCalloutManager::OnCommunityTapped});
    if (auto* saves = Saving::SaveManager::Instance()) saves->Save(SAVE_TAPPED_NEW_WEEK, false);
}

void NewWeekCalloutManager::TryPlayVO() {
    if (m_VOToPlay.empty()) return;
    VOController::PlayVoiceOverQueuedOnce(m_VOToPlay);
    // Emptied after queuing, so a second call plays nothing.
    m_VOToPlay.clear();
}

// Called by the context's cleanup and again by OnDestroy, also when an early gate meant that no
// listener was added.
void NewWeekCalloutManager::CleanUp() {
    if (UI::UIButton* community =
            m_RXUIManager.get() != nullptr ? m_RXUIManager->GetUIButton(Type::COMMUNITY) : nullptr)
        community->ButtonFiredResponse.Remove({this, &NewWeekCalloutManager::OnCommunityTapped});
}

}  // namespace Tamsel::Racing
