// The web-interfaces picker as the user meets it: the interface documents of
// the folder in a sorted list, a selection copying its movie beside a page
// that shows it at the preview's size, Add inserting the chosen document
// into the current movie once the picker has closed.
#include "AppTestSupport.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/dialogs/WebInterfacesDlg.h"
#include "model/movie/ZevMovie.h"
#include "platform/FileSystem.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/WebView.h"
#include "webinterfaces.h"

namespace fs = std::filesystem;

namespace web_interfaces_test {

using platform::DialogDriver;
using platform::HWND;

// The sample documents are read from the source tree, so the tests depend on the "Animated Clip
// Art" folder being there; they are copied under new names and never written to.
const fs::path kResources = fs::path(PELLWICK_SOURCE_DIR) / "resources";

// A SWF of one frame: its stage in pixels and its background colour.
void WriteSwf(const fs::path& file, int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    // The stage rectangle in twips, 16 bits a value.
    std::vector<std::uint8_t> rect;
    const int bits = 16;
    // The order is left, right, top, bottom, at 20 twips to the pixel: 400 by 300 gives 0, 8000,
    // 0, 6000. The fields are signed in a SWF, so 16 bits hold a side of at most 1638 pixels.
    const std::vector<int> values = {0, width * 20, 0, height * 20};
    std::vector<bool> stream;
    // The rectangle opens with the field width as a five-bit number, here 10000 for 16, and the
    // four values follow with no alignment between them.
    for (int i = 4; i >= 0; --i)
        stream.push_back((bits >> i) & 1);
    for (int value : values)
        for (int i = bits - 1; i >= 0; --i)
            stream.push_back((static_cast<unsigned>(value) >> i) & 1);
    // The header after the rectangle starts on a byte boundary. 5 + 4 * 16 = 69 bits are padded to
    // 72, so the rectangle takes 9 bytes.
    while (stream.size() % 8)
        stream.push_back(false);
    // Bits are packed highest first: 10000 and the first three zero bits of the left edge make
    // 0x80. The padding above guarantees that i + j stays inside the stream.
    for (std::size_t i = 0; i < stream.size(); i += 8) {
        std::uint8_t byte = 0;
        for (int j = 0; j < 8; ++j)
            byte = static_cast<std::uint8_t>(byte << 1 | (stream[i + static_cast<std::size_t>(j)] ? 1 : 0));
        rect.push_back(byte);
    }
    std::vector<std::uint8_t> body = rect;
    for (std::uint8_t byte : {0x00, 0x0C, 0x01, 0x00})  // 12 frames a second, one frame
        body.push_back(byte);
    // The colour goes in as red, green, blue. Menu.swf's 0, 10, 255 is what the preview page is
    // later expected to show as 000aff.
    for (std::uint8_t byte : {std::uint8_t{0x43}, std::uint8_t{0x02}, r, g, b, std::uint8_t{0x40}, std::uint8_t{0x00},
                              std::uint8_t{0x00}, std::uint8_t{0x00}})
        body.push_back(byte);
    // The stored length covers the whole file, including the 8 bytes of signature, version and
    // length ahead of the body: 8 + 9 + 4 + 9 = 30 here.
    const std::uint32_t length = static_cast<std::uint32_t>(8 + body.size());
    std::ofstream out(file, std::ios::binary);
    out << "FWS" << static_cast<char>(6);
    // Written byte by byte, lowest first, so the result does not depend on the machine's byte
    // order: 30 becomes 1E 00 00 00.
    for (int i = 0; i < 4; ++i)
        out << static_cast<char>((length >> (8 * i)) & 0xFF);
    out.write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
}

// Reads in binary mode so that movies can be compared byte for byte as well as pages searched. A
// file that cannot be opened gives an empty string, not an error.
std::string FileText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Selects a row by its text, as a click would. It returns void because ASSERT_GE needs that; a
// missing item ends only this helper, and the calling handler carries on.
void Choose(HWND dialog, const std::string& item)
{
    const HWND list = platform::GetDlgItem(dialog, IDC_WI_LIST);
    const std::vector<std::string> items = platform::GetListItems(list);
    int row = -1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == item)
            row = static_cast<int>(i);
    ASSERT_GE(row, 0) << item;
    platform::SendMessage(list, platform::LB_SETCURSEL, static_cast<platform::WPARAM>(row));
    // In Win32, LB_SETCURSEL does not notify the parent, so the selection change has to be sent by
    // hand for the dialog to react to it.
    platform::SendMessage(dialog, platform::WM_COMMAND, platform::MAKEWPARAM(IDC_WI_LIST, platform::LBN_SELCHANGE),
                          reinterpret_cast<platform::LPARAM>(list));
}

