#pragma once
// Whether a path names a firmware image that an update can send, checked
// before anything goes on the wire: the command line, the commissioning plan
// and the update window ask here; the updater itself checks the extension.

#include <cstddef>
#include <cstdint>
#include <string>

#include "firmware/device_info.h"

namespace firmware {

enum class ImageProblem { none, not_an_image, missing, unreadable, empty, too_large };

// Bitmap pages travel in one byte: past 256 pages of 800 blocks of 220
// bytes the device's answers would stand for the wrong blocks.
inline constexpr std::uintmax_t MAX_IMAGE_SIZE = 256ull * 800 * 220;

struct ImageCheck {
    ImageProblem problem = ImageProblem::none;
    std::size_t size = 0;  // bytes, when there is no problem
};

// The extension alone, any case: ".vexa".
bool has_image_extension(const std::string& path);
// The extension, then that it is a readable file with content whose size
// the update frames can carry.
ImageCheck check_image(const std::string& path);
// What to tell the user about a problem, and what to do.
std::string image_problem_text(ImageProblem problem, const std::string& path);
// The same sentence before the path and the size limit go into its {} (in
// that order); the window shows it translated. Empty for none.
const char* image_problem_template(ImageProblem problem);
// The component versions the image carries; empty when it names none or
// cannot be read.
Manifest image_versions(const std::string& path);

}  // namespace firmware
