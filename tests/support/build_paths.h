// Where this build put the programs and libraries the tests and benchmarks run, and where
// the sources are. CMake writes them into one small generated file, so that no other
// file's compilation depends on the folder of the clone: a compiler cache serves every
// other file to a clone in any folder.
#pragma once

namespace build_paths {

extern const char* const kPluginLibrary;         // libortaq.so
extern const char* const kHostProgram;           // ortaq-host
extern const char* const kPlantedPluginLibrary;  // the plug-in with a fault planted (tests)
extern const char* const kSourceFolder;          // the repository's root

}  // namespace build_paths
