// The mobile app steps through a stand-in AIR SDK: small scripts named as
// the SDK's packager and launcher that record their arguments and working
// folder. The packager's lines, the descriptor it gets, the preview's
// lines, and what each Run writes.
#include <gtest/gtest.h>

#include <fstream>

#include "PublishFixture.h"
#include "common/Registry.h"
#include "mobileapp.h"
#include "platform/RegistryStore.h"
#include "platform/StoredFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/MobileApp.h"
#include "publish/SwfPublishing.h"
#include "publish/EmbedCode.h"

namespace fs = std::filesystem;

namespace {

std::string Text(platform::HWND d, int id) { return platform::GetWindowText(platform::GetDlgItem(d, id)); }

std::vector<std::string> Lines(const fs::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// An XPath value of a file through xmllint.
std::string XPath(const fs::path& file, const std::string& path)
{
    std::string out = RunProgram("/usr/bin/xmllint", {"--xpath", path, file.string()}).out;
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

// A combo box's selection changed as a click would change it.
void Choose(platform::HWND d, int id, int index)
{
    platform::HWND combo = platform::GetDlgItem(d, id);
    platform::SendMessage(combo, platform::CB_SETCURSEL, index, 0);
    platform::SendMessage(d, platform::WM_COMMAND, platform::MAKEWPARAM(id, platform::CBN_SELCHANGE),
                          reinterpret_cast<platform::LPARAM>(combo));
}

class MobileApp : public PublishFixture {
protected:
    MobileApp()
    {
        fs::create_directories(m_App);
        CRegistry().WriteString("Software\\Pellwick", "PlayFolder", m_App.c_str());
        BuildMovingDocument();
    }

    // A stand-in tool in the SDK folder: its arguments one a line, then its
    // working folder; the packager also checks that its inputs are there
    // and writes the package.
    void StandInTool(const char* name)
    {
        fs::create_directories(m_Sdk);
        const fs::path tool = m_Sdk / name;
        std::ofstream(tool) << "#!/bin/sh\n"
                            << "printf '%s\\n' \"$@\" > '" << (m_Folder / name).string() << ".args'\n"
                            << "pwd >> '" << (m_Folder / name).string() << ".args'\n"
                            << (std::string(name) == "adt"
                                    ? "test -f myApp.swf && test -f myApp-app.xml && echo apk > myApp.apk\n"
                                    : "")
                            << "exit 0\n";
        fs::permissions(tool, fs::perms::owner_all);
    }

    platform::RegistryStore m_Store;
    platform::ScopedRegistryStore m_Scoped{m_Store};
    fs::path m_App = m_Folder / "app", m_Sdk = m_Folder / "sdk";
};

// The app's files go into the document's own play folder when it has one,
// the program's otherwise.
TEST_F(MobileApp, TheAppFolderIsTheDocumentsPlayFolder)
{
    EXPECT_EQ(publish::MobileAppFolder(m_Doc), m_App.string());
    const fs::path own = m_Folder / "own play";
    fs::create_directories(own);
    publish::SetPlayFolder(m_Doc, own);
    EXPECT_EQ(publish::MobileAppFolder(m_Doc), own.string());
    publish::CMobileApp2 dialog(m_Doc);
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_MOBILE_APP_PACKAGE, [&](platform::HWND d) {
        platform::SendMessage(d, platform::WM_COMMAND, platform::IDCANCEL, 0);
    });
    dialog.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    EXPECT_TRUE(fs::exists(own / "myApp-app.xml"));
    EXPECT_FALSE(fs::exists(m_App / "myApp-app.xml"));

    // A play folder that cannot be made, named beyond ASCII: the message
    // spells it as the windows do.
    std::ofstream(m_Folder / "file \xC3\xA9") << "in the way\n";
    const fs::path blocked = m_Folder / "file \xC3\xA9" / "play";
    publish::SetPlayFolder(m_Doc, blocked);
    platform::DialogDriver told;
    EXPECT_EQ(publish::MobileAppFolder(m_Doc), "");
    ASSERT_EQ(told.messages.size(), 1u);
    EXPECT_EQ(told.messages[0].text, "cannot make the play folder " + platform::PathText(blocked) + ": Not a directory");
}

// Without a saved SDK folder the line stays empty; each choice then gives
// its options, and the extra files end the line as typed.
TEST_F(MobileApp, PackagerLinesFollowTheChoices)
{
    StandInTool("adt");
    const std::string adt = "\"" + (m_Sdk / "adt").string() + "\"";
    struct Case {
        int target, arch;
        std::string certificate, files, line;
    } cases[] = {
        {0, 0, "", "", adt + " -package -target apk myApp.apk myApp-app.xml myApp.swf"},
        {0, 1, "", "", adt + " -package -target apk -arch x86 myApp.apk myApp-app.xml myApp.swf"},
        {1, 0, "/k/my cert.p12", "",
         adt + " -package -target apk-emulator -storetype pkcs12 -keystore \"/k/my cert.p12\" myApp.apk myApp-app.xml "
               "myApp.swf"},
        {0, 0, "", "icons splash.png", adt + " -package -target apk myApp.apk myApp-app.xml myApp.swf icons splash.png"},
    };
    for (const Case& c : cases) {
        publish::CMobileApp2 dialog(m_Doc);
        std::string before, after;
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_MOBILE_APP_PACKAGE, [&](platform::HWND d) {
            before = Text(d, IDC_MA2_COMMAND_LINE);
            const std::string sdk = m_Sdk.string();
            dialog.TakeSdkFolder(&sdk);
            Choose(d, IDC_MA2_TARGET, c.target);
            Choose(d, IDC_MA2_ARCH, c.arch);
            dialog.TakeCertificate(c.certificate);
            dialog.TakeFiles(c.files);
            after = Text(d, IDC_MA2_COMMAND_LINE);
            platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
        });
        dialog.DoModal();
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        EXPECT_EQ(after, c.line);
        // The folder is kept for the next opening.
        std::string saved;
        CRegistry().ReadString("Software\\Pellwick", "AirSdkFolder", saved);
        EXPECT_EQ(saved, m_Sdk.string());
        if (&c == &cases[0])
            EXPECT_EQ(before, "");
        else
            EXPECT_EQ(before, adt + " -package -target apk myApp.apk myApp-app.xml myApp.swf");
    }
}

// A folder without the packager is refused, said and forgotten; a cancelled
// picker writes the folder shown back.
TEST_F(MobileApp, SdkFolderWithoutTheToolIsRefused)
{
    StandInTool("adt");
    CRegistry().WriteString("Software\\Pellwick", "AirSdkFolder", m_Sdk.c_str());
    publish::CMobileApp2 dialog(m_Doc);
    std::string shown, afterCancel, afterRefusal;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_MOBILE_APP_PACKAGE, [&](platform::HWND d) {
        shown = Text(d, IDC_MA2_SDK_FOLDER);
        dialog.TakeSdkFolder(nullptr);
        CRegistry().ReadString("Software\\Pellwick", "AirSdkFolder", afterCancel);
        const std::string empty = m_Folder.string();
        dialog.TakeSdkFolder(&empty);
        CRegistry().ReadString("Software\\Pellwick", "AirSdkFolder", afterRefusal);
        platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
    });
    // The refusal empties the box and the setting, and says nothing.
    dialog.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(shown, m_Sdk.string());
    EXPECT_EQ(afterCancel, m_Sdk.string());
    EXPECT_EQ(afterRefusal, "");
    EXPECT_EQ(dialog.m_sSdkFolder, "");
}

