#pragma once

// Registers the store bridge's component types by name, so content files can name them.
void RegisterStoreTypes();
