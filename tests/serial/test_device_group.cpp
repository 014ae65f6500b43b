// The group that owns a device node, named in the message of a refused open.

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>

#include "serial/device_group.h"

namespace {

TEST(DeviceGroup, NamesTheGroupThatOwnsTheNode) {
    struct stat node {};
    ASSERT_EQ(::stat("/dev/null", &node), 0);
    const struct group* owner = ::getgrgid(node.st_gid);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(serial::device_group("/dev/null"), owner->gr_name);
}

TEST(DeviceGroup, NothingForANodeThatIsNotThere) {
    EXPECT_EQ(serial::device_group("/dev/ttyUSB-not-there"), "");
}

}  // namespace
