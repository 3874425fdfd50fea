// Motion scripts a SWF export cannot carry, taken out of the movie before
// it is written, and the notice that lists them.
#pragma once

#include <string>
#include <vector>

#include "ui/Wnd.h"

class CZevDoc;
class CZevMovie;

namespace effects {

// Over every definition of `movie`, its motion scripts from the last to the
// first: an HTML5 one is removed, and so is one whose script file cannot be
// found; either marks the document modified. One line per removal is
// appended to `report`, naming the
// definition, "in" `clipName` when it is not empty, and the script.
void RemoveMovieUnusableMotionScripts(CZevDoc& doc, CZevMovie& movie, const std::string& clipName,
                                      std::vector<std::string>& report);
// The same over `movie` and, depth first, the movies of its clips (buttons
// excepted), each named by the clip that holds it; a movie is visited once.
void RemoveUnusableMotionScripts(CZevDoc& doc, CZevMovie& movie, const std::string& movieName,
                                 std::vector<std::string>& report);

}  // namespace effects

// Lists the removed motion scripts, one a line, in a text box the user can
// copy from. The close box and Esc end it.
class CRemovedMotionScriptDlg : public ui::CDialog {
public:
    explicit CRemovedMotionScriptDlg(const std::vector<std::string>& lines, ui::CWnd* parent = nullptr);

    std::string m_strList;

protected:
    bool OnInitDialog() override;
    void OnTimer(std::uintptr_t id) override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    // The timer that fills the text box once the window is up; 0 when none
    // could be had.
    std::uintptr_t StartTimer();

    std::uintptr_t m_nTimer = 0;
};
