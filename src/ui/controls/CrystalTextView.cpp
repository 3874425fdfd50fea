/*
 * Shows a text buffer in a window with caret, selection, scrolling, search and coloured text, and
 * lets the user edit it. CCrystalTextView turns keys and mouse input into moves of the caret and
 * the anchor, whose span is the selection, and CCrystalEditView adds the changes to the text.
 * Edits go to the buffer, which calls OnTextChanged on its attached views; that drops stale parse
 * states, keeps the caret inside the text and repaints. Places are byte offsets within lines and
 * become pixels through ExpandLine, which widens tabs. A subclass adds colours by overriding
 * ParseLine.
 */
#include "ui/controls/CrystalTextView.h"

#include <algorithm>
#include <cctype>

#include "platform/Clipboard.h"
#include "platform/Messages.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Window.h"
#include "ui/controls/CrystalFindDlgs.h"

namespace ui {

using namespace platform;

namespace {

constexpr std::uintptr_t kCaretTimer = 0xCA7F;
constexpr int kScrollBarId = 1;
// The blank pixels left of the text. Conversions to client pixels add them and ClientToText takes
// them off, so the two must agree.
constexpr int kMargin = 3;
// ParseLine is not told the size of the block array, so an override must keep to this many blocks
// for a line.
constexpr int kMaxBlocks = 4096;

// Bytes from 0x80 up count as letters, so word moves do not stop inside words with accented or
// multi-byte characters. The casts are needed because isalnum is undefined for a negative char.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80; }

// GetKeyState sets the top bit while the key is down, which makes the result negative.
bool KeyDownNow(int key) { return GetKeyState(key) < 0; }

}  // namespace

CCrystalTextView::CCrystalTextView() = default;

CCrystalTextView::~CCrystalTextView()
{
    // The view does not own the buffer, so the buffer must still exist here unless the view was
    // detached first.
    if (m_pTextBuffer)
        m_pTextBuffer->RemoveView(this);
}

bool CCrystalTextView::Create(CWnd* parent, const RECT& rect, int id, std::uint32_t style)
{
    // The window class is shared by the views, so only the first one created registers it.
    if (!IsWindowClassRegistered(kClassName))
        RegisterWindowClass(kClassName, platform::DefWindowProc);
    // A double click selects a word.
    platform::SetClassDoubleClicks(kClassName, true);
    if (!CreateEx(WS_EX_CLIENTEDGE, kClassName, "", style | WS_CHILD, rect, parent, id))
        return false;
    // The size is a placeholder; the OnSize call below puts the bar in its place.
    RECT none{0, 0, 10, 10};
    m_VScroll.CreateEx(0, SCROLLBAR_CLASS, "", WS_CHILD | WS_VISIBLE | SBS_VERT, none, this, kScrollBarId);
    RECT client;
    GetClientRect(&client);
    // A size message sent while the window was being created found no scroll bar yet, so the
    // layout is done by hand once the bar exists.
    OnSize(0, client.Width(), client.Height());
    return true;
}

void CCrystalTextView::AttachToBuffer(CCrystalTextBuffer* buffer)
{
    // The old buffer has to drop this view first, or it would go on reporting its changes here. A
    // null buffer is allowed and leaves the view detached.
    DetachFromBuffer();
    m_pTextBuffer = buffer;
    if (buffer)
        buffer->AddView(this);
    // The caret, the scroll position and the parse states belong to the old text and mean nothing
    // in the new one.
    m_ptCursorPos = m_ptAnchor = {};
    m_nTopLine = 0;
    m_nScrollX = 0;
    m_ParseCookies.clear();
    UpdateScrollBar();
    if (m_hWnd)
        Invalidate();
}

void CCrystalTextView::DetachFromBuffer()
{
    if (m_pTextBuffer)
        m_pTextBuffer->RemoveView(this);
    m_pTextBuffer = nullptr;
    m_ParseCookies.clear();
}

void CCrystalTextView::OnTextChanged(CCrystalTextView*, int firstLine, int lineDelta)
{
    if (static_cast<int>(m_ParseCookies.size()) > firstLine + 1)
        m_ParseCookies.resize(static_cast<std::size_t>(firstLine + 1));
    const int lines = m_pTextBuffer->GetLineCount();
    auto clamp = [&](CTextPoint& p) {
        // The line is clamped first, because the limit for x is the length of that line.
        p.y = std::clamp(p.y, 0, lines - 1);
        p.x = std::clamp(p.x, 0, m_pTextBuffer->GetLineLength(p.y));
    };
    clamp(m_ptCursorPos);
    clamp(m_ptAnchor);
    // A view without a window still has its caret corrected above; only the repainting is skipped.
    if (!m_hWnd)
        return;
    // A change of one line repaints that line; one that moves lines repaints
    // everything below.
    if (lineDelta == 0)
        InvalidateLines(firstLine, firstLine);
    else
        InvalidateLines(firstLine, std::max(firstLine + GetScreenLines(), m_nTopLine + GetScreenLines()));
    UpdateScrollBar();
}

// The plain view has no colours: it leaves the block count at zero and the state at 0. An override
// must accept a null block pointer, because LineState passes one when it only needs the state for
// the next line.
unsigned CCrystalTextView::ParseLine(unsigned, int, TEXTBLOCK*, int&) { return 0; }

COLORREF CCrystalTextView::GetColor(int colorIndex) const
{
    switch (colorIndex) {
    case COLORINDEX_WHITESPACE:
    case COLORINDEX_BKGND: return GetSysColor(COLOR_WINDOW);
    case COLORINDEX_NORMALTEXT: return GetSysColor(COLOR_WINDOWTEXT);
    case COLORINDEX_SELMARGIN: return GetSysColor(COLOR_SCROLLBAR);
    case COLORINDEX_SELBKGND: return RGB(0, 0, 0);
    case COLORINDEX_SELTEXT: return RGB(255, 255, 255);
    case COLORINDEX_KEYWORD: return RGB(0, 0, 255);
    case COLORINDEX_COMMENT: return RGB(128, 128, 128);
    case COLORINDEX_NUMBER: return RGB(128, 0, 0);
    case COLORINDEX_OPERATOR: return RGB(0, 0, 0);
    case COLORINDEX_STRING: return RGB(255, 0, 0);
    case COLORINDEX_PREPROCESSOR: return RGB(0, 128, 192);
    // An index without a case of its own is drawn in the same red as strings.
    default: return RGB(255, 0, 0);
    }
}

unsigned CCrystalTextView::LineState(int line)
{
    if (m_ParseCookies.empty())
        m_ParseCookies.push_back(0);
    while (static_cast<int>(m_ParseCookies.size()) <= line) {
        const int prev = static_cast<int>(m_ParseCookies.size()) - 1;
        int count = 0;
        m_ParseCookies.push_back(ParseLine(m_ParseCookies.back(), prev, nullptr, count));
    }
    return m_ParseCookies[static_cast<std::size_t>(line)];
}

int CCrystalTextView::GetLineHeight() const
{
    TEXTMETRIC tm;
    GetTextMetrics(m_hFont ? m_hFont : GetDefaultGuiFont(), &tm);
    // At least 1, because the height is used as a divisor for rows and screen lines.
    return std::max(1, tm.tmHeight);
}

RECT CCrystalTextView::TextRect() const
{
    RECT client;
    GetClientRect(&client);
    // The scroll bar covers the right edge of the client area, so its width is taken off; a window
    // narrower than the bar gives an empty rectangle, not a reversed one.
    client.right = std::max(client.left, client.right - GetSystemMetrics(SM_CXVSCROLL));
    return client;
}

// Only whole lines count: a height of 100 with lines of 16 gives 6. The minimum of 1 covers a
// window lower than one line.
int CCrystalTextView::GetScreenLines() const { return std::max(1, TextRect().Height() / GetLineHeight()); }

void CCrystalTextView::ExpandLine(int line, std::string& out, std::vector<int>* map) const
{
    out.clear();
    const std::string& text = m_pTextBuffer->GetLine(line);
    // The map gives the column of each character and has one more entry for the line end, so a
    // caret behind the last character can be looked up too.
    if (map)
        map->assign(text.size() + 1, 0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (map)
            (*map)[i] = static_cast<int>(out.size());
        // A tab fills up to the next multiple of the tab size, which must not be zero. With a size
        // of 4, "a\tb" becomes "a", three blanks and "b", and the map is 0, 1, 4, 5.
        if (text[i] == '\t')
            out.append(static_cast<std::size_t>(m_nTabSize - static_cast<int>(out.size()) % m_nTabSize), ' ');
        else
            out += text[i];
    }
    if (map)
        map->back() = static_cast<int>(out.size());
}

int CCrystalTextView::CharX(int line, int charIndex) const
{
    std::string expanded;
    std::vector<int> map;
    ExpandLine(line, expanded, &map);
    // An index outside the line is clamped, so one past the end gives the width of the whole line.
    const int column = map[static_cast<std::size_t>(std::clamp(charIndex, 0, static_cast<int>(map.size()) - 1))];
    // The text is measured from the start of the line in one piece, as OnPaint does, so the caret
    // and the drawn text line up. The margin and the scroll offset are not included.
    return GetTextExtent(m_hFont ? m_hFont : GetDefaultGuiFont(), std::string_view(expanded).substr(0, static_cast<std::size_t>(column))).cx;
}

int CCrystalTextView::LineWidth(int line) const { return CharX(line, m_pTextBuffer->GetLineLength(line)); }

POINT CCrystalTextView::TextToClient(const CTextPoint& p) const
{
    // The point may lie outside the window when the place is scrolled out of view.
    return POINT{kMargin + CharX(p.y, p.x) - m_nScrollX, (p.y - m_nTopLine) * GetLineHeight()};
}

CTextPoint CCrystalTextView::ClientToText(POINT point) const
{
    if (!m_pTextBuffer || !m_pTextBuffer->IsLoaded())
        return {};
    const int lines = m_pTextBuffer->GetLineCount();
    // A point above the window counts as the line just above the top one, so dragging the
    // selection upwards can scroll the text.
    int line = m_nTopLine + (point.y >= 0 ? point.y / GetLineHeight() : -1);
    line = std::clamp(line, 0, lines - 1);
    const int x = point.x - kMargin + m_nScrollX;
    std::string expanded;
    std::vector<int> map;
    ExpandLine(line, expanded, &map);
    const HFONT font = m_hFont ? m_hFont : GetDefaultGuiFont();
    // The nearest edge between characters wins, and a tie keeps the left one. With edges at 0, 8
    // and 16 and x = 11 the distances are 11, 3 and 5, so the place is index 1.
    int best = 0, bestDistance = std::abs(x);
    for (int i = 1; i < static_cast<int>(map.size()); ++i) {
        const int cx = GetTextExtent(font, std::string_view(expanded).substr(0, static_cast<std::size_t>(map[static_cast<std::size_t>(i)]))).cx;
        const int d = std::abs(cx - x);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
        // The edges only move right from here on, so none after this one can be nearer.
        if (cx > x)
            break;
    }
    return {best, line};
}

void CCrystalTextView::InvalidateLines(int firstLine, int lastLine)
{
    if (!m_hWnd)
        return;
    RECT client;
    GetClientRect(&client);
    const int h = GetLineHeight();
    // Both lines are included. The rectangle is cut to the window, and lines that are scrolled out
    // leave it with no height, so nothing is repainted.
    RECT r{client.left, std::max(0, (firstLine - m_nTopLine) * h), TextRect().right,
           std::min(static_cast<int>(client.bottom), (lastLine - m_nTopLine + 1) * h)};
    if (r.bottom > r.top)
        InvalidateRect(&r, false);
}

bool CCrystalTextView::OnPaint(CDC* dc)
{
    if (!dc)
        return false;
    const RECT text = TextRect();
    // The background is filled even without a loaded text; the glyphs are then drawn transparently
    // over it and over the selection.
    dc->FillRect(text, GetColor(COLORINDEX_BKGND));
    if (!m_pTextBuffer || !m_pTextBuffer->IsLoaded())
        return true;
    const HFONT font = m_hFont ? m_hFont : GetDefaultGuiFont();
    dc->SelectFont(font);
    dc->SetBkMode(TRANSPARENT);
    dc->IntersectClipRect(RECT{text.left, text.top, text.right, text.bottom});
    const int h = GetLineHeight();
    // Only the lines the clip rectangle reaches (it is in surface coordinates).
    const RECT clip = dc->GetClip();
    const POINT origin = dc->GetOrigin();
    // The origin is taken off to get client rows: with an origin of 100, a line height of 16 and a
    // clip from 140 to 180, rows 2 to 5 are drawn. Rounding the last row up may add one beyond the
    // clip but does not leave out a partly covered one.
    const int firstShown = std::max(0, (static_cast<int>(clip.top) - origin.y) / h);
    const int lastShown = (static_cast<int>(clip.bottom) - origin.y + h - 1) / h;
    CTextPoint selStart, selEnd;
    GetSelection(selStart, selEnd);
    std::vector<TEXTBLOCK> blocks(kMaxBlocks);
    std::string expanded;
    std::vector<int> map;
    for (int row = firstShown; row <= lastShown; ++row) {
        const int line = m_nTopLine + row;
        if (line >= m_pTextBuffer->GetLineCount())
            break;
        const int y = row * h;
        int count = 0;
        const unsigned state = LineState(line);
        const unsigned next = ParseLine(state, line, blocks.data(), count);
        // The state after this line is at hand, so it is kept for the next line, which LineState
        // would otherwise have to parse this one again for. The size check keeps the entries in
        // line order.
        if (static_cast<int>(m_ParseCookies.size()) == line + 1)
            m_ParseCookies.push_back(next);
        ExpandLine(line, expanded, &map);
        const int length = m_pTextBuffer->GetLineLength(line);
        // Selected part of this line (the line end counts as one blank).
        int selFrom = -1, selTo = -1;
        if (selStart != selEnd && line >= selStart.y && line <= selEnd.y) {
            selFrom = line == selStart.y ? selStart.x : 0;
            selTo = line == selEnd.y ? selEnd.x : length + 1;
        }
        auto x = [&](int charIndex) {
            const int column = map[static_cast<std::size_t>(std::min(charIndex, length))];
            int px = GetTextExtent(font, std::string_view(expanded).substr(0, static_cast<std::size_t>(column))).cx;
            return kMargin + px - m_nScrollX;
        };
        if (selFrom >= 0) {
            // Past the line end there is no character to measure, so the width of a blank stands
            // for it.
            const int right = selTo > length ? x(length) + GetTextExtent(font, " ").cx : x(selTo);
            dc->FillRect(RECT{x(selFrom), y, right, y + h}, GetColor(COLORINDEX_SELBKGND));
        }
        // Runs between block starts and selection edges, each in its colour.
        std::vector<int> cuts{0, length};
        // Positions from the parser are clamped to the line, since the cuts are used as indexes
        // into the map.
        for (int b = 0; b < count; ++b)
            cuts.push_back(std::clamp(blocks[static_cast<std::size_t>(b)].m_nCharPos, 0, length));
        if (selFrom >= 0) {
            cuts.push_back(std::min(selFrom, length));
            cuts.push_back(std::min(selTo, length));
        }
        // Sorting and dropping duplicates leaves runs with a single colour each. In a line of 10
        // characters with blocks at 0 and 4 and a selection from 2 to 6, the cuts are 0, 2, 4, 6
        // and 10.
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        int block = -1;
        for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
            const int from = cuts[c], to = cuts[c + 1];
            // The last block that starts at or before the run gives its colour, so ParseLine must
            // deliver its blocks in ascending order. Text before the first block has the normal
            // colour.
            while (block + 1 < count && blocks[static_cast<std::size_t>(block + 1)].m_nCharPos <= from)
                ++block;
            int colour = block >= 0 ? blocks[static_cast<std::size_t>(block)].m_nColorIndex : COLORINDEX_NORMALTEXT;
            if (selFrom >= 0 && from >= selFrom && from < selTo)
                colour = COLORINDEX_SELTEXT;
            const int columnFrom = map[static_cast<std::size_t>(from)], columnTo = map[static_cast<std::size_t>(to)];
            dc->SetTextColor(GetColor(colour));
            // Each run is placed by measuring from the line start, not by adding up the widths of
            // the runs before it.
            dc->TextOut(x(from), y, std::string_view(expanded).substr(static_cast<std::size_t>(columnFrom),
                                                                      static_cast<std::size_t>(columnTo - columnFrom)));
        }
        // The caret is drawn as a bar two pixels wide, as part of the text, so moving it means
        // repainting the lines it leaves and enters.
        if (line == m_ptCursorPos.y && GetFocus() == m_hWnd && !m_bCaretHidden) {
            const int cx = x(m_ptCursorPos.x);
            dc->FillRect(RECT{cx, y, cx + 2, y + h}, GetColor(COLORINDEX_NORMALTEXT));
        }
    }
    return true;
}

