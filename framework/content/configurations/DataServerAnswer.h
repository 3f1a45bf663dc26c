// An answer of the configuration server as the client reads it: a JSON
// object whose "query"."s" lists the keys it answers, one member per key (a
// signed payload "JSON text, NUL, Base64 signature", ":hash:same", or an
// object with an "error"), and the device's country and region (under
// "IPLocationInfo", else "ClientCountryCode"). Reading touches no request,
// cache or client state, so an answer is judged on its own (the fuzz
// targets feed it any bytes); checking signatures stays the client's.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonFile.h"
#include "framework/core/json/JsonValue.h"

namespace Tamsel::Configurations {

class DataServerAnswer {
public:
    /// What the answer holds for a key.
    enum class PayloadKind {
        Missing,      // no member
        Text,         // a payload text (or ":hash:same")
        ErrorObject,  // an object; its "error" text, when it has one, is the server's error
        WrongType,    // anything else
    };
    struct Payload {
        PayloadKind Kind = PayloadKind::Missing;
        std::string Text;  // the payload text, or the server's error
    };

    /// The answer of a body; none when the body is no JSON object.
    static std::optional<DataServerAnswer> Read(std::string_view body);

    /// "" when the answer names none.
    const std::string& CountryCode() const { return m_CountryCode; }
    const std::string& RegionCode() const { return m_RegionCode; }
    /// The keys listed under "query"."s" that are texts, in order.
    const std::vector<std::string>& ListedKeys() const { return m_ListedKeys; }
    /// The member of the key, by its exact name.
    Payload PayloadFor(std::string_view key) const;

    /// The document a payload carries: its JSON text (before the NUL) read
    /// as the configuration's document, under `key`. None, with the reason
    /// in `why`, when the text is no JSON object (another kind of value, a
    /// syntax error, nesting too deep); the signature is not checked here.
    static std::shared_ptr<Tamsel::Json::JsonFile> PayloadDocument(std::string_view key, std::string_view payload,
                                                                   std::string* why = nullptr);

private:
    Tamsel::Json::JsonObjectPtr m_Answer;
    std::string m_CountryCode;
    std::string m_RegionCode;
    std::vector<std::string> m_ListedKeys;
};

}  // namespace Tamsel::Configurations
