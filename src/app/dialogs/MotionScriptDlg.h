// "Motion Script Effects": the one motion script of an object, chosen from
// the letter-by-letter kinds ("Action script 1 based") or from the program's
// ActionScript 3 motion scripts, tuned in the grid and previewed in the web
// view. Every choice replaces the object's motion scripts at once so that the
// preview shows it; Cancel gives back copies of what the object had. The text
// and image wizards derive from it and make the object the script is for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/EffectChooserFrame.h"
#include "ui/dialogs/HyperlinkStatic.h"

class CEffect;
class CMotionScriptAS3Parameters;
class CZevMovie;

class CMotionScriptDlg : public CEffectChooserFrame {
public:
    static constexpr int kScriptKind = 30035;
    static constexpr int kListId = 1698;
    static constexpr int kExamples = 1548;
    static constexpr int kTutorial = 1865;
    static constexpr platform::UINT kNoEffect = 791;

    // A row of the letter-by-letter list: the command it posts, which is
    // also the number its effect carries, its text and its kind.
    struct Row {
        platform::UINT id;
        const char* text;
        CEffect* (*make)();
    };
    // Rows 1 to 72, in the list's order ("No effect" first), then the five
    // user script rows, each shown only when its folder holds a template.
    static const std::vector<Row>& PerCharacterRows();
    static const std::vector<Row>& UserScriptRows();
    // The row number an effect is known by (791 for "No effect"); 0 for an
    // effect that is not letter by letter.
    static platform::UINT EffectId(const CEffect& effect);
    // Whether user script slot `number` (1 to 5) holds "effect.txt" or
    // "effect2.txt" under the program folder.
    static bool UserScriptExists(int number);

    // `shape` may be null for the wizards, which make their object later.
    CMotionScriptDlg(platform::UINT templateId, CShapeParent* shape, CEditingHost* host, ui::CWnd* mainWnd,
                     CZevDoc* doc, int previewAll, bool aboveVersion8, ui::CWnd* parent = nullptr);
    ~CMotionScriptDlg() override;

    int m_nScriptKind = 0;
    bool m_bAS1Scripts = false;
    bool m_bAS3Scripts = false;
    int m_bSavedPreviewAll;
    bool m_bAboveVersion8;
    // Not owned: an entry of the program's ActionScript 3 index.
    CMotionScriptAS3Parameters* m_pChosenScript = nullptr;
    bool m_bUserScriptExists[5] = {};
    std::vector<std::unique_ptr<CEffect>> m_savedEffects;
    CMotionScriptParmList m_paramList;
    CHyperlinkStatic m_tutorialLink;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

    // Nonzero holds a preview back (the wizards' own checks).
    virtual int ValidateInput() { return 0; }
    // Makes or rebuilds the object the preview shows.
    virtual void UpdatePreviewObject() {}
    virtual void AddToolTips() {}

    CMotionScriptParmList& Grid() override { return m_paramList; }
    CMotionScriptEffect* GetCurrentEffect() override;
    void FillParameterList() override;
    void OnBuildPreview() override;

    void FillPerCharacterList();
    void FillAS3ScriptList();
    void OnChooseEffect(CEffect* effect);
    void ApplyChosenEffect(CEffect* effect);
    void ApplyChosenScript(CMotionScriptAS3Parameters* script);
    void OnEffectSelChange();
    void OnScriptKindChange();
    void OnPreviewAll() override;

private:
    // The object's motion scripts replaced by copies of the saved ones.
    void RestoreSavedEffects();
    // False after the message when the object has a transition or a spin or
    // rotation; the list goes back to the row chosen before.
    bool RefuseBesideOtherEffects();
    void SelectRow(int row);
    void SetPreviewAllBox(int checked, bool enabled);
    int RowCount() const;
};

// Whether a movie (a clip's own timeline) holds an object with an
// ActionScript 3 motion script, or with a letter-by-letter one.
bool MovieHasAS3MotionScript(const CZevMovie& movie);
bool MovieHasMotionScript(const CZevMovie& movie);
