// A font as the document uses it: a face, its export options and the
// character outlines (captured at height 51) that its texts draw.
#pragma once

#include <string>

#include "model/TypedPtrArray.h"
#include "model/movie/MergeableFont.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/fonts/Fonts.h"

class CRecordReader;
class CRecordWriter;
class CZevMovie;

// Outlines, advances and line heights are in units of a font of this height.
constexpr int kGlyphReferenceHeight = 51;

class CShapeFont : public CMergeableFont {
public:
    PELLWICK_RUNTIME_CLASS(CShapeFont)
    CShapeFont() = default;
    CShapeFont(const std::string& name, int weight, int italic, int charSet, int sizeUnits);
    ~CShapeFont() override;
    CShapeFont(const CShapeFont&) = delete;
    CShapeFont& operator=(const CShapeFont&) = delete;

    const std::string& GetName() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    int GetWeight() const { return m_Weight; }
    void SetWeight(int weight) { m_Weight = weight; }
    int IsItalic() const { return m_Italic; }
    void SetItalic(int italic) { m_Italic = italic; }
    int GetCharSet() const { return m_CharSet; }
    void SetCharSet(int charSet) { m_CharSet = charSet & 0xff; }
    int GetSizeUnits() const { return m_SizeUnits; }
    int GetSmallText() const { return m_SmallText; }
    int GetDefineFont2() const { return m_DefineFont2; }
    void SetDefineFont2(int value) { m_DefineFont2 = value; }
    int GetLineHeight() const { return m_LineHeight; }
    void SetLineHeight(int height) { m_LineHeight = height; }
    const std::string& GetBaseClass() const { return m_BaseClass; }

    // ---- Outlines ----
    int GetGlyphCount() const override { return m_Glyphs.GetSize(); }
    CCharGlyph* GetGlyphAt(int index) const { return m_Glyphs.IsValidIndex(index) ? m_Glyphs.GetAt(index) : nullptr; }
    // Appends; the caller makes sure the code is not held yet.
    void AddGlyph(CCharGlyph* glyph) { m_Glyphs.Add(glyph); }
    // Forgets the outlines without deleting them.
    void RemoveAllGlyphs() { m_Glyphs.RemoveAll(); }
    // Takes outline `index` out of the list, undeleted, and puts one back
    // at its place (around a save that leaves it out).
    CCharGlyph* TakeGlyphAt(int index)
    {
        CCharGlyph* glyph = GetGlyphAt(index);
        if (glyph)
            m_Glyphs.RemoveAt(index);
        return glyph;
    }
    void InsertGlyphAt(int index, CCharGlyph* glyph) { m_Glyphs.InsertAt(index, glyph); }
    bool HasGlyph(int code) const override { return FindGlyph(code) != nullptr; }
    CCharGlyph* FindGlyph(int code) const;
    // The outline with the n-th smallest code; null when n is out of range.
    // Leaves every outline marked up to and including that one.
    CCharGlyph* GetSortedGlyph(int n);
    // The place of `code` in ascending code order, -1 when not held.
    int IndexOfSortedGlyph(int code) const;
    void ClearGlyphMarks();
    void DeleteUnmarkedGlyphs();

    // ---- A library font's own outline definitions ----
    void AddGlyphParent(CShapeParent* definition);
    int GetGlyphParentCount() const { return m_GlyphParents.GetSize(); }
    CShapeParent* GetGlyphParentAt(int index) const
    {
        return m_GlyphParents.IsValidIndex(index) ? m_GlyphParents.GetAt(index) : nullptr;
    }
    int IndexOfGlyphParent(const CShapeParent* definition) const
    {
        return definition ? m_GlyphParents.Find(definition) : -1;
    }

    // ---- Export names ----
    bool IsExportedSymbol(bool as3) const;
    const std::string& GetLinkageOrClassName(bool as3) const { return as3 ? m_ClassName : m_LinkageName; }
    void SetLinkageOrClassName(bool as3, const std::string& name) { (as3 ? m_ClassName : m_LinkageName) = name; }
    void GetLinkageSettings(std::string& linkage, std::string& className, std::string& baseClass, int& classOption,
                            int& exported) const;
    void SetClassSettings(const std::string& className, const std::string& baseClass, int classOption, int exported);

    // ---- Measurement ----
    // The face at the reference height (a character height for size units
    // 1), its name cut to the 31 characters a face name holds.
    platform::LOGFONT MakeLogFont() const;
    // Measures the line height once; false (and 0 kept) when the face
    // cannot be loaded.
    bool ComputeLineHeight();

    // ---- Copies ----
    // A copy in `movie` whose outlines sit on copies of their definitions
    // in the movie's character definitions; the copy joins the font list.
    CShapeFont* CloneIntoMovie(CZevMovie& movie) const;

    // ---- Records ----
    int Save(CRecordWriter& writer, int wholeDocument);
    int SaveLibrary(CRecordWriter& writer, int wholeDocument);
    // The fields after the class tag, of either form.
    int Load(CRecordReader& reader);

    // ---- The movie's merge and export passes ----
    CShapeFont* AsShapeFont() override { return this; }
    CFontKey GetMergeKey() const override;
    bool KeepsIdentity() const override { return m_SwfImported != 0; }
    int GetGlyphCode(int index) const override;
    CShapeParent* GetGlyphDefinition(int index) const override;
    void AddGlyphFrom(const CMergeableFont& other, int index) override;
    bool IsGlyphUsed(int index) const override;
    void SetGlyphUsed(int index, bool used) override;
    void DeleteGlyph(int index) override;
    void SetExportId(int id) override { m_SwfId = id; }

    int m_Export = 1;
    int m_DefineFont2 = 0;
    int m_SmallText = 0;
    int m_Italic = 0;
    // The outlines belong to another owner and outlive this record.
    int m_NotOwner = 0;
    int m_CharSet = 0;
    int m_Weight = 0;
    // 0: the size is a cell height in pixels; 1: a character height in points.
    int m_SizeUnits = 0;
    // In glyph units; 0 until measured.
    int m_LineHeight = 0;
    int m_ClassOption = 0;
    std::string m_Name;
    std::string m_ClassName;
    std::string m_BaseClass;
    CTypedPtrArray<CCharGlyph> m_Glyphs;
    CTypedPtrArray<CShapeParent> m_GlyphParents;
    int m_Valid = 1;
    int m_SwfImported = 0;
    int m_SwfId = -1;
    std::string m_LinkageName;
    CShapeFont* m_MergedInto = nullptr;

private:
    int SaveFields(CRecordWriter& writer, const char* tag) const;
};
