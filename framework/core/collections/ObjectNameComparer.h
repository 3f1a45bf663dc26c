// Orders engine objects by name under a string-comparison mode. A missing or
// destroyed object comes before every existing one. Objects that may be
// destroyed are compared through their handles (Engine::Ref), which read null
// once the object is gone.
#pragma once

#include "engine/Object.h"
#include "framework/core/extensions/TextComparison.h"

namespace Tamsel::Collections {

class ObjectNameComparer {
public:
    explicit ObjectNameComparer(Extensions::eStringComparison comparison) : _comparison(comparison) {}

    int Compare(const Engine::Object* x, const Engine::Object* y) const;
    template <typename T>
    int Compare(const Engine::Ref<T>& x, const Engine::Ref<T>& y) const {
        return Compare(static_cast<const Engine::Object*>(x.get()), static_cast<const Engine::Object*>(y.get()));
    }
    bool operator()(const Engine::Object* x, const Engine::Object* y) const { return Compare(x, y) < 0; }
    template <typename T>
    bool operator()(const Engine::Ref<T>& x, const Engine::Ref<T>& y) const {
        return Compare(x, y) < 0;
    }

private:
    Extensions::eStringComparison _comparison;  // how names are compared
};

}  // namespace Tamsel::Collections
