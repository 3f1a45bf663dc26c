// Content documents: templates and data assets (the first byte chooses),
// over the engine's registered types. Any document builds or is refused
// with issues; what builds writes a document that builds again and writes
// the same document.
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Engine::Content;

void RoundTripTemplate(const nlohmann::json& document) {
    std::vector<Engine::ContentIssue> issues;
    const std::unique_ptr<Engine::GameObject> root = Content::BuildTemplate(document, "Fuzz", &issues);
    if (!root) return;
    const nlohmann::json written = Content::WriteTemplate(*root);
    const std::unique_ptr<Engine::GameObject> again = Content::BuildTemplate(written, "Fuzz again");
    FUZZ_CHECK(again != nullptr);
    FUZZ_CHECK(Content::WriteTemplate(*again) == written);
}

void RoundTripAsset(const nlohmann::json& document) {
    std::vector<Engine::ContentIssue> issues;
    const std::shared_ptr<Engine::DataAsset> asset = Content::BuildAsset(document, "Fuzz", nullptr, &issues);
    if (!asset) return;
    const nlohmann::json written = Content::WriteAsset(*asset);
    const std::shared_ptr<Engine::DataAsset> again = Content::BuildAsset(written, "Fuzz again", nullptr);
    FUZZ_CHECK(again != nullptr);
    FUZZ_CHECK(Content::WriteAsset(*again) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzTesting::Environment();
    if (size == 0) return 0;
    const nlohmann::json document = nlohmann::json::parse(FuzzTesting::Text(data + 1, size - 1), nullptr, false);
    if (document.is_discarded()) return 0;
    if (data[0] % 2 == 0)
        RoundTripTemplate(document);
    else
        RoundTripAsset(document);
    return 0;
}
