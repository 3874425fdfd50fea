// Components on the stage: a box of one place and size in every key frame,
// drawn as a frame with its diagonals and name; and the property commands
// that reach the definition through a selected record.
#include <algorithm>
#include <string>

#include "model/DocumentHost.h"

#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentSkins.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/symbol/FrameBox.h"

namespace {

// The stage shows a slider as a bar of this thickness whatever its size.
constexpr int kSliderThickness = 19;

}  // namespace

// Clones the record and attaches the copy to the given definition, leaving this record on its own.
// A null from Clone is handed on as null.
ShapeByFrame* CComponentByFrame::CloneForShape(CShapeParent* definition) const
{
    ShapeByFrame* copy = Clone();
    if (copy)
        copy->SetShape(definition);
    return copy;
}

// Gives the size in whole units for the boxes that are drawn and marked. The casts cut fractions
// off, so a width of 99.9 counts as 99.
void CComponentByFrame::StageSize(int& width, int& height) const
{
    width = static_cast<int>(m_Width);
    height = static_cast<int>(m_Height);
    // The chooser's class keeps its own size, whatever the frames say.
    if (IsDateChooser()) {
        // LimitSize changes its arguments, so it works on copies and the size stored in the frame
        // stays as it is.
        float w = m_Width, h = m_Height;
        LimitSize(w, h);
        width = static_cast<int>(w);
        height = static_cast<int>(h);
    }
    if (IsSlider()) {
        // Only the thickness is replaced, the length is kept: a horizontal slider of 200 by 40
        // shows as 200 by 19. If the definition is not a slider, it is treated as vertical and the
        // width becomes 19.
        const auto* slider = dynamic_cast<const CShapeSlider*>(m_Shape.Get());
        if (slider && slider->m_Horizontal)
            height = kSliderThickness;
        else
            width = kSliderThickness;
    }
}

// Starts from the same StageSize as Draw, so the marked box and the drawn frame cannot disagree
// about a slider's thickness or a date chooser's size. The box then goes through WidenEmpty, which
// Draw leaves out for the frame itself.
void CComponentByFrame::GetBoundingRect(CRect& rect, CPoint origin, float zoom) const
{
    int width = 0, height = 0;
    StageSize(width, height);
    rect = framebox::BoxRect(m_X, m_Y, width, height, origin, zoom);
    framebox::WidenEmpty(rect);
}

void CComponentByFrame::GetBounds(float& left, float& top, float& right, float& bottom, CPoint origin,
                                  float zoom) const
{
    // Taken from GetBoundingRect rather than worked out from the float fields, so both queries
    // describe the same box. The values carry no more precision than the CRect does.
    CRect r;
    GetBoundingRect(r, origin, zoom);
    left = static_cast<float>(r.left);
    top = static_cast<float>(r.top);
    right = static_cast<float>(r.right);
    bottom = static_cast<float>(r.bottom);
}

void CComponentByFrame::Draw(const ShapeDrawRequest& request)
{
    // The definition is tested first because its visibility is read through it. Without a
    // definition or a surface, or with a hidden definition, nothing is drawn.
    if (!m_Shape || !request.surface || !m_Shape->m_Visible)
        return;
    int width = 0, height = 0;
    StageSize(width, height);
    const CPoint origin{request.origin.x, request.origin.y};
    const CRect r = framebox::BoxRect(m_X, m_Y, width, height, origin, request.zoom);
    // Two boxes go to the painter: the plain one for the frame and the one that went through
    // WidenEmpty for the marking. They start out equal.
    CRect marked;
    GetBoundingRect(marked, origin, request.zoom);
    framebox::Draw(*this, r, marked, request);
}

// ---- One place and size in every key frame ----

void CComponentByFrame::SetXInAllFrames(float x)
{
    // The position is taken by value, so a caller may pass this record's own m_X, as
    // MoveByIfEditable does, while the loop writes to the states.
    framebox::ForEachFrameState(*this, [x](CComponentByFrame& s) { s.m_X = x; });
}

void CComponentByFrame::SetYInAllFrames(float y)
{
    framebox::ForEachFrameState(*this, [y](CComponentByFrame& s) { s.m_Y = y; });
}

void CComponentByFrame::SetWidthInAllFrames(float width)
{
    // Goes through SetWidth, where the position setters write the field directly. LimitSize is not
    // called here; a caller that wants the limits uses CopySizeToAllFrames.
    framebox::ForEachFrameState(*this, [width](CComponentByFrame& s) { s.SetWidth(width); });
}

