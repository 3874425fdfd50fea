/*
 * Takes motion scripts that cannot be used out of a movie's shapes and shows the user what was
 * removed. RemoveUnusableMotionScripts walks the movie and its nested clips and passes each one to
 * RemoveMovieUnusableMotionScripts, which adds a line to the shared report for each removal. The
 * dialog joins such lines into one text, puts it in its box when a timer fires, and can copy it to
 * the clipboard.
 */
#include "effects/RemovedMotionScripts.h"

#include <set>
#include <utility>

#include "common/TextFile.h"
#include "document/ZevDoc.h"
#include "effects/LibrarySets.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"
#include "removedscripts.h"

namespace effects {

namespace {

// A shape "box" gives "box in intro" for the clip "intro", and just "box" without a clip name.
std::string Where(const CShapeParent& shape, const std::string& clipName)
{
    return clipName.empty() ? shape.Name() : shape.Name() + " in " + clipName;
}

}  // namespace

// Handles the movie's own shapes only; nested clips are the caller's job. The report is appended
// to, never cleared.
void RemoveMovieUnusableMotionScripts(CZevDoc& doc, CZevMovie& movie, const std::string& clipName,
                                      std::vector<std::string>& report)
{
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        CShapeParent* shape = movie.GetShapeParent(i);
        if (!shape)
            continue;
        // Runs backwards because a removal shifts later effects down. Going up, removing effect 1
        // would move effect 2 into its place and skip it.
        for (int e = shape->GetMotionScriptEffectCount() - 1; e >= 0; --e) {
            CEffect* effect = shape->GetMotionScriptEffectAt(e);
            if (effect && effect->IsHtml5MotionScript()) {
                // The line is built before the removal, while the effect can still be asked for
                // its name.
                report.push_back(Where(*shape, clipName) + ", Html5 motion script \"" + effect->GetDisplayName() +
                                 "\" removed");
                // Left out of a SWF only: the file keeps it for the HTML5
                // export, so the document is not marked modified.
                shape->RemoveMotionScriptEffectAt(e);
            } else if (auto* as3 = dynamic_cast<CMotionScriptAS3Parameters*>(effect); as3 && !as3->LocateLibraryFile()) {
                report.push_back(Where(*shape, clipName) + ", motion script \"" + as3->GetDisplayName() +
                                 "\" removed due to missing script");
                shape->RemoveMotionScriptEffectAt(e);
                // Only this branch sets the flag, so a run that meets just HTML5 scripts leaves it
                // alone.
                doc.SetModifiedFlag(1);
            }
        }
    }
}

void RemoveUnusableMotionScripts(CZevDoc& doc, CZevMovie& movie, const std::string& movieName,
                                 std::vector<std::string>& report)
{
    // A stack, not recursion: how deep clips nest is the document's choice.
    std::vector<std::pair<CZevMovie*, std::string>> pending{{&movie, movieName}};
    // A clip shared by several shapes is handled once, under the first name met, and clips that
    // contain each other cannot loop forever.
    std::set<const CZevMovie*> seen;
    while (!pending.empty()) {
        auto [current, name] = std::move(pending.back());
        pending.pop_back();
        if (!seen.insert(current).second)
            continue;
        RemoveMovieUnusableMotionScripts(doc, *current, name, report);
        std::vector<std::pair<CZevMovie*, std::string>> nested;
        for (int i = 0; i < current->GetShapeParentCount(); ++i) {
            // Shapes without a movie are left out, so `current` is never null.
            CShapeParent* shape = current->GetShapeParent(i);
            if (shape && shape->IsSprite() && !shape->IsButton() && shape->GetMovie() &&
                shape->GetMovie() != current)
                nested.emplace_back(shape->GetMovie(), shape->Name());
        }
        // Pushed in reverse so that the first nested clip is popped first and the report follows
        // shape order.
        pending.insert(pending.end(), nested.rbegin(), nested.rend());
    }
}

}  // namespace effects

namespace {

// The list is put in once the window shows, not while it is being set up.
constexpr std::uintptr_t kFillTimer = 1223;
constexpr unsigned kSystemModal = 0x1000;

}  // namespace

CRemovedMotionScriptDlg::CRemovedMotionScriptDlg(const std::vector<std::string>& lines, ui::CWnd* parent)
    : CDialog(IDD_REMOVED_MOTION_SCRIPTS, parent)
{
    // Windows text controls expect CR LF as the line break.
    for (const std::string& line : lines)
        m_strList += line + "\r\n";
}

bool CRemovedMotionScriptDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_nTimer = StartTimer();
    CenterWindow();
    return true;
}

std::uintptr_t CRemovedMotionScriptDlg::StartTimer()
{
    // Stops a running timer first, so a second call cannot leave two behind.
    if (m_nTimer) {
        KillTimer(m_nTimer);
        m_nTimer = 0;
    }
    const std::uintptr_t timer = SetTimer(kFillTimer, 200);
    if (!timer)
        platform::MessageBox("Unable to obtain timer", "IDT_TIMER_0", platform::MB_OK | kSystemModal);
    return timer;
}

void CRemovedMotionScriptDlg::OnTimer(std::uintptr_t id)
{
    if (m_nTimer != 0 && id == m_nTimer) {
        // A Windows timer repeats until killed; this makes the fill happen once.
        KillTimer(m_nTimer);
        m_nTimer = 0;
        SetDlgItemText(IDC_REMOVED_MOTION_SCRIPTS_LIST, m_strList);
    }
    CDialog::OnTimer(id);
}

bool CRemovedMotionScriptDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    // The low word holds the control id; the high word carries the notification code.
    if (platform::LOWORD(wParam) == IDC_REMOVED_COPY_TO_CLIPBOARD) {
        // The list as given, whatever the box shows now (it stays empty
        // when the fill timer never came).
        CopyTextToClipboard(m_hWnd, m_strList);
        return true;
    }
    return CDialog::OnCommand(wParam, lParam);
}