// An SDK folder that has lost its packager since it was chosen: Run still
// exports the movie, the packager cannot be started, which the runner says,
// and the dialog closes.
TEST_F(MobileApp, RunWithAGonePackagerExportsAndCloses)
{
    StandInTool("adt");
    CRegistry().WriteString("Software\\Pellwick", "AirSdkFolder", m_Sdk.c_str());
    fs::remove(m_Sdk / "adt");
    publish::CMobileApp2 dialog(m_Doc);
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_MOBILE_APP_PACKAGE, [&](platform::HWND d) {
        dialog.TakeCertificate((m_Folder / "release.p12").string());
        platform::ClickButton(platform::GetDlgItem(d, IDC_MA2_RUN));
    });
    driver.ExpectMessage((m_Sdk / "adt").string(), platform::IDOK);
    EXPECT_EQ(dialog.DoModal(), platform::IDOK);
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    EXPECT_TRUE(publish::ReadSwfFileDetails((m_App / "myApp.swf").string()).read);
}

// Run refuses in its order, then exports the movie, runs the packager in
// the app folder with the shown arguments (no password among them) and
// closes. The descriptor it gets is the template's, an AIR descriptor of
// the movie; an edited one is found again by the next opening.
TEST_F(MobileApp, RunPackagesTheExportedMovieWithTheDescriptor)
{
    StandInTool("adt");
    fs::create_directories(m_App / "icons");
    const fs::path certificate = m_Folder / "release.p12";
    std::ofstream(certificate) << "cert";
    // The movie packaged is the saved document opened again.
    const fs::path saved = m_Folder / "app.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(saved), 1) << m_Messages.LastText();
    CZevDoc reopened;
    ASSERT_EQ(reopened.OnOpenDocument(saved), 1) << m_Messages.LastText();
    // Its files go where Play > Set Play Directory... says.
    publish::SetPlayFolder(reopened, m_App);
    publish::CMobileApp2 dialog(reopened);
    std::vector<std::string> argv;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_MOBILE_APP_PACKAGE, [&](platform::HWND d) {
        platform::ClickButton(platform::GetDlgItem(d, IDC_MA2_RUN));  // no certificate
        dialog.TakeCertificate(certificate.string());
        platform::ClickButton(platform::GetDlgItem(d, IDC_MA2_RUN));  // no SDK folder
        const std::string sdk = m_Sdk.string();
        dialog.TakeSdkFolder(&sdk);
        dialog.TakeFiles("icons ../release.p12");
        platform::ClickButton(platform::GetDlgItem(d, IDC_MA2_RUN));  // a file outside the folder
        dialog.TakeFiles("icons");
        Choose(d, IDC_MA2_ARCH, 1);
        argv = dialog.CommandArguments();
        platform::ClickButton(platform::GetDlgItem(d, IDC_MA2_RUN));
    });
    driver.ExpectMessage("Missing code signing certificate file", platform::IDOK);
    driver.ExpectMessage("Missing AIR SDT bin folder", platform::IDOK);
    driver.ExpectMessage("\"../release.p12\" is no file or folder of " + m_App.string(), platform::IDOK);
    EXPECT_EQ(dialog.DoModal(), platform::IDOK);
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    const std::vector<std::string> expected{(m_Sdk / "adt").string(),
                                            "-package",
                                            "-target",
                                            "apk",
                                            "-arch",
                                            "x86",
                                            "-storetype",
                                            "pkcs12",
                                            "-keystore",
                                            certificate.string(),
                                            "myApp.apk",
                                            "myApp-app.xml",
                                            "myApp.swf",
                                            "icons"};
    EXPECT_EQ(argv, expected);
    std::vector<std::string> recorded = Lines(m_Folder / "adt.args");
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(recorded.back(), m_App.string());
    recorded.pop_back();
    EXPECT_EQ(recorded, std::vector<std::string>(expected.begin() + 1, expected.end()));
    EXPECT_TRUE(fs::exists(m_App / "myApp.apk"));
    const publish::SwfFileDetails movie = publish::ReadSwfFileDetails((m_App / "myApp.swf").string());
    EXPECT_TRUE(movie.read);
    EXPECT_EQ(movie.width, kWidth);
    EXPECT_EQ(movie.frameCount, kFrames);

    // The descriptor: well formed, AIR 17.0's namespace, the movie as its
    // content, the icons in a comment, Android manifest additions.
    const std::string descriptor = (m_App / "myApp-app.xml").string();
    const auto xpath = [&](const std::string& path) { return XPath(descriptor, path); };
    EXPECT_EQ(RunProgram("/usr/bin/xmllint", {"--noout", descriptor}).exitCode, 0);
    EXPECT_EQ(xpath("namespace-uri(/*)"), "http://ns.adobe.com/air/application/17.0");
    EXPECT_EQ(xpath("string(/*[local-name()='application']/*[local-name()='initialWindow']/*[local-name()='content'])"),
              "myApp.swf");
    EXPECT_NE(xpath("string(//comment())").find("<icon>"), std::string::npos);
    EXPECT_NE(xpath("string(//*[local-name()='manifestAdditions'])").find("<manifest"), std::string::npos);

    // An edited descriptor stays and shows at the next opening.
    std::string edited = ReadBytes(descriptor);
    edited.replace(edited.find("<name>myApp</name>"), 18, "<name>Edited</name>");
    std::ofstream(descriptor, std::ios::binary) << edited;
    publish::CMobileApp2 again(m_Doc);
    std::string shown, afterEdit, files;
    platform::DialogDriver second;
    second.ExpectDialog(IDD_MOBILE_APP_PACKAGE, [&](platform::HWND d) {
        shown = Text(d, IDC_MA2_DESCRIPTOR);
        // The two editors, as a user changes them.
        platform::ClickButton(platform::GetDlgItem(d, IDC_MA2_DESCRIPTOR_EDIT));
        afterEdit = Text(d, IDC_MA2_DESCRIPTOR);
        platform::ClickButton(platform::GetDlgItem(d, IDC_MA2_FILES_EDIT));
        files = Text(d, IDC_MA2_FILES);
        platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
    });
    second.ExpectDialog(IDD_APP_DESCRIPTOR_FILE, [&](platform::HWND e) {
        const platform::HWND text = platform::GetDlgItem(e, IDC_ADF_TEXT);
        platform::SetWindowText(text, platform::GetWindowText(text) + "\r\n<!-- mine -->");
        platform::ClickButton(platform::GetDlgItem(e, platform::IDOK));
    });
    second.ExpectDialog(IDD_APP_FILES, [&](platform::HWND e) {
        platform::SetWindowText(platform::GetDlgItem(e, IDC_AFF_FILES), "icons");
        platform::ClickButton(platform::GetDlgItem(e, platform::IDOK));
    });
    again.DoModal();
    EXPECT_TRUE(second.Failures().empty()) << second.Failures().front();
    EXPECT_NE(shown.find("<name>Edited</name>"), std::string::npos) << shown;
    EXPECT_NE(afterEdit.find("<!-- mine -->"), std::string::npos) << afterEdit;
    EXPECT_NE(ReadBytes(descriptor).find("<name>Edited</name>\r\n"), std::string::npos);
    EXPECT_NE(ReadBytes(descriptor).find("<!-- mine -->"), std::string::npos);
    EXPECT_EQ(ReadBytes(descriptor).find("\r\r"), std::string::npos);
    EXPECT_EQ(files, "icons");
    EXPECT_EQ(again.m_sCommandLine.substr(again.m_sCommandLine.size() - 16), " myApp.swf icons");
}