// Sends the command straight to the dialog instead of clicking the control, so it also works for a
// button that is hidden.
void Press(HWND dialog, int id) { platform::SendMessage(dialog, platform::WM_COMMAND, static_cast<platform::WPARAM>(id), 0); }

class WebInterfacesTest : public AppTest {
protected:
    WebInterfacesTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        SetText("PlayFolder", (scratch.Path() / "play").c_str());
        fs::create_directories(scratch.Path() / "play");
        fs::create_directories(Folder());
        // Two interfaces with their movies, one document without.
        fs::copy_file(kResources / "Animated Clip Art" / "Rising Sun.zev", Folder() / "Menu.zev");
        // The movie shares the document's base name; the picker pairs the two that way. Alone.zev
        // gets no such partner, which the missing-movie test relies on.
        WriteSwf(Folder() / "Menu.swf", 400, 300, 0, 10, 255);
        fs::copy_file(kResources / "Animated Clip Art" / "Arrow Run.zev", Folder() / "Banner.zev");
        WriteSwf(Folder() / "Banner.swf", 468, 60, 255, 255, 255);
        fs::copy_file(kResources / "Animated Clip Art" / "Shooting Star.zev", Folder() / "Alone.zev");
        // Must not turn up in the list: the expected names come from the .zev files alone.
        std::ofstream(Folder() / "notes.txt") << "not an interface";
        OpenStepsInMainFrame(doc, frame);
        app.Settings().WebInterfacesPath = Stored(Folder());
    }
    // The application's pointer is cleared here because the frame is a member and is destroyed
    // only after this body has run.
    ~WebInterfacesTest() override { app.SetMainFrame(nullptr); }
    fs::path Folder() const { return scratch.Path() / "Web Interfaces"; }
    fs::path Play() const { return scratch.Path() / "play"; }

    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
};

TEST_F(WebInterfacesTest, FitSizeAndColourFollowTheMovie)
{
    // The smaller of the two ratios sets the scale: 400 by 300 in 600 by 600 gives min(1.5, 2) =
    // 1.5, hence 600 by 450; 100 by 400 in 300 by 200 gives 0.5, hence 50 by 200.
    struct Case {
        int stageWidth, stageHeight, areaWidth, areaHeight;
        const char* size;
    } cases[] = {
        {400, 300, 600, 600, " width=600 height=450"},  // enlarged, proportions kept
        {800, 200, 600, 600, " width=600 height=150"},
        {100, 400, 300, 200, " width=50 height=200"},
        {0, 300, 600, 500, " width=600 height=500"},  // no stage size: the area's
        {400, 300, -5, 100, " width=400 height=300"},  // no area: the stage's
    };
    for (const Case& c : cases)
        EXPECT_EQ(CWebInterfacesDlg::FitSize(c.stageWidth, c.stageHeight, c.areaWidth, c.areaHeight), c.size);
    // The number holds red in its lowest byte, while the page's text puts red first, so the bytes
    // come out reversed.
    EXPECT_EQ(CWebInterfacesDlg::ColourText(0xFF0A00), "000aff");  // red 0, green 10, blue 255
    EXPECT_EQ(CWebInterfacesDlg::ColourText(0x0000FF), "ff0000");
    for (bool mark : {true, false}) {
        const std::string blank = CWebInterfacesDlg::BlankPage(mark);
        const std::string preview = CWebInterfacesDlg::PreviewPage("f0f0f0", "000aff", " width=600 height=450", 6, mark);
        EXPECT_EQ(blank.find("saved from url") != std::string::npos, mark);
        EXPECT_EQ(preview.find("saved from url") != std::string::npos, mark);
        // The size text is pasted in as it stands, which is why FitSize's result begins with a
        // space.
        EXPECT_NE(preview.find("id=webinterface width=600 height=450 codebase="), std::string::npos);
        EXPECT_NE(preview.find("<param name=\"bgcolor\" value=\"#000aff\">"), std::string::npos);
        EXPECT_NE(preview.find("<BODY BGCOLOR=\"#f0f0f0\""), std::string::npos);
    }
}

