/*
 * Joins element texts, writing the comma before each element but the first, so a null keeps its
 * place: 1, null, 2 gives "1,,2".
 */
#include "framework/core/json/ArrayListExtensions.h"

#include "framework/core/json/NumberText.h"

namespace Tamsel::Extensions {

std::string ArrayListExtensions::ToCommaSeparatedString(const Json::JsonArray& self) {
    std::string text;
    for (std::size_t i = 0; i < self.size(); ++i) {
        if (i > 0) {
            text.push_back(',');
        }
        text += ValueConversion::ToText(self[i], NumberCulture::Invariant());
    }
    return text;
}

}  // namespace Tamsel::Extensions
