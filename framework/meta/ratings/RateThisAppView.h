// The older full-screen rating screen: without its stars, the message moved
// to its place; voice-overs are paused while it is open and resumed when it
// closes (only when they were on when it opened).
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/views/View.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::UI {
class TUIButton;
}

namespace Tamsel::Meta {

class RateThisAppView : public Flow::View {
public:
    void Awake() override;
    void OpenView(const Flow::ParameterDictionary& parameters) override;
    void CloseView(const Flow::ParameterDictionary& parameters) override;

    Engine::GameObject* StarsContainer() const { return _starsContainer.get(); }
    Engine::GameObject* Message() const { return _message.get(); }
    UI::TUIButton* RemindLater() const { return _remindLater.get(); }

    static void DescribeFields(Engine::FieldTable<RateThisAppView>& f);

private:
    Engine::Ref<Engine::GameObject> _starsContainer;
    Engine::Ref<Engine::GameObject> _message;
    Engine::Vector3 _newPosition;
    Engine::Ref<UI::TUIButton> _remindLater;
    bool _voiceoversEnableOnPause = false;
};

}  // namespace Tamsel::Meta
