/*
 * Decodes an answer of the configuration server and splits it into country, region, listed keys
 * and payloads. Read decodes the body once and keeps the decoded object, in which PayloadFor later
 * looks members up by key. PayloadDocument needs no answer: it turns one payload text, fresh or
 * cached, into a document.
 */
#include "framework/content/configurations/DataServerAnswer.h"

#include "framework/core/json/TamselJson.h"

namespace Tamsel::Configurations {

namespace {

// Null stands for each way the text can be absent: no table, no such member, or a member that is
// no string.
const std::string* DataServerAnswerText(const Tamsel::Json::JsonObject* table, std::string_view key) {
    const Tamsel::Json::JsonValue* value = table ? table->Find(key) : nullptr;
    return value ? value->TryString() : nullptr;
}

}  // namespace

std::optional<DataServerAnswer> DataServerAnswer::Read(std::string_view body) {
    const Tamsel::Json::JsonValue decoded = Tamsel::Json::TamselJson::JSONDecode(body);
    const Tamsel::Json::JsonObject* object = decoded.TryObject();
    // LastDecodeSuccessful speaks of the latest decode, so it must be asked before anything else
    // is decoded.
    if (!Tamsel::Json::TamselJson::LastDecodeSuccessful() || object == nullptr) return std::nullopt;
    DataServerAnswer answer;
    answer.m_Answer = decoded.AsObject();
    const Tamsel::Json::JsonValue* location = object->Find("IPLocationInfo");
    // The plain country code counts only when the location info is missing or no object; an info
    // table without a country leaves the code empty.
    if (const Tamsel::Json::JsonObject* info = location ? location->TryObject() : nullptr) {
        if (const std::string* text = DataServerAnswerText(info, "country_iso_code")) answer.m_CountryCode = *text;
        if (const std::string* text = DataServerAnswerText(info, "subdivision_1_name")) answer.m_RegionCode = *text;
    } else if (const std::string* text = DataServerAnswerText(object, "ClientCountryCode")) {
        answer.m_CountryCode = *text;
    }
    const Tamsel::Json::JsonValue* query = object->Find("query");
    const Tamsel::Json::JsonObject* queryTable = query ? query->TryObject() : nullptr;
    const Tamsel::Json::JsonValue* listed = queryTable ? queryTable->Find("s") : nullptr;
    // Entries that are no strings are skipped and repeated keys stay: ["a", 3, "b", "a"] gives a,
    // b, a.
    if (const Tamsel::Json::JsonArray* keys = listed ? listed->TryArray() : nullptr)
        for (const Tamsel::Json::JsonValue& entry : *keys)
            if (const std::string* key = entry.TryString()) answer.m_ListedKeys.push_back(*key);
    return answer;
}

DataServerAnswer::Payload DataServerAnswer::PayloadFor(std::string_view key) const {
    Payload payload;
    const Tamsel::Json::JsonValue* member = m_Answer ? m_Answer->Find(key) : nullptr;
    if (member == nullptr) return payload;
    if (const std::string* text = member->TryString()) {
        payload.Kind = PayloadKind::Text;
        payload.Text = *text;
    } else if (const Tamsel::Json::JsonObject* table = member->TryObject()) {
        payload.Kind = PayloadKind::ErrorObject;
        // Without an "error" string the text stays empty, which the client takes as a success
        // without data.
        if (const std::string* error = DataServerAnswerText(table, "error")) payload.Text = *error;
    } else {
        payload.Kind = PayloadKind::WrongType;
    }
    return payload;
}

std::shared_ptr<Tamsel::Json::JsonFile> DataServerAnswer::PayloadDocument(std::string_view key,
                                                                          std::string_view payload, std::string* why) {
    // Without a NUL, find gives npos and substr keeps the whole text.
    const std::string_view text = payload.substr(0, payload.find('\0'));
    const Tamsel::Json::JsonValue decoded = Tamsel::Json::TamselJson::JSONDecode(text);
    std::string reason;
    if (!Tamsel::Json::TamselJson::LastDecodeSuccessful())
        reason = "no JSON, or nested deeper than " + std::to_string(Tamsel::Json::TamselJson::MAX_DEPTH);
    else if (!decoded.IsObject())
        reason = "a JSON value that is not an object";
    if (!reason.empty()) {
        if (why) *why = std::move(reason);
        return nullptr;
    }
    auto document = std::make_shared<Tamsel::Json::JsonFile>();
    document->FileKey = std::string(key);
    document->ParseFromString(text);
    return document;
}

}  // namespace Tamsel::Configurations
