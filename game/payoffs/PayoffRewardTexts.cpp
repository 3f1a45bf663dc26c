/*
 * Turns a reward into a name and a label and writes them to the banner. Texts picks the wording
 * from the reward's runtime type, asking IsDecoration which label a track piece gets, and Apply
 * passes the result to whichever text components exist. Nothing is kept between calls.
 */
#include "game/payoffs/PayoffRewardTexts.h"

#include "engine/content/Content.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "framework/flow_ui/text/LocalizedTextUtility.h"
#include "game/builder/GridTrayMappingDataAsset.h"
#include "game/framework/definitions/RewardDefinition.h"
#include "game/framework/definitions/TrackDefinition.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/text/UnsupportedLanguagesSwapper.h"
#include "game/framework/text/VehiclesUtility.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Text, "NEW_PROP", "NEW_TRACK_PIECE");

using UI::Components::Text::LocalizedTextUtility;

// If the mapping asset cannot be loaded the answer is false, so the piece is labelled as a track
// piece.
bool PayoffRewardTexts::IsDecoration(std::string_view itemID) {
    const auto mapping = Engine::Content::LoadAsset<GridTrayMappingDataAsset>(GridTrayMappingDataAsset::RESOURCE_PATH);
    return mapping && mapping->GetTrayTypeFromItemID(itemID) == GridTray::eGridTrayType::DECORATIONS;
}

// A reward that is neither a car nor a track piece gives two empty strings.
std::pair<std::string, std::string> PayoffRewardTexts::Texts(const RewardDefinition& reward) {
    if (const auto* car = dynamic_cast<const VehicleDefinition*>(&reward)) {
        std::string skin;
        // The call also fills skin, so it has to finish before skin is moved into the result. A
        // car with no localised name gets an empty name.
        std::string name =
            VehiclesUtility::GetLocalizedVehicleName(static_cast<int>(car->VehicleID()), skin).value_or(std::string());
        return {std::move(name), std::move(skin)};
    }
    const auto* track = dynamic_cast<const TrackDefinition*>(&reward);
    if (track == nullptr) return {};
    const std::string key = track->LocalizedNameKey();
    // The key doubles as the fallback text, so a piece without a translation shows its key instead
    // of a blank.
    std::string name = LocalizedTextUtility::GetLocalizedText(key, key);
    std::string label = IsDecoration(track->ID())
                            ? LocalizedTextUtility::GetLocalizedText(NEW_PROP_KEY, NEW_PROP_DEFAULT)
                            : LocalizedTextUtility::GetLocalizedText(NEW_TRACK_PIECE_KEY, NEW_TRACK_PIECE_DEFAULT);
    return {std::move(name), std::move(label)};
}

void PayoffRewardTexts::Apply(const RewardDefinition& reward, UI::Components::Text::BoundedText* nameText,
                              UnsupportedLanguagesSwapper* labelText) {
    auto [name, label] = Texts(reward);
    // Empty texts are written too, which clears whatever an earlier reward left on the banner.
    if (nameText != nullptr) nameText->UpdateText(name);
    // Upper-casing happens after localisation and only here, so direct callers of Texts get the
    // label in its original case.
    if (labelText != nullptr) labelText->UpdateText(LocalizedTextUtility::ToUpperForDisplay(label));
}

}  // namespace Tamsel::Racing
