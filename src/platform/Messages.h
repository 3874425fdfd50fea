// Modal message boxes, routed through an installable sink so that the command
// line prints them and tests record and answer them.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Buttons, icons and default-button flags, with the values stored in files and
// resources elsewhere.
enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_TYPEMASK = 0xF,
    MB_ICONHAND = 0x10,
    MB_ICONERROR = 0x10,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONWARNING = 0x30,
    MB_ICONASTERISK = 0x40,
    MB_ICONINFORMATION = 0x40,
    MB_ICONMASK = 0xF0,
    MB_DEFBUTTON1 = 0x000,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
    MB_DEFMASK = 0xF00,
};

// Answers.
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

struct MessageRequest {
    std::string text;
    std::string caption;
    unsigned flags = MB_OK;
};

// The answer a user gets by pressing Enter: the default button of the flags.
int DefaultAnswer(unsigned flags);

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual int Show(const MessageRequest& request) = 0;
};

// `text` with its control bytes other than CR, LF and tab written as "\xNN".
std::string EscapeControlBytes(std::string_view text);

// Prints "caption: text" to stderr, control bytes escaped, and answers the
// default button. A command-line program names itself in place of the
// window caption.
class StderrMessageSink : public MessageSink {
public:
    StderrMessageSink() = default;
    explicit StderrMessageSink(std::string program) : m_Program(std::move(program)) {}
    int Show(const MessageRequest& request) override;

private:
    std::string m_Program;
};

// Keeps every request; answers from a queue, else the default button.
class RecordingMessageSink : public MessageSink {
public:
    int Show(const MessageRequest& request) override;
    void Answer(int answer) { answers.push_back(answer); }
    const std::string& LastText() const;

    std::vector<MessageRequest> shown;
    std::deque<int> answers;
};

// Installs a sink and returns the previous one; nullptr restores stderr.
MessageSink* SetMessageSink(MessageSink* sink);
MessageSink& CurrentMessageSink();

// Installs a recording sink for the life of the object.
class ScopedMessageRecorder : public RecordingMessageSink {
public:
    ScopedMessageRecorder() : previous_(SetMessageSink(this)) {}
    ~ScopedMessageRecorder() override { SetMessageSink(previous_); }
    ScopedMessageRecorder(const ScopedMessageRecorder&) = delete;
    ScopedMessageRecorder& operator=(const ScopedMessageRecorder&) = delete;

private:
    MessageSink* previous_;
};

// The application's caption for message boxes.
std::string AppCaption();

int MessageBox(std::string_view text, std::string_view caption, unsigned flags = MB_OK);
// A message box with the application's caption.
int AfxMessageBox(std::string_view text, unsigned flags = MB_OK);
// A message box whose text is string-table entry `id`.
int AfxMessageBox(unsigned id, unsigned flags = MB_OK);
// A Yes/No question with the question icon and the application's caption;
// true for Yes.
bool AskYesNo(std::string_view question);

}  // namespace platform
