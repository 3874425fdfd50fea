// Per-frame records of the components.
#pragma once

#include <cstdint>
#include <string>

#include "model/shape/ShapeParent.h"
#include "model/shape/sprite/SpriteByFrame.h"

class CShapeComponent;

// A component instance in one key frame. It keeps one place and size in
// every key frame of the movie and is never mirrored, turned or skewed: it
// keeps the terms it is given but answers none.
class CComponentByFrame : public CSpriteByFrame {
public:
    PELLWICK_BYFRAME_KIND(CComponentByFrame)
    bool IsComponent() const override { return true; }
    // As its definition: a movie clip only while it holds its timeline.
    bool IsSprite() const override { return m_Shape && m_Shape->IsSprite(); }
    // The symbol's per-frame lines, then the width and height.
    int Load(CRecordReader& reader) override;
    int Save(CRecordWriter& writer, int wholeDocument) override;
    ShapeByFrame* CopyTo(ShapeByFrame& target) const override;
    ShapeByFrame* CloneForShape(CShapeParent* definition) const override;
    // The overview row of the component's kind, with its picture.
    void AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder, int value) override;

    float GetSymbolScaleX() const override { return 1.0f; }
    float GetSymbolScaleY() const override { return 1.0f; }
    float GetSymbolSkew0() const override { return 0.0f; }
    float GetSymbolSkew1() const override { return 0.0f; }
    void SetSymbolSkew0(float) override {}
    void SetSymbolSkew1(float) override {}
    CPlacementMatrix GetPlacementMatrix() const override { return {}; }
    void FlipSelectedHorizontally(float) override {}
    void FlipSelectedVertically(float) override {}
    void ScaleSelected(const CSymbolByFrame&, float, float, float, float, float, float, float, float) override {}
    void RotateSelected(const CSymbolByFrame&, float, float, float, float, double, double, float, float) override {}
    // Moves, scaling and handle drags move and size the component in every
    // key frame.
    int MatchPlacement(const ShapeByFrame& other, float dx, float dy) override;
    int MoveByIfEditable(float dx, float dy) override;
    void ScaleAbout(float factor, float x, float y) override;
    void ScaleYAbout(float factor, float y) override;
    void StretchSelected(const CSymbolByFrame& source, float left, float right, float top, float bottom, float fx1,
                         float fx2, float fy1, float fy2) override;

    // The stage shows a frame with both diagonals and the name, never the
    // component's timeline; a slider is 19 pixels thick there.
    void GetBoundingRect(CRect& rect, CPoint origin, float zoom) const override;
    void GetBounds(float& left, float& top, float& right, float& bottom, CPoint origin, float zoom) const override;
    void Draw(const ShapeDrawRequest& request) override;

    // The size the stage shows, and the movie takes: a slider is a 19-pixel
    // bar, a date chooser its class's own size.
    void StageSize(int& width, int& height) const;
    float GetWidth() const { return m_Width; }
    float GetHeight() const { return m_Height; }
    void SetWidth(float width) { m_Width = width; }
    void SetHeight(float height) { m_Height = height; }
    float GetBoxWidth() const override { return m_Width; }
    float GetBoxHeight() const override { return m_Height; }
    void SetBoxWidth(float width) override { m_Width = width; }
    void SetBoxHeight(float height) override { m_Height = height; }
    // The records of this component in every key frame of the current movie.
    void SetXInAllFrames(float x);
    void SetYInAllFrames(float y);
    virtual void SetWidthInAllFrames(float width);
    virtual void SetHeightInAllFrames(float height);
    // The size the kind allows for a wanted one: within the skin's limits
    // for the ActionScript 3 class; the kinds add their own rules.
    virtual void LimitSize(float& width, float& height) const;
    // This record's size, limited, in every key frame.
    void CopySizeToAllFrames();
    void CopySizeIfSelected();

    // The property commands reach the definition through a selected,
    // editable record.
    void ApplyTextEdit(const std::string& fontName, const std::string& text, int italic, int fontWeight, int fontSize,
                       int charSet);
    void ApplyScriptFontName(const std::string& name);
    void ApplyComponentVersion(int version);
    void ApplyBorderFlag(int border);
    void ApplyBorderShadow(int shadow);
    void ApplyGradientStyle(int flag);
    void ApplyLiquidStyle(int flag);
    void ApplyShadedStyle(int flag);
    // The colour named by its saved tag ("$ark$" ... "$tsk$").
    void ApplyComponentColor(const char* tag, uint32_t color);
    void ApplyBevel(int angle, int thickness);
    int SetComponentDsOnSelected(long long value) override;
    int SetColorCl1OnSelected(long long value) override;
    int SetColorCl2OnSelected(long long value) override;
    int SetSpectrumAglOnSelected(long long value) override;
    int SetSpectrumSbaOnSelected(long long value) override;
    int SetUfOnSelected(long long value) override;
    int SetComponentVersionOnSelected(int version) override;
    int SetAutoHideOnSelected(long long value) override;
    int SetSlideShowNaOnSelected(long long value) override;
    int SetSlideShowLOnSelected(long long value) override;
    int SetMediaPlayerSbOnSelected(long long value) override;
    int SetMediaPlayerSmOnSelected(long long value) override;
    int SetMediaPlayerValueOnSelected(long long value) override;
    int SetMediaPlayerSdOnSelected(long long value) override;
    int SetMediaPlayerFtOnSelected(long long value) override;
    int SetMediaPlayerAvOnSelected(long long value) override;
    int SetPlayerColorsOnSelected(const uint32_t (&colors)[6]) override;
    int SetComponentBoOnSelected(long long value) override;
    int SetMenuIhOnSelected(long long value) override;
    int SetScrollPaneMpOnSelected(long long value) override;
    int SetScrollPaneBtOnSelected(long long value) override;
    int SetMultipleSelectionOnSelected(long long value) override;
    int SetTbgOnSelected(long long value) override;
    int SetStyleGradientOnSelected(long long value) override;
    int SetStyleLiquidOnSelected(long long value) override;
    int SetStyleShadedOnSelected(long long value) override;
    int SetStyleArkOnSelected(long long value) override;
    int SetStyleBgkOnSelected(long long value) override;
    int SetStyleBrkOnSelected(long long value) override;
    int SetStyleChkOnSelected(long long value) override;
    int SetStyleFakOnSelected(long long value) override;
    int SetStyleSbkOnSelected(long long value) override;
    int SetStyleStkOnSelected(long long value) override;
    int SetStyleSekOnSelected(long long value) override;
    int SetStyleTckOnSelected(long long value) override;
    int SetStyleTskOnSelected(long long value) override;
    int SetComponentBanBthOnSelected(int angle, int thickness) override;
    int SetSlideShowSsOnSelected(long long value) override;
    int SetTextAttributesOnSelected(const std::string& face, const std::string& text, int italic, int weight, int size,
                                    int charSet) override;
    int SetFontAliasOnSelected(const std::string& alias) override;

    float m_Width = 0.0f;
    float m_Height = 0.0f;