void CCrystalTextView::OnSize(UINT, int cx, int cy)
{
    if (m_VScroll.m_hWnd) {
        const int w = GetSystemMetrics(SM_CXVSCROLL);
        m_VScroll.MoveWindow(RECT{std::max(0, cx - w), 0, cx, cy});
    }
    UpdateScrollBar();
}

void CCrystalTextView::UpdateScrollBar()
{
    if (!m_VScroll.m_hWnd || !m_pTextBuffer || !m_pTextBuffer->IsLoaded())
        return;
    const int lines = m_pTextBuffer->GetLineCount();
    // Deleting lines can leave the top line beyond the end of the text, so it is brought back
    // before the bar is set.
    m_nTopLine = std::clamp(m_nTopLine, 0, std::max(0, lines - 1));
    SCROLLINFO info;
    info.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    // The maximum is the index of the last line. With 100 lines and a page of 20 the bar reaches
    // 99 - 20 + 1 = 80, the same limit that ScrollToLine sets.
    info.nMax = lines - 1;
    info.nPage = static_cast<unsigned>(GetScreenLines());
    info.nPos = m_nTopLine;
    SetScrollInfo(m_VScroll.m_hWnd, info);
}

void CCrystalTextView::ScrollToLine(int topLine)
{
    if (!m_pTextBuffer || !m_pTextBuffer->IsLoaded())
        return;
    topLine = std::clamp(topLine, 0, std::max(0, m_pTextBuffer->GetLineCount() - GetScreenLines()));
    if (topLine == m_nTopLine)
        return;
    m_nTopLine = topLine;
    UpdateScrollBar();
    Invalidate(false);
}

