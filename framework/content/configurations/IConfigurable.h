// A component that takes a configuration object from its owner (a settings
// view, a network flow service).
#pragma once

#include <memory>

namespace Tamsel::Configurations {

template <typename T>
class IConfigurable {
public:
    virtual ~IConfigurable() = default;
    virtual void SetConfiguration(std::shared_ptr<T> configuration) = 0;
};

}  // namespace Tamsel::Configurations
