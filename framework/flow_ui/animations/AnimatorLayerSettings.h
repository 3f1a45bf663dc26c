// The weight of one animator layer, set on an animator when applied.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/animations/IAnimatorLayerSettings.h"

namespace Tamsel::Animations {

class AnimatorLayerSettings final : public IAnimatorLayerSettings {
public:
    AnimatorLayerSettings() = default;
    AnimatorLayerSettings(int index, float weight) : _index(index), _weight(weight) {}

    int Index() const override { return _index; }
    float Weight() const override { return _weight; }
    /// Sets the weight of layer `Index` to `Weight`; ArgumentNullException ("animator") when missing.
    void Apply(Engine::Animator* animator) const override;

    static void DescribeFields(Engine::FieldTable<AnimatorLayerSettings>& f);

private:
    int _index = 0;        // the layer
    float _weight = 0.0f;  // its weight, from 0 to 1
};

}  // namespace Tamsel::Animations
