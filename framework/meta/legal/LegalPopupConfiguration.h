// The terms-and-privacy popup's remote-configurable document, "LegalPopup":
// whether the popup may show, its texts, its close button, the rating-board
// logo (a JSON record held as a text under "ESRB"), the legal links, the
// parental gates before the popup and before its links, the choice between
// the legacy and the current popup, and the update notice ("NoticeDate",
// "UpdateMessageKey"). A value of the wrong kind keeps its default.
//
// Only a document that came through the configuration system (the built-in
// one or a signature-checked server copy, both adopted by Reload) may switch
// a parental gate off; one read any other way keeps every gate on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "framework/content/localization/LocalizedUrl.h"
#include "framework/core/platform/DateTime.h"

namespace Tamsel::Legal {

/// The rating board's logo in the popup.
struct ExternalLogo {
    bool Show = true;
    bool CanTap = true;
    std::string Url;
    bool UseAgeGate = true;

    /// The record as indented JSON (its field names as keys).
    std::string ToJson() const;
    /// The record of a JSON text; none when it is no JSON object. Missing or
    /// mistyped fields keep the values of `defaults`.
    static std::optional<ExternalLogo> FromJson(std::string_view json, const ExternalLogo& defaults);
};

class LegalPopupConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view KEY = "LegalPopup";
    static constexpr std::string_view LogTag = "LegalPopupConfiguration";

#define TAMSEL_LEGAL_LINK_TAG(X) X(Undefined, 0) X(PrivacyPolicy, 1) X(Eula, 2)
    ENGINE_NESTED_ENUM(LinkTag, int, TAMSEL_LEGAL_LINK_TAG)

    struct Keys {
        static constexpr std::string_view Enabled = "Enabled";
        static constexpr std::string_view TitleKey = "TitleKey";
        static constexpr std::string_view MessageKey = "MessageKey";
        static constexpr std::string_view ModernMessageKey = "ModernMessageKey";
        static constexpr std::string_view ShowCloseButton = "ShowCloseButton";
        static constexpr std::string_view Esrb = "ESRB";
        static constexpr std::string_view Links = "Links";
        static constexpr std::string_view UseAgeGate = "UseAgeGate";
        static constexpr std::string_view LinksUseAgeGate = "LinksUseAgeGate";
        static constexpr std::string_view UseNewPopup = "UseNewPopup";
        static constexpr std::string_view Update = "Update";
        static constexpr std::string_view NoticeDate = "NoticeDate";
        static constexpr std::string_view UpdateMessageKey = "UpdateMessageKey";
        static constexpr std::string_view LinkText = "Text";
        static constexpr std::string_view LinkUseAgeGate = "UseAgeGate";
        static constexpr std::string_view LinkTagKey = "LinkTag";
        static constexpr std::string_view LinkUrl = "URL";
    };
    struct Defaults {
        static constexpr bool Enabled = false;
        static constexpr std::string_view ModernMessageKey = "LEGAL_POPUP_FIRST_MESSAGE";
        static constexpr bool ShowCloseButton = false;
        static constexpr bool UseAgeGate = true;
        static constexpr bool LinksUseAgeGate = true;
        static constexpr bool UseNewPopup = false;
    };

    /// One legal link.
    struct PopupItem {
        std::string TextKey;
        bool UseAgeGate = true;
        LinkTag Tag = LinkTag::Undefined;
        Localization::LocalizedUrl UrlMap;
    };

    std::string_view Key() const override { return KEY; }
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override;
    void Reload(const std::shared_ptr<Json::JsonFile>& jsonFile) override;
    bool DidUpdateFromServer() const { return true; }

    /// The notice date: "NoticeDate" read in the invariant form; without one,
    /// this time yesterday; a text that reads as no date gives the earliest date.
    Platform::DateTime UpdateNoticeDate() const;
    /// "UpdateMessageKey" of "Update", when it is a text.
    std::optional<std::string> GetUpdateMessageKey() const;
    /// "Update-" and the "NoticeDate" text as configured; "" without one.
    std::string GetCurrentUpdateSaveKey() const;
    /// The "NoticeDate" text, when there is one.
    std::optional<std::string> NoticeDateText() const;

    /// A date and time in an invariant form: "yyyy-MM-dd" or "yyyy/MM/dd" or
    /// "MM/dd/yyyy", each optionally followed by " HH:mm[:ss]" (or "T").
    static std::optional<Platform::DateTime> ParseInvariantDate(std::string_view text);
    /// "MM/dd/yyyy HH:mm:ss".
    static std::string FormatInvariantDate(const Platform::DateTime& date);

    bool Enabled = Defaults::Enabled;
    std::string TitleKey;
    std::string MessageKey;
    std::string ModernMessageKey{Defaults::ModernMessageKey};
    bool ShowCloseButton = Defaults::ShowCloseButton;
    ExternalLogo EsrbLogo;
    std::vector<PopupItem> Links;
    bool UseAgeGate = Defaults::UseAgeGate;
    bool LinksUseAgeGate = Defaults::LinksUseAgeGate;
    bool UseNewPopup = Defaults::UseNewPopup;
    std::optional<std::string> UpdateNoticeDateText;
    std::optional<std::string> UpdateMessageKey;

    /// The app's setting of the rating board's page (the logo's default
    /// address); the shipped asset leaves it empty.
    std::string _defaultLogoUrl;

    static void DescribeFields(Engine::FieldTable<LegalPopupConfiguration>& f);

private:
    bool m_TrustedDocument = false;  // set while the configuration system adopts a document
};

}  // namespace Tamsel::Legal
