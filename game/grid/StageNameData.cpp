#include "game/grid/StageNameData.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/patterns/services/CoreServices.h"

namespace Tamsel::Racing {

void StageNameData::CacheLocalizedWords() {
    if (m_LocalizedWords.size() != m_ReelKeys.size()) {
        m_LocalizedWords.assign(m_ReelKeys.size(), {});
        m_CachedLanguage.clear();
    }
    auto localization = Core::CoreServices::Get<Localization::ILocalizationService>();
    std::string language;
    if (localization)
        if (auto locale = localization->Locale()) language = locale->Language.Name;
    if (!m_CachedLanguage.empty() && m_CachedLanguage == language) return;
    m_CachedLanguage = language;
    for (std::size_t reel = 0; reel < m_ReelKeys.size(); ++reel) {
        auto& words = m_LocalizedWords[reel];
        words.clear();
        if (localization)
            for (const auto& key : m_ReelKeys[reel].Keys) words.push_back(localization->GetText(key, key));
        std::sort(words.begin(), words.end());
    }
}

std::vector<std::string> StageNameData::GetNamesForReel(int index) {
    CacheLocalizedWords();
    if (index < 0 || static_cast<std::size_t>(index) >= m_LocalizedWords.size()) return {};
    return m_LocalizedWords[static_cast<std::size_t>(index)];
}

std::optional<std::string> StageNameData::GetFullName(int reelIndex, std::string_view localizedText) {
    const std::vector<std::string> words = GetNamesForReel(reelIndex);
    if (std::find(words.begin(), words.end(), localizedText) == words.end()) return std::nullopt;
    auto localization = Core::CoreServices::Get<Localization::ILocalizationService>();
    if (!localization) return std::nullopt;
    for (const auto& key : m_ReelKeys[static_cast<std::size_t>(reelIndex)].Keys)
        if (localization->GetText(key, key).find(localizedText) != std::string::npos) return key;
    return std::nullopt;
}

const std::vector<std::string>* StageNameData::GetDataFromTheme(std::string_view theme, int slot) const {
    for (const auto& data : m_ThemeWordDatas) {
        if (data.Theme != theme) continue;
        if (slot == 0) return &data.Slot1;
        if (slot == 1) return &data.Slot2;
        return &data.Slot3;
    }
    return nullptr;
}

void StageNameData::SetConfigThemeDatas(std::vector<ThemeWordData> datas) {
    if (!datas.empty()) m_ThemeWordDatas = std::move(datas);
}

void StageNameData::ReelKeys::DescribeFields(Engine::FieldTable<ReelKeys>& f) {
    f.Field("m_ReelNb", &ReelKeys::m_ReelNb);
    f.Field("Keys", &ReelKeys::Keys);
}

void StageNameData::ThemeWordData::DescribeFields(Engine::FieldTable<ThemeWordData>& f) {
    f.Field("Theme", &ThemeWordData::Theme);
    f.Field("Slot1", &ThemeWordData::Slot1);
    f.Field("Slot2", &ThemeWordData::Slot2);
    f.Field("Slot3", &ThemeWordData::Slot3);
}

void StageNameData::DescribeFields(Engine::FieldTable<StageNameData>& f) {
    f.Field("m_ReelKeys", &StageNameData::m_ReelKeys);
}

}  // namespace Tamsel::Racing
