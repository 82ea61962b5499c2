#pragma once

namespace engine {

// Registers SkeletonAnimation and SkeletonGraphic by name, so content files can name them
// before any code has added one.
void RegisterSkeletonTypes();

}  // namespace engine
