/*
 * Fades a list of graphics together by tweening one alpha value. FadeIn and FadeOut choose the
 * target, duration and ease, and CrossFadeAlpha runs the tween, writing each step through
 * SetAlpha. The tween is tagged with this object, so a new fade replaces the running one and
 * OnDestroy can stop it.
 */
#include "framework/meta/ui/graphics/GraphicFader.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Graphic.h"
#include "framework/meta/ui/TUIEaseText.h"

namespace Tamsel::UI {

namespace Tw = Engine::Tweening;

// Raycasts are switched on only when the fade completes, so until then the graphics keep the
// raycast setting they had.
void GraphicFader::FadeIn() {
    CrossFadeAlpha(_maxAlpha, _easeInDuration, _easeInType, [this] {
        if (_toggleRaycastTarget) SetTargetGraphicRaycastsEnabled(true);
    });
}

void GraphicFader::FadeOut() {
    CrossFadeAlpha(_minAlpha, _easeOutDuration, _easeOutType, [this] {
        if (_toggleRaycastTarget) SetTargetGraphicRaycastsEnabled(false);
    });
}

void GraphicFader::CrossFadeAlpha(float targetAlpha, float duration, Tw::Ease easeType,
                                  std::function<void()> onComplete) {
    // Read once, so a fade that interrupts another carries on from the alpha reached: stopped at
    // 0.4 on the way to 1, a fade to 0 starts at 0.4.
    const float start = GetAlpha();
    // Cast to Object so that this tag and the one in OnDestroy are the same pointer type and
    // address.
    const auto* id = static_cast<const Engine::Object*>(this);
    Tw::Tweens::Kill(id);
    auto tween = Tw::Tweens::To<float>([start] { return start; }, [this](float alpha) { SetAlpha(alpha); }, targetAlpha,
                                       duration);
    tween.SetEase(easeType).SetTarget(id);
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

// The first graphic still alive speaks for all. With alphas 0.2 and 0.8 a fade starts at 0.2, and
// the second graphic jumps there on the first write. With none alive the result is 0.
float GraphicFader::GetAlpha() const {
    for (const auto& target : _targetGraphics)
        if (const Engine::Graphic* graphic = target.get()) return graphic->color().a;
    return 0.0f;
}

void GraphicFader::SetAlpha(float alpha) {
    for (const auto& target : _targetGraphics)
        if (Engine::Graphic* graphic = target.get()) {
            // Changes alpha alone, so each graphic keeps its own red, green and blue.
            Engine::Color color = graphic->color();
            color.a = alpha;
            graphic->setColor(color);
        }
}

void GraphicFader::SetTargetGraphicRaycastsEnabled(bool isEnabled) {
    for (const auto& target : _targetGraphics)
        if (Engine::Graphic* graphic = target.get()) graphic->raycastTarget = isEnabled;
}

// Applies the hidden state at once, without a tween. When visible from the start, the graphics
// keep the alpha and raycast settings they came with.
void GraphicFader::Start() {
    if (_isVisibleOnAwake) return;
    SetAlpha(_minAlpha);
    if (_toggleRaycastTarget) SetTargetGraphicRaycastsEnabled(false);
}

// The tween's callbacks hold this object's raw pointer, so a tween left running would call into a
// destroyed fader.
void GraphicFader::OnDestroy() { Tw::Tweens::Kill(static_cast<const Engine::Object*>(this)); }

void GraphicFader::DescribeFields(Engine::FieldTable<GraphicFader>& f) {
    f.Field("_targetGraphics", &GraphicFader::_targetGraphics);
    // The ease types go through text converters, so the data holds them as text rather than as
    // enum numbers.
    f.Text("_easeInType", &GraphicFader::_easeInType, &EaseToText, &EaseFromText);
    f.Text("_easeOutType", &GraphicFader::_easeOutType, &EaseToText, &EaseFromText);
    f.Field("_isVisibleOnAwake", &GraphicFader::_isVisibleOnAwake);
    f.Field("_toggleRaycastTarget", &GraphicFader::_toggleRaycastTarget);
    f.Field("_easeInDuration", &GraphicFader::_easeInDuration);
    f.Field("_easeOutDuration", &GraphicFader::_easeOutDuration);
    f.Field("_maxAlpha", &GraphicFader::_maxAlpha);
    f.Field("_minAlpha", &GraphicFader::_minAlpha);
}

}  // namespace Tamsel::UI
