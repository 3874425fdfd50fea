/*
 * Keeps the outlines of one font in a plain list, looked up by character code, and writes and
 * reads the font's record. Marks on the outlines drive the trimming: GetSortedGlyph or
 * SetGlyphUsed sets them, and DeleteUnmarkedGlyphs drops what has none. The merge and export
 * passes reach the same list by index. Save writes the fields and then the outlines, whereas Load
 * reads the fields alone. The line height is measured on demand and then kept.
 */
#include "model/font/ShapeFont.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "platform/fonts/GlyphOutline.h"

// The character set is cut to a byte, so -1 becomes 255. The line height stays 0, which means not
// measured yet.
CShapeFont::CShapeFont(const std::string& name, int weight, int italic, int charSet, int sizeUnits)
    : m_Italic(italic), m_CharSet(charSet & 0xff), m_Weight(weight), m_SizeUnits(sizeUnits), m_Name(name)
{
}

CShapeFont::~CShapeFont()
{
    // Outlines first: they hold uses of the definitions deleted after them.
    if (!m_NotOwner)
        for (int i = m_Glyphs.GetSize(); i-- > 0;)
            delete m_Glyphs.GetAt(i);
    m_Glyphs.RemoveAll();
    // These definitions belong to the font even when m_NotOwner is set; that flag covers the
    // outlines only.
    for (int i = m_GlyphParents.GetSize(); i-- > 0;)
        delete m_GlyphParents.GetAt(i);
    m_GlyphParents.RemoveAll();
}

// Scans the list in order, stepping over null entries. If a code is held twice, the first entry is
// found.
CCharGlyph* CShapeFont::FindGlyph(int code) const
{
    for (int i = 0; i < m_Glyphs.GetSize(); ++i)
        if (CCharGlyph* glyph = m_Glyphs.GetAt(i); glyph && glyph->m_nLetter == code)
            return glyph;
    return nullptr;
}

// For codes 67, 65, 66 and n = 1 the sorted order is 65, 66, 67: the first two get marked and 66
// is returned. Earlier marks are lost on each call. A negative n marks nothing, and an n past the
// end marks every outline; both return null.
CCharGlyph* CShapeFont::GetSortedGlyph(int n)
{
    // One stable sort in place of n + 1 scans: ties keep list order, as the
    // first outline met wins.
    std::vector<int> order(static_cast<size_t>(m_Glyphs.GetSize()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return GetGlyphCode(a) < GetGlyphCode(b);
    });
    ClearGlyphMarks();
    CCharGlyph* picked = nullptr;
    for (int k = 0; k <= n && k < static_cast<int>(order.size()); ++k) {
        picked = m_Glyphs.GetAt(order[static_cast<size_t>(k)]);
        if (picked)
            picked->m_bMark = 1;
    }
    return n >= 0 && n < static_cast<int>(order.size()) ? picked : nullptr;
}

// Finds the rank by counting instead of sorting, and leaves the marks alone. With codes 67, 65,
// 66, asking for 66 finds one smaller code and returns 1.
int CShapeFont::IndexOfSortedGlyph(int code) const
{
    // The outlines of smaller codes come before it; of an equal code only the
    // first is ever picked.
    const int at = [&] {
        // The pointer test matters for code -1, which GetGlyphCode also reports for a null entry.
        for (int i = 0; i < m_Glyphs.GetSize(); ++i)
            if (GetGlyphCode(i) == code && m_Glyphs.GetAt(i))
                return i;
        return -1;
    }();
    if (at < 0)
        return -1;
    int before = 0;
    for (int i = 0; i < m_Glyphs.GetSize(); ++i)
        if (m_Glyphs.GetAt(i) && GetGlyphCode(i) < code)
            ++before;
    return before;
}

// The marks are the same ones that IsGlyphUsed reads, so clearing them also discards a set of used
// glyphs gathered by an export pass.
void CShapeFont::ClearGlyphMarks()
{
    for (int i = 0; i < m_Glyphs.GetSize(); ++i)
        if (CCharGlyph* glyph = m_Glyphs.GetAt(i))
            glyph->m_bMark = 0;
}

