/*
 * Loads RTF or plain text into an edit control and paints the formatted text itself. StreamIn
 * collects the callback's blocks, and ParseRtf turns RTF into plain text plus runs, each run
 * giving the offset where a new look starts. The plain text goes to the edit, which keeps doing
 * layout, caret and selection, while m_Content keeps text and runs for painting. The runs hold as
 * long as the window text equals m_Content.text; after that the edit draws itself. StreamOut gives
 * back the window's plain text.
 */
#include "ui/controls/RichEditCtrl.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/fonts/Fonts.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "ui/Dc.h"
#include "ui/PaintParts.h"

namespace ui {

using namespace platform;

namespace {

// The settings of one RTF group. An opening brace copies them and a closing brace drops the copy,
// so a change made inside a group ends with it.
struct RtfState {
    int colour = 0;  // index into the colour table, 0 automatic
    bool bold = false;
    // Font size in half points, so 24 means 12 point; 0 means none was given.
    int halfPoints = 0;
    // A destination whose text is not shown (font table, generator, ...).
    bool skip = false;
    // Set together with skip. Put looks at this flag first, so the table's semicolons are still
    // read although its text is hidden.
    bool colourTable = false;
    int skipAfterUnicode = 1;  // \ucN
};

// Keeps a reference to the input, which must outlive the reader. Read moves the result out, so a
// reader serves for one pass.
class RtfReader {
public:
    explicit RtfReader(const std::string& rtf) : m_In(rtf) {}

    RichText Read()
    {
        std::vector<RtfState> stack{RtfState{}};
        std::size_t i = 0;
        int pendingSkip = 0;  // the characters a \uN stands in for
        while (i < m_In.size()) {
            const char c = m_In[i];
            RtfState& state = stack.back();
            if (c == '{') {
                // The push may move the stack's elements, so the reference state must not be used
                // after it.
                const RtfState inner = state;
                stack.push_back(inner);
                ++i;
            } else if (c == '}') {
                // The outermost state stays even when there are too many closing braces, so
                // stack.back() remains valid.
                if (stack.size() > 1)
                    stack.pop_back();
                ++i;
            } else if (c == '\r' || c == '\n') {
                ++i;  // line breaks of the RTF text itself show nothing
            } else if (c == '\\') {
                i = ControlWord(i, stack, pendingSkip);
            } else {
                if (pendingSkip > 0)
                    --pendingSkip;
                else
                    Put(stack.back(), std::string(1, c));
                ++i;
            }
        }
        return std::move(m_Out);
    }

private:
    // Reads one control word or symbol whose backslash is at i and returns the index just after
    // it. That index is greater than i in all cases, so the main loop moves on even with broken
    // input.
    std::size_t ControlWord(std::size_t i, std::vector<RtfState>& stack, int& pendingSkip)
    {
        RtfState& state = stack.back();
        const std::size_t start = i + 1;
        if (start >= m_In.size())
            return start;
        const char first = m_In[start];
        if (!std::isalpha(static_cast<unsigned char>(first))) {
            // Control symbols.
            if (first == '\'' && start + 2 < m_In.size()) {
                const std::string hex = m_In.substr(start + 1, 2);
                char* end = nullptr;
                const long value = std::strtol(hex.c_str(), &end, 16);
                if (end == hex.c_str() + 2) {
                    if (pendingSkip > 0)
                        --pendingSkip;
                    else
                        Put(state, std::string(1, static_cast<char>(value)));
                }
                return start + 3;
            }
            if (first == '*') {
                // \* marks a destination that a reader may ignore if it does not know it. Here the
                // rest of such a group is hidden.
                state.skip = true;
            } else if (first == '~') {
                Put(state, " ");
            } else if (first == '\\' || first == '{' || first == '}') {
                if (pendingSkip > 0)
                    --pendingSkip;
                else
                    Put(state, std::string(1, first));
            }
            return start + 1;
        }
        std::size_t j = start;
        while (j < m_In.size() && std::isalpha(static_cast<unsigned char>(m_In[j])))
            ++j;
        const std::string word = m_In.substr(start, j - start);
        bool hasValue = false;
        long value = 0;
        const std::size_t numberAt = j;
        // The number is optional and may be negative. For "\fs24 " the word is fs, the value 24
        // and the blank is swallowed; a minus without digits leaves hasValue false.
        if (j < m_In.size() && (m_In[j] == '-' || std::isdigit(static_cast<unsigned char>(m_In[j])))) {
            ++j;
            while (j < m_In.size() && std::isdigit(static_cast<unsigned char>(m_In[j])))
                ++j;
            value = std::strtol(m_In.substr(numberAt, j - numberAt).c_str(), nullptr, 10);
            hasValue = j > numberAt + (m_In[numberAt] == '-' ? 1 : 0);
        }
        // One blank ends a control word and belongs to it.
        if (j < m_In.size() && m_In[j] == ' ')
            ++j;
        if (word == "fonttbl" || word == "stylesheet" || word == "info" || word == "pict" || word == "generator" ||
            word == "header" || word == "footer" || word == "object") {
            // The flag sits in the current group's state, so text shows again once that group
            // closes.
            state.skip = true;
        } else if (word == "colortbl") {
            state.skip = true;
            state.colourTable = true;
            m_Colour = RichTextRun{};
            m_Colour.automatic = true;
            m_HasComponent = false;
        } else if (state.colourTable && (word == "red" || word == "green" || word == "blue")) {
            const auto part = static_cast<COLORREF>(std::clamp<long>(value, 0, 255));
            const int shift = word == "red" ? 0 : word == "green" ? 8 : 16;
            // Replaces one byte and keeps the other two; red is the lowest byte.
            // \red255\green128\blue0 gives 0x0080FF.
            m_Colour.colour = (m_Colour.colour & ~(0xFFu << shift)) | (part << shift);
            m_HasComponent = true;
        } else if (word == "cf") {
            state.colour = hasValue ? static_cast<int>(value) : 0;
        } else if (word == "b") {
            // \b alone turns bold on and \b0 turns it off.
            state.bold = !hasValue || value != 0;
        } else if (word == "fs") {
            state.halfPoints = hasValue ? static_cast<int>(std::max<long>(0, value)) : 0;
        } else if (word == "plain") {
            state.colour = 0;
            state.bold = false;
            state.halfPoints = 0;
        } else if (word == "par" || word == "line") {
            // Two characters in the text, and the offsets of later runs count both.
            Put(state, "\r\n");
        } else if (word == "tab") {
            Put(state, "\t");
        } else if (word == "uc") {
            state.skipAfterUnicode = static_cast<int>(std::max<long>(0, value));
        } else if (word == "u" && hasValue) {
            // Outside the code page's bytes: shown as the code page shows it.
            const long code = value < 0 ? value + 65536 : value;
            Put(state, code < 256 ? std::string(1, static_cast<char>(code)) : std::string("?"));
            // The substitute comes after this word, so the count is set here and used up by the
            // characters read next.
            pendingSkip = state.skipAfterUnicode;
        }
        return j;
    }

