/*
 * Fills a dialog with HTML5 code to paste into a web page and the list of files to upload along
 * with it. A timer set when the dialog opens runs GenerateCode and then UpdateUploadList once;
 * choosing another base folder runs the same pair again. Both read the document's settings and
 * title afresh, and both branch on SlideshowStyleSetting between the slideshow and the page
 * writer, so code and list match. Generating also writes to disk: the code as "~test.html" in the
 * play folder and, when the script is to be loaded from a file, a .js file.
 */
#include "publish/Html5Code.h"
#include "publish/HelpTip.h"

#include <algorithm>
#include <filesystem>

#include "common/Registry.h"
#include "common/TextFile.h"
#include "document/JssorSlider.h"
#include "document/ZevDoc.h"
#include "export/html5/page/MediaNames.h"
#include "export/html5/page/PageWriter.h"
#include "export/html5/slider/SliderPage.h"
#include "platform/Folders.h"
#include "html5code.h"
#include "model/MainFrameState.h"
#include "platform/Messages.h"
#include "platform/StoredFolder.h"
#include "publish/SwfPublishing.h"
#include "publish/UploadDialogs.h"
#include "ui/UiHost.h"
#include "ui/dialogs/FolderChoosers.h"

namespace fs = std::filesystem;

namespace publish {

namespace {

// "Context Help\addhtml5codetopage.htm".
constexpr int kHtml5CodeHelp = 6198;
constexpr std::uintptr_t kHtml5CodeTimer = 1223;
// Title() is empty while the document has no save path; these names then take its place, giving
// for example "replace_with_name_of_animation.js".
constexpr const char* kUntitledName = "replace_with_name_of_animation";
constexpr const char* kUntitledSlideshow = "replace_with_name_of_slideshow";

void Html5CodeWarn(const std::string& text)
{
    platform::AfxMessageBox(text, platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

// One skill level selects mobile pages and every other value falls back to key frames. The code,
// the script file and the upload list all ask here, so they describe the same kind of page.
html5::PageStyle Html5CodeStyle()
{
    return GetMainFrameState().m_SkillLevel == kStyleHtml5Pages ? html5::PageStyle::MobilePages
                                                                : html5::PageStyle::KeyFrames;
}

// Adds a CR only where a line feed lacks one, so text that already has CR LF passes unchanged:
// "a\nb\r\nc" becomes "a\r\nb\r\nc".
std::string Html5CodeCrLf(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The test for i == 0 comes first so that text opening with a line feed does not read
        // before its start.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

// The code shown is also the page "~test.html" of the base folder, as the
// user may open it there.
void WriteCodePage(const std::string& base, std::string code)
{
    // `code` is a copy, so the caller's text keeps its CR LF while the file gets bare line feeds.
    code.erase(std::remove(code.begin(), code.end(), '\r'), code.end());
    WriteTextFile((fs::path(base) / "~test.html").string(), code);
}

}  // namespace

CAddHtml5Code::CAddHtml5Code(CZevDoc& doc, ui::CWnd* parent) : CDialog(IDD_HTML5_CODE, parent), m_Doc(doc)
{
    // Both copy commands take what the control holds at the click, not the stored member string.
    OnCommandId(IDC_HC_COPY_CODE, [this] { CopyTextToClipboard(m_hWnd, GetDlgItemText(IDC_HC_CODE)); });
    OnCommandId(IDC_HC_COPY_LIST, [this] { CopyTextToClipboard(m_hWnd, GetDlgItemText(IDC_HC_UPLOAD_LIST)); });
    OnCommandId(IDC_HC_OPTIONS, [] { Html5CodeWarn("not working yet"); });
    OnCommandId(IDC_HC_BROWSE, [this] { OnBrowseBaseFolder(); });
    OnCommandId(IDC_HC_HELP, [] {
        ui::UiHost().ShowContextHelp(SlideshowStyleSetting() ? IDS_HC_SLIDESHOW_HELP : kHtml5CodeHelp);
    });
}

bool CAddHtml5Code::PreTranslateMessage(platform::MSG* msg)
{
    m_HelpTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

bool CAddHtml5Code::OnInitDialog()
{
    CDialog::OnInitDialog();
    AttachHelpTip(m_HelpTip, *this);
    // The code shows once the window has.
    m_nRefreshTimer = SetTimer(kHtml5CodeTimer, 200);
    if (!m_nRefreshTimer)
        Html5CodeWarn("Unable to obtain timer");
    return true;
}

void CAddHtml5Code::OnTimer(std::uintptr_t id)
{
    // The timer is stopped and its id cleared before the work starts, because GenerateCode can
    // open a message box, and a tick delivered while that is up would otherwise enter here again.
    // Once the id is 0, the second test turns away later ticks.
    if (id == m_nRefreshTimer && m_nRefreshTimer) {
        KillTimer(m_nRefreshTimer);
        m_nRefreshTimer = 0;
        GenerateCode();
        UpdateUploadList();
    }
    CDialog::OnTimer(id);
}

std::string CAddHtml5Code::BaseFolder() const { return PlayFolder(m_Doc); }

std::string CAddHtml5Code::Title() const
{
    // Drops the folder and the last extension only: "work/intro.v2.zev" gives "intro.v2".
    return m_Doc.m_SavePath.empty() ? std::string() : fs::path(m_Doc.m_SavePath).stem().string();
}

// Returns false before any code is written when there is no base folder or the subfolder cannot be
// made; m_sCode then keeps its earlier value.
bool CAddHtml5Code::GenerateCode()
{
    std::string problem;
    const std::string base = PlayFolder(m_Doc, &problem);
    // Paths reach the window and its messages in the windows' letters.
    if (base.empty()) {
        Html5CodeWarn(platform::PathText(problem));
        return false;
    }
    if (m_hWnd)
        SetDlgItemText(IDC_HC_BASE_FOLDER, platform::PathText(base));
    CDocumentSettings& s = m_Doc.m_Settings;
    const std::string subfolder = s.m_nHtml5UseSubdir == 1 ? s.m_sHtml5Subdir : std::string();
    std::error_code ec;
    // The folder is looked for first because create_directory also returns false for one that
    // already exists. It makes a single level, so "a/b" needs "a" to be there.
    if (!subfolder.empty() && !fs::is_directory(fs::path(base) / subfolder, ec) &&
        !fs::create_directory(fs::path(base) / subfolder, ec)) {
        Html5CodeWarn("Couldn't create subdirectory");
        return false;
    }
    if (SlideshowStyleSetting())
        return GenerateSlideshowCode(base, subfolder);
    const std::string name = Title().empty() ? std::string(kUntitledName) : Title();
    // `s` refers to the document's live settings, which `build` may overwrite for 3D movies. This
    // copy is put back after the build, so the user's canvas choices survive.
    const CDocumentSettings saved = s;
    // The script file and the code name the media alike.
    const html5::ScopedFlatMediaNames flatNames;
    html5::PageRequest request;
    request.pagePath = (fs::path(base) / "~test.html").string();
    request.scriptFolder = subfolder;
    request.cssFileName = name + ".css";
    request.writeDocument = false;
    request.withPasteNotes = true;
    // Whether the movie has 3D effects is known only from a finished build, hence the second pass
    // with changed settings. `request` is captured by reference, so the script choices made below
    // still take effect.
    const auto build = [&] {
        html5::PageOutput out = html5::BuildHtml5Page(m_Doc, request, Html5CodeStyle());
        // A movie with 3D effects needs its canvas placed absolutely.
        if (out.has3d) {
            s.m_bCenterDiv = 0;
            s.m_bCanvasAbsolute = 1;
            s.m_bCanvasResponsive = 0;
            s.m_bCanvasInTable = 0;
            out = html5::BuildHtml5Page(m_Doc, request, Html5CodeStyle());
        }
        return out;
    };
    if (s.m_bLoadJavascript == 1) {
        // The script goes into the base folder under the name the code uses.
        html5::PageRequest script;
        // With base "play", subfolder "js" and title "intro" this is "play/js/intro.js"; without a
        // subfolder, "play/intro.js".
        script.pagePath = (fs::path(base) / (subfolder.empty() ? "" : subfolder) / (name + ".js")).string();
        script.scriptFileName = name + ".js";
        script.writeDocument = script.writeHead = script.writeBody = false;
        script.writeScriptCode = true;
        html5::PageOutput written;
        if (!html5::WriteHtml5Page(m_Doc, script, Html5CodeStyle(), written, problem))
            Html5CodeWarn(platform::PathText(problem));
        // From here the code refers to the script by file name instead of containing it. This
        // happens even when the write above failed and was reported.
        request.scriptFileName = name + ".js";
        request.writeScriptCode = false;
    }
    m_sCode = Html5CodeCrLf(build().text);
    s = saved;
    WriteCodePage(base, m_sCode);
    if (m_hWnd)
        SetDlgItemText(IDC_HC_CODE, m_sCode);
    return true;
}

// The slideshow counterpart of the rest of GenerateCode, which has already checked `base` and made
// `subfolder`. A document without slider data gets default options.
bool CAddHtml5Code::GenerateSlideshowCode(const std::string& base, const std::string& subfolder)
{
    const CDocumentSettings& s = m_Doc.m_Settings;
    html5::SliderOptions options =
        m_Doc.m_JssorSlider ? html5::ReadSliderOptions(*m_Doc.m_JssorSlider) : html5::SliderOptions{};
    html5::LoadArrowSkin(options, platform::ProgramFolder() / "Bin" / "Jssor" / "arrow navigation");
    const std::string name = Title().empty() ? std::string(kUntitledSlideshow) : Title();
    std::vector<std::string> problems;
    html5::SliderRequest request;
    request.exportFolder = base;
    request.fullPage = false;
    request.pasteNotes = true;
    if (s.m_bLoadJavascript == 1) {
        // The script into the base folder, the code loading it by name.
        html5::SliderRequest script = request;
        script.scriptFile = name + ".js";
        // The copy starts as the paste request, so every part except the start-up script is
        // switched off for the .js file.
        script.fullPage = script.sliderMarkup = script.headExtras = script.pasteNotes = false;
        script.initScript = true;
        std::vector<std::string> ignored;
        const fs::path scriptPath = fs::path(base) / (subfolder.empty() ? "" : subfolder) / (name + ".js");
        // The writer ends the lines in CR LF itself.
        std::string text = html5::WriteJssorSliderPage(options, script, ignored);
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        WriteTextFile(scriptPath.string(), text);
        // Loaded from where it was written.
        request.scriptFolder = subfolder;
        request.scriptFile = name + ".js";
        request.initScript = false;
    } else {
        request.scriptFolder = subfolder;
    }
    // The writer's own CR LF pairs stay single here, since a CR is added only where it is missing.
    m_sCode = Html5CodeCrLf(html5::WriteJssorSliderPage(options, request, problems));
    WriteCodePage(base, m_sCode);
    if (m_hWnd)
        SetDlgItemText(IDC_HC_CODE, m_sCode);
    return true;
}

// Entries use "/" and are relative to the base folder, such as "js/intro.js". Names are built by
// the same rules as in GenerateCode, so a change to one must be made in both.
void CAddHtml5Code::UpdateUploadList()
{
    const CDocumentSettings& s = m_Doc.m_Settings;
    const std::string subfolder = s.m_nHtml5UseSubdir == 1 ? s.m_sHtml5Subdir : std::string();
    const std::string prefix = subfolder.empty() ? std::string() : subfolder + "/";
    std::vector<std::string> lines;
    if (SlideshowStyleSetting()) {
        ListUploadFiles(m_Doc, subfolder, lines, true, false, {}, {});
        if (s.m_bLoadJavascript == 1)
            lines.insert(lines.begin(), prefix + (Title().empty() ? std::string(kUntitledSlideshow) : Title()) + ".js");
    } else {
        const std::string name = Title().empty() ? std::string(kUntitledName) : Title();
        html5::PageRequest request;
        request.scriptFolder = subfolder;
        request.cssFileName = name + ".css";
        request.writeDocument = false;
        // This build serves only to learn which files the page needs; its text is not used.
        const html5::PageOutput out = html5::BuildHtml5Page(m_Doc, request, Html5CodeStyle());
        if (s.m_bLoadJavascript == 1)
            lines.push_back(prefix + name + ".js");
        if (!out.cssText.empty())
            lines.push_back(prefix + name + ".css");
        for (const std::string& file : out.runtimeFiles)
            lines.push_back(prefix + file);
        for (const std::string& file : out.css3Files)
            lines.push_back(prefix + file);
        // Media targets are listed as the page writer gives them, without the prefix added to the
        // other entries.
        for (const auto& [source, target] : out.mediaFiles)
            lines.push_back(target);
    }
    m_sUploadList = JoinUploadList(lines);
    if (m_hWnd)
        SetDlgItemText(IDC_HC_UPLOAD_LIST, m_sUploadList);
}

void CAddHtml5Code::OnBrowseBaseFolder()
{
    std::string folder;
    // A callback, when set, replaces the standard chooser. An empty result, as after a cancelled
    // chooser, leaves folder, code and list as they were.
    if (m_AskBaseFolder) {
        // The play folder's own window, titled plainly in the slideshow style.
        folder = m_AskBaseFolder(BaseFolder(), SlideshowStyleSetting() ? "Select Directory" : "");
    } else {
        CFolderDialog chooser("Select Directory", BaseFolder().c_str(), nullptr, 0x41);
        if (chooser.DoModal() == platform::IDOK)
            folder = chooser.GetFolderPath();
    }
    if (folder.empty())
        return;
    // The base folder is the document's play folder.
    SetPlayFolder(m_Doc, folder);
    // Must follow SetPlayFolder, since GenerateCode asks PlayFolder for the base folder again.
    GenerateCode();
    UpdateUploadList();
}

}  // namespace publish
