// The tests' main. CTest runs each test in a process of its own, many at
// once; each process gets settings and application data folders of its own
// below the suite's, so that a setting one test writes never reaches another
// test that runs at the same time. Programs a test starts inherit them.
// Opening a document makes its folder the working one; each test gets back
// the folder it started in, so that a run of a whole test program does not
// depend on the order of its tests.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class KeepWorkingFolder : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        std::error_code ignored;
        m_Folder = fs::current_path(ignored);
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        std::error_code ignored;
        if (!m_Folder.empty())
            fs::current_path(m_Folder, ignored);
    }
    fs::path m_Folder;
};

} // namespace

int main(int argc, char** argv)
{
    const std::string own = "test-" + std::to_string(::getpid());
    std::vector<fs::path> made;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
        const char* value = std::getenv(name);
        const fs::path base = value && *value ? fs::path(value) : fs::temp_directory_path() / "pellwick-tests" / name;
        made.push_back(base / own);
        ::setenv(name, made.back().c_str(), 1);
    }
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new KeepWorkingFolder);
    const int result = RUN_ALL_TESTS();
    for (const fs::path& folder : made) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    return result;
}
