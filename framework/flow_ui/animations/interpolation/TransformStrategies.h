// How an interpolation reads and writes the placement of an object: its UI
// rectangle's anchored position with its local angles, its local position
// and angles, or its world position and angles. Each strategy is a small
// value over one transform.
#pragma once

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace Tamsel::Animations::Interpolation {

class ITransformStrategy {
public:
    virtual ~ITransformStrategy() = default;
    virtual Engine::Vector3 GetPosition() const = 0;
    virtual Engine::Vector3 GetEuler() const = 0;
    virtual void SetPosition(Engine::Vector3 position) = 0;
    virtual void SetEuler(Engine::Vector3 euler) = 0;
};

/// The anchored 3D position of the object's rectangle and its local angles
/// (an object without a rectangle is placed by its local position).
class AnchoredTransformStrategy final : public ITransformStrategy {
public:
    explicit AnchoredTransformStrategy(Engine::Transform* transform) : _tranform(transform) {}
    Engine::Vector3 GetPosition() const override {
        if (const auto* rect = Rect()) return rect->anchoredPosition3D();
        return _tranform->localPosition();
    }
    Engine::Vector3 GetEuler() const override { return _tranform->localEulerAngles(); }
    void SetPosition(Engine::Vector3 position) override {
        if (auto* rect = Rect())
            rect->setAnchoredPosition3D(position);
        else
            _tranform->setLocalPosition(position);
    }
    void SetEuler(Engine::Vector3 euler) override { _tranform->setLocalEulerAngles(euler); }

private:
    Engine::RectTransform* Rect() const { return _tranform->gameObject()->GetComponent<Engine::RectTransform>(); }
    Engine::Transform* _tranform;  // the transform placed
};

class LocalTransformStrategy final : public ITransformStrategy {
public:
    explicit LocalTransformStrategy(Engine::Transform* transform) : _tranform(transform) {}
    Engine::Vector3 GetPosition() const override { return _tranform->localPosition(); }
    Engine::Vector3 GetEuler() const override { return _tranform->localEulerAngles(); }
    void SetPosition(Engine::Vector3 position) override { _tranform->setLocalPosition(position); }
    void SetEuler(Engine::Vector3 euler) override { _tranform->setLocalEulerAngles(euler); }

private:
    Engine::Transform* _tranform;  // the transform placed
};

class WorldTransformStrategy final : public ITransformStrategy {
public:
    explicit WorldTransformStrategy(Engine::Transform* transform) : _tranform(transform) {}
    Engine::Vector3 GetPosition() const override { return _tranform->position(); }
    Engine::Vector3 GetEuler() const override { return _tranform->eulerAngles(); }
    void SetPosition(Engine::Vector3 position) override { _tranform->setPosition(position); }
    void SetEuler(Engine::Vector3 euler) override { _tranform->setEulerAngles(euler); }

private:
    Engine::Transform* _tranform;  // the transform placed
};

}  // namespace Tamsel::Animations::Interpolation
