#pragma once
// The data sets the test programs share in the build tree: each is written
// once per build of the libraries that draw it (a program that finds it made
// reads it; several at once wait for the one writing), so a test that needs
// a whole kit of a seed reads it here instead of drawing its own.
#include <filesystem>
#include <string>

namespace tavo::test {

// The start-up set (images and palettes of seed 1, sounds, messages, movies,
// help) in `*folder`; an empty string or why it could not be made.
std::string SharedStartupKit(std::filesystem::path* folder);
// The dialog tests' set (images and palettes of seed 3, our messages).
std::string SharedPictureKit(std::filesystem::path* folder);
// The game's own messages alone, compiled from data/messages.
std::string SharedMessageKit(std::filesystem::path* folder);

}  // namespace tavo::test
