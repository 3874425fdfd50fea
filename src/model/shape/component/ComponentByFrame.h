// Per-frame records of the components.
#pragma once

#include "model/shape/ShapeParent.h"
#include "model/shape/sprite/SpriteByFrame.h"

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
    // The overview row of the component's kind, with its picture.
    void AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder, int value) override;

    float m_Width = 0.0f;
    float m_Height = 0.0f;
};

class CScrollBarByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CScrollBarByFrame)
    bool IsScrollBar() const override { return true; }
};

class CPushButtonByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CPushButtonByFrame)
    bool IsPushButton() const override { return true; }
};

class CCheckBoxByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CCheckBoxByFrame)
    bool IsCheckBox() const override { return true; }
};

class CSliderByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CSliderByFrame)
    bool IsSlider() const override { return true; }
};

class CListBoxByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CListBoxByFrame)
    bool IsListBox() const override { return true; }
};

class CScrollPaneByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CScrollPaneByFrame)
    bool IsScrollPane() const override { return true; }
};

class CSlideShowByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CSlideShowByFrame)
    bool IsSlideShow() const override { return true; }
};

class CMediaPlayerByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CMediaPlayerByFrame)
    bool IsMediaPlayer() const override { return true; }
};

class CSpectrumAnalyzerByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CSpectrumAnalyzerByFrame)
    bool IsSpectrumAnalyzer() const override { return true; }
};

class CRichTextEditorByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CRichTextEditorByFrame)
    bool IsRichTextEditor() const override { return true; }
};

class CDateChooserByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CDateChooserByFrame)
    bool IsDateChooser() const override { return true; }
};

class CColorPickerByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CColorPickerByFrame)
    bool IsColorPicker() const override { return true; }
};

class CKnobByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CKnobByFrame)
    bool IsKnob() const override { return true; }
};

class CMenuByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CMenuByFrame)
    bool IsMenu() const override { return true; }
};

class CTreeByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CTreeByFrame)
    bool IsTree() const override { return true; }
};

class CWindowByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CWindowByFrame)
    bool IsWindow() const override { return true; }
};

class CComboBoxByFrame : public CListBoxByFrame {
public:
    PELLWICK_BYFRAME_KIND(CComboBoxByFrame)
    bool IsListBox() const override { return false; }
    bool IsComboBox() const override { return true; }
};
