// A test whose outside client (a player, a browser, a converter) is missing
// skips on a developer's machine; where the test command runs, which
// installs every client first, a missing one is a fault of the set-up and
// fails the test rather than passing it unseen.
#pragma once

#include <cstdlib>

#include <gtest/gtest.h>

namespace pellwick_test {
inline ::testing::TestPartResult::Type MissingClientResult()
{
    return std::getenv("PELLWICK_CLIENTS_REQUIRED") ? ::testing::TestPartResult::kFatalFailure
                                                    : ::testing::TestPartResult::kSkip;
}
}  // namespace pellwick_test

// One statement, as GTEST_SKIP() and FAIL() are: a skip or a failure.
#define PELLWICK_CLIENT_MISSING(...)                                                                   \
    return ::testing::internal::AssertHelper(::pellwick_test::MissingClientResult(), __FILE__, __LINE__, \
                                             "a client program is missing") = ::testing::Message() << __VA_ARGS__
