// Message boxes and the file name prompt as windows on the window layer, for
// the program running on a real screen: each runs modally over the active
// window until the user answers.
#pragma once

#include <string>

#include "platform/Messages.h"
#include "platform/ui/WinTypes.h"

namespace ui {

// Shows every message box as a window with the buttons its flags ask for
// (OK, OK/Cancel, Yes/No, Yes/No/Cancel, ...). Installed for the life of
// the object.
class CScreenMessageSink : public platform::MessageSink {
public:
    CScreenMessageSink();
    ~CScreenMessageSink() override;
    CScreenMessageSink(const CScreenMessageSink&) = delete;
    CScreenMessageSink& operator=(const CScreenMessageSink&) = delete;
    int Show(const platform::MessageRequest& request) override;

private:
    platform::MessageSink* previous_;
};

// A file name typed or mended by the user, starting from `initial`; empty
// when the user cancels. The window's title is `title`. With a filter
// ("Description|*.a;*.b||") the user picks an existing file from a folder's
// list of the kinds it names instead.
std::string AskFilePath(platform::HWND owner, const std::string& title, const std::string& initial,
                        const std::string& filter = {});

}  // namespace ui
