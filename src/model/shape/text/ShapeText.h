// Text definitions: text shapes, text fields and per-character text glyphs.
#pragma once

#include "model/shape/TextAlignment.h"
#include "model/movie/SymbolPlacement.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/vertex/OutlinePoint.h"

#include <string>
#include <vector>

class CShapeFont;

// Where a line starts and what each of its blanks adds (justified lines), in
// glyph units.
struct CTextLineStart {
    float offset = 0.0f;
    float gap = 0.0f;
};

// A static text: its characters are drawn from the outlines of its font,
// captured at the reference height and scaled to the text's size.
class CShapeText : public WithTextAlignment<CShapeSymbol> {
public:
    PELLWICK_RUNTIME_CLASS(CShapeText)
    CShapeText() = default;
    explicit CShapeText(const std::string& name) : WithTextAlignment(name) {}
    // The name is the display text on one line; the text takes a use of the
    // font.
    CShapeText(const std::string& display, const std::string& text, CShapeFont* font, int size, int letterSpacing);
    ~CShapeText() override;
    bool IsText() const override { return true; }
    bool IsSymbolKind() const override { return true; }
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;

    int GetLineSpacing() const override { return m_LineSpacing; }
    void SetLineSpacing(int spacing) override { m_LineSpacing = spacing; }
    int GetFontSize() const override { return m_FontSize; }
    void SetFontSize(int size) override { m_FontSize = size; }
    int GetLetterSpacing() const override { return m_LetterSpacing; }
    void SetLetterSpacing(int spacing) override { m_LetterSpacing = spacing; }
    CShapeFont* GetFont() const override { return m_pFont; }
    // A plain store: the caller keeps the use counts right.
    void SetFont(CShapeFont* font) override { m_pFont = font; }
    void SetText(const std::string& text) override { m_Text = text; }
    void SetLeading(int leading) { m_Leading = leading; }
    int GetLeading() const { return m_Leading; }
    const std::string& GetStoredText() const { return m_Text; }
    // The text without the blanks before each line end and the white space
    // at its end.
    void GetText(std::string& out) const override;
    std::string GetText() const;
    bool IsMultiLine() const;
    int GetLineCount() const override;
    void SetContent(const std::string& display, const std::string& text, CShapeFont* font, int size,
                    int letterSpacing);
    void ReplaceFont(CShapeFont* old, CShapeFont* replacement) override;
    void CopyAttributesTo(CShapeParent& target) const override;
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;

    // ---- Measures, in stage units at unit symbol scale ----
    // s = size / reference height.
    float GetScale() const;
    // The distance between baselines, in glyph units.
    float GetLineStep() const;
    // One start per line of `text` under the alignment.
    std::vector<CTextLineStart> LayOutLines(const std::string& text) const;
    int GetTextWidth(const std::string& text) const;
    int GetBoxWidth() const;
    int GetBoxHeight() const;
    float GetStringAdvanceWidth(const std::string& text) const;
    float GetAdvanceWidth() const { return GetStringAdvanceWidth(GetText()); }
    int GetAscent() const;
    float GetFirstLineAscent() const;
    // The laid-out text at the origin; false when nothing has an outline.
    bool GetTextBounds(PixelRect& rect) const;
    // The union of the glyph boxes of `text` placed at `origin` (stage
    // pixels) under the scale factor, zoom and matrix; false when empty.
    bool LayoutBounds(const std::string& text, PixelRect& rect, IntPoint origin, float zoom, float factor,
                      const CPlacementMatrix& matrix, float originX, float originY, bool firstLineOnly) const;

protected:
    // The record after the class tag, with the class named in the reports.
    int SaveTextRecord(CRecordWriter& writer, int wholeDocument, const char* tag, const char* className);

public:
    std::string m_Text;
    int m_FontSize = 0;
    int m_LetterSpacing = 0;
    int m_Leading = 0;
    int m_LineSpacing = 100;
    CShapeFont* m_pFont = nullptr;
};

class CTextField : public CShapeText {
public:
    PELLWICK_RUNTIME_CLASS(CTextField)
    using CShapeText::CShapeText;
    bool IsTextField() const override { return true; }
    // A field is laid out as a box, not drawn from outlines.
    bool IsText() const override { return false; }
    bool IsPlacedInstance() const override { return true; }
    // A text field keeps no button states.
    int GetActionCount() const override { return 0; }
    bool HasButtonStates() const override { return false; }
    int AddButtonStates() override { return 0; }
    int RemoveButtonStates() override { return 0; }
    void SetHasButtonStates(int) override {}
    void SetUpSoundLoops(int) override {}
    void SetOverSoundLoops(int) override {}
    void SetDownSoundLoops(int) override {}
    int GetUpSoundLoops() const override { return 0; }
    int GetOverSoundLoops() const override { return 0; }
    int GetDownSoundLoops() const override { return 0; }
    int GetHitAreaValue() const override { return 0; }
    void SetHitAreaValue(int) override {}
};

// One character of a broken-apart text, drawn through a glyph holder.
class CTextGlyphParent : public CShapeText {
public:
    PELLWICK_RUNTIME_CLASS(CTextGlyphParent)
    using CShapeText::CShapeText;
    bool IsGlyphParent() const override { return true; }
    // The record drops the button states first: a character has none.
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    CShapeParent* Duplicate() const override;
    // The name is taken as given, line breaks and all.
    CShapeParent* DuplicateWithName(const std::string& name) const override;
};
