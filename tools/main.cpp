#include "tools/Tool.h"

int main(int argc, char** argv) { return tavo::tool::Main(argc, argv); }
