// Event handler records: the button condition record of an on() handler and
// the clip action record of an onClipEvent() handler.
#pragma once

class Avm1Generator;
class Cstmt;

// The condition flags of an on() handler; 0 for other statements.
int ButtonEventFlags(const Cstmt* statement);
// The event flags of an onClipEvent() handler for the generator's SWF
// version; notes the player features the events need.
int ClipEventFlags(const Cstmt* statement, Avm1Generator& generator);
// Writes the record of an on() or onClipEvent() handler.
void GenerateHandler(Cstmt* statement, Avm1Generator& generator);
