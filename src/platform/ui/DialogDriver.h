// Answers modal dialogs and message boxes in tests: each expected one, in
// order, with a scripted action. A dialog or message box nobody expected, one
// still open after its script, or one expected and never shown is a failure.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "platform/ui/Backend.h"

namespace platform {

class DialogDriver : public ModalHook, public MessageSink {
public:
    using Script = std::function<void(HWND dialog)>;
    DialogDriver();
    ~DialogDriver() override;
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    // The next modal dialog is the one of that template; the script acts on it
    // (it must end it, directly or through the messages it causes).
    void ExpectDialog(int templateId, Script script);
    // Steps: the first when the dialog opens, each next one when the dialog
    // has handled everything the one before caused.
    void ExpectDialog(int templateId, std::vector<Script> steps);
    // The next message box's text contains `text`; it is answered with `answer`.
    void ExpectMessage(std::string text, int answer);

    // Every failure so far, and every expectation not met yet.
    std::vector<std::string> Failures() const;
    std::vector<MessageRequest> messages;  // every message box shown

    void ModalStarted(HWND dialog) override;
    bool ModalIdle(HWND dialog) override;
    int Show(const MessageRequest& request) override;

private:
    struct Expectation {
        bool dialog = false;
        int templateId = 0;
        std::deque<Script> steps;
        std::string text;
        int answer = 0;
    };
    std::deque<Expectation> expected_;
    std::vector<std::pair<HWND, std::deque<Script>>> running_;
    std::vector<std::string> failures_;
    ModalHook* previousHook_;
    MessageSink* previousSink_;
};

}  // namespace platform
