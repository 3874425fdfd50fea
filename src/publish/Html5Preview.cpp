// Play in Web Browser under the HTML5 styles: the movie's preview page in
// the play folder, opened in the user's browser.
#include "publish/SwfPublishing.h"

#include <filesystem>
#include <utility>

#include "common/Registry.h"
#include "effects/RemovedMotionScripts.h"
#include "export/html5/page/PreviewPage.h"
#include "model/MainFrameState.h"

namespace publish {

// An empty list returns before the dialog, so an export that removed nothing stays silent. The
// stage is invalidated once the dialog has closed.
void ShowRemovedScripts(const std::vector<std::string>& lines)
{
    if (lines.empty())
        return;
    CRemovedMotionScriptDlg(lines).DoModal();
    GetMainFrameState().InvalidateStage();
}

std::vector<std::string> LeftOutLines(const std::map<std::string, int>& skipped)
{
    std::vector<std::string> lines;
    // The map yields the lines in key order. An entry counted 3 gets " (3 times)" after its text,
    // and one counted 1 stays bare.
    for (const auto& [what, count] : skipped)
        lines.push_back(what + (count > 1 ? " (" + std::to_string(count) + " times)" : ""));
    return lines;
}

PlayResult PlayHtml5Page(CZevDoc& doc, bool open)
{
    PlayResult result;
    const std::string folder = PlayFolder(doc, &result.problem);
    if (folder.empty())
        return result;
    std::uint32_t style = 0;
    CRegistry().ReadDWord("Software\\Pellwick", "nSkillLevel", style);
    const html5::FolderExportResult page = html5::WriteHtml5AnimationPage(
        doc, folder, style == 6213 ? html5::PageStyle::MobilePages : html5::PageStyle::KeyFrames);
    // Told before the result is checked, so the user learns of removed scripts even when the page
    // could not be written.
    ShowRemovedScripts(page.removedScripts);
    if (!page.ok) {
        result.problem = page.problem + "\nCould not create the file";
        return result;
    }
    result.leftOut = LeftOutLines(page.skipped);
    // The path is put together again here, so it must name the page just written into the folder:
    // this is what gets opened.
    result.pagePath = (std::filesystem::path(folder) / "~test.html").string();
    return OpenWrittenPage(std::move(result), open);
}

}  // namespace publish
