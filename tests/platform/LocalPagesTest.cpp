// The loader of local pages: a request's path as its address has it, decoded
// once, served only from under the page's folders, links followed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Folders.h"
#include "platform/ui/LocalPages.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A path as a page's address carries it: blanks, "%" and bytes past ASCII escaped.
std::string Encoded(const std::string& path)
{
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if (c == ' ' || c == '%' || c >= 0x80) {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void Write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A folder whose name holds a blank and a letter past ASCII, and what lies
// about it.
struct Site {
    Site()
    {
        fs::remove_all(base);
        Write(pages / "page.html", "<title>Page</title>");
        Write(pages / "%2e%2e" / "x.txt", "literal");
        Write(base / "secret.txt", "secret");
        fs::create_directories(pages / "sub");
        fs::create_symlink("../secret.txt", pages / "out.txt");
        fs::create_symlink("page.html", pages / "in.html");
    }
    ~Site() { fs::remove_all(base); }
    const fs::path base = TempFolder() / "local pages";
    const fs::path pages = base / "Pellwick Grün";
};

}  // namespace

TEST(LocalPages, ARequestIsDecodedOnceAndServedOnlyFromUnderItsFolders)
{
    Site site;
    const std::string root = Encoded(site.base.string());
    const std::string pages = Encoded(site.pages.string());
    const struct {
        std::string request;
        fs::path served;      // empty: refused
        const char* problem;  // part of the reason
    } cases[] = {
        {pages + "/page.html", site.pages / "page.html", ""},
        {pages + "/in.html", site.pages / "page.html", ""},
        {pages + "/%252e%252e/x.txt", site.pages / "%2e%2e" / "x.txt", ""},
        {pages + "/../secret.txt", {}, "lies outside"},
        {pages + "/%2e%2e/secret.txt", {}, "lies outside"},
        {pages + "/%2E%2e/secret.txt", {}, "lies outside"},
        {pages + "/out.txt", {}, "lies outside"},
        {root + "/missing.html", {}, "lies outside"},
        {pages + "/missing.html", {}, "does not exist"},
        {pages + "/sub", {}, "is a folder"},
        {pages + "/page.html%00.txt", {}, "names no file"},
        {pages + "/%zz", {}, "names no file"},
        {"page.html", {}, "names no file"},
    };
    for (const auto& c : cases) {
        std::string problem;
        const fs::path served = FindServedFile(c.request, {site.pages}, &problem);
        EXPECT_EQ(served, c.served.empty() ? fs::path() : fs::canonical(c.served)) << c.request;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.request << ": " << problem;
    }
    // The reason names the file as the file system has it.
    std::string problem;
    FindServedFile(pages + "/missing.html", {site.pages}, &problem);
    EXPECT_NE(problem.find((site.pages / "missing.html").string()), std::string::npos) << problem;
}

TEST(LocalPages, APageIsGivenItsOwnFolderAndTheProgramFolder)
{
    const std::vector<fs::path> program{"/x y/Grün", fs::absolute(ProgramFolder())};
    EXPECT_EQ(ServedFolders("/x y/Grün/page.html"), program);
    EXPECT_EQ(ServedFolders("file:///x%20y/Gr%C3%BCn/page.html?a#b"), program);
    EXPECT_EQ(ServedFolders("file://localhost/x%20y/Gr%C3%BCn/page.html"), program);
    for (const char* other : {"https://example.com/page.html", "file://elsewhere/x/page.html",
                              "file://localhost.example.com/x/page.html", "data:text/html,x", ""})
        EXPECT_TRUE(ServedFolders(other).empty()) << other;
}
