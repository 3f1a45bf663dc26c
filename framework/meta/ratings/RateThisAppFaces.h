// The faces template's component: the happy and the neutral face buttons,
// and the app's focus while the popup shows (leaving the app closes the
// popup when the player comes back).
#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class RectTransform;
}

namespace Tamsel::UI {
class TUIButton;
namespace Interfaces {
class ITUIButton;
}
}  // namespace Tamsel::UI

namespace Tamsel::Meta {

class RateThisAppFaces : public Engine::Behaviour {
public:
    using FaceCallback = std::function<void(UI::Interfaces::ITUIButton*)>;

    Engine::RectTransform* FacesRectTransform() const { return _rectTransform.get(); }
    UI::TUIButton* HappyFaceButton() const { return _happyFaceButton.get(); }
    UI::TUIButton* NeutralFaceButton() const { return _neutralFaceButton.get(); }

    void SetOnHappyFaceTapped(FaceCallback callback);
    void SetOnNeutralFaceTapped(FaceCallback callback);
    void SetOnFocusLost(std::function<void()> callback) { _onFocusLost = std::move(callback); }
    void SetOnFocusGained(std::function<void()> callback) { _onFocusGained = std::move(callback); }

    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<RateThisAppFaces>& f);

private:
    void OnHappyReleased(UI::Interfaces::ITUIButton* button);
    void OnNeutralReleased(UI::Interfaces::ITUIButton* button);

    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<UI::TUIButton> _happyFaceButton;
    Engine::Ref<UI::TUIButton> _neutralFaceButton;
    FaceCallback _onHappyFaceTapped;
    FaceCallback _onNeutralFaceTapped;
    std::function<void()> _onFocusLost;
    std::function<void()> _onFocusGained;
    bool _lostApplicationFocus = false;
};

}  // namespace Tamsel::Meta
