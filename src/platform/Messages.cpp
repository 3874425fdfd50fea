/*
 * Each message box call becomes a MessageRequest that goes to the single sink g_sink points at,
 * and the sink's return value is the button the caller sees. AfxMessageBox and AskYesNo both end
 * in MessageBox, so installing another sink redirects them together. The pointer does not own its
 * sink: an installed one must stay alive until SetMessageSink puts another in its place.
 */
#include "platform/Messages.h"

#include "platform/CodePage.h"
#include "platform/Resources.h"

#include <cstdio>

namespace platform {

namespace {
StderrMessageSink g_stderrSink;
// Not null even after SetMessageSink(nullptr), which is why it is dereferenced unchecked.
MessageSink* g_sink = &g_stderrSink;
}  // namespace

int DefaultAnswer(unsigned flags)
{
    // The row is the MB_ type value, so the rows must keep the order of the enum. Types with fewer
    // than three buttons repeat their last one to fill the row.
    static const int buttons[][3] = {
        {IDOK, IDOK, IDOK},            // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},    // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},  // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},       // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},           // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL}, // MB_RETRYCANCEL
    };
    unsigned type = flags & MB_TYPEMASK;
    if (type > MB_RETRYCANCEL)
        type = MB_OK;
    // MB_YESNO | MB_DEFBUTTON2 is 0x104: type 4 and column 1, so the answer is IDNO.
    unsigned which = (flags & MB_DEFMASK) >> 8;
    if (which > 2)
        which = 0;
    return buttons[type][which];
}

std::string EscapeControlBytes(std::string_view text)
{
    // Text from a file may hold NUL and other control bytes; they are shown
    // as escapes so that the message is neither cut short nor garbled.
    std::string out;
    out.reserve(text.size());
    // Read as unsigned, so that bytes from 0x80 up, as in UTF-8 text, do not compare as negative
    // and get escaped.
    for (unsigned char c : text) {
        if ((c < 0x20 && c != '\r' && c != '\n' && c != '\t') || c == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int StderrMessageSink::Show(const MessageRequest& request)
{
    // The terminal reads UTF-8; the program's texts are in the code page,
    // unless they came whole from the file system.
    const auto terminal = [](std::string_view text) {
        return EscapeControlBytes(IsValidUtf8(text) ? std::string(text) : ToUtf8(text));
    };
    std::fprintf(stderr, "%s: %s\n", terminal(m_Program.empty() ? request.caption : m_Program).c_str(),
                 terminal(request.text).c_str());
    return DefaultAnswer(request.flags);
}

int RecordingMessageSink::Show(const MessageRequest& request)
{
    // Recorded before the answer is chosen, so queued and default answers both leave a trace.
    shown.push_back(request);
    if (answers.empty())
        return DefaultAnswer(request.flags);
    int answer = answers.front();
    answers.pop_front();
    return answer;
}

const std::string& RecordingMessageSink::LastText() const
{
    // Static, because the caller receives a reference that must outlive this call.
    static const std::string none;
    return shown.empty() ? none : shown.back().text;
}

MessageSink* SetMessageSink(MessageSink* sink)
{
    MessageSink* previous = g_sink;
    g_sink = sink ? sink : &g_stderrSink;
    return previous;
}

MessageSink& CurrentMessageSink() { return *g_sink; }

std::string AppCaption() { return "Pellwick"; }

int MessageBox(std::string_view text, std::string_view caption, unsigned flags)
{
    return g_sink->Show(MessageRequest{std::string(text), std::string(caption), flags});
}

int AfxMessageBox(std::string_view text, unsigned flags)
{
    return MessageBox(text, AppCaption(), flags);
}

int AfxMessageBox(unsigned id, unsigned flags)
{
    return AfxMessageBox(LoadString(id), flags);
}

bool AskYesNo(std::string_view question)
{
    return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace platform
