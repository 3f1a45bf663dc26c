// The built-in resource path a scriptable singleton is loaded from. An empty
// path is refused with a logged error; one leading "/" is dropped.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Attributes {

class ResourcePathAttribute {
public:
    explicit ResourcePathAttribute(std::string_view path);

    /// The path; unset after an empty path.
    const std::optional<std::string>& Path() const { return m_Path; }
    void SetPath(std::string_view path);

private:
    std::optional<std::string> m_Path;
};

}  // namespace Tamsel::Attributes
