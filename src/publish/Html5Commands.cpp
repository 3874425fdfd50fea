// The document commands of the HTML5 interface styles.
#include <filesystem>
#include <functional>
#include <string>

#include "common/Notices.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "export/html5/slider/SliderPage.h"
#include "export/html5/page/FolderExport.h"
#include "model/MainFrameState.h"
#include "model/action/ActionKinds.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/StoredFolder.h"
#include "html5export.h"
#include "publish/DocumentCommands.h"
#include "publish/Html5ExportDialogs.h"
#include "publish/RequiredFilesDlg.h"
#include "publish/SwfPublishing.h"

namespace publish {

void CDocumentCommands::PlayHtml5()
{
    Play([this](CZevDoc& doc) {
        const bool own = PlaysInOwnWindow(doc);
        PlayResult played = PlayHtml5Page(doc, !own);
        TellLeftOut(played);
        if (own && played.ok)
            m_ShowPlayWindow(doc, played.pagePath);
        return played;
    });
}

void CDocumentCommands::TellLeftOut(const PlayResult& played)
{
    // The page shows what it can; what it left out is said, never a page
    // missing it without a word.
    if (played.leftOut.empty())
        return;
    std::string text = "Left out of the page:";
    for (const std::string& line : played.leftOut)
        text += "\r\n" + line;
    common::Tell(text);
}

void CDocumentCommands::ExportHtml5Page()
{
    if (!Document() || !Enabled(EnableRule::MainTimelineIdle) || !Guard(true, true))
        return;
    RunHtml5ExportWindow();
}

void CDocumentCommands::RunHtml5ExportWindow()
{
    CExportHtml5 dialog(IDD_EXPORT_HTML5, *Document(), m_Window);
    dialog.m_Export = [this](const std::string& path) { ExportHtml5PageTo(path); };
    dialog.m_Options = [this] { EditHtml5ExportSettings(); };
    dialog.m_AskPath = m_AskHtml5Page;
    dialog.DoModal();
}

void CDocumentCommands::ExportHtml5ForIframe()
{
    if (!Document() || !Guard(true, true))
        return;
    CDocumentSettings& s = Document()->m_Settings;
    const int kept[4] = {s.m_bCenterDiv, s.m_bCanvasAbsolute, s.m_bCanvasResponsive, s.m_bCanvasInTable};
    if (platform::AfxMessageBox("Do you want the iframe to be responsive (ie, changes width in response to changes "
                                "in page width)?",
                                platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES) {
        s.m_bCenterDiv = s.m_bCanvasAbsolute = s.m_bCanvasInTable = 0;
        s.m_bCanvasResponsive = 1;
    }
    RunHtml5ExportWindow();
    // The page's own layout comes back whatever was answered or chosen.
    s.m_bCenterDiv = kept[0];
    s.m_bCanvasAbsolute = kept[1];
    s.m_bCanvasResponsive = kept[2];
    s.m_bCanvasInTable = kept[3];
}

void CDocumentCommands::ListFilesToUpload()
{
    if (!Document() || !Guard(true, false))
        return;
    CRequiredFilesDlg(*Document(), m_Window).DoModal();
}

void CDocumentCommands::EditHtml5ExportSettings()
{
    if (!Document() || !Guard(true, false))
        return;
    CZevDoc& doc = *Document();
    const Html5ExportChoice before = Html5ExportChoice::Of(doc);
    publish::EditHtml5ExportSettings(doc, m_Window);
    const Html5ExportChoice after = Html5ExportChoice::Of(doc);
    if (after == before)
        return;
    // A changed setting is the document's: closing asks to save it.
    doc.SetModifiedFlag(1);
    // One undo step, as every change of the document.
    if (editing::CEditCommands* edits = editing::CEditCommands::Of(m_Host))
        edits->SettingChanged([this, edited = &doc, before, after](bool redo) {
            if (m_Host.EditedDocument() != edited)
                return false;
            (redo ? after : before).PutInto(*edited);
            return true;
        });
}

namespace {

// The page, its script, the runtime and the media wait in a private folder
// beside the page until every one of them is written.
void WriteStaged(const std::string& path, const std::function<html5::FolderExportResult()>& write)
{
    html5::FolderExportResult result;
    {
        platform::StagedFiles staged(std::filesystem::absolute(path).parent_path(), {path});
        if (!staged.Ok())
            result.problem = staged.Problem();
        else
            result = write();
        if (result.ok && !staged.Commit()) {
            result.ok = false;
            result.problem = staged.Problem();
        }
    }
    ShowRemovedScripts(result.removedScripts);
    // The export names paths as the file system spells them.
    if (!result.ok) {
        platform::AfxMessageBox(platform::PathText(result.problem), platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return;
    }
    // What the page had to leave out is said with the saved notice, never
    // hidden behind it.
    std::string message = result.message;
    auto section = [&message](const char* title, const std::vector<std::string>& lines) {
        if (lines.empty())
            return;
        message += (message.empty() ? "" : "\r\n\r\n") + std::string(title);
        for (const std::string& line : lines)
            message += "\r\n" + line;
    };
    std::vector<std::string> outside;
    for (const std::string& path : result.outside)
        outside.push_back(platform::PathText(path));
    section("Copied from outside the document's folder:", outside);
    section("Left out of the page:", LeftOutLines(result.skipped));
    const bool warn = !result.skipped.empty() || !result.outside.empty();
    if (!message.empty())
        platform::AfxMessageBox(message,
                                platform::MB_OK | (warn ? platform::MB_ICONEXCLAMATION : platform::MB_ICONINFORMATION));
}

}  // namespace

void CDocumentCommands::ExportHtml5PageTo(const std::string& path)
{
    CZevDoc* document = Document();
    if (!document)
        return;
    CZevDoc& doc = *document;
    const html5::PageStyle style = GetMainFrameState().m_SkillLevel == kStyleHtml5Pages
                                       ? html5::PageStyle::MobilePages
                                       : html5::PageStyle::KeyFrames;
    WriteStaged(path, [&] { return html5::ExportHtml5ToFolder(doc, path, style); });
}

void CDocumentCommands::ExportSlideshow()
{
    if (!Document() || !Enabled(EnableRule::MainTimelineIdle) || !Guard(true, true))
        return;
    m_Host.RefreshLibraryDialogs();
    CZevDoc& doc = *Document();
    // An ad banner is checked before the user is asked anything.
    if (const html5::SliderOptions options = doc.m_JssorSlider ? html5::ReadSliderOptions(*doc.m_JssorSlider)
                                                                : html5::SliderOptions{};
        options.m_bAdBanner) {
        if (const std::string problem = html5::AdBannerProblem(options); !problem.empty()) {
            platform::AfxMessageBox(problem, platform::MB_OK);
            return;
        }
    }
    CExportHtml5 dialog(IDD_EXPORT_SLIDESHOW, doc, m_Window);
    dialog.m_Export = [this](const std::string& path) { ExportSlideshowTo(path); };
    dialog.m_AskPath = m_AskHtml5Page;
    dialog.DoModal();
}

void CDocumentCommands::ExportSlideshowTo(const std::string& path)
{
    if (CZevDoc* doc = Document())
        WriteStaged(path, [&] { return html5::ExportSlideshowPage(*doc, path); });
}

void CDocumentCommands::ExportAsFlashAnimation()
{
    if (!Document() || !Enabled(EnableRule::MainTimelineIdle))
        return;
    platform::AfxMessageBox("Flash export from an Html5 project will most likely omit some of the project depending "
                            "on the use of components and effects.\n\nThe interface style stays as it is (the Flash "
                            "styles are retired): the SWF movie and its web page are written from this document.",
                            platform::MB_OK | platform::MB_ICONINFORMATION);
    ExportSwfAndPage();
}

void CDocumentCommands::ExportAsHtml5Animation()
{
    if (!Document() || !Enabled(EnableRule::MainTimelineIdle))
        return;
    platform::AfxMessageBox("Html5 export from a Flash project will most likely omit most or all of the project "
                            "depending on the use of action scripting, components, non-symbol shapes, etc.\n\nYou "
                            "are being switched to the Html5 gui which reflects the functionality supported by Html5 "
                            "export.",
                            platform::MB_OK | platform::MB_ICONINFORMATION);
    // The style's own command, so that the menus and bars follow it.
    if (m_Window && m_Window->m_hWnd)
        m_Window->SendMessage(platform::WM_COMMAND, kStyleHtml5KeyFrames, 0);
    ExportHtml5Page();
}

void CDocumentCommands::InsertCustomJavascript()
{
    CZevDoc* doc = Document();
    if (!doc || !Guard(true, true))
        return;
    std::string before;
    if (doc->m_CustomJavascript) {
        doc->m_CustomJavascript->GetText(before);
        doc->m_CustomJavascript->EditParameters(false);
    } else {
        doc->SetCustomJavascript(std::make_unique<CJavascriptJQuery>());
        doc->m_CustomJavascript->EditParameters(true);
    }
    std::string code;
    doc->m_CustomJavascript->GetText(code);
    if (code.empty())
        doc->SetCustomJavascript(nullptr);
    // Marked also when the edit was given up.
    doc->SetModifiedFlag(1);
    if (code == before)
        return;
    // One undo step: the script as it was (none where it was empty).
    if (editing::CEditCommands* edits = editing::CEditCommands::Of(m_Host))
        edits->SettingChanged([this, doc, before, code](bool redo) {
            if (m_Host.EditedDocument() != doc)
                return false;
            const std::string& text = redo ? code : before;
            if (text.empty()) {
                doc->SetCustomJavascript(nullptr);
            } else {
                auto script = std::make_unique<CJavascriptJQuery>();
                script->SetText(text);
                doc->SetCustomJavascript(std::move(script));
            }
            return true;
        });
}

// Only ever switched on here: a document read with the flag off keeps its
// movie's background on the pages until then.
void CDocumentCommands::UsePageTheme()
{
    CZevDoc* doc = Document();
    if (!doc)
        return;
    doc->m_UpSetting = 1;
    doc->SetModifiedFlag(1);
}

}  // namespace publish
