// Whole text files read and written with the line-end rules the program's
// templates and pages rely on, and text put on the clipboard. Failures are
// shown in a message box and answered with false; nothing is cut.
#pragma once

#include "platform/Clipboard.h"

#include <string>

// Appends the file's text to `content`: line ends become CR LF (a line of more
// than five CRs and no LF is a run of CR-ended lines, each CR becoming CR LF;
// other CRs go), each tab becomes three blanks, empty lines before the first
// text go, a leading UTF-8 byte-order mark goes, and no line end follows the
// last line. False, with a message, when the file cannot be opened or read.
bool ReadTextFile(const std::string& path, std::string& content);

// Writes the text with every LF stored as CR LF, then one CR LF. False, with a
// message, when the file cannot be created or written; an existing file is
// then left as it was.
bool WriteTextFile(const std::string& path, const std::string& content);

// Puts the text on the clipboard as plain text and says so in a message box,
// or says why it could not. An empty text does nothing.
void CopyTextToClipboard(platform::ClipboardOwner owner, const std::string& text);
