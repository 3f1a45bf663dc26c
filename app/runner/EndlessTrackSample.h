// The endless track sample's driver ("Scenes/EndlessTrackSample"): the
// shipped track spawner loads its pieces and pattern book from the
// resources, lays the first piece, the intro stretch and the starting
// sequence (ten pieces in all, the onboarding taken as done), and a camera
// high above shows them joined, with the patterns' coins on their lanes.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class BackgroundPatternGenerator;
class EndlessRunnerTrackSpawner;

class EndlessTrackSample final : public Engine::Behaviour {
public:
    Engine::Ref<EndlessRunnerTrackSpawner> m_Spawner;
    Engine::Ref<BackgroundPatternGenerator> m_Backgrounds;

    static void DescribeFields(Engine::FieldTable<EndlessTrackSample>& fields);
    /// Registers the type (once) under the name the scene gives it.
    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Lay();
};

}  // namespace Tamsel::Racing
