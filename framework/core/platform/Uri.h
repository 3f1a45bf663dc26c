// A URI reference split into its five components (scheme, authority, path,
// query, fragment), and reference resolution against a base URI by the
// standard algorithm of RFC 3986 (section 5.2, strict form). Components are
// kept as written; nothing is decoded or case-normalised.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Platform {

class Uri {
public:
    /// The empty relative reference.
    Uri() = default;
    /// Splits any URI reference, absolute or relative.
    explicit Uri(std::string_view text);

    /// A relative reference made from a path text: characters that may not
    /// stand in a URI (spaces, non-ASCII bytes, ...) are percent-encoded. A
    /// text that begins with a scheme is not relative (ArgumentException).
    static Uri FromRelativePath(std::string_view path);

    /// The target of `reference` resolved against `base`, which must be
    /// absolute (ArgumentException otherwise).
    static Uri Resolve(const Uri& base, const Uri& reference);

    bool IsAbsoluteUri() const noexcept { return m_Scheme.has_value(); }
    const std::optional<std::string>& Scheme() const noexcept { return m_Scheme; }
    const std::optional<std::string>& Authority() const noexcept { return m_Authority; }
    const std::string& Path() const noexcept { return m_Path; }
    const std::optional<std::string>& Query() const noexcept { return m_Query; }
    const std::optional<std::string>& Fragment() const noexcept { return m_Fragment; }

    /// The reference written out again from its components.
    std::string ToString() const;

    friend bool operator==(const Uri&, const Uri&) = default;

private:
    std::optional<std::string> m_Scheme;
    std::optional<std::string> m_Authority;
    std::string m_Path;
    std::optional<std::string> m_Query;
    std::optional<std::string> m_Fragment;
};

}  // namespace Tamsel::Platform
