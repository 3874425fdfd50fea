// A dialog with a compact and an expanded size: a marker control covers the
// compact area, a toggle button switches; while compact, every control
// outside the marker's area is disabled.
#pragma once

#include <memory>
#include <string>

#include "ui/Wnd.h"

class CExpandingDialog : public ui::CDialog {
public:
    CExpandingDialog(platform::UINT templateId, ui::CWnd* parent, int markerId, int toggleId, bool keepToggle);

    // True when the dialog ends in the wanted state.
    bool Expand(bool expand);
    bool Toggle() { return Expand(!m_bExpanded); }
    void ApplyExpansion(bool expand);

    std::string m_strExpandText;
    std::string m_strCollapseText;
    int m_nMarkerId;
    int m_nToggleId;
    int m_bKeepToggle;
    std::unique_ptr<platform::SIZE> m_pFullSize;
    int m_bExpanded = 1;

protected:
    // FALSE refuses the change.
    virtual bool OnExpanding(bool /*expanded*/) { return true; }
    virtual void OnExpanded(bool /*expanded*/) {}
    bool OnInitDialog() override;
};
