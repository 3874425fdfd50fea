#include "format/swf/SwfMessages.h"

#include "platform/Resources.h"

namespace swf_messages {

std::string Text(unsigned id) { return platform::LoadString(id); }

void Show(unsigned id, unsigned flags) { platform::AfxMessageBox(Text(id), flags); }

void Show(const std::string& text, unsigned flags) { platform::AfxMessageBox(text, flags); }

}  // namespace swf_messages
