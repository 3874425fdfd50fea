// The colouring of script text: each line split into blocks of comments,
// strings, directive lines, keywords and numbers, with a state carried to
// the next line (an open block comment, a line continued by a backslash).
#pragma once

#include <string>
#include <vector>

#include "ui/controls/CrystalTextView.h"

extern const char* const g_AS2Keywords[];
extern const char* const g_AS3Keywords[];

bool IsAS2Keyword(const char* chars, int length);
bool IsAS3Keyword(const char* chars, int length);
// A lower-case "0x" hexadecimal number, or digits with "+", "-", ".", "e"
// or "E" after the first.
bool IsScriptNumber(const char* chars, int length);

class CScriptView : public ui::CCrystalEditView {
public:
    // Colour indices of the blocks.
    enum Colour { kNormal = 2, kKeyword = 6, kComment = 7, kNumber = 8, kString = 10, kDirective = 11 };
    // Line states.
    enum State : unsigned {
        kLineComment = 0x01, kDirectiveLine = 0x02, kBlockComment = 0x04, kDoubleQuoted = 0x08, kSingleQuoted = 0x10,
    };
    struct TextBlock {
        int m_nCharPos;
        int m_nColorIndex;
    };

    // Appends the blocks of `line` to `blocks` (none looked at when null)
    // and answers the state the next line starts in.
    unsigned ParseLine(unsigned state, const char* line, int length, std::vector<TextBlock>* blocks) const;
    // The kit's form: the buffer's line `lineIndex`, blocks into its array.
    unsigned ParseLine(unsigned state, int lineIndex, TEXTBLOCK* blocks, int& actualItems) override;

    // The ActionScript 3 table in place of the ActionScript 1/2 one.
    int m_bAS3Keywords = 0;
};

// The script view as a dialog's control, made over a placeholder of the
// dialog's template; a member of its dialog, never deleted through its window.
class CCrystalEditControl : public CScriptView {
public:
    static constexpr int kControlId = 9000;
    // Over the placeholder's rectangle, as control 9000; the placeholder stays.
    bool CreateInPlaceOf(ui::CWnd* dialog, int placeholderId);

protected:
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    platform::UINT OnGetDlgCode();
    void OnDestroy() override;
};

// Puts `text` at the view's caret through the buffer; the caret goes behind
// it, with nothing selected, and is scrolled into view.
void InsertTextAtCaret(ui::CCrystalEditView& view, const std::string& text, ui::CCrystalTextBuffer& buffer);
