// The HTML5 web-page wizard: the editor's links and captions on the later
// pages, the name's checks and identifier, the code of the head and the
// body, the folder written with everything the animation needs, and Finish
// waiting for a folder.
#include <gtest/gtest.h>

#include <fstream>

#include "PublishFixture.h"
#include "effects/CssSets.h"
#include "html5webwizard.h"
#include "model/bitmap/ShapeBitmap.h"
#include "platform/CodePage.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/Html5WebWizard.h"
#include "publish/WebPageWizard.h"
#include "render/image/Image.h"

namespace fs = std::filesystem;

// The first character stays only if it is a plain letter; after it, letters, digits, hyphens and
// underscores stay and the rest is dropped. "3D ball-1" loses the 3 and the space and gives
// "Dball-1". Just one leading digit goes, so "12a" gives "2a", and the result can be empty, as for
// "7".
TEST(Html5WebWizardNames, TheIdentifierKeepsLettersAndDigitsButTheFirstCharacters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"3D ball-1", "Dball-1"}, {"Intro Movie", "IntroMovie"}, {"123-_", "23-_"}, {"_a_1", "a_1"},
        {"12a", "2a"},           {"\u00e91", "1"},            {"7", ""},           {"!-", "-"}};
    for (const auto& [name, id] : cases)
        EXPECT_EQ(publish::AnimationIdentifier(name), id) << name;
}

// Adds nothing of its own; the document, the scratch folder and the builders of the test movie
// come from PublishFixture.
class Html5WebWizard : public PublishFixture {};

