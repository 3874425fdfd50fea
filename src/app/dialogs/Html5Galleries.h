// The HTML5 galleries: one entry of a folder of definition files chosen for
// a shape (motion scripts), a text shape (text motion scripts), a slide
// (transitions) or a slide show (the skin of its player controls), and its
// parameters tuned in the grid. The four share one template and one design;
// the document's index of the folder lives as long as the dialog. Nothing
// changes before OK, which replaces what the object had by a copy of the
// chosen entry ("No effect" removes it).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/EffectChooserFrame.h"
#include "ui/controls/ListBoxes.h"

class CEffect;
class CHeldEffect;
class CMotionScriptParameters;
class CShapeSlideShow;
class CSlidePage;
class CZevApp;

class CHtml5GalleryDlg : public CEffectChooserFrame {
public:
    static constexpr int kListId = 1698;
    static constexpr platform::UINT kPreview = 1596;
    static constexpr platform::UINT kExamples = 1548;

    ~CHtml5GalleryDlg() override;

    // Hooks the four leave empty: the first answers 0; the tool tips call
    // the third once they exist.
    virtual int GetExtraState() { return 0; }
    virtual void UpdateExtraState() {}
    virtual void OnToolTipCreated() {}

    // The chosen entry of the document's index, not owned; null for "No
    // effect".
    CMotionScriptParameters* m_pSelected = nullptr;
    ui::CCheckedListBox m_lstGallery;
    CMotionScriptParmList m_paramList;
    CZevApp* m_pApp;
    // The examples page last opened, and how many previews were written
    // (the window tree and the tests read them).
    std::string m_strExamplesPage;
    int m_nPreviews = 0;

protected:
    CHtml5GalleryDlg(CShapeParent* shape, CEditingHost* host, ui::CWnd* mainWnd, CZevDoc& doc, CZevApp* app,
                     int helpPage, ui::CWnd* parent);

    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;
    void OnSize(platform::UINT type, int cx, int cy) override;

    CMotionScriptParmList& Grid() override { return m_paramList; }
    CMotionScriptEffect* GetCurrentEffect() override;
    void FillParameterList() override;
    // The refresh: it only stops the timers (nothing plays in the dialog).
    void OnBuildPreview() override;
    // The colour chooser is the skins gallery's alone.
    void OnEditColorParameter() override {}

    // What differs between the four.
    virtual std::string Caption() const { return {}; }
    virtual bool HasPreview() const { return false; }
    virtual bool HasNoEffectRow() const { return true; }
    // Rebuilds, counts and gives the document's index.
    virtual void LoadGallery() = 0;
    virtual int GalleryCount() const = 0;
    virtual CMotionScriptParameters* GalleryAt(int index) const = 0;
    // The entry the object has now, as a set of its kind (null for none).
    virtual std::unique_ptr<CMotionScriptParameters> CurrentSet() = 0;
    // True after telling the user why no entry may be chosen now.
    virtual bool RefusesEntry() { return false; }
    // The object's own effect replaced by a copy of `chosen` (null: none);
    // true when it got one.
    virtual bool Apply(const CMotionScriptParameters* chosen) = 0;
    // The examples folder below the program folder, with its leading
    // backslash, and the page in it.
    virtual std::string ExamplesFolder() const = 0;
    virtual std::string ExamplesPage() const = 0;
    virtual void OnPreview() {}

    void OnSelChangeGallery();
    void OnExamples();
    void StopTimers();
    // Before the document's index goes with the dialog: nothing may point
    // into it.
    void ForgetIndex();
    platform::HWND List() const { return platform::GetDlgItem(m_hWnd, kListId); }
};

