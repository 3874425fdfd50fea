// Event handler records: the button condition record of an on() handler and
// the clip action record of an onClipEvent() handler.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Avm1Generator;
class Cstmt;

// The condition flags of an on() handler; 0 for other statements.
int ButtonEventFlags(const Cstmt* statement);
// The event flags of an onClipEvent() handler for the generator's SWF
// version; notes the player features the events need.
int ClipEventFlags(const Cstmt* statement, Avm1Generator& generator);
// Writes the record of an on() or onClipEvent() handler; an on() record
// starts with the `opening` statements (the button script's functions).
void GenerateHandler(Cstmt* statement, Avm1Generator& generator, const std::vector<Cstmt*>& opening = {});

// The key of a keyPress event: "<Left>", "<Enter>" and the other key names,
// or one character; -1 for any other text.
int KeyPressCode(std::string_view key);
// The text that names a key code in a script; empty for a code no key has.
std::string KeyPressText(int code);
// A keyPress event with its key, as the handler's name list keeps it.
std::string KeyPressEventName(int code);
