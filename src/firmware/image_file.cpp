/*
 * Checks a path before an update, words what is wrong with it and reads the versions an image
 * carries. check_image stops at its first failing test, so a caller gets one problem, which
 * image_problem_template turns into a sentence and image_problem_text fills in. No state is kept:
 * the answer holds for the moment of the call, and image_versions opens the file again.
 */
#include "firmware/image_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include <fmt/format.h>

#include "log/translatable.h"

namespace firmware {

bool has_image_extension(const std::string& path) {
    static constexpr std::string_view ext = ".vexa";
    // Guards the subtraction below: size() is unsigned, so a 3-character path would wrap round and
    // substr would throw.
    if (path.size() < ext.size()) return false;
    std::string tail = path.substr(path.size() - ext.size());
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == ext;
}

ImageCheck check_image(const std::string& path) {
    if (!has_image_extension(path)) return {ImageProblem::not_an_image};
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return {ImageProblem::missing};
    // On failure file_size sets error and returns the largest uintmax_t, so error must be tested
    // before size, or an unreadable file would be called too large.
    const auto size = std::filesystem::file_size(path, error);
    if (error || !std::ifstream(path, std::ios::binary)) return {ImageProblem::unreadable};
    if (size == 0) return {ImageProblem::empty};
    if (size > MAX_IMAGE_SIZE) return {ImageProblem::too_large};
    return {ImageProblem::none, static_cast<std::size_t>(size)};
}

const char* image_problem_template(ImageProblem problem) {
    switch (problem) {
        case ImageProblem::not_an_image:
            return TRANSLATABLE("ImageProblem", "{} is no firmware image. Give a .vexa file.");
        case ImageProblem::missing: return TRANSLATABLE("ImageProblem", "Cannot find the image {}. Check the path.");
        case ImageProblem::unreadable:
            return TRANSLATABLE("ImageProblem", "Cannot read the image {}. Check its permissions.");
        case ImageProblem::empty: return TRANSLATABLE("ImageProblem", "The image {} is empty. Take the file again.");
        case ImageProblem::too_large:
            return TRANSLATABLE("ImageProblem",
                                "The image {} is larger than the {} bytes an update can carry. Check that it is a "
                                "firmware image.");
        case ImageProblem::none: break;
    }
    return "";
}

std::string image_problem_text(ImageProblem problem, const std::string& path) {
    // Only the too_large sentence has a second {}; for the others fmt ignores the extra argument.
    return fmt::format(fmt::runtime(image_problem_template(problem)), path, MAX_IMAGE_SIZE);
}

Manifest image_versions(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration. A file that
    // cannot be opened gives an empty image.
    const Bytes image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return _parse_manifest(image);
}

}  // namespace firmware
