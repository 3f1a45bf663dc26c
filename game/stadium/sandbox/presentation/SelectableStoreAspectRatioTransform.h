// Lays objects out for the screen's shape when the component wakes: each
// transformer covers a range of aspect ratios (from its minimum, included,
// to its maximum, left out, as width by height) and, when the GUI camera's
// aspect lies in it, sets the local scale and position of its roots. Aspects
// are compared as whole thousandths; later matching transformers win.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace KOVA::Utilities {

class SelectableStoreAspectRatioTransform : public Engine::Behaviour {
public:
    static constexpr int ASPECT_PRECISION = 1000;

    /// What a transformer does to its roots.
    struct sTransformable {
        std::vector<Engine::Ref<Engine::Transform>> m_Roots;
        bool m_Rescale = false;
        Engine::Vector3 m_Scale{1.0f, 1.0f, 1.0f};
        bool m_Reposition = false;
        Engine::Vector3 m_Position{0.0f, 0.0f, 0.0f};

        static void DescribeFields(Engine::FieldTable<sTransformable>& fields);
    };

    /// A range of aspect ratios, each as width and height (4 by 3).
    struct sTransformer {
        Engine::Vector2 m_AspectMin;
        Engine::Vector2 m_AspectMax;
        std::vector<sTransformable> m_Transformables;

        static void DescribeFields(Engine::FieldTable<sTransformer>& fields);
    };

    void Awake() override;
    // m_RescaleOnUpdate follows the aspect in the editor only: there is no
    // editor here, so nothing is done per frame.

    /// Applies the transformers whose range holds the GUI camera's aspect;
    /// nothing without transformers or a GUI camera.
    void Rescale();

    std::vector<sTransformer>& Transformers() { return m_Transformers; }
    void SetRescaleOnAwake(bool value) { m_RescaleOnAwake = value; }
    /// The aspect of the last rescale, in thousandths.
    int PreviousAspectRatio() const { return m_PreviousAspectRatio; }

    static void DescribeFields(Engine::FieldTable<SelectableStoreAspectRatioTransform>& fields);

private:
    bool m_RescaleOnAwake = true;
    bool m_RescaleOnUpdate = true;  // in the editor only
    std::vector<sTransformer> m_Transformers;
    int m_PreviousAspectRatio = 0;
};

}  // namespace KOVA::Utilities
