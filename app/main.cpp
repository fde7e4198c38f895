// The game program.
#include "app/TavoApp.h"

CTavoApp theApp;

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
