/*
 * Hands the command line to init and returns its result as exit status.
 */
#include "gui/main_window/gui.h"

int main(int argc, char* argv[]) { return init(argc, argv); }