// Expects the marks to be set beforehand; right after ClearGlyphMarks it would empty the list.
// Null entries are removed too.
void CShapeFont::DeleteUnmarkedGlyphs()
{
    // Runs from the end, since a removal shifts only the entries behind it, which have been
    // visited already.
    for (int i = m_Glyphs.GetSize(); i-- > 0;) {
        CCharGlyph* glyph = m_Glyphs.GetAt(i);
        if (glyph && glyph->m_bMark)
            continue;
        m_Glyphs.RemoveAt(i);
        delete glyph;
    }
}

// Hands the definition over to this font, whose destructor deletes it. The list mark is set first
// to record which kind of list holds it.
void CShapeFont::AddGlyphParent(CShapeParent* definition)
{
    definition->m_ListMark = kListCharGlyphParents;
    m_GlyphParents.Add(definition);
}

// The two modes use different names: with as3 a class name and the export flag are both needed,
// otherwise a linkage name is enough and the flag is ignored.
bool CShapeFont::IsExportedSymbol(bool as3) const
{
    return as3 ? !m_ClassName.empty() && m_Export : !m_LinkageName.empty();
}

void CShapeFont::GetLinkageSettings(std::string& linkage, std::string& className, std::string& baseClass,
                                    int& classOption, int& exported) const
{
    linkage = m_LinkageName;
    className = m_ClassName;
    baseClass = m_BaseClass;
    classOption = m_ClassOption;
    exported = m_Export;
}

// Leaves the linkage name untouched, although GetLinkageSettings returns it along with these four;
// it is set through SetLinkageOrClassName.
void CShapeFont::SetClassSettings(const std::string& className, const std::string& baseClass, int classOption,
                                  int exported)
{
    m_ClassName = className;
    m_BaseClass = baseClass;
    m_ClassOption = classOption;
    m_Export = exported;
}

platform::LOGFONT CShapeFont::MakeLogFont() const
{
    platform::LOGFONT log;
    log.lfHeight = m_SizeUnits == 1 ? -kGlyphReferenceHeight : kGlyphReferenceHeight;
    log.lfWeight = m_Weight;
    log.lfItalic = m_Italic ? 1 : 0;
    log.lfCharSet = static_cast<std::uint8_t>(m_CharSet);
    log.lfQuality = platform::PROOF_QUALITY;
    log.lfFaceName = m_Name.substr(0, 31);
    return log;
}

bool CShapeFont::ComputeLineHeight()
{
    // A height that was loaded or set earlier also counts as measured. SetName, SetWeight and
    // SetItalic do not reset it, so a new measurement needs SetLineHeight(0) first.
    if (m_LineHeight != 0)
        return true;
    platform::TEXTMETRIC metrics;
    if (!platform::GetOutlineTextMetrics(MakeLogFont(), &metrics))
        return false;
    // The distance from line to line includes the gap the face asks for between lines: a height of
    // 51 with external leading 2 gives 53.
    m_LineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    return true;
}

// The line height is copied along, so the new record need not find the face installed. Outlines
// without a definition are left out.
CShapeFont* CShapeFont::CloneIntoMovie(CZevMovie& movie) const
{
    auto* copy = new CShapeFont(m_Name, m_Weight, m_Italic, m_CharSet, m_SizeUnits);
    copy->m_SmallText = m_SmallText;
    copy->m_LineHeight = m_LineHeight;
    copy->m_SwfImported = m_SwfImported;
    copy->m_DefineFont2 = m_DefineFont2;
    copy->m_NotOwner = m_NotOwner;
    for (int i = 0; i < m_Glyphs.GetSize(); ++i) {
        const CCharGlyph* glyph = m_Glyphs.GetAt(i);
        if (!glyph || !glyph->GetShape())
            continue;
        // Each outline gets its own duplicate of the definition, and the duplicate joins the movie
        // before the outline is set on it, so later edits in one movie do not reach the other.
        CShapeParent* definition = glyph->GetShape()->Duplicate();
        movie.AddCharGlyphParent(definition);
        ShapeWVByFrame* clone = glyph->CloneForShape(definition);
        // CloneForShape returns the general shape type, while the font list takes character
        // outlines only; a clone of another kind is deleted here because nothing else holds it.
        if (auto* outline = dynamic_cast<CCharGlyph*>(clone))
            copy->AddGlyph(outline);
        else
            delete clone;
    }
    movie.AddShapeFont(copy);
    return copy;
}

