#pragma once

// Registers the small pieces shared by the stages, the mascot and the museum.
void RegisterPiecesTypes();