void CCrystalTextView::EnsureVisible(const CTextPoint& point)
{
    if (!m_hWnd)
        return;
    const int screen = GetScreenLines();
    // The text moves only as far as needed to bring the line in at the top or the bottom edge.
    if (point.y < m_nTopLine)
        ScrollToLine(point.y);
    else if (point.y >= m_nTopLine + screen)
        ScrollToLine(point.y - screen + 1);
    const int width = TextRect().Width() - 2 * kMargin;
    const int cx = CharX(point.y, point.x);
    int scroll = m_nScrollX;
    // Sideways the view jumps, leaving room around the caret so that it does not scroll on each
    // character. With a width of 400 and no offset, a caret at 500 sets the offset to 200 and then
    // stands at 300.
    if (cx < scroll)
        scroll = std::max(0, cx - width / 4);
    else if (cx > scroll + width - 4)
        scroll = cx - width * 3 / 4;
    if (scroll != m_nScrollX) {
        m_nScrollX = scroll;
        Invalidate(false);
    }
}

void CCrystalTextView::SetCursorPos(const CTextPoint& point)
{
    if (!m_pTextBuffer || !m_pTextBuffer->IsLoaded())
        return;
    CTextPoint p = point;
    p.y = std::clamp(p.y, 0, m_pTextBuffer->GetLineCount() - 1);
    p.x = std::clamp(p.x, 0, m_pTextBuffer->GetLineLength(p.y));
    // Both the line left and the line entered are repainted, since the caret is drawn with them.
    // The anchor stays and nothing scrolls; MoveTo takes care of those.
    const int oldLine = m_ptCursorPos.y;
    m_ptCursorPos = p;
    InvalidateLines(oldLine, oldLine);
    InvalidateLines(p.y, p.y);
}