void CComponentByFrame::SetHeightInAllFrames(float height)
{
    framebox::ForEachFrameState(*this, [height](CComponentByFrame& s) { s.SetHeight(height); });
}

// Clamps only for a definition in its ActionScript 3 form and leaves the size alone otherwise,
// also when there is no definition. The component kinds below add their own rules and fall back on
// this one for that form.
void CComponentByFrame::LimitSize(float& width, float& height) const
{
    const auto* component = dynamic_cast<const CShapeComponent*>(m_Shape.Get());
    if (component && component->IsComponentAS3())
        component->ClampSizeToSkin(width, height);
}

void CComponentByFrame::CopySizeToAllFrames()
{
    // The size is limited once, on copies, before any state is written, so all the states get the
    // same pair of values.
    float width = m_Width, height = m_Height;
    LimitSize(width, height);
    framebox::ForEachFrameState(*this, [&](CComponentByFrame& s) {
        s.SetWidth(width);
        s.SetHeight(height);
    });
}

void CComponentByFrame::CopySizeIfSelected()
{
    // Does nothing unless the record is both selected and editable.
    if (IsSelected() && IsEditable())
        CopySizeToAllFrames();
}

int CComponentByFrame::MatchPlacement(const ShapeByFrame& other, float dx, float dy)
{
    // The base class places this record first; the position it leaves is then spread to the other
    // key frames. That happens whatever the answer is, and the size is not copied.
    const int answer = CSpriteByFrame::MatchPlacement(other, dx, dy);
    SetXInAllFrames(m_X);
    SetYInAllFrames(m_Y);
    return answer;
}

int CComponentByFrame::MoveByIfEditable(float dx, float dy)
{
    // When the base class refuses the move, the frames stay untouched and 0 is returned. Otherwise
    // the position is spread after the move, as before it m_X and m_Y would still be the old ones.
    if (!CSpriteByFrame::MoveByIfEditable(dx, dy))
        return 0;
    SetXInAllFrames(m_X);
    SetYInAllFrames(m_Y);
    return 1;
}

void CComponentByFrame::ScaleAbout(float factor, float x, float y)
{
    // Distances from the fixed point grow by the factor: with x at 100, m_X at 110 and a factor of
    // 2, the new position is 100 - (100 - 110) * 2 = 120. All four results are worked out before
    // the first setter runs, so none is built on a value already scaled.
    const float nx = x - (x - m_X) * factor, ny = y - (y - m_Y) * factor;
    const float width = m_Width * factor, height = m_Height * factor;
    SetXInAllFrames(nx);
    SetYInAllFrames(ny);
    SetWidthInAllFrames(width);
    SetHeightInAllFrames(height);
}

void CComponentByFrame::ScaleYAbout(float factor, float y)
{
    // The vertical half of ScaleAbout: horizontal position and width stay as they are.
    const float ny = y - (y - m_Y) * factor, height = m_Height * factor;
    SetYInAllFrames(ny);
    SetHeightInAllFrames(height);
}

// Stretches from the box held in `from`, not from this record's present one. Repeated calls with
// the same source therefore each start from the same box and do not add up.
void CComponentByFrame::StretchSelected(const CSymbolByFrame& from, float left, float right, float top, float bottom,
                                        float fx1, float fx2, float fy1, float fy2)
{
    const auto* source = dynamic_cast<const CComponentByFrame*>(&from);
    if (!source || !CanEditTransform())
        return;
    // A source with no width or no height is left out, so StretchBox never gets an empty box.
    if (source->m_Width == 0 || source->m_Height == 0)
        return;
    const framebox::Stretch s = framebox::StretchBox(source->m_X, source->m_Y, source->m_Width, source->m_Height, left,
                                                     right, top, bottom, fx1, fx2, fy1, fy2);
    SetXInAllFrames(s.x);
    SetYInAllFrames(s.y);
    SetWidthInAllFrames(s.width);
    SetHeightInAllFrames(s.height);
}

namespace {

// dynamic_cast turns a null definition into null, so callers may pass one and get false. They then
// apply the rules of the older forms.
bool HoldsAS3Class(const CShapeParent* definition)
{
    const auto* component = dynamic_cast<const CShapeComponent*>(definition);
    return component && component->IsComponentAS3();
}

}  // namespace

