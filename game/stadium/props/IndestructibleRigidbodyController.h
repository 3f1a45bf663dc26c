// A prop that never breaks: when a truck's body starts touching it, it is
// shoved away from the truck (flat, when asked) and plays one of its sounds,
// at most once per cooldown.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/physics/Rigidbody.h"

namespace RXN::WorldObjects {

class IndestructibleRigidbodyController : public Engine::Behaviour {
public:
    void SetRigidbody(Engine::Rigidbody* body) { _rigidbody = body; }
    void SetForceOnHit(float force, bool removeHeight) {
        _forceOnHit = force;
        _removeHeightFromForce = removeHeight;
    }
    std::vector<std::string>& RandomSfxOnHit() { return _randomSfxOnHit; }
    void SetSfxCooldown(float seconds) { _sfxCooldown = seconds; }

    void Update() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    static void DescribeFields(Engine::FieldTable<IndestructibleRigidbodyController>& fields);

private:
    float _forceOnHit = 1.0f;
    bool _removeHeightFromForce = false;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    std::vector<std::string> _randomSfxOnHit;  // sound keys, one drawn per hit
    float _sfxCooldown = 0.35f;                // seconds between two sounds at least
    float _timeSinceLastPlay = 0.0f;           // seconds since the last sound
};

}  // namespace RXN::WorldObjects
