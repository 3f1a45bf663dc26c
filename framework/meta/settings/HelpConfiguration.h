// The "Help" document: the help-and-FAQ link per locale and the how-to-play
// questions and answers (localization keys). An entry is kept only when it
// has both texts and names this platform ("GOOGLEPLAY" or "ANDROID") among
// its "Platforms"; a question given twice keeps its first answer.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "framework/content/localization/LocalizedUrl.h"

namespace Tamsel::Settings::Configurations {

struct QuestionAnswerPair {
    struct Keys {
        static constexpr std::string_view Question = "Question";
        static constexpr std::string_view Answer = "Answer";
        static constexpr std::string_view Platforms = "Platforms";
    };

    QuestionAnswerPair() = default;
    explicit QuestionAnswerPair(const Json::JsonObject& values);

    std::string Question;
    std::string Answer;
    std::vector<std::string> Platforms;
};

class HelpConfiguration final : public Tamsel::Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view KEY = "Help";
    struct Keys {
        static constexpr std::string_view HelpAndFaqUrl = "HelpAndFaqUrl";
        static constexpr std::string_view HowToPlay = "HowToPlay";
    };
    /// The platforms whose entries this app shows.
    static const std::vector<std::string_view>& PlatformKeywords();

    std::string_view Key() const override { return KEY; }
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override;

    /// The link for the current locale, else its "DEFAULT" entry, else "".
    std::string HelpAndFaqUrl() const { return _helpAndFaqUrl.Url(); }
    const std::map<std::string, std::string, std::less<>>& HowToPlay() const { return _howToPlay; }
    void SetHowToPlay(std::map<std::string, std::string, std::less<>> howToPlay) { _howToPlay = std::move(howToPlay); }

    static bool ShouldShowQuestionAnswerPair(const QuestionAnswerPair& pair);

    static void DescribeFields(Engine::FieldTable<HelpConfiguration>& f) { (void)f; }

private:
    Localization::LocalizedUrl _helpAndFaqUrl;
    std::map<std::string, std::string, std::less<>> _howToPlay;  // question to answer
};

}  // namespace Tamsel::Settings::Configurations
