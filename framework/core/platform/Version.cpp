/*
 * Builds version numbers, writes them as dotted text and reads them back. The constructors pass
 * each given component through one check, so a negative value is found only as the default -1 of
 * an absent component, which ComponentCount goes by. ToString keeps that count, so "1.2" and
 * "1.2.0" stay different values when written and read again.
 */
#include "framework/core/platform/Version.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

#include "framework/core/Exceptions.h"

namespace Tamsel::Platform {

namespace {

// Used inside the member initialisers, so a bad component throws before a Version exists.
int Checked(int value, const char* name) {
    if (value < 0) {
        throw ArgumentOutOfRangeException(name);
    }
    return value;
}

}  // namespace

Version::Version(int major, int minor) : m_Major(Checked(major, "major")), m_Minor(Checked(minor, "minor")) {}

Version::Version(int major, int minor, int build)
    : m_Major(Checked(major, "major")), m_Minor(Checked(minor, "minor")), m_Build(Checked(build, "build")) {}

Version::Version(int major, int minor, int build, int revision)
    : m_Major(Checked(major, "major")),
      m_Minor(Checked(minor, "minor")),
      m_Build(Checked(build, "build")),
      m_Revision(Checked(revision, "revision")) {}

std::string Version::ToString() const {
    switch (ComponentCount()) {
        case 2:
            return fmt::format("{}.{}", m_Major, m_Minor);
        case 3:
            return fmt::format("{}.{}.{}", m_Major, m_Minor, m_Build);
        default:
            return fmt::format("{}.{}.{}.{}", m_Major, m_Minor, m_Build, m_Revision);
    }
}

std::optional<Version> Version::TryParse(std::string_view text) {
    std::vector<int> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t dot = text.find('.', from);
        // After the last dot the part runs to the end of the text, so "1.2." yields an empty third
        // part, refused below.
        const std::string_view part = text.substr(from, dot == std::string_view::npos ? text.npos : dot - from);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first non-digit, so the end check refuses "1.2b"; a number too
        // large for int comes back as an error.
        if (part.empty() || error != std::errc{} || end != part.data() + part.size() || value < 0) {
            return std::nullopt;
        }
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        from = dot + 1;
    }
    switch (parts.size()) {
        case 2:
            return Version(parts[0], parts[1]);
        case 3:
            return Version(parts[0], parts[1], parts[2]);
        case 4:
            return Version(parts[0], parts[1], parts[2], parts[3]);
        default:
            return std::nullopt;
    }
}

}  // namespace Tamsel::Platform
