// Per-frame records of the jQuery Mobile widgets.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/shape/symbol/SymbolByFrame.h"

class CDibSurface;

// A widget is laid out as a box: it keeps the terms it is given but answers
// none, and no box edit turns or scales it. The stage shows a sketch of it;
// its real look is the exported page's.
class CJQueryByFrame : public CBoxedSymbolByFrame {
public:
    PELLWICK_BYFRAME_KIND(CJQueryByFrame)
    CJQueryByFrame() = default;
    explicit CJQueryByFrame(CShapeParent* definition) { SetShape(definition); }
    bool IsJQuery() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
    void ApplyJQueryTheme(int choice) override;
    // The symbol's per-frame lines, then the width and height.
    int Load(CRecordReader& reader) override;
    int Save(CRecordWriter& writer, int wholeDocument) override;
    ShapeByFrame* CopyTo(ShapeByFrame& target) const override;
    // A copy of the kind showing `definition` (a duplicate of this one's).
    ShapeByFrame* CloneForShape(CShapeParent* definition) const override;
    void SetSymbolScaleX(float value) override { m_fSx = value; }
    void SetSymbolScaleY(float value) override { m_fSy = value; }
    void ScaleAbout(float, float, float) override {}
    void ScaleYAbout(float, float) override {}
    void StretchSelected(const CSymbolByFrame&, float, float, float, float, float, float, float, float) override {}
    // The size the widget shows at: most kinds follow their caption; the
    // stored size is what is saved and copied.
    float GetBoxWidth() const override { return m_Width; }
    float GetBoxHeight() const override { return m_Height; }
    void SetBoxWidth(float width) override { m_Width = width; }
    void SetBoxHeight(float height) override { m_Height = height; }
    int GetVerticalOffset() const override { return m_LabelOffset; }
    // A widget inside a widget group is selected through its group.
    ShapeByFrame* Select() override;
    void SelectMarkedShape() override;
    ShapeByFrame* ForceSelect() override
    {
        m_Selected = 1;
        return this;
    }
    // The body's box, `m_LabelOffset` below the translation, at least one
    // pixel each way.
    void GetBoundingRect(CRect& rect, CPoint origin, float zoom) const override;
    // A crossed frame; the kinds draw themselves.
    void Draw(const ShapeDrawRequest& request) override;
    // The caption in the definition's font, its top at (x, y).
    void DrawCaption(CDibSurface& surface, int x, int y, float zoom) const;
    // Every key frame's state of the definition in the current movie.
    void SetWidthInAllFrames(float width);
    void SetHeightInAllFrames(float height);
    // The size shown now (the kind's) stored in every key frame's state.
    void CopySizeToAllFrames();
    void CopySizeIfSelected();
    // The text tool's caption and size for a selected widget; the stored
    // size follows the caption.
    void ApplyTextEdit(const std::string& text, int size);
    // The widget lies in a toolbar, control group, list view or navbar.
    bool IsInWidgetGroup() const { return m_Shape && m_Shape->IsInJQueryGroup(); }

    float m_Width = 0.0f;
    float m_Height = 0.0f;
    // Room above the body for the name label.
    int m_LabelOffset = 0;

protected:
    // The body rectangle of the kinds: no label room inside a group.
    CRect BodyRect(const ShapeDrawRequest& request) const;
    // The violet frame of effects the stage does not show.
    void DrawWidgetEffectMarker(const ShapeDrawRequest& request) const;
    static void ReportDrawn(const ShapeDrawRequest& request, const CRect& r);
};

class CJQueryTextByFrame : public CJQueryByFrame {
public:
    PELLWICK_BYFRAME_KIND(CJQueryTextByFrame)
    using CJQueryByFrame::CJQueryByFrame;
    float GetBoxWidth() const override;
    float GetBoxHeight() const override;
    void Draw(const ShapeDrawRequest& request) override;
};

class CJQueryButtonByFrame : public CJQueryByFrame {
public:
    PELLWICK_BYFRAME_KIND(CJQueryButtonByFrame)
    CJQueryButtonByFrame() { m_LabelOffset = 8; }
    explicit CJQueryButtonByFrame(CShapeParent* definition) : CJQueryByFrame(definition) { m_LabelOffset = 8; }
    float GetBoxWidth() const override;
    float GetBoxHeight() const override;
    void Draw(const ShapeDrawRequest& request) override;
};

class CJQueryTextInputByFrame : public CJQueryByFrame {
public:
    PELLWICK_BYFRAME_KIND(CJQueryTextInputByFrame)
    CJQueryTextInputByFrame() { m_LabelOffset = 8; }
    explicit CJQueryTextInputByFrame(CShapeParent* definition) : CJQueryByFrame(definition) { m_LabelOffset = 8; }
    float GetBoxHeight() const override;
    void Draw(const ShapeDrawRequest& request) override;
};

// The check box and the radio box: a box and its caption, sketched alike.
class CJQueryChoiceByFrame : public CJQueryByFrame {
public:
    PELLWICK_RUNTIME_CLASS(CJQueryChoiceByFrame)
    CJQueryChoiceByFrame() { m_LabelOffset = 8; }
    explicit CJQueryChoiceByFrame(CShapeParent* definition) : CJQueryByFrame(definition) { m_LabelOffset = 8; }
    float GetBoxWidth() const override;
    float GetBoxHeight() const override;
    void Draw(const ShapeDrawRequest& request) override;

    int m_BoxSize = 18;
    int m_BoxGap = 11;
    int m_InsetX = 12;
    int m_InsetY = 14;
};

class CJQueryCheckBoxByFrame : public CJQueryChoiceByFrame {
public:
    PELLWICK_BYFRAME_KIND(CJQueryCheckBoxByFrame)
    using CJQueryChoiceByFrame::CJQueryChoiceByFrame;
};

class CJQueryRadioBoxByFrame : public CJQueryChoiceByFrame {
public:
    PELLWICK_BYFRAME_KIND(CJQueryRadioBoxByFrame)
    using CJQueryChoiceByFrame::CJQueryChoiceByFrame;
};

class CShapeJQuery;
class CShapeGroupParentJQuery;
class CJQueryShapeGroup;
