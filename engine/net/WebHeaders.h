// HTTP header fields by name, looked up ignoring case (ASCII), as requests
// send them and answers bring them.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// Orders header names ignoring ASCII case.
struct HeaderNameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

/// Header names to values; a name that came more than once holds its values
/// joined by ", ".
using WebHeaders = std::map<std::string, std::string, HeaderNameLess>;

/// True when the name is an HTTP token (letters, digits and !#$%&'*+-.^_`|~).
bool IsValidHeaderName(std::string_view name);
/// True when the value holds no CR, LF or NUL (nothing that could start
/// another header line).
bool IsValidHeaderValue(std::string_view value);

}  // namespace Engine
