#include "platform/ui/DialogDriver.h"

#include "platform/ui/Window.h"

namespace platform {

DialogDriver::DialogDriver() : previousHook_(SetModalHook(this)), previousSink_(SetMessageSink(this)) {}

DialogDriver::~DialogDriver() {
    SetModalHook(previousHook_);
    SetMessageSink(previousSink_);
}

void DialogDriver::ExpectDialog(int templateId, Script script) {
    std::vector<Script> steps;
    steps.push_back(std::move(script));
    ExpectDialog(templateId, std::move(steps));
}

void DialogDriver::ExpectDialog(int templateId, std::vector<Script> steps) {
    Expectation e;
    e.dialog = true;
    e.templateId = templateId;
    e.steps.assign(std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
    expected_.push_back(std::move(e));
}

void DialogDriver::ExpectMessage(std::string text, int answer) {
    Expectation e;
    e.text = std::move(text);
    e.answer = answer;
    expected_.push_back(std::move(e));
}

std::vector<std::string> DialogDriver::Failures() const {
    std::vector<std::string> out = failures_;
    for (const auto& e : expected_)
        out.push_back(e.dialog ? "dialog " + std::to_string(e.templateId) + " was never shown"
                               : "message box \"" + e.text + "\" was never shown");
    return out;
}

void DialogDriver::ModalStarted(HWND dialog) {
    const int id = GetDialogTemplateId(dialog);
    if (expected_.empty() || !expected_.front().dialog || expected_.front().templateId != id) {
        failures_.push_back("unexpected dialog " + std::to_string(id));
        EndDialog(dialog, 2);
        return;
    }
    std::deque<Script> steps = std::move(expected_.front().steps);
    expected_.pop_front();
    Script first = steps.empty() ? Script{} : std::move(steps.front());
    if (!steps.empty())
        steps.pop_front();
    running_.emplace_back(dialog, std::move(steps));
    if (first)
        first(dialog);
}

bool DialogDriver::ModalIdle(HWND dialog) {
    for (auto it = running_.begin(); it != running_.end(); ++it) {
        if (it->first != dialog || it->second.empty())
            continue;
        Script next = std::move(it->second.front());
        it->second.pop_front();
        if (next)
            next(dialog);
        return true;
    }
    failures_.push_back("dialog " + std::to_string(GetDialogTemplateId(dialog)) + " still open after its script");
    EndDialog(dialog, 2);
    return true;
}

int DialogDriver::Show(const MessageRequest& request) {
    messages.push_back(request);
    if (expected_.empty() || expected_.front().dialog ||
        request.text.find(expected_.front().text) == std::string::npos) {
        failures_.push_back("unexpected message box \"" + request.text + "\"");
        return DefaultAnswer(request.flags);
    }
    const int answer = expected_.front().answer;
    expected_.pop_front();
    return answer;
}

}  // namespace platform
