// "Text Effects": how the letters of one text come in and go out on an
// HTML5 page, and the options they share, each on a page of its own. The
// dialog works on copies: the text changes on OK and Preview only, and
// Cancel puts back what it had.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "effects/CssSets.h"
#include "effects/ParameterLists.h"
#include "ui/dialogs/StackedDialog.h"

class CShapeParent;
class CZevDoc;

// What the three pages share: a grid over the template's placeholder whose
// rows post their changes to the page.
class CTextillatePage : public TStackedPage, public CParameterListOwner {
public:
    CTextillatePage(platform::UINT templateId, std::unique_ptr<CTextillateParmListBase> grid);
    // The set the grid shows; null when the page has none.
    virtual CCSSEffectBaseParameters* PageEffect() const = 0;
    void FillGrid();
    void BuildParameterRows() override { FillGrid(); }

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    virtual void UpdateControls() {}

private:
    void OnValueChanged();

protected:
    std::unique_ptr<CTextillateParmListBase> m_pGrid;
};

// The in page and, with its own kind of set, the out page.
class CTextillateIn : public CTextillatePage {
public:
    static constexpr platform::UINT kFirstMenuCommand = 500;

    // `effect` is the page's own copy (null for none).
    explicit CTextillateIn(std::unique_ptr<CTextillateInEffectParameters> effect);
    CCSSEffectBaseParameters* PageEffect() const override { return m_pEffect.get(); }
    CTextillateInEffectParameters* GetEffect() const { return m_pEffect.get(); }
    // A set of this page's kind chosen by name, replacing the page's.
    void ChooseEffect(const std::string& name, const std::string& file);
    void OnDeleteEffect();

    ui::CToolTipCtrl m_ToolTip;

protected:
    bool OnInitDialog() override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void UpdateControls() override;
    virtual CTextillateInEffectParameters* MakeEffect(const std::string& name, const std::string& file) const;
    CTextillateIn(platform::UINT templateId, std::unique_ptr<CTextillateParmListBase> grid,
                  std::unique_ptr<CTextillateInEffectParameters> effect);

private:
    void OnAddEffect();
    void ShowEffectName();

    std::unique_ptr<CTextillateInEffectParameters> m_pEffect;
};

class CTextillateOut : public CTextillateIn {
public:
    explicit CTextillateOut(std::unique_ptr<CTextillateOutEffectParameters> effect);

protected:
    CTextillateInEffectParameters* MakeEffect(const std::string& name, const std::string& file) const override;
};

class CTextillateOptions : public CTextillatePage {
public:
    explicit CTextillateOptions(std::unique_ptr<CTextillateEffectOptions> options);
    CCSSEffectBaseParameters* PageEffect() const override { return m_pOptions.get(); }
    CTextillateEffectOptions* GetOptions() const { return m_pOptions.get(); }

private:
    std::unique_ptr<CTextillateEffectOptions> m_pOptions;
};

class CTextillate : public TStackedDialog {
public:
    static constexpr platform::UINT kPlayInWebBrowser = 33269;

    CTextillate(CShapeParent& text, CZevDoc* doc, ui::CWnd* mainWnd, ui::CWnd* parent = nullptr);
    ~CTextillate() override;

    TStackedPage* CreatePage(platform::UINT pageId) override;
    void OnPageChanged(platform::UINT, bool) override {}

    CTextillateIn* m_pInPage = nullptr;
    CTextillateOut* m_pOutPage = nullptr;
    CTextillateOptions* m_pOptionsPage = nullptr;
    ui::CToolTipCtrl m_HelpTip;

protected:
    bool OnInitDialog() override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

private:
    // The text's letter effects replaced by the pages' choices.
    void ApplyPages();
    void OnPreview();
    void OnSelectorChange();
    // The text's first letter effect as the pages read it (one read from
    // a file is held as its records until then).
    const CTextillateEffect* FirstEffect() const { return m_pFirst.get(); }

    CShapeParent& m_Text;
    CZevDoc* m_pDoc;
    ui::CWnd* m_pMainWnd;
    std::unique_ptr<CEffect> m_pBackup;
    std::unique_ptr<CTextillateEffect> m_pFirst;
    std::vector<platform::UINT> m_PageIds;
    int m_nSelection = 0;
};
