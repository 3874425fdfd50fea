// A movie put into a page of the user's own: what is found in the page, what
// the written page holds, what is never touched, and pages that are not what
// they seem.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <zlib.h>

#include "PublishFixture.h"
#include "addmovie.h"
#include "document/ZevDoc.h"
#include "exportsettings.h"
#include "platform/CodePage.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/AddMovieToPage.h"
#include "publish/SwfExportDriver.h"

namespace fs = std::filesystem;

namespace {

void WriteBytes(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// The text as the written page holds it: every LF a CR LF.
std::string CrLf(const std::string& text)
{
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

const fs::path kSite = fs::path(PELLWICK_SOURCE_DIR) / "tests" / "data" / "publish" / "site";

}  // namespace

class AddMovieToPage : public PublishFixture {
protected:
    // The test page copied into a site folder with a movie beside it.
    fs::path Site()
    {
        BuildMovingDocument();
        const fs::path site = m_Folder / "site";
        fs::create_directories(site);
        fs::copy(kSite, site, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const SwfExportResult exported = publish::ExportSwf(m_Doc, (site / "my movie.swf").string(), 1, 1);
        EXPECT_TRUE(exported.ok) << exported.problem;
        return site;
    }
};

TEST_F(AddMovieToPage, TheMovieTakesThePlaceOfTheChosenImageAndNothingElseChanges)
{
    const fs::path site = Site();
    const fs::path page = site / "three-images.html";
    const std::string original = ReadBytes(page);
    publish::CAddMovieToHTML window(m_Doc);
    ASSERT_TRUE(window.LoadWebPage(page.string())) << m_Messages.LastText();
    // The page as its lines read it: one LF between lines, the empty line
    // before the first one with text gone.
    const std::string& text = window.m_sPageText;
    EXPECT_EQ(text.rfind("<!DOCTYPE html>\n<html>\n", 0), 0u);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 8), "\n</html>");
    // Found after the body tag, in page order, in lower case whatever the tag's case.
    ASSERT_EQ(window.GetWebImageCount(), 3);
    EXPECT_EQ(window.GetWebImage(0)->m_sFileName, "images/first.png");
    EXPECT_EQ(window.GetWebImage(1)->m_sFileName, "images/second.png");
    EXPECT_EQ(window.GetWebImage(2)->m_sFileName, "images/third.png");
    const publish::CWebImage& second = *window.GetWebImage(1);
    EXPECT_EQ(text.substr(second.m_nTagStart, 4), "<IMG");
    EXPECT_EQ(text[second.m_nTagEnd], '>');
    EXPECT_EQ(text.substr(window.m_nInsertPos - 23, 24), "<BODY bgcolor=\"#ffffff\">");

    window.ChooseSwf((site / "my movie.swf").string());
    window.m_nLayout = 1;
    window.m_nImage = 1;
    const fs::path out = site / "with movie.html";
    ASSERT_TRUE(window.SaveWebPageAs(out.string())) << m_Messages.LastText();
    EXPECT_EQ(ReadBytes(page), original);
    EXPECT_FALSE(fs::exists(site / "three-images.html.bak"));
    EXPECT_TRUE(fs::exists(site / "swfobject.js"));

    // Before the closing head tag: the script and the embedding call; the
    // image tag exactly replaced by the movie's element; every other line
    // the page's own, each ended by CR LF, the last one too.
    const std::string written = ReadBytes(out);
    const std::string lines = CrLf(text);
    const std::size_t head = lines.find("</head>");
    EXPECT_EQ(written.compare(0, head, lines, 0, head), 0);
    const std::size_t script = written.find("<script src=\"swfobject.js\" type=\"text/javascript\"></script>\r\n");
    EXPECT_EQ(script, head);
    EXPECT_NE(written.find("swfobject.embedSWF(\"my movie.swf\", \"mymovie\", \"320\", \"240\""), std::string::npos);
    const std::string between = CrLf(text.substr(head, second.m_nTagStart - head));
    const std::size_t kept = written.find(between);
    ASSERT_NE(kept, std::string::npos);
    const std::string rest = CrLf(text.substr(second.m_nTagEnd + 1)) + "\r\n";
    const std::string markup = written.substr(kept + between.size(), written.size() - kept - between.size() - rest.size());
    EXPECT_EQ(markup.rfind("<div id=\"mymovie\">", 0), 0u) << markup;
    EXPECT_EQ(written.substr(written.size() - rest.size()), rest);

    // The list of files to upload names the page and the movie, and, for a
    // movie chosen rather than exported here, reminds of its media.
    EXPECT_NE(window.m_sUploadList.find("with movie.html"), std::string::npos);
    EXPECT_NE(window.m_sUploadList.find("my movie.swf [ftp as binary]\r\nany media files not embedded in the swf"),
              std::string::npos) << window.m_sUploadList;
}

// A page and a movie named beyond ASCII: their boxes show them in the
// windows' letters, and the window reads them back as the same files.
TEST_F(AddMovieToPage, PathsBeyondAsciiAreShownInTheWindowsLettersAndReadBack)
{
    const fs::path site = Site();
    const platform::ScopedCodePage western(1252);
    const fs::path page = site / "Caf\u00e9.html", swf = site / "Caf\u00e9.swf";
    fs::copy_file(site / "three-images.html", page);
    fs::copy_file(site / "my movie.swf", swf);
    publish::CAddMovieToHTML window(m_Doc);
    std::string pageBox, swfBox;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_ADD_MOVIE_TO_PAGE, [&](platform::HWND d) {
        window.LoadWebPage(page.string());
        window.ChooseSwf(swf.string());
        pageBox = platform::GetWindowText(platform::GetDlgItem(d, IDC_AM_PAGE_PATH));
        swfBox = platform::GetWindowText(platform::GetDlgItem(d, IDC_AM_SWF_PATH));
        window.UpdateData(true);
        platform::SendMessage(d, platform::WM_COMMAND, platform::IDCANCEL, 0);
    });
    window.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(pageBox, site.string() + "/Caf\xE9.html");
    EXPECT_EQ(swfBox, site.string() + "/Caf\xE9.swf");
    EXPECT_EQ(window.m_sPagePath, page.string());
    EXPECT_EQ(window.m_sSwfPath, swf.string());
}

