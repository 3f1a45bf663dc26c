// The filter types a configuration document may name in its "Filters": a
// fixed table of the five by their short class names. Any other name makes
// nothing; the document cannot make the app build any other type.
#pragma once

#include <memory>
#include <string_view>

namespace Tamsel::Configurations::Filtering {

class IFilter;

class FilterRegistry {
public:
    FilterRegistry() = delete;
    /// A new filter of the named type; null for any other name.
    static std::shared_ptr<IFilter> Create(std::string_view typeName);
};

}  // namespace Tamsel::Configurations::Filtering
