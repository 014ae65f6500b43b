#pragma once
// Every file the program writes is written whole or not at all: the bytes go
// to a new file of its own beside the target, each write checked and flushed
// to the disk, and only then is it renamed over the target. An older file is
// never replaced by a cut one, and a symlink at the target is replaced, never
// written through.

#include <optional>
#include <string>
#include <string_view>

// Null on success, else the system's reason ("No space left on device");
// the caller names the path.
std::optional<std::string> write_whole_file(const std::string& path, std::string_view bytes);
