#include "firmware/image_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include <fmt/format.h>

namespace firmware {

bool has_image_extension(const std::string& path) {
    static constexpr std::string_view ext = ".vexa";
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
    const auto size = std::filesystem::file_size(path, error);
    if (error || !std::ifstream(path, std::ios::binary)) return {ImageProblem::unreadable};
    if (size == 0) return {ImageProblem::empty};
    if (size > MAX_IMAGE_SIZE) return {ImageProblem::too_large};
    return {ImageProblem::none, static_cast<std::size_t>(size)};
}

std::string image_problem_text(ImageProblem problem, const std::string& path) {
    switch (problem) {
        case ImageProblem::not_an_image: return fmt::format("{} is no firmware image. Give a .vexa file.", path);
        case ImageProblem::missing: return fmt::format("Cannot find the image {}. Check the path.", path);
        case ImageProblem::unreadable: return fmt::format("Cannot read the image {}. Check its permissions.", path);
        case ImageProblem::empty: return fmt::format("The image {} is empty. Take the file again.", path);
        case ImageProblem::too_large:
            return fmt::format("The image {} is larger than the {} bytes an update can carry. Check that it is a "
                               "firmware image.", path, MAX_IMAGE_SIZE);
        case ImageProblem::none: break;
    }
    return {};
}

Manifest image_versions(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const Bytes image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return _parse_manifest(image);
}

}  // namespace firmware
