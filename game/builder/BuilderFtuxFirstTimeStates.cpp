/*
 * Speaks the builder's first-use lines in answer to race updates and tab taps, and brings in the
 * theme tray panel after its reveal. Under the skip flag the first state hooks itself to the
 * events in its start and then ends, so the rest of its work happens in callbacks until CleanUp.
 * Each spoken step passes through FirstTime, whose saved key decides whether it happens at all.
 * The theme-tab state shares none of this: it stays current while a reveal runs and ends from the
 * reveal's callback, or at once when there is nothing to reveal.
 */
#include "game/builder/BuilderFtuxFirstTimeStates.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/naming/ContentNames.h"
#include "game/audio/VOController.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/ThemeTray.h"
#include "game/builder/hints/HintManager.h"
#include "game/framework/services/ShortFtuxManager.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/grid/GridPainter.h"
#include "game/grid/Tile.h"
#include "game/tracks/road/GridHelper.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, BuilderFtuxFirstTimeState::INTRO_VO, BuilderFtuxFirstTimeState::RACE_BUTTON_INTRO_VO,
                     BuilderFtuxFirstTimeState::THEME_BUTTON_INTRO_VO, BuilderFtuxFirstTimeState::CONNECTING_TRACK_VO,
                     BuilderFtuxFirstTimeState::PROPS_REACTION_VO, BuilderFtuxFirstTimeState::TERRAINS_REACTION_VO,
                     BuilderFtuxFirstTimeState::CAR_REACTION_VO);

namespace {

using Key = std::string_view;

/// True the first time ever: the step is marked done.
bool FirstTime(Key key) {
    // The key is saved before the caller acts, so an event that comes twice plays its line once.
    // The key is spent even if the caller then finds no tray, painter or context to work with.
    if (ShortFtuxManager::ShortFtuxStepDone(key)) return false;
    ShortFtuxManager::SaveShortFtuxStepDone(key);
    return true;
}

}  // namespace

// --- FIRST_TIME_FTUX -------------------------------------------------------------------

void BuilderFtuxFirstTimeState::StartState() {
    BuilderFtuxState::StartState();
    if (SkipFtuxConfigActive()) {
        SubscribeTraySwitch();
        SubscribeRaceConfiguration();
        if (FirstTime(ShortFtuxManager::ENTERED_BUILD_MODE_KEY)) {
            VOController::PlayVoiceOver(INTRO_VO, {}, VO_GUARD);
            const GridTrayController* tray = TrayController();
            // Without a tray nothing is hooked and m_WaitsForTray stays false, which tells CleanUp
            // that there is no handler to remove.
            if (GridTray* panel = tray != nullptr ? tray->GetGridTray() : nullptr) {
                panel->OnCompleteCallback.Add({this, &BuilderFtuxFirstTimeState::TriggerDragHint});
                m_WaitsForTray = true;
            }
        }
    }
    EndState();
}

void BuilderFtuxFirstTimeState::TriggerDragHint(bool /*ignore*/, EliteUIPanel* uiPanel) {
    const RacePath* path =
        m_RaceConfigurationManager != nullptr ? m_RaceConfigurationManager->ValidRacePath() : nullptr;
    const Tile* target = GridHelper::GetRaceEndNextTile(path);
    if (HintManager* hints = Hints(); hints != nullptr && target != nullptr) {
        hints->SetDragTargetPosition(target->transform()->position());
        hints->TriggerHint();
    }
    // The handler takes itself off even when no target tile or hint manager was found, so the hint
    // gets a single try and does not come back each time the tray finishes a move.
    if (uiPanel != nullptr) uiPanel->OnCompleteCallback.Remove({this, &BuilderFtuxFirstTimeState::TriggerDragHint});
    m_WaitsForTray = false;
}

void BuilderFtuxFirstTimeState::HideEndArchArrow() {
    m_Arrow.Hide(m_EndArchArrowHint.get(), m_ArchEndArrowTweenTransform.get());
}

void BuilderFtuxFirstTimeState::OnRaceConfigurationUpdated() {
    // The arrow and the hand hint belong to the path as it was before this update. Both go first,
    // also for lengths without a line of their own, such as 1 or 5.
    HideEndArchArrow();
    if (HintManager* hints = Hints()) hints->StopDragHint();
    // The length runs one ahead of the piece named by the key: 2 is the first track, 3 the second,
    // 4 the third. Only an exact length counts. A path that jumps from 2 to 4 plays the race
    // button line and leaves the key for 3 unspent, so the theme line can still come at a later
    // length of 3.
    switch (RacePathLength()) {
        case 4:
            if (FirstTime(ShortFtuxManager::THIRD_TRACK_PLACED_KEY)) {
                VOController::PlayVoiceOver(RACE_BUTTON_INTRO_VO, {}, VO_GUARD);
                if (BuilderFtuxContext* context = CurrentBuilderFtuxContext()) context->PlayRaceCTAOnce();
            }
            break;
        case 3:
            if (FirstTime(ShortFtuxManager::SECOND_TRACK_PLACED_KEY)) {
                VOController::PlayVoiceOver(THEME_BUTTON_INTRO_VO, {}, VO_GUARD);
                if (BuilderModeContext* builder = BuilderContext()) builder->SetThemesUsed();
                if (BuilderFtuxContext* context = CurrentBuilderFtuxContext())
                    if (ThemeTray* themes = context->GetThemeTray()) themes->PulseAllThemeCards();
            }
            break;
        case 2:
            if (FirstTime(ShortFtuxManager::FIRST_TRACK_PLACED_KEY)) {
                DelayIdleTimer();
                // The arrow goes through the line's callback or at the next race update, whichever
                // comes first; hiding it twice is therefore a normal case.
                VOController::PlayVoiceOver(
                    CONNECTING_TRACK_VO, [this](VOController::VoiceoverResource*) { HideEndArchArrow(); }, VO_GUARD);
                m_Arrow.ShowNextFrame(m_EndArchArrowHint.get(), m_ArchEndArrowTweenTransform.get());
            }
            break;
        default:
            break;
    }
}

