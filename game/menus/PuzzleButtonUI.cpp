/*
 * Runs a countdown text on a button and manages the material that its fill and hint share.
 * Initialize decides once whether the countdown shows, and Update then rewrites the text each
 * frame until DisableTimer clears the flag, which a new day triggers through the time service's
 * event. OnDestroy undoes the material swap and the subscription.
 */
#include "game/menus/PuzzleButtonUI.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextMesh.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/time/ValidatedTimeService.h"
#include "game/menus/DailyCarTimeManager.h"

namespace Tamsel::Racing {

void PuzzleButtonUI::DescribeFields(Engine::FieldTable<PuzzleButtonUI>& f) {
    f.Field("m_FillRenderer", &PuzzleButtonUI::m_FillRenderer);
    f.Field("m_HintFillRenderer", &PuzzleButtonUI::m_HintFillRenderer);
    f.Field("m_TimeRemainingText", &PuzzleButtonUI::m_TimeRemainingText);
}

void PuzzleButtonUI::Initialize() {
    const auto* ftux = RacingServices::Get<IFtuxProgress>();
    // Without a progress service the countdown counts as not needed and is hidden.
    m_ShowTimer = ftux != nullptr && !ftux->IsFtuxCompleted();
    if (Engine::Renderer* fill = m_FillRenderer.get(); fill != nullptr && !m_HasFillCopy) {
        if (auto* duplicator = RacingServices::Get<MaterialDuplicator>()) {
            duplicator->DuplicateRendererMaterials(fill);
            m_HasFillCopy = true;
        }
        // This has to follow the duplication, so that the hint takes the fill's copy and a change
        // to that material shows on both.
        if (Engine::Renderer* hint = m_HintFillRenderer.get()) hint->setSharedMaterial(fill->sharedMaterial());
    }
    if (!m_ShowTimer) {
        DisableTimer();
        return;
    }
    m_TimeService = RacingServices::Get<ValidatedTimeService>();
    if (m_TimeService != nullptr) {
        m_TimeService->OnNewDayRefreshed().Add({this, &PuzzleButtonUI::NewDay});
        m_TimeService->SetIsAutoUpdating(true);
    }
}

void PuzzleButtonUI::Update() {
    if (m_ShowTimer) UpdateTimer();
}

void PuzzleButtonUI::UpdateTimer() {
    Engine::TextMesh* text = m_TimeRemainingText.get();
    // The service is looked up afresh each time, so a service that has gone away just leaves the
    // last text standing.
    const auto* service = RacingServices::Get<ValidatedTimeService>();
    if (text == nullptr || service == nullptr) return;
    text->setText(DailyCarTimeManager::FormatTimeSpan(service->GetTimeLeftUntilNewDay()));
}

void PuzzleButtonUI::DisableTimer() {
    m_ShowTimer = false;
    if (Engine::TextMesh* text = m_TimeRemainingText.get()) text->gameObject()->SetActive(false);
}

void PuzzleButtonUI::OnDestroy() {
    if (m_HasFillCopy) {
        if (auto* duplicator = RacingServices::Get<MaterialDuplicator>()) {
            // The fill is reverted first, because the hint then takes whatever material the fill
            // holds.
            duplicator->RevertRenderer(m_FillRenderer.get());
            if (Engine::Renderer* fill = m_FillRenderer.get(); fill != nullptr)
                if (Engine::Renderer* hint = m_HintFillRenderer.get()) hint->setSharedMaterial(fill->sharedMaterial());
        }
        m_HasFillCopy = false;
    }
    // The stored pointer is compared before it is used: if the service has been replaced or
    // removed, it may no longer point to a live object.
    if (m_TimeService != nullptr && RacingServices::Get<ValidatedTimeService>() == m_TimeService)
        m_TimeService->OnNewDayRefreshed().Remove({this, &PuzzleButtonUI::NewDay});
    m_TimeService = nullptr;
}

}  // namespace Tamsel::Racing