// A subfolder chosen in Advanced... is the window's: its box shows it, and
// the written page embeds the movie from it.
TEST_F(AddMovieToPage, TheSubfolderOfAdvancedReachesThePage)
{
    const fs::path site = Site();
    fs::create_directories(site / "swf");
    fs::copy_file(site / "my movie.swf", site / "swf" / "my movie.swf");
    const fs::path out = site / "with movie.html";
    publish::CAddMovieToHTML window(m_Doc);
    bool chosen = false;
    std::string box;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_ADD_MOVIE_TO_PAGE, [&](platform::HWND d) {
        ASSERT_TRUE(window.LoadWebPage((site / "three-images.html").string())) << m_Messages.LastText();
        window.ChooseSwf((site / "swf" / "my movie.swf").string());
        platform::ClickButton(platform::GetDlgItem(d, IDC_AM_ADVANCED));
        chosen = platform::SendMessage(platform::GetDlgItem(d, IDC_AM_SUBFOLDER_RADIO), platform::BM_GETCHECK, 0, 0) == 1;
        box = platform::GetWindowText(platform::GetDlgItem(d, IDC_AM_SUBFOLDER));
        EXPECT_TRUE(window.SaveWebPageAs(out.string())) << m_Messages.LastText();
        platform::SendMessage(d, platform::WM_COMMAND, platform::IDCANCEL, 0);
    });
    driver.ExpectDialog(IDD_HTML_SETTINGS, [](platform::HWND d) {
        platform::ClickButton(platform::GetDlgItem(d, IDC_ES_IN_SUBFOLDER));
        platform::SetWindowText(platform::GetDlgItem(d, IDC_ES_SWF_FOLDER), "swf");
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
    });
    window.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    EXPECT_TRUE(chosen);
    EXPECT_EQ(box, "swf");
    EXPECT_EQ(m_Doc.m_SwfSubfolder, "swf");
    const std::string written = ReadBytes(out);
    EXPECT_NE(written.find("swfobject.embedSWF(\"swf/my movie.swf\""), std::string::npos) << written;
}

