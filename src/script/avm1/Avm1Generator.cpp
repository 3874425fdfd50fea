// Pushes, branches and the shared register and name rules of the generator.
#include "script/avm1/Avm1Generator.h"

#include <algorithm>
#include <cmath>

#include "format/swf/ExportSwf.h"
#include "script/avm1/Avm1Codes.h"
#include "script/tree/Tree.h"

using namespace avm1code;

Avm1Generator::Avm1Generator(CExportSwf& writer, int swfVersion)
    : writer(writer), document(writer.GetDocument()), swfVersion(swfVersion)
{
}

void Avm1Generator::Action(int code) { writer.WriteUI8(code); }

void Avm1Generator::PushString(std::string_view text) { writer.PushConstant(text); }

void Avm1Generator::PushInteger(int value) { writer.PushInteger(value); }

void Avm1Generator::PushDouble(double value)
{
    // Negative zero compares equal to 0.0, so the sign bit is tested too; without that test -0.0
    // would be written as a plain zero and lose its sign.
    if (value == 0.0 && !std::signbit(value))
        writer.WriteActionPushZero();
    else
        writer.WriteActionPushDouble(value);
}

void Avm1Generator::PushNumber(double value)
{
    // The range is tested before the cast because converting a double outside the int range is
    // undefined. NaN fails the comparisons and infinities fail the range, so both go to
    // PushDouble. 3.0 becomes an integer push, while 2.5 and -0.0 stay doubles.
    if (value >= -2147483648.0 && value <= 2147483647.0 && value == std::trunc(value) &&
        !(value == 0.0 && std::signbit(value)))
        PushInteger(static_cast<int>(value));
    else
        PushDouble(value);
}

void Avm1Generator::PushZero() { writer.WriteActionPushZero(); }

void Avm1Generator::PushRegister(int number)
{
    writer.WriteUI8(kPush);
    writer.WriteUI16(2);
    writer.WriteUI8(4);
    writer.WriteUI8(number & 0xFF);
}

void Avm1Generator::StoreRegister(int number)
{
    writer.WriteUI8(kStoreRegister);
    writer.WriteUI16(1);
    writer.WriteUI8(number & 0xFF);
}

int Avm1Generator::Position() const { return writer.GetLength(); }

// The result is the position just behind the 16-bit offset, which is where AVM1 counts branch
// offsets from, so PatchBranch needs no other record of the branch.
int Avm1Generator::ForwardBranch(int code)
{
    writer.WriteUI8(code);
    writer.WriteUI16(2);
    writer.WriteSI16(0);
    return Position();
}

void Avm1Generator::PatchBranch(int after, int target)
{
    // The distance is tested before the early return, so the measuring pass notices a jump that is
    // too long as well.
    if (target - after < -32768 || target - after > 32767)
        tooLarge = true;
    if (writer.m_IsMeasuringPass)
        return;
    // The offset field is the last two bytes of the branch. For a branch ending at 105 and a
    // target of 120, 15 is written at 103.
    writer.PushPosition(after - 2);
    writer.WriteSI16(target - after);
    writer.PopPosition();
}

void Avm1Generator::BackwardBranch(int code, int target)
{
    writer.WriteUI8(code);
    writer.WriteUI16(2);
    // The opcode and length are already written, so the branch ends two bytes on. With the opcode
    // at 200 and a target of 100, Position() is 203 and the offset is -105.
    int offset = target - (Position() + 2);
    if (offset < -32768)
        tooLarge = true;
    writer.WriteSI16(offset);
}

void Avm1Generator::PatchAll(const std::vector<int>& branches, int target)
{
    for (int after : branches)
        PatchBranch(after, target);
}

// Levels -1 and 0 both give register 0, and levels above 3 share register 3.
int Avm1Generator::KeptRegister() const { return std::clamp(registerLevel, 0, 3); }

int Avm1Generator::PropertyIndex(std::string_view name)
{
    // The place in this list is the AVM1 property number, from 0 for _x to 21 for _ymouse, so the
    // order must not change.
    static const char* const names[] = {
        "_x", "_y", "_xscale", "_yscale", "_currentframe", "_totalframes", "_alpha", "_visible",
        "_width", "_height", "_rotation", "_target", "_framesloaded", "_name", "_droptarget", "_url",
        "_highquality", "_focusrect", "_soundbuftime", "_quality", "_xmouse", "_ymouse",
    };
    if (name.empty() || name[0] != '_')
        return -1;  // every property name starts so
    for (int i = 0; i < static_cast<int>(std::size(names)); ++i) {
        if (name == names[i])
            return i;
    }
    return -1;
}

void Avm1Generator::PushPropertyIndex(int index)
{
    if (index == 0)
        PushZero();
    else
        PushInteger(index);
}

std::string Avm1SourceText(const Cexpr* expression)
{
    std::string text;
    if (expression)
        expression->GetSourceText(text);
    return text;
}
