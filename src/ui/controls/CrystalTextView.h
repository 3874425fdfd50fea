// The editor kit's views over a CCrystalTextBuffer. CCrystalTextView draws
// the lines in coloured blocks that a derived view's ParseLine gives, with a
// caret, a selection by mouse and keys, scrolling and copying;
// CCrystalEditView adds typing, deleting, tabs, the clipboard, undo and
// redo, and find and replace. The state ParseLine carries from line to line
// is kept for the lines above the last one drawn, so a long text is parsed
// once and an edit parses again only from its own line.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ui/Wnd.h"
#include "ui/controls/CrystalTextBuffer.h"

namespace ui {

// The command ids the kit's views answer (the dialogs post them).
enum : UINT {
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_FIND = 57636,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_REPEAT = 57640,
    ID_EDIT_REPLACE = 57641,
    ID_EDIT_SELECT_ALL = 57642,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
};

class CCrystalTextView : public CWnd {
public:
    // A colour block of a line: from this character on, this palette index.
    struct TEXTBLOCK {
        int m_nCharPos;
        int m_nColorIndex;
    };
    // Palette indices.
    enum : int {
        COLORINDEX_WHITESPACE = 0,
        COLORINDEX_BKGND = 1,
        COLORINDEX_NORMALTEXT = 2,
        COLORINDEX_SELMARGIN = 3,
        COLORINDEX_SELBKGND = 4,
        COLORINDEX_SELTEXT = 5,
        COLORINDEX_KEYWORD = 6,
        COLORINDEX_COMMENT = 7,
        COLORINDEX_NUMBER = 8,
        COLORINDEX_OPERATOR = 9,
        COLORINDEX_STRING = 10,
        COLORINDEX_PREPROCESSOR = 11,
    };
    static constexpr const char* kClassName = "PellwickTextView";

    CCrystalTextView();
    ~CCrystalTextView() override;

    bool Create(CWnd* parent, const RECT& rect, int id, std::uint32_t style);
    void AttachToBuffer(CCrystalTextBuffer* buffer);
    void DetachFromBuffer();
    CCrystalTextBuffer* GetTextBuffer() const { return m_pTextBuffer; }

    // The buffer tells of an edit: lines from `firstLine` on changed, and
    // `lineDelta` lines were added (or removed when negative).
    virtual void OnTextChanged(CCrystalTextView* source, int firstLine, int lineDelta);

    // The state for the next line; appends the line's blocks when `blocks`
    // is not null (count in and out).
    virtual unsigned ParseLine(unsigned state, int lineIndex, TEXTBLOCK* blocks, int& actualItems);
    virtual platform::COLORREF GetColor(int colorIndex) const;

    CTextPoint GetCursorPos() const { return m_ptCursorPos; }
    void SetCursorPos(const CTextPoint& point);
    void SetAnchor(const CTextPoint& point) { m_ptAnchor = point; }
    // Selection from start to end; the caret stays where it is.
    void SetSelection(const CTextPoint& start, const CTextPoint& end);
    void GetSelection(CTextPoint& start, CTextPoint& end) const;
    bool IsSelection() const { return m_ptAnchor != m_ptCursorPos; }
    std::string GetSelectedText() const;
    void EnsureVisible(const CTextPoint& point);
    void SelectAll();
    int GetTopLine() const { return m_nTopLine; }
    int GetScreenLines() const;
    int GetLineHeight() const;
    void ScrollToLine(int topLine);
    void SetTabSize(int tabSize) { m_nTabSize = std::max(1, tabSize); }
    int GetTabSize() const { return m_nTabSize; }

    // Search: from the caret on (or back), the whole text wrapping round.
    static constexpr unsigned FIND_MATCH_CASE = 1, FIND_WHOLE_WORD = 2, FIND_DIRECTION_UP = 4;
    bool FindText(const std::string& what, const CTextPoint& start, unsigned flags, bool wrap, CTextPoint* found) const;
    // Finds and selects the next match; false (and nothing moved) when there is none.
    bool FindAndSelect(const std::string& what, unsigned flags);
    bool CanFindNext() const { return !m_strLastFindWhat.empty(); }
    std::string m_strLastFindWhat;
    unsigned m_dwLastSearchFlags = 0;

    // Client pixels of a place in the text (its caret's top) and back.
    POINT TextToClient(const CTextPoint& point) const;
    CTextPoint ClientToText(POINT point) const;
    bool IsCommandEnabled(UINT id) const { return IsEditCommandEnabled(id); }

    // The lines' parse state cache, for tests and benchmarks.
    int ParsedLineCount() const { return static_cast<int>(m_ParseCookies.size()); }

    bool OnPaint(CDC* dc) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnTimer(std::uintptr_t id) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnLButtonUp(UINT flags, POINT point) override;
    bool OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;

protected:
    virtual bool OnKeyDown(unsigned key);
    virtual bool OnChar(unsigned ch);
    virtual bool OnEditCommand(UINT id);
    virtual bool IsEditCommandEnabled(UINT id) const;

    // Moving the caret; `select` keeps the anchor.
    void MoveTo(const CTextPoint& point, bool select);
    int CharX(int line, int charIndex) const;
    int LineWidth(int line) const;
    unsigned LineState(int line);  // the state the line starts in
    void InvalidateLines(int firstLine, int lastLine);
    void UpdateScrollBar();
    void RestartBlink();
    void Copy();
    CTextPoint WordStart(const CTextPoint& p) const;
    CTextPoint WordEnd(const CTextPoint& p) const;
    CTextPoint PrevPos(const CTextPoint& p) const;
    CTextPoint NextPos(const CTextPoint& p) const;
    RECT TextRect() const;
    void ExpandLine(int line, std::string& out, std::vector<int>* map) const;

    CCrystalTextBuffer* m_pTextBuffer = nullptr;
    CTextPoint m_ptCursorPos;
    CTextPoint m_ptAnchor;
    int m_nIdealX = -1;  // the column kept while moving up and down
    int m_nTopLine = 0;
    int m_nScrollX = 0;  // pixels
    int m_nTabSize = 4;
    bool m_bSelecting = false;
    bool m_bCaretHidden = false;
    std::vector<unsigned> m_ParseCookies;  // state at the start of each parsed line
    CWnd m_VScroll;
    HFONT m_hFont = nullptr;
};

class CCrystalEditView : public CCrystalTextView {
public:
    // Replaces the selection (or inserts at the caret) as one undo step.
    void ReplaceSelection(const std::string& text, int action = CCrystalTextBuffer::kOther);
    bool CanPaste() const;
    void Paste();
    void Cut();
    void Undo();
    void Redo();
    // The find and replace dialogs (modal).
    void OnEditFind();
    void OnEditRepeat();
    void OnEditReplace();
    // Replaces every match in the text as one undo step; the count.
    int ReplaceAll(const std::string& what, const std::string& with, unsigned flags);
    bool m_bAutoIndent = true;

protected:
    bool OnKeyDown(unsigned key) override;
    bool OnChar(unsigned ch) override;
    bool OnEditCommand(UINT id) override;
    bool IsEditCommandEnabled(UINT id) const override;
    void Indent(bool out);
};

}  // namespace ui