TEST_F(AddMovieToPage, AtTheTopOfTheBodyAndOverThePageItselfWithABackup)
{
    const fs::path site = Site();
    const fs::path page = site / "three-images.html";
    const std::string original = ReadBytes(page);
    publish::CAddMovieToHTML window(m_Doc);
    ASSERT_TRUE(window.LoadWebPage(page.string()));
    const std::string text = window.m_sPageText;
    window.ChooseSwf((site / "my movie.swf").string());
    m_Doc.m_SwfSubfolder = "graphics/";
    window.m_sSwfSubfolder = "graphics/";
    window.m_nSwfLocation = 1;
    ASSERT_TRUE(window.SaveWebPageAs(page.string())) << m_Messages.LastText();
    EXPECT_EQ(ReadBytes(site / "three-images.html.bak"), original);
    const std::string written = ReadBytes(page);
    const std::size_t cut = window.m_nInsertPos + 1;
    const std::size_t top = written.find("<CENTER>\r\n<div id=\"mymovie\">");
    ASSERT_NE(top, std::string::npos);
    EXPECT_EQ(written.substr(top - 2, 2), "\r\n");
    // One slash before the file name, however the folder was typed.
    EXPECT_NE(written.find("\"graphics/my movie.swf\""), std::string::npos);
    const std::string rest = CrLf(text.substr(cut)) + "\r\n";
    EXPECT_EQ(written.substr(written.size() - rest.size()), rest);
    EXPECT_NE(window.m_sUploadList.find("-- ftp following files into graphics/ folder --"), std::string::npos);

    // Saved a second time, the page that loads the script already gets no
    // second reference to it.
    ASSERT_TRUE(window.LoadWebPage(page.string()));
    ASSERT_TRUE(window.SaveWebPageAs((site / "again.html").string()));
    const std::string again = ReadBytes(site / "again.html");
    EXPECT_EQ(again.find("<script src=\"swfobject.js\""), again.rfind("<script src=\"swfobject.js\""));
}

// A head closed in mixed letter case still gets the script: without it the
// page would show no movie.
TEST_F(AddMovieToPage, AHeadClosedInAnyCaseGetsTheScript)
{
    const fs::path site = Site();
    const fs::path page = site / "mixed.html";
    WriteBytes(page, "<html><head><title>t</title></Head>\n<body>\n<p>x</p>\n</body></html>\n");
    publish::CAddMovieToHTML window(m_Doc);
    ASSERT_TRUE(window.LoadWebPage(page.string()));
    window.ChooseSwf((site / "my movie.swf").string());
    ASSERT_TRUE(window.SaveWebPageAs((site / "out.html").string())) << m_Messages.LastText();
    const std::string written = ReadBytes(site / "out.html");
    const std::size_t script = written.find("<script src=\"swfobject.js\" type=\"text/javascript\"></script>\r\n");
    ASSERT_NE(script, std::string::npos) << written;
    EXPECT_LT(script, written.find("</Head>"));
    EXPECT_LT(written.find("swfobject.embedSWF("), written.find("</Head>"));
}

// Pages that are not what a page should be: each gives its message, leaves
// nothing half written and never stops the program.
TEST_F(AddMovieToPage, PagesThatCannotBeUsedAreSaidAndWriteNothing)
{
    const fs::path site = Site();
    const fs::path swf = site / "my movie.swf";
    std::string utf16;
    for (char c : std::string("<html><body><img src=\"a.png\"></body></html>"))
        utf16 += std::string{c, '\0'};
    // Every reference found once, however many there are.
    std::string manyImages = "<html><body>";
    for (int i = 0; i < 50000; ++i)
        manyImages += "<i src=x.gif>";
    const fs::path huge = site / "huge.html";
    std::ofstream(huge).close();
    fs::resize_file(huge, publish::kMaxWebPageBytes + 1);
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
        const char* message;
    } cases[] = {
        {"nobody.html", "<html><head></head><p>no body here</p></html>", false, "Can't find BODY tag."},
        {"utf16.html", "\xff\xfe" + utf16, false, "Can't find BODY tag."},
        {"unclosed.html", "<html><body", false, ""},
        {"empty.html", "", false, "Can't find BODY tag."},
        {"many.html", manyImages, true, ""},
    };
    const int counts[] = {0, 0, 0, 0, 50000};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(site / c.name, c.bytes);
        m_Messages.shown.clear();
        publish::CAddMovieToHTML window(m_Doc);
        EXPECT_EQ(window.LoadWebPage((site / c.name).string()), c.loads);
        EXPECT_EQ(window.GetWebImageCount(), counts[index++]);
        EXPECT_EQ(m_Messages.shown.empty() ? "" : m_Messages.LastText(), c.message);
        window.ChooseSwf(swf.string());
        if (!c.loads) {
            EXPECT_FALSE(window.SaveWebPageAs((site / "out.html").string()));
            EXPECT_FALSE(fs::exists(site / "out.html"));
        }
    }
    // Text without a ">" after the references offers nothing to replace.
    WriteBytes(site / "open-ended.html", "<html><body>see a.png and b.gif");
    publish::CAddMovieToHTML window(m_Doc);
    ASSERT_TRUE(window.LoadWebPage((site / "open-ended.html").string()));
    EXPECT_EQ(window.GetWebImageCount(), 0);

    for (const fs::path& bad : {huge, site / "missing.html", site / "images"}) {
        SCOPED_TRACE(bad.string());
        m_Messages.shown.clear();
        publish::CAddMovieToHTML refused(m_Doc);
        EXPECT_FALSE(refused.LoadWebPage(bad.string()));
        EXPECT_EQ(m_Messages.LastText().rfind("Could not open the file " + bad.string(), 0), 0u)
            << m_Messages.LastText();
        refused.ChooseSwf(swf.string());
        EXPECT_FALSE(refused.SaveWebPageAs((site / "out.html").string()));
    }
    EXPECT_FALSE(fs::exists(site / "out.html"));
}

