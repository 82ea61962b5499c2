#pragma once

namespace engine {

// Registers ParticleSystem and ParticleGraphic by name, so content files can name them before
// any code has added one.
void RegisterParticleTypes();

}  // namespace engine
