// The tracks that `--stage` accepts: a track file anywhere (a saved track,
// as the builder writes it), or a built-in track by its name, from the
// track resources the game ships (the test tracks under Maps/, the
// puzzles, the race challenges and the world tracks).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Racing {

class TrackCatalog {
public:
    /// A built-in track: its name (the resource's file name) and where it is.
    struct Track {
        std::string name;
        std::string resource;  // the resource path, without extension
        std::string kind;      // "test track", "puzzle", "race challenge" or "world track"
    };

    /// What the resources hold, by kind, each kind sorted by name.
    static TrackCatalog Read();

    const std::vector<Track>& Tracks() const { return m_Tracks; }
    /// The built-in track of that name, or null.
    const Track* Find(std::string_view name) const;

    /// How `--stage` reads its value: an existing file is a track file, any
    /// other text the name of a built-in track. The track's text, or
    /// nothing with the reason in `why` and `unknown` set when the value
    /// names neither a file nor a built-in track.
    std::optional<std::string> LoadTrack(const std::string& value, std::string& why, bool& unknown) const;

    /// The built-in tracks for a person, a line each.
    std::string Describe() const;

private:
    std::vector<Track> m_Tracks;
};

}  // namespace Tamsel::Racing