    // Adds text in the state's look, unless the group is hidden. Inside the colour table it
    // collects colours instead.
    void Put(const RtfState& state, const std::string& text)
    {
        // A semicolon ends each colour of the table; one without components
        // is the automatic colour.
        if (state.colourTable) {
            for (char ch : text)
                if (ch == ';') {
                    m_Colour.automatic = !m_HasComponent;
                    // Entries are numbered by their semicolons. In
                    // {\colortbl;\red255\green0\blue0;} the first one closes entry 0 without
                    // components and the second closes entry 1, so \cf1 selects red.
                    m_Colours.push_back(m_Colour);
                    m_Colour = RichTextRun{};
                    m_HasComponent = false;
                }
            return;
        }
        if (state.skip)
            return;
        RichTextRun run;
        run.start = m_Out.text.size();
        run.bold = state.bold;
        run.halfPoints = state.halfPoints;
        // Index 0, an index outside the table and an automatic entry all leave the run in the
        // automatic colour.
        if (state.colour > 0 && state.colour < static_cast<int>(m_Colours.size()) &&
            !m_Colours[static_cast<std::size_t>(state.colour)].automatic) {
            run.automatic = false;
            run.colour = m_Colours[static_cast<std::size_t>(state.colour)].colour;
        }
        const bool same = !m_Out.runs.empty() && m_Out.runs.back().automatic == run.automatic &&
                          m_Out.runs.back().colour == run.colour && m_Out.runs.back().bold == run.bold &&
                          m_Out.runs.back().halfPoints == run.halfPoints;
        // A run is added when the look changes, not for each character. The first shown text
        // starts a run at 0 and later starts increase; RunAt and Paint rely on that order.
        if (!same)
            m_Out.runs.push_back(run);
        m_Out.text += text;
    }

