// Combining a base URI with relative references, one after the other.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/platform/Uri.h"

namespace Tamsel::Extensions {

class UriExtensions {
public:
    UriExtensions() = delete;

    /// A copy of the base (read again from its text) against which every
    /// reference is resolved in turn (RFC 3986); the base must be absolute.
    static Platform::Uri Combine(const Platform::Uri& self, std::span<const Platform::Uri> relativeUris);
    static Platform::Uri Combine(const Platform::Uri& self, std::initializer_list<Platform::Uri> relativeUris) {
        return Combine(self, std::span<const Platform::Uri>(relativeUris.begin(), relativeUris.size()));
    }
    /// The same with path texts, each first made a relative reference.
    static Platform::Uri Combine(const Platform::Uri& self, std::span<const std::string> relativePaths);
    static Platform::Uri Combine(const Platform::Uri& self, std::initializer_list<std::string_view> relativePaths);
};

}  // namespace Tamsel::Extensions
