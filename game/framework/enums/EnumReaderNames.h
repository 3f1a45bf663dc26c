// Hands an enumeration's engine name table (EnumNames.h) to the framework's
// typed readers, which look names up through Tamsel::EnumNames. One line per
// enumeration, at global scope after its definition:
//
//     RACING_ENUM_READER_NAMES(Tamsel::Racing::GameEnums::ePlayerID)
#pragma once

#include <span>
#include <vector>

#include <utility>  // std::in_range, used by the name tables

#include "engine/content/EnumNames.h"
#include "framework/core/json/EnumTraits.h"

namespace Tamsel::Racing::Detail {

/// The engine table copied once into the readers' form.
template <Engine::NamedEnum E>
std::span<const Tamsel::EnumName<E>> ReaderNamesOf() noexcept {
    static const std::vector<Tamsel::EnumName<E>> s_Names = [] {
        std::vector<Tamsel::EnumName<E>> names;
        for (const auto& entry : Engine::EnumEntries<E>()) names.push_back({entry.Name, entry.Value});
        return names;
    }();
    return s_Names;
}

}  // namespace Tamsel::Racing::Detail

#define RACING_ENUM_READER_NAMES(EnumType)                                  \
    template <>                                                             \
    struct Tamsel::EnumNames<EnumType> {                                    \
        static std::span<const Tamsel::EnumName<EnumType>> Get() noexcept { \
            return ::Tamsel::Racing::Detail::ReaderNamesOf<EnumType>();     \
        }                                                                   \
    };
