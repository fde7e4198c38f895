#pragma once
// Where the sound code finds its data files (effects, Music/TrackNN.wav). The
// data-folder lookup installs its resolver at start-up; until then a name is
// used as given, relative to the working directory.
#include <string>

using MediaPathResolver = std::string (*)(const char* name);

// nullptr restores the default.
void SetMediaPathResolver(MediaPathResolver resolver);
std::string ResolveMediaPath(const char* name);
