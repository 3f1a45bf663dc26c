// Stepping version numbers: the next major, minor, build or revision number,
// or every component moved by its own step.
#pragma once

#include "framework/core/platform/Version.h"

namespace Tamsel::Extensions {

class VersionExtensions {
public:
    VersionExtensions() = delete;

    /// Major + step; the lower components present become 0 (1.2.3 gives 2.0.0).
    static Platform::Version NextMajor(const Platform::Version& self, int step = 1);
    /// Minor + step; the lower components present become 0.
    static Platform::Version NextMinor(const Platform::Version& self, int step = 1);
    /// Build + step (an absent build counts as 0); a present revision becomes 0.
    static Platform::Version NextBuild(const Platform::Version& self, int step = 1);
    /// Four components: an absent build becomes 0, revision + step (absent counts as 0).
    static Platform::Version NextRevision(const Platform::Version& self, int step = 1);

    /// Every component plus its step, an absent component counting as -1:
    /// four components when the new revision is not negative, two when the
    /// new build is negative, three otherwise. Negative major or minor steps
    /// throw ArgumentOutOfRangeException ("major", "minor"); a new revision
    /// with a negative new build is the version's own argument error.
    static Platform::Version WithStep(const Platform::Version& self, int major, int minor, int build, int revision);
};

}  // namespace Tamsel::Extensions
