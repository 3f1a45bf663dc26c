// One bar of the score screen's track: its score as a number, and the red
// wheels earned there. The scene holds one template bar (score 0); the
// score sequence copies it for the others.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class GameObject;
}
namespace Tamsel::UI::Components::Text {
class BoundedText;
}

namespace Tamsel::Racing {

class ScoreBar : public Engine::Behaviour {
public:
    // --- Set with the scene
    Engine::Ref<UI::Components::Text::BoundedText> m_Text;
    Engine::Ref<UI::Components::Text::BoundedText> m_WheelCountText;
    Engine::Ref<Engine::GameObject> m_WheelPanel;

    void Initialize();
    void SetText(int score);
    /// Shows "x" and the number of red wheels earned by this bar.
    void SetWheelText(int wheels);
    void SetWheelPanelActive(bool active);
    /// The integer the bar's text shows; 0 when the text is no integer.
    int Score() const;

    static void DescribeFields(Engine::FieldTable<ScoreBar>& f);

private:
    std::string m_Shown;  // the text last given, before the bounded text has fitted it
};

}  // namespace Tamsel::Racing
