// support/assert_ok.h: ASSERT_OK / EXPECT_OK for operations returning a
// core::Error, printing the expression and the error's text on failure.
#pragma once

#include <gtest/gtest.h>

#include "core/error.h"

#define ASSERT_OK(expr)                                       \
  do {                                                        \
    const core::Error ok_err_ = (expr);                       \
    ASSERT_FALSE(ok_err_) << #expr ": " << ok_err_.Message(); \
  } while (0)

#define EXPECT_OK(expr)                                       \
  do {                                                        \
    const core::Error ok_err_ = (expr);                       \
    EXPECT_FALSE(ok_err_) << #expr ": " << ok_err_.Message(); \
  } while (0)
