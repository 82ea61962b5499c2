#pragma once

#include <string>

namespace engine {

// The folder that holds the program's read-only files, config/ and content/, ending in '/':
// - beside the program when they are there (a build folder, or a copy unpacked anywhere);
// - else the install prefix's data folder (<prefix>/share/relicyard/ for <prefix>/bin/relicyard),
//   where `cmake --install` puts them;
// - on Android, where SDL_GetBasePath answers NULL, "": paths are then relative to the package's
//   assets, which SDL_RWFromFile (and so ContentFile) reads.
std::string ProgramFolder();

// The rule alone: basePath is the program's folder as SDL_GetBasePath gives it (null: none), and
// dataFromProgram the data folder relative to it.
std::string ProgramFolderFor(const char* basePath, const std::string& dataFromProgram);

}  // namespace engine
