/*
 * Builds the text list of files that an HTML5 page of the document needs and shows it in a dialog.
 * BuildRequiredFilesText settles the page style and the base name from the program's state and the
 * save path, then RequiredFilesText joins the lines. The dialog fills its box once, when it opens,
 * and from then on the box's own text is what counts.
 */
#include "publish/RequiredFilesDlg.h"

#include <vector>

#include "common/Path.h"
#include "common/TextFile.h"
#include "document/ZevDoc.h"
#include "export/html5/page/RequiredFiles.h"
#include "export/html5/script/ClipWalkers.h"
#include "model/MainFrameState.h"
#include "platform/Resources.h"
#include "publish/SwfPublishing.h"
#include "requiredfiles.h"
#include "ui/ButtonGlyphs.h"
#include "ui/UiHost.h"

namespace publish {

std::string RequiredFilesText(CZevDoc& doc, const std::string& base, html5::PageStyle style, bool withPage)
{
    const CDocumentSettings& s = doc.m_Settings;
    // The subfolder counts only when the setting is exactly 1. Otherwise it is empty, and the
    // prefix below leaves out its slash too.
    const std::string subfolder = s.m_nHtml5UseSubdir == 1 ? s.m_sHtml5Subdir : std::string();
    const std::vector<std::string> required = html5::ListRequiredFiles(doc, subfolder, style);
    const std::string script = s.m_bLoadJavascript ? base + ".js" : std::string();
    std::string css;
    // GetMovie is tested before CurrentMovie is used, so a document without a movie lists no style
    // sheet.
    if (style != html5::PageStyle::Slideshow && !doc.UsesOwnHtml5Runtime() && doc.GetMovie() &&
        html5::MovieUsesCssEffects(doc.CurrentMovie()))
        css = base + ".css";
    const std::string prefix = subfolder.empty() ? std::string() : subfolder + "/";
    std::string text;
    // The page, script and style lines are written in the first pass, so an empty list of required
    // files gives an empty text even with `withPage`. With base "a", subfolder "js", the script on
    // and required files x and y, the text is "js/a.js", "x", "y", with no line break after the
    // last.
    for (size_t i = 0; i < required.size(); ++i) {
        if (i == 0) {
            if (withPage)
                text += base + ".html\r\n";
            if (!script.empty())
                text += prefix + script + "\r\n";
            if (!css.empty())
                text += prefix + css + "\r\n";
        } else {
            text += "\r\n";
        }
        text += required[i];
    }
    return text;
}

std::string BuildRequiredFilesText(CZevDoc& doc)
{
    // The slideshow setting wins over the skill level, here and in the name below.
    const html5::PageStyle style = SlideshowStyleSetting()                              ? html5::PageStyle::Slideshow
                                   : GetMainFrameState().m_SkillLevel == kStyleHtml5Pages ? html5::PageStyle::MobilePages
                                                                                          : html5::PageStyle::KeyFrames;
    std::string base = SlideshowStyleSetting() ? "replace_with_name_of_slideshow" : "replace_with_name_of_animation";
    if (!doc.m_SavePath.empty())
        base = GetFileTitleOf(doc.m_SavePath);
    return RequiredFilesText(doc, base, style, false);
}

CRequiredFilesDlg::CRequiredFilesDlg(CZevDoc& doc, ui::CWnd* parent) : CDialog(IDD_REQUIRED_FILES, parent), m_Doc(doc)
{
    // The text is read from the box at the click, so edits made by the user are copied as well.
    OnCommandId(IDC_RF_COPY, [this] { CopyTextToClipboard(m_hWnd, GetDlgItemText(IDC_RF_LIST)); });
    OnCommandId(IDC_RF_HELP, [] { ui::UiHost().ShowContextHelp(IDS_RF_HELP_PAGE); });
    // The hidden default button takes Enter, which then closes nothing.
    OnCommandId(IDC_RF_DEFAULT, [] {});
}

bool CRequiredFilesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_RF_HELP), ui::Glyph::Help);
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_RF_HELP), platform::LoadString(IDS_RF_HELP_TIP));
        m_ToolTip.Activate(true);
    }
    SetDlgItemText(IDC_RF_LIST, BuildRequiredFilesText(m_Doc));
    return true;
}

bool CRequiredFilesDlg::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

}  // namespace publish