TEST_F(AddMovieToPage, TheMissingPathsAreSaidBeforeAnythingIsWritten)
{
    const fs::path site = Site();
    publish::CAddMovieToHTML window(m_Doc);
    EXPECT_FALSE(window.SaveWebPageAs((site / "out.html").string()));
    EXPECT_EQ(m_Messages.LastText(), "Web page file is missing.");
    ASSERT_TRUE(window.LoadWebPage((site / "three-images.html").string()));
    EXPECT_FALSE(window.TestWebPage(false));
    EXPECT_EQ(m_Messages.LastText(), "Swf file is missing.");
    // The preview is written beside the page and gone with the window.
    window.ChooseSwf((site / "my movie.swf").string());
    ASSERT_TRUE(window.TestWebPage(false)) << m_Messages.LastText();
    EXPECT_TRUE(fs::exists(site / "~test.html"));
    window.DeleteTestFile();
    EXPECT_FALSE(fs::exists(site / "~test.html"));
}

// A movie file that is not one: the reader says why, and the page is still
// written, with the reader's initial values.
TEST_F(AddMovieToPage, AMovieThatCannotBeReadIsSaidAndThePageKeepsItsPlace)
{
    const fs::path site = Site();
    const struct {
        const char* name;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"text.swf", "this is a text file, not a movie", "Illegal Header - not a Shockwave Flash File"},
        {"short.swf", "FWS", "Can't read the header of file"},
        {"tiny.swf", std::string("FWS\x06\x10\0\0\0", 8), "File size is too short"},
        {"broken.swf", std::string("CWS\x06\x00\x10\0\0", 8) + "not zlib at all", "Zlib data error : incorrect header check"},
        {"missing.swf", "", "ERROR: Can't open file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) != "missing.swf")
            WriteBytes(site / c.name, c.bytes);
        m_Messages.shown.clear();
        publish::CSwfFileDetails details;
        EXPECT_EQ(details.ImportFile((site / c.name).string()), 0);
        EXPECT_EQ(m_Messages.LastText(), c.message);
        EXPECT_EQ(std::vector<int>({details.m_nMovieWidth, details.m_nMovieHeight, details.m_nSwfVersion}),
                  std::vector<int>({0, 0, 4}));
    }
    publish::CAddMovieToHTML window(m_Doc);
    ASSERT_TRUE(window.LoadWebPage((site / "three-images.html").string()));
    window.ChooseSwf((site / "text.swf").string());
    m_Messages.shown.clear();
    ASSERT_TRUE(window.SaveWebPageAs((site / "out.html").string()));
    // Said once for the page, not once for each use of the values.
    EXPECT_EQ(m_Messages.shown.size(), 1u);
    EXPECT_NE(ReadBytes(site / "out.html").find("\"text.swf\", \"text\", \"0\", \"0\", \"4.0.0\""), std::string::npos);

    // A real movie: its frame size, colour and version.
    publish::CSwfFileDetails movie;
    ASSERT_EQ(movie.ImportFile((site / "my movie.swf").string()), 1);
    EXPECT_EQ(movie.m_nMovieWidth, kWidth);
    EXPECT_EQ(movie.m_nMovieHeight, kHeight);
    EXPECT_EQ(movie.m_nFrameCount, kFrames);
    EXPECT_EQ(movie.m_nFrameRate, kRate);
    EXPECT_EQ(movie.m_nBackgroundColor, 0x40C0F0u);
}

