// One enumeration registered as a colour ramp: its member names and values
// in value order, one band of the ramp texture per member. A member of value
// v gets the middle of band v of n equal bands laid out downward from 1; the
// coordinate goes into the green channel of a colour (a sprite's vertex
// colour), which the ramp shaders read.
#pragma once

#include <cxxabi.h>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/math/Color.h"

namespace Tamsel::Sprites {
class TamselSprite;
}  // namespace Tamsel::Sprites

namespace Tamsel::Racing::ColourRamping {

/// What the ramps know of a type: whether it is an enumeration, its full
/// name, and its members in value order.
struct RampEnumType {
    std::type_index id = std::type_index(typeid(void));
    std::string fullName;
    bool isEnum = false;
    std::vector<std::string> names;
    std::vector<int> values;

    /// The description of T (an enumeration with a name table, or any other type).
    template <typename T>
    static RampEnumType Of() {
        RampEnumType type;
        type.id = std::type_index(typeid(T));
        type.fullName = FullNameOf(typeid(T));
        if constexpr (Engine::NamedEnum<T>) {
            type.isEnum = true;
            std::vector<Engine::EnumEntry<T>> entries(Engine::EnumEntries<T>().begin(), Engine::EnumEntries<T>().end());
            std::stable_sort(entries.begin(), entries.end(),
                             [](const auto& a, const auto& b) { return a.Value < b.Value; });
            for (const auto& entry : entries) {
                type.names.emplace_back(entry.Name);
                type.values.push_back(static_cast<int>(entry.Value));
            }
        }
        return type;
    }

    /// The C++ name of a type ("Tamsel::Racing::GameEnums::eTerrainTypes").
    static std::string FullNameOf(const std::type_info& info) {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                                    std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(info.name());
    }
};

class ColourRampingWrapper {
public:
    explicit ColourRampingWrapper(const RampEnumType& enumType);

    /// False when the names and values did not pair up (an error was logged).
    bool IsValid() const { return m_Valid; }
    const std::string& EnumTypeName() const { return m_EnumTypeName; }
    const std::vector<std::string>& Names() const { return m_Names; }

    /// The member's ramp coordinate: 1 - (0.5 + v) / n; a name the
    /// enumeration lacks gets half a band, 0.5 / n. Names compare ordinally.
    float GetValue(std::string_view enumName) const;
    /// Writes the coordinate into the colour's green channel (a missing name
    /// is warned about and gets half a band); red, blue and alpha stay.
    void SetMultiRampColor(std::string_view enumName, Engine::Color& colour) const;
    /// The same on a sprite's tint.
    void SetMultiRampColor(std::string_view enumName, Sprites::TamselSprite& sprite);

    /// Half a band: (1 / number of names) x 0.5.
    float COLOR_RAMP_CENTRE_OFFSET = 0.0f;

private:
    /// The index of a name, or -1.
    int IndexOf(std::string_view enumName) const;

    std::type_index m_EnumType;
    std::string m_EnumTypeName;
    std::vector<std::string> m_Names;
    std::vector<int> m_Values;
    bool m_Valid = true;
    Engine::Color spriteColor;  // scratch while writing a sprite's tint
};

}  // namespace Tamsel::Racing::ColourRamping
