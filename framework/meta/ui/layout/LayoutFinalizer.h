// Freezes a computed layout: once its object's layout completes (through the
// object's CanvasElementEvents), it switches off the aspect-ratio fitters,
// content-size fitters, layout elements and layout groups its mask names, on
// its own object (`_includeSelf`) and on its children, inactive ones too
// (`_includeChildren`). The canvas-scaler bit has no effect.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/ui/UIBehaviour.h"

namespace Tamsel::UI {

class CanvasElementEvents;

enum class LayoutComponentMask : int {
    AspectRatioFitter = 1,
    CanvasScalar = 2,
    ContentSizeFitter = 4,
    LayoutElement = 8,
    LayoutGroup = 16,
    Default = 2147483647,
};

class LayoutFinalizer : public Engine::UIBehaviour {
public:
    /// Switches the behaviours of type T on `root` (when `includeSelf`) and
    /// below it (when `includeChildren`, inactive ones too) on or off.
    template <typename T>
    static void SetBehavioursEnabled(Engine::GameObject* root, bool isEnabled, bool includeChildren, bool includeSelf) {
        if (root == nullptr) return;
        std::vector<T*> found;
        if (includeChildren) {
            found = root->GetComponentsInChildren<T>(true);
        } else {
            root->GetComponents(found);
        }
        for (T* behaviour : found) {
            if (!includeSelf && behaviour->gameObject() == root) continue;
            behaviour->setEnabled(isEnabled);
        }
    }

    /// Whether the mask names the kind of component.
    bool Masks(LayoutComponentMask kind) const { return (_componentsMask & static_cast<int>(kind)) != 0; }
    void SetIncludeChildren(bool value) { _includeChildren = value; }
    void SetIncludeSelf(bool value) { _includeSelf = value; }
    void SetComponentsMask(int mask) { _componentsMask = mask; }

    /// Freezes the layout now.
    void FinalizeLayout();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(Engine::FieldTable<LayoutFinalizer>& f);

private:
    int _componentsMask = static_cast<int>(LayoutComponentMask::Default);
    bool _includeChildren = false;
    bool _includeSelf = true;
    Engine::Ref<CanvasElementEvents> _events;
};

}  // namespace Tamsel::UI
