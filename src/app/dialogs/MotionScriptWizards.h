// The Wizards style's effect wizards: the motion-script chooser that first
// makes the object its script is for. "Text Effects Wizard" places a static
// text and makes it again from the typed text and font before every
// preview; "Image Effects" places a rectangle and, once a picture is
// chosen, fills it with the picture at the picture's size. The object stays
// in the document whatever the user answers: the caller keeps it after OK
// and undoes the wizard's step after Cancel.
#pragma once

#include <cstdint>
#include <string>

#include "app/dialogs/MotionScriptDlg.h"
#include "editing/dialogs/AddTextDlg.h"
#include "ui/controls/ButtonST.h"
#include "ui/controls/ColorBtn.h"

class CMainFrame;

class CMotionScriptTextDlg : public CMotionScriptDlg, public editing::CTextFontFields {
public:
    // `frame` may be null (nothing is placed then); `logFont` is the
    // caller's, cleared here and kept in step with the choices.
    CMotionScriptTextDlg(platform::UINT templateId, CMainFrame* frame, CZevDoc* doc, int previewAll,
                         const std::string& face, int weight, int italic, int size, int sizeUnit, int letterSpacing,
                         int charSet, platform::LOGFONT& logFont, bool aboveVersion8, ui::CWnd* parent = nullptr);

    std::string m_strText;
    platform::COLORREF m_crText = 0;
    int m_nWeight;
    bool m_bItalic;
    // The latched state of the style buttons.
    bool m_bBoldDown = false;
    bool m_bItalicDown = false;
    bool m_bInitialised = false;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;
    int ValidateInput() override;
    void UpdatePreviewObject() override;
    void AddToolTips() override;

private:
    void OnFontChange();
    void OnScriptChange();
    void OnUnitChange();
    void OnSizeChange();
    void OnTextChange();
    void OnSpacingChange();
    void OnBold();
    void OnItalic();
    // Whether the face offers a bold style, an italic one.
    bool OnUpdateBold() const;
    bool OnUpdateItalic() const;
    void OnStyleButton(bool bold);
    void OnTextColor();
    void RebuildStyles();
    void SelectStyleFromButtons();
    void ApplyStyle();
    void EnableStyleButtons();
    void Refresh() override;

    CMainFrame* m_pFrame;
    // The style toggles show the main window's pictures, sunken while on;
    // the colour button shows the text colour.
    ui::CButtonST m_btnBold;
    ui::CButtonST m_btnItalic;
    ui::CColorBtn m_btnColor;
};

class CMotionScriptImageDlg : public CMotionScriptDlg {
public:
    CMotionScriptImageDlg(platform::UINT templateId, CMainFrame* frame, CZevDoc* doc, int previewAll,
                          bool aboveVersion8, ui::CWnd* parent = nullptr);

    // The chosen picture, relative to the document's folder where it can be.
    std::string m_strImagePath;
    int m_nTransparency = 0;
    bool m_bInitialised = false;

    // The rectangle's corners, in vertex order, for a picture of w by h
    // pixels laid out around the stage point (319, 203).
    static void CornersFor(int w, int h, float x[4], float y[4]);
    // 0 to 100 percent as 0 to 255.
    static int BodyTransparency(int percent);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    int ValidateInput() override;
    void UpdatePreviewObject() override;
    void AddToolTips() override;
    void OnOK() override;

private:
    void OnBrowseImage();
    void OnTransparencyChange();
};
