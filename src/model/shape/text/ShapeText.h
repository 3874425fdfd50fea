// Text definitions: text shapes, text fields and per-character text glyphs.
#pragma once

#include "model/shape/TextAlignment.h"
#include "model/movie/SymbolPlacement.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/vertex/OutlinePoint.h"

#include <functional>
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
    PELLWICK_TWEEN_CREATORS
    CShapeText();
    explicit CShapeText(const std::string& name);
    // The name is the display text on one line; the text takes a use of the
    // font.
    CShapeText(const std::string& display, const std::string& text, CShapeFont* font, int size, int letterSpacing);
    ~CShapeText() override;
    bool IsText() const override { return true; }
    bool IsSymbolKind() const override { return true; }
    bool WritesEffects() const override { return true; }
    bool WritesActions() const override { return true; }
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
    void SetFont(CShapeFont* font) override;
    void SetText(const std::string& text) override { m_Text = text; }
    void SetLeading(int leading) { m_Leading = leading; }
    int GetLeading() const { return m_Leading; }
    const std::string& GetStoredText() const { return m_Text; }
    // The text without the blanks before each line end and the white space
    // at its end.
    void GetText(std::string& out) const override;
    std::string GetText() const;
    bool IsMultiLine() const;
    bool HasSeveralLines() const override { return IsMultiLine(); }
    void SetTextFieldLe(int leading) { m_Leading = leading; }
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
    int GetTextHeight() const override { return GetBoxHeight(); }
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
    // "$tx$" and one line, or the lines between "$txm$" and "$txe$".
    int SaveTextValue(CRecordWriter& writer) const;
    // Reads the text value, its message naming "ShapeText"; afterwards, read
    // or not, the reports name `owner`, the class whose record it ends.
    int LoadTextValue(CRecordReader& reader, std::string_view owner);
    int ReadTextValue(CRecordReader& reader);

public:
    std::string m_Text;
    int m_FontSize = 0;
    int m_LetterSpacing = 0;
    int m_Leading = 0;
    int m_LineSpacing = 100;
    TCountedUse<CShapeFont> m_pFont;
    // Bounds of the last DefineText2 written for the text, in twips less
    // its offset; not saved.
    int m_ExportLeft = 0, m_ExportRight = 0, m_ExportTop = 0, m_ExportBottom = 0;
};

// The look of a text field's scroll bar: the track along the right edge and
// the square slider in it.
struct CScrollSpecs {
    int sliderSize = 12;
    int sliderBorderWidth = 1;
    uint32_t sliderBorderColor = 0xBBB4BB;
    int sliderBorderTransparency = 0;
    int sliderFillShown = 1;
    uint32_t sliderFillColor = 0xCFC8CF;
    int sliderFillTransparency = 0;
    int trackWidth = 12;
    int trackBorderWidth = 0;
    uint32_t trackBorderColor = 0xEDE6ED;
    int trackBorderTransparency = 0;
    int trackFillShown = 1;
    uint32_t trackFillColor = 0xEDE6ED;
    int trackFillTransparency = 0;
    bool operator==(const CScrollSpecs&) const = default;
};

// The characters whose outlines a field embeds, from the flags (1 all, 2
// upper case, 4 lower case, 8 digits, 16 punctuation, 32 the field's own),
// the font's character set and the field's own characters. The application
// installs the builder (it reads the code-point tables of its "Bin" folder);
// without one a field embeds the blank alone.
using CharacterSetBuilder =
    std::function<void(int flags, int charSet, const std::string& custom, std::string& out)>;
void SetCharacterSetBuilder(CharacterSetBuilder builder);

