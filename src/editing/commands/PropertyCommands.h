// The main window's commands that change how the selected objects are
// painted and behave (fill, border, closed outline, the property panel's
// value lists, text-field options, masks) and what the stage shows (grid,
// snapping, masking preview, point colour, selection handles, wire frame).
// Map registers each under its menu or property-row command id.
#pragma once

#include <functional>
#include <string>

#include "editing/commands/EditingHost.h"
#include "model/shape/text/ShapeText.h"

namespace ui {
class CWnd;
class CAcceleratorTable;
}  // namespace ui
class CVKeyFrame;
class ShapeByFrame;
class CShapeParent;

namespace editing {

enum : unsigned {
    // Border and fill.
    kCmdNoBorder = 32885,
    kCmdFilledShape = 32862,
    kCmdTransparentFill = 32863,
    kCmdLastSegmentClosed = 32801,
    kCmdHideSelection = 32865,
    kCmdMarkSelectedDefinitions = 32838,
    kCmdResetRotateCenter = 33235,
    kCmdRotate = 4148,
    kCmdSelectMove = 32882,
    kCmdButtonFlag = 32946,
    kCmdHasStates = 503,
    kCmdNoStates = 507,
    kCmdIsSymbol = 508,
    kCmdIsNotSymbol = 509,
    // The property rows' lists.
    kCmdMorphStandard = 606,
    kCmdMorphNonlinear = 607,
    kCmdMaskYes = 609,
    kCmdMaskNo = 610,
    kCmdBitmapCacheOn = 1010,
    kCmdBitmapCacheOff = 1011,
    // The stage.
    kCmdNoGrid = 32966,
    kCmdSnapToGrid = 33004,
    kCmdShowAllMasking = 33005,
    kCmdUnselectedPointsDefault = 33010,
    kCmdUnselectedPointsCustom = 33009,
    kCmdSelectionAreaSmall = 32832,
    kCmdSelectionAreaMedium = 32833,
    kCmdSelectionAreaBig = 32834,
    kCmdWireFrame = 32939,
    kCmdEmptyZoom = 4243,
    kCmdObjectDepth = 4138,
    kCmdEditPoints = 137,
    // The content dialogs.
    kCmdDefaultTweens = 270,
    kCmdHtmlDiv = 6230,
    kCmdScrollBarDetails = 666,
    kCmdDuplicateLastFrame = 33157,
    kCmdAddBlankFrames = 33158,
};

// One entry of a value list: the command a property row posts and its value.
struct ValueCommand {
    unsigned id;
    int value;
    float factor;  // line widths only
};

// The grid commands and their spacing in stage pixels.
extern const ValueCommand kGridCommands[6];
// Line width (width, factor), hit area, line spacing and text alignment.
extern const ValueCommand kLineWidthCommands[18];
extern const ValueCommand kHitAreaCommands[5];
extern const ValueCommand kLineSpacingCommands[11];
extern const ValueCommand kAlignmentCommands[4];
// Text-field options: the command of each value and the option it sets.
enum class FieldOption { ReadOnly, Selectable, WordWrap, Html, Multiline, Border, Password, ScrollBar };
struct FieldOptionCommand {
    unsigned id;
    FieldOption option;
    int value;
};
extern const FieldOptionCommand kFieldOptionCommands[16];

// Ctrl+M (Show All Masking).
void AddPropertyAccelerators(ui::CAcceleratorTable& table);

// The masking depth a property row's text stands for: leading blanks, an
// optional sign, then digits up to the first other character; none give 0.
int ParseMaskDepth(const std::string& text);

class CPropertyCommands {
public:
    explicit CPropertyCommands(CEditingHost& host) : m_Host(host) {}
    void Map(ui::CWnd& window);

    // ---- fill, border, outline (FillCommands.cpp)
    // Thickness 0 removes the border; one undo step "Border".
    void SetBorderThickness(int thickness, float factor);
    void LineWidth(unsigned command);
    void FilledShape();
    void TransparentFill();
    void LastSegmentClosed();
    void HitArea(int percent);
    void LineSpacing(int percent);
    void Alignment(int alignment);
    // Morphing, mask and bitmap-caching rows.
    void SwitchList(unsigned command);
    void MaskDepth(const std::string& text);
    void MarkSelectedDefinitions();
    void ResetRotateCenter();
    bool CurrentFilled() const { return m_CurrentFilled; }
    // Filled Shape toggles from the selected object's own state.
    void SetCurrentFilled(bool filled) { m_CurrentFilled = filled; }
    bool CurrentClosed() const { return m_CurrentClosed; }
    void SetCurrentClosed(bool closed) { m_CurrentClosed = closed; }
    int CurrentBorderWidth() const { return m_CurrentBorderWidth; }
    float CurrentBorderFactor() const { return m_CurrentBorderFactor; }

    // ---- text fields and buttons (TextCommands.cpp)
    void TextFieldOption(FieldOption option, int value);
    void ButtonFlag();
    // The has-states flag of the one selected button; with two selected
    // buttons a message, and nothing changes.
    void ButtonStates(bool on);
    // The "Is a symbol" row: each selected drawing of the current key frame
    // becomes a symbol instance (or each selected symbol a drawing again) at
    // its place and depth. The undo history goes, as the definitions change;
    // a selection inside a group is refused with a message.
    void ConvertSelectionToSymbol(int keep);
    void ConvertFromSymbol();

    // ---- the stage (GridCommands.cpp)
    void SetGrid(int size);
    void ToggleSnapToGrid();
    void ToggleShowAllMasking();
    void UnselectedPointsDefault();
    void SetSelectionArea(int halfSize);
    void ToggleHideSelection();
    void ToggleWireFrame();
    bool WireFrame() const { return m_WireFrame; }

    // ---- the content dialogs (ContentCommands.cpp)
    void DefaultTweens();
    void HtmlDiv();
    void ScrollBarDetails();
    // Frames > Increase Movie Length: blank frames or copies of the last.
    void IncreaseMovieLength(bool duplicate);
    // The dialogs, each true on OK with the value changed in place; the
    // defaults run the program's dialogs, tests answer for the user.
    std::function<bool(int&)> m_AskDefaultTweens;
    std::function<bool(std::string&)> m_AskDivHtml;
    std::function<bool(CScrollSpecs&)> m_AskScrollSpecs;
    std::function<bool(int&)> m_AskFrameCount;
    bool ShowAllMasking() const { return m_ShowAllMasking; }

private:
    CVKeyFrame* Frame() const;
    bool Playing() const { return m_Host.IsPlaying(); }
    // The timeline takes more frames: not while playing, in bone mode, or in
    // a symbol's own frames (a button's states among them).
    bool CanLengthen() const;
    // Runs `edit` on every record of the current key frame after one undo
    // step `label` (none when empty); false when the frame has no record.
    template <class Edit>
    bool EachRecord(const char* label, Edit&& edit);
    void Changed(bool redraw);
    // `change` once for each definition of the selected, editable records.
    void ChangeDefinitions(const char* label, const std::function<void(ShapeByFrame&, CShapeParent&)>& change,
                           bool redraw);
    // Records the undo step of a change to the selected records; false when
    // nothing selected can change.
    bool BeginStep(CVKeyFrame& frame, const char* label);

    CEditingHost& m_Host;
    ui::CWnd* m_pWindow = nullptr;
    bool m_CurrentFilled = true;
    bool m_CurrentClosed = true;
    int m_CurrentBorderWidth = 1;
    float m_CurrentBorderFactor = 1.0f;
    bool m_WireFrame = false;
    bool m_ShowAllMasking = false;
};

}  // namespace editing
