// "Flash 8 Filter Effects": the ordered list of bitmap filters on one movie
// clip, dynamic text or button, added from a pop-up of kinds; the web view
// plays the whole movie with the list as it stands after every change.
#pragma once

#include <memory>
#include <vector>

#include "app/dialogs/EffectListChooser.h"
#include "ui/controls/ListBoxes.h"

class CEffect;

class CFilterEffectsDlg : public CEffectListChooser {
public:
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

    CFilterEffectParmList m_paramList;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

    CMotionScriptParmList& Grid() override { return m_paramList; }
    // No preview timer: every change builds the preview at once.
    void PreviewChanged() override { PostMessage(platform::WM_COMMAND, ID_BUILD_PREVIEW, 0); }
    int ShapeEffectCount() const override;
    const CEffect* ShapeEffectAt(int index) const override;
    void DeleteShapeEffects() override;
    void AddShapeEffect(CEffect* effect) override;
    void OnAddEffect() override;
    // Row 0 stays chosen while filters remain; otherwise the one above.
    int RowAfterDelete(int deleted, int rows) const override { (void)rows; return deleted == 0 ? 0 : deleted - 1; }

private:
    void OnEditScheduleParameter();
};

// The convolution presets read in for the filter choosers (once per run).
void LoadConvolutionPresets();
