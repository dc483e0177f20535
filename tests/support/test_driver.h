#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace vomel {

/// A Driver that fails its test when the application caught an error that ExpectError did not forgive.
class TestDriver : public Driver {
 public:
  using Driver::Driver;
  ~TestDriver() override { EXPECT_EQ(UnforgivenErrors(), 0) << "the application caught errors; see the log above"; }
};

}  // namespace vomel
