// A sliding on/off switch: an indicator slides between an off anchor and an
// on anchor while the track colour blends from the inactive to the active
// colour. A value set between creation and start (a saved preference) is
// shown at start and makes the next change snap into place; every later
// change slides, a new slide killing the last and starting from the
// opposite end.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Ease.h"
#include "engine/ui/RectTransform.h"
#include "framework/meta/ui/toggles/TUIToggle.h"

namespace Engine {
class RectTransform;
}

namespace Tamsel::UI {

class TUIImage;

class TUIToggleSwitch : public TUIToggle {
public:
    /// The active style mask has the Background bit.
    bool ShouldStyleBackground() const { return HasStyleBits(ActiveStyleMask, TUIStyleMask::Background); }

    void SetStyle(const std::shared_ptr<TUIStyleResource>& style) override;

    /// For code that builds a switch: its anchors, indicator and slide duration.
    void SetParts(Engine::RectTransform* offAnchor, Engine::RectTransform* onAnchor, Engine::RectTransform* indicator,
                  float animationDuration) {
        _offPositionAnchor = offAnchor;
        _onPositionAnchor = onAnchor;
        _stateIndicator = indicator;
        _animationDuration = animationDuration;
    }
    Engine::RectTransform* StateIndicator() const { return _stateIndicator.get(); }
    Engine::Color BackgroundColorActive() const { return _backgroundColorActive; }
    Engine::Color BackgroundColorInactive() const { return _backgroundColorInactive; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<TUIToggleSwitch>& f);

protected:
    void OnValueChanged(bool value) override;

private:
    /// The world position of the anchor for the current value (zero without it).
    Engine::Vector3 TargetPosition() const;
    void PlaceInstantly();
    /// Syncs the anchors and the indicator with their loaded anchored
    /// positions before the indicator is moved by world position.
    void SettleParts() const;
    void UpdateTrackColor();
    void Slide();
    void ApplyRatio(float ratio);

    Engine::Ref<TUIImage> _background;
    Engine::Ref<TUIImage> _foreground;
    Engine::Ref<Engine::RectTransform> _offPositionAnchor;
    Engine::Ref<Engine::RectTransform> _onPositionAnchor;
    Engine::Ref<Engine::RectTransform> _stateIndicator;
    Engine::Tweening::Ease _easeType = Engine::Tweening::Ease::InQuad;
    float _animationDuration = 0.0f;
    Engine::Color _backgroundColorActive;
    Engine::Color _backgroundColorInactive;
    bool _wasOnWhenCreated = false;
    bool _isInitialized = false;
};

}  // namespace Tamsel::UI