void CCrystalTextView::SetSelection(const CTextPoint& start, const CTextPoint& end)
{
    CTextPoint oldStart, oldEnd;
    GetSelection(oldStart, oldEnd);
    // The caret goes to end, and start may lie behind it. A loaded buffer must be attached,
    // because the anchor is clamped against it below. The view does not scroll, so callers that
    // need the place in sight call EnsureVisible.
    m_ptAnchor = start;
    SetCursorPos(end);
    m_ptAnchor.y = std::clamp(m_ptAnchor.y, 0, m_pTextBuffer->GetLineCount() - 1);
    m_ptAnchor.x = std::clamp(m_ptAnchor.x, 0, m_pTextBuffer->GetLineLength(m_ptAnchor.y));
    // The lines of both the old and the new selection are repainted, so no highlight is left
    // behind.
    InvalidateLines(std::min(oldStart.y, std::min(start.y, end.y)), std::max(oldEnd.y, std::max(start.y, end.y)));
}

void CCrystalTextView::GetSelection(CTextPoint& start, CTextPoint& end) const
{
    // The caret may stand before the anchor after selecting backwards, so the two are put in order
    // here for callers that need a range.
    start = std::min(m_ptAnchor, m_ptCursorPos);
    end = std::max(m_ptAnchor, m_ptCursorPos);
}

std::string CCrystalTextView::GetSelectedText() const
{
    std::string text;
    CTextPoint start, end;
    GetSelection(start, end);
    if (m_pTextBuffer && start != end)
        m_pTextBuffer->GetText(start.y, start.x, end.y, end.x, text);
    return text;
}

void CCrystalTextView::SelectAll()
{
    if (!m_pTextBuffer || !m_pTextBuffer->IsLoaded())
        return;
    const int last = m_pTextBuffer->GetLineCount() - 1;
    // The caret ends up at the end of the text, but the view keeps its scroll position.
    SetSelection({0, 0}, {m_pTextBuffer->GetLineLength(last), last});
    Invalidate(false);
}

void CCrystalTextView::MoveTo(const CTextPoint& point, bool select)
{
    const CTextPoint oldAnchor = m_ptAnchor, oldCursor = m_ptCursorPos;
    SetCursorPos(point);
    // Without selecting, the anchor follows the caret, which ends the selection. Callers that move
    // sideways must also reset m_nIdealX, because it is not touched here.
    if (!select)
        m_ptAnchor = m_ptCursorPos;
    const int from = std::min({oldAnchor.y, oldCursor.y, m_ptCursorPos.y});
    const int to = std::max({oldAnchor.y, oldCursor.y, m_ptCursorPos.y});
    // SetCursorPos has repainted only the caret's lines; when there was a selection, or one is
    // being extended, the lines between must change too.
    if (oldAnchor != oldCursor || select)
        InvalidateLines(from, to);
    EnsureVisible(m_ptCursorPos);
    RestartBlink();
}

CTextPoint CCrystalTextView::PrevPos(const CTextPoint& p) const
{
    if (p.x > 0)
        return {p.x - 1, p.y};
    if (p.y > 0)
        return {m_pTextBuffer->GetLineLength(p.y - 1), p.y - 1};
    // At the start of the text the place stays the same, so Backspace there finds nothing to
    // remove.
    return p;
}

CTextPoint CCrystalTextView::NextPos(const CTextPoint& p) const
{
    if (p.x < m_pTextBuffer->GetLineLength(p.y))
        return {p.x + 1, p.y};
    if (p.y + 1 < m_pTextBuffer->GetLineCount())
        return {0, p.y + 1};
    return p;
}

CTextPoint CCrystalTextView::WordStart(const CTextPoint& p) const
{
    const std::string& line = m_pTextBuffer->GetLine(p.y);
    int x = p.x;
    if (x == 0)
        return PrevPos(p);
    // Blanks before the caret are skipped first, then one word: in "foo  bar" a caret at 8 goes to
    // 5, and from 5 to 0. Other characters are passed one at a time, and a caret at the line start
    // goes to the end of the line above.
    while (x > 0 && std::isspace(static_cast<unsigned char>(line[static_cast<std::size_t>(x - 1)])))
        --x;
    if (x > 0 && IsWordChar(line[static_cast<std::size_t>(x - 1)])) {
        while (x > 0 && IsWordChar(line[static_cast<std::size_t>(x - 1)]))
            --x;
    } else if (x > 0) {
        --x;
    }
    return {x, p.y};
}

CTextPoint CCrystalTextView::WordEnd(const CTextPoint& p) const
{
    const std::string& line = m_pTextBuffer->GetLine(p.y);
    const int n = static_cast<int>(line.size());
    int x = p.x;
    if (x >= n)
        return NextPos(p);
    // The word is passed first and then the blanks behind it, so the caret lands on the next word:
    // in "foo  bar" it goes from 0 to 5. At the line end it moves to the next line.
    if (IsWordChar(line[static_cast<std::size_t>(x)])) {
        while (x < n && IsWordChar(line[static_cast<std::size_t>(x)]))
            ++x;
    } else if (!std::isspace(static_cast<unsigned char>(line[static_cast<std::size_t>(x)]))) {
        ++x;
    }
    while (x < n && std::isspace(static_cast<unsigned char>(line[static_cast<std::size_t>(x)])))
        ++x;
    return {x, p.y};
}

void CCrystalTextView::Copy()
{
    const std::string text = GetSelectedText();
    // Without a selection the clipboard keeps what it holds.
    if (text.empty() || !OpenClipboard(this))
        return;
    EmptyClipboard();
    SetClipboardData(CF_TEXT, text);
    CloseClipboard();
}

