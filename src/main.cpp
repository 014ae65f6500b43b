#include "gui/gui.h"

int main(int argc, char* argv[]) { return init(argc, argv); }