void CCheckBoxByFrame::LimitSize(float& width, float& height) const
{
    // Without its ActionScript 3 class a check box is a fixed box.
    if (HoldsAS3Class(m_Shape.Get())) {
        // The ActionScript 3 form follows its skin's limits; the other branch ignores the size it
        // was given and sets 12 by 12.
        CComponentByFrame::LimitSize(width, height);
    } else {
        width = 12.0f;
        height = 12.0f;
    }
}

namespace {

// The plain and version 8 forms of the panes need room for their bars.
void AtLeast75(float& width, float& height)
{
    // Only a lower bound: 50 by 200 becomes 75 by 200, and large sizes pass unchanged.
    width = std::max(width, 75.0f);
    height = std::max(height, 75.0f);
}

}  // namespace

void CScrollPaneByFrame::LimitSize(float& width, float& height) const
{
    // The two rules exclude each other. In the ActionScript 3 form the skin decides, and the floor
    // of 75 is not applied on top.
    if (HoldsAS3Class(m_Shape.Get()))
        CComponentByFrame::LimitSize(width, height);
    else
        AtLeast75(width, height);
}

void CSlideShowByFrame::LimitSize(float& width, float& height) const
{
    // Same choice as for the scroll pane: the skin's limits or the floor of 75, never both.
    if (HoldsAS3Class(m_Shape.Get()))
        CComponentByFrame::LimitSize(width, height);
    else
        AtLeast75(width, height);
}

void CMediaPlayerByFrame::LimitSize(float& width, float& height) const
{
    const auto* player = dynamic_cast<const CShapeMediaPlayer*>(m_Shape.Get());
    // The styles serve only the ActionScript 2 form. Others go to the base rule, which clamps the
    // ActionScript 3 form and leaves the rest alone.
    if (!player || !player->IsComponentAS2()) {
        CComponentByFrame::LimitSize(width, height);
        return;
    }
    const CMediaPlayerStyle* style = GetDocumentHost().FindPlayerStyleForSize(player->GetPlayerSkin());
    // An unknown style, or one whose info file gave no "minw", sets no limits, and the size stays
    // as asked.
    if (!style || !style->m_bSizeLimits)
        return;
    // With a style's default limits of 100 to 600 and 100 to 400, a size of 700 by 50 becomes 600
    // by 100.
    LimitToRange(width, style->m_nMinWidth, style->m_nMaxWidth);
    LimitToRange(height, style->m_nMinHeight, style->m_nMaxHeight);
}

// The size passed in is ignored. StageSize relies on this to show the chooser at its own size
// whatever the frames store.
void CDateChooserByFrame::LimitSize(float& width, float& height) const
{
    width = 176.0f;
    height = 176.0f;
}

// A slider can be resized only along its length. For a vertical one, or when the definition is not
// a slider, the call is silently ignored.
void CSliderByFrame::SetWidthInAllFrames(float width)
{
    if (const auto* slider = dynamic_cast<const CShapeSlider*>(m_Shape.Get()); slider && slider->m_Horizontal)
        CComponentByFrame::SetWidthInAllFrames(width);
}

// The counterpart for vertical sliders. The definition has to be found before the test on
// m_Horizontal, so a missing one changes nothing.
void CSliderByFrame::SetHeightInAllFrames(float height)
{
    if (const auto* slider = dynamic_cast<const CShapeSlider*>(m_Shape.Get()); slider && !slider->m_Horizontal)
        CComponentByFrame::SetHeightInAllFrames(height);
}

// ---- Property commands ----

CShapeComponent* CComponentByFrame::EditableComponent() const
{
    // The common gate of the property commands: null unless the record is selected, editable and
    // attached to a component definition. What comes back is the definition and not a frame state,
    // so a command sets a value once and needs no loop over the key frames.
    return IsSelected() && IsEditable() ? dynamic_cast<CShapeComponent*>(m_Shape.Get()) : nullptr;
}

void CComponentByFrame::ApplyTextEdit(const std::string& fontName, const std::string& text, int italic,
                                      int fontWeight, int fontSize, int charSet)
{
    if (CShapeComponent* c = EditableComponent()) {
        c->SetFontName(fontName);
        c->SetText(text);
        c->SetItalic(italic);
        c->SetFontWeight(fontWeight);
        c->SetFontSize(fontSize);
        // Only the low byte of the character set is kept: 300 would be stored as 44.
        c->SetCharSet(static_cast<uint8_t>(charSet & 0xFF));
    }
}

void CComponentByFrame::ApplyScriptFontName(const std::string& name)
{
    if (CShapeComponent* c = EditableComponent())
        c->SetScriptFontName(name);
}