bool CCrystalTextView::OnKeyDown(unsigned key)
{
    if (!m_pTextBuffer || !m_pTextBuffer->IsLoaded())
        return false;
    const bool shift = KeyDownNow(VK_SHIFT), ctrl = KeyDownNow(VK_CONTROL);
    const CTextPoint p = m_ptCursorPos;
    const int lines = m_pTextBuffer->GetLineCount();
    auto vertical = [&](int line) {
        line = std::clamp(line, 0, lines - 1);
        // The pixel column is remembered at the first vertical move and kept through shorter
        // lines, so a caret at pixel 200 returns there after passing a line only 40 pixels wide. A
        // value of -1 means that none is remembered.
        if (m_nIdealX < 0)
            m_nIdealX = CharX(p.y, p.x);
        // The character nearest the column the caret came from.
        const POINT at{kMargin + m_nIdealX - m_nScrollX, (line - m_nTopLine) * GetLineHeight()};
        CTextPoint target = ClientToText(at);
        // ClientToText takes any point above the window as just one line up, so the wanted line is
        // set again.
        target.y = line;
        const int keep = m_nIdealX;
        MoveTo(target, shift);
        m_nIdealX = keep;
    };
    switch (key) {
    case VK_LEFT:
        // With a selection and no Shift, the arrow only goes to the edge of the selection and ends
        // it.
        if (!shift && IsSelection()) {
            CTextPoint s, e;
            GetSelection(s, e);
            MoveTo(s, false);
        } else {
            MoveTo(ctrl ? WordStart(p) : PrevPos(p), shift);
        }
        break;
    case VK_RIGHT:
        if (!shift && IsSelection()) {
            CTextPoint s, e;
            GetSelection(s, e);
            MoveTo(e, false);
        } else {
            MoveTo(ctrl ? WordEnd(p) : NextPos(p), shift);
        }
        break;
    case VK_UP:
        if (ctrl) {
            // Ctrl with an arrow scrolls the text and leaves the caret where it is.
            ScrollToLine(m_nTopLine - 1);
            return true;
        }
        vertical(p.y - 1);
        return true;
    case VK_DOWN:
        if (ctrl) {
            ScrollToLine(m_nTopLine + 1);
            return true;
        }
        vertical(p.y + 1);
        return true;
    case VK_PRIOR:
        // A page is one line less than the screen, so one line stays in sight: with 20 lines the
        // text moves by 19. The caret moves by the same amount and thus keeps its row, except near
        // the ends of the text.
        ScrollToLine(m_nTopLine - GetScreenLines() + 1);
        vertical(p.y - GetScreenLines() + 1);
        return true;
    case VK_NEXT:
        ScrollToLine(m_nTopLine + GetScreenLines() - 1);
        vertical(p.y + GetScreenLines() - 1);
        return true;
    case VK_HOME: {
        if (ctrl) {
            MoveTo({0, 0}, shift);
            break;
        }
        // First to the line's first non-blank, then to its start.
        const std::string& line = m_pTextBuffer->GetLine(p.y);
        int first = 0;
        while (first < static_cast<int>(line.size()) && (line[static_cast<std::size_t>(first)] == ' ' ||
                                                         line[static_cast<std::size_t>(first)] == '\t'))
            ++first;
        MoveTo({p.x == first ? 0 : first, p.y}, shift);
        break;
    }
    case VK_END:
        if (ctrl)
            MoveTo({m_pTextBuffer->GetLineLength(lines - 1), lines - 1}, shift);
        else
            MoveTo({m_pTextBuffer->GetLineLength(p.y), p.y}, shift);
        break;
    case VK_INSERT:
        if (ctrl)
            Copy();
        // Insert without Ctrl is reported as unhandled, so WindowProc passes it on.
        return ctrl;
    default:
        if (ctrl && key == 'A') {
            SelectAll();
            return true;
        }
        if (ctrl && key == 'C') {
            Copy();
            return true;
        }
        return false;
    }
    // Only the cases that leave the switch with break get here. They set a new column, while the
    // vertical moves return earlier to keep theirs.
    m_nIdealX = -1;
    return true;
}

// The plain view takes no typed text; the edit view overrides this.
bool CCrystalTextView::OnChar(unsigned) { return false; }

bool CCrystalTextView::OnEditCommand(UINT id)
{
    switch (id) {
    case ID_EDIT_COPY: Copy(); return true;
    case ID_EDIT_SELECT_ALL: SelectAll(); return true;
    default: return false;
    }
}

bool CCrystalTextView::IsEditCommandEnabled(UINT id) const
{
    switch (id) {
    case ID_EDIT_COPY: return IsSelection();
    case ID_EDIT_SELECT_ALL: return true;
    default: return false;
    }
}

void CCrystalTextView::RestartBlink()
{
    // The caret stays lit: a blink would repaint the view twice a second,
    // and a window that never rests keeps the test drivers waiting.
    if (m_bCaretHidden) {
        m_bCaretHidden = false;
        InvalidateLines(m_ptCursorPos.y, m_ptCursorPos.y);
    }
}

void CCrystalTextView::OnTimer(std::uintptr_t id)
{
    if (id != kCaretTimer) {
        CWnd::OnTimer(id);
        return;
    }
    // Without the focus the timer is stopped and the hidden flag cleared, so the caret is lit when
    // the focus returns.
    if (GetFocus() != m_hWnd) {
        KillTimer(kCaretTimer);
        m_bCaretHidden = false;
    } else {
        m_bCaretHidden = !m_bCaretHidden;
    }
    InvalidateLines(m_ptCursorPos.y, m_ptCursorPos.y);
}

void CCrystalTextView::OnLButtonDown(UINT flags, POINT point)
{
    if (GetFocus() != m_hWnd)
        SetFocus();
    if (!m_pTextBuffer || !m_pTextBuffer->IsLoaded())
        return;
    // With Shift the old anchor stays and the selection is extended to the click.
    MoveTo(ClientToText(point), (flags & MK_SHIFT) != 0);
    m_nIdealX = -1;
    m_bSelecting = true;
    // The capture keeps mouse moves coming when the pointer leaves the window, so a drag can
    // select beyond its edge.
    SetCapture(m_hWnd);
}

void CCrystalTextView::OnMouseMove(UINT flags, POINT point)
{
    // If another window took the capture, the drag no longer goes on, even though the flag is
    // still set.
    if (m_bSelecting && GetCapture() == m_hWnd) {
        MoveTo(ClientToText(point), true);
        return;
    }
    CWnd::OnMouseMove(flags, point);
}