TEST_F(WebInterfacesTest, ASelectionPreviewsItsMovieAndAddInsertsTheDocument)
{
    const int keyFrames = doc.GetCurrentMovie()->GetKeyFrameCount();
    std::vector<std::string> listed;
    std::string page, shown;
    // The handler is registered before the command, since it runs while the picker is open.
    // Whatever needs the picker's controls is copied into the outer variables, as the windows are
    // gone afterwards.
    driver.ExpectDialog(IDD_WEB_INTERFACES, [&](HWND d) {
        listed = platform::GetListItems(platform::GetDlgItem(d, IDC_WI_LIST));
        EXPECT_EQ(platform::GetListSelection(platform::GetDlgItem(d, IDC_WI_LIST)), -1);
        EXPECT_EQ(fs::path(platform::WebViewGetUrl(platform::GetDlgItem(d, IDC_WI_BROWSER))).filename(), "~test.html");
        // Enter goes to the hidden default button: the picker stays.
        Press(d, platform::IDOK);
        EXPECT_TRUE(platform::IsWindow(d));
        Choose(d, "Menu");
        page = FileText(Play() / "~temp.html");
        shown = platform::WebViewGetUrl(platform::GetDlgItem(d, IDC_WI_BROWSER));
        Press(d, IDC_WI_ADD);
    });
    frame.SendMessage(platform::WM_COMMAND, 33117, 0);
    // Streaming after the macro happens only on failure, so front() is never called on an empty
    // list.
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(listed, (std::vector<std::string>{"Alone", "Banner", "Menu"}));
    EXPECT_EQ(FileText(Play() / "~temp.swf"), FileText(Folder() / "Menu.swf"));
    EXPECT_EQ(fs::path(shown).filename(), "~temp.html");
    EXPECT_NE(page.find("<param name=\"bgcolor\" value=\"#000aff\">"), std::string::npos) << page;
    EXPECT_NE(page.find("<param name=\"movie\" value=\"~temp.swf\">"), std::string::npos);
    EXPECT_NE(page.find("saved from url"), std::string::npos) << "the mark of the web is on by default";
    EXPECT_EQ(doc.m_WebInterfaceResult, IDC_WI_ADD);
    EXPECT_EQ(fs::path(platform::MapPath(doc.m_WebInterfacePath)).filename(), "Menu.zev");

    // The insertion waits for the picker to close.
    platform::PumpPostedMessages();
    EXPECT_GT(doc.GetCurrentMovie()->GetKeyFrameCount(), 0);
    EXPECT_EQ(doc.GetCurrentMovie()->GetOutputFrameCount(), 0);
    EXPECT_EQ(doc.IsModified(), 1);
    // Counted before saving, so the reopened document is compared with what was in memory after
    // the insertion.
    const int inserted = doc.GetCurrentMovie()->GetKeyFrameCount();
    const fs::path saved = scratch.Path() / "with-interface.zev";
    ASSERT_EQ(doc.OnSaveDocument(saved), 1) << messages.LastText();
    ASSERT_TRUE(frame.OpenDocumentFile(saved.string())) << messages.LastText();
    EXPECT_EQ(doc.GetMovie()->GetKeyFrameCount(), inserted);
    // Equality is allowed: the insertion need not add a key frame.
    EXPECT_GE(inserted, keyFrames);
}

TEST_F(WebInterfacesTest, MissingMovieAndCancelLeaveTheMovieAsItWas)
{
    const int keyFrames = doc.GetCurrentMovie()->GetKeyFrameCount();
    // Starts as true so that the check below fails if the handler never runs.
    bool copied = true;
    driver.ExpectDialog(IDD_WEB_INTERFACES, [&](HWND d) {
        Choose(d, "Alone");
        copied = fs::exists(Play() / "~temp.swf");
        Press(d, platform::IDCANCEL);
    });
    // The notice comes up while the command is still being handled, so it too must be expected
    // before the command is sent.
    driver.ExpectMessage("Expecting to find a swf file in the Web Interfaces folder called Alone.swf\r\n\r\nThis Web "
                         "Interfaces screen is designed to only work with files from the Web Interfaces folder.",
                         platform::IDOK);
    frame.SendMessage(platform::WM_COMMAND, 33117, 0);
    platform::PumpPostedMessages();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_FALSE(copied);
    EXPECT_EQ(doc.m_WebInterfaceResult, platform::IDCANCEL);
    EXPECT_EQ(doc.GetCurrentMovie()->GetKeyFrameCount(), keyFrames);

    // A trailing backslash lists the same documents.
    app.Settings().WebInterfacesPath = Stored(Folder()) + "\\";
    std::vector<std::string> listed;
    driver.ExpectDialog(IDD_WEB_INTERFACES, [&](HWND d) {
        listed = platform::GetListItems(platform::GetDlgItem(d, IDC_WI_LIST));
        Press(d, platform::IDCANCEL);
    });
    frame.SendMessage(platform::WM_COMMAND, 33117, 0);
    platform::PumpPostedMessages();
    EXPECT_EQ(listed, (std::vector<std::string>{"Alone", "Banner", "Menu"}));
}

}  // namespace web_interfaces_test
