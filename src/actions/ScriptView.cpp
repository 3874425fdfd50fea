/*
 * Splits script text into coloured blocks and provides the editing view that a dialog hosts. The
 * scanner walks a line once, keeping state bits for an open comment, string or directive, and
 * returns the bits the next line must start with, so a line's colours depend on the lines before
 * it. The view's override fetches the line from the attached text buffer and copies the blocks
 * into the caller's array.
 */
#include "actions/ScriptView.h"

#include <cctype>
#include <cstring>

#include "platform/ui/Window.h"

namespace {

// The word is not null-terminated, so after the prefix compare the entry must also end at the
// given length; otherwise "func" would match an entry "function".
bool InTable(const char* const* table, const char* chars, int length)
{
    for (; *table; ++table)
        if (std::strncmp(*table, chars, static_cast<std::size_t>(length)) == 0 && (*table)[length] == '\0')
            return true;
    return false;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

bool IsAS2Keyword(const char* chars, int length) { return InTable(g_AS2Keywords, chars, length); }
bool IsAS3Keyword(const char* chars, int length) { return InTable(g_AS3Keywords, chars, length); }

// The scanner's words hold only letters and digits, so from there "1.5" arrives as "1" and "5",
// while "1e5" and "0x1F" come whole. A bare "0x" is refused.
bool IsScriptNumber(const char* chars, int length)
{
    if (length > 2 && chars[0] == '0' && chars[1] == 'x') {
        for (int i = 2; i < length; ++i)
            if (!std::isxdigit(static_cast<unsigned char>(chars[i])))
                return false;
        return true;
    }
    if (length < 1 || !std::isdigit(static_cast<unsigned char>(chars[0])))
        return false;
    for (int i = 1; i < length; ++i)
        if (!std::isdigit(static_cast<unsigned char>(chars[i])) && !std::strchr("+-.eE", chars[i]))
            return false;
    return true;
}

unsigned CScriptView::ParseLine(unsigned state, const char* line, int length, std::vector<TextBlock>* blocks) const
{
    if (length <= 0)
        return state & kBlockComment;
    const auto add = [blocks](int pos, int colour) {
        // Positions never go backwards, but equal ones are kept: a keyword at 0 follows the block
        // that opened the line at 0.
        if (blocks && (blocks->empty() || blocks->back().m_nCharPos <= pos))
            blocks->push_back({pos, colour});
    };
    const auto lookUp = [&](int start, int end) {
        const int n = end - start;
        if (m_bAS3Keywords ? IsAS3Keyword(line + start, n) : IsAS2Keyword(line + start, n))
            add(start, kKeyword);
        else if (IsScriptNumber(line + start, n))
            add(start, kNumber);
    };
    // '#' opens a directive only as the first non-blank character. A line continuing a string,
    // directive or line comment has no such place; one that begins in a block comment can still
    // have it after the comment closes.
    bool lineStart = (state & ~kBlockComment) == 0;
    bool newBlock = true, oneBack = false;
    int wordStart = -1;
    for (int i = 0;; ++i) {
        if (newBlock) {
            const int colour = state & (kLineComment | kBlockComment)    ? kComment
                               : state & (kDoubleQuoted | kSingleQuoted) ? kString
                               : state & kDirectiveLine                 ? kDirective
                                                                        : kNormal;
            add(oneBack ? i - 1 : i, colour);
            newBlock = oneBack = false;
        }
        // Tested after the block step, so that a string or comment closed by the last character
        // still gets its following block, and before the character is read.
        if (i == length)
            break;
        const char c = line[i];
        const bool after = i > 0;
        if (state & kLineComment) {
            add(i, kComment);
            break;
        }
        if (state & kDoubleQuoted) {
            if (c == '"' && (i == 0 || line[i - 1] != '\\')) {
                state &= ~kDoubleQuoted;
                newBlock = true;
            }
            continue;
        }
        if (state & kSingleQuoted) {
            if (c == '\'' && (i == 0 || line[i - 1] != '\\')) {
                state &= ~kSingleQuoted;
                newBlock = true;
            }
            continue;
        }
        if (state & kBlockComment) {
            if (after && line[i - 1] == '*' && c == '/') {
                state &= ~kBlockComment;
                newBlock = true;
            }
            continue;
        }
        if (after && line[i - 1] == '/' && c == '/') {
            add(i - 1, kComment);
            state |= kLineComment;
            break;
        }
        if (state & kDirectiveLine) {
            if (after && line[i - 1] == '/' && c == '*') {
                add(i - 1, kComment);
                state |= kBlockComment;
            }
            continue;
        }
        if (c == '"' || c == '\'') {
            add(i, kString);
            state |= c == '"' ? kDoubleQuoted : kSingleQuoted;
            continue;
        }
        if (after && line[i - 1] == '/' && c == '*') {
            add(i - 1, kComment);
            state |= kBlockComment;
            continue;
        }
        if (lineStart) {
            if (c == '#') {
                add(i, kDirective);
                state |= kDirectiveLine;
                continue;
            }
            if (!std::isspace(static_cast<unsigned char>(c)))
                lineStart = false;
        }
        // Words affect colours but not the state, so a call that wants only the state skips them.
        if (!blocks)
            continue;
        if (IsWordChar(c)) {
            if (wordStart < 0)
                wordStart = i;
        } else if (wordStart >= 0) {
            lookUp(wordStart, i);
            // The word ended just before this character, so the next pass opens the normal block
            // one position back. If "var" is a keyword, "var x" gives normal at 0, keyword at 0
            // and normal at 3.
            newBlock = oneBack = true;
            wordStart = -1;
        }
    }
    if (wordStart >= 0)
        lookUp(wordStart, length);
    // A final backslash hands on all the bits, so an unclosed string goes on in the next line;
    // without it only an open block comment does.
    return line[length - 1] == '\\' ? state : state & kBlockComment;
}

unsigned CScriptView::ParseLine(unsigned state, int lineIndex, TEXTBLOCK* blocks, int& actualItems)
{
    if (!m_pTextBuffer || lineIndex < 0 || lineIndex >= m_pTextBuffer->GetLineCount())
        return state & kBlockComment;
    const std::string& line = m_pTextBuffer->GetLine(lineIndex);
    if (!blocks)
        return ParseLine(state, line.data(), static_cast<int>(line.size()), nullptr);
    std::vector<TextBlock> found;
    const unsigned next = ParseLine(state, line.data(), static_cast<int>(line.size()), &found);
    // The kit's array holds a block for every character at most, and more
    // than enough for a line of several thousand.
    for (const TextBlock& b : found) {
        // Blocks beyond the limit are dropped, but the returned state still covers the whole line.
        if (actualItems >= 4096)
            break;
        blocks[actualItems++] = {b.m_nCharPos, b.m_nColorIndex};
    }
    return next;
}

bool CCrystalEditControl::CreateInPlaceOf(ui::CWnd* dialog, int placeholderId)
{
    const platform::HWND placeholder = platform::GetDlgItem(dialog->m_hWnd, placeholderId);
    if (!placeholder)
        return false;
    platform::RECT r;
    platform::GetWindowRect(placeholder, &r);
    r = platform::ScreenToClient(dialog->m_hWnd, r);
    return Create(dialog, r, kControlId, platform::WS_VISIBLE | platform::WS_TABSTOP);
}

platform::LRESULT CCrystalEditControl::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam)
{
    if (message == platform::WM_GETDLGCODE)
        return OnGetDlgCode();
    return CScriptView::WindowProc(message, wParam, lParam);
}

// Tab, Enter and Escape are the editor's, not the dialog's.
platform::UINT CCrystalEditControl::OnGetDlgCode() { return platform::DLGC_WANTALLKEYS; }

void CCrystalEditControl::OnDestroy()
{
    // The buffer is a separate object that can outlive this window, so the view leaves it before
    // the base class handles the destruction.
    DetachFromBuffer();
    CScriptView::OnDestroy();
}

// Works without a window too, when only the focus step is skipped. InsertText reports where the
// new text ends; if it refuses, the caret and selection are not touched.
void InsertTextAtCaret(ui::CCrystalEditView& view, const std::string& text, ui::CCrystalTextBuffer& buffer)
{
    if (view.m_hWnd)
        view.SetFocus();
    const ui::CTextPoint at = view.GetCursorPos();
    ui::CTextPoint end = at;
    if (!buffer.InsertText(&view, at.y, at.x, text, end.y, end.x))
        return;
    view.SetAnchor(end);
    view.SetSelection(end, end);
    view.EnsureVisible(end);
}
