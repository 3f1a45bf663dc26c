// Fits scene objects to the screen's aspect ratio: each transformer covers a
// range of aspects (width : height, from `_aspectMin` up to but not
// including `_aspectMax`, or every aspect, or from the minimum or the maximum
// on) and, when the GUI camera's aspect is in its range, switches its
// activators' objects on or off and moves its transformables' scale,
// position and rotation to where the aspect stands between the two ends.
//
// Aspects are compared as integers: width ÷ height × 1000, rounded down. An
// aspect with no height, a negative side or no finite value counts as the
// smallest integer, and the ratio is always a finite number from 0 to 1.
#pragma once

#include <climits>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/types/MinMax.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::UI {

class AspectRatioTransform : public Engine::Behaviour {
public:
    static constexpr float AspectPrecision = 1000.0f;

#define TAMSEL_ASPECT_CLAMP_MODE(X) X(AllAspects, 0) X(ClampToRange, 1) X(ClampToMinOnly, 2) X(ClampToMaxOnly, 3)
    ENGINE_NESTED_ENUM(ClampMode, int, TAMSEL_ASPECT_CLAMP_MODE)

    struct Activator {
        std::vector<Engine::Ref<Engine::GameObject>> _roots;
        bool _isActive = true;

        void Apply() const;
        static void DescribeFields(Engine::FieldTable<Activator>& f);
    };

    struct Transformable {
        std::vector<Engine::Ref<Engine::Transform>> _roots;
        bool _scale = false;
        Types::MinMaxFloat _scaleRange{1.0f, 1.0f};
        bool _splitAxes = false;
        Engine::Vector3 _scaleMin{1.0f, 1.0f, 1.0f};
        Engine::Vector3 _scaleMax{1.0f, 1.0f, 1.0f};
        bool _reposition = false;
        Engine::Vector3 _localPositionMin{0.0f, 0.0f, 0.0f};
        Engine::Vector3 _localPositionMax{0.0f, 0.0f, 0.0f};
        bool _rotate = false;
        Engine::Vector3 _localRotationMin{0.0f, 0.0f, 0.0f};
        Engine::Vector3 _localRotationMax{0.0f, 0.0f, 0.0f};

        void Apply(float ratio) const;
        static void DescribeFields(Engine::FieldTable<Transformable>& f);
    };

    struct Transformer {
        Engine::Vector2 _aspectMin{4.0f, 3.0f};
        Engine::Vector2 _aspectMax{16.0f, 9.0f};
        ClampMode _clampMode = ClampMode::ClampToRange;
        std::vector<Activator> _activators;
        std::vector<Transformable> _transformables;

        Transformer() = default;
        Transformer(Engine::Vector2 aspectMin, Engine::Vector2 aspectMax)
            : _aspectMin(aspectMin), _aspectMax(aspectMax) {}

        /// Where `current` stands between the two ends, 0..1 (0 when they are equal).
        float Ratio(int current) const;
        /// Whether the transformer covers the aspect value.
        bool AppliesTo(int current) const;
        /// Applies when the aspect value is covered; answers whether it did.
        bool Apply(int current) const;
        void ApplyTransformables(float ratio) const;
        static void DescribeFields(Engine::FieldTable<Transformer>& f);
    };

    /// The aspect value of width : height (× 1000, rounded down).
    static int AspectValue(float width, float height);
    static int AspectValue(Engine::Vector2 aspect) { return AspectValue(aspect.x, aspect.y); }
    /// The aspect value of a width ÷ height ratio.
    static int AspectValue(float ratio);

    std::vector<Transformer>& Transformers() { return _transformers; }
    int PreviousAspectRatio() const { return _previousAspectRatio; }

    /// Applies every transformer with the GUI camera's aspect.
    void Rescale();
    /// Applies every transformer with the given aspect value.
    void Rescale(int current);

    void Awake() override;

    static void DescribeFields(Engine::FieldTable<AspectRatioTransform>& f);

private:
    bool _rescaleOnAwake = true;
    std::vector<Transformer> _transformers;
    int _previousAspectRatio = 0;
};

}  // namespace Tamsel::UI
