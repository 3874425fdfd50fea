// The text tools: the font choice they share and the glyphs they build, the
// static text placed by a click or at the middle of the stage, and the
// caption question of the jQuery Mobile widgets.
#pragma once

#include <cstdint>
#include <string>

#include "editing/tools/DrawTool.h"
#include "platform/fonts/Fonts.h"

class CShapeFont;
class CShapeParent;
class CShapeText;
class ShapeByFrame;
class CTextField;
class CVKeyFrame;
class CZevDoc;

namespace tools {

// The text command of the tool palettes: a text at the stage's middle.
inline constexpr int kCommandInsertText = 952;

class CTextTool : public CDrawTool {
public:
    CTextTool(int id, CToolRegistry& registry);
    // The font the tool's next text takes.
    void GetToolFont(std::string& face, int& weight, int& italic, int& size, int& sizeUnit, int& letterSpacing,
                     int& charSet) const;
    // Every character of `text` gets its outline in `font` once.
    virtual int BuildGlyphs(platform::LOGFONT& description, CShapeFont& font, const std::string& text, int library);

    // The document's font of this choice, added when it has none.
    static CShapeFont* FindOrAddFont(CZevDoc& doc, const std::string& face, int weight, int italic, int charSet,
                                     int sizeUnit, int smallText);
    // Trailing CR CR LF and CR LF go; line breaks inside stay.
    static void RemoveTrailingBreaks(std::string& text);
    // The shape's name: one line, no leading blanks, at most 12 characters.
    static std::string DisplayName(const std::string& text);

protected:
    // Face, size, script and size unit from the user's remembered font.
    void TakeRememberedFont();
    // Runs a text dialog on `text` and this tool's font choice; after OK
    // both hold the user's. False when cancelled.
    bool AskFont(int templateId, std::string& text, int dynamicMode);
    // Makes the static text at the view point from the typed text; false
    // when nothing was made (cancel, empty text). `centre` puts the text's
    // box on the stage's middle.
    bool InsertTextAt(IntPoint point, bool snap, bool centre);

    // The font choice; a new text gives its face, size, script and size
    // unit back to the user's remembered font.
    int m_bSmallText = 0;
    int m_bItalic = 0;
    uint8_t m_nCharSet = 0;
    int m_nSizeUnit = 0;
    int m_nWeight = 400;
    int m_nSize = 24;
    int m_nLetterSpacing = 0;
    std::string m_strText;
    std::string m_strFontName;
    std::string m_strExtra;
    // After OK: the user chose another face than the dialog opened on.
    bool m_FaceChanged = true;
};

// A click places a static text typed into the text question.
class AddTextTool : public CTextTool {
public:
    using CTextTool::CTextTool;
    int GetCursorId() const override { return 32513; }
    void OnLButtonDown(unsigned flags, IntPoint point) override;
    void OnLButtonUp(unsigned flags, IntPoint point) override;
    void OnMouseMove(unsigned, IntPoint) override {}
};

// The palette's text command: the text goes to the middle of the stage.
class AddTextToolNoClick : public CTextTool {
public:
    explicit AddTextToolNoClick(CToolRegistry& registry) : CTextTool(0, registry) {}
    void InsertText();
};

// Edits a static text in place: the prompt shows its text, the font stays
// the text's own. Lives for one command.
class CEditText : public CTextTool {
public:
    CEditText(CShapeText& target, CToolRegistry& registry);
    // False when cancelled or refused (an empty text).
    // The step goes on `frame`, once the dialog is answered.
    bool EditText(CVKeyFrame& frame);
    void OnLButtonDown(unsigned, IntPoint) override {}
    void OnLButtonUp(unsigned, IntPoint) override {}
    void OnMouseMove(unsigned, IntPoint) override {}

private:
    CShapeText& m_Target;
};

// The text of a dynamic text field, and the outlines the field embeds.
// Lives for one command.
class CDynamicText : public CTextTool {
public:
    CDynamicText(CTextField& target, CToolRegistry& registry);
    // The prompt shows the field's text; after a cancel the tool keeps the
    // field's own. False when cancelled.
    bool AskText();
    // The field's embedded font (DefineFont2) holds the outlines of its
    // embed characters; a field that embeds nothing keeps no font.
    void EmbedGlyphs(CTextField& field);
    const std::string& Text() const { return m_strText; }
    // The font and text chosen go to every selected field of the frame;
    // answers whether a field that embeds characters changed its font.
    bool ApplyToSelectedFields(CVKeyFrame& frame);
    void OnLButtonDown(unsigned, IntPoint) override {}
    void OnLButtonUp(unsigned, IntPoint) override {}
    void OnMouseMove(unsigned, IntPoint) override {}

private:
    CTextField& m_Target;
};

// The text effects wizard's text: made once when the wizard opens, then
// made again from the wizard's choices before every preview. Lives for one
// creation or rebuild.
class CWizardText : public CTextTool {
public:
    explicit CWizardText(CToolRegistry& registry) : CTextTool(0, registry) {}
    ~CWizardText() override = default;
    // A new static text whose definition the document now holds, in no
    // frame yet (empty for a text of nothing but line breaks); null
    // without a document.
    ShapeByFrame* CreateTextShape(const std::string& text, int size, int weight, int italic, const std::string& face,
                                  int charSet, int sizeUnit, int letterSpacing);
    // The text, font, size and spacing of the wizard's text made again;
    // false (nothing changed) for a shape that is not a static text.
    bool RebuildTextShape(CShapeParent* shape, const std::string& text, int size, int weight, int italic,
                          const std::string& face, int charSet, int sizeUnit, int letterSpacing);
    void OnLButtonDown(unsigned, IntPoint) override {}
    void OnLButtonUp(unsigned, IntPoint) override {}
    void OnMouseMove(unsigned, IntPoint) override {}

private:
    // The typed text as a static text holds it; empty when nothing is left.
    static std::string StoredText(const std::string& text);
};

// The caption of a widget; the widgets' font is Arial.
class CJQueryTextTool {
public:
    explicit CJQueryTextTool(CToolFrame& frame) : m_Frame(frame) {}
    // Null when cancelled; a blank caption is asked again unless allowed.
    CShapeFont* AskText(const std::string& title, std::string& text, bool blankAllowed);

private:
    CToolFrame& m_Frame;
};

}  // namespace tools
