// AVM1 values, the constant pool and the single actions the ActionScript 1/2
// compiler writes.
#include <bit>
#include <cstring>

#include "export/swf/writer/ExportSwf0.h"
#include "export/swf/writer/ExportSwf1stPass.h"
#include "export/swf/writer/SwfDocument.h"

namespace {

enum : int {
    kActionPush = 0x96,
    kActionConstantPool = 0x88,
    kActionGetUrl2 = 0x9A,
    kActionSetTarget = 0x8B,
    kActionSetVariable = 0x1D,
};

enum : int {
    kPushString = 0,
    kPushFloat = 1,
    kPushNull = 2,
    kPushUndefined = 3,
    kPushBoolean = 5,
    kPushDouble = 6,
    kPushInteger = 7,
    kPushConstant8 = 8,
};

}  // namespace

int SwfActionPool::FindConstant(const std::string& text) const
{
    for (size_t i = 0; i < m_ConstantPool.size(); ++i) {
        if (m_ConstantPool[i] == text)
            return static_cast<int>(i);
    }
    return -1;
}

// --- Writing pass ------------------------------------------------------------

void CExportSwf0::PushString(std::string_view text)
{
    WriteUI8(kActionPush);
    WriteUI16(GetStringLength(text) + 2);
    WriteUI8(kPushString);
    WriteString(text, 1);
}

void CExportSwf0::PushInteger(int value)
{
    WriteUI8(kActionPush);
    WriteUI16(5);
    WriteUI8(kPushInteger);
    WriteUI32(static_cast<uint32_t>(value));
}

void CExportSwf0::PushBoolean(int flag)
{
    WriteUI8(kActionPush);
    WriteUI16(2);
    WriteUI8(kPushBoolean);
    WriteUI8(flag ? 1 : 0);
}

void CExportSwf0::PushFloat(int upperHalf)
{
    WriteUI8(kActionPush);
    WriteUI16(5);
    WriteUI8(kPushFloat);
    WriteUI16(0);
    WriteUI16(upperHalf);
}

void CExportSwf0::PushConstant(std::string_view text)
{
    if (m_Doc && m_Doc->ActionPool().m_UsesConstantPool) {
        int index = m_Doc->ActionPool().FindConstant(std::string(text));
        if (index >= 0 && index <= 255) {
            WriteUI8(kActionPush);
            WriteUI16(2);
            WriteUI8(kPushConstant8);
            WriteUI8(index);
            return;
        }
    }
    PushString(text);
}

void CExportSwf0::WriteConstantPool()
{
    if (!m_Doc || !m_Doc->ActionPool().m_UsesConstantPool)
        return;
    const auto& pool = m_Doc->ActionPool().m_ConstantPool;
    int length = 2;
    for (const auto& text : pool)
        length += GetStringLength(text) + 1;
    WriteUI8(kActionConstantPool);
    WriteUI16(length);
    WriteUI16(static_cast<int>(pool.size()));
    for (const auto& text : pool)
        WriteString(text, 1);
}

// --- Measuring pass ------------------------------------------------------------

int CExportSwf1stPass::Begin(int version)
{
    (void)version;
    ResetExportCounters();
    m_Length = 8;
    return 1;
}

void CExportSwf1stPass::PushConstant(std::string_view text)
{
    if (!m_Doc)
        return;
    SwfActionPool& pool = m_Doc->ActionPool();
    std::string key(text);
    if (pool.FindConstant(key) < 0)
        pool.m_ConstantPool.push_back(std::move(key));
    else
        pool.m_UsesConstantPool = true;
}

// --- Single actions (every writer) ---------------------------------------------

void CExportSwf::WriteActionPushZero()
{
    WriteUI8(kActionPush);
    WriteUI16(9);
    WriteUI8(kPushDouble);
    for (int i = 0; i < 8; ++i)
        WriteUI8(0);
}

void CExportSwf::WriteActionPushDouble(float value) { WriteActionPushDouble(static_cast<double>(value)); }

void CExportSwf::WriteActionPushDouble(double wide)
{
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

void CExportSwf::WriteActionSetTarget(std::string_view target)
{
    WriteUI8(kActionSetTarget);
    WriteUI16((GetStringLength(target) + 1) & 0xFFFF);
    WriteString(target, 1);
}

void CExportSwf::WriteActionSetVariable() { WriteUI8(kActionSetVariable); }

void CExportSwf::ResetConstantPool()
{
    if (m_Doc)
        m_Doc->ActionPool().Reset();
}
