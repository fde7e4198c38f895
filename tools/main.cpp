#include "platform/sys/System.h"
#include "tools/Tool.h"
#include "wiring/GameWiring.h"

int main(int argc, char** argv) {
  tavo::sys::SurviveFileSizeLimit();
  // Every command reads the game's files and texts through the headless
  // parts of the services; `sim` wires the whole game over them.
  WireHeadlessServiceParts();
  return tavo::tool::Main(argc, argv);
}
