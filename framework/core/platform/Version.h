// A version number of two to four components: major.minor[.build[.revision]].
// Absent components are held as -1; a revision is present only when a build
// is. The number of components is part of the value and of its text.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Platform {

class Version {
public:
    /// 0.0.
    Version() = default;
    /// Components must not be negative (ArgumentOutOfRangeException naming
    /// "major", "minor", "build" or "revision").
    Version(int major, int minor);
    Version(int major, int minor, int build);
    Version(int major, int minor, int build, int revision);

    int Major() const noexcept { return m_Major; }
    int Minor() const noexcept { return m_Minor; }
    /// -1 when absent.
    int Build() const noexcept { return m_Build; }
    /// -1 when absent.
    int Revision() const noexcept { return m_Revision; }
    /// Two, three or four.
    int ComponentCount() const noexcept { return m_Build < 0 ? 2 : (m_Revision < 0 ? 3 : 4); }

    /// "1.2", "1.2.3" or "1.2.3.4".
    std::string ToString() const;
    /// Reads two to four dot-separated decimal components; none when the text is not a version.
    static std::optional<Version> TryParse(std::string_view text);

    friend bool operator==(const Version&, const Version&) = default;
    /// Component by component, an absent component before a present one.
    friend std::strong_ordering operator<=>(const Version&, const Version&) = default;

private:
    int m_Major = 0;
    int m_Minor = 0;
    int m_Build = -1;
    int m_Revision = -1;
};

}  // namespace Tamsel::Platform
