/*
 * Keeps a static text's content and font settings, and saves and loads text definitions and the
 * letters of a broken-apart text. Definitions refer to their font, and placed glyphs to their
 * definition, by index into a list of the current movie. Loading adds a base from the reader's
 * state to that index, so the fonts and glyph definitions must be in the movie before the records
 * that name them. Fields are read in the order they were written. Save and load steps return 1 or
 * 0, and the first 0 ends the record.
 */
#include "model/shape/text/ShapeText.h"

#include <algorithm>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/font/ShapeFont.h"
#include "model/motionpath/MotionPath.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/text/TextBlock.h"
#include "model/shape/text/TextByFrame.h"

namespace {

// The name shown for a text: one line, CRs dropped and LFs made blanks.
std::string DisplayName(const std::string& display)
{
    std::string name;
    // "Hi\r\nyou" becomes "Hi you", but a CR with no LF leaves no blank: "Hi\ryou" becomes
    // "Hiyou".
    for (char c : display)
        if (c != '\r')
            name += c == '\n' ? ' ' : c;
    return name;
}

// The search resumes behind the inserted text, so a replacement that contains the pattern cannot
// loop. The pattern must not be empty, since an empty one matches at every position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

CShapeText::CShapeText(const std::string& display, const std::string& text, CShapeFont* font, int size,
                       int letterSpacing)
    : m_Text(text), m_FontSize(size), m_LetterSpacing(letterSpacing), m_pFont(font)
{
    SetName(DisplayName(display));
}

CShapeText::CShapeText() = default;
CShapeText::CShapeText(const std::string& name) : WithTextAlignment(name) {}
CShapeText::~CShapeText() = default;

void CShapeText::SetFont(CShapeFont* font) { m_pFont = font; }

void CShapeText::GetText(std::string& out) const
{
    out = m_Text;
    ReplaceAll(out, " \r", "\r");
    ReplaceAll(out, "  \r", "\r");
    ReplaceAll(out, "   \r", "\r");
    // A text of white space alone has no last character to keep, so npos is turned into 0 and the
    // result is empty.
    const size_t end = out.find_last_not_of(" \t\r\n");
    out.erase(end == std::string::npos ? 0 : end + 1);
}

std::string CShapeText::GetText() const
{
    std::string text;
    GetText(text);
    return text;
}

bool CShapeText::IsMultiLine() const
{
    // Tests the stored text, not the trimmed one: "Hi\r\n" is multi-line here although
    // GetLineCount gives 1.
    return m_Text.find_first_of("\r\n") != std::string::npos;
}

int CShapeText::GetLineCount() const
{
    // Counts on the trimmed text, so line ends at the very end add nothing: "a\r\nb\r\n" has 2
    // lines. An empty text counts as 1.
    const std::string text = GetText();
    if (text.size() == 1)
        return 1;
    return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// Leading, line spacing and alignment keep their values; only what the arguments carry is
// replaced, and the name follows the new display text.
void CShapeText::SetContent(const std::string& display, const std::string& text, CShapeFont* font, int size,
                            int letterSpacing)
{
    m_pFont = font;
    m_Text = text;
    m_FontSize = size;
    m_LetterSpacing = letterSpacing;
    SetName(DisplayName(display));
}

void CShapeText::ReplaceFont(CShapeFont* old, CShapeFont* replacement)
{
    if (m_pFont == old)
        m_pFont = replacement;
}

// A target that is not a CShapeText receives the symbol attributes only. The export bounds are not
// copied, as they belong to the last export of this object.
void CShapeText::CopyAttributesTo(CShapeParent& target) const
{
    CShapeSymbol::CopyAttributesTo(target);
    auto* text = dynamic_cast<CShapeText*>(&target);
    if (!text)
        return;
    text->m_pFont = m_pFont;
    text->m_Text = m_Text;
    text->m_FontSize = m_FontSize;
    text->m_LetterSpacing = m_LetterSpacing;
    text->m_Leading = m_Leading;
    text->m_TextAlignment = m_TextAlignment;
    text->m_LineSpacing = m_LineSpacing;
}

CShapeParent* CShapeText::Duplicate() const
{
    auto* copy = new CShapeText;
    CopyAttributesTo(*copy);
    return copy;
}

// The copy's name is flattened to one line, as in the constructor.
CShapeParent* CShapeText::DuplicateWithName(const std::string& name) const
{
    CShapeParent* copy = Duplicate();
    copy->SetName(DisplayName(name));
    return copy;
}

int CShapeText::Save(CRecordWriter& writer, int wholeDocument)
{
    return SaveTextRecord(writer, wholeDocument, "$tp$", "CShapeText");
}

// Shared by the derived glyph definition, which passes its own tag and class name. The index is
// looked up after the tag and symbol block are written, so a missing font returns 0 with those
// already in the output.
int CShapeText::SaveTextRecord(CRecordWriter& writer, int wholeDocument, const char* tag, const char* className)
{
    const std::string name = className;
    if (m_Valid != 1) {
        writer.ReportProblem("bad " + name + " pointer");
        return 0;
    }
    writer.Tag(tag);
    if (!SaveSymbolBlock(writer, wholeDocument))
        return 0;
    const CZevMovie* movie = writer.CurrentMovie();
    int index = -1;
    // A whole-document save numbers the font among all the movie's fonts, a partial save among the
    // selected ones. No movie or no font leaves -1, which is reported below.
    if (movie && m_pFont)
        index = wholeDocument ? movie->FindShapeFont(m_pFont.Get()) : movie->FindSelectedShapeFont(m_pFont.Get());
    if (index < 0) {
        writer.ReportProblem(name + (wholeDocument ? ": bAllParent = TRUE" : ": bAllParent = FALSE") +
                             ", finding index for m_pFont, Index < 0");
        return 0;
    }
    writer.Int("$f$", index);
    writer.Int("$z$", m_FontSize);
    writer.Int("$sp$", m_LetterSpacing);
    writer.Int("$le$", m_Leading);
    writer.Int("$lp$", m_LineSpacing);
    writer.Int("$al$", m_TextAlignment);
    // The && chain fixes the order of the record's tail and skips the later parts once one fails.
    return SaveTextValue(writer) && SaveActions(writer) && SaveEffectsAndPath(writer, 0xFF) ? 1 : 0;
}

int CShapeText::SaveTextValue(CRecordWriter& writer) const
{
    if (IsMultiLine())
        WriteTextBlock(writer, "$txm$", "$txe$", m_Text);
    else
        writer.Text("$tx$", m_Text);
    return writer.Ok() ? 1 : 0;
}

// Starts at the symbol block, so the caller has already consumed the class tag.
int CShapeText::Load(CRecordReader& reader)
{
    if (!LoadSymbolBlock(reader))
        return 0;
    reader.SetClass("CShapeText");
    int index = 0;
    if (!reader.Int(index, "$f$", "$font$"))
        return 0;
    const CZevMovie* movie = reader.CurrentMovie();
    // With a base of 5, a stored index of 2 means font 7. The sum is taken in 64 bits so that a
    // huge index fails the range test instead of overflowing.
    const long long at = static_cast<long long>(index) + reader.State().m_ShapeFontBase;
    if (!movie || index < 0 || at >= movie->GetShapeFontCount() || !movie->GetShapeFont(static_cast<int>(at)))
        return reader.BadValue("$f$");
    m_pFont = movie->GetShapeFont(static_cast<int>(at));
    // The fields' messages name "ShapeText"; the document's report names
    // the class.
    reader.SetClass("ShapeText");
    const int version = reader.Version();
    // Version 16, for example, reads "$le$" but neither "$lp$" nor "$al$"; fields a record is too
    // old to hold keep the object's present values.
    const bool read = reader.Int(m_FontSize, "$z$", "$fontsize$", "$fontsize$") &&
                      reader.Int(m_LetterSpacing, "$sp$", "$spacing$", "$spacing$") &&
                      (version < 15 || reader.Int(m_Leading, "$le$")) &&
                      (version < 18 || (reader.Int(m_LineSpacing, "$lp$") && reader.Int(m_TextAlignment, "$al$")));
    if (!read) {
        reader.SetClass("CShapeText");
        return 0;
    }
    return LoadTextValue(reader, "CShapeText");
}

int CShapeText::LoadTextValue(CRecordReader& reader, std::string_view owner)
{
    reader.SetClass("ShapeText");
    const int read = ReadTextValue(reader);
    reader.SetClass(owner);
    return read;
}

int CShapeText::ReadTextValue(CRecordReader& reader)
{
    std::string line;
    reader.ReadLine(line);
    // Two spellings of the one-line tag are accepted. Any other line, an empty one included, ends
    // in the Expected report.
    if (line == "$tx$" || line == "$text$") {
        m_Text = reader.ReadText();
        return 1;
    }
    if (line == "$txm$") {
        ReadTextBlock(reader, "$txe$", m_Text);
        return 1;
    }
    return reader.Expected("$tx$ or $txm$");
}

// ---- Per-frame records ----

int CTextByFrame::Save(CRecordWriter& writer, int wholeDocument)
{
    return SaveTagged(writer, wholeDocument, "$ts$", "CTextByFrame");
}

// ---- Broken-apart characters ----

int CTextGlyphParent::Save(CRecordWriter& writer, int wholeDocument)
{
    // This changes the object itself, not just the output, and must come before the record is
    // written. An invalid object is left untouched and reported by SaveTextRecord.
    if (m_Valid == 1) {
        SetHasButtonStates(0);
        SetOverStateHolder(nullptr);
        SetDownStateHolder(nullptr);
        SetUpSound(nullptr);
        SetOverSound(nullptr);
        SetDownSound(nullptr);
    }
    return SaveTextRecord(writer, wholeDocument, "$tgp$", "CTextGlyphParent");
}

int CTextGlyphParent::Load(CRecordReader& reader)
{
    if (!CShapeText::Load(reader))
        return 0;
    // The base Load leaves the reports naming "CShapeText", so the name is set again for whatever
    // is read next.
    reader.SetClass("CTextGlyphParent");
    return 1;
}

// Needs its own override: the inherited one would create a plain CShapeText, which
// CTextGlyph::Load rejects as a definition.
CShapeParent* CTextGlyphParent::Duplicate() const
{
    auto* copy = new CTextGlyphParent;
    CShapeText::CopyAttributesTo(*copy);
    return copy;
}

CShapeParent* CTextGlyphParent::DuplicateWithName(const std::string& name) const
{
    CShapeParent* copy = Duplicate();
    copy->SetName(name);
    return copy;
}

int CTextGlyph::Save(CRecordWriter& writer, int wholeDocument)
{
    // Both checks come before the tag, so a glyph that fails them writes nothing.
    if (m_Valid != 1) {
        writer.ReportProblem("bad CTextGlyph pointer");
        return 0;
    }
    const CZevMovie* movie = writer.CurrentMovie();
    int index = -1;
    if (movie && m_Shape)
        index = wholeDocument ? movie->FindSymbolGlyphParent(m_Shape) : movie->FindSelectedSymbolGlyphParent(m_Shape);
    if (index < 0) {
        writer.ReportProblem(wholeDocument ? "CTextGlyph: bAllParent = TRUE, finding index for m_pShapeParent, Index < 0"
                                           : "CTextGlyph: bAllParent = FALSE, finding index for m_pShapeParent, Index < 0");
        return 0;
    }
    writer.Tag("$tg$");
    writer.Int("$p$", index);
    writer.Real("$x$", m_X);
    writer.Real("$y$", m_Y);
    writer.Unsigned("$bc$", m_BodyColor);
    writer.Int("$ba$", m_BodyTransparency);
    return SaveTransform(writer);
}

int CTextGlyph::Load(CRecordReader& reader)
{
    reader.SetClass("ShapeByFrame");
    int index = 0;
    if (!reader.Int(index, "$p$", nullptr, "$parent$"))
        return 0;
    const CZevMovie* movie = reader.CurrentMovie();
    const long long at = static_cast<long long>(index) + reader.State().m_SymbolGlyphParentBase;
    // The range tests run first, so the lookup only sees a valid position. The cast rejects an
    // empty slot as well as a definition of another class.
    if (!movie || index < 0 || at >= movie->GetSymbolGlyphParentCount() ||
        !dynamic_cast<CTextGlyphParent*>(movie->GetSymbolGlyphParent(static_cast<int>(at))))
        return reader.BadValue("$p$");
    SetShape(movie->GetSymbolGlyphParent(static_cast<int>(at)));
    if (!reader.Float(m_X, "$x$", "$xtranslate$", "$xtranslate$") ||
        !reader.Float(m_Y, "$y$", "$ytranslate$", "$ytranslate$") ||
        !reader.Unsigned(m_BodyColor, "$bc$", "$bodycolor$", "$bodycolor$") ||
        !reader.Int(m_BodyTransparency, "$ba$", "$bodytrans$", "$bodytrans$"))
        return 0;
    return LoadTransform(reader, "CTextByFrame");
}
