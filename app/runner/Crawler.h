// `rallux --crawl OUT`: every screen a finger reaches, from two starts. The
// game boots as a new player (an empty data folder, OUT/new-player) and is
// crawled (ScreenCrawl); a first race is then run into a second folder
// (OUT/returning-player), and the game boots there as a returning player
// and is crawled again. Then each recorded visit the rules name (a stadium
// visit to its payoff, an endless run to its score) is played on a returning
// player's folder of its own (OUT/played-N) and crawled on from where it
// ends, unless --crawl-skip-played. OUT/map.json holds both maps and every dead end;
// OUT/contact-sheet.png every screen's picture, in the order of the maps'
// "sheet" indexes. A crawl with a dead end exits with RunExitCode::DeadEnd.
#pragma once

#include "app/runner/HeadlessRunner.h"

namespace Tamsel::Racing {

class Crawler {
public:
    /// The built-in track of the returning player's first race.
    static constexpr const char* FIRST_RACE_TRACK = "ClosedCircuit";
    static constexpr long FIRST_RACE_FRAMES = 600;
    /// A played visit's first launch, as its recording's was: the track
    /// runs without cars for a moment (the onboarding is then done).
    static constexpr long PLAYED_FIRST_LAUNCH_FRAMES = 30;
    /// Frames a crawl may take at most, whatever its bounds.
    static constexpr long MOST_FRAMES = 200000;

    static RunExitCode Run(const RunnerOptions& options, const RunnerStreams& streams);
};

}  // namespace Tamsel::Racing
