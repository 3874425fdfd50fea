// "Flash 10 Filter Effects": the ordered list of shader filters on one movie
// clip, dynamic text or button of an ActionScript 3 movie, added from a
// pop-up of kinds; the web view plays the whole movie with the list as it
// stands after every change.
#pragma once

#include <vector>

#include "app/dialogs/EffectListChooser.h"

class CEffect;

class CFilterEffectsV10Dlg : public CEffectListChooser {
public:
    struct Kind {
        platform::UINT command;
        const char* text;
    };
    // The kinds of the "add" pop-up, in its order; each command is the
    // kind's name id.
    static const std::vector<Kind>& Kinds();

    CFilterEffectsV10Dlg(CShapeParent& shape, CEditingHost* host, ui::CWnd* mainWnd, CZevDoc* doc, int previewAll,
                         ui::CWnd* parent = nullptr);

    CFilterEffectParmListV10 m_paramList;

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
};
