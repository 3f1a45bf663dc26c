/*
 * Keeps one pending placement and turns it into a hologram when the button fires. OnRaceValidated
 * recomputes the pending placement through UpdateHintSolutions, the visual's ButtonFiredResponse
 * runs OnHelpButtonFire, which reads it, and UpdateHelpButton moves the holograms, zoom timer and
 * jet on each frame. The list of shown holograms is rebuilt by a refresh and not by a tap, so a
 * hologram just shown is in the pool at once but in the list only after the next refresh. The
 * pending placement points into the solution manager's data, so Initialize must come before use
 * and CleanUp drops it.
 */
#include "game/puzzles/PuzzleHelpButton.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "game/builder/GridHint.h"
#include "game/builder/hints/PathDirectionHint.h"
#include "game/challenges/PuzzleTimer.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/puzzles/PuzzleHelpButtonVisual.h"
#include "game/puzzles/PuzzleHintJet.h"
#include "game/puzzles/PuzzleHintVisual.h"
#include "game/puzzles/PuzzleModeContext.h"
#include "game/puzzles/PuzzleModeUIManager.h"
#include "game/puzzles/PuzzleSceneQueries.h"
#include "game/puzzles/PuzzleSolutionManager.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/telemetry/ChallengeTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"

namespace Tamsel::Racing {

namespace {

// Null when the context, its camera controller or the handler is absent; both callers then leave
// the camera alone.
DynamicCameraHandler* BuilderDynamicCamera() {
    const auto* context = PuzzleSceneQueries::Context();
    const BuilderModeCameraController* camera =
        context != nullptr ? context->GetBuilderModeCameraController() : nullptr;
    return camera != nullptr ? camera->GetDynamicCameraHandler() : nullptr;
}

// A hologram that has no placement yet matches nothing.
bool Shows(const PuzzleHintVisual& visual, const GridObjectPlacement& placement) {
    const auto& shown = visual.GetGridObjectPlacement();
    return shown.has_value() && shown->IsPlacementEquals(placement);
}

}  // namespace

PuzzleHelpButton::PuzzleHelpButton() = default;

// Covers a button destroyed without CleanUp. The cast matters because the interface is a second
// base: its pointer can differ from this, and the services must be given the one for the
// interface.
PuzzleHelpButton::~PuzzleHelpButton() {
    if (m_IsRegistered)
        RacingServices::RemoveIfHolds(typeid(IPuzzleHintPlacements), static_cast<IPuzzleHintPlacements*>(this));
}

void PuzzleHelpButton::Initialize() {
    if (PuzzleHelpButtonVisual* visual = m_ButtonVisual.get()) {
        visual->Initialize();
        // The visual's Initialize has already added its own OnPressed to this event, so this
        // handler is registered after it.
        visual->ButtonFiredResponse.Add({this, &PuzzleHelpButton::OnHelpButtonFire});
        // The puzzle scene's timer pauses while the onboarding shows; its interface's visibility
        // refresh starts an onboarding that a drag held back.
        if (auto* context = PuzzleSceneQueries::Context()) {
            visual->SetPuzzleTimer(context->GetPuzzleTimer());
            // The context hands out the general UI manager, so a manager of another kind simply
            // gets no subscription.
            if (auto* ui = dynamic_cast<PuzzleModeUIManager*>(context->GetBuilderModeUIManager()))
                ui->OnHelpButtonVisibilityRefreshed().Add(
                    {visual, &PuzzleHelpButtonVisual::OnHelpButtonVisibilityRefreshed});
        }
    }
    // The callback captures this, which is why CleanUp clears it.
    m_ZoomOutTimer.OnDone = [this] { ZoomOutCamera(); };
    RacingServices::SetUnderInterface(this, RacingServiceInterface::Of<IPuzzleHintPlacements>(this));
    m_IsRegistered = true;
}

// Undoes Initialize and also destroys the holograms made since. Each reference is checked, so
// objects that are already gone are skipped.
void PuzzleHelpButton::CleanUp() {
    if (PuzzleHelpButtonVisual* visual = m_ButtonVisual.get()) {
        visual->ButtonFiredResponse.Remove({this, &PuzzleHelpButton::OnHelpButtonFire});
        if (auto* context = PuzzleSceneQueries::Context())
            if (auto* ui = dynamic_cast<PuzzleModeUIManager*>(context->GetBuilderModeUIManager()))
                ui->OnHelpButtonVisibilityRefreshed().Remove(
                    {visual, &PuzzleHelpButtonVisual::OnHelpButtonVisibilityRefreshed});
        visual->SetPuzzleTimer(nullptr);
        visual->CleanUp();
    }
    // Cleared before the stop, so the timer can no longer reach this object.
    m_ZoomOutTimer.OnDone = nullptr;
    m_ZoomOutTimer.Stop();
    // These lists hold plain pointers and must be emptied before the holograms below are
    // destroyed.
    m_TempActiveVisuals.clear();
    m_ReusableList.clear();
    m_PlayerPlacedPieces.clear();
    for (const Engine::Ref<PuzzleHintVisual>& visual : m_HintVisualPool)
        if (PuzzleHintVisual* hologram = visual.get()) {
            hologram->CleanUp();
            Engine::Object::Destroy(hologram->gameObject());
        }
    m_HintVisualPool.clear();
    m_NextHintPiecePlacement = nullptr;
    m_OnHelpButtonFireCallback.Clear();
    m_CurrentVisual = nullptr;
    if (PuzzleHintJet* jet = m_Jet.get()) jet->CleanUp();
    if (m_IsRegistered)
        RacingServices::RemoveIfHolds(typeid(IPuzzleHintPlacements), static_cast<IPuzzleHintPlacements*>(this));
    // Keeps the destructor from removing the registration a second time.
    m_IsRegistered = false;
}

// Disabling only pauses the fill, so a later true resumes at the level reached; at a full level
// the button becomes ready again at once.
void PuzzleHelpButton::SetActive(bool active) {
    PuzzleHelpButtonVisual* visual = m_ButtonVisual.get();
    if (visual == nullptr) return;
    if (active)
        visual->StartTimer();
    else
        visual->DisableButton();
}

// False means that no solution is left, or that each placement of the best one is laid or already
// shown.
bool PuzzleHelpButton::OnRaceValidated() {
    UpdateHintSolutions();
    return m_NextHintPiecePlacement != nullptr;
}

// Searches the list of the last refresh; the item, position and rotation must all agree.
bool PuzzleHelpButton::IsHintShownAt(std::string_view itemId, Engine::Vector3 position,
                                     Engine::Vector3 rotation) const {
    return std::any_of(m_TempActiveVisuals.begin(), m_TempActiveVisuals.end(), [&](const PuzzleHintVisual* visual) {
        const auto& shown = visual->GetGridObjectPlacement();
        return shown.has_value() && shown->GridObjectID() == itemId &&
               shown->IsPlacementEquals(shown->GridObjectID(), position, rotation);
    });
}

// Counts, for each solution, the active holograms it contains. With counts 1, 2 and 2 the second
// solution wins, because a later one needs a strictly higher count. The pointers in the list must
// not be null.
const PuzzleSolution* PuzzleHelpButton::GetBestSolution(const std::vector<const PuzzleSolution*>& solutions) const {
    const PuzzleSolution* best = nullptr;
    // Starts below zero so that the first solution is taken even when no hologram is shown and its
    // count is 0.
    int bestCount = -1;
    for (const PuzzleSolution* solution : solutions) {
        int count = 0;
        for (const Engine::Ref<PuzzleHintVisual>& ref : m_HintVisualPool) {
            const PuzzleHintVisual* visual = ref.get();
            if (visual == nullptr || !visual->IsActive()) continue;
            // A hologram counts once per solution, however many placements match it; the flag also
            // ends the outer loop.
            bool held = false;
            for (const PuzzleSegmentSolutionPtr& gap : solution->PuzzleSegmentSolutions()) {
                for (const GridObjectPlacement& placement : gap->GridObjectPlacements)
                    if (Shows(*visual, placement)) {
                        held = true;
                        break;
                    }
                if (held) break;
            }
            if (held) ++count;
        }
        if (count > bestCount) {
            best = solution;
            bestCount = count;
        }
    }
    return best;
}

// True searches the list that the refresh is still trimming, false searches the whole pool for
// active holograms, including those shown since the last refresh.
bool PuzzleHelpButton::IsShownByActiveHologram(const GridObjectPlacement& placement, bool onlyShownList) const {
    if (onlyShownList)
        return std::any_of(m_TempActiveVisuals.begin(), m_TempActiveVisuals.end(),
                           [&](const PuzzleHintVisual* visual) { return Shows(*visual, placement); });
    return std::any_of(m_HintVisualPool.begin(), m_HintVisualPool.end(), [&](const Engine::Ref<PuzzleHintVisual>& ref) {
        const PuzzleHintVisual* visual = ref.get();
        return visual != nullptr && visual->IsActive() && Shows(*visual, placement);
    });
}

// Starts the hiding once, even if several refreshes ask for it. The jet belongs to the latest
// hologram, so hiding an older one leaves it running.
void PuzzleHelpButton::HideHologram(PuzzleHintVisual* visual) {
    if (!visual->IsHiding()) visual->HideVisual();
    if (visual == m_CurrentVisual.get())
        if (PuzzleHintJet* jet = m_Jet.get()) jet->HideJet();
}

// The order matters: the analysis runs first, the best solution is chosen by the holograms still
// active in the pool, and only then are the list and the pending placement rebuilt.
void PuzzleHelpButton::UpdateHintSolutions() {
    PuzzleSolutionManager::CollectPlayerPlacedPieces(m_PlayerPlacedPieces);
    const PuzzleSolution* best = nullptr;
    if (auto* manager = RacingServices::Get<PuzzleSolutionManager>()) {
        manager->ClearCurrentAnalysis();
        manager->AnalyseCurrentPuzzle();
        best = GetBestSolution(manager->CurrentPuzzleSolutions());
    }

    m_TempActiveVisuals.clear();
    for (const Engine::Ref<PuzzleHintVisual>& ref : m_HintVisualPool)
        if (PuzzleHintVisual* visual = ref.get(); visual != nullptr && visual->IsActive())
            m_TempActiveVisuals.push_back(visual);
    // Must be empty before the scan, since the scan takes the first candidate only while this is
    // null. Without a solution it stays null and a tap does nothing.
    m_NextHintPiecePlacement = nullptr;
    m_ReusableList.clear();

    if (best != nullptr) {
        // For example, with A laid, B shown and C and D neither, A's hologram is hidden, B is
        // passed over, C becomes the next hint and D is ignored.
        for (const PuzzleSegmentSolutionPtr& gap : best->PuzzleSegmentSolutions())
            for (const GridObjectPlacement& placement : gap->GridObjectPlacements) {
                // The loop variable is a reference, so this is the address of the stored
                // placement, not of a temporary.
                m_ReusableList.push_back(&placement);
                const bool laid =
                    std::any_of(m_PlayerPlacedPieces.begin(), m_PlayerPlacedPieces.end(), [&](GridObject* piece) {
                        // A matching piece without associated tiles does not count as laid.
                        return placement.IsGridObjectEqual(piece) && !piece->AssociatedTiles().empty();
                    });
                if (laid) {
                    // Walks backwards so that erasing an entry does not shift those still to be
                    // visited.
                    for (std::size_t i = m_TempActiveVisuals.size(); i-- > 0;) {
                        PuzzleHintVisual* visual = m_TempActiveVisuals[i];
                        if (!Shows(*visual, placement)) continue;
                        HideHologram(visual);
                        m_TempActiveVisuals.erase(m_TempActiveVisuals.begin() + static_cast<std::ptrdiff_t>(i));
                    }
                } else if (m_NextHintPiecePlacement == nullptr && !IsShownByActiveHologram(placement, true)) {
                    m_NextHintPiecePlacement = &placement;
                }
            }
    }

    // Holograms of other solutions go (all of them without a solution).
    for (std::size_t i = m_TempActiveVisuals.size(); i-- > 0;) {
        PuzzleHintVisual* visual = m_TempActiveVisuals[i];
        const bool inBest =
            std::any_of(m_ReusableList.begin(), m_ReusableList.end(),
                        [&](const GridObjectPlacement* placement) { return Shows(*visual, *placement); });
        if (inBest) continue;
        HideHologram(visual);
        m_TempActiveVisuals.erase(m_TempActiveVisuals.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The counterpart of the tap, which turns the arrows off.
    if (m_TempActiveVisuals.empty()) SetPathDirectionHintEnabled(true);
}

void PuzzleHelpButton::OnHelpButtonFire() {
    const GridObjectPlacement* next = m_NextHintPiecePlacement;
    // Looks through the pool rather than the list, so a second tap before the next refresh cannot
    // show the same placement twice.
    if (next == nullptr || IsShownByActiveHologram(*next, false)) return;

    PuzzleHintVisual* visual = nullptr;
    // Reuses an idle hologram first; a new one is made only when all are active, so the pool grows
    // no larger than the most that were active together.
    for (const Engine::Ref<PuzzleHintVisual>& ref : m_HintVisualPool)
        if (PuzzleHintVisual* pooled = ref.get(); pooled != nullptr && !pooled->IsActive()) {
            visual = pooled;
            break;
        }
    if (visual == nullptr && m_HintVisualPrefab.get() != nullptr) {
        visual = Engine::Instantiate(m_HintVisualPrefab.get(), m_HintVisualContainer.get());
        if (visual != nullptr) {
            visual->Initialize();
            // Once in the pool, the hologram is updated on each frame and destroyed by CleanUp.
            m_HintVisualPool.emplace_back(visual);
        }
    }
    if (visual == nullptr) return;
    m_CurrentVisual = visual;
    visual->gameObject()->SetActive(true);
    visual->SetVisual(*next);
    SetPathDirectionHintEnabled(false);

    const Engine::Vector3 position = next->Position();
    if (DynamicCameraHandler* camera = BuilderDynamicCamera()) {
        camera->SetDeadZoneEnabled(false);
        camera->SetDampingEnabled(true);
        // This zoom of 1 lasts until the timer below runs out and ZoomOutCamera sets it to 0.
        camera->SetCameraZoom(1.0f, true);
        camera->SetCameraTargetPosition(position, true);
    }
    m_ZoomOutTimer.Start(ZOOM_OUT_TIME);

    if (PuzzleHintJet* jet = m_Jet.get()) jet->InitializeJet(position);
    // The returns above come first, so a tap that shows nothing is neither counted nor announced.
    if (auto* challenge = FindTelemetryTracker<ChallengeTelemetryTracker>()) challenge->TimesHelpButtonUsed += 1;
    m_OnHelpButtonFireCallback.Invoke();
}

void PuzzleHelpButton::ZoomOutCamera() {
    if (DynamicCameraHandler* camera = BuilderDynamicCamera()) camera->SetCameraZoom(0.0f, true);
}

// The shown flag reaches only the button's visual; holograms, zoom timer and jet go on while the
// button is hidden.
void PuzzleHelpButton::UpdateHelpButton(float deltaTime, bool isButtonShown) {
    if (PuzzleHelpButtonVisual* visual = m_ButtonVisual.get()) visual->UpdateVisual(deltaTime, isButtonShown);
    for (std::size_t i = 0; i < m_HintVisualPool.size(); ++i)
        if (PuzzleHintVisual* hologram = m_HintVisualPool[i].get()) hologram->UpdateVisual(deltaTime);
    m_ZoomOutTimer.UpdateTimer(deltaTime);
    PuzzleHintVisual* current = m_CurrentVisual.get();
    if (current != nullptr && current->IsActive()) {
        if (PuzzleHintJet* jet = m_Jet.get()) jet->UpdateJetPosition(current->JetRatio());
    } else {
        // Once the latest hologram is inactive it is forgotten, and the jet is no longer moved.
        m_CurrentVisual = nullptr;
    }
}

void PuzzleHelpButton::SetPathDirectionHintEnabled(bool enabled) {
    const GridHint* hint = RacingServices::Get<GridHint>();
    if (PathDirectionHint* arrows = hint != nullptr ? hint->GetPathDirectionHint() : nullptr)
        arrows->SetIsHintEnabled(enabled);
}

// Describes the four references only; the pool, lists and timers are run-time state.
void PuzzleHelpButton::DescribeFields(Engine::FieldTable<PuzzleHelpButton>& fields) {
    fields.Field("m_ButtonVisual", &PuzzleHelpButton::m_ButtonVisual);
    fields.Field("m_HintVisualPrefab", &PuzzleHelpButton::m_HintVisualPrefab);
    fields.Field("m_HintVisualContainer", &PuzzleHelpButton::m_HintVisualContainer);
    fields.Field("m_Jet", &PuzzleHelpButton::m_Jet);
}

}  // namespace Tamsel::Racing
