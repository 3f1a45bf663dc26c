// Escaping of text as URI data (RFC 3986): every byte of the text's UTF-8
// form other than letters, digits and "-", ".", "_", "~" becomes "%" and two
// upper-case hexadecimal digits. Every name and value of a query goes
// through it, so no value can add a parameter or end the query.
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Configurations {

class UriData {
public:
    UriData() = delete;
    static std::string Escape(std::string_view text);
};

}  // namespace Tamsel::Configurations
