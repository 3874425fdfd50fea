// The flat bitmap button of the dialogs and tool palettes: one cell of an
// image strip, centred, raised under the mouse and sunken while pressed or
// latched, with an optional drawer mark; and the tool-palette buttons built
// on it, whose short click posts their command and whose long press (or a
// press on the mark) opens the tool's drawer.
#pragma once

#include <string>

#include "ui/Wnd.h"
#include "ui/controls/OwnerDrawnButton.h"

namespace ui {

class CButtonST : public COwnerDrawnButton {
public:
    CButtonST();

    void SetBitmapCell(platform::HBITMAP strip, int index, int cellWidth, int commandId);
    void SetDisabledBitmapCell(platform::HBITMAP strip, int index, int cellWidth);
    void SetSelectedBitmapCell(platform::HBITMAP strip, int index, int cellWidth);
    void SetBitmap(platform::HBITMAP bitmap, int commandId);
    void SetSelected(bool selected);
    bool GetSelected() const { return m_bSelected; }

    void DrawItem(CDC& dc, const RECT& rect, unsigned action, unsigned state) override;
    virtual int DrawBorder(CDC& dc, const RECT& rect);

    // A quick second press is a press like the first.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnLButtonUp(UINT flags, POINT point) override;
    void OnMouseLeave() override;

    int m_bHot = 0;
    int m_bDisabled = 0;
    int m_bSelected = 0;
    int m_bHasDrawer = 0;
    int m_bTrackAlways = 1;
    int m_DrawStateFlags = 0;
    int m_DrawerX = 0;
    int m_DrawerY = 0;
    SIZE m_ImageSize{0, 0};
    int m_NormalCellX = -1;
    int m_SelectedCellX = -1;
    int m_DisabledCellX = -1;
    platform::HBITMAP m_NormalImage = nullptr;
    platform::HBITMAP m_DisabledImage = nullptr;
    platform::HBITMAP m_SelectedImage = nullptr;
    platform::HBITMAP m_CurrentImage = nullptr;
    COLORREF m_BackColor;
    int m_bMouseDown = 0;
    int m_CommandId = 0;
    int m_CellIndex = 0;

protected:
    void ClearHot();
    // A press ended without its release.
    virtual void OnPressCancelled() {}
};

class CBitmapBtn : public CButtonST {};

// Only the image, at the top-left corner: no face, border or state.
class CStaticBitmapBtn : public CBitmapBtn {
public:
    void DrawItem(CDC& dc, const RECT& rect, unsigned action, unsigned state) override;
};

class CToolbarBtn : public CButtonST {
public:
    static constexpr std::uintptr_t kDrawerTimer = 1224;
    static constexpr unsigned kDrawerDelay = 250;

    explicit CToolbarBtn(std::string toolName = {});
    virtual void OpenDrawer() {}
    const std::string& ToolName() const { return m_ToolName; }

    void OnLButtonDown(UINT flags, POINT point) override;
    void OnLButtonUp(UINT flags, POINT point) override;
    void OnTimer(std::uintptr_t id) override;

