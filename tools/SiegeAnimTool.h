#pragma once
// `tavo-tool siegeanim`: the siege animations' table check and scene render.
#include <span>
#include <string>

namespace tavo::tool {

int SiegeAnimCommand(std::span<const std::string> args);

}  // namespace tavo::tool
