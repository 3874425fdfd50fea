// Single AVM1 actions with fixed encodings, for the ActionScript 1/2
// compiler and the hand-written action sequences.
#include <bit>
#include <cstring>

#include "format/swf/Avm1Codes.h"
#include "format/swf/ExportSwf.h"
#include "format/swf/SwfDocument.h"

using namespace avm1;

// The length 9 is the type byte plus the eight bytes of the double; with every byte zero, the
// order of the halves makes no difference.
void CExportSwf::WriteActionPushZero()
{
    WriteUI8(kActionPush);
    WriteUI16(9);
    WriteUI8(kPushDouble);
    for (int i = 0; i < 8; ++i)
        WriteUI8(0);
}

void CExportSwf::WriteActionPushDouble(float value) { WriteActionPushDouble(static_cast<double>(value)); }

// 1.0 is 0x3FF0000000000000, so the eight value bytes go out as 00 00 F0 3F 00 00 00 00.
void CExportSwf::WriteActionPushDouble(double wide)
{
    // The byte indexes below pick the halves by their place in memory, which holds only on a
    // little-endian host.
    static_assert(std::endian::native == std::endian::little);
    uint8_t bytes[8];
    std::memcpy(bytes, &wide, 8);
    WriteUI8(kActionPush);
    WriteUI16(9);
    WriteUI8(kPushDouble);
    // The high 32-bit half first, each half low byte first.
    for (int i : {4, 5, 6, 7, 0, 1, 2, 3})
        WriteUI8(bytes[i]);
}

void CExportSwf::WriteActionPushNull()
{
    WriteUI8(kActionPush);
    WriteUI16(1);
    WriteUI8(kPushNull);
}

void CExportSwf::WriteActionPushUndefined()
{
    WriteUI8(kActionPush);
    WriteUI16(1);
    WriteUI8(kPushUndefined);
}

void CExportSwf::WriteActionGetUrl2Target()
{
    WriteUI8(kActionGetUrl2);
    WriteUI16(1);
    WriteUI8(0x40);
}

void CExportSwf::WriteActionGetUrl2Variables()
{
    WriteUI8(kActionGetUrl2);
    WriteUI16(1);
    WriteUI8(0x80);
}

// The + 1 counts the string's closing zero byte, so an empty target still has length 1.
void CExportSwf::WriteActionSetTarget(std::string_view target)
{
    WriteUI8(kActionSetTarget);
    WriteUI16((GetStringLength(target) + 1) & 0xFFFF);
    WriteString(target, 1);
}

void CExportSwf::WriteActionSetVariable() { WriteUI8(kActionSetVariable); }

// Without a document there is no pool to reset, and the call does nothing.
void CExportSwf::ResetConstantPool()
{
    if (m_Doc)
        m_Doc->ActionPool().Reset();
}