namespace {

// A movie of 100 x 80 pixels with the given tags after its header.
std::string SwfWithTags(const std::string& tags, long long width = 2000, long long height = 1600,
                        const std::string& rate = std::string("\0\x0c", 2))
{
    std::string rect;
    int bit = 0;
    const auto put = [&](long long v, int n) {
        for (int i = n - 1; i >= 0; --i, ++bit) {
            if (bit % 8 == 0)
                rect += '\0';
            if ((v >> i) & 1)
                rect.back() = static_cast<char>(rect.back() | (0x80 >> (bit % 8)));
        }
    };
    put(15, 5);
    for (long long v : {0LL, width, 0LL, height})
        put(v, 15);
    std::string body = rect + rate + std::string("\x01\0", 2) + tags + std::string("\0\0", 2);
    const std::uint32_t size = static_cast<std::uint32_t>(8 + body.size());
    std::string swf = "FWS\x08";
    for (int i = 0; i < 4; ++i)
        swf += static_cast<char>((size >> (8 * i)) & 0xFF);
    return swf + body;
}

std::string Tag(int code, const std::string& data)
{
    const unsigned head = static_cast<unsigned>(code) << 6 | static_cast<unsigned>(data.size());
    return std::string{static_cast<char>(head & 0xFF), static_cast<char>(head >> 8)} + data;
}

}  // namespace