void CComponentByFrame::ApplyComponentVersion(int version)
{
    if (CShapeComponent* c = EditableComponent())
        c->SetComponentVersion(version);
}

void CComponentByFrame::ApplyBorderFlag(int border)
{
    if (CShapeComponent* c = EditableComponent())
        c->SetBorder(border);
}

void CComponentByFrame::ApplyBorderShadow(int shadow)
{
    if (CShapeComponent* c = EditableComponent())
        c->SetBorderShadow(shadow);
}

void CComponentByFrame::ApplyGradientStyle(int flag)
{
    if (CShapeComponent* c = EditableComponent())
        c->SetGradientStyle(flag);
}

void CComponentByFrame::ApplyLiquidStyle(int flag)
{
    if (CShapeComponent* c = EditableComponent())
        c->SetLiquidStyle(flag);
}

void CComponentByFrame::ApplyShadedStyle(int flag)
{
    if (CShapeComponent* c = EditableComponent())
        c->SetShadedStyle(flag);
}

void CComponentByFrame::ApplyComponentColor(const char* tag, uint32_t color)
{
    if (CShapeComponent* c = EditableComponent())
        c->SetComponentColor(tag, color);
}

void CComponentByFrame::ApplyBevel(int angle, int thickness)
{
    // One check covers both setters, so angle and thickness are either both passed on or both left
    // alone.
    if (CShapeComponent* c = EditableComponent()) {
        c->SetBevelAngle(angle);
        c->SetBevelThickness(thickness);
    }
}

void CScrollPaneByFrame::ApplyBtFlag(int flag)
{
    // The cast also accepts the null of a refused edit, so this single test covers a record that
    // is not editable and a definition that is no scroll pane. The value is stored as text, and
    // any flag other than 0 becomes "1".
    if (auto* pane = dynamic_cast<CShapeScrollPane*>(EditableComponent()))
        pane->SetKindValue("$bt$", flag ? "1" : "0");
}

void CScrollPaneByFrame::ApplyPcColor(uint32_t colour)
{
    if (auto* pane = dynamic_cast<CShapeScrollPane*>(EditableComponent()))
        pane->SetPageNumberColor(colour);
}

void CSliderByFrame::ApplyHorizontal(int horizontal)
{
    auto* slider = dynamic_cast<CShapeSlider*>(EditableComponent());
    if (!slider)
        return;
    // Turned, the slider keeps its length: it runs the other way.
    const bool turned = (slider->m_Horizontal != 0) != (horizontal != 0);
    slider->SetHorizontal(horizontal);
    // Width and height change places in the frame states: 200 by 30 becomes 30 by 200. The fields
    // are swapped directly, as the slider's own size setters accept just one direction.
    if (turned)
        framebox::ForEachFrameState(*this, [](CComponentByFrame& s) { std::swap(s.m_Width, s.m_Height); });
}

void CSliderByFrame::ApplyRange(int minimum, int maximum, int start)
{
    if (auto* slider = dynamic_cast<CShapeSlider*>(EditableComponent())) {
        // The three values go to the definition as given, minimum first and start last; this
        // method does not compare them with each other.
        slider->SetSliderMinimum(minimum);
        slider->SetSliderMaximum(maximum);
        slider->SetSliderStart(start);
    }
}

// Calls the given setter on the definition and reports 1 only if there is an editable component
// and the setter returns a non-null pointer. A setter's null therefore reads the same as a refused
// edit.
int CComponentByFrame::SetOnEditable(CShapeComponent* (CShapeComponent::*set)(long long), long long value)
{
    CShapeComponent* c = EditableComponent();
    return c && (c->*set)(value) ? 1 : 0;
}

// The single values, each through the definition's setter of its tag.
#define SET_ON_EDITABLE(op, setter) \
    int CComponentByFrame::op(long long value) { return SetOnEditable(&CShapeComponent::setter, value); }
