// What both payoff scenes write about a reward on their banner: the name
// (a car's base name or a track piece's name) and the label (the car's skin,
// or "New Prop" / "New Track Piece"), upper-cased.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Tamsel::UI::Components::Text {
class BoundedText;
}

namespace Tamsel::Racing {

class RewardDefinition;
class UnsupportedLanguagesSwapper;

class PayoffRewardTexts {
public:
    static constexpr std::string_view NEW_PROP_KEY = "NEW_PROP";
    static constexpr std::string_view NEW_PROP_DEFAULT = "New Prop";
    static constexpr std::string_view NEW_TRACK_PIECE_KEY = "NEW_TRACK_PIECE";
    static constexpr std::string_view NEW_TRACK_PIECE_DEFAULT = "New Track Piece";

    /// The (name, label) of a reward; the label not yet upper-cased.
    static std::pair<std::string, std::string> Texts(const RewardDefinition& reward);
    /// Writes the name and the upper-cased label (either text may be null).
    static void Apply(const RewardDefinition& reward, UI::Components::Text::BoundedText* nameText,
                      UnsupportedLanguagesSwapper* labelText);
    /// Whether the item belongs to the decorations tray of the default mapping.
    static bool IsDecoration(std::string_view itemID);
};

}  // namespace Tamsel::Racing
