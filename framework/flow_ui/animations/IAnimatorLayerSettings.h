// Settings that are applied to one layer of an animator.
#pragma once

namespace Engine {
class Animator;
}

namespace Tamsel::Animations {

class IAnimatorLayerSettings {
public:
    virtual ~IAnimatorLayerSettings() = default;
    virtual int Index() const = 0;
    virtual float Weight() const = 0;
    virtual void Apply(Engine::Animator* animator) const = 0;
};

}  // namespace Tamsel::Animations
