/*
 * Builds one URI from a base and a list of references by folding them from left to right, each
 * result serving as the base for the next.
 */
#include "framework/core/extensions/UriExtensions.h"

namespace Tamsel::Extensions {

using Platform::Uri;

Uri UriExtensions::Combine(const Uri& self, std::span<const Uri> relativeUris) {
    Uri result(self.ToString());
    for (const Uri& relative : relativeUris) {
        result = Uri::Resolve(result, relative);
    }
    return result;
}

Uri UriExtensions::Combine(const Uri& self, std::span<const std::string> relativePaths) {
    Uri result(self.ToString());
    for (const std::string& path : relativePaths) {
        // Order and trailing slashes matter: under RFC 3986, "b" against the path /a/ gives /a/b,
        // and "c" against that gives /a/c.
        result = Uri::Resolve(result, Uri::FromRelativePath(path));
    }
    return result;
}

Uri UriExtensions::Combine(const Uri& self, std::initializer_list<std::string_view> relativePaths) {
    Uri result(self.ToString());
    for (std::string_view path : relativePaths) {
        result = Uri::Resolve(result, Uri::FromRelativePath(path));
    }
    return result;
}

}  // namespace Tamsel::Extensions
