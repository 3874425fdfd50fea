// The writer that produces files: a 3,072,000-byte buffer that spills into
// "~temp.swf" in the process's private temporary folder, and the finished
// file, compressed with zlib from player version 6 on when the document asks.
#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>

#include "format/swf/ExportSwf.h"

class CExportSwf0 : public CExportSwf {
public:
    CExportSwf0();
    ~CExportSwf0() override;

    int SeekFile(int offset) override;
    int SeekFileToEnd() override;
    int EndTag(int forceLong = 0) override;
    void FlushBits() override;
    void BeginTag(int code) override;
    void BeginSpriteTag(int code) override;
    void EndSpriteTag() override;
    void WriteFileUI8(int value) override;
    void WriteFileUI16(int value) override;
    void WriteFileUI32(uint32_t value) override;
    void Abort(int deleteFile) override;
    void FlushBuffer(int force) override;
    void HexDump() override;
    void MoveBytes(int destination, int source, int count) override;
    int WriteBytes(const void* data, int count) override;
    int Finish(const std::string& destination) override;
    int Begin(int version) override;
    int GetLength() override { return m_Length; }
    int GetFilePosition() override { return m_Flushed + m_Length; }
    int GetStringLength(std::string_view text) override;
    void DropLastInstruction() override;
    void PushPosition(int offset) override;
    int ByteAt(int offset) const override;
    void SetPosition(int offset) override;
    void PopPosition() override;
    void PushString(std::string_view text) override;
    void PushInteger(int value) override;
    void PushBoolean(int flag) override;
    void PushConstant(std::string_view text) override;
    void PushFloat(int upperHalf) override;
    void WriteBits(int32_t value, int bitCount) override;
    void WritePackedBits(uint64_t bits, int bitCount, int lastWidth) override;
    void WriteUI8(int value) override;
    void WriteUI16(int value) override;
    void WriteSI16(int value) override;
    void WriteUI32(uint32_t value) override;
    void WriteSI32(int32_t value) override;
    void WriteU30(int32_t value) override;
    void WriteS24(int32_t value) override;
    void WriteString(std::string_view text, int terminate = 1) override;
    void WriteConstantPool() override;
    void WriteIntIndex(int32_t value, int first) override;
    void WriteUintIndex(uint32_t value, int first) override;
    void WriteDoubleIndex(double value, int force) override;
    void WriteNaNIndex() override;
    void WriteInfinityIndex() override;
    void WriteStringIndex(const std::string& text, int force) override;
    void WriteNamespaceIndex(const std::string& name, int kind) override;
    void WriteTypeNameIndex(const std::string& namespaceName, int namespaceKind, const std::string& name, int kind,
                            const std::vector<std::string>& parameterPackages,
                            const std::vector<std::string>& parameterNames) override;
    void WriteMultinameIndex(const std::string& namespaceName, int namespaceKind, const std::string& name, int kind,
                             int namespaceSet) override;
    void WriteClassIndex(CClassTraits* record) override;
    void WriteInstanceIndex(CInstanceTraits* record) override;
    void WriteMethodIndex(CMethodInfoAS3* record) override;
    void GenerateClassInitBody(CMethodInfoAS3* method) override;
    void GenerateFunctionBody(CScriptContainer* context, int number) override;
    void GenerateConstructorBody(CMethodInfoAS3* method) override;
    void GenerateMethodBody(CMethodInfoAS3* method) override;

    // The buffered bytes (tests and the writers that place data directly).
    const uint8_t* Buffer() const { return m_Buffer.get(); }
    uint8_t* MutableBuffer() { return m_Buffer.get(); }
    // The listing HexDump writes, to any stream.
    void HexDump(std::ostream& out) const;
    // Where this writer keeps its temporary file.
    static std::filesystem::path TempFilePath();

private:
    // The output limit rule: false (and the export abandoned, with one
    // message per export) when `needed` more bytes do not fit.
    bool HasRoom(int needed)
    {
        if (m_Buffer && m_Length + needed < kBufferLimit) {
            m_Dirty = std::max(m_Dirty, m_Length + needed);
            return true;
        }
        return NoRoom();
    }
    bool NoRoom();
    // Puts bitCount (1..56) bits, cut to their width, after the current bit.
    void PutBits(uint64_t bits, int bitCount);
    void CloseTagAt(int tagStart, int tagFilePos, int forceLong, int* inserted);
    std::string Encode(std::string_view text) const;
    enum CompressResult { kCompressed, kCompressFailed, kDestinationFailed };
    // `written`: the size of the destination file once written.
    CompressResult CompressTo(const std::filesystem::path& temp, const std::filesystem::path& destination, int length,
                              long long& written);

    struct FreeBuffer {
        void operator()(uint8_t* buffer) const noexcept;
    };
    // Zeroed memory from the system: pages the movie never reaches are never
    // touched, which matters for a small movie in a fresh process.
    std::unique_ptr<uint8_t[], FreeBuffer> m_Buffer;
    // One past the last byte written since the buffer was last cleared (at
    // least; the first kHeaderBytes are always cleared).
    int m_Dirty = 0;
    static constexpr int kHeaderBytes = 64;
    std::FILE* m_File = nullptr;
    int m_SpriteTagFilePos = 0;
};