// ---- Records ----

int CShapeFont::SaveFields(CRecordWriter& writer, const char* tag) const
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CShapeFont pointer");
        return 0;
    }
    writer.Tag(tag);
    // Load reads the fields in this order, so a new field needs the same place in both functions
    // and a version test in Load to keep older files readable.
    writer.Text("$n$", m_Name);
    writer.Int("$w$", m_Weight);
    writer.Unsigned("$cs$", static_cast<uint32_t>(m_CharSet & 0xff));
    writer.Bool("$sm$", m_SmallText);
    writer.Bool("$f2$", m_DefineFont2);
    writer.Bool("$i$", m_Italic);
    writer.Int("$lh$", m_LineHeight);
    writer.Int("$u$", m_SizeUnits);
    writer.Bool("$swi$", m_SwfImported);
    writer.Text("$lk$", m_LinkageName);
    writer.Text("$cl$", m_ClassName);
    writer.Text("$bc$", m_BaseClass);
    writer.Bool("$ex$", m_Export);
    return 1;
}

// Stops at the first null or failing outline and returns 0; what was written up to that point
// stays in the writer.
int CShapeFont::Save(CRecordWriter& writer, int wholeDocument)
{
    if (!SaveFields(writer, "$f$"))
        return 0;
    for (int i = 0; i < m_Glyphs.GetSize(); ++i) {
        CCharGlyph* glyph = m_Glyphs.GetAt(i);
        if (!glyph || !glyph->Save(writer, wholeDocument))
            return 0;
    }
    return writer.Ok() ? 1 : 0;
}

int CShapeFont::SaveLibrary(CRecordWriter& writer, int /*wholeDocument*/)
{
    if (!SaveFields(writer, "$flib$"))
        return 0;
    // Definitions go out ahead of the outlines that use them.
    for (int i = 0; i < m_GlyphParents.GetSize(); ++i) {
        CShapeParent* definition = m_GlyphParents.GetAt(i);
        if (!definition || !definition->Save(writer, 1))
            return 0;
    }
    for (int i = 0; i < m_Glyphs.GetSize(); ++i) {
        // Only the library kind of outline can be written here, the kind BuildGlyphs makes when
        // its library argument is set. A null entry fails the cast as well and ends the save.
        auto* glyph = dynamic_cast<CLibFontCharGlyph*>(m_Glyphs.GetAt(i));
        if (!glyph) {
            writer.ReportProblem("bad CLibFontCharGlyph pointer");
            return 0;
        }
        if (!glyph->SaveGlyph(writer, *this))
            return 0;
    }
    return writer.Ok() ? 1 : 0;
}