void CCrystalTextView::OnLButtonUp(UINT, POINT)
{
    m_bSelecting = false;
    if (GetCapture() == m_hWnd)
        ReleaseCapture();
}

bool CCrystalTextView::OnSetCursor(CWnd*, UINT hitTest, UINT)
{
    if (hitTest != HTCLIENT)
        return false;
    SetCursor(LoadCursor(IDC_IBEAM));
    return true;
}

bool CCrystalTextView::FindText(const std::string& what, const CTextPoint& start, unsigned flags, bool wrap,
                                CTextPoint* found) const
{
    // The search goes line by line, so a text with a line end in it cannot match. On failure found
    // is left as it was.
    if (what.empty() || !m_pTextBuffer || !m_pTextBuffer->IsLoaded() || what.find_first_of("\r\n") != std::string::npos)
        return false;
    const bool matchCase = flags & FIND_MATCH_CASE, wholeWord = flags & FIND_WHOLE_WORD, up = flags & FIND_DIRECTION_UP;
    // Lowering works byte by byte and keeps the length, so places in the lowered copy are valid in
    // the real line.
    auto lower = [](std::string s) {
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    const std::string needle = matchCase ? what : lower(what);
    const int lines = m_pTextBuffer->GetLineCount();
    auto matchAt = [&](const std::string& hay, std::size_t pos) {
        if (!wholeWord)
            return true;
        // A whole word has no word character on either side, so "cat" is not found in "cat_1" or
        // "concat". The line's start and end count as borders.
        const bool before = pos == 0 || !IsWordChar(hay[pos - 1]);
        const std::size_t end = pos + needle.size();
        return before && (end >= hay.size() || !IsWordChar(hay[end]));
    };
    // Every line once (the start line twice when wrapping: its part on the other side of the caret).
    for (int step = 0; step <= lines; ++step) {
        // Without wrapping the search stops at the first or last line of the text.
        if (!wrap && step > 0 && ((up && start.y - step < 0) || (!up && start.y + step >= lines)))
            break;
        const int line = ((up ? start.y - step : start.y + step) % lines + lines) % lines;
        const std::string hay = matchCase ? m_pTextBuffer->GetLine(line) : lower(m_pTextBuffer->GetLine(line));
        if (!up) {
            std::size_t from = step == 0 ? static_cast<std::size_t>(start.x) : 0;
            // A hit that is not a whole word does not end the line; the search goes on one
            // character further.
            for (std::size_t pos = hay.find(needle, from); pos != std::string::npos; pos = hay.find(needle, pos + 1)) {
                // The last step is back on the start line, where only hits before the starting
                // place are still new.
                if (step == lines && static_cast<int>(pos) >= start.x)
                    break;
                if (matchAt(hay, pos)) {
                    *found = {static_cast<int>(pos), line};
                    return true;
                }
            }
        } else {
            // Searching up, a match on the start line must end at or before the starting place, so
            // the current selection is not found again at once.
            const int limit = step == 0 ? start.x - static_cast<int>(needle.size()) : static_cast<int>(hay.size());
            for (int pos = std::min(limit, static_cast<int>(hay.size()) - static_cast<int>(needle.size())); pos >= 0; --pos) {
                if (step == lines && pos < start.x)
                    break;
                if (hay.compare(static_cast<std::size_t>(pos), needle.size(), needle) == 0 &&
                    matchAt(hay, static_cast<std::size_t>(pos))) {
                    *found = {pos, line};
                    return true;
                }
            }
        }
    }
    return false;
}

bool CCrystalTextView::FindAndSelect(const std::string& what, unsigned flags)
{
    // The search is recorded before it runs, so F3 repeats it even when this one finds nothing.
    m_strLastFindWhat = what;
    m_dwLastSearchFlags = flags;
    CTextPoint s, e, found;
    GetSelection(s, e);
    const bool up = flags & FIND_DIRECTION_UP;
    // Starting behind the selection, or before it when going up, steps past the current match.
    // Because the search wraps, a sole match is found again.
    if (!FindText(what, up ? s : e, flags, true, &found))
        return false;
    const CTextPoint end{found.x + static_cast<int>(what.size()), found.y};
    SetSelection(found, end);
    EnsureVisible(end);
    return true;
}

LRESULT CCrystalTextView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE:
        // In a dialog this keeps Tab, Enter and the arrows from being used for moving between
        // controls.
        return DLGC_WANTALLKEYS;
    case WM_SETFONT:
        m_hFont = reinterpret_cast<HFONT>(wParam);
        m_ParseCookies.clear();
        // A new font changes the line height and with it the number of lines in a page.
        UpdateScrollBar();
        if (lParam)
            Invalidate();
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(m_hFont);
    case WM_GETTEXT:
        // Here lParam points to a std::string, not to a character array as in plain Win32, and the
        // result is not a length.
        if (lParam)
            *reinterpret_cast<std::string*>(lParam) = m_pTextBuffer ? m_pTextBuffer->GetAllText() : std::string();
        return 1;
    case WM_SETTEXT:
        // The whole text replaced, as one step that can be undone.
        if (m_pTextBuffer && m_pTextBuffer->IsLoaded()) {
            // The end of the old text is worked out before the deletion, which leaves one empty
            // line for the insertion at 0, 0.
            const int last = m_pTextBuffer->GetLineCount() - 1;
            int y = 0, x = 0;
            m_pTextBuffer->BeginUndoGroup();
            m_pTextBuffer->DeleteText(this, 0, 0, last, m_pTextBuffer->GetLineLength(last));
            m_pTextBuffer->InsertText(this, 0, 0, lParam ? reinterpret_cast<const char*>(lParam) : "", y, x);
            m_pTextBuffer->FlushUndoGroup(this);
            // The buffer's notices only keep the caret and the top line within the text, so they
            // are sent back to the start here.
            m_ptAnchor = m_ptCursorPos = {};
            m_nTopLine = 0;
            m_nScrollX = 0;
            UpdateScrollBar();
            Invalidate(false);
        }
        return 1;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        m_bCaretHidden = false;
        if (message == WM_SETFOCUS)
            RestartBlink();
        else
            KillTimer(kCaretTimer);
        // OnPaint draws the caret only while the view has the focus, so its line is repainted on
        // both changes.
        InvalidateLines(m_ptCursorPos.y, m_ptCursorPos.y);
        return 0;
    case WM_KEYDOWN:
        RestartBlink();
        if (OnKeyDown(static_cast<unsigned>(wParam)))
            return 0;
        break;
    case WM_CHAR:
        RestartBlink();
        if (OnChar(static_cast<unsigned>(wParam)))
            return 0;
        // Characters end here whether or not OnChar took them.
        return 0;
    case WM_LBUTTONDBLCLK: {
        if (!m_pTextBuffer || !m_pTextBuffer->IsLoaded())
            return 0;
        // A double click selects the word under the pointer.
        const CTextPoint at = ClientToText(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        const std::string& line = m_pTextBuffer->GetLine(at.y);
        // The selection grows both ways over word characters: a click at 5 in "int foo;" selects 4
        // to 7. Where neither neighbour is a word character it stays empty.
        int from = at.x, to = at.x;
        while (from > 0 && IsWordChar(line[static_cast<std::size_t>(from - 1)]))
            --from;
        while (to < static_cast<int>(line.size()) && IsWordChar(line[static_cast<std::size_t>(to)]))
            ++to;
        SetSelection({from, at.y}, {to, at.y});
        return 0;
    }
    case WM_MOUSEWHEEL:
        // The delta is signed, hence the cast. Turning the wheel up is positive: one notch of 120
        // moves the text three lines towards its start.
        ScrollToLine(m_nTopLine - static_cast<std::int16_t>(HIWORD(wParam)) / WHEEL_DELTA * 3);
        return 0;
    case WM_VSCROLL: {
        SCROLLINFO info;
        info.fMask = SIF_ALL;
        GetScrollInfo(m_VScroll.m_hWnd, &info);
        switch (LOWORD(wParam)) {
        case SB_LINEUP: ScrollToLine(m_nTopLine - 1); break;
        case SB_LINEDOWN: ScrollToLine(m_nTopLine + 1); break;
        case SB_PAGEUP: ScrollToLine(m_nTopLine - GetScreenLines()); break;
        case SB_PAGEDOWN: ScrollToLine(m_nTopLine + GetScreenLines()); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: ScrollToLine(static_cast<int>(HIWORD(wParam))); break;
        default: break;
        }
        return 0;
    }
    case WM_COMMAND:
        // A zero lParam means a menu or accelerator command; notices from child controls carry
        // their window there.
        if (lParam == 0 && OnEditCommand(LOWORD(wParam)))
            return 0;
        break;
    case WM_COPY:
        Copy();
        return 0;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// ---- the edit view

void CCrystalEditView::ReplaceSelection(const std::string& text, int action)
{
    if (!m_pTextBuffer || !m_pTextBuffer->IsLoaded())
        return;
    // The ends are copied before the edit, because the buffer's notices may move the caret and the
    // anchor while it runs.
    CTextPoint s, e;
    GetSelection(s, e);
    // Deletion and insertion are grouped into one undo step. A plain insertion is not, since typed
    // characters in a group would not merge with the typing before them.
    const bool both = s != e && !text.empty();
    if (both)
        m_pTextBuffer->BeginUndoGroup();
    if (s != e)
        m_pTextBuffer->DeleteText(this, s.y, s.x, e.y, e.x, action);
    // When nothing is inserted, the caret goes to where the selection started.
    CTextPoint end = s;
    if (!text.empty())
        m_pTextBuffer->InsertText(this, s.y, s.x, text, end.y, end.x, action);
    if (both)
        m_pTextBuffer->FlushUndoGroup(this);
    MoveTo(end, false);
    m_nIdealX = -1;
}

bool CCrystalEditView::CanPaste() const { return IsClipboardFormatAvailable(CF_TEXT); }

void CCrystalEditView::Paste()
{
    const std::string text = GetClipboardText();
    // An empty clipboard text leaves the selection alone instead of deleting it.
    if (!text.empty())
        ReplaceSelection(text, CCrystalTextBuffer::kPaste);
}

void CCrystalEditView::Cut()
{
    if (!IsSelection())
        return;
    // The copy has to come first, while the selected text still exists.
    Copy();
    ReplaceSelection({});
}

void CCrystalEditView::Undo()
{
    CTextPoint at;
    if (m_pTextBuffer && m_pTextBuffer->Undo(at))
        MoveTo(at, false);
}

void CCrystalEditView::Redo()
{
    CTextPoint at;
    if (m_pTextBuffer && m_pTextBuffer->Redo(at))
        MoveTo(at, false);
}

void CCrystalEditView::Indent(bool out)
{
    CTextPoint s, e;
    GetSelection(s, e);
    const int last = e.x == 0 && e.y > s.y ? e.y - 1 : e.y;
    m_pTextBuffer->BeginUndoGroup();
    for (int line = s.y; line <= last; ++line) {
        if (!out) {
            int y, x;
            m_pTextBuffer->InsertText(this, line, 0, "\t", y, x, CCrystalTextBuffer::kIndent);
            continue;
        }
        const std::string& text = m_pTextBuffer->GetLine(line);
        int n = 0;
        // One tab goes, or else up to a tab size of leading blanks: with a size of 4, two blanks
        // lose both and six lose four.
        if (!text.empty() && text[0] == '\t')
            n = 1;
        else
            while (n < m_nTabSize && n < static_cast<int>(text.size()) && text[static_cast<std::size_t>(n)] == ' ')
                ++n;
        if (n)
            m_pTextBuffer->DeleteText(this, line, 0, line, n, CCrystalTextBuffer::kIndent);
    }
    m_pTextBuffer->FlushUndoGroup(this);
    // Whole lines are selected again, so pressing the key once more works on the same lines. An
    // end at the start of a line that was left out stays there.
    SetSelection({0, s.y}, last == e.y ? CTextPoint{m_pTextBuffer->GetLineLength(last), last} : CTextPoint{0, e.y});
}

bool CCrystalEditView::OnKeyDown(unsigned key)
{
    if (!m_pTextBuffer || !m_pTextBuffer->IsLoaded())
        return false;
    const bool shift = KeyDownNow(VK_SHIFT), ctrl = KeyDownNow(VK_CONTROL);
    switch (key) {
    case VK_DELETE:
        if (shift) {
            Cut();
            return true;
        }
        // Without a selection one is made by moving the anchor over the next character or word,
        // and ReplaceSelection then removes it. At a line end this covers the line end and joins
        // the next line; at the end of the text it is empty.
        if (!IsSelection())
            m_ptAnchor = ctrl ? WordEnd(m_ptCursorPos) : NextPos(m_ptCursorPos);
        ReplaceSelection({});
        return true;
    case VK_BACK:
        if (!IsSelection())
            m_ptAnchor = ctrl ? WordStart(m_ptCursorPos) : PrevPos(m_ptCursorPos);
        ReplaceSelection({});
        return true;
    case VK_INSERT:
        if (shift) {
            Paste();
            return true;
        }
        break;
    case VK_TAB: {
        CTextPoint s, e;
        GetSelection(s, e);
        // Tab replaces a selection within one line but indents one that spans lines. Shift+Tab
        // takes indentation away even without a selection.
        if (shift || (s.y != e.y))
            Indent(shift);
        else
            ReplaceSelection("\t", CCrystalTextBuffer::kTyping);
        return true;
    }
    case VK_RETURN: {
        // The new line starts with the blanks the caret's line starts with.
        std::string text = m_pTextBuffer->GetLineEnd();
        if (m_bAutoIndent) {
            const std::string& line = m_pTextBuffer->GetLine(m_ptCursorPos.y);
            std::size_t n = 0;
            // Only blanks before the caret are copied: with the caret at 2 in a line starting with
            // four blanks, the new line gets two more in front of the rest.
            while (n < line.size() && n < static_cast<std::size_t>(m_ptCursorPos.x) && (line[n] == ' ' || line[n] == '\t'))
                ++n;
            text += line.substr(0, n);
        }
        ReplaceSelection(text);
        return true;
    }
    case VK_ESCAPE:
        return false;
    default:
        break;
    }
    if (ctrl) {
        switch (key) {
        case 'X': Cut(); return true;
        case 'V': Paste(); return true;
        case 'Z':
            if (shift)
                Redo();
            else
                Undo();
            return true;
        case 'Y': Redo(); return true;
        case 'F': OnEditFind(); return true;
        case 'H': OnEditReplace(); return true;
        default: break;
        }
    }
    if (key == VK_F1 + 2) {  // F3, Shift+F3 backwards
        if (CanFindNext()) {
            // Shift alone sets the direction for this key, whatever the last search used.
            // FindAndSelect then stores it, so OnEditRepeat follows the new direction.
            const unsigned flags = (m_dwLastSearchFlags & ~FIND_DIRECTION_UP) | (shift ? FIND_DIRECTION_UP : 0);
            if (!FindAndSelect(m_strLastFindWhat, flags))
                ReportTextNotFound(m_strLastFindWhat);
        }
        return true;
    }
    // Keys that do not edit, such as the arrows, are left to the plain view.
    return CCrystalTextView::OnKeyDown(key);
}

bool CCrystalEditView::OnChar(unsigned ch)
{
    if (!m_pTextBuffer || !m_pTextBuffer->IsLoaded())
        return false;
    // Control characters come as keys (Tab, Enter, Backspace and the Ctrl letters).
    if (ch < 0x20 || ch == 0x7F || (KeyDownNow(VK_CONTROL) && !KeyDownNow(VK_MENU)))
        return true;
    // Ctrl together with Alt gets this far, because AltGr reports both and types characters. The
    // typing action lets the buffer merge letters into one undo step.
    ReplaceSelection(std::string(1, static_cast<char>(ch)), CCrystalTextBuffer::kTyping);
    return true;
}

bool CCrystalEditView::OnEditCommand(UINT id)
{
    switch (id) {
    case ID_EDIT_CUT: Cut(); return true;
    case ID_EDIT_PASTE: Paste(); return true;
    case ID_EDIT_UNDO: Undo(); return true;
    case ID_EDIT_REDO: Redo(); return true;
    case ID_EDIT_FIND: OnEditFind(); return true;
    case ID_EDIT_REPEAT: OnEditRepeat(); return true;
    case ID_EDIT_REPLACE: OnEditReplace(); return true;
    default: return CCrystalTextView::OnEditCommand(id);
    }
}

bool CCrystalEditView::IsEditCommandEnabled(UINT id) const
{
    switch (id) {
    case ID_EDIT_CUT: return IsSelection();
    case ID_EDIT_PASTE: return CanPaste();
    case ID_EDIT_UNDO: return m_pTextBuffer && m_pTextBuffer->CanUndo();
    case ID_EDIT_REDO: return m_pTextBuffer && m_pTextBuffer->CanRedo();
    case ID_EDIT_FIND:
    case ID_EDIT_REPLACE: return true;
    case ID_EDIT_REPEAT: return CanFindNext();
    default: return CCrystalTextView::IsEditCommandEnabled(id);
    }
}

void CCrystalEditView::OnEditFind()
{
    CFindTextDlg dialog(this);
    // The dialog searches by itself while it is open, so its result is not needed here.
    dialog.DoModal();
    // The focus comes back to the view so that keys reach it and the caret is drawn.
    SetFocus();
}

void CCrystalEditView::OnEditRepeat()
{
    if (!CanFindNext())
        return;
    // Unlike F3, this keeps the direction of the last search.
    if (!FindAndSelect(m_strLastFindWhat, m_dwLastSearchFlags))
        ReportTextNotFound(m_strLastFindWhat);
}

void CCrystalEditView::OnEditReplace()
{
    CEditReplaceDlg dialog(this);
    dialog.DoModal();
    SetFocus();
}

int CCrystalEditView::ReplaceAll(const std::string& what, const std::string& with, unsigned flags)
{
    if (what.empty() || !m_pTextBuffer || !m_pTextBuffer->IsLoaded())
        return 0;
    // The place only moves forwards and the search does not wrap, so the loop ends and text
    // already replaced is not searched again.
    flags &= ~FIND_DIRECTION_UP;
    int count = 0;
    // Replacing covers the text from its very start, wherever the caret is.
    CTextPoint at{0, 0}, found;
    m_pTextBuffer->BeginUndoGroup();
    while (FindText(what, at, flags, false, &found)) {
        m_pTextBuffer->DeleteText(this, found.y, found.x, found.y, found.x + static_cast<int>(what.size()),
                                  CCrystalTextBuffer::kReplace);
        CTextPoint end = found;
        if (!with.empty())
            m_pTextBuffer->InsertText(this, found.y, found.x, with, end.y, end.x, CCrystalTextBuffer::kReplace);
        // The search goes on behind the new text, so replacing "a" with "aa" does not find its own
        // result. A replacement with line ends moves the place to a later line.
        at = end;
        ++count;
    }
    m_pTextBuffer->FlushUndoGroup(this);
    // Without a match the caret and the scroll position stay, and the empty group leaves no undo
    // step.
    if (count)
        MoveTo(at, false);
    return count;
}

}  // namespace ui
