// Fills a font record with the character outlines a text needs, fetched
// once per character from the installed face.
#pragma once

#include <string>

#include "platform/fonts/Fonts.h"

class CMainFrameState;
class CShapeFont;

// The face of the system's messages: name labels and fallback outlines.
inline constexpr const char* kMessageFontFace = "MS Shell Dlg";
// The character set of the keyboard's code page.
int GetKeyboardCharSet();

// Every character of `text` (code page bytes; LF and CR skipped) gets an
// outline in `font` unless it has one: a definition named after the
// character joins the current movie's outline definitions (the font's own
// list when `library` is set), the outline its vertices. The blank takes
// only its advance. `description` gets the reference height; its face and
// character set serve the blank alone. Answers 1.
int BuildGlyphs(platform::LOGFONT& description, CShapeFont& font, const std::string& text, int library);

// The text tool that name labels build their outlines with: no command of
// its own, bound to the main window.
class CNameText {
public:
    CNameText(int toolId, CMainFrameState& owner) : m_ToolId(toolId), m_Owner(owner) {}
    int BuildGlyphs(platform::LOGFONT& description, CShapeFont& font, const std::string& text) const
    {
        return ::BuildGlyphs(description, font, text, 0);
    }
    int GetToolId() const { return m_ToolId; }
    CMainFrameState& GetOwner() const { return m_Owner; }

private:
    int m_ToolId;
    CMainFrameState& m_Owner;
};

// The logical font of a font record for outlines: weight, italic,
// character set, proof quality and the face cut to 31 characters.
platform::LOGFONT DescribeForOutlines(const CShapeFont& font);