// Fields that a version lacks keep the values the record already has, so a fresh record ends up
// with the defaults. A version 50 file, for example, holds the character set, line height, size
// units and import flag, but no small text, DefineFont2 or linkage fields. On failure the fields
// read so far stay changed.
int CShapeFont::Load(CRecordReader& reader)
{
    const int version = reader.Version();
    reader.SetClass("ShapeFont");
    if (!reader.Text(m_Name, "$n$", "$name$", "$name$") || !reader.Int(m_Weight, "$w$", "$weight$", "$weight$"))
        return 0;
    if (version >= 27) {
        if (!reader.ExpectTag("$cs$"))
            return 0;
        if (version == 27) {
            // One raw character; an empty line stands for 255.
            const std::string line = reader.ReadText();
            // The cast keeps bytes above 127 positive where char is signed: byte 0xCC gives 204,
            // not -52.
            m_CharSet = line.empty() ? 255 : static_cast<unsigned char>(line[0]);
        } else {
            int charSet = 0;
            if (!reader.ReadInt(charSet, "$cs$"))
                return 0;
            m_CharSet = charSet & 0xff;
        }
    }
    int value = 0;
    if (version >= 58) {
        if (!reader.Int(value, "$sm$"))
            return 0;
        m_SmallText = value != 0;
    }
    if (version >= 61) {
        if (!reader.Int(value, "$f2$"))
            return 0;
        m_DefineFont2 = value != 0;
    }
    if (!reader.Int(value, "$i$", "$italic$", "$italic$"))
        return 0;
    m_Italic = value != 0;
    if (version >= 15 && !reader.Int(m_LineHeight, "$lh$"))
        return 0;
    reader.SetClass("CShapeFont");
    if (version >= 48 && !reader.Int(m_SizeUnits, "$u$"))
        return 0;
    if (version >= 44 && !reader.Bool(m_SwfImported, "$swi$"))
        return 0;
    if (version >= 101) {
        if (!reader.Text(m_LinkageName, "$lk$") || !reader.Text(m_ClassName, "$cl$") ||
            !reader.Text(m_BaseClass, "$bc$") || !reader.Bool(m_Export, "$ex$"))
            return 0;
    }
    return 1;
}

// ---- Merge and export passes ----

CFontKey CShapeFont::GetMergeKey() const
{
    // Line height, linkage and class names are not part of the key, so fonts that differ only in
    // those compare as the same font.
    CFontKey key;
    key.m_Name = m_Name;
    key.m_Sm = m_SmallText;
    key.m_F2 = m_DefineFont2;
    key.m_Italic = m_Italic;
    key.m_Weight = m_Weight;
    key.m_CharSet = m_CharSet;
    key.m_U = m_SizeUnits;
    return key;
}

// A null entry or an index out of range gives -1, which no character built from text bytes has.
int CShapeFont::GetGlyphCode(int index) const
{
    const CCharGlyph* glyph = GetGlyphAt(index);
    return glyph ? glyph->m_nLetter : -1;
}

// Does nothing if the other font is not a CShapeFont or the index holds no outline. It does not
// look for the code in this font; the caller checks HasGlyph first.
void CShapeFont::AddGlyphFrom(const CMergeableFont& other, int index)
{
    const auto* from = dynamic_cast<const CShapeFont*>(&other);
    const CCharGlyph* glyph = from ? from->GetGlyphAt(index) : nullptr;
    if (!glyph)
        return;
    // The copy shares the definition, which counts it as one more user.
    if (auto* copy = dynamic_cast<CCharGlyph*>(glyph->Clone()))
        AddGlyph(copy);
}

bool CShapeFont::IsGlyphUsed(int index) const
{
    const CCharGlyph* glyph = GetGlyphAt(index);
    return glyph && glyph->m_bMark;
}

void CShapeFont::SetGlyphUsed(int index, bool used)
{
    if (CCharGlyph* glyph = GetGlyphAt(index))
        glyph->m_bMark = used ? 1 : 0;
}

CShapeParent* CShapeFont::GetGlyphDefinition(int index) const
{
    const CCharGlyph* glyph = GetGlyphAt(index);
    return glyph ? glyph->GetShape() : nullptr;
}

// Entries behind the index move down by one, so a loop that deletes should run from the end.
// Outlines that belong to another owner are only taken off the list.
void CShapeFont::DeleteGlyph(int index)
{
    if (!m_Glyphs.IsValidIndex(index))
        return;
    CCharGlyph* glyph = m_Glyphs.GetAt(index);
    m_Glyphs.RemoveAt(index);
    if (!m_NotOwner)
        delete glyph;
}