// Each line defines one whole method that passes its value to SetOnEditable. A new entry needs a
// declaration in CComponentByFrame and a CShapeComponent setter that takes a long long and returns
// a CShapeComponent pointer.
SET_ON_EDITABLE(SetComponentDsOnSelected, SetComponentDs)
SET_ON_EDITABLE(SetColorCl1OnSelected, SetColorCl1)
SET_ON_EDITABLE(SetColorCl2OnSelected, SetColorCl2)
SET_ON_EDITABLE(SetSpectrumAglOnSelected, SetSpectrumAgl)
SET_ON_EDITABLE(SetSpectrumSbaOnSelected, SetSpectrumSba)
SET_ON_EDITABLE(SetUfOnSelected, SetUf)
SET_ON_EDITABLE(SetAutoHideOnSelected, SetAutoHide)
SET_ON_EDITABLE(SetSlideShowNaOnSelected, SetSlideShowNa)
SET_ON_EDITABLE(SetSlideShowLOnSelected, SetSlideShowL)
SET_ON_EDITABLE(SetMediaPlayerSbOnSelected, SetMediaPlayerSb)
SET_ON_EDITABLE(SetMediaPlayerSmOnSelected, SetMediaPlayerSm)
SET_ON_EDITABLE(SetMediaPlayerValueOnSelected, SetMediaPlayerValue)
SET_ON_EDITABLE(SetMediaPlayerSdOnSelected, SetMediaPlayerSd)
SET_ON_EDITABLE(SetMediaPlayerFtOnSelected, SetMediaPlayerFt)
SET_ON_EDITABLE(SetMediaPlayerAvOnSelected, SetMediaPlayerAv)
SET_ON_EDITABLE(SetComponentBoOnSelected, SetComponentBo)
SET_ON_EDITABLE(SetMenuIhOnSelected, SetMenuIh)
SET_ON_EDITABLE(SetScrollPaneMpOnSelected, SetScrollPaneMp)
SET_ON_EDITABLE(SetScrollPaneBtOnSelected, SetScrollPaneBt)
SET_ON_EDITABLE(SetMultipleSelectionOnSelected, SetMultipleSelection)
SET_ON_EDITABLE(SetTbgOnSelected, SetTbg)
SET_ON_EDITABLE(SetStyleGradientOnSelected, SetStyleGradient)
SET_ON_EDITABLE(SetStyleLiquidOnSelected, SetStyleLiquid)
SET_ON_EDITABLE(SetStyleShadedOnSelected, SetStyleShaded)
SET_ON_EDITABLE(SetStyleArkOnSelected, SetStyleArk)
SET_ON_EDITABLE(SetStyleBgkOnSelected, SetStyleBgk)
SET_ON_EDITABLE(SetStyleBrkOnSelected, SetStyleBrk)
SET_ON_EDITABLE(SetStyleChkOnSelected, SetStyleChk)
SET_ON_EDITABLE(SetStyleFakOnSelected, SetStyleFak)
SET_ON_EDITABLE(SetStyleSbkOnSelected, SetStyleSbk)
SET_ON_EDITABLE(SetStyleStkOnSelected, SetStyleStk)
SET_ON_EDITABLE(SetStyleSekOnSelected, SetStyleSek)
SET_ON_EDITABLE(SetStyleTckOnSelected, SetStyleTck)
SET_ON_EDITABLE(SetStyleTskOnSelected, SetStyleTsk)
SET_ON_EDITABLE(SetSlideShowSsOnSelected, SetSlideShowSs)
#undef SET_ON_EDITABLE

int CComponentByFrame::SetComponentVersionOnSelected(int version)
{
    // ApplyComponentVersion asks EditableComponent for itself, so it keeps its own guard when it
    // is called directly.
    return OnEditable([&] { ApplyComponentVersion(version); });
}

// The parameter is a reference to an array of exactly six colours, so another length does not
// compile.
int CComponentByFrame::SetPlayerColorsOnSelected(const uint32_t (&colors)[6])
{
    CShapeComponent* c = EditableComponent();
    if (!c)
        return 0;
    // The position in the array decides which setter gets the colour, so callers must keep this
    // order. Each call works on the pointer the one before returned, and the last result is not
    // looked at: 1 means that a component was found.
    c->SetDc(colors[0])->SetCb(colors[1])->SetBc(colors[2])->SetColor1(colors[3])->SetColor2(colors[4])->SetColor3(
        colors[5]);
    return 1;
}

int CComponentByFrame::SetComponentBanBthOnSelected(int angle, int thickness)
{
    // Angle and thickness travel together through ApplyBevel, under one return value.
    return OnEditable([&] { ApplyBevel(angle, thickness); });
}

int CComponentByFrame::SetTextAttributesOnSelected(const std::string& face, const std::string& text, int italic,
                                                   int weight, int size, int charSet)
{
    // The lambda captures by reference, which avoids copying the strings.
    return OnEditable([&] { ApplyTextEdit(face, text, italic, weight, size, charSet); });
}

int CComponentByFrame::SetFontAliasOnSelected(const std::string& alias)
{
    return OnEditable([&] { ApplyScriptFontName(alias); });
}