    const std::string& m_In;
    RichText m_Out;
    std::vector<RichTextRun> m_Colours;
    RichTextRun m_Colour;
    bool m_HasComponent = false;
};

}  // namespace

RichText ParseRtf(const std::string& rtf) { return RtfReader(rtf).Read(); }

// Reads until the callback reports an error or delivers nothing. An error gives up what was read
// and leaves the old content in place. Returns the length of the shown text, not of the stream.
long CRichEditCtrl::StreamIn(unsigned format, EDITSTREAM& stream)
{
    std::string data;
    std::string block(static_cast<std::size_t>(kStreamBlock), '\0');
    stream.error = 0;
    while (stream.callback) {
        long done = 0;
        stream.error = stream.callback(block.data(), kStreamBlock, &done);
        if (stream.error != 0 || done <= 0)
            break;
        // The count is capped at the block's size, so a callback that claims more cannot make the
        // append read past the buffer.
        data.append(block.data(), static_cast<std::size_t>(std::min(done, kStreamBlock)));
    }
    if (stream.error != 0)
        return 0;
    if (format & SF_RTF) {
        m_Content = ParseRtf(data);
    } else {
        // Plain text has no runs, which leaves the painting to the edit.
        m_Content = RichText{data, {}};
    }
    // The window must hold exactly m_Content.text, or Formatted would reject the new runs.
    SetWindowText(m_Content.text);
    Invalidate();
    return static_cast<long>(m_Content.text.size());
}

// Hands the window's text out in blocks of at most kStreamBlock. It stops at the first error and
// returns how much was passed on before it.
long CRichEditCtrl::StreamOut(unsigned /*format*/, EDITSTREAM& stream)
{
    // Plain text only: the formatting is not written back.
    const std::string text = GetWindowText();
    long written = 0;
    stream.error = 0;
    for (std::size_t at = 0; at < text.size() && stream.callback;) {
        const long size = static_cast<long>(std::min<std::size_t>(text.size() - at, kStreamBlock));
        std::string block = text.substr(at, static_cast<std::size_t>(size));
        long done = 0;
        stream.error = stream.callback(block.data(), size, &done);
        if (stream.error != 0)
            break;
        at += static_cast<std::size_t>(size);
        written += size;
    }
    return written;
}

// Gives the last run that starts at or before the offset: with runs at 0, 5 and 12, offset 7 gets
// the one at 5. Unformatted text gets a default run.
RichTextRun CRichEditCtrl::RunAt(std::size_t offset) const
{
    RichTextRun found;
    if (!Formatted())
        return found;
    for (const RichTextRun& run : m_Content.runs) {
        if (run.start > offset)
            break;
        found = run;
    }
    return found;
}

bool CRichEditCtrl::Formatted() const
{
    // Typing changes the text under the runs: they no longer say what they mean.
    return !m_Content.runs.empty() && m_hWnd && GetWindowText() == m_Content.text;
}

LRESULT CRichEditCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // The stream structure comes as a pointer in lParam; a null one gives 0 and touches nothing.
    case EM_STREAMIN:
        return lParam ? StreamIn(static_cast<unsigned>(wParam), *reinterpret_cast<EDITSTREAM*>(lParam)) : 0;
    case EM_STREAMOUT:
        return lParam ? StreamOut(static_cast<unsigned>(wParam), *reinterpret_cast<EDITSTREAM*>(lParam)) : 0;
    case WM_PAINT:
        // The paint message carries the context to draw on in wParam.
        if (auto* dc = reinterpret_cast<CDC*>(wParam); dc && Formatted()) {
            Paint(*dc);
            return 1;
        }
        break;  // plain text: the edit's own look
    default:
        break;
    }
    return CEdit::WindowProc(message, wParam, lParam);
}

