// Fades a set of graphics in and out together: their alpha moves to
// `_maxAlpha` or `_minAlpha` by an ease over a duration, keeping their
// colours, and (with `_toggleRaycastTarget`) they take touches again once
// faded in and stop taking them once faded out. A fade started while
// another runs starts from the current alpha and replaces it. A fader
// without graphics reads an alpha of 0 and changes nothing.
#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Ease.h"

namespace Engine {
class Graphic;
}

namespace Tamsel::UI {

class GraphicFader : public Engine::Behaviour {
public:
    void FadeIn();
    void FadeOut();
    void CrossFadeAlpha(float targetAlpha, float duration, Engine::Tweening::Ease easeType,
                        std::function<void()> onComplete);

    /// The first target's alpha, 0 without targets.
    float GetAlpha() const;
    /// Sets every target's alpha, keeping its red, green and blue.
    void SetAlpha(float alpha);
    void SetTargetGraphicRaycastsEnabled(bool isEnabled);

    std::vector<Engine::Ref<Engine::Graphic>>& TargetGraphics() { return _targetGraphics; }

    void Start() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<GraphicFader>& f);

private:
    std::vector<Engine::Ref<Engine::Graphic>> _targetGraphics;
    Engine::Tweening::Ease _easeInType = Engine::Tweening::Ease::InQuad;
    Engine::Tweening::Ease _easeOutType = Engine::Tweening::Ease::OutQuad;
    bool _isVisibleOnAwake = true;
    bool _toggleRaycastTarget = true;
    float _easeInDuration = 0.25f;
    float _easeOutDuration = 0.25f;
    float _maxAlpha = 1.0f;
    float _minAlpha = 0.0f;
};

}  // namespace Tamsel::UI
