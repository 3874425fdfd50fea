// A cell picker: a tiny modeless dialog holding one drop-down list, laid by
// its owner over one cell. A change of the selection is the choice: the
// subclass hands it to its owner at once (and may take the selected entry
// picked again from the list as one too).
#pragma once

#include <string>

#include "ui/Wnd.h"
#include "ui/controls/ListBoxes.h"

class CCboDlgBase : public ui::CDialog {
public:
    explicit CCboDlgBase(ui::CWnd* parent = nullptr);

    // Made on first use with the owner as parent.
    bool CreatePicker(ui::CWnd* parent);
    int GetCurSel() const { return m_cboChoice.GetCurSel(); }
    void SetCurSelAndRepaint(int index);
    void ResetContent() { m_cboChoice.ResetContent(); }
    int AddString(const std::string& text) { return m_cboChoice.AddString(text); }
    // Appends an entry carrying `data`; its index, or a negative one when refused.
    int AddItem(const std::string& text, void* data);
    // The data of the selected entry, null when none is.
    void* GetSelectedData() const;
    // The data of entry `m_nInitialSel`, null when that is outside the list.
    void* GetInitialData() const;
    virtual void OnChoiceMade() {}
    // The list closed on a pick: after OnChoiceMade when the pick changed
    // the selection, alone when it picked the selected entry again.
    virtual void OnPickEnded(bool changed) { (void)changed; }

    // Drawn flat, raised while the pointer or the keys are on it.
    ui::CCJFlatComboBox m_cboChoice;
    ui::CWnd* m_pOwner = nullptr;
    int m_nInitialSel = -1;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnSize(platform::UINT type, int cx, int cy) override;
    // Enter and Escape close nothing: the owner hides the picker.
    void OnOK() override {}
    void OnCancel() override {}

private:
    void* DataAt(int index) const;
    int m_nLastWidth = 0;
    int m_nLastHeight = 0;
    bool m_bChangedSinceDrop = false;
};