TEST_F(Html5WebWizard, TheEditorNameCodeAndFolderPagesLeadToFinish)
{
    BuildMovingDocument();
    // A known start method, so the checks below can tell whether making the code has changed the
    // document's own setting.
    m_Doc.m_Settings.m_nHtml5Onload = 0;
    const fs::path folder = m_Folder / "upload";
    fs::create_directories(folder);
    // A file where the scripts' subfolder would go, in a folder named with a letter beyond ASCII.
    const fs::path blocked = m_Folder / "blocked \u00e9";
    fs::create_directories(blocked);
    std::ofstream(blocked / "js") << "in the way\n";
    // A folder where the animation's script goes: it cannot be written there.
    const fs::path taken = m_Folder / "taken";
    // The folder's name has to be the script name the wizard will derive from "3D ball-1", which
    // is typed on the names page. With another name nothing would stand in the way.
    fs::create_directories(taken / "js" / "Dball-1.js");
    // None of the first page's six buttons stands for this choice, so the page must open with all
    // of them clear.
    publish::RememberedWebAnswers().m_nWebEditorChoice = 6;  // the SWF wizard's None/Other
    publish::CAddToWebPageHtml5Wizard wizard(m_Doc);
    // The script copies what it sees in here and the checks follow after the wizard has closed.
    // The flags and the start method begin with values the checks reject, so a script that did not
    // run cannot pass.
    struct {
        bool noneChecked = false, backOnFirst = true;
        std::string headCaption, bodyCaption, headCode, bodyCode, nextOnFiles, list, filesLink, filesCaption, takenList;
        int startMethodAfterCode = -1;
    } seen;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_HTML5_WEB_WIZARD, [&](platform::HWND d) {
        auto item = [](platform::HWND w, int id) { return platform::GetDlgItem(w, id); };
        platform::HWND editor = wizard.m_pSkillsPage->m_hWnd;
        seen.noneChecked = true;
        // One checked button is enough to turn the flag false for good.
        for (int id : {IDC_H5W_DREAMWEAVER, IDC_H5W_EXPRESSION, IDC_H5W_KOMPOZER, IDC_H5W_PAGEWRIGHT,
                       IDC_H5W_WORDPRESS, IDC_H5W_OTHER})
            seen.noneChecked &= platform::SendMessage(item(editor, id), platform::BM_GETCHECK, 0, 0) == 0;
        seen.backOnFirst = platform::IsWindowEnabled(item(d, IDC_H5W_BACK));
        platform::ClickButton(item(editor, IDC_H5W_PAGEWRIGHT));
        platform::ClickButton(item(d, IDC_H5W_NEXT));
        platform::HWND names = wizard.m_pNamesPage->m_hWnd;
        platform::SetWindowText(item(names, IDC_H5W_NAME), "");
        platform::ClickButton(item(d, IDC_H5W_NEXT));  // no name: stays
        platform::SetWindowText(item(names, IDC_H5W_NAME), "3D ball-1");
        // The name is valid by now, so the subfolder alone can hold the wizard on this page.
        platform::SetWindowText(item(names, IDC_H5W_SUBFOLDER), "js/x");
        platform::ClickButton(item(d, IDC_H5W_NEXT));  // a path: stays
        platform::SetWindowText(item(names, IDC_H5W_SUBFOLDER), "js");
        platform::ClickButton(item(d, IDC_H5W_NEXT));
        platform::HWND code = wizard.m_pCodePage->m_hWnd;
        wizard.m_pCodePage->RefreshCode();  // what the page's timer does
        seen.headCaption = platform::GetWindowText(item(code, IDC_H5W_HEAD_GROUP));
        seen.bodyCaption = platform::GetWindowText(item(code, IDC_H5W_BODY_GROUP));
        seen.headCode = platform::GetWindowText(item(code, IDC_H5W_HEAD_CODE));
        seen.bodyCode = platform::GetWindowText(item(code, IDC_H5W_BODY_CODE));
        // Read while the wizard is still open, to show that the setting is back as soon as the
        // code is made and not first when the wizard ends.
        seen.startMethodAfterCode = m_Doc.m_Settings.m_nHtml5Onload;
        platform::ClickButton(item(d, IDC_H5W_NEXT));
        platform::HWND files = wizard.m_pFilesPage->m_hWnd;
        seen.nextOnFiles = platform::GetWindowText(item(d, IDC_H5W_NEXT));
        seen.filesCaption = platform::GetWindowText(item(files, IDC_H5W_LINK_CAPTION));
        seen.filesLink = wizard.m_pFilesPage->m_Link.m_LinkUrl;
        platform::ClickButton(item(d, IDC_H5W_NEXT));  // Finish without a folder: stays
        // Two failures come before the good folder. The same page has to recover from both and
        // list just what the last call wrote.
        wizard.m_pFilesPage->WriteAnimationFiles(blocked.string());
        wizard.m_pFilesPage->WriteAnimationFiles(taken.string());
        // Read before the next call fills the list again.
        seen.takenList = platform::GetWindowText(item(files, IDC_H5W_FILE_LIST));
        wizard.m_pFilesPage->WriteAnimationFiles(folder.string());
        seen.list = platform::GetWindowText(item(files, IDC_H5W_FILE_LIST));
        // Files have now been written to a folder, so the Finish that was refused before goes
        // through.
        platform::ClickButton(item(d, IDC_H5W_NEXT));
    });
    // The messages stand in the order of the steps: the missing name, the slash, Finish without a
    // folder, the blocked subfolder, then two for the script that cannot be written, first its
    // path with the reason and then the general words.
    driver.ExpectMessage("Missing name of animation.", platform::IDOK);
    driver.ExpectMessage("Folder name shouldn't contain a slash or backslash", platform::IDOK);
    driver.ExpectMessage("You didn't select/create a temporary folder.", platform::IDOK);
    driver.ExpectMessage("Couldn't create subdirectory", platform::IDOK);
    driver.ExpectMessage((taken / "js" / "Dball-1.js").string() + ": it is a folder, not a file", platform::IDOK);
    driver.ExpectMessage("Could not create the file", platform::IDOK);
    EXPECT_EQ(wizard.DoModal(), platform::IDOK);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    // The wizard tells the refused folder by the message alone.
    ASSERT_GE(driver.messages.size(), 4u);
    // The fourth message, after those for the name, the slash and the missing folder. Comparing
    // the whole text shows that no path or reason is added to it.
    EXPECT_EQ(driver.messages[3].text, "Couldn't create subdirectory");

    EXPECT_TRUE(seen.noneChecked) << "an editor beyond the list checks none";
    EXPECT_FALSE(seen.backOnFirst);
    EXPECT_EQ(seen.headCaption, "3. Copy this code and use Paste to Head in your Pagewright HTML Fragment *");
    EXPECT_EQ(seen.bodyCaption, "4. Copy this code and use Paste to Body in your Pagewright HTML Fragment *");
    // The typed "3D ball-1" reaches the file names as its identifier, Dball-1.
    EXPECT_EQ(wizard.m_sScriptFileName, "Dball-1.js");
    EXPECT_EQ(wizard.m_sStyleFileName, "Dball-1.css");
    // The head refers to the script through the subfolder, since the page lies one level above it.
    EXPECT_NE(seen.headCode.find("js/Dball-1.js"), std::string::npos) << seen.headCode;
    EXPECT_EQ(seen.headCode.find("<body"), std::string::npos) << seen.headCode;
    EXPECT_NE(seen.bodyCode.find("<canvas"), std::string::npos) << seen.bodyCode;
    // The editor's code starts itself: no onload attribute to add.
    EXPECT_EQ(seen.bodyCode.find("onload"), std::string::npos) << seen.bodyCode;
    EXPECT_EQ(seen.startMethodAfterCode, 0);
    EXPECT_EQ(m_Doc.m_Settings.m_nHtml5Onload, 0);
    EXPECT_EQ(seen.nextOnFiles, "Finish");
    EXPECT_EQ(seen.filesCaption,
              "Next you need to add the above files to your Pagewright project. For help, see following tutorial:");
    EXPECT_NE(seen.filesLink.find("ualias=addfiles"), std::string::npos) << seen.filesLink;
    // Searching backwards from position 0 can match at the very start alone, so this asks whether
    // the list begins with the script.
    EXPECT_EQ(seen.list.rfind("js/Dball-1.js", 0), 0u) << seen.list;
    EXPECT_EQ(seen.takenList, "") << "a script that could not be written is not listed as written";
    for (const auto& entry : fs::recursive_directory_iterator(taken))
        EXPECT_NE(entry.path().filename().string().front(), '~') << "a scratch file is left: " << entry.path();
    EXPECT_TRUE(fs::is_regular_file(folder / "js" / "Dball-1.js"));
    // The written script hooks itself to the page's load event, which is why the body code needs
    // no onload.
    EXPECT_NE(ReadBytes(folder / "js" / "Dball-1.js").find("addEventListener(\"load\",init"), std::string::npos);
    // Checks both ways at once: no entry, folder or file, has a scratch name, and each file on
    // disk appears in the list by its path below the folder, such as js/Dball-1.js.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        EXPECT_NE(name.front(), '~') << "the export's own page or names are left: " << name;
        if (entry.is_regular_file()) {
            const std::string listed = entry.path().lexically_relative(folder).string();
            EXPECT_NE(seen.list.find(listed), std::string::npos) << listed << " is not listed: " << seen.list;
        }
    }
}

