// The choosers that edit an ordered list of effects on one object (the
// bitmap filters, the CSS animations): effects are added from a pop-up,
// deleted and moved; the chosen one is tuned in the grid. The chooser works
// on copies: the object gets copies of the working list for each preview
// and on OK, and copies of what it had on Cancel or close.
#pragma once

#include <memory>
#include <vector>

#include "app/dialogs/EffectChooserFrame.h"

class CEffect;

class CEffectListChooser : public CEffectChooserFrame {
public:
    static constexpr platform::UINT kAdd = 1237;
    static constexpr platform::UINT kDelete = 1236;
    static constexpr platform::UINT kUp = 1238;
    static constexpr platform::UINT kDown = 1239;
    static constexpr int kListId = 1235;

    CEffectListChooser(platform::UINT templateId, CShapeParent& shape, CEditingHost* host, ui::CWnd* mainWnd,
                       CZevDoc* doc, int previewAll, int helpPage, ui::CWnd* parent);
    ~CEffectListChooser() override;

    int GetEffectCount() const { return static_cast<int>(m_workingEffects.size()); }
    CMotionScriptEffect* GetEffectAt(int index) const;
    void AddWorkingEffect(CEffect* effect);
    void RemoveEffectAt(int index);
    void SwapEffects(int i, int j);
    // Appends a new effect, chooses it and previews the list (unless the
    // chooser refuses it, which deletes it).
    void AddEffect(CEffect* effect);

    std::vector<std::unique_ptr<CEffect>> m_workingEffects;
    std::vector<std::unique_ptr<CEffect>> m_savedEffects;
    ui::CFont m_listFont;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

    CMotionScriptEffect* GetCurrentEffect() override;
    void FillParameterList() override;
    void OnBuildPreview() override;

    // The object's own list of this kind.
    virtual int ShapeEffectCount() const = 0;
    virtual const CEffect* ShapeEffectAt(int index) const = 0;
    virtual void DeleteShapeEffects() = 0;
    virtual void AddShapeEffect(CEffect* effect) = 0;
    // The "add" pop-up, which ends in AddEffect.
    virtual void OnAddEffect() = 0;
    // The row chosen after row `deleted` went, with `rows` left.
    virtual int RowAfterDelete(int deleted, int rows) const = 0;
    // True after telling the user why `effect` cannot join the list.
    virtual bool RefusesNewEffect(const CEffect& effect) { (void)effect; return false; }
    // The effect's parameters, made for the grid.
    virtual void BuildEffectParameters(CMotionScriptEffect& effect);
    // The preview of the list as it now stands on the object.
    virtual void PreviewList() { PreviewWholeMovie(); }
    // The object's list replaced by copies of `effects`.
    void GiveShape(const std::vector<std::unique_ptr<CEffect>>& effects);
    void SelectRow(int row);

private:
    void RefillEffectList();
    void OnDeleteEffect();
    void OnMoveEffectUp();
    void OnMoveEffectDown();
    void OnEffectSelChange();
};
