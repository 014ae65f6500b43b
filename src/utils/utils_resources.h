#pragma once
// Where resource_path looks. The program finds its resource directory by
// itself; tests point it at a directory of their own.

#include <string>

// Uses dir as the resource directory; the empty text restores the search.
void set_resource_dir(const std::string& dir);
