// Scales a transform (its own unless another is set) while its button is
// held: the down scale on press (or the initial scale times a factor), the
// initial scale back on release, selection or deselection.
#pragma once

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/meta/ui/buttons/TUIButtonEffect.h"

namespace Tamsel::UI {

class ScaleButtonEffect : public TUIButtonEffect {
public:
    Engine::Ref<Engine::Transform> TransformToAffect;

    void Awake() override;

    Engine::Vector3 DownScale() const { return _downScale; }
    /// Before it is created: scale by the factor instead of to the down scale.
    void SetScaleByFactor(bool use, float factor) {
        _useScaleByFactor = use;
        _scaleByFactor = factor;
    }
    Engine::Vector3 InitialScale() const { return _initialScale; }

    static void DescribeFields(Engine::FieldTable<ScaleButtonEffect>& f);

protected:
    void OnButtonPressed(Interfaces::ITUIButton* button) override;
    void OnButtonReleased(Interfaces::ITUIButton* button) override;
    void OnButtonSelected(Interfaces::ITUIButton* button) override;
    void OnButtonDeselected(Interfaces::ITUIButton* button) override;

private:
    void SetScale(Engine::Vector3 scale);

    Engine::Vector3 _downScale{1.0f, 1.0f, 1.0f};
    bool _useScaleByFactor = false;
    float _scaleByFactor = 1.0f;
    Engine::Vector3 _initialScale;
};

}  // namespace Tamsel::UI
