#pragma once

// Registers the start, settings and parental-gate screens' components (and the localization
// components their content uses) under the names content files give them.
void RegisterScreenTypes();
