// Settings shared by everything below an object: an alpha that multiplies the
// graphics' colours, whether the elements take input (interactable) and
// whether they are hit by raycasts. Groups nest: the effective alpha is the
// product of the groups' alphas up to the first group that ignores its
// parents, and an element is interactable (or blocks raycasts) only while
// every such group is. Disabled groups count for nothing.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Component;

class CanvasGroup final : public UIBehaviour {
public:
    /// The group's own alpha; a value that is not a finite number is refused
    /// (logged) and values are kept within 0..1.
    float alpha() const { return m_Alpha; }
    void setAlpha(float alpha);
    bool interactable = true;         // the elements below take input
    bool blocksRaycasts = true;       // the elements below are hit by raycasts
    bool ignoreParentGroups = false;  // the groups above do not count

    /// The effective values for a component's object (its own groups and those above).
    static float EffectiveAlpha(const Component& component);
    static bool EffectiveInteractable(const Component& component);
    static bool EffectiveBlocksRaycasts(const Component& component);

    static void DescribeFields(FieldTable<CanvasGroup>& f);

private:
    float m_Alpha = 1.0f;
};

}  // namespace Engine
