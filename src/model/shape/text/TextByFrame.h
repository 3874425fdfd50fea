// Per-frame records of text shapes, text glyphs and text fields.
#pragma once

#include <string>

#include "model/shape/symbol/SymbolByFrame.h"

class CTextField;

class CTextByFrame : public CSymbolByFrame {
public:
    PELLWICK_BYFRAME_KIND(CTextByFrame)
    using CSymbolByFrame::CSymbolByFrame;
    bool IsText() const override { return true; }
    void AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder, int value) override;
    int Save(CRecordWriter& writer, int wholeDocument) override;
    void GetBoundingRect(CRect& rect, CPoint origin, float zoom) const override;
    int GetWidth() const;
    void Draw(const ShapeDrawRequest& request) override;
    // One text element per line, the symbol's terms applied.
    int WriteSvg(std::ostream& out, int writeAll, int offsetX, int offsetY) const override;
    // A selected text adds one drawn shape of all its letters' outlines (or
    // one text per letter) to the key frame; the text itself stays.
    int ConvertTextToOutline(CVKeyFrame& keyFrame) override;
    int BreakTextIntoLetters(CVKeyFrame& keyFrame) override;
};

class CTextGlyph : public CTextByFrame {
public:
    PELLWICK_BYFRAME_KIND(CTextGlyph)
    bool IsTextGlyph() const override { return true; }
    bool IsGlyphParent() const override { return true; }
    // Its outlines are always drawn with the flag clear.
    bool GetDrawStateFlag() const override { return false; }
    // A record of its own: the definition among the movie's symbol outline
    // definitions, place, colour and terms.
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
};

// A text field's box in one key frame; the stage shows a frame with a
// cross, the scroll bar and the field's name.
class CTextFieldByFrame : public CBoxedSymbolByFrame {
public:
    PELLWICK_RUNTIME_CLASS(CTextFieldByFrame)
    ShapeByFrame* Clone() const override;
    ShapeByFrame* CopyTo(ShapeByFrame& target) const override;
    void AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder, int value) override;
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    void ScaleAbout(float factor, float x, float y) override;
    void ScaleYAbout(float factor, float y) override;
    // The resize handles: the box stretched from the source's.
    void StretchSelected(const CSymbolByFrame& source, float left, float right, float top, float bottom, float e,
                         float f, float g, float h) override;
    void GetBoundingRect(CRect& rect, CPoint origin, float zoom) const override;
    int GetWidth() const;
    float GetBoxWidth() const override { return m_Width; }
    float GetBoxHeight() const override { return m_Height; }
    void SetBoxWidth(float width) override { m_Width = width; }
    void SetBoxHeight(float height) override { m_Height = height; }
    void Draw(const ShapeDrawRequest& request) override;
    // Passed to the definition of a selected, editable record.
    void SetFontSettings(const std::string& face, const std::string& text, int italic, int weight, int size,
                         int charSet);
    void SetFontAlias(const std::string& alias);
    int SetTextAttributesOnSelected(const std::string& face, const std::string& text, int italic, int weight, int size,
                                    int charSet) override
    {
        if (!IsSelectedAndEditable())
            return 0;
        SetFontSettings(face, text, italic, weight, size, charSet);
        return 1;
    }
    int SetFontAliasOnSelected(const std::string& alias) override
    {
        if (!IsSelectedAndEditable())
            return 0;
        SetFontAlias(alias);
        return 1;
    }
    void SetVariableName(const std::string& name);
    void SetEmbedding(int flags, const std::string& others);
    void SetLeading(int leading);

    float m_Width = 0.0f;
    float m_Height = 0.0f;

private:
    CTextField* EditableField() const;
};
