// The free-play builder's undo button: it shows how many actions the
// builder's undo history holds, one lit slot per action, and undoes the
// newest when pressed. It pulses once the first time a single move displaced
// several placed pieces.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/effects/PulsingSpriteUIButtonEffects.h"
#include "game/framework/ui/EliteUIButton.h"

namespace Tamsel::Racing {

namespace BuilderMode::UndoRedo {
class UndoRedoManager;
}

/// The button's look: enabled exactly while there is something to undo,
/// slot i lit exactly while i is below the count.
class UndoButtonVisual : public EliteUIButton {
public:
    std::vector<Engine::Ref<Engine::GameObject>> m_SlotSceneNodes;  // one per undo slot, in order

    void SetUndoCount(int undoCount);

    static void DescribeFields(Engine::FieldTable<UndoButtonVisual>& f);
};

class UndoButton : public Engine::Behaviour {
public:
    Engine::Ref<UndoButtonVisual> m_UndoButtonVisual;
    Engine::Ref<PulsingSpriteUIButtonEffects> m_PulsingEffects;

    /// Takes the scene's undo history, wires the press and shows its count (0 without one).
    void Initialize();
    void CleanUp();
    /// One pulse of the call to action.
    void PlayCallToAction();

    static void DescribeFields(Engine::FieldTable<UndoButton>& f);

private:
    void OnUndoButtonFired();
    void OnUndoManagerUpdate();

    BuilderMode::UndoRedo::UndoRedoManager* m_UnRedoManager = nullptr;
};

}  // namespace Tamsel::Racing
