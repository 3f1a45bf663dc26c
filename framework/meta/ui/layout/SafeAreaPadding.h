// Keeps a rectangle inside the display's safe area (clear of notches and
// rounded corners): when created, its anchors become the safe area as a
// fraction of the screen. Without a display nothing changes.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class RectTransform;
}

namespace Tamsel::UI {

class SafeAreaPadding : public Engine::Behaviour {
public:
    /// Anchors the rectangle to the display's safe area; a null rectangle, no
    /// display or a screen without pixels changes nothing.
    static void ApplySafeArea(Engine::RectTransform* rectTransform);

    void Awake() override;

    static void DescribeFields(Engine::FieldTable<SafeAreaPadding>& f);

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
};

}  // namespace Tamsel::UI
