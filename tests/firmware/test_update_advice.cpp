// What a failed update tells the technician to do next: one sentence per
// failure, naming the action that fits it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "firmware/update_advice.h"

namespace {

using firmware::UpdateFailure;

struct AdviceCase {
    UpdateFailure failure;
    std::vector<std::string> says;  // each must appear
    std::vector<std::string> never;  // none may appear
};

TEST(UpdateAdvice, EachFailureSaysWhatToDoNext) {
    const std::vector<AdviceCase> cases = {
        {UpdateFailure::image_refused, {".vexa", "start the update again"}, {"resume", "power"}},
        {UpdateFailure::port_unavailable, {"other program", "adapter", "start the update again"}, {"resume"}},
        {UpdateFailure::cancelled, {"Start the update again", "resumes"}, {"cable"}},
        {UpdateFailure::device_rejected, {"refused", "model"}, {"resume"}},
        {UpdateFailure::device_silent, {"cable", "power", "resume"}, {}},
        {UpdateFailure::blocks_unconfirmed, {"cable", "power", "resume"}, {}},
        {UpdateFailure::line_lost, {"cable", "power", "resume"}, {}},
        {UpdateFailure::not_validated, {"did not program", "line", "resume"}, {}},
        {UpdateFailure::network_lost, {"network", "gateway", "resume"}, {"cable"}},
        // Starting again would send to a device that is programming.
        {UpdateFailure::line_lost_flashing, {"leave its power on", "wait", "versions"}, {"start the update again"}},
        {UpdateFailure::program_error, {"slave address", "file name"}, {}},
        {UpdateFailure::unknown, {"log", "power", "start the update again"}, {}},
    };
    for (const auto& c : cases) {
        const std::string advice = firmware::update_advice(c.failure);
        SCOPED_TRACE(advice);
        for (const auto& part : c.says) EXPECT_NE(advice.find(part), std::string::npos) << "missing: " << part;
        for (const auto& part : c.never) EXPECT_EQ(advice.find(part), std::string::npos) << "wrong: " << part;
        // One plain sentence: no line breaks, no error code, one full stop at the end.
        EXPECT_EQ(advice.find('\n'), std::string::npos);
        EXPECT_EQ(advice.find(". "), std::string::npos);
        EXPECT_EQ(advice.back(), '.');
    }
}

}  // namespace