// The preview's line, its first Run writing the movie and the descriptor,
// a second Run writing nothing, and a folder without the launcher refused.
TEST_F(MobileApp, PreviewRunsTheLauncherOnTheMovie)
{
    StandInTool("adl");
    CRegistry().WriteString("Software\\Pellwick", "AirSdkFolder", m_Sdk.c_str());
    const std::string adl = "\"" + (m_Sdk / "adl").string() + "\"";
    publish::CPreviewMobileApp dialog(m_Doc);
    std::string fresh, noDebug, ipad;
    bool rewritten = true;
    std::vector<std::string> firstRun;
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_MOBILE_APP_PREVIEW, [&](platform::HWND d) {
        fresh = Text(d, IDC_MAP_COMMAND_LINE);
        platform::ClickButton(platform::GetDlgItem(d, IDC_MAP_NO_DEBUG));
        noDebug = Text(d, IDC_MAP_COMMAND_LINE);
        platform::ClickButton(platform::GetDlgItem(d, IDC_MAP_NO_DEBUG));
        Choose(d, IDC_MAP_SCREEN, 1);
        ipad = Text(d, IDC_MAP_COMMAND_LINE);
        platform::ClickButton(platform::GetDlgItem(d, IDC_MAP_RUN));
        firstRun = Lines(m_Folder / "adl.args");
        fs::remove(m_App / "~player.swf");
        fs::remove(m_Folder / "adl.args");
        platform::ClickButton(platform::GetDlgItem(d, IDC_MAP_RUN));
        rewritten = fs::exists(m_App / "~player.swf");
        const std::string wrong = m_Folder.string();
        dialog.TakeSdkFolder(&wrong);
        platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
    });
    driver.ExpectMessage("adl isn't in the folder you selected -- select another.", platform::IDOK);
    dialog.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    EXPECT_EQ(fresh, adl + " -profile mobileDevice -screensize iPhone \"descriptor-preview.xml\"");
    EXPECT_EQ(noDebug, adl + " -nodebug -profile mobileDevice -screensize iPhone \"descriptor-preview.xml\"");
    EXPECT_EQ(ipad, adl + " -profile mobileDevice -screensize iPad \"descriptor-preview.xml\"");
    EXPECT_EQ(firstRun, (std::vector<std::string>{"-profile", "mobileDevice", "-screensize", "iPad",
                                                  "descriptor-preview.xml", m_App.string()}));
    EXPECT_FALSE(rewritten);
    EXPECT_EQ(Lines(m_Folder / "adl.args").size(), 6u);  // the second run ran too
    EXPECT_EQ(XPath(m_App / "descriptor-preview.xml", "string(//*[local-name()='content'])"), "~player.swf");
    std::string saved = "kept";
    CRegistry().ReadString("Software\\Pellwick", "AirSdkFolder", saved);
    EXPECT_EQ(saved, "");
}

