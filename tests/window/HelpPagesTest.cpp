// The help window on a real X server with the real web engine, from a program
// folder whose path holds a blank and a letter past ASCII: every help id the
// program's windows open shows its own page with the page's own title, a
// missing page says so, and a local page reads nothing outside its folders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../support/HelpIds.h"
#include "WebViewWindow.h"
#include "contexthelp.h"
#include "display/SdlDisplay.h"
#include "platform/Folders.h"
#include "platform/ui/Backend.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "ui/dialogs/ContextHelpDlg.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& file)
{
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

std::string TitleOf(const fs::path& page)
{
    std::smatch m;
    const std::string text = Read(page);
    return std::regex_search(text, m, std::regex("<title>([^<]*)</title>")) ? m[1].str() : std::string();
}

// The parts of the program folder the help pages need, copied to a folder
// whose name holds a blank and a non-ASCII letter.
fs::path InstallWithAwkwardName()
{
    const fs::path from = PELLWICK_RESOURCE_DIR;
    const fs::path to = TempFolder() / "Programme" / "Pellwick Grün";
    fs::create_directories(to / "Bin" / "AS3");
    for (const char* part : {"Context Help", "Browser Issues", "Bin/AS3/Documentation"})
        fs::copy(from / part, to / part, fs::copy_options::recursive);
    fs::copy_file(from / "pellwick.res", to / "pellwick.res");
    return to;
}

struct Screen {
    Screen()
    {
        std::ifstream file(PELLWICK_XVFB_DIR "/display");
        std::string name;
        if (!(file >> name))
            return;
        setenv("DISPLAY", name.c_str(), 1);
        std::string error;
        display = display::SdlDisplay::Open(&error);
    }
    ~Screen() { ResetWindowLayer(); }
    std::unique_ptr<display::SdlDisplay> display;
};

struct Shown {
    std::string title, url;
};

// The help window of `helpId`, once its page has loaded and named itself.
Shown ShowHelp(int helpId)
{
    CContextHelpDlg help(helpId, IDD_CONTEXT_HELP);
    if (!help.Create(IDD_CONTEXT_HELP))
        return {};
    const HWND view = GetDlgItem(help.m_hWnd, IDC_HELP_BROWSER);
    RunUntil([&] { return !WebViewIsLoading(view) && !WebViewGetTitle(view).empty(); }, 20000);
    Shown shown{WebViewGetTitle(view), WebViewGetUrl(view)};
    help.DestroyWindow();
    return shown;
}

}  // namespace

TEST(HelpPages, EveryHelpIdShowsItsOwnPageFromAFolderWithABlankAndAnUmlaut)
{
    const fs::path home = InstallWithAwkwardName();
    setenv("PELLWICK_HOME", home.c_str(), 1);
    const std::vector<int> ids = UsedHelpIds();
    ASSERT_GT(ids.size(), 50u) << "help_ids.py found no help ids";
    Screen screen;
    ASSERT_TRUE(screen.display) << "no X server for the window tests (Debian package xvfb)";
    ASSERT_TRUE(WebEngineUsable()) << WebEngineProblem();
    for (int id : ids) {
        const fs::path page = HelpPagePath(id);
        const Shown shown = ShowHelp(id);
        EXPECT_EQ(shown.title, TitleOf(page)) << "help id " << id << ": " << page << " (" << shown.url << ")";
        // The page was reached through the folder's own name, escaped.
        EXPECT_NE(shown.url.find("Pellwick%20Gr%C3%BCn/"), std::string::npos) << shown.url;
    }
    // A help id that names no page, and a page gone from the folder.
    EXPECT_EQ(ShowHelp(0xFFFF).title, "Help page missing");
    fs::remove(home / "Context Help" / "loadmovie.htm");
    EXPECT_EQ(ShowHelp(871).title, "Help page missing");
}

TEST(HelpPages, ALocalPageReadsItsOwnFilesAndNothingBesideItsFolder)
{
    const fs::path base = TempFolder() / "Seiten für Tests";
    const fs::path site = base / "site";
    fs::create_directories(site);
    std::ofstream(base / "secret.txt") << "secret";
    std::ofstream(site / "inside.txt") << "inside";
    fs::create_symlink("../secret.txt", site / "out.txt");
    fs::copy_file(fs::path(PELLWICK_SOURCE_DIR) / "resources/Bin/Jssor/arrow navigation/Round/thumbnail.png",
                  base / "secret.png");
    // Files beside the folder, asked for by the page's own scheme and as a file address.
    const std::string fileAddress = "file://" + (base / "secret.png").string();
    std::ofstream(site / "page.html")
        << "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>waiting</title></head><body><script>\n"
           "async function get(u) { try { const r = await fetch(u); return r.ok ? await r.text() : 'refused'; }\n"
           "  catch (e) { return 'refused'; } }\n"
           "function picture(u) { return new Promise(function (done) { var i = new Image();\n"
           "  i.onload = function () { done('shown'); }; i.onerror = function () { done('refused'); };\n"
           "  i.src = u; }); }\n"
           "Promise.all(['inside.txt', '../secret.txt', '%2e%2e/secret.txt', 'out.txt'].map(get)\n"
           "  .concat([picture('../secret.png'), picture(encodeURI('"
        << fileAddress
        << "'))]))\n"
           "  .then(function (got) { document.title = got.join(' '); });\n"
           "</script></body></html>";
    Screen screen;
    ASSERT_TRUE(screen.display) << "no X server for the window tests (Debian package xvfb)";
    HWND dialog = nullptr;
    HWND view = OpenWebView(&dialog);
    ASSERT_TRUE(WebViewHasPage(view)) << WebEngineProblem();
    WebViewNavigate(view, (site / "page.html").string());
    RunUntil([&] { return WebViewGetTitle(view).rfind("inside", 0) == 0; }, 20000);
    EXPECT_EQ(WebViewGetTitle(view), "inside refused refused refused refused refused");
    DestroyWindow(dialog);
}
