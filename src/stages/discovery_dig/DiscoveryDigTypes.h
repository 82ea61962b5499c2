#pragma once

// Registers the discovery and dig stages.
void RegisterDiscoveryDigTypes();
