/*
 * Builds the help link and the how-to-play map from a JSON document. Each listed object becomes a
 * QuestionAnswerPair, whose constructor turns missing or mistyped fields into empty ones, and
 * ShouldShowQuestionAnswerPair then rejects pairs by those empty fields and by platform. Accepted
 * pairs gather in a local map that replaces the old one in one move.
 */
#include "framework/meta/settings/HelpConfiguration.h"

#include <algorithm>

#include "framework/core/json/JsonFile.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Settings::Configurations {

namespace {

// A missing key and a value that is not a string both read as "", which the filter later treats as
// a missing text.
std::string ReadPairText(const Json::JsonObject& values, std::string_view key) {
    const Json::JsonValue* value = values.Find(key);
    const std::string* text = value != nullptr ? value->TryString() : nullptr;
    return text != nullptr ? *text : std::string();
}

}  // namespace

QuestionAnswerPair::QuestionAnswerPair(const Json::JsonObject& values)
    : Question(ReadPairText(values, Keys::Question)), Answer(ReadPairText(values, Keys::Answer)) {
    const Json::JsonValue* platforms = values.Find(Keys::Platforms);
    if (const Json::JsonArray* list = platforms != nullptr ? platforms->TryArray() : nullptr)
        for (const Json::JsonValue& platform : *list)
            if (const std::string* name = platform.TryString(); name != nullptr && !name->empty())
                Platforms.push_back(*name);
}

const std::vector<std::string_view>& HelpConfiguration::PlatformKeywords() {
    static const std::vector<std::string_view> s_platformKeywords{"GOOGLEPLAY", "ANDROID"};
    return s_platformKeywords;
}

bool HelpConfiguration::ShouldShowQuestionAnswerPair(const QuestionAnswerPair& pair) {
    if (pair.Answer.empty() || pair.Question.empty()) return false;
    // The comparison is exact, so "android" does not match "ANDROID". A pair without platforms is
    // rejected too, because any_of is false for an empty list.
    return std::ranges::any_of(pair.Platforms, [](const std::string& platform) {
        return std::ranges::find(PlatformKeywords(), platform) != PlatformKeywords().end();
    });
}

void HelpConfiguration::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    const auto& values = jsonFile.Values();
    if (values == nullptr) return;
    // The link and the questions are updated separately: a document without a link object keeps
    // the earlier link, but one without a how-to-play list still empties the question map below.
    if (const Json::JsonValue* link = values->Find(Keys::HelpAndFaqUrl))
        if (const Json::JsonObject* map = link->TryObject()) _helpAndFaqUrl.Load(*map);
    std::map<std::string, std::string, std::less<>> howToPlay;
    const Json::JsonValue* entries = values->Find(Keys::HowToPlay);
    if (const Json::JsonArray* list = entries != nullptr ? entries->TryArray() : nullptr)
        for (const Json::JsonValue& entry : *list) {
            const Json::JsonObject* object = entry.TryObject();
            if (object == nullptr) continue;
            QuestionAnswerPair pair(*object);
            if (!ShouldShowQuestionAnswerPair(pair)) continue;
            // Tested before the emplace, which would ignore a repeated question silently and whose
            // arguments are moved from. The map sorts by question, so the document's order is not
            // kept.
            if (howToPlay.contains(pair.Question)) {
                Debugging::Detamsel::LogWarningFormat(
                    "Settings", "Attempted to add the same {0} twice. Check your Help.json file for conflicts.",
                    pair.Question);
                continue;
            }
            howToPlay.emplace(std::move(pair.Question), std::move(pair.Answer));
        }
    _howToPlay = std::move(howToPlay);
}

}  // namespace Tamsel::Settings::Configurations
