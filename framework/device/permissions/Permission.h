// One permission the permissions service offers (the camera's, the
// microphone's): an immutable id. Two permissions are the same permission
// when their ids are equal, compared ordinally.
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Platform {

class Permission {
public:
    /// A null id raises ArgumentNullException("id").
    explicit Permission(const char* id);
    explicit Permission(std::string id) : m_ID(std::move(id)) {}

    const std::string& ID() const { return m_ID; }

    friend bool operator==(const Permission& a, const Permission& b) { return a.m_ID == b.m_ID; }

private:
    std::string m_ID;
};

}  // namespace Tamsel::Platform
