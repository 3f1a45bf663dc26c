/*
 * Turns an enumeration member's name into a ramp coordinate and writes it into a colour's green
 * channel. Names and values are parallel lists copied at construction, and both the coordinate and
 * the writing depend on one linear, case-sensitive name search.
 */
#include "game/framework/rendering/ColourRampingWrapper.h"

#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/framework/logging/TRDetamsel.h"

namespace Tamsel::Racing::ColourRamping {

namespace {
constexpr std::string_view kColourRampingLogTag = "ColourRamping";
}  // namespace

ColourRampingWrapper::ColourRampingWrapper(const RampEnumType& enumType)
    : m_EnumType(enumType.id), m_EnumTypeName(enumType.fullName), m_Names(enumType.names), m_Values(enumType.values) {
    // Uneven lists only clear the valid flag; the wrapper still answers, which is why GetValue
    // checks the index against the value list too.
    if (m_Names.size() != m_Values.size()) {
        TRDetamsel::LogError(kColourRampingLogTag,
                             m_EnumTypeName + " enum name and value lists are not the same length!");
        m_Valid = false;
    }
    COLOR_RAMP_CENTRE_OFFSET = m_Names.empty() ? 0.0f : (1.0f / static_cast<float>(m_Names.size())) * 0.5f;
}

int ColourRampingWrapper::IndexOf(std::string_view enumName) const {
    // Ordinal: a ramp name means the same on every device.
    for (std::size_t i = 0; i < m_Names.size(); ++i)
        if (m_Names[i] == enumName) return static_cast<int>(i);
    return -1;
}

float ColourRampingWrapper::GetValue(std::string_view enumName) const {
    const int index = IndexOf(enumName);
    if (index < 0 || static_cast<std::size_t>(index) >= m_Values.size()) return COLOR_RAMP_CENTRE_OFFSET;
    const float n = static_cast<float>(m_Names.size());
    // A found name means n is at least 1. With 8 names, value 2 gives x = 0.0625 + 0.25 = 0.3125,
    // so 0.6875; value 7 gives 0.0625, the same as a missing name. Values outside the bands are
    // clamped: -1 gives 1, 8 gives 0.
    const float x = 0.5f / n + static_cast<float>(m_Values[static_cast<std::size_t>(index)]) / n;
    if (x < 0.0f) return 1.0f;
    return 1.0f - std::min(x, 1.0f);
}

void ColourRampingWrapper::SetMultiRampColor(std::string_view enumName, Engine::Color& colour) const {
    if (IndexOf(enumName) < 0) {
        TRDetamsel::LogWarning(kColourRampingLogTag,
                               m_EnumTypeName + " does not have defined entry for " + std::string(enumName));
        colour.g = COLOR_RAMP_CENTRE_OFFSET;
        return;
    }
    colour.g = GetValue(enumName);
}

void ColourRampingWrapper::SetMultiRampColor(std::string_view enumName, Sprites::TamselSprite& sprite) {
    // The whole tint is read first, so red, blue and alpha go back unchanged.
    spriteColor = sprite.Color();
    SetMultiRampColor(enumName, spriteColor);
    sprite.SetColor(spriteColor);
}

}  // namespace Tamsel::Racing::ColourRamping
