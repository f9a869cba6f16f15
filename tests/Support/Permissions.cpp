/*
 * Takes the capabilities that override file permissions out of the effective set, or puts them
 * back.
 */
#include "Support/Permissions.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

void SetBoundByPermissions(bool bound) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[2]{};
    ASSERT_EQ(syscall(SYS_capget, &header, sets), 0);
    const auto overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    // The permitted set stays whole, which is what lets a later call with `false` restore them.
    sets[0].effective = bound ? sets[0].permitted & ~overrides : sets[0].permitted;
    ASSERT_EQ(syscall(SYS_capset, &header, sets), 0);
}