// Draws the visible lines with the positions the edit itself reports, so caret and selection match
// what the edit computes. One font and one line height serve all the text; a run changes colour
// and weight, not size.
void CRichEditCtrl::Paint(CDC& dc)
{
    RECT client;
    GetClientRect(&client);
    const bool enabled = platform::IsWindowEnabled(m_hWnd);
    const std::uint32_t style = GetStyle();
    dc.FillRect(client, (style & ES_READONLY) || !enabled ? GetSysColor(COLOR_3DFACE) : GetSysColor(COLOR_WINDOW));
    dc.SetBkMode(TRANSPARENT);
    const std::string& text = m_Content.text;
    const EditView view = GetEditView(m_hWnd);
    const auto lines = GetEditLines(m_hWnd);
    const bool focused = platform::GetFocus() == m_hWnd;
    // The caret may lie before or after the anchor, so the selection is put in order first.
    const std::size_t from = std::min(view.caret, view.anchor), to = std::max(view.caret, view.anchor);
    {
        // A second context on the same surface takes the narrower clip, which leaves dc unclipped
        // for the scroll bar below.
        CDC clipped(dc.GetSurface(), dc.GetOrigin(), dc.GetClip());
        clipped.SelectFont(dc.GetCurrentFont());
        clipped.SetBkMode(TRANSPARENT);
        clipped.IntersectClipRect(view.format);
        for (std::size_t i = static_cast<std::size_t>(std::max(0, view.firstLine)); i < lines.size(); ++i) {
            const int y = view.format.top + (static_cast<int>(i) - view.firstLine) * view.lineHeight;
            if (y >= client.bottom)
                break;
            const EditLine& line = lines[i];
            const int x0 = view.format.left - view.scrollX;
            auto xAt = [&](std::size_t at) {
                // Measured from the line's start each time, so rounding does not add up from piece
                // to piece.
                return x0 + clipped.GetTextExtent(std::string_view(text).substr(line.start, at - line.start)).cx;
            };
            // The selection under the text, where the edit has the focus.
            const std::size_t a = std::max(from, line.start), b = std::min(to, line.end);
            if (focused && a < b)
                clipped.FillSolidRect(xAt(a), y, xAt(b) - xAt(a), view.lineHeight, GetSysColor(COLOR_HIGHLIGHT));
            // Piece by piece, each in its run's colour; bold is drawn twice,
            // a pixel apart, so that the line keeps the edit's measure.
            for (std::size_t at = line.start; at < line.end;) {
                const RichTextRun run = RunAt(at);
                std::size_t end = line.end;
                for (const RichTextRun& next : m_Content.runs)
                    if (next.start > at && next.start < end) {
                        end = next.start;
                        break;
                    }
                const bool selected = focused && at >= a && at < b;
                if (focused && a < b && at < a && end > a)
                    end = a;
                if (focused && a < b && at < b && end > b)
                    end = b;
                COLORREF ink = run.automatic ? GetSysColor(COLOR_WINDOWTEXT) : run.colour;
                // Disabled grey wins over the selection colour, and that wins over the run's own.
                if (!enabled)
                    ink = GetSysColor(COLOR_GRAYTEXT);
                else if (selected)
                    ink = GetSysColor(COLOR_HIGHLIGHTTEXT);
                clipped.SetTextColor(ink);
                const std::string_view piece = std::string_view(text).substr(at, end - at);
                const int x = xAt(at);
                clipped.TextOut(x, y, piece);
                if (run.bold)
                    clipped.TextOut(x + 1, y, piece);
                at = end;
            }
            // Where a line wraps, its end and the next line's start can be the same offset; the
            // caret is then drawn on the next line and not on both.
            const bool caretHere = view.caret >= line.start && view.caret <= line.end &&
                                   (i + 1 == lines.size() || view.caret < lines[i + 1].start);
            if (focused && view.caretShown && caretHere && !(style & ES_READONLY))
                clipped.FillSolidRect(xAt(view.caret), y, 1, view.lineHeight, GetSysColor(COLOR_WINDOWTEXT));
        }
    }
    PaintVerticalScrollBar(dc, m_hWnd);
}

void CAutoRichEditCtrl::SetRtf(const std::string& rtf)
{
    // Each block takes the front of what is left; nothing left ends the stream.
    std::string rest = rtf;
    EDITSTREAM stream;
    // The callback refers to the local rest, which is fine because StreamIn finishes with the
    // stream before it returns.
    stream.callback = [&rest](char* buffer, long size, long* done) {
        const std::size_t n = std::min(rest.size(), static_cast<std::size_t>(std::max(0L, size)));
        std::copy_n(rest.data(), n, buffer);
        rest.erase(0, n);
        *done = static_cast<long>(n);
        return 0L;
    };
    StreamIn(SF_RTF, stream);
}

// Collects the blocks of StreamOut in out, whose old content is dropped first.
void CAutoRichEditCtrl::GetText(std::string& out)
{
    out.clear();
    EDITSTREAM stream;
    stream.callback = [&out](char* buffer, long size, long* done) {
        out.append(buffer, static_cast<std::size_t>(size));
        *done = size;
        return 0L;
    };
    StreamOut(SF_TEXT, stream);
}

}  // namespace ui