    std::uintptr_t m_TimerId = 0;

protected:
    void OnPressCancelled() override;
    void StartDrawerTimer();
    // True when a timer was running and is now stopped.
    bool StopDrawerTimer();
    std::string m_ToolName;
};

// A palette button without a drawer: a press posts its command at once.
class CNoDrawerToolbarBtn : public CToolbarBtn {
public:
    explicit CNoDrawerToolbarBtn(std::string toolName = {});
    void OpenDrawer() override {}
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnLButtonUp(UINT flags, POINT point) override;
};

// --- the tools with a drawer
#define PELLWICK_DRAWER_TOOL(Class, name, Open)                                 \
    class Class : public CToolbarBtn {                                          \
    public:                                                                     \
        Class() : CToolbarBtn(name) {}                                          \
        void OpenDrawer() override;                                             \
    };
PELLWICK_DRAWER_TOOL(CImportsBtn, "imports", OpenImportsDrawer)
PELLWICK_DRAWER_TOOL(CMakeSpriteBtn, "makesprite", OpenMakeSpriteDrawer)
PELLWICK_DRAWER_TOOL(CMakeButtonBtn, "makebutton", OpenMakeButtonDrawer)
PELLWICK_DRAWER_TOOL(CLibrariesBtn, "libraries", OpenLibrariesDrawer)
PELLWICK_DRAWER_TOOL(CPrimitiveBtn, "primitive", OpenPrimitiveDrawer)
PELLWICK_DRAWER_TOOL(CComponentBtn, "component", OpenComponentDrawer)
PELLWICK_DRAWER_TOOL(CJQueryWidgetBtn, "widget", OpenJQueryWidgetDrawer)
PELLWICK_DRAWER_TOOL(CFreehandBtn, "freehand", OpenFreehandDrawer)
PELLWICK_DRAWER_TOOL(CAddTextBtn, "addtext", OpenAddTextDrawer)
PELLWICK_DRAWER_TOOL(CTransformBtn, "transform", OpenTransformDrawer)
PELLWICK_DRAWER_TOOL(CEffectBtn, "effect", OpenEffectDrawer)
PELLWICK_DRAWER_TOOL(CNSidedBtn, "nsided", OpenNSidedDrawer)
#undef PELLWICK_DRAWER_TOOL

// Select points: a short click posts the point command of the current
// selection scope when its own command is a point command, else the frame's
// scope command.
class CSelectPointBtn : public CToolbarBtn {
public:
    CSelectPointBtn() : CToolbarBtn("selectpoint") {}
    void OpenDrawer() override;
    void OnLButtonUp(UINT flags, POINT point) override;
    // The command a short click posts for a scope; 0 for none.
    int ScopeCommand(int scope) const;
};

// Imports an image whatever its own command.
class CImportsMobileBtn : public CNoDrawerToolbarBtn {
public:
    CImportsMobileBtn() : CNoDrawerToolbarBtn("imports") {}
    void OnLButtonDown(UINT flags, POINT point) override;
};

// Post the object (point) selection command of the current scope.
class CSelectShapeBtn : public CNoDrawerToolbarBtn {
public:
    CSelectShapeBtn() : CNoDrawerToolbarBtn("selectshape") {}
    void OnLButtonDown(UINT flags, POINT point) override;
    static int ScopeCommand(int scope);
};
class CSelectShapePointBtn : public CNoDrawerToolbarBtn {
public:
    CSelectShapePointBtn() : CNoDrawerToolbarBtn("selectshapepoint") {}
    void OnLButtonDown(UINT flags, POINT point) override;
    static int ScopeCommand(int scope);
};

// Palette buttons that differ only in identity.
#define PELLWICK_PLAIN_TOOL(Class, name)                    \
    class Class : public CNoDrawerToolbarBtn {              \
    public:                                                 \
        Class() : CNoDrawerToolbarBtn(name) {}              \
    };
PELLWICK_PLAIN_TOOL(CAddCurveBtn, "addcurve")
PELLWICK_PLAIN_TOOL(CAddPointBtn, "addpoint")
PELLWICK_PLAIN_TOOL(CDelPointBtn, "delpoint")
PELLWICK_PLAIN_TOOL(CPaintBucketBtn, "paintbucket")
PELLWICK_PLAIN_TOOL(CLineToolBtn, "line")
PELLWICK_PLAIN_TOOL(CSkeletonBtn, "skeleton")
PELLWICK_PLAIN_TOOL(CJoinBtn, "join")
PELLWICK_PLAIN_TOOL(CUnjoinBtn, "unjoin")
PELLWICK_PLAIN_TOOL(CSelectJointBtn, "selectjoint")
PELLWICK_PLAIN_TOOL(CAddPointBonesBtn, "addpointbones")
PELLWICK_PLAIN_TOOL(CDelPointBonesBtn, "delpointbones")
PELLWICK_PLAIN_TOOL(CSelectShapeZBtn, "selectshapez")
PELLWICK_PLAIN_TOOL(CAddTextZBtn, "addtextz")
PELLWICK_PLAIN_TOOL(CImageZBtn, "imagez")
PELLWICK_PLAIN_TOOL(CDrawRectZBtn, "drawrectz")
PELLWICK_PLAIN_TOOL(CDrawOvalZBtn, "drawovalz")
PELLWICK_PLAIN_TOOL(CLibrariesZBtn, "librariesz")
PELLWICK_PLAIN_TOOL(CEffectsZBtn, "effectsz")
PELLWICK_PLAIN_TOOL(CTransformZBtn, "transformz")
PELLWICK_PLAIN_TOOL(CPaintBucketZBtn, "paintbucketz")
#undef PELLWICK_PLAIN_TOOL

}  // namespace ui
