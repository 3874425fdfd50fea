// The small modal dialogs through which the shape-editing commands ask for
// one choice or a few numbers: the shape the selection goes above or below,
// the group member to select, a new name, the clip that replaces another,
// a fill's angle or scale, a scale and offset for frames, a point position.
// Each collects and validates; the command that opened it makes the change
// (the rename and the group choice excepted, which act themselves).
#pragma once

#include <string>
#include <vector>

#include "editing/dialogs/Thumbnail.h"
#include "objectlist/TreeCtrlEx.h"
#include "ui/DataChecks.h"
#include "ui/Wnd.h"

class CShapeParent;
class CZevDoc;
class CZevMovie;
class CVKeyFrame;
class ShapeByFrame;

namespace editing {

// The depth lists: the shapes above the topmost selected one (topmost
// first), or below the lowest selected one (nearest first). Definitions kept
// out of the depth lists are left out; at most `limit` entries.
std::vector<CShapeParent*> ShapesAboveSelection(const CVKeyFrame& frame, std::size_t limit = 4097);
std::vector<CShapeParent*> ShapesBelowSelection(const CVKeyFrame& frame, std::size_t limit = 4096);

class CBringForward : public ui::CDialog {
public:
    explicit CBringForward(CZevDoc* doc, int keyFrame, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    // The chosen entry, null when the list is empty.
    CShapeParent* GetChosen() const;

    std::vector<CShapeParent*> m_Shapes;
    int m_nChosen = 0;
    // Shows the chosen entry's object of the key frame.
    CThumbnail m_Preview;

protected:
    CBringForward(platform::UINT templateId, int listId, int previewId, CZevDoc* doc, int keyFrame,
                  ui::CWnd* parent);
    virtual std::vector<CShapeParent*> ListShapes(const CVKeyFrame& frame) const;

private:
    void ShowChosen();
    int m_ListId;
    int m_PreviewId;
    CZevDoc* m_pDoc;
    int m_nKeyFrame;
};

class CSendBackward : public CBringForward {
public:
    explicit CSendBackward(CZevDoc* doc, int keyFrame, ui::CWnd* parent = nullptr);

protected:
    std::vector<CShapeParent*> ListShapes(const CVKeyFrame& frame) const override;
};

// "Select Group": every group of the key frame, topmost first, selected or
// not; Add to Group moves the selection into the chosen one.
class CAddToGroupSelect : public CBringForward {
public:
    explicit CAddToGroupSelect(CZevDoc* doc, int keyFrame, ui::CWnd* parent = nullptr);

protected:
    std::vector<CShapeParent*> ListShapes(const CVKeyFrame& frame) const override;
};

// The rename of a shape definition: names scripts address (clips, buttons,
// components, text fields ...) must be unused identifiers, and actions that
// target the old name follow; other names are taken as typed, without line
// breaks.
class CRenameShapeDlg : public ui::CDialog {
public:
    CRenameShapeDlg(CShapeParent* shape, CZevDoc* doc, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void OnOK() override;

    std::string m_Name;

private:
    CShapeParent* m_pShape;
    CZevDoc* m_pDoc;
};

// Whether scripts address instances of the definition by name.
bool IsAddressedByName(const CShapeParent& shape);
// A letter first and no blank (ASCII or the double-byte space).
bool IsInstanceIdentifier(const std::string& name);
// The actions of every definition and key frame of the movie that target
// `oldName` target `newName`; the count changed.
int RenameActionTargets(CZevMovie& movie, const std::string& oldName, const std::string& newName);
// The set-text actions that write into the text field `oldName` write into
// `newName`; how many changed.
int RenameTextFieldReferences(CZevMovie& movie, const std::string& oldName, const std::string& newName);

class CRotateFillDlg : public ui::CDialog {
public:
    explicit CRotateFillDlg(ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void OnOK() override;
    std::string m_Angle = "90";
};

// The polygon tool's number of sides: `m_nSidesIndex` is the index in the
// list "3" to "20".
class CPolygonDlg : public ui::CDialog {
public:
    CPolygonDlg(int sidesIndex, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    int m_nSidesIndex = 2;
};

// The star tool's number of points: `m_nPointsIndex` is the index in the
// list "5" to "20".
class CStarDlg : public ui::CDialog {
public:
    CStarDlg(int pointsIndex, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    int m_nPointsIndex = 0;
};

class CScaleFillDlg : public ui::CDialog {
public:
    explicit CScaleFillDlg(ui::CWnd* parent = nullptr);
    int m_nScaleX = 100;
    int m_nScaleY = 100;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// How far to move a gradient or image fill inside its shape; the unit text
// shows beside both edits.
class CTranslateFillDlg : public ui::CDialog {
public:
    explicit CTranslateFillDlg(std::string units, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    float m_fHorizontal = 0.0f;
    float m_fVertical = 0.0f;
    std::string m_strUnits;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

class CScaleAllDlg : public ui::CDialog {
public:
    explicit CScaleAllDlg(std::string caption, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    double GetScalePercent() const;
    int GetTranslateX() const { return m_nTranslateX; }
    int GetTranslateY() const { return m_nTranslateY; }

    std::string m_Scale = "100";
    int m_nTranslateX = 0;
    int m_nTranslateY = 0;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;

private:
    std::string m_Caption;
};

// Asked on entering a button's empty over or down state: copy the up state
// (the first choice), the other of the two when it has objects, or nothing.
class CNoOverDownDlg : public ui::CDialog {
public:
    CNoOverDownDlg(bool copyOver, bool copyDown, std::string title, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    // The two copies that need the other state's objects follow the flags
    // at every idle moment, whatever was enabled meanwhile.
    void OnKickIdle() override;

    int m_bDrawIt = 0;
    int m_bCopyUp = 1;
    int m_bCopyOver = 0;
    int m_bCopyDown = 0;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    bool m_CanCopyOver;
    bool m_CanCopyDown;
    std::string m_Title;
    ui::CToolTipCtrl m_ToolTip;
};

// Asked when a movie clip or button is copied where its definition already
// shows: share its frames (the first choice) or make a complete copy.
class CMovieClipCopy : public ui::CDialog {
public:
    CMovieClipCopy(bool button, std::string name, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    bool PreTranslateMessage(platform::MSG* msg) override;

    // 0 share, 1 complete copy.
    int m_Choice = 0;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;

private:
    std::string m_Name;
    ui::CToolTipCtrl m_ToolTip;
};

class CSetPointPosition : public ui::CDialog {
public:
    CSetPointPosition(float x, float y, float newX, float newY, ui::CWnd* parent = nullptr);
    float m_CurrentX, m_CurrentY, m_NewX, m_NewY;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// Shows a point's position; its one button closes it.
class CGetPointPosition : public ui::CDialog {
public:
    CGetPointPosition(float x, float y, ui::CWnd* parent = nullptr);
    float m_X, m_Y;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// Range checks of the dialogs' data exchange: a value outside refuses the
// OK with the usual message and keeps the dialog open.
using ui::DDV_MinMaxInt;
void DDX_Text(ui::CDataExchange* dx, int id, float& value);
void DDV_MinMaxFloat(ui::CDataExchange* dx, float value, float low, float high);

}  // namespace editing

namespace editing {

class CGroupSelect;

// The member tree: a click on a row chooses its member and ends the dialog.
class CGroupSelectTree : public ui::CTreeCtrlEx {
public:
    explicit CGroupSelectTree(CGroupSelect& owner) : m_Owner(owner) {}
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    CGroupSelect& m_Owner;
};

// Which member of a group to select: the group and its members (nested
// groups with theirs) as a tree; the chosen one is selected in the frame
// in place of the group.
class CGroupSelect : public ui::CDialog {
public:
    CGroupSelect(ShapeByFrame* group, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    // The row's member becomes the selection; the dialog ends.
    void Choose(ShapeByFrame* chosen);

    ShapeByFrame* m_pChosen;
    CGroupSelectTree m_Tree{*this};

private:
    ShapeByFrame* m_pGroup;
    ui::CImageList m_RowImages;
};

}  // namespace editing
