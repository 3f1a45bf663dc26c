// Resolution scaling of world-space UI: ScaleToAspectRatio corrects an
// element's scale once by the difference between a reference aspect and the
// GUI camera's.
#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Vector2.h"

namespace Engine {
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::UI::Components {

class ScaleToAspectRatio : public Engine::Behaviour {
public:
    /// Once: every scale axis s becomes s − s × (reference aspect − GUI camera aspect).
    void Awake() override;
    void SetDefaultResolution(Engine::Vector2 value) { _defaultResolution = value; }

    static void DescribeFields(Engine::FieldTable<ScaleToAspectRatio>& f);

private:
    Engine::Vector2 _defaultResolution{1024.0f, 768.0f};  // reference width and height
};

}  // namespace Tamsel::UI::Components
