/*
 * Feeds the node's world Euler angles, turned from degrees into radians, into a particle system's
 * start rotation. Awake reads the starting x value that Update then builds on.
 */
#include "game/framework/animation/ParticleAngleSetter.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/ParticleSystem.h"

namespace Tamsel::Racing {

namespace {
constexpr float DEG_TO_RAD = 0.017453292f;
}

void ParticleAngleSetter::DescribeFields(Engine::FieldTable<ParticleAngleSetter>& f) {
    f.Field("m_Particle", &ParticleAngleSetter::m_Particle);
}

void ParticleAngleSetter::Awake() {
    if (Engine::ParticleSystem* system = m_Particle.get())
        m_InitialXRotation = system->main().startRotationX.constant();
}

void ParticleAngleSetter::Update() {
    Engine::ParticleSystem* system = m_Particle.get();
    if (!system || !system->isPlaying()) return;
    const Engine::Vector3 euler = transform()->eulerAngles();
    // Taken by reference, so the writes below reach the system's own settings rather than a copy.
    auto& main = system->main();
    main.startRotationX = Engine::MinMaxCurve((m_InitialXRotation + euler.x) * DEG_TO_RAD);
    // An angle of 90 degrees is written as about 1.571.
    main.startRotationY = Engine::MinMaxCurve(euler.y * DEG_TO_RAD);
    main.startRotationZ = Engine::MinMaxCurve(euler.z * DEG_TO_RAD);
}

}  // namespace Tamsel::Racing