// A folder where the animation's style sheet goes: the page tells it and lists
// nothing, leaving no scratch file behind; the sheet's effect files and the
// movie's pictures are not copied either. A folder by any other name is no
// hindrance.
TEST_F(Html5WebWizard, AStyleSheetThatCannotBeWrittenIsToldAndNothingListed)
{
    BuildMovingDocument();
    m_Doc.SetDocFolder(m_Folder.string());
    render::Image picture;
    // A real picture file is needed, because the export copies it beside the page.
    ASSERT_TRUE(render::AllocateImage(picture, 4, 4, false));
    ASSERT_EQ(render::WriteImageFile((m_Folder / "fill.png").string(), picture), render::kImageOk);
    auto* fill = new CDavBitmap((m_Folder / "fill.png").string());
    Main().AddShapeBitmap(fill);
    // The shape carries a picture fill and a CSS effect, so the movie needs fill.png and
    // animate.min.css. Those are the two files that must be absent when the sheet fails.
    NSidedShape* bouncing = Definition(Main(), "bouncing");
    Polygon(Main(), bouncing, 0, 10, 10);
    bouncing->SetFillBitmap(fill);
    bouncing->AddCssEffect(new CCSSEffectParameters("bounce", "animate.min.css"));
    // The first name blocks the sheet itself. The second has the mark of a scratch name, and a
    // folder there must not disturb the export.
    for (const char* name : {"Dball-1.css", "~Dball-1.css"}) {
        const fs::path folder = m_Folder / ("css-" + std::string(name));
        fs::create_directories(folder / "js" / name);
        publish::CAddToWebPageHtml5Wizard wizard(m_Doc);
        std::vector<std::string> listed;
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_HTML5_WEB_WIZARD, [&](platform::HWND d) {
            // The names are set directly because this script goes straight to the files page and
            // passes by the pages that would fill them in.
            wizard.m_sScriptSubfolder = "js";
            wizard.m_sScriptFileName = "Dball-1.js";
            wizard.m_sStyleFileName = "Dball-1.css";
            // An entry from an earlier run. The failed write has to clear it, not merely add
            // nothing.
            wizard.m_pFilesPage->m_Files = {"stale.js"};
            wizard.m_pFilesPage->WriteAnimationFiles(folder.string());
            listed = wizard.m_pFilesPage->m_Files;
            platform::SendMessage(d, platform::WM_COMMAND, platform::IDCANCEL, 0);
        });
        wizard.DoModal();
        if (name[0] == '~') {
            EXPECT_TRUE(driver.messages.empty()) << driver.messages[0].text;
            // The sheet comes second, straight after the script. If the list is too short, at()
            // throws instead of reading past its end.
            EXPECT_EQ(listed.at(1), "js/Dball-1.css");
            continue;
        }
        // The sheet's path with the reason, then the words of their own.
        ASSERT_EQ(driver.messages.size(), 2u) << name << ": " << driver.messages[0].text;
        EXPECT_NE(driver.messages[0].text.find((folder / "js" / "Dball-1.css").string() + ": "), std::string::npos)
            << name << ": " << driver.messages[0].text;
        EXPECT_EQ(driver.messages[1].text, "Could not create the file") << name;
        EXPECT_TRUE(listed.empty()) << name << ": " << listed.front();
        // The sheet's failure has to stop the script too, so that no half-finished set of files is
        // left for upload.
        EXPECT_FALSE(fs::exists(folder / "js" / "Dball-1.js")) << name << ": the script is written without its sheet";
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            // The folder that blocks the sheet is itself an entry here, so folders are passed over
            // and the files alone are checked.
            if (!entry.is_regular_file())
                continue;
            const std::string file = entry.path().filename().string();
            EXPECT_NE(file.front(), '~') << "a scratch file is left: " << entry.path();
            EXPECT_TRUE(file != "animate.min.css" && file != "fill.png") << name << ": copied before the sheet: " << file;
        }
    }
}

TEST_F(Html5WebWizard, ASavedDocumentProposesItsNameInTheWindowsLetters)
{
    BuildMovingDocument();
    const platform::ScopedCodePage western(1252);
    // Setting the path is enough; no document has to be saved there for the wizard to propose a
    // name.
    m_Doc.m_SavePath = (m_Folder / "Caf\u00e9 Intro.zev").string();
    publish::CAddToWebPageHtml5Wizard wizard(m_Doc);
    std::string proposed;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_HTML5_WEB_WIZARD, [&](platform::HWND d) {
        // The names page can be read while the wizard still shows its first page, so the proposal
        // is in place before the user gets there.
        proposed = platform::GetWindowText(platform::GetDlgItem(wizard.m_pNamesPage->m_hWnd, IDC_H5W_NAME));
        platform::SendMessage(d, platform::WM_COMMAND, platform::IDCANCEL, 0);
    });
    wizard.DoModal();
    // The extension goes and the space stays, since this is the name for the user to edit and not
    // yet the identifier. The accented letter is the one byte it has in code page 1252.
    EXPECT_EQ(proposed, "Caf\xe9 Intro");
}
