#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

// The walk both the sound and the particle manager make over their running copies each frame:
// every copy is ticked; one that has ended is dropped from the list and handed to retire, and
// the walk goes on with the copy that moved into its place. Copies already gone are dropped.
template <typename Controller, typename Retire>
void TickActiveCopies(std::vector<engine::Ref<Controller>>& copies, Retire retire) {
  size_t i = 0;
  while (i < copies.size()) {
    Controller* controller = copies[i].Get();
    if (controller) controller->OnUpdate();
    if (!controller || controller->NeedDestroy()) {
      copies.erase(copies.begin() + static_cast<std::ptrdiff_t>(i));
      if (controller) retire(*controller);
      continue;
    }
    ++i;
  }
}

// The same walk, destroying each copy that has ended.
template <typename Controller>
void TickActiveCopies(std::vector<engine::Ref<Controller>>& copies) {
  TickActiveCopies(copies, [](Controller& ended) { engine::Destroy(&ended.GetObject()); });
}
