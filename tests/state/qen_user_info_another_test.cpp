/*
 * Runs the made-up opponent generator on a seeded random source and checks the number in its
 * device id.
 */
#include <gtest/gtest.h>

#include "host/services.h"
#include "state/qen_user_info.h"

namespace {

TEST(QenUserInfoAnother, IsAMadeUpOpponentWithADeviceNumberBelowAMillion) {
  base::Random random(11);
  auto saved = host::services();
  host::services().random = &random;
  olv::QenUserInfo info(false);
  info.mmmUserInfoAnother();
  // Restored before the assertions, because a failing ASSERT returns at once and would leave the
  // services pointing at the local random.
  host::services() = saved;
  ASSERT_EQ(info.mDeviceID.rfind("device", 0), 0u);
  const long n = std::stol(info.mDeviceID.substr(6));
  EXPECT_GE(n, 0);
  EXPECT_LT(n, 1000000);
}

}  // namespace
