// The base of the canvas UI's components: a behaviour that also hears when
// its rectangle changes size and when its children change. The canvas update
// (or a size set through the rectangle's own setters) tells every enabled UI
// behaviour on an object whose rectangle changed.
#pragma once

#include "engine/Behaviour.h"

namespace Engine {

class RectTransform;

class UIBehaviour : public Behaviour {
public:
    /// Enabled on an object active in the hierarchy.
    virtual bool IsActive() const { return isActiveAndEnabled(); }
    /// The object's rectangle changed size (its parent's did, or its own
    /// anchors, size or pivot).
    virtual void OnRectTransformDimensionsChange() {}
    /// Children were added, removed, or switched on or off (seen at the
    /// canvas update).
    virtual void OnTransformChildrenChanged() {}

    /// The rectangle on this object, or null.
    RectTransform* rectTransform() const;
};

}  // namespace Engine
