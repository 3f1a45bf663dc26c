// A colour swatch of the editor's colour lists: its item id is a palette key
// ("FFFFFF"); while selected it shows its highlight and grows and moves
// forward.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class SelectableScrollDataItem : public UI::Scrollers::ScrollDataItem {
public:
    void SetSelected(bool selected);
    bool IsSelected() const { return _isSelected; }

    void OnEnable() override;
    void OnDisable() override;
    static void DescribeFields(Engine::FieldTable<SelectableScrollDataItem>& f);

    Engine::Ref<Engine::GameObject> _selectedVisuals;
    Engine::Ref<Engine::Transform> _toScaleSelected;
    Engine::Vector3 _selectedScale{1.2f, 1.2f, 1.2f};
    float _selectedZOffset = 0.0f;

private:
    Engine::Vector3 _defaultScale{1.0f, 1.0f, 1.0f};
    float _defaultZOffset = 0.0f;
    bool _isSelected = false;
};

/// Marks the entries of the editor's lists; it has no data or behaviour.
class CustomizationScrollerItem : public Engine::Behaviour {};

}  // namespace Tamsel::Racing
