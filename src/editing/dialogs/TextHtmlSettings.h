// "Text/Html Settings": the colours, font, style, script, type size and the
// two display options of a component that shows text content. The caller
// reads the results after IDOK and applies them itself.
#pragma once

#include <cstdint>
#include <string>

#include "editing/dialogs/AddTextDlg.h"
#include "ui/controls/ColorBtn.h"

class CEditingHost;

namespace editing {

class CTextHtmlSettings : public ui::CDialog, public CTextFontFields {
public:
    // `as3`: the ActionScript 3 form of the component, which has neither
    // display option.
    CTextHtmlSettings(const FontNameList& fonts, bool as3, int size, platform::COLORREF textColor,
                      platform::COLORREF backgroundColor, int wordWrap, int ignoreCR, CEditingHost* host,
                      const std::string& fontName, int weight, int italic, int charSet, platform::LOGFONT& logFont,
                      ui::CWnd* parent = nullptr);

    int m_nSize;
    platform::COLORREF m_TextColor;
    platform::COLORREF m_BackgroundColor;
    int m_bWordWrap;
    int m_bIgnoreCR;
    int m_nWeight = 400;
    int m_bItalic = 0;
    // The font list entry's text: a face or "_sans", "_serif", "_typewriter".
    std::string m_strFontText;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void RebuildStyles();
    void ApplyStyleBox();
    void ChooseColor(platform::COLORREF& color, ui::CColorBtn& button);
    void Refresh() override;

    bool m_bAS3;
    CEditingHost* m_pHost;
    ui::CColorBtn m_TextButton;
    ui::CColorBtn m_BackgroundButton;
};

}  // namespace editing