// A dynamic or input text box of the exported movie.
class CTextField : public CShapeText {
public:
    PELLWICK_RUNTIME_CLASS(CTextField)
    bool HasScrollBar() const override { return m_ScrollBar != 0; }
    PELLWICK_TWEEN_CREATORS
    CTextField() { m_Leading = 2; }
    explicit CTextField(const std::string& name) : CShapeText(name) { m_Leading = 2; }
    CTextField(const std::string& display, const std::string& text, CShapeFont* font, int size, int letterSpacing)
        : CShapeText(display, text, font, size, letterSpacing)
    {
        m_Leading = 2;
    }
    // The options the property rows show and set.
    bool IsReadOnly() const override { return m_ReadOnly != 0; }
    int GetTextFieldXs() const override { return m_Selectable; }
    bool HasBorder() const override { return m_Border != 0; }
    int GetWordWrap() const override { return m_WordWrap; }
    bool IsMultiline() const override { return m_MultiLine != 0; }
    void SetReadOnly(int value) override { m_ReadOnly = value ? 1 : 0; }
    void SetTextFieldXs(int value) override { m_Selectable = value ? 1 : 0; }
    void SetWordWrap(int value) override { m_WordWrap = value ? 1 : 0; }
    void SetHtml(int value) override { m_Html = value ? 1 : 0; }
    void SetBorder(int value) override { m_Border = value ? 1 : 0; }
    void SetPassword(int value) override { m_Password = value ? 1 : 0; }
    void SetScrollBar(int value) override { m_ScrollBar = value ? 1 : 0; }
    void SetMultiline(int value) override { m_MultiLine = value ? 1 : 0; }
    // Four working values of the field, copied but never saved.
    int GetTextFieldValue1() const override { return m_Extra[0]; }
    int GetTextFieldValue2() const override { return m_Extra[1]; }
    int GetTextFieldValue3() const override { return m_Extra[2]; }
    int GetTextFieldValue4() const override { return m_Extra[3]; }
    void SetTextFieldValue1(int value) override { m_Extra[0] = value; }
    void SetTextFieldValue2(int value) override { m_Extra[1] = value; }
    void SetTextFieldValue3(int value) override { m_Extra[2] = value; }
    void SetTextFieldValue4(int value) override { m_Extra[3] = value; }
    // A field is laid out as a box, not drawn from outlines.
    bool IsText() const override { return false; }
    bool IsPlacedInstance() const override { return true; }
    // A text field keeps no button states and no actions.
    int GetActionCount() const override { return 0; }
    bool KeepsActions() const override { return false; }
    int RemoveAction(CAction*) override { return 0; }
    int RemoveActionAt(int) override { return 0; }
    // Filters, CSS effects and the motion path follow the field's lines;
    // no actions.
    bool WritesEffects() const override { return true; }
    bool WritesActions() const override { return false; }
    bool HasButtonStates() const override { return false; }
    int AddButtonStates() override { return 0; }
    int RemoveButtonStates() override { return 0; }
    void SetHasButtonStates(int) override {}
    void SetOverStateHolder(CGlyphHolder*) override {}
    void SetDownStateHolder(CGlyphHolder*) override {}
    void SetUpSound(CSwfSound*) override {}
    void SetOverSound(CSwfSound*) override {}
    void SetDownSound(CSwfSound*) override {}
    void SetUpSoundLoops(int) override {}
    void SetOverSoundLoops(int) override {}
    void SetDownSoundLoops(int) override {}
    int GetUpSoundLoops() const override { return 0; }
    int GetOverSoundLoops() const override { return 0; }
    int GetDownSoundLoops() const override { return 0; }
    int GetHitAreaValue() const override { return 0; }
    void SetHitAreaValue(int) override {}
    int GetAuxValue1() const override { return 0; }
    int GetAuxValue2() const override { return 0; }
    int GetAuxValue3() const override { return 0; }
    int GetAuxValue4() const override { return 0; }
    int GetAuxValue5() const override { return 0; }
    CShapeParent* SetAuxValue1(int) override { return this; }
    CShapeParent* SetAuxValue2(int) override { return this; }
    CShapeParent* SetAuxValue3(int) override { return this; }
    CShapeParent* SetAuxValue4(int) override { return this; }
    CShapeParent* SetAuxValue5(int) override { return this; }
    bool IsPassword() const override { return m_Password != 0; }
    bool IsHtml() const override { return m_Html != 0; }
    void GetFontName(std::string& out) const override { out = m_FontName; }
    void GetFontAlias(std::string& out) const override { out = m_FontAlias; }
    void SetCharSet(uint8_t charSet) override { m_FieldCharSet = charSet; }

    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    void CopyAttributesTo(CShapeParent& target) const override;
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;
    // The shape's name followed by "var".
    void SetDefaultVariableName();
    void GetEmbedCharacters(std::string& out) const;
    // "default specs" or "custom specs".
    std::string GetScrollSpecsText() const;
    // The scroll bar's look as a whole.
    const CScrollSpecs& GetScrollSpecs() const { return m_ScrollSpecs; }
    void SetScrollSpecs(const CScrollSpecs& specs) { m_ScrollSpecs = specs; }
    static const char* GetScrollBarKind() { return "ScrollBar"; }
    // The field's members by the names the property pages and writers use.
    int GetCs() const { return m_FieldCharSet; }
    void SetCs(int value) { m_FieldCharSet = value & 0xFF; }
    bool IsSelectable() const { return m_Selectable != 0; }
    void SetSelectable(int value) { m_Selectable = value; }
    bool HasWordWrap() const { return m_WordWrap != 0; }
    bool HasHtml() const { return m_Html != 0; }
    void SetHasHtml(int value) { m_Html = value; }
    int GetI() const { return m_FieldItalic; }
    void SetI(int value) { m_FieldItalic = value; }
    int GetItemText() const override { return GetI(); }
    void SetItemText(int value) override { SetI(value); }
    int GetW() const { return m_FieldWeight; }
    void SetW(int value) { m_FieldWeight = value; }
    int GetSwd() const { return m_ScrollSpecs.sliderSize; }
    int GetEmbedFlags() const { return m_EmbedFlags; }
    void SetEmbedFlags(int value) { m_EmbedFlags = value; }
    // What the property summary shows: the embedding flags and "$le$".
    int GetTextFieldFlags() const override { return m_EmbedFlags; }
    int GetTextFieldLe() const override { return m_Leading; }
    void GetFn(std::string& out) const { out = m_FontName; }
    void SetFn(const std::string& text) { m_FontName = text; }
    void GetFan(std::string& out) const { out = m_FontAlias; }
    void SetFan(const std::string& text) { m_FontAlias = text; }
    void GetOc(std::string& out) const { out = m_OtherChars; }
    void SetOc(const std::string& text) { m_OtherChars = text; }
    void GetTextFieldString4(std::string& out) const override { GetOc(out); }
    void SetTextFieldString4(const std::string& text) override { SetOc(text); }
    void SetSkinName(const std::string& name) { m_SkinName = name; }
    void GetSkinName(std::string& out) const override { out = m_SkinName; }
    std::string GetSkinKindName() const override { return HasScrollBar() ? GetScrollBarKind() : std::string(); }
    void GetComponentString6(std::string& out) const override { out = GetScrollBarKind(); }

    int m_FieldCharSet = 0;
    int m_ReadOnly = 0;
    int m_Selectable = 1;
    int m_Border = 1;
    int m_WordWrap = 1;
    int m_MultiLine = 1;
    int m_Password = 0;
    int m_ScrollBar = 0;
    int m_Html = 0;
    int m_FieldItalic = 0;
    CScrollSpecs m_ScrollSpecs;
    int m_FieldWeight = 500;
    int m_Extra[4] = {256, 0, 0, 0};
    int m_EmbedFlags = 0;
    std::string m_FontName;
    std::string m_FontAlias;
    std::string m_VariableName;
    std::string m_OtherChars;
    std::string m_SkinName = "Azure";

private:
    void CopyFieldsTo(CTextField& target) const;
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
