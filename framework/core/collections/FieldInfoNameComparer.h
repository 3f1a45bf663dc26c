// Orders field descriptions by their names under a string-comparison mode.
// Works with any description type that has a `Name` text (the engine's
// serialized-field tables among them). A missing description comes first.
#pragma once

#include <string_view>

#include "framework/core/extensions/TextComparison.h"

namespace Tamsel::Collections {

template <typename TField>
class FieldInfoNameComparer {
public:
    explicit FieldInfoNameComparer(Extensions::eStringComparison comparison) : _comparison(comparison) {}

    int Compare(const TField* x, const TField* y) const {
        if (x == y) return 0;
        if (x == nullptr) return -1;
        if (y == nullptr) return 1;
        return Extensions::TextComparison::Compare(std::string_view(x->Name), std::string_view(y->Name), _comparison);
    }
    bool operator()(const TField* x, const TField* y) const { return Compare(x, y) < 0; }

private:
    Extensions::eStringComparison _comparison;  // how names are compared
};

}  // namespace Tamsel::Collections
