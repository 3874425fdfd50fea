// AVM1 Push values and the constant pool, in both passes.
#include "format/swf/Avm1Codes.h"
#include "format/swf/ExportSwf0.h"
#include "format/swf/ExportSwf1stPass.h"
#include "format/swf/SwfDocument.h"

using namespace avm1;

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
