// Kinds of custom track that code adds to sequence documents: a kind
// registered here is read wherever a sequence document names it
// ({"kind": <kind>, "name": ..., "muted": ..., "markers": [...], ...}); its
// reader adds the track to the asset from the document, and the document
// reader then reads the track's "muted" and "markers". Such tracks are not
// written back (SequenceAsset::ToJson leaves custom tracks out).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class ReadContext;
class SequenceAsset;
class SequenceTrack;

class SequenceTrackKinds {
public:
    SequenceTrackKinds() = delete;

    /// Adds the track named `name` from its document; problems are reported
    /// at the context's place. Null leaves the track out.
    using Reader = std::function<SequenceTrack*(const nlohmann::json& track, SequenceAsset& asset, std::string name,
                                                ReadContext& context)>;

    /// Makes documents accept tracks of `kind`; a kind registered again takes the new reader.
    static void Register(std::string kind, Reader reader);
    /// The reader of a registered kind, or null.
    static const Reader* Find(std::string_view kind);
};

}  // namespace Engine
