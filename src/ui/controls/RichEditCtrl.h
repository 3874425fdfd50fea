// A multi-line edit that shows formatted text: its contents are streamed in
// as RTF (the subset the program writes: a colour table with \cf, \b, \fs,
// \par and escaped braces and backslashes) or as plain text, and streamed
// out as plain text. Typing edits the plain text; the formatting stays with
// the text it was read for and is dropped once the text is changed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Wnd.h"

namespace ui {

// The stream formats.
enum : unsigned { SF_TEXT = 0x1, SF_RTF = 0x2 };
// The streaming messages: wParam a format, lParam an EDITSTREAM.
enum : platform::UINT { EM_STREAMIN = 0x0449, EM_STREAMOUT = 0x044A };

// One block each call: stream in, the control offers `size` bytes at
// `buffer` and the callback reports how many it filled (0 ends the stream);
// stream out, the control hands `size` bytes over. A non-zero result is an
// error that ends the stream.
struct EDITSTREAM {
    std::function<long(char* buffer, long size, long* done)> callback;
    long error = 0;
};

// A run of characters of one look, from `start` (a byte of the text) to the
// next run.
struct RichTextRun {
    std::size_t start = 0;
    platform::COLORREF colour = 0;
    bool automatic = true;  // the control's text colour
    bool bold = false;
    int halfPoints = 0;  // 0: the control's font size
};

struct RichText {
    std::string text;  // lines end CR LF
    std::vector<RichTextRun> runs;
};

// Reads RTF into text and runs; what it does not know (other destinations,
// control words) is passed over. Bytes above 127 pass through as they are.
RichText ParseRtf(const std::string& rtf);

class CRichEditCtrl : public CEdit {
public:
    static constexpr long kStreamBlock = 4096;

    long StreamIn(unsigned format, EDITSTREAM& stream);
    long StreamOut(unsigned format, EDITSTREAM& stream);
    const std::vector<RichTextRun>& GetRuns() const { return m_Content.runs; }
    // The look of the character at a byte of the text (the last run that
    // starts at or before it); the automatic look when there are none.
    RichTextRun RunAt(std::size_t offset) const;

    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void Paint(CDC& dc);
    bool Formatted() const;

    RichText m_Content;
};

// The rich edit of the script library's preview: RTF text in, plain text out.
class CAutoRichEditCtrl : public CRichEditCtrl {
public:
    // Replaces the contents with the RTF document; an empty string empties it.
    void SetRtf(const std::string& rtf);
    // The contents as plain text.
    void GetText(std::string& out);
};

}  // namespace ui
