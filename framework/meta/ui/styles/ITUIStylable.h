// Anything that takes a style: a styled view hands its style resource to
// every stylable component below it, which picks its colours from it.
#pragma once

#include <memory>

namespace Tamsel::UI {

class TUIStyleResource;

class ITUIStylable {
public:
    virtual ~ITUIStylable() = default;
    /// Takes the style's colours; an empty style changes nothing.
    virtual void SetStyle(const std::shared_ptr<TUIStyleResource>& style) = 0;
};

/// The same for a style type of its own.
template <typename T>
class ITUIStylableT {
public:
    virtual ~ITUIStylableT() = default;
    virtual void SetStyle(const std::shared_ptr<T>& style) = 0;
};

}  // namespace Tamsel::UI
