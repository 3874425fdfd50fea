// "3D Effects": the one 3D effect of a text or a shape with points, chosen
// from the kinds (and the user's own scripts), tuned in the grid and played
// in the web view after each change; Cancel gives back what the object had.
// In the HTML5 styles the same command offers the script-library 3D effects
// of a single-line text, previewed in the system's web browser.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/EffectChooserFrame.h"
#include "ui/controls/ListBoxes.h"

class C3DHtml5Parameters;
class CEffect;

class C3DEffectDlg : public CEffectChooserFrame {
public:
    static constexpr int kListId = 1698;
    static constexpr platform::UINT kNoEffect = 791;

    // The list's command ids in their order, "No effect" first; each id is
    // also the kind id of the effect it makes.
    static const std::vector<platform::UINT>& Rows();
    static constexpr platform::UINT kFirstUserSlot = 6014;
    // Whether user slot `number` (1 to 5) holds "effect.txt".
    static bool UserEffectExists(int number);
    // The text of a row.
    static std::string RowText(platform::UINT id);

    C3DEffectDlg(CShapeParent& shape, CEditingHost* host, ui::CWnd* mainWnd, CZevDoc* doc, int previewAll,
                 bool aboveVersion8, ui::CWnd* parent = nullptr);
    ~C3DEffectDlg() override;

    int m_bUserEffectExists[5] = {};
    bool m_bAboveVersion8;
    std::vector<std::unique_ptr<CEffect>> m_savedEffects;
    CMotionScriptParmList m_paramList;
    // Owner-drawn: draws the check mark beside the chosen row.
    ui::CCheckedListBox m_effectList;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

    CMotionScriptParmList& Grid() override { return m_paramList; }
    CMotionScriptEffect* GetCurrentEffect() override;
    void FillParameterList() override;
    void OnBuildPreview() override;

    void OnEffectSelChange();
    void OnChooseEffect(CEffect* effect);
    void OnChooseNoEffect();
    void ApplyChosenEffect(CEffect* effect);
    void OnPreviewAll();

private:
    // False after the message when the object carries a transition, a spin
    // or rotation, or a motion script; the list goes back to the row
    // chosen before.
    bool RefuseBesideOtherEffects();
    void RestoreSavedEffects();
    void SelectRow(int row);
    int RowCount() const;
};

class C3DHtml5EffectsDlg : public CEffectChooserFrame {
public:
    static constexpr int kListId = 1698;
    static constexpr platform::UINT kPreview = 1596;
    static constexpr platform::UINT kExamples = 1548;
    static constexpr std::uintptr_t kInfoTimerId = 1228;
    static constexpr unsigned kInfoDelayMs = 500;
    static constexpr const char* kAdviceCaption = "3D Html5 Effects";
    static constexpr const char* kAdvice =
        "It is recommended that you read the Context Help (upper, right -- white on blue question mark) if using "
        "this effect for the first time.";

    // `dontShowAdvice` is the user's "Don't show again" of the first-use
    // advice; the dialog writes it back.
    C3DHtml5EffectsDlg(CShapeParent& shape, CEditingHost* host, ui::CWnd* mainWnd, CZevDoc& doc, int previewAll,
                       int& dontShowAdvice, ui::CWnd* parent = nullptr);
    ~C3DHtml5EffectsDlg() override;

    // Always 0 and nothing to do: the dialog keeps no state beyond its rows.
    virtual int GetExtraState() { return 0; }
    virtual void UpdateExtraState() {}
    virtual void OnToolTipCreated() {}

    std::uintptr_t m_nInfoTimer = 0;
    // An entry of the document's catalogue, not owned; null for "No effect".
    C3DHtml5Parameters* m_pCurrentEffect = nullptr;
    int& m_bDontShowAdvice;
    CMotionScriptParmList m_paramList;
    // Owner-drawn: draws the check mark beside the chosen row.
    ui::CCheckedListBox m_effectList;
    // How many pages "Preview" opened (the window tree shows it).
    int m_nPreviews = 0;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;
    void OnSize(platform::UINT type, int cx, int cy) override;
    void OnTimer(std::uintptr_t id) override;

    CMotionScriptParmList& Grid() override { return m_paramList; }
    CMotionScriptEffect* GetCurrentEffect() override;
    void FillParameterList() override;
    // Nothing plays inside the dialog.
    void OnBuildPreview() override {}
    void PreviewChanged() override {}
    // A colour row holds "0x" and six hexadecimal digits, red first.
    void OnEditColorParameter() override;

    void OnEffectSelChange();
    void OnPreview();

private:
    CZevDoc& Doc() const { return *m_pDoc; }
};

// A colour's "0x" text, red first, and the colour (0x00BBGGRR) of such a
// text; a text that is not one gives black.
std::string HexColorParameterText(platform::COLORREF color);
platform::COLORREF ColorOfHexParameterText(const std::string& text);
