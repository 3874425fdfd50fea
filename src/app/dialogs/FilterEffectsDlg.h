// "Flash 8 Filter Effects": the ordered list of bitmap filters on one movie
// clip, dynamic text or button. Filters are added from a pop-up of kinds,
// deleted and moved; the chosen one is tuned in the grid, and the web view
// plays the whole movie with the list as it stands after every change. The
// dialog works on copies: the object gets copies of the working list for
// each preview and on OK, and copies of what it had on Cancel or close.
#pragma once

#include <memory>
#include <vector>

#include "app/dialogs/EffectChooserFrame.h"
#include "ui/controls/ListBoxes.h"

class CEffect;

class CFilterEffectsDlg : public CEffectChooserFrame {
public:
    static constexpr platform::UINT kAdd = 1237;
    static constexpr platform::UINT kDelete = 1236;
    static constexpr platform::UINT kUp = 1238;
    static constexpr platform::UINT kDown = 1239;
    static constexpr int kListId = 1235;
    // Posted by a row whose value changes over the frames: its schedule editor.
    static constexpr platform::UINT kEditSchedule = 999;

    struct Kind {
        platform::UINT command;
        const char* text;
        CEffect* (*make)();
    };
    // The kinds of the "add" pop-up, in its order.
    static const std::vector<Kind>& Kinds();

    CFilterEffectsDlg(CShapeParent& shape, CEditingHost* host, ui::CWnd* mainWnd, CZevDoc* doc, int previewAll,
                      ui::CWnd* parent = nullptr);
    ~CFilterEffectsDlg() override;

    int GetEffectCount() const { return static_cast<int>(m_workingEffects.size()); }
    CMotionScriptEffect* GetEffectAt(int index) const;
    void AddWorkingEffect(CEffect* filter);
    void RemoveEffectAt(int index);
    void SwapEffects(int i, int j);
    // Appends a new filter, chooses it and previews the list.
    void AddEffect(CEffect* filter);

    std::vector<std::unique_ptr<CEffect>> m_workingEffects;
    std::vector<std::unique_ptr<CEffect>> m_savedEffects;
    CFilterEffectParmList m_paramList;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

    CMotionScriptParmList& Grid() override { return m_paramList; }
    CMotionScriptEffect* GetCurrentEffect() override;
    void FillParameterList() override;
    void OnBuildPreview() override;
    // No preview timer: every change builds the preview at once.
    void PreviewChanged() override { PostMessage(platform::WM_COMMAND, ID_BUILD_PREVIEW, 0); }

private:
    void RefillEffectList();
    void SelectRow(int row);
    void OnAddEffect();
    void OnDeleteEffect();
    void OnMoveEffectUp();
    void OnMoveEffectDown();
    void OnEffectSelChange();
    void OnEditScheduleParameter();
    // The shape's filters replaced by copies of `filters`.
    void GiveShape(const std::vector<std::unique_ptr<CEffect>>& filters);
};
