// The puzzle editor's panel of the tutorial's four voice-over keys (intro,
// hand hint, car demo, outro). Saving it hides it and gives the keys to the
// tutorial piece, when there is one; cancelling only hides it.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/grid/components/PuzzleDataComponent.h"

namespace Engine {
class Button;
class InputField;
}  // namespace Engine

namespace Tamsel::Racing::LevelEditor {

class TutorialVOsPanel : public Engine::Behaviour {
public:
    /// Fills the fields from the tutorial piece's keys and binds the buttons.
    void Initialize();
    void CleanUp();
    Grids::Component::TutorialVOs GetCurrentTutorialVOs() const;
    void OnSaveButtonClicked();
    void OnCancelButtonClicked();
    void Show();
    void Hide();

    static void DescribeFields(Engine::FieldTable<TutorialVOsPanel>& f);

private:
    Engine::Ref<Engine::InputField> m_IntroVOField;
    Engine::Ref<Engine::InputField> m_HandHintVOField;
    Engine::Ref<Engine::InputField> m_CarDemoVOField;
    Engine::Ref<Engine::InputField> m_OutroVOField;
    Engine::Ref<Engine::Button> m_SaveButton;
    Engine::Ref<Engine::Button> m_CancelButton;
    bool m_Bound = false;
};

}  // namespace Tamsel::Racing::LevelEditor
