// One call registers the track package and every package it stands on, so a
// scene of the track package loads without knowing what lies below it.
#include <gtest/gtest.h>

#include "engine/content/TypeRegistry.h"
#include "framework/tracks/TrackTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace {

class TrackRegistrationTest : public EngineTesting::EngineTest {};

TEST_F(TrackRegistrationTest, OneCallRegistersTheTrackPackageAndWhatItStandsOn) {
    Tamsel::Gameplay::Tracks::RegisterTrackTypes();
    for (const char* name : {
             "Tamsel.Gameplay.Tracks.Track.TrackPath",                       // the track package
             "Tamsel.Flow.View",                                             // the flow package
             "Tamsel.Audio.AudioManager",                                    // the audio package
             "Tamsel.Assets.AssetDependencies",                              // the content package
             "Tamsel.Configurations.Initialization.ConfigurationsSettings",  // its configurations
             "Tamsel.Initialization.ScriptableInitializer",                  // the core package
         }) {
        EXPECT_NE(Engine::TypeRegistry::Find(name), nullptr) << name;
    }
}

}  // namespace