// With no SDK folder chosen, the preview's Run still writes its files and
// then leaves the empty command to the runner, which cannot start it; the
// packaging step's download dialog links the SDK's page.
TEST_F(MobileApp, WithoutAnSdkTheStepsSayWhereToGetIt)
{
    publish::CPreviewMobileApp dialog(m_Doc);
    std::string line = "unset";
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_MOBILE_APP_PREVIEW, [&](platform::HWND d) {
        line = Text(d, IDC_MAP_COMMAND_LINE);
        platform::ClickButton(platform::GetDlgItem(d, IDC_MAP_RUN));
        platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL));
    });
    driver.ExpectMessage("no program to start", platform::IDOK);
    publish::CMobileApp1 download;
    driver.ExpectDialog(IDD_MOBILE_APP_DOWNLOAD,
                        [&](platform::HWND d) { platform::ClickButton(platform::GetDlgItem(d, platform::IDCANCEL)); });
    dialog.DoModal();
    download.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    EXPECT_EQ(line, "");
    EXPECT_TRUE(publish::ReadSwfFileDetails((m_App / "~player.swf").string()).read);
    EXPECT_TRUE(fs::exists(m_App / "descriptor-preview.xml"));
    EXPECT_EQ(download.m_Link.m_LinkUrl, publish::CMobileApp1::kDownloadUrl);
}

}  // namespace
