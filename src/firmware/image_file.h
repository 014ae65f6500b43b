#pragma once
// Whether a path names a firmware image that an update can send: the
// command line, the commissioning plan and the updater ask here. (The
// window leaves the check to the updater, whose log and dialog say it.)

#include <cstddef>
#include <string>

namespace firmware {

enum class ImageProblem { none, not_an_image, missing, unreadable, empty };

struct ImageCheck {
    ImageProblem problem = ImageProblem::none;
    std::size_t size = 0;  // bytes, when there is no problem
};

// The extension alone, any case: ".vexa".
bool has_image_extension(const std::string& path);
// The extension, then that it is a readable file with content.
ImageCheck check_image(const std::string& path);
// What to tell the user about a problem, and what to do.
std::string image_problem_text(ImageProblem problem, const std::string& path);

}  // namespace firmware