class CMotionScriptsHtml5 : public CHtml5GalleryDlg {
public:
    CMotionScriptsHtml5(CShapeParent& shape, CEditingHost* host, ui::CWnd* mainWnd, CZevDoc& doc, CZevApp* app,
                        ui::CWnd* parent = nullptr);
    ~CMotionScriptsHtml5() override;

protected:
    bool HasPreview() const override { return true; }
    void LoadGallery() override;
    int GalleryCount() const override;
    CMotionScriptParameters* GalleryAt(int index) const override;
    std::unique_ptr<CMotionScriptParameters> CurrentSet() override;
    bool RefusesEntry() override;
    bool Apply(const CMotionScriptParameters* chosen) override;
    std::string ExamplesFolder() const override;
    std::string ExamplesPage() const override { return "Rotated Blocks.html"; }
    // The page of the whole movie with the chosen entry on the shape, in
    // the user's browser; the shape keeps its own scripts.
    void OnPreview() override;
};

class CMotionScriptsHtml5Text : public CMotionScriptsHtml5 {
public:
    CMotionScriptsHtml5Text(CShapeParent& shape, CEditingHost* host, ui::CWnd* mainWnd, CZevDoc& doc, CZevApp* app,
                            ui::CWnd* parent = nullptr);
    ~CMotionScriptsHtml5Text() override;

protected:
    void LoadGallery() override;
    int GalleryCount() const override;
    CMotionScriptParameters* GalleryAt(int index) const override;
    std::string ExamplesFolder() const override;
    std::string ExamplesPage() const override { return "attract.html"; }
};

class CTransitionsHtml5 : public CHtml5GalleryDlg {
public:
    CTransitionsHtml5(CSlidePage& slide, CEditingHost* host, ui::CWnd* mainWnd, CZevDoc& doc, CZevApp* app,
                      ui::CWnd* parent = nullptr);
    ~CTransitionsHtml5() override;
    CSlidePage* m_pSlide;

protected:
    std::string Caption() const override { return "Slide Transition"; }
    void LoadGallery() override;
    int GalleryCount() const override;
    CMotionScriptParameters* GalleryAt(int index) const override;
    std::unique_ptr<CMotionScriptParameters> CurrentSet() override;
    bool Apply(const CMotionScriptParameters* chosen) override;
    std::string ExamplesFolder() const override;
    std::string ExamplesPage() const override { return "Attract.html"; }
};

class CSkinsHtml5 : public CHtml5GalleryDlg {
public:
    CSkinsHtml5(CShapeSlideShow& show, CEditingHost* host, ui::CWnd* mainWnd, CZevDoc& doc, CZevApp* app,
                ui::CWnd* parent = nullptr);
    ~CSkinsHtml5() override;
    CShapeSlideShow* m_pShow;

protected:
    bool OnInitDialog() override;
    std::string Caption() const override { return "Component Skin"; }
    bool HasNoEffectRow() const override { return false; }
    void LoadGallery() override;
    int GalleryCount() const override { return static_cast<int>(m_Sets.size()); }
    CMotionScriptParameters* GalleryAt(int index) const override;
    std::unique_ptr<CMotionScriptParameters> CurrentSet() override;
    bool Apply(const CMotionScriptParameters* chosen) override;
    std::string ExamplesFolder() const override;
    std::string ExamplesPage() const override { return "vcr_controls.html"; }
    // A colour row holds "#" and six hexadecimal digits, red first.
    void OnEditColorParameter() override;

private:
    // The skins of the slide show's kind, as parameter sets the grid can
    // edit, in the index's order.
    std::vector<std::unique_ptr<CMotionScriptParameters>> m_Sets;
};

// A slide's HTML5 transition as the set the gallery edits, and back; null
// for a record of another kind.
std::unique_ptr<CMotionScriptParameters> TransitionSetOfSlide(const CSlidePage& slide);
std::unique_ptr<CHeldEffect> SlideTransitionOfSet(const CMotionScriptParameters& set);
// The name a slide's HTML5 transition shows ("" without one).
std::string SlideTransitionTitle(const CSlidePage& slide);
// "#RRGGBB" of a colour, and the colour of such a text.
std::string HashHexColorText(platform::COLORREF color);
platform::COLORREF ColorOfHashHexText(const std::string& text);
