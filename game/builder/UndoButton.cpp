/*
 * Connects the button's look, the undo history and the pulse effect through events. A press calls
 * Undo on the manager, and the manager's update event then brings the new count back to the slots,
 * so the press handler never changes the look itself. Initialize makes these subscriptions and
 * CleanUp takes them back.
 */
#include "game/builder/UndoButton.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/grid/UndoRedoManager.h"

namespace Tamsel::Racing {

// With three slots and a count of 2, slots 0 and 1 are active and slot 2 is not. A count above the
// number of slots lights them all, and 0 disables the button and darkens every slot.
void UndoButtonVisual::SetUndoCount(int undoCount) {
    SetEnabled(undoCount > 0);
    for (int i = 0; i < static_cast<int>(m_SlotSceneNodes.size()); ++i)
        if (Engine::GameObject* slot = m_SlotSceneNodes[static_cast<std::size_t>(i)].get())
            slot->SetActive(i < undoCount);
}

void UndoButtonVisual::DescribeFields(Engine::FieldTable<UndoButtonVisual>& f) {
    f.Field("m_SlotSceneNodes", &UndoButtonVisual::m_SlotSceneNodes);
}

void UndoButton::Initialize() {
    m_UnRedoManager = RacingServices::Get<UndoRedoManager>();
    if (UndoButtonVisual* visual = m_UndoButtonVisual.get()) {
        // Removing first keeps a single subscription when Initialize runs again, so one press does
        // not undo twice.
        visual->ButtonFiredResponse.Remove({this, &UndoButton::OnUndoButtonFired});
        visual->ButtonFiredResponse.Add({this, &UndoButton::OnUndoButtonFired});
    }
    if (m_UnRedoManager != nullptr) {
        m_UnRedoManager->OnUndoRedoUpdate().Add({this, &UndoButton::OnUndoManagerUpdate});
        m_UnRedoManager->OnUndoButtonCallToAction().Add({this, &UndoButton::PlayCallToAction});
    }
    if (UndoButtonVisual* visual = m_UndoButtonVisual.get()) visual->SetUndoCount(0);
}

// The stored manager is a raw pointer that may outlive its object. It is therefore only compared
// with the service found now, and the calls go through the one just looked up.
void UndoButton::CleanUp() {
    if (UndoButtonVisual* visual = m_UndoButtonVisual.get())
        visual->ButtonFiredResponse.Remove({this, &UndoButton::OnUndoButtonFired});
    if (PulsingSpriteUIButtonEffects* effects = m_PulsingEffects.get()) effects->StopIdleHint();
    // The history is a service of the same scene: it is gone already when the scene's services were cleaned first.
    if (auto* manager = RacingServices::Get<UndoRedoManager>(); manager != nullptr && manager == m_UnRedoManager) {
        manager->OnUndoRedoUpdate().Remove({this, &UndoButton::OnUndoManagerUpdate});
        manager->OnUndoButtonCallToAction().Remove({this, &UndoButton::PlayCallToAction});
    }
    m_UnRedoManager = nullptr;
}

void UndoButton::PlayCallToAction() {
    if (PulsingSpriteUIButtonEffects* effects = m_PulsingEffects.get()) {
        // Repeating is turned off before the start so that the hint ends by itself.
        effects->SetRepeating(false);
        effects->StartIdleHint();
    }
}

void UndoButton::OnUndoButtonFired() {
    if (m_UnRedoManager != nullptr) m_UnRedoManager->Undo();
}

void UndoButton::OnUndoManagerUpdate() {
    if (m_UnRedoManager != nullptr)
        if (UndoButtonVisual* visual = m_UndoButtonVisual.get()) visual->SetUndoCount(m_UnRedoManager->UndoCount());
}

void UndoButton::DescribeFields(Engine::FieldTable<UndoButton>& f) {
    f.Field("m_UndoButtonVisual", &UndoButton::m_UndoButtonVisual);
    f.Field("m_PulsingEffects", &UndoButton::m_PulsingEffects);
}

}  // namespace Tamsel::Racing
