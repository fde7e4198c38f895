#pragma once
// Where the sound code finds its data files (effects, Music/TrackNN.wav): by
// default through the platform's file layer; tests may install their own.
#include <string>

using MediaPathResolver = std::string (*)(const char* name);

// nullptr restores the default.
void SetMediaPathResolver(MediaPathResolver resolver);
std::string ResolveMediaPath(const char* name);