protected:
    // The component definition when this record is selected and editable.
    CShapeComponent* EditableComponent() const;
    // 1 after `apply` when this record is selected and editable, else 0.
    template <class Apply>
    int OnEditable(Apply apply)
    {
        if (!EditableComponent())
            return 0;
        apply();
        return 1;
    }
    int SetOnEditable(CShapeComponent* (CShapeComponent::*set)(long long), long long value);
    // What a conversion script says of the instance: its name, its size and
    // its place on the stage (from the stage's corner on the main timeline),
    // all truncated to whole pixels. False without a plain component.
    bool ConversionValues(std::string& name, int& width, int& height, int& x, int& y) const;
};

class CScrollBarByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CScrollBarByFrame)
};

class CPushButtonByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CPushButtonByFrame)
    void GetComponentConversionScript(std::string& script) const override;
};

// A check box keeps its size whatever width or height the frames are given.
class CCheckBoxByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CCheckBoxByFrame)
    void GetComponentConversionScript(std::string& script) const override;
    void SetWidthInAllFrames(float) override {}
    void SetHeightInAllFrames(float) override {}
    // The skin's limits for the ActionScript 3 class, else 12 by 12.
    void LimitSize(float& width, float& height) const override;
};

// A slider's thickness is fixed: only its length follows the frames' size.
class CSliderByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CSliderByFrame)
    void SetWidthInAllFrames(float width) override;
    void SetHeightInAllFrames(float height) override;
    void ApplyHorizontal(int horizontal);
    void ApplyRange(int minimum, int maximum, int start);
    int SetSliderHorizontalOnSelected(int horizontal) override
    {
        return OnEditable([&] { ApplyHorizontal(horizontal); });
    }
    int SetSliderRangeOnSelected(int minimum, int maximum, int start) override
    {
        return OnEditable([&] { ApplyRange(minimum, maximum, start); });
    }
};

class CListBoxByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CListBoxByFrame)
    void GetComponentConversionScript(std::string& script) const override;
};

class CScrollPaneByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CScrollPaneByFrame)
    void GetComponentConversionScript(std::string& script) const override;
    // The pane's "$bt$" flag and its page-number colour, through a
    // selected, editable record.
    void ApplyBtFlag(int flag);
    void ApplyPcColor(uint32_t colour);
    int SetScrollPanePcOnSelected(uint32_t colour) override
    {
        return OnEditable([&] { ApplyPcColor(colour); });
    }
    // At least 75 by 75 without the ActionScript 3 class.
    void LimitSize(float& width, float& height) const override;
};

class CSlideShowByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CSlideShowByFrame)
    // At least 75 by 75 without the ActionScript 3 class.
    void LimitSize(float& width, float& height) const override;
};

class CMediaPlayerByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CMediaPlayerByFrame)
    // Within the version 8 style's limits, or the version 9 skin's.
    void LimitSize(float& width, float& height) const override;
};

class CSpectrumAnalyzerByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CSpectrumAnalyzerByFrame)
};

class CRichTextEditorByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CRichTextEditorByFrame)
};

class CDateChooserByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CDateChooserByFrame)
    // Always 176 by 176.
    void LimitSize(float& width, float& height) const override;
};

class CColorPickerByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CColorPickerByFrame)
};

class CKnobByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CKnobByFrame)
};

class CMenuByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CMenuByFrame)
};

class CTreeByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CTreeByFrame)
};

class CWindowByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CWindowByFrame)
};

// The combo box has no form without its library clip.
class CComboBoxByFrame : public CListBoxByFrame {
public:
    PELLWICK_BYFRAME_KIND(CComboBoxByFrame)
    void GetComponentConversionScript(std::string&) const override {}
};
