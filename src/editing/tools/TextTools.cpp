/*
 * Asks for a string and a font, finds or adds the font record in the document, builds glyph
 * outlines for the characters, and creates or changes the text that uses them. The font settings
 * live in members shared by the tools derived from CTextTool: they are loaded from the remembered
 * font or from the text being edited, passed through AskFont, and then used for the lookup. New
 * text becomes a definition held by the document plus a record that places it in frames, while
 * edited text keeps its object and has its values replaced. The font must be found before outlines
 * are built, because the outlines go into that font.
 */
#include "editing/tools/TextTools.h"

#include <algorithm>
#include <cstring>

#include "common/TextUtils.h"
#include "document/ZevDoc.h"
#include "editing/dialogs/AddTextDlg.h"
#include "editing/tools/ToolRegistry.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/Messages.h"

namespace tools {

namespace {

constexpr int kTextTemplate = 208;
constexpr int kDynamicTextTemplate = 4296;
// The description the dialog starts from: medium weight, proof quality.
constexpr int kDescriptionWeight = 500;
constexpr const char* kBlankRefused = "Blank string is not allowed";
constexpr const char* kEmptyRefused = "Text string cannot be empty.";
constexpr const char* kWidgetFace = "arial";
// Sizes below this are raised, not refused: a request for 4 becomes 6.
constexpr int kMinimumTextSize = 6;
constexpr int kDisplayNameChars = 12;

}  // namespace

bool CToolFrame::AskTextFont(TextFontRequest& request) { return editing::RunTextFontDialog(request, nullptr); }

CTextTool::CTextTool(int id, CToolRegistry& registry) : CDrawTool(id, registry)
{
    TakeRememberedFont();
}

void CTextTool::GetToolFont(std::string& face, int& weight, int& italic, int& size, int& sizeUnit, int& letterSpacing,
                            int& charSet) const
{
    face = m_strFontName;
    weight = m_nWeight;
    italic = m_bItalic;
    size = m_nSize;
    sizeUnit = m_nSizeUnit;
    letterSpacing = m_nLetterSpacing;
    charSet = m_nCharSet;
}

// Takes over face, size, character set and size unit; weight, italic and letter spacing stay as
// this tool last had them. The character set is narrowed to a byte, the width it has in LOGFONT.
void CTextTool::TakeRememberedFont()
{
    const TextFontChoice last = Frame().GetPrevTextFont();
    m_strFontName = last.face;
    m_nSize = last.size;
    m_nCharSet = static_cast<uint8_t>(last.charSet);
    m_nSizeUnit = last.sizeUnit;
}

int CTextTool::BuildGlyphs(platform::LOGFONT& description, CShapeFont& font, const std::string& text, int library)
{
    // The leading :: is essential: without it the name would find this member, which would call
    // itself without end.
    return ::BuildGlyphs(description, font, text, library);
}

// Texts that agree on the looked-up settings share one font record instead of adding a copy each.
// A new record is handed to the current movie before it is returned, and the callers do not delete
// it.
CShapeFont* CTextTool::FindOrAddFont(CZevDoc& doc, const std::string& face, int weight, int italic, int charSet,
                                     int sizeUnit, int smallText)
{
    if (CShapeFont* font = doc.FindShapeFont(face, weight, smallText, 0, italic, charSet, sizeUnit))
        return font;
    auto* font = new CShapeFont(face, weight, italic, charSet, sizeUnit);
    doc.CurrentMovie().AddShapeFont(font);
    return font;
}

void CTextTool::RemoveTrailingBreaks(std::string& text)
{
    // The longer ending is tested first because it also ends in "\r\n"; the other way round a
    // stray "\r" would remain. "ab\r\r\n\r\n" loses two characters, then three, and leaves "ab".
    // The size tests keep a string that is nothing but one break, so callers strip single
    // characters afterwards.
    for (;;) {
        if (text.size() > 2 && text.ends_with("\r\r\n"))
            text.resize(text.size() - 3);
        else if (text.size() > 1 && text.ends_with("\r\n"))
            text.resize(text.size() - 2);
        else
            break;
    }
}

std::string CTextTool::DisplayName(const std::string& text)
{
    std::string line = text;
    RemoveLineBreaks(line);
    // Leading blanks are skipped so that they don't use up the few characters of the name. Text of
    // nothing but blanks gives an empty name.
    const std::size_t first = line.find_first_not_of(" \t\r\n");
    line = first == std::string::npos ? std::string() : line.substr(first);
    std::string out;
    if (!line.empty())
        MidChars(line, out, 0, kDisplayNameChars);
    return out;
}

// The members are both the dialog's starting values and its result, so a caller loads them first.
// On a cancel neither they nor `text` change.
bool CTextTool::AskFont(int templateId, std::string& text, int dynamicMode)
{
    TextFontRequest request;
    request.templateId = templateId;
    request.text = text;
    request.face = m_strFontName;
    request.weight = m_nWeight;
    request.italic = m_bItalic;
    request.size = m_nSize;
    request.sizeUnit = m_nSizeUnit;
    request.letterSpacing = m_nLetterSpacing;
    request.charSet = m_nCharSet;
    request.dynamicMode = dynamicMode;
    // The description follows the current weight and italic in dynamic mode alone; otherwise it
    // starts medium and upright while request.weight and request.italic still carry the real
    // settings.
    request.description.lfWeight = dynamicMode ? m_nWeight : kDescriptionWeight;
    request.description.lfItalic = static_cast<uint8_t>(dynamicMode ? m_bItalic : 0);
    request.description.lfCharSet = m_nCharSet;
    request.description.lfQuality = platform::PROOF_QUALITY;
    if (!Frame().AskTextFont(request))
        return false;
    m_strFontName = request.face;
    m_nWeight = request.weight;
    m_bItalic = request.italic;
    m_nSize = std::max(request.size, kMinimumTextSize);
    m_nLetterSpacing = request.letterSpacing;
    m_nCharSet = static_cast<uint8_t>(request.charSet);
    m_nSizeUnit = request.sizeUnit;
    // Used later as the field alias by ApplyToSelectedFields; when empty, the face name serves
    // instead.
    m_strExtra = request.displayName;
    m_FaceChanged = request.faceChanged;
    text = request.text;
    return true;
}

// Holds a reference to the text, so the text must outlive this object. CDynamicText does the same
// with its field.
CEditText::CEditText(CShapeText& target, CToolRegistry& registry) : CTextTool(0, registry), m_Target(target) {}

bool CEditText::EditText(CVKeyFrame& frame)
{
    CZevDoc* doc = Frame().GetToolDocument();
    // The dialog is filled from the existing font, so a text without one cannot be edited here.
    CShapeFont* old = m_Target.GetFont();
    if (!doc || !old)
        return false;
    m_strFontName = old->GetName();
    m_bSmallText = old->GetSmallText();
    m_nWeight = old->GetWeight();
    m_bItalic = old->IsItalic();
    m_nCharSet = static_cast<uint8_t>(old->GetCharSet());
    m_nSizeUnit = old->GetSizeUnits();
    m_nSize = m_Target.GetFontSize();
    m_nLetterSpacing = m_Target.m_LetterSpacing;
    std::string text;
    m_Target.GetText(text);
    if (!AskFont(kTextTemplate, text, 0))
        return false;
    // A face this system lacks opens as the face drawn in its place: left
    // as it opened, the text keeps its own.
    if (!m_FaceChanged)
        m_strFontName = old->GetName();
    CShapeFont* font = FindOrAddFont(*doc, m_strFontName, m_nWeight, m_bItalic, m_nCharSet, m_nSizeUnit, m_bSmallText);
    RemoveTrailingBreaks(text);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    // Every way to refuse or cancel lies above BeginModification, so an edit that is not carried
    // out leaves no undo step and the text untouched.
    if (text.empty()) {
        Frame().ShowToolMessage(kEmptyRefused);
        return false;
    }
    // One undo step, taken while the text still holds its old values.
    frame.BeginModification(0, "Text", 0);
    if (font != old)
        m_Target.ReplaceFont(old, font);
    m_Target.SetName(DisplayName(text));
    m_Target.SetText(text);
    m_Target.SetFontSize(m_nSize);
    m_Target.m_LetterSpacing = m_nLetterSpacing;
    m_strText = text;
    platform::LOGFONT description = DescribeForOutlines(*font);
    // The font may be new or may lack characters just typed, so outlines are requested for the
    // whole new string.
    BuildGlyphs(description, *font, text, 0);
    // The next new text starts from the font this one was given.
    Frame().SetPrevTextFont(TextFontChoice{m_strFontName, m_nSize, m_nCharSet, m_nSizeUnit});
    return true;
}

CDynamicText::CDynamicText(CTextField& target, CToolRegistry& registry) : CTextTool(0, registry), m_Target(target) {}

// Loads the members from the field and leaves the answer in them and in m_strText;
// ApplyToSelectedFields then writes it out, so this has to succeed first. Unlike EditText, it
// accepts an empty string.
bool CDynamicText::AskText()
{
    m_nWeight = m_Target.m_FieldWeight;
    m_bItalic = m_Target.m_FieldItalic;
    m_nSize = m_Target.GetFontSize();
    m_nCharSet = static_cast<uint8_t>(m_Target.m_FieldCharSet);
    m_strFontName = m_Target.m_FontName;
    m_nLetterSpacing = 0;
    // EmbedGlyphs looks up and creates its fonts with the same unit, 1.
    m_nSizeUnit = 1;
    m_strText = m_Target.m_Text;
    std::string text = m_strText;
    if (!AskFont(kDynamicTextTemplate, text, 1))
        return false;
    RemoveTrailingBreaks(text);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    m_strText = text;
    return true;
}

bool CDynamicText::ApplyToSelectedFields(CVKeyFrame& frame)
{
    // This is a reference, not a copy, so the comparison has to be made before the loop, which may
    // change the very same field.
    const CTextField& before = m_Target;
    // Weights are compared by the side of 600 they fall on: 500 to 400 is no change, 500 to 700 is
    // one. A field without embed flags reports false whatever was altered.
    const bool changed = before.m_EmbedFlags != 0 &&
                         (before.m_FontName != m_strFontName || (before.m_FieldWeight >= 600) != (m_nWeight >= 600) ||
                          before.GetFontSize() != m_nSize || before.m_FieldItalic != m_bItalic);
    // A device font ("_sans") is kept as the field's alias.
    const std::string alias = m_strExtra.empty() ? m_strFontName : m_strExtra;
    // Applies to the frame's current shapes that are text fields; the cast gives null for other
    // kinds and they are passed over.
    for (ShapeByFrame* record : frame.CurrentShapes())
        if (auto* field = dynamic_cast<CTextFieldByFrame*>(record)) {
            field->SetFontSettings(m_strFontName, m_strText, m_bItalic, m_nWeight, m_nSize, m_nCharSet);
            field->SetFontAlias(alias);
        }
    return changed;
}

void CDynamicText::EmbedGlyphs(CTextField& field)
{
    CZevDoc* doc = Frame().GetToolDocument();
    if (!doc)
        return;
    CShapeFont* old = field.GetFont();
    // With no embed flags the field needs no outlines, so its font is detached and nothing is
    // built.
    if (field.m_EmbedFlags == 0) {
        if (old)
            field.ReplaceFont(old, nullptr);
        return;
    }
    // The fourth argument is 1 where FindOrAddFont passes 0, and a new record also gets
    // m_DefineFont2 set, so that helper cannot replace these lines.
    CShapeFont* font = doc->FindShapeFont(field.m_FontName, field.m_FieldWeight, 0, 1, field.m_FieldItalic,
                                          field.m_FieldCharSet, 1);
    if (!font) {
        font = new CShapeFont(field.m_FontName, field.m_FieldWeight, field.m_FieldItalic, field.m_FieldCharSet, 1);
        // Written as a DefineFont2 record.
        font->m_DefineFont2 = 1;
        doc->CurrentMovie().AddShapeFont(font);
    }
    if (font != old)
        field.ReplaceFont(old, font);
    std::string characters;
    // The characters come from the field's embedding settings, not straight from its text as in
    // EditText.
    field.GetEmbedCharacters(characters);
    platform::LOGFONT description = DescribeForOutlines(*font);
    BuildGlyphs(description, *font, characters, 0);
}

// Returns true once a record stands in the frames. False covers a lacking document or key frame, a
// cancelled dialog, text empty after its breaks are stripped, and a record the key frame did not
// accept.
bool CTextTool::InsertTextAt(IntPoint point, bool snap, bool centre)
{
    CZevDoc* doc = Frame().GetToolDocument();
    CVKeyFrame* keyFrame = CurrentKeyFrame();
    if (!doc || !keyFrame)
        return false;
    m_strText.clear();
    // The click tool is made with the window, before the settings are
    // read, and the palette's text command may have chosen since.
    TakeRememberedFont();
    std::string text;
    if (!AskFont(kTextTemplate, text, 0)) {
        // A cancel still gives way to Select/Move.
        if (!Session().m_bDrawModeAfter)
            Frame().PostToolCommand(kToolSelectObjects);
        return false;
    }
    m_nSize = std::max(m_nSize, kMinimumTextSize);
    // Remembered before the string is checked, so a font choice lasts even when the text turns out
    // empty.
    Frame().SetPrevTextFont(TextFontChoice{m_strFontName, m_nSize, m_nCharSet, m_nSizeUnit});
    std::string stored = text;
    CShapeFont* font = FindOrAddFont(*doc, m_strFontName, m_nWeight, m_bItalic, m_nCharSet, m_nSizeUnit, m_bSmallText);
    RemoveTrailingBreaks(stored);
    // The prompt's own line end.
    while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r'))
        stored.pop_back();
    if (stored.empty() || stored.find_first_not_of("\r\n") == std::string::npos)
        return false;
    if (snap)
        SnapToGrid(point);
    platform::LOGFONT description = DescribeForOutlines(*font);
    BuildGlyphs(description, *font, stored, 0);
    auto* definition = new CShapeText(DisplayName(stored), stored, font, m_nSize, m_nLetterSpacing);
    definition->AssignTopLevel(doc->CurrentMovie());
    doc->AddShapeParent(definition);
    auto* record = new CTextByFrame;
    record->SetShape(definition);
    record->SetBodyColor(doc->m_DefaultTextColor);
    const IntPoint origin = Origin();
    // Converts view pixels to stage units: a point at (250,130) with origin (50,30) and zoom 2
    // lands at (100,50).
    record->m_X = static_cast<float>(point.x - origin.x) / Zoom();
    record->m_Y = static_cast<float>(point.y - origin.y) / Zoom();
    // A refused record still belongs to this method and is deleted here. The definition is not,
    // having been handed to the document above.
    if (!AddShapeToFrames(*keyFrame, record)) {
        delete record;
        return false;
    }
    if (centre) {
        // CenterOnStage is not told which shape to move, so the new record is made the sole
        // selection first.
        keyFrame->SelectOnly(record);
        keyFrame->CenterOnStage();
    }
    FinishPlacedShape(*keyFrame, record);
    return true;
}

void AddTextTool::OnLButtonDown(unsigned, IntPoint point)
{
    InsertTextAt(point, true, false);
}

void AddTextTool::OnLButtonUp(unsigned, IntPoint)
{
    m_bDblClkPending = false;
}

void AddTextToolNoClick::InsertText()
{
    const PixelRect movie = Frame().GetMovieFrameRect();
    // The middle of the movie rectangle is just a starting place, 300 for edges at 100 and 500.
    // Centring afterwards sets the final position, so snapping is left off.
    InsertTextAt(IntPoint{(movie.left + movie.right) / 2, (movie.top + movie.bottom) / 2}, false, true);
}

std::string CWizardText::StoredText(const std::string& text)
{
    std::string stored = text;
    RemoveTrailingBreaks(stored);
    // Finishes what RemoveTrailingBreaks keeps, so a string of nothing but breaks comes out empty.
    while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r'))
        stored.pop_back();
    return stored;
}

// Works without a dialog, from the values passed in. The record comes back with no position set
// and in no frame, so placing it is left to the caller; null means there is no document.
ShapeByFrame* CWizardText::CreateTextShape(const std::string& text, int size, int weight, int italic,
                                           const std::string& face, int charSet, int sizeUnit, int letterSpacing)
{
    CZevDoc* doc = Frame().GetToolDocument();
    // A box of nothing but line breaks still has its (empty) text object,
    // which the effect goes on.
    const std::string stored = StoredText(text);
    if (!doc)
        return nullptr;
    size = std::max(size, kMinimumTextSize);
    CShapeFont* font = FindOrAddFont(*doc, face, weight, italic, charSet, sizeUnit, m_bSmallText);
    platform::LOGFONT description = DescribeForOutlines(*font);
    BuildGlyphs(description, *font, stored, 0);
    auto* definition = new CShapeText(DisplayName(stored), stored, font, size, letterSpacing);
    definition->AssignTopLevel(doc->CurrentMovie());
    doc->AddShapeParent(definition);
    auto* record = new CTextByFrame;
    record->SetShape(definition);
    record->SetBodyColor(doc->m_DefaultTextColor);
    return record;
}

bool CWizardText::RebuildTextShape(CShapeParent* shape, const std::string& text, int size, int weight, int italic,
                                   const std::string& face, int charSet, int sizeUnit, int letterSpacing)
{
    CZevDoc* doc = Frame().GetToolDocument();
    // The cast also gives null for a null shape, so a wrong or absent target returns false before
    // anything changes. No undo step is opened here, unlike in EditText.
    auto* target = dynamic_cast<CShapeText*>(shape);
    const std::string stored = StoredText(text);
    if (!doc || !target)
        return false;
    CShapeFont* font = FindOrAddFont(*doc, face, weight, italic, charSet, sizeUnit, m_bSmallText);
    if (CShapeFont* old = target->GetFont(); old != font)
        target->ReplaceFont(old, font);
    target->SetName(DisplayName(stored));
    target->SetText(stored);
    target->SetFontSize(std::max(size, kMinimumTextSize));
    target->m_LetterSpacing = letterSpacing;
    platform::LOGFONT description = DescribeForOutlines(*font);
    BuildGlyphs(description, *font, stored, 0);
    return true;
}

CShapeFont* CJQueryTextTool::AskText(const std::string& title, std::string& text, bool blankAllowed)
{
    CZevDoc* doc = m_Frame.GetToolDocument();
    if (!doc)
        return nullptr;
    // Asks again until there is some text, the user cancels, or blank is allowed. Just line ends
    // are stripped, so a caption of spaces counts as text. As an allowed blank still returns a
    // font, null means a cancel or no document.
    for (;;) {
        text.clear();
        if (!m_Frame.AskWidgetText(title, text, blankAllowed))
            return nullptr;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        if (!text.empty() || blankAllowed)
            break;
        m_Frame.ShowToolMessage(kBlankRefused);
    }
    // Every widget caption shares one semi-bold record, whatever the keyboard.
    CShapeFont* font = CTextTool::FindOrAddFont(*doc, kWidgetFace, 600, 0, 0, 0, 0);
    platform::LOGFONT description = DescribeForOutlines(*font);
    ::BuildGlyphs(description, *font, text, 0);
    return font;
}

}  // namespace tools
