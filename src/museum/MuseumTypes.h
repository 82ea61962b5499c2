#pragma once

// Registers the museum room.
void RegisterMuseumTypes();
