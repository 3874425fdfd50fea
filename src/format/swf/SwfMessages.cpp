/*
 * Resolves message ids to their string-table text and passes that, or a literal text, to
 * common::Tell with the caller's flags.
 */
#include "format/swf/SwfMessages.h"

#include "common/Notices.h"
#include "platform/Resources.h"

namespace swf_messages {

std::string Text(unsigned id) { return platform::LoadString(id); }

void Tell(unsigned id, unsigned flags) { common::Tell(Text(id), flags); }

void Tell(const std::string& text, unsigned flags) { common::Tell(text, flags); }

}  // namespace swf_messages
