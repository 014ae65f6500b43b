#pragma once
// What the update window says before and after a run: the question before
// the first frame goes out, the versions before and after, and what to do
// after a failure. Pure, in the language of the installed catalogues (see
// gui/common/language.h); English without one.

#include <optional>
#include <string>

#include "firmware/device_info.h"
#include "firmware/image_file.h"
#include "firmware/update_advice.h"

namespace update_texts {

// "ARM: V1.04.07 → V1.04.08", one line per component either side names,
// "?" where a side does not name it.
std::string version_lines(const firmware::Manifest& before, const firmware::Manifest& after);

// The question asked once before anything goes on the wire: which inverter
// (or that it is not known), its versions beside the image's, and whether
// it already runs them.
std::string start_question(const std::string& port, int unit_id, const std::optional<firmware::DeviceInfo>& inverter,
                           const std::string& image_name, const firmware::Manifest& image);

// firmware::update_advice in the window's language.
std::string advice(firmware::UpdateFailure failure);

// firmware::image_problem_text in the window's language.
std::string image_problem(firmware::ImageProblem problem, const std::string& path);

}  // namespace update_texts
