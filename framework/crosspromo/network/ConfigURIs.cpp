#include "framework/crosspromo/network/ConfigURIs.h"

#include "engine/Random.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Network {

ConfigURIs ConfigURIs::FromArrayList(const Json::JsonArray& entries) {
    ConfigURIs config;
    for (const Json::JsonValue& entry : entries) {
        const Json::JsonObject* object = entry.TryObject();
        if (object == nullptr) continue;
        CreativeInfo creative;
        if (const Json::JsonValue* uri = object->Find("URI")) {
            const std::string* text = uri->TryString();
            if (text == nullptr) {
                Detamsel::LogWarning("TNW", "A creative whose \"URI\" is no text is skipped.");
                continue;
            }
            creative.URI = *text;
        }
        if (const Json::JsonValue* weight = object->Find("Weight")) {
            if (const std::int64_t* integer = weight->TryInteger())
                creative.Weight = static_cast<float>(*integer);
            else if (const double* number = weight->TryNumber())
                creative.Weight = static_cast<float>(static_cast<std::int64_t>(*number));
        }
        config.Creatives.push_back(std::move(creative));
    }
    return config;
}

const CreativeInfo* ConfigURIs::GetWeightedIndex(float draw) const {
    float sum = 0.0f;
    for (const CreativeInfo& creative : Creatives) sum += creative.Weight;
    if (!(sum > 0.0f)) return nullptr;
    float running = 0.0f;
    const CreativeInfo* lastWeighted = nullptr;
    for (const CreativeInfo& creative : Creatives) {
        running += creative.Weight / sum;
        if (creative.Weight <= 0.0f) continue;
        lastWeighted = &creative;
        if (draw <= running) return &creative;
    }
    // The shares may add up to a hair under 1: a draw of 1 is the last one's.
    return draw <= 1.0f ? lastWeighted : nullptr;
}

const CreativeInfo* ConfigURIs::GetRandomWeightedIndex() const { return GetWeightedIndex(Engine::Random::value()); }

void ConfigURIs::CalculateWeightedCreative() {
    if (const CreativeInfo* picked = GetRandomWeightedIndex()) WeightSelectedURI = picked->URI;
}

}  // namespace Tamsel::Network
