// The interfaces of the layout system. A layout element reports the sizes it
// wants along each axis (minimum, preferred, flexible; a negative value
// leaves that size to other elements on the object) after its input step;
// a layout controller then sets rectangles along each axis: a layout group
// its children's, a self controller (a fitter) its own. Each axis runs in
// two steps, input then placement, the horizontal axis first, so that the
// vertical sizes can depend on the widths.
#pragma once

namespace Engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    /// The input steps: compute the sizes of one axis (the children's are ready).
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    /// Among an object's elements the highest priority answers.
    virtual int layoutPriority() const = 0;
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    /// The placement steps of one axis.
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// A controller that places its object's children.
class ILayoutGroup : public virtual ILayoutController {};

/// A controller that sizes its own object; it runs before the groups.
class ILayoutSelfController : public virtual ILayoutController {};

/// An element that can leave its object out of its parent's layout.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace Engine
