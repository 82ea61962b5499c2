#pragma once

namespace engine {
class Object;
}

// Gives the first image on the object or below it the cover's alpha, keeping its colour.
void FadeFirstImage(engine::Object* object, float alpha);
