// A menu component's entries set in its "Menu Contents" dialog (added,
// moved up, renamed, a submenu with its own entries) are saved, exported by
// the program from the saved file and are the menu of the movie: swf-parser
// finds them in the movie's code in order, and clicks in the Ruffle player
// choose them by their places.
#include "../AppTestSupport.h"

#include <filesystem>
#include <string>
#include <vector>

#include "ClientOutput.h"
#include "RuffleHarness.h"
#include "../../support/ClientMissing.h"
#include "app/MainFrame.h"
#include "app/dialogs/MenuContentsDlg.h"
#include "document/ZevDoc.h"
#include "itemtexts.h"
#include "menucontents.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"

namespace menu_contents_client_test {

namespace fs = std::filesystem;
using platform::HWND;

// Menu entries have no button to click, so their command is sent by id. The high half of the
// WPARAM stays zero, as it does for a menu choice.
void Command(HWND dialog, int id)
{
    platform::SendMessage(dialog, platform::WM_COMMAND, static_cast<platform::WPARAM>(id), 0);
}

// The bytes a hex text stands for.
std::string FromHex(const std::string& hex)
{
    std::string bytes;
    // Two digits make one byte, so "4d65" gives "Me". An odd last digit is dropped, an empty text
    // gives no bytes, and a pair that is not hex makes std::stoi throw.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

using MenuContentsClientTest = AppTest;

TEST_F(MenuContentsClientTest, EntriesSetInTheDialogAreTheMenuThePlayerShows)
{
    if (const std::string missing = clients::MissingClients(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    SetNumber("bDontAskGuideWizard", 1);
    CZevDoc doc;
    CMainFrame frame{app};
    OpenStepsInMainFrame(doc, frame);
    doc.m_SwfVersion = 10;
    CVKeyFrame& first = *doc.GetKeyFrame(0);
    ASSERT_EQ(frame.State().m_CurrentFrame, 0);
    // Leaves the menu record added below as the only selected one in this key frame.
    first.DeselectShapes();
    // Each choice traces one "menu ..." line, which the last check compares. The script finds the
    // menu by its name, so "bar" here must match the CShapeMenu's. It is ActionScript 3, which
    // needs SWF 9 or later.
    first.AddAction(new CActionScripting("import flash.events.*;\n"
                                         "function onMenu(e:Event):void { trace(\"menu \" + bar.value); }\n"
                                         "bar.addEventListener(Event.CHANGE, onMenu);\n"
                                         "stop();"));
    auto* menu = new CShapeMenu("bar");
    menu->m_Visible = 1;
    menu->SetComponentVersion(2);
    doc.CurrentMovie().AddShapeParent(menu);
    auto* record = new CMenuByFrame;
    record->SetShape(menu);
    // Its top left at (20, 20) of the stage.
    record->m_X = 304 + 20 - static_cast<float>(doc.m_MovieWidth) / 2;
    // The stage's centre is at (304, 203) in record coordinates. For a movie 400 high, y 20
    // becomes 203 + 20 - 200 = 23.
    record->m_Y = 203 + 20 - static_cast<float>(doc.m_MovieHeight) / 2;
    // Three top entries share this width, which gives the 100 pixels each that the clicks count
    // on.
    record->m_Width = 300;
    record->m_Height = 30;
    record->m_Selected = 1;
    first.AddShape(record);

    platform::DialogDriver driver;
    // Only queues the answer, so it must come before the command that opens the text dialog. The
    // inner lambda runs after this one has returned, hence its copies of the two pointers; the
    // literals they point to last.
    const auto typeEntry = [&](const char* label, const char* value) {
        driver.ExpectDialog(IDD_MENU_ITEM_TEXT, [=](HWND text) {
            platform::SetWindowText(platform::GetDlgItem(text, IDC_ITEM_LABEL), label);
            platform::SetWindowText(platform::GetDlgItem(text, IDC_ITEM_SECOND), value);
            platform::ClickButton(platform::GetDlgItem(text, platform::IDOK));
        });
    };
    driver.ExpectDialog(IDD_MENU_CONTENTS, [&](HWND w) {
        typeEntry("Contact", "contact");
        Command(w, ID_MENU_ADD_ITEM);
        typeEntry("Home", "home");
        Command(w, ID_MENU_ADD_ITEM);
        // Moves "Home", the entry just added, above "Contact". The list counts from 0, so
        // "Contact" is then row 1.
        platform::ClickButton(platform::GetDlgItem(w, IDC_MC_UP));
        // "Contact", now second, renamed.
        platform::SelectListItem(platform::GetDlgItem(w, IDC_MC_LIST), 1);
        typeEntry("Mail", "mailto:me");
        platform::ClickButton(platform::GetDlgItem(w, IDC_MC_EDIT));
        driver.ExpectDialog(IDD_MENU_SUBMENU, [&](HWND sub) {
            platform::SetWindowText(platform::GetDlgItem(sub, IDC_MC_NAME), "More");
            platform::SelectListItem(platform::GetDlgItem(sub, IDC_MC_ORIENTATION), 1);  // down
            platform::SetWindowText(platform::GetDlgItem(sub, IDC_MC_WIDTH), "120");
            typeEntry("Help", "help");
            Command(sub, ID_MENU_ADD_ITEM);
            // The apostrophe and ampersands must be escaped in the movie's code, yet reach the
            // script as typed: "x&amp;y" in the code, "x&y" in the trace.
            typeEntry("Bob's & co", "x&y");
            Command(sub, ID_MENU_ADD_ITEM);
            platform::SendMessage(sub, platform::WM_CLOSE, 0, 0);
        });
        // The submenu's script is queued above because the dialog opens inside this call.
        Command(w, ID_MENU_ADD_SUBMENU);
        platform::SendMessage(w, platform::WM_CLOSE, 0, 0);
    });
    // The queued scripts run during this call, so the driver's failures are read only after it.
    frame.RunCommand(6192);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;

    const fs::path folder = clients::ClientOutput("app", "menu-contents");
    fs::create_directories(folder);
    const fs::path saved = folder / "menu.zev", swf = folder / "menu.swf";
    ASSERT_EQ(doc.OnSaveDocument(saved), 1);
    app.SetMainFrame(nullptr);
    // A separate process reads the saved file, so the entries must survive both saving and
    // loading.
    const clients::ProcessResult run =
        clients::RunProcess({PELLWICK_PROGRAM, "export", saved.string(), "--swf", "-o", swf.string()}, 120);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("component"), std::string::npos) << run.err;

    // The entries in the movie's code, in the dialog's order.
    const clients::ParseResult parsed = clients::ParseSwf(swf);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    std::string code;
    for (const auto& tag : parsed.movie["tags"])
        if (tag["type"] == "DoAbc")
            code += FromHex(tag["data"].get<std::string>());
    // Each search starts at the previous hit, so an entry out of order is not found. After a miss
    // the place stays put, and the remaining entries are still checked.
    std::size_t at = 0;
    for (const char* entry : {"'Home' value='home'", "'Mail' value='mailto:me'", "'More'", "'Help' value='help'",
                              "'Bob&apos;s &amp; co' value='x&amp;y'"}) {
        const std::size_t found = code.find(entry, at);
        EXPECT_NE(found, std::string::npos) << entry << " after place " << at;
        if (found != std::string::npos)
            at = found;
    }
    // The renamed entry must leave no trace of its old label.
    EXPECT_EQ(code.find("Contact"), std::string::npos);

    // The bar covers x 20 to 320 and y 20 to 50, so its entries have their middles at x 70, 170
    // and 270, y 35. The last click, at y 95, falls below the bar, in the opened submenu.
    clients::BatchMovie movie;
    movie.swf = swf;
    movie.options.frames = 2;
    movie.options.screenshot = folder / "menu-ruffle.png";
    // Across, 100 pixels an entry: Home, Mail, then More opening down onto
    // its second entry.
    movie.options.clicks = {{70, 35}, {170, 35}, {270, 35}, {280, 95}};
    const std::vector<clients::RuffleResult> played = clients::RunRuffleBatch({movie});
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played[0].ok) << played[0].report;
    // Four clicks give three traces: the one on "More" only opens its submenu and reports no
    // change.
    EXPECT_EQ(played[0].traces, (std::vector<std::string>{"menu home", "menu mailto:me", "menu x&y"}))
        << played[0].report;
}

}  // namespace menu_contents_client_test