// The colour is the one writers put at the start: past ShowFrame and
// FileAttributes only; a definition before it ends the look.
TEST_F(AddMovieToPage, TheBackgroundIsReadOnlyFromTheLeadingTags)
{
    const fs::path site = Site();
    const std::string colour = Tag(9, "\x11\x22\x33");
    const std::string attributes = Tag(69, std::string("\0\0\0\0", 4));
    const std::string definition = Tag(2, "\x01\0\0\0\0\0\0");
    const struct {
        const char* name;
        std::string tags;
        std::uint32_t background;
    } cases[] = {
        {"attributes-first.swf", attributes + colour, 0x332211u},
        // As this program's export writes a movie with a title.
        {"after-metadata.swf", attributes + Tag(77, "<rdf:RDF/>") + colour, 0x332211u},
        {"after-showframe.swf", Tag(1, "") + colour, 0x332211u},
        {"definition-first.swf", definition + colour, 0u},
        {"none.swf", Tag(1, ""), 0u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(site / c.name, SwfWithTags(c.tags));
        publish::CSwfFileDetails details;
        ASSERT_EQ(details.ImportFile((site / c.name).string()), 1) << m_Messages.LastText();
        EXPECT_EQ(std::vector<int>({details.m_nMovieWidth, details.m_nMovieHeight, details.m_nSwfVersion}),
                  std::vector<int>({100, 80, 8}));
        EXPECT_EQ(details.m_nBackgroundColor, c.background);
    }
}

// What the scan of a page lists: only references after the body tag, in lower
// case, any text with an image extension counting, quotes other than double
// ones kept.
TEST_F(AddMovieToPage, TheScanListsTheReferencesAfterTheBodyAsWritten)
{
    const fs::path site = Site();
    const struct {
        const char* page;
        std::vector<std::string> names;
        std::vector<std::pair<int, int>> tags;  // (tag start, tag end); -2 not checked
    } cases[] = {
        {"<html><head><img src=\"before.png\"></head><body>\n<img src=\"Pics/Logo.GIF\">\n</body></html>",
         {"pics/logo.gif"}, {{48, 72}}},
        {"<body><a href=x.jpg>see</a><img src=y.png></body>", {"x.jpg", "y.png"}, {{6, 19}, {-2, -2}}},
        {"<BODY bgcolor=white><img src='a b.png'>", {"'a b.png"}, {{20, 38}}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        const fs::path page = site / ("scan" + std::to_string(n++) + ".html");
        WriteBytes(page, c.page);
        publish::CAddMovieToHTML window(m_Doc);
        ASSERT_TRUE(window.LoadWebPage(page.string())) << m_Messages.LastText();
        std::vector<std::string> names;
        for (int i = 0; i < window.GetWebImageCount(); ++i)
            names.push_back(window.GetWebImage(i)->m_sFileName);
        EXPECT_EQ(names, c.names);
        for (std::size_t i = 0; i < c.tags.size() && i < names.size(); ++i) {
            if (c.tags[i].first != -2) {
                EXPECT_EQ(std::make_pair(window.GetWebImage(i)->m_nTagStart, window.GetWebImage(i)->m_nTagEnd),
                          c.tags[i]);
            }
        }
    }
}

// The movie's id keeps its case and loses only spaces; saving to the page's
// path in other letter case makes no backup; the other embedding method puts
// only its script line in the head.
TEST_F(AddMovieToPage, TheMovieIdTheBackupAndTheOtherMethod)
{
    const fs::path site = Site();
    fs::copy_file(site / "my movie.swf", site / "My New-Movie 2.swf");
    const fs::path page = site / "page.html";
    WriteBytes(page, "\n\n<html><head></head><body>\n<p>x</p>\n</body></html>\n");
    publish::CAddMovieToHTML window(m_Doc);
    ASSERT_TRUE(window.LoadWebPage(page.string()));
    EXPECT_EQ(window.m_sPageText.rfind("<html>", 0), 0u);
    window.ChooseSwf((site / "My New-Movie 2.swf").string());
    ASSERT_TRUE(window.SaveWebPageAs((site / "PAGE.html").string())) << m_Messages.LastText();
    EXPECT_FALSE(fs::exists(site / "page.html.bak"));
    EXPECT_FALSE(fs::exists(site / "PAGE.html.bak"));
    const std::string written = ReadBytes(site / "PAGE.html");
    EXPECT_NE(written.find("<div id=\"MyNew-Movie2\">"), std::string::npos) << written;
    EXPECT_NE(written.find("\"My New-Movie 2.swf\", \"MyNew-Movie2\""), std::string::npos) << written;
    // Red first, each byte two lower-case digits.
    EXPECT_NE(written.find("bgcolor: \"#f0c040\""), std::string::npos) << written;

    m_Doc.m_EmbedScript = 1;
    ASSERT_TRUE(window.SaveWebPageAs((site / "ac.html").string())) << m_Messages.LastText();
    const std::string ac = ReadBytes(site / "ac.html");
    EXPECT_EQ(ac.rfind("<html><head><script src=\"AC_RunActiveContent.js\" type=\"text/javascript\"></script>\r\n</head>",
                       0),
              0u)
        << ac;
    EXPECT_TRUE(fs::exists(site / "AC_RunActiveContent.js"));
    m_Doc.m_EmbedScript = 2;
    ASSERT_TRUE(window.SaveWebPageAs((site / "none.html").string())) << m_Messages.LastText();
    EXPECT_EQ(ReadBytes(site / "none.html"), CrLf(window.m_sPageText.substr(0, window.m_nInsertPos + 1)) + "\r\n" +
                                                 "<CENTER>\r\n\r\n</CENTER>\r\n" +
                                                 CrLf(window.m_sPageText.substr(window.m_nInsertPos + 1)) + "\r\n");
}

// Size in whole pixels, rate in whole frames, a compressed movie read as a
// plain one.
TEST_F(AddMovieToPage, TheHeaderGivesWholePixelsAndFramesPlainOrCompressed)
{
    const fs::path site = Site();
    const std::string plain = SwfWithTags(Tag(9, "\x11\x22\x33"), 11019, 8000, "\x80\x18");
    std::string packed = plain.substr(8);
    uLongf size = compressBound(packed.size());
    std::string deflated(size, '\0');
    ASSERT_EQ(compress(reinterpret_cast<Bytef*>(deflated.data()), &size,
                       reinterpret_cast<const Bytef*>(packed.data()), packed.size()), Z_OK);
    const std::string cws = "CWS" + plain.substr(3, 5) + deflated.substr(0, size);
    for (const auto& [name, bytes] : {std::pair{"plain.swf", plain}, std::pair{"packed.swf", cws}}) {
        SCOPED_TRACE(name);
        WriteBytes(site / name, bytes);
        publish::CSwfFileDetails details;
        ASSERT_EQ(details.ImportFile((site / name).string()), 1) << m_Messages.LastText();
        EXPECT_EQ(std::vector<int>({details.m_nMovieWidth, details.m_nMovieHeight, details.m_nFrameRate,
                                    details.m_nFrameCount, details.m_nSwfVersion}),
                  std::vector<int>({550, 400, 24, 1, 8}));
        EXPECT_EQ(details.m_nBackgroundColor, 0x332211u);
    }
}
