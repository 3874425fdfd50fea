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
};

class CPushButtonByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CPushButtonByFrame)
};

class CCheckBoxByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CCheckBoxByFrame)
};

class CSliderByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CSliderByFrame)
};

class CListBoxByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CListBoxByFrame)
};

class CScrollPaneByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CScrollPaneByFrame)
};

class CSlideShowByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CSlideShowByFrame)
};

class CMediaPlayerByFrame : public CComponentByFrame {
public:
    PELLWICK_BYFRAME_KIND(CMediaPlayerByFrame)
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

class CComboBoxByFrame : public CListBoxByFrame {
public:
    PELLWICK_BYFRAME_KIND(CComboBoxByFrame)
};
