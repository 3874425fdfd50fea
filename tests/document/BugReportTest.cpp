// The problem report: emptied by the first report of a run, then each
// report with the latest user actions, newest first, every line in CR LF.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "document/ZevDoc.h"
#include "platform/Folders.h"
#include "platform/ui/DialogDriver.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary so that CR LF comes back unchanged and the expectations can spell out each
// "\r\n". A file that cannot be opened gives an empty string.
std::string ReadReport(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class BugReportTest : public ::testing::Test {
protected:
    BugReportTest()
    {
        m_Doc.m_BugReportPath = platform::TempFolder() / "bugreport-test.txt";
        // The unnamed stream closes at the end of this statement, so the old text is on disk
        // before a test body runs.
        std::ofstream(m_Doc.m_BugReportPath, std::ios::binary) << "last run's report\r\n";
    }
    CZevDoc m_Doc;
};

TEST_F(BugReportTest, TwoReportsOfARunFollowOneEmptyLine)
{
    m_Doc.AddAuditAction("New Document");
    m_Doc.AddAuditAction("Play Interval");
    m_Doc.WriteBugReport("bad CShapeParent pointer");
    m_Doc.AddAuditAction("Play in Browser");
    m_Doc.AppendBugReport({"CShapeGroup: Index < 0", "name = G1"});
    // The expected text opens with one bare CR LF in place of the old content, and the second
    // report adds no other. It repeats the first two actions, so writing a report does not use up
    // the trail.
    EXPECT_EQ(ReadReport(m_Doc.m_BugReportPath),
        "\r\n"
        "bad CShapeParent pointer\r\n\r\nUser actions (last is on top):\r\nPlay Interval\r\nNew Document\r\n"
        "CShapeGroup: Index < 0\r\nname = G1\r\n\r\nUser actions (last is on top):\r\n"
        "Play in Browser\r\nPlay Interval\r\nNew Document\r\n");
}

TEST_F(BugReportTest, AnEmptyTrailLeavesTheHeadingAndTheTrailKeepsTheNewestSixty)
{
    m_Doc.WriteBugReport("first");
    EXPECT_EQ(ReadReport(m_Doc.m_BugReportPath), "\r\nfirst\r\n\r\nUser actions (last is on top):\r\n");
    for (int i = 1; i <= 70; ++i)
        m_Doc.AddAuditAction("action " + std::to_string(i));
    m_Doc.WriteBugReport("second");
    const std::string report = ReadReport(m_Doc.m_BugReportPath);
    const std::string second = report.substr(report.find("second\r\n"));
    // Offset 10 is the 8 characters of "second\r\n" plus the 2 of the blank line, so nothing else
    // may stand before the heading.
    EXPECT_EQ(second.find("User actions (last is on top):\r\naction 70\r\naction 69\r\n"), 10u);
    // Of 70 actions the newest sixty are 11 to 70, so 11 is the oldest one kept and 10 the newest
    // one dropped.
    EXPECT_NE(second.find("action 11\r\n"), std::string::npos);
    EXPECT_EQ(second.find("action 10\r\n"), std::string::npos);
}

TEST_F(BugReportTest, ARunWithoutReportsLeavesTheOldFileAndAnUnwritableReportIsLost)
{
    EXPECT_EQ(ReadReport(m_Doc.m_BugReportPath), "last run's report\r\n");
    const fs::path folder = platform::TempFolder() / "bugreport-folder";
    fs::create_directories(folder);
    m_Doc.m_BugReportPath = folder;  // a folder cannot be written as a file
    m_Doc.WriteBugReport("lost");
    EXPECT_TRUE(fs::is_directory(folder));
    // The empty start is tried again by the next report.
    m_Doc.m_BugReportPath = platform::TempFolder() / "bugreport-test.txt";
    // The failed attempt must not count as the first report of the run: the old text still has to
    // vanish here.
    m_Doc.WriteBugReport("kept");
    EXPECT_EQ(ReadReport(m_Doc.m_BugReportPath), "\r\nkept\r\n\r\nUser actions (last is on top):\r\n");
}

// A save that fails tells the user to send the report.
TEST_F(BugReportTest, AFailedSaveAsksForTheReport)
{
    platform::DialogDriver driver;
    m_Doc.ReportSaveFailure();
    // Stops the test when no message came, since messages[0] of an empty list must not be read.
    ASSERT_EQ(driver.messages.size(), 1u);
    EXPECT_EQ(driver.messages[0].text, "Changes cannot be saved. Please send bugreport.txt to Pellwick support.");
}

}  // namespace
