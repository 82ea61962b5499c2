#pragma once

// Registers the clean and repair stages.
void RegisterCleanRepairTypes();
