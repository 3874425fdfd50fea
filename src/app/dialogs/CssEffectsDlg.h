// "CSS3 Animation Effects": the ordered list of CSS animations on one object
// of an HTML5 page, each picked by name from the style library's menu and
// tuned in the grid. Nothing previews inside the dialog; "Preview" plays
// the whole page in the web browser with the list as last applied.
#pragma once

#include <string>

#include "app/dialogs/EffectListChooser.h"
#include "effects/ParameterLists.h"
#include "ui/dialogs/HyperlinkStatic.h"

class CCSSEffects : public CEffectListChooser {
public:
    static constexpr platform::UINT kPreviewInBrowser = 30174;
    static constexpr platform::UINT kPlayInWebBrowser = 33269;
    static constexpr platform::UINT kFirstMenuCommand = 500;

    CCSSEffects(CShapeParent& shape, CEditingHost* host, ui::CWnd* mainWnd, CZevDoc* doc, int previewAll,
                ui::CWnd* parent = nullptr);

    // The menu of the style library's effects beside the program.
    static std::string MenuFile();

    CCSSEffectParmList m_paramList;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

    CMotionScriptParmList& Grid() override { return m_paramList; }
    // The hidden page is only reloaded; the list reaches the object with
    // the next build.
    void PreviewChanged() override { StartReplayTimer(); }
    int ShapeEffectCount() const override;
    const CEffect* ShapeEffectAt(int index) const override;
    void DeleteShapeEffects() override;
    void AddShapeEffect(CEffect* effect) override;
    void OnAddEffect() override;
    int RowAfterDelete(int deleted, int rows) const override { (void)deleted, (void)rows; return 0; }
    bool RefusesNewEffect(const CEffect& effect) override;
    // Built once from the definition, keeping the values the effect holds.
    void BuildEffectParameters(CMotionScriptEffect& effect) override;
    void PreviewList() override {}

private:
    void OnPreviewInBrowser();
};

// "Browser Support for CSS3 Animation", shown before the CSS choosers until
// the user ticks "Don't show again". It has no OK button, so the box's
// state is followed click by click.
class CCSS3AnimationBrowsers : public ui::CDialog {
public:
    static constexpr const char* kSupportUrl = "https://caniuse.com/css-animation";

    explicit CCSS3AnimationBrowsers(ui::CWnd* parent = nullptr);

    int m_bDontShowAgain = 0;
    CHyperlinkStatic m_link;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
};
