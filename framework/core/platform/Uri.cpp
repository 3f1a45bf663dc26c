/*
 * Splits a URI into its parts, resolves a reference against an absolute base and writes the parts
 * back as text. An absent part differs from an empty one: "a?" has an empty query and keeps its
 * "?", while "a" has none; Resolve and ToString rely on that. The constructor refuses nothing, as
 * text that fits no other part ends up in the path; escapes are added only in FromRelativePath and
 * never decoded.
 */
#include "framework/core/platform/Uri.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/core/Exceptions.h"

namespace Tamsel::Platform {

namespace {

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsScheme(std::string_view text) {
    if (text.empty() || !IsAlpha(text.front())) return false;
    for (char c : text) {
        if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

// Characters that may stand in a URI as they are: unreserved, reserved, "%".
bool IsUriCharacter(char c) {
    if (IsAlpha(c) || IsDigit(c)) return true;
    // "%" passes, so existing escapes are not escaped again: "a%20b" stays as it is, and "a b"
    // becomes the same text.
    constexpr std::string_view allowed = "-._~:/?#[]@!$&'()*+,;=%";
    return allowed.find(c) != std::string_view::npos;
}

// RFC 3986 section 5.2.4.
std::string RemoveDotSegments(std::string_view input) {
    std::string output;
    // Whole segments move from input to output. For "/a/b/../c", "/a" and "/b" move over, "/../"
    // drops "/b" again and leaves "/c", and the result is "/a/c".
    while (!input.empty()) {
        if (input.starts_with("../")) {
            input.remove_prefix(3);
        } else if (input.starts_with("./")) {
            input.remove_prefix(2);
        } else if (input.starts_with("/./")) {
            // Two of the three characters go; the second slash stays to begin the next segment.
            input.remove_prefix(2);
        } else if (input == "/.") {
            input = "/";
        } else if (input.starts_with("/../") || input == "/..") {
            if (input == "/..") {
                input = "/";
            } else {
                input.remove_prefix(3);
            }
            const std::size_t slash = output.rfind('/');
            // With no segment left to drop the output just stays empty, so "/../a" gives "/a" and
            // never climbs above the root.
            output.erase(slash == std::string::npos ? 0 : slash);
        } else if (input == "." || input == "..") {
            input = {};
        } else {
            // The search skips a leading slash, so a segment carries its own slash and stops
            // before the next one.
            const std::size_t end = input.find('/', input.front() == '/' ? 1 : 0);
            const std::size_t length = end == std::string_view::npos ? input.size() : end;
            output.append(input.substr(0, length));
            input.remove_prefix(length);
        }
    }
    return output;
}

// RFC 3986 section 5.2.3.
std::string Merge(const Uri& base, const std::string& path) {
    // Without the added slash, the path would run into the authority: host "h" and "a" would be
    // written as "//ha".
    if (base.Authority().has_value() && base.Path().empty()) {
        return "/" + path;
    }
    const std::size_t slash = base.Path().rfind('/');
    if (slash == std::string::npos) {
        return path;
    }
    // The base's last segment is replaced: "/a/b" with "c" gives "/a/c".
    return base.Path().substr(0, slash + 1) + path;
}

}  // namespace

Uri::Uri(std::string_view text) {
    // RFC 3986 appendix B, with the scheme checked against its grammar.
    const std::size_t colon = text.find_first_of(":/?#");
    // The colon must come before any "/", "?" or "#": in "a/b:c" it belongs to the path. A prefix
    // that is no valid scheme, as in "1a:b", also stays in the path.
    if (colon != std::string_view::npos && text[colon] == ':' && IsScheme(text.substr(0, colon))) {
        m_Scheme = std::string(text.substr(0, colon));
        text.remove_prefix(colon + 1);
    }
    if (text.starts_with("//")) {
        text.remove_prefix(2);
        // The minimum turns "not found" into the end of the text. For "///x" the authority is
        // present but empty, and the path is "/x".
        const std::size_t end = std::min(text.find_first_of("/?#"), text.size());
        m_Authority = std::string(text.substr(0, end));
        text.remove_prefix(end);
    }
    const std::size_t pathEnd = std::min(text.find_first_of("?#"), text.size());
    m_Path = std::string(text.substr(0, pathEnd));
    text.remove_prefix(pathEnd);
    if (text.starts_with("?")) {
        const std::size_t end = std::min(text.find('#'), text.size());
        // The length leaves out the "?": for "?a#b" the end is 2, the query is "a", and "#b"
        // remains for the fragment.
        m_Query = std::string(text.substr(1, end - 1));
        text.remove_prefix(end);
    }
    if (text.starts_with("#")) {
        m_Fragment = std::string(text.substr(1));
    }
}

// Escapes byte by byte, so a two-byte UTF-8 character becomes two escapes. "?" and "#" are kept
// and still begin a query or fragment.
Uri Uri::FromRelativePath(std::string_view path) {
    std::string escaped;
    escaped.reserve(path.size());
    for (char c : path) {
        if (IsUriCharacter(c)) {
            escaped.push_back(c);
        } else {
            // The cast keeps bytes above 127 from being formatted as negative numbers where char
            // is signed.
            escaped.append(fmt::format("%{:02X}", static_cast<unsigned char>(c)));
        }
    }
    Uri uri(escaped);
    // A first segment with a colon, such as "a:b", parses as a scheme and is refused too.
    if (uri.IsAbsoluteUri()) {
        throw ArgumentException(fmt::format("'{}' is not a relative URI.", path));
    }
    return uri;
}

Uri Uri::Resolve(const Uri& base, const Uri& reference) {
    if (!base.IsAbsoluteUri()) {
        throw ArgumentException(fmt::format("The base '{}' is not an absolute URI.", base.ToString()));
    }
    // RFC 3986 section 5.2.2, strict.
    Uri target;
    // A reference with a scheme takes nothing from the base, even when both schemes are equal.
    if (reference.m_Scheme) {
        target.m_Scheme = reference.m_Scheme;
        target.m_Authority = reference.m_Authority;
        target.m_Path = RemoveDotSegments(reference.m_Path);
        target.m_Query = reference.m_Query;
    } else {
        if (reference.m_Authority) {
            target.m_Authority = reference.m_Authority;
            target.m_Path = RemoveDotSegments(reference.m_Path);
            target.m_Query = reference.m_Query;
        } else {
            if (reference.m_Path.empty()) {
                target.m_Path = base.m_Path;
                // "?x" replaces the base's query, while "#f" or an empty reference keeps it; a
                // bare "?" sets an empty query.
                target.m_Query = reference.m_Query ? reference.m_Query : base.m_Query;
            } else {
                // "../c" against "/a/b/d" merges to "/a/b/../c" and ends as "/a/c".
                target.m_Path = reference.m_Path.front() == '/' ? RemoveDotSegments(reference.m_Path)
                                                                : RemoveDotSegments(Merge(base, reference.m_Path));
                target.m_Query = reference.m_Query;
            }
            target.m_Authority = base.m_Authority;
        }
        target.m_Scheme = base.m_Scheme;
    }
    // The base's fragment is never carried over.
    target.m_Fragment = reference.m_Fragment;
    return target;
}

std::string Uri::ToString() const {
    // RFC 3986 section 5.3.
    std::string text;
    if (m_Scheme) {
        text.append(*m_Scheme).push_back(':');
    }
    if (m_Authority) {
        text.append("//").append(*m_Authority);
    }
    text.append(m_Path);
    if (m_Query) {
        text.append("?").append(*m_Query);
    }
    if (m_Fragment) {
        text.append("#").append(*m_Fragment);
    }
    return text;
}

}  // namespace Tamsel::Platform
