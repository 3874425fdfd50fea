// The dialogs of the commands that edit what an object or the document
// holds rather than how it looks on the stage: the tween count new key
// frames take, the HTML a div element places on the page, and the look of a
// text field's scroll bar. Each collects and validates; the command applies.
#pragma once

#include <string>

#include "model/shape/text/ShapeText.h"
#include "ui/Wnd.h"
#include "ui/controls/ColorBtn.h"
#include "ui/dialogs/ResizingDialog.h"

namespace editing {

class CDefaultTweensDlg : public ui::CDialog {
public:
    explicit CDefaultTweensDlg(int tweens, ui::CWnd* parent = nullptr);
    int m_nTweens;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// Resizable; the edit keeps line breaks and scrolls both ways.
class CHtmlDivEditorDlg : public CResizingDialog {
public:
    explicit CHtmlDivEditorDlg(std::string html, ui::CWnd* parent = nullptr);
    std::string m_Html;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// The slider (thumb) and the track of a text field's scroll bar: width,
// border thickness and colour, fill flag and colour. The swatches show the
// colours with their transparency.
class CScrollBarSpecDlg : public ui::CDialog {
public:
    explicit CScrollBarSpecDlg(const CScrollSpecs& specs, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    CScrollSpecs m_Specs;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;

private:
    ui::CPaletteBtn m_Swatches[4];
};

}  // namespace editing
