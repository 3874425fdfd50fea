// The help ids the program's windows open, as tests/ui/help_ids.py reads them
// from the sources (PELLWICK_PYTHON and PELLWICK_SOURCE_DIR name the
// interpreter and the tree). A run that cannot follow every id fails the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

inline std::vector<int> UsedHelpIds()
{
    const std::string command = std::string("\"") + PELLWICK_PYTHON + "\" \"" + PELLWICK_SOURCE_DIR +
                                "/tests/ui/help_ids.py\" \"" + PELLWICK_SOURCE_DIR + "\"";
    std::vector<int> ids;
    if (FILE* out = ::popen(command.c_str(), "r")) {
        int id = 0;
        char where[512];
        while (std::fscanf(out, "%d %511s", &id, where) == 2)
            ids.push_back(id);
        EXPECT_EQ(::pclose(out), 0) << "help_ids.py could not follow every help id (its errors are above)";
    }
    return ids;
}
