// A folder of the running test's own under `base`, so that tests run in
// parallel never see each other's files (outside a test: `base` itself).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

inline std::filesystem::path OwnTestFolder(const std::filesystem::path& base)
{
    std::filesystem::path folder = base;
    if (const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        for (char& c : name)
            if (c == '/')
                c = '_';
        folder /= name;
    }
    std::filesystem::create_directories(folder);
    return folder;
}