void BuilderFtuxFirstTimeState::OnTrayTabTapped(eGridTrayType /*oldTrayType*/, eGridTrayType newTrayType) {
    switch (newTrayType) {
        case eGridTrayType::DECORATIONS:
            if (FirstTime(ShortFtuxManager::PROPS_TAB_SEEN_KEY))
                VOController::PlayVoiceOver(PROPS_REACTION_VO, {}, VO_GUARD);
            break;
        case eGridTrayType::TERRAINS:
            if (FirstTime(ShortFtuxManager::TERRAIN_TAB_SEEN_KEY)) {
                VOController::PlayVoiceOver(TERRAINS_REACTION_VO, {}, VO_GUARD);
                BuilderModeContext* builder = BuilderContext();
                // A missing painter skips only the swamp brush; the painting hint is asked for
                // either way, and the key is spent already.
                if (Grids::GridPainter* painter = builder != nullptr ? builder->GetGridPainter() : nullptr)
                    painter->StartPainting(SWAMP_TERRAIN);
                if (HintManager* hints = Hints()) hints->PlayPaintingHint();
            }
            break;
        case eGridTrayType::CARS:
            if (FirstTime(ShortFtuxManager::CAR_TAB_SEEN_KEY))
                VOController::PlayVoiceOver(CAR_REACTION_VO, {}, VO_GUARD);
            break;
        default:
            break;
    }
}

void BuilderFtuxFirstTimeState::CleanUp() {
    // Needed when the visit ends before the tray has called back: the panel would otherwise keep a
    // handler to this state. After TriggerDragHint has run the flag is false and this is skipped.
    if (m_WaitsForTray) {
        const GridTrayController* tray = TrayController();
        if (GridTray* panel = tray != nullptr ? tray->GetGridTray() : nullptr)
            panel->OnCompleteCallback.Remove({this, &BuilderFtuxFirstTimeState::TriggerDragHint});
        m_WaitsForTray = false;
    }
    HideEndArchArrow();
    BuilderFtuxState::CleanUp();
}

void BuilderFtuxFirstTimeState::DescribeFields(Engine::FieldTable<BuilderFtuxFirstTimeState>& fields) {
    // Only the two object references are described; m_Arrow and m_WaitsForTray are state of the
    // running visit and start afresh.
    fields.Field("m_EndArchArrowHint", &BuilderFtuxFirstTimeState::m_EndArchArrowHint);
    fields.Field("m_ArchEndArrowTweenTransform", &BuilderFtuxFirstTimeState::m_ArchEndArrowTweenTransform);
}

// --- THEME_TAB -------------------------------------------------------------------------

bool BuilderFtuxThemeTabState::CanShowThemePanel() const {
    // The tray's own answer wins when there is a tray. The skip flag and the saved key are read
    // here only without one.
    if (const ThemeTray* themes = _themeTray.get()) return themes->IsFTUXDone();
    return SkipFtuxConfigActive() || LoadFlag(THEME_TRAY_FTUX_KEY);
}

void BuilderFtuxThemeTabState::StartState() {
    BuilderFtuxState::StartState();
    if (!CanShowThemePanel()) {
        DoTryFtux();
        return;
    }
    if (EliteUIPanel* panel = _themeTrayPanel.get()) panel->Show(false, true);
    EndState();
}

void BuilderFtuxThemeTabState::DoTryFtux() {
    // A tray without a card to reveal never calls back: the state would stay current for good.
    ThemeTray* themes = _themeTray.get();
    if (themes == nullptr || themes->FtuxCard() == nullptr) {
        OnThemeTrayFTUXDone();
        return;
    }
    // The callback may arrive after the state has been left. Without the IsCurrent check it would
    // then show the panel and end a state that is no longer running.
    themes->TryFTUXForRecentCard(_themeTrayPanel.get(), 0.0f, [this] {
        if (IsCurrent()) OnThemeTrayFTUXDone();
    });
}

void BuilderFtuxThemeTabState::OnThemeTrayFTUXDone() {
    if (EliteUIPanel* panel = _themeTrayPanel.get()) panel->Show(false, true);
    EndState();
}

void BuilderFtuxThemeTabState::DescribeFields(Engine::FieldTable<BuilderFtuxThemeTabState>& fields) {
    fields.Field("_themeTray", &BuilderFtuxThemeTabState::_themeTray);
    fields.Field("_themeTrayPanel", &BuilderFtuxThemeTabState::_themeTrayPanel);
}

}  // namespace Tamsel::Racing
