// The edit control: a caret and a selection in the text, typing and deleting
// at the caret, the clipboard, word-wrapped lines and vertical scrolling for
// multi-line edits, and sideways scrolling with a bar where WS_HSCROLL asks.
#include <algorithm>
#include <memory>

#include "platform/Clipboard.h"
#include "platform/CodePage.h"
#include "platform/fonts/Fonts.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EditScroll.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowInternal.h"

namespace platform {

using detail::Find;
using detail::Window;

namespace {

// Slots of the window's long values where the control keeps its text limit and its packed margins.
// Zero in either slot is read as "not set".
enum : int { kLimit = -1002, kMargins = -1003 };

// State of one edit window. `caret` and `anchor` are byte offsets into the window's text; the
// selection lies between them in either order, and equal offsets mean no selection.
struct EditData {
    std::size_t caret = 0;
    std::size_t anchor = 0;
    int scrollX = 0;
    int firstLine = 0;
    bool selecting = false;  // the mouse drags a selection
    bool caretHidden = false;  // the off phase of the blink
    int thumbGrab = 0;  // 1 + the pointer's offset into the dragged horizontal thumb; 0: no drag
};

// The state is made on first use and then lives in the window's `extra`. The handle must name an
// existing window, because the result of `Find` is used unchecked.
EditData& Data(HWND hwnd) {
    auto* w = Find(hwnd);
    if (!w->extra)
        w->extra = std::make_shared<EditData>();
    return *static_cast<EditData*>(w->extra.get());
}

HFONT FontOf(HWND hwnd) {
    const Window* w = Find(hwnd);
    return w && w->font ? w->font : GetDefaultGuiFont();
}

bool Multi(HWND hwnd) { return (GetStyle(hwnd) & ES_MULTILINE) != 0; }

// Both bits have to be set: WS_HSCROLL on a single-line box gives no bar and takes no room.
bool HasHorizontalBar(HWND hwnd) { return (GetStyle(hwnd) & (ES_MULTILINE | WS_HSCROLL)) == (ES_MULTILINE | WS_HSCROLL); }

int LineHeight(HWND hwnd) {
    TEXTMETRIC tm;
    GetTextMetrics(FontOf(hwnd), &tm);
    // At least 1, since the height is a divisor in `VisibleLines` and `OffsetAtPoint`.
    return std::max(1, tm.tmHeight);
}

int Width(HWND hwnd, std::string_view text) { return GetTextExtent(FontOf(hwnd), text).cx; }

// The start of the character before `i` (two bytes for a double-byte one).
std::size_t PrevChar(const std::string& text, std::size_t i) {
    if (i == 0)
        return 0;
    // Walks from the start of the text, because a byte seen alone does not tell whether it is the
    // second half of a double-byte character. CR LF counts as one character: in "a\r\nb" with i =
    // 3 the walk visits 0 and 1, jumps to 3 and returns 1. The cost grows with i.
    std::size_t p = 0, last = 0;
    while (p < i) {
        last = p;
        if (text[p] == '\r' && p + 1 < text.size() && text[p + 1] == '\n')
            p += 2;
        else
            p += IsLeadByte(static_cast<unsigned char>(text[p])) && p + 1 < text.size() ? 2 : 1;
    }
    return last;
}

std::size_t NextChar(const std::string& text, std::size_t i) {
    if (i >= text.size())
        return text.size();
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        return i + 2;
    // The cap matters for a lead byte that ends the text: it is stepped over as one byte.
    return std::min(text.size(), i + (IsLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1));
}

// Refers to the window's own string, so a reference held across an edit shows the edited text.
const std::string& TextOf(HWND hwnd) { return Find(hwnd)->text; }

std::size_t LineOf(const std::vector<EditLine>& lines, std::size_t pos) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (pos <= lines[i].end && (i + 1 == lines.size() || pos < lines[i + 1].start))
            return i;
    return lines.empty() ? 0 : lines.size() - 1;
}

// The byte offset in the line nearest to x (pixels from the line's start).
std::size_t OffsetAtX(HWND hwnd, const EditLine& line, int x) {
    const std::string& text = TextOf(hwnd);
    // The candidates are the line's start and the place after each character, each measured as a
    // whole prefix. With characters 8 pixels wide and x = 11 the distances are 11, 3 and 5, so the
    // caret lands after the first one. A tie keeps the earlier place.
    std::size_t best = line.start;
    int bestDistance = std::abs(x);
    for (std::size_t i = line.start; i < line.end;) {
        i = NextChar(text, i);
        const int d = std::abs(Width(hwnd, std::string_view(text).substr(line.start, i - line.start)) - x);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    // A last step can pass the line's end when a lead byte stands right before it, hence the cap.
    return std::min(best, line.end);
}

int VisibleLines(HWND hwnd) {
    const RECT f = GetEditFormatRect(hwnd);
    // A row cut off at the bottom does not count, but the result is at least 1, so paging always
    // has a distance to move.
    return std::max(1, f.Height() / LineHeight(hwnd));
}

void ScrollToCaret(HWND hwnd) {
    EditData& d = Data(hwnd);
    const RECT f = GetEditFormatRect(hwnd);
    const auto lines = GetEditLines(hwnd);
    const std::size_t line = LineOf(lines, d.caret);
    if (Multi(hwnd)) {
        const int visible = VisibleLines(hwnd);
        if (static_cast<int>(line) < d.firstLine)
            d.firstLine = static_cast<int>(line);
        else if (static_cast<int>(line) >= d.firstLine + visible)
            d.firstLine = static_cast<int>(line) - visible + 1;
    }
    if (lines.empty())
        return;
    const int x = Width(hwnd, std::string_view(TextOf(hwnd)).substr(lines[line].start, d.caret - lines[line].start));
    // Jumps by a quarter of the width more than needed, so typing at the edge does not scroll on
    // each key. With a width of 100 and scrollX 0, a caret at x = 130 gives 130 - 100 + 25 = 55
    // and shows 75 pixels in. Going back left, a caret at x = 40 then gives 40 - 25 = 15.
    if (x - d.scrollX > f.Width() - 1)
        d.scrollX = x - f.Width() + f.Width() / 4;
    else if (x < d.scrollX)
        d.scrollX = std::max(0, x - f.Width() / 4);
}

// The common end of edits and caret moves; the scroll position is settled first, so the repaint
// uses it.
void Changed(HWND hwnd) {
    ScrollToCaret(hwnd);
    InvalidateRect(hwnd, nullptr, true);
}

// Replaces the selection by `text` (what typing and pasting do).
bool ReplaceSelection(HWND hwnd, std::string text, bool notify) {
    auto* w = Find(hwnd);
    EditData& d = Data(hwnd);
    if (!Multi(hwnd)) {
        // A single line keeps the first line of what comes in.
        const auto stop = text.find_first_of("\r\n");
        if (stop != std::string::npos)
            text.erase(stop);
    }
    const std::size_t from = std::min(d.caret, d.anchor), to = std::max(d.caret, d.anchor);
    // A limit of zero or less puts no bound on the text.
    const auto limit = GetWindowLong(hwnd, kLimit);
    if (limit > 0) {
        // The selected bytes are about to go, so they count as room: limit 10, 9 bytes of text and
        // 3 of them selected leave 10 - (9 - 3) = 4. The floor of 0 covers text already longer
        // than the limit, which WM_SETTEXT can put there.
        const auto room = static_cast<std::size_t>(std::max<std::intptr_t>(0, limit - static_cast<std::intptr_t>(w->text.size() - (to - from))));
        if (text.size() > room) {
            text.resize(room);
            if (!text.empty() && PrevChar(text, text.size()) + 1 < text.size() &&
                IsLeadByte(static_cast<unsigned char>(text.back())))
                text.pop_back();
        }
    }
    // Nothing to insert and nothing to remove, as when a full box is typed into: the parent gets
    // no EN_CHANGE.
    if (text.empty() && from == to)
        return false;
    w->text.replace(from, to - from, text);
    // The caret goes behind the new text and the selection ends. This has to precede `Changed`,
    // which measures up to the caret, and the notification, whose handler may ask for the
    // selection.
    d.caret = d.anchor = from + text.size();
    Changed(hwnd);
    if (notify)
        NotifyParent(hwnd, EN_CHANGE);
    return true;
}

std::string Selected(HWND hwnd) {
    const EditData& d = Data(hwnd);
    const std::size_t from = std::min(d.caret, d.anchor), to = std::max(d.caret, d.anchor);
    return TextOf(hwnd).substr(from, to - from);
}

void Copy(HWND hwnd) {
    const std::string text = Selected(hwnd);
    // Returning on an empty selection before the clipboard is opened keeps what was on it.
    if (text.empty() || !OpenClipboard(hwnd))
        return;
    EmptyClipboard();
    SetClipboardData(CF_TEXT, text);
    CloseClipboard();
}

void MoveCaret(HWND hwnd, std::size_t pos, bool extend) {
    EditData& d = Data(hwnd);
    // Offsets past the end are cut to the text's length, so callers may pass any position. Leaving
    // the anchor alone is what makes or stretches a selection.
    d.caret = std::min(pos, TextOf(hwnd).size());
    if (!extend)
        d.anchor = d.caret;
    Changed(hwnd);
}

void KeyDown(HWND hwnd, unsigned key) {
    EditData& d = Data(hwnd);
    const std::string& text = TextOf(hwnd);
    // `GetKeyState` is negative while the key is down.
    const bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    const auto lines = GetEditLines(hwnd);
    const std::size_t line = LineOf(lines, d.caret);
    // Goes to another line at the same pixel position rather than the same character count. x is
    // measured afresh from the caret on each call, so passing over a short line loses the former
    // column. The clamp needs at least one line, which `GetEditLines` yields for any existing
    // window.
    auto toLine = [&](int target) {
        target = std::clamp(target, 0, static_cast<int>(lines.size()) - 1);
        const int x = Width(hwnd, std::string_view(text).substr(lines[line].start, d.caret - lines[line].start));
        MoveCaret(hwnd, OffsetAtX(hwnd, lines[static_cast<std::size_t>(target)], x), shift);
    };
    switch (key) {
    case VK_LEFT:
        // Without Shift an arrow first collapses the selection to its edge on that side: with 2 to
        // 5 selected, Left puts the caret at 2 and Right at 5.
        if (!shift && d.caret != d.anchor)
            MoveCaret(hwnd, std::min(d.caret, d.anchor), false);
        else
            MoveCaret(hwnd, PrevChar(text, d.caret), shift);
        break;
    case VK_RIGHT:
        if (!shift && d.caret != d.anchor)
            MoveCaret(hwnd, std::max(d.caret, d.anchor), false);
        else
            MoveCaret(hwnd, NextChar(text, d.caret), shift);
        break;
    case VK_HOME:
        MoveCaret(hwnd, ctrl || lines.empty() ? 0 : lines[line].start, shift);
        break;
    case VK_END:
        MoveCaret(hwnd, ctrl || lines.empty() ? text.size() : lines[line].end, shift);
        break;
    case VK_UP:
        // A single line has no line above or below, so Up and Down are passed to `StepBuddyArrows`
        // as +1 and -1.
        if (Multi(hwnd))
            toLine(static_cast<int>(line) - 1);
        else
            StepBuddyArrows(hwnd, 1);
        break;
    case VK_DOWN:
        if (Multi(hwnd))
            toLine(static_cast<int>(line) + 1);
        else
            StepBuddyArrows(hwnd, -1);
        break;
    case VK_PRIOR:
        if (Multi(hwnd))
            toLine(static_cast<int>(line) - VisibleLines(hwnd));
        break;
    case VK_NEXT:
        if (Multi(hwnd))
            toLine(static_cast<int>(line) + VisibleLines(hwnd));
        break;
    case VK_DELETE:
        if (GetStyle(hwnd) & ES_READONLY)
            break;
        if (shift) {  // Shift+Delete cuts
            SendMessage(hwnd, WM_CUT, 0, 0);
            break;
        }
        // With no selection the next character is selected and then removed like one. In
        // "ab\r\ncd" at offset 2 the anchor goes to 4, so a line break is deleted whole. At the
        // end of the text both offsets stay equal and nothing happens.
        if (d.caret == d.anchor)
            d.anchor = NextChar(text, d.caret);
        ReplaceSelection(hwnd, {}, true);
        break;
    case VK_INSERT:
        if (ctrl)
            SendMessage(hwnd, WM_COPY, 0, 0);
        else if (shift)
            SendMessage(hwnd, WM_PASTE, 0, 0);
        break;
    default:
        break;
    }
}

void Char(HWND hwnd, unsigned char ch) {
    EditData& d = Data(hwnd);
    switch (ch) {
    case 1:  // Ctrl+A
        // The caret ends up behind the last character, so selecting all also scrolls there.
        d.anchor = 0;
        MoveCaret(hwnd, TextOf(hwnd).size(), true);
        return;
    // Ctrl+C, Ctrl+V and Ctrl+X arrive as the control characters 3, 22 and 24. They are handled
    // ahead of the read-only test so that copying works in a read-only box; WM_PASTE and WM_CUT
    // make that test themselves.
    case 3:
        SendMessage(hwnd, WM_COPY, 0, 0);
        return;
    case 22:
        SendMessage(hwnd, WM_PASTE, 0, 0);
        return;
    case 24:
        SendMessage(hwnd, WM_CUT, 0, 0);
        return;
    default:
        break;
    }
    if (GetStyle(hwnd) & ES_READONLY)
        return;
    if (ch == '\b') {
        // Mirrors the Delete key: the previous character becomes the selection, and at offset 0 it
        // stays empty.
        if (d.caret == d.anchor)
            d.anchor = PrevChar(TextOf(hwnd), d.caret);
        ReplaceSelection(hwnd, {}, true);
        return;
    }
    // Enter is stored as CR LF, the only sequence that `GetEditLines` takes as a line break. A
    // single-line box swallows the key.
    if (ch == '\r') {
        if (Multi(hwnd))
            ReplaceSelection(hwnd, "\r\n", true);
        return;
    }
    if (ch < 0x20 && ch != '\t')
        return;
    if (ch == '\t' && !Multi(hwnd))
        return;
    // A number field takes typed digits only (pasted text passes, as it does elsewhere).
    if ((GetStyle(hwnd) & ES_NUMBER) && (ch < '0' || ch > '9'))
        return;
    // One message adds one byte, so a double-byte character is built up by two of them.
    ReplaceSelection(hwnd, std::string(1, static_cast<char>(ch)), true);
}

std::size_t OffsetAtPoint(HWND hwnd, POINT p) {
    const EditData& d = Data(hwnd);
    const RECT f = GetEditFormatRect(hwnd);
    const auto lines = GetEditLines(hwnd);
    if (lines.empty())
        return 0;
    int line = Multi(hwnd) ? d.firstLine + (p.y - f.top) / LineHeight(hwnd) : 0;
    // The division above rounds towards zero, so a point 3 pixels over the top would count as the
    // first visible row. Choosing the line before it lets a drag above the box scroll up, one line
    // for each mouse move.
    if (p.y < f.top && Multi(hwnd))
        line = d.firstLine - 1;
    line = std::clamp(line, 0, static_cast<int>(lines.size()) - 1);
    return OffsetAtX(hwnd, lines[static_cast<std::size_t>(line)], p.x - f.left + d.scrollX);
}

void ScrollLines(HWND hwnd, int delta) {
    EditData& d = Data(hwnd);
    const int count = static_cast<int>(GetEditLines(hwnd).size());
    // The furthest position puts the last line on the bottom row: 20 lines with 5 visible stop at
    // 15. The caret stays where it is, even out of view.
    const int top = std::clamp(d.firstLine + delta, 0, std::max(0, count - VisibleLines(hwnd)));
    if (top != d.firstLine) {
        d.firstLine = top;
        InvalidateRect(hwnd, nullptr, true);
    }
}

// Scrolls sideways to `x` pixels, within what the bar offers.
void ScrollAcross(HWND hwnd, int x) {
    const ScrollBarInfo bar = GetEditHorizontalBar(hwnd);
    EditData& d = Data(hwnd);
    // With a count of 301 and a page of 100 the position runs from 0 to 201.
    x = std::clamp(x, 0, std::max(0, bar.count - bar.page));
    if (x != d.scrollX) {
        d.scrollX = x;
        InvalidateRect(hwnd, nullptr, true);
    }
}

void ScrollAcrossBy(HWND hwnd, unsigned request) {
    // The vertical request codes serve here too, since the left and right ones have the same
    // values. An arrow moves by a line's height, the track by the visible width.
    const int step = request == SB_LINEUP || request == SB_LINEDOWN ? LineHeight(hwnd) : GetEditFormatRect(hwnd).Width();
    const int sign = request == SB_LINEUP || request == SB_PAGEUP ? -1 : 1;
    ScrollAcross(hwnd, Data(hwnd).scrollX + sign * step);
}

// The dragged horizontal thumb's left edge at the pointer's x, as pixels scrolled.
void DragThumbTo(HWND hwnd, int x) {
    const ScrollBarInfo bar = GetEditHorizontalBar(hwnd);
    const RECT thumb = GetScrollThumbRect(bar);
    const int arrow = bar.bar.Height();
    // The way the thumb can go: the bar without its two arrow buttons, each as wide as the bar is
    // high, and without the thumb itself.
    const int travel = bar.bar.Width() - 2 * arrow - thumb.Width();
    // This also keeps zero from being the divisor in `MulDiv`.
    if (thumb.IsEmpty() || travel <= 0)
        return;
    // Taking off the grab offset keeps the thumb under the pointer where it was caught. With the
    // bar at 0, arrows of 16 and a `thumbGrab` of 6, x = 61 gives 61 - 5 - 16 = 40; on a travel of
    // 80 and a range of 200 that scrolls to 100.
    const int along = std::clamp(x - (Data(hwnd).thumbGrab - 1) - bar.bar.left - arrow, 0, travel);
    ScrollAcross(hwnd, MulDiv(along, bar.count - bar.page, travel));
}

// A press on the horizontal bar: a step, a page, or the start of a thumb drag.
void PressHorizontalBar(HWND hwnd, POINT p) {
    const ScrollBarInfo bar = GetEditHorizontalBar(hwnd);
    const int hit = ScrollBarPartAt(bar, p);
    if (hit == static_cast<int>(SB_THUMBTRACK)) {
        Data(hwnd).thumbGrab = 1 + p.x - GetScrollThumbRect(bar).left;
        // The capture keeps the drag going when the pointer leaves the bar; WM_MOUSEMOVE moves the
        // thumb only while it is held.
        SetCapture(hwnd);
    } else if (hit >= 0) {
        ScrollAcrossBy(hwnd, static_cast<unsigned>(hit));
    }
}

}  // namespace

ScrollBarInfo GetEditHorizontalBar(HWND edit) {
    ScrollBarInfo info;
    if (!Find(edit) || GetClassName(edit) != "Edit" || !HasHorizontalBar(edit))
        return info;
    RECT client;
    GetClientRect(edit, &client);
    // Leaves the corner free where a vertical bar comes down.
    const int right = client.right - ((GetStyle(edit) & WS_VSCROLL) ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    info.bar = RECT{0, std::max(0, client.bottom - GetSystemMetrics(SM_CYHSCROLL)), std::max(0, right), client.bottom};
    info.shown = true;
    info.across = true;
    info.pos = Data(edit).scrollX;
    info.page = std::max(1, GetEditFormatRect(edit).Width());
    // Each call measures every line. The count never falls below position plus page, so when the
    // text shrinks under a view scrolled to 200 with a page of 100, the count is still 300 and the
    // position stays in range.
    int longest = 0;
    const std::string& text = TextOf(edit);
    for (const EditLine& line : GetEditLines(edit))
        longest = std::max(longest, Width(edit, std::string_view(text).substr(line.start, line.end - line.start)));
    // One pixel more for the caret after the longest line's end.
    info.count = std::max(longest + 1, info.pos + info.page);
    return info;
}

RECT GetEditFormatRect(HWND edit) {
    RECT client;
    GetClientRect(edit, &client);
    const auto margins = GetWindowLong(edit, kMargins);
    // The left margin is in the low 16 bits and the right one in the next 16; a stored zero means
    // 2 pixels on each side.
    const int left = margins ? static_cast<int>(margins & 0xFFFF) : 2;
    const int right = margins ? static_cast<int>(margins >> 16 & 0xFFFF) : 2;
    RECT r{left, 1, client.right - right, client.bottom};
    if (GetStyle(edit) & WS_VSCROLL)
        r.right -= GetSystemMetrics(SM_CXVSCROLL);
    // Asks the style, not `GetEditHorizontalBar`, because that function calls this one.
    if (HasHorizontalBar(edit))
        r.bottom = std::max(r.top, r.bottom - GetSystemMetrics(SM_CYHSCROLL));
    // A single line is centred in height: a client height of 24 and a line height of 16 put the
    // top at 4.
    if (!(GetStyle(edit) & ES_MULTILINE))
        r.top = std::max(0, (client.Height() - LineHeight(edit)) / 2);
    r.right = std::max(r.left, r.right);
    return r;
}

// Works the lines out anew from text, font and width on each call. They are half-open byte ranges
// without their CR LF, so "ab\r\ncd" gives 0-2 and 4-6. Empty text gives one empty line, and a
// trailing CR LF adds one.
std::vector<EditLine> GetEditLines(HWND edit) {
    std::vector<EditLine> out;
    const Window* w = Find(edit);
    if (!w)
        return out;
    const std::string& text = w->text;
    const bool multi = (w->style & ES_MULTILINE) != 0;
    // A box that may scroll sideways, by style or by its bar, keeps its lines unwrapped.
    const bool wrap = multi && !(w->style & ES_AUTOHSCROLL) && !(w->style & WS_HSCROLL);
    const int width = GetEditFormatRect(edit).Width();
    std::size_t start = 0;
    for (;;) {
        std::size_t end = multi ? text.find("\r\n", start) : std::string::npos;
        const std::size_t hard = end == std::string::npos ? text.size() : end;
        std::size_t from = start;
        // Word wrap: the longest run of whole words that fits, else what fits.
        while (wrap && width > 0 && from < hard && Width(edit, std::string_view(text).substr(from, hard - from)) > width) {
            std::size_t fit = from, lastSpace = std::string::npos;
            for (std::size_t i = from; i < hard;) {
                const std::size_t next = NextChar(text, i);
                if (Width(edit, std::string_view(text).substr(from, next - from)) > width)
                    break;
                // The break falls behind the space, which stays on the upper line. With 8-pixel
                // characters and a width of 60, "hello world" fits up to "hello w"; the cut goes
                // back to 6 and gives 0-6 and 6-11.
                if (text[i] == ' ')
                    lastSpace = next;
                fit = next;
                i = next;
            }
            std::size_t cut = lastSpace != std::string::npos && lastSpace > from ? lastSpace : fit;
            // When not even one character fits, one is taken anyway; otherwise `from` would stand
            // still and the loop would never end.
            if (cut == from)
                cut = NextChar(text, from);
            out.push_back({from, cut});
            from = cut;
        }
        out.push_back({from, hard});
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
    return out;
}

EditView GetEditView(HWND edit) {
    EditView v;
    if (!Find(edit) || GetClassName(edit) != "Edit")
        return v;
    const EditData& d = Data(edit);
    // The offsets are capped, so whoever draws from the view can cut the text with them.
    v.caret = std::min(d.caret, TextOf(edit).size());
    v.anchor = std::min(d.anchor, TextOf(edit).size());
    v.scrollX = d.scrollX;
    v.firstLine = d.firstLine;
    v.lineHeight = LineHeight(edit);
    v.format = GetEditFormatRect(edit);
    v.caretShown = !d.caretHidden;
    return v;
}

namespace {

constexpr std::uintptr_t kCaretTimer = 0xCA7E;

// Shows the caret and starts its blink again; the blink runs only where
// someone sees it, so headless tests keep their timers to themselves.
void RestartBlink(HWND hwnd) {
    EditData& d = Data(hwnd);
    if (d.caretHidden) {
        d.caretHidden = false;
        InvalidateRect(hwnd, nullptr, true);
    }
    // Both conditions matter: without the focus, the first tick would only stop the timer again.
    if (GetFocus() == hwnd && HasDisplayBackend())
        SetTimer(hwnd, kCaretTimer, kCaretBlinkMs);
}

}  // namespace

// Messages pass two switches. The first looks after the caret's blink and consumes only its own
// timer; keys and presses restart the blink there and go on to the second, which does their work.
LRESULT detail::EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        if (wParam == kCaretTimer) {
            EditData& d = Data(hwnd);
            // A tick that arrives after the focus has gone stops the timer and leaves the caret in
            // its shown phase.
            if (GetFocus() != hwnd) {
                KillTimer(hwnd, kCaretTimer);
                d.caretHidden = false;
            } else {
                d.caretHidden = !d.caretHidden;
            }
            InvalidateRect(hwnd, nullptr, true);
            return 0;
        }
        break;
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        RestartBlink(hwnd);
        break;
    default:
        break;
    }
    switch (message) {
    case WM_SETTEXT: {
        // The text is copied before the window's own is replaced, so lParam may point into the old
        // text. Null sets an empty text.
        std::string text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        DefWindowProc(hwnd, message, wParam, reinterpret_cast<LPARAM>(text.c_str()));
        EditData& d = Data(hwnd);
        // The old offsets could lie past the end of the new text, so caret, selection and
        // scrolling start over.
        d.caret = d.anchor = 0;
        d.scrollX = 0;
        d.firstLine = 0;
        NotifyParent(hwnd, EN_CHANGE);
        return 1;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_WANTARROWS;
    case WM_SETCURSOR:
        if (static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam))) == HTCLIENT) {
            SetCursor(LoadCursor(IDC_IBEAM));
            return 1;
        }
        break;
    case WM_SETFOCUS:
        if (!Multi(hwnd)) {  // a single line is selected whole when tabbed into
            EditData& d = Data(hwnd);
            // Focus that comes from a mouse press must not select everything, since the press is
            // about to place the caret itself.
            if (!d.selecting && GetKeyState(VK_LBUTTON) >= 0) {
                d.anchor = 0;
                d.caret = TextOf(hwnd).size();
                ScrollToCaret(hwnd);
            }
        }
        InvalidateRect(hwnd, nullptr, true);
        RestartBlink(hwnd);
        NotifyParent(hwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        KillTimer(hwnd, kCaretTimer);
        Data(hwnd).caretHidden = false;
        InvalidateRect(hwnd, nullptr, true);
        NotifyParent(hwnd, EN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (GetEditHorizontalBar(hwnd).bar.Contains(p)) {
            PressHorizontalBar(hwnd, p);
            return 0;
        }
        if ((GetStyle(hwnd) & WS_VSCROLL) && p.x >= GetEditFormatRect(hwnd).right) {
            const int hit = ScrollBarHit(hwnd, p);
            if (hit == SB_LINEUP || hit == SB_PAGEUP)
                ScrollLines(hwnd, hit == SB_LINEUP ? -1 : -VisibleLines(hwnd));
            else if (hit == SB_LINEDOWN || hit == SB_PAGEDOWN)
                ScrollLines(hwnd, hit == SB_LINEDOWN ? 1 : VisibleLines(hwnd));
            return 0;
        }
        EditData& d = Data(hwnd);
        // Set before the focus moves, because WM_SETFOCUS reads it to tell a click from a Tab.
        d.selecting = true;
        // The press is held before the focus moves: a message the box left
        // behind shows (and takes the release), and ends the press with it.
        SetCapture(hwnd);
        if (GetFocus() != hwnd)
            SetFocus(hwnd);
        if (GetCapture() != hwnd) {
            d.selecting = false;
            return 0;
        }
        const std::size_t at = OffsetAtPoint(hwnd, p);
        if (message == WM_LBUTTONDBLCLK) {
            // A double click selects the word.
            const std::string& text = TextOf(hwnd);
            // Only spaces, CR and LF end a word, so punctuation and tabs belong to it. In "ab cd"
            // a double click at offset 4 selects 3 to 5.
            auto isWord = [&](std::size_t i) { return i < text.size() && text[i] != ' ' && text[i] != '\r' && text[i] != '\n'; };
            std::size_t from = at, to = at;
            while (from > 0 && isWord(from - 1))
                --from;
            while (isWord(to))
                ++to;
            d.anchor = from;
            MoveCaret(hwnd, to, true);
            // The selection is complete, so moving the mouse before the button is released must
            // not change it.
            d.selecting = false;
            ReleaseCapture();
            return 0;
        }
        MoveCaret(hwnd, at, (wParam & MK_SHIFT) != 0);
        return 0;
    }
    case WM_MOUSEMOVE:
        // The flag alone is not enough: if the capture went elsewhere and no release arrived,
        // later moves must not drag on.
        if (Data(hwnd).thumbGrab && GetCapture() == hwnd)
            DragThumbTo(hwnd, GET_X_LPARAM(lParam));
        else if (Data(hwnd).selecting && GetCapture() == hwnd)
            MoveCaret(hwnd, OffsetAtPoint(hwnd, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}), true);
        return 0;
    case WM_LBUTTONUP:
        Data(hwnd).selecting = false;
        Data(hwnd).thumbGrab = 0;
        if (GetCapture() == hwnd)
            ReleaseCapture();
        return 0;
    case WM_MOUSEWHEEL:
        if (!Multi(hwnd))
            break;
        // One notch away from the user is 120, which gives -3 and scrolls three lines up. Less
        // than a full notch divides to 0 and does nothing.
        ScrollLines(hwnd, -static_cast<std::int16_t>(HIWORD(wParam)) / WHEEL_DELTA * 3);
        return 0;
    case WM_VSCROLL:
        switch (LOWORD(wParam)) {
        case SB_LINEUP: ScrollLines(hwnd, -1); break;
        case SB_LINEDOWN: ScrollLines(hwnd, 1); break;
        case SB_PAGEUP: ScrollLines(hwnd, -VisibleLines(hwnd)); break;
        case SB_PAGEDOWN: ScrollLines(hwnd, VisibleLines(hwnd)); break;
        default: break;
        }
        return 0;
    case WM_HSCROLL:
        // Line and page requests have the codes 0 to 3; thumb and end requests are ignored.
        if (LOWORD(wParam) <= SB_PAGEDOWN)
            ScrollAcrossBy(hwnd, LOWORD(wParam));
        return 0;
    case WM_KEYDOWN:
        KeyDown(hwnd, static_cast<unsigned>(wParam));
        return 0;
    case WM_CHAR:
        Char(hwnd, static_cast<unsigned char>(wParam));
        return 0;
    case WM_COPY:
        Copy(hwnd);
        return 0;
    case WM_CUT:
        if (GetStyle(hwnd) & ES_READONLY)
            return 0;
        // Copies first, as the replacement removes the selection that is to be copied.
        Copy(hwnd);
        ReplaceSelection(hwnd, {}, true);
        return 0;
    case WM_CLEAR:
        if (!(GetStyle(hwnd) & ES_READONLY))
            ReplaceSelection(hwnd, {}, true);
        return 0;
    case WM_PASTE:
        if (!(GetStyle(hwnd) & ES_READONLY))
            ReplaceSelection(hwnd, GetClipboardText(), true);
        return 0;
    case EM_REPLACESEL:
        // Has no read-only test, unlike typing and pasting, so the program can still write into
        // such a box. The text limit applies here too.
        ReplaceSelection(hwnd, lParam ? reinterpret_cast<const char*>(lParam) : "", true);
        return 0;
    case EM_SETSEL: {
        // (start, end); a start of -1 removes the selection, an end of -1 means the end.
        EditData& d = Data(hwnd);
        const std::size_t size = TextOf(hwnd).size();
        const auto start = static_cast<std::intptr_t>(wParam), end = static_cast<std::intptr_t>(lParam);
        if (start < 0) {
            d.anchor = d.caret;
        } else {
            // Start becomes the anchor and end the caret, so a start behind the end is kept as a
            // backward selection; (0, -1) selects everything.
            d.anchor = std::min(static_cast<std::size_t>(start), size);
            d.caret = end < 0 ? size : std::min(static_cast<std::size_t>(end), size);
        }
        Changed(hwnd);
        return 0;
    }
    case EM_GETSEL: {
        const EditData& d = Data(hwnd);
        const auto from = std::min(d.caret, d.anchor), to = std::max(d.caret, d.anchor);
        // The smaller offset comes first whichever way the selection was made: dragged from 7 back
        // to 3, it reads 3 and 7.
        return MAKELPARAM(static_cast<int>(from), static_cast<int>(to));
    }
    case EM_SCROLLCARET:
        Changed(hwnd);
        return 1;
    case EM_GETLINECOUNT:
        // Lines made by word wrap count too, so the result changes with the box's width and font.
        return static_cast<LRESULT>(GetEditLines(hwnd).size());
    case EM_GETFIRSTVISIBLELINE:
        return Data(hwnd).firstLine;
    case EM_LIMITTEXT:
        // Only later insertions are held to the limit; text already in the box is not shortened.
        SetWindowLong(hwnd, kLimit, static_cast<std::intptr_t>(wParam));
        return 0;
    case EM_GETLIMITTEXT: {
        const auto limit = GetWindowLong(hwnd, kLimit);
        return limit > 0 ? limit : 30000;
    }
    case EM_SETMARGINS: {
        auto margins = GetWindowLong(hwnd, kMargins);
        int left = static_cast<int>(margins & 0xFFFF), right = static_cast<int>(margins >> 16 & 0xFFFF);
        if (wParam & EC_LEFTMARGIN)
            left = static_cast<int>(LOWORD(static_cast<std::uintptr_t>(lParam)));
        if (wParam & EC_RIGHTMARGIN)
            right = static_cast<int>(HIWORD(static_cast<std::uintptr_t>(lParam)));
        // A side whose flag is not given keeps its stored value. Left 4 and right 6 are packed as
        // 4 + 6 * 65536 = 393220.
        SetWindowLong(hwnd, kMargins, left | right << 16);
        InvalidateRect(hwnd, nullptr, true);
        return 0;
    }
    case EM_GETMARGINS:
        return GetWindowLong(hwnd, kMargins);
    default:
        break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace platform
