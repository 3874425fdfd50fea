// The SWF writer interface. Every movie, action block and byte-code block is
// written through a CExportSwf: CExportSwf0 writes files, CExportSwf1stPass
// runs the same calls without output and collects constant pools. A plain
// CExportSwf accepts every call and produces nothing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "format/swf/SwfRecords.h"
#include "format/swf/SwfScriptLinks.h"

class SwfDocument;
class CAbcWriter;
class CClassTraits;
class CInstanceTraits;
class CMethodInfoAS3;
class CScriptContainer;

class CMovieFile {
public:
    virtual ~CMovieFile() = default;
};

class CExportSwf : public CMovieFile {
public:
    CExportSwf() = default;
    ~CExportSwf() override = default;
    CExportSwf(const CExportSwf&) = delete;
    CExportSwf& operator=(const CExportSwf&) = delete;

    // Output buffer geometry shared by every writer.
    static constexpr int kBufferSize = 3'072'000;
    static constexpr int kBufferLimit = 3'060'000;  // writes stay below this
    static constexpr int kFlushThreshold = 1'536'000;
    static constexpr int kLargeFileWarning = 5'000'000;
    static constexpr const char* kTempFileName = "~temp.swf";

    // --- File side -------------------------------------------------------
    virtual int SeekFile(int offset) { (void)offset; return 1; }
    virtual int SeekFileToEnd() { return 1; }
    // Closes the tag opened by BeginTag; returns the bytes inserted (0 short
    // header, 4 long header).
    virtual int EndTag(int forceLong = 0) { (void)forceLong; return 0; }
    virtual void FlushBits() {}
    virtual void BeginTag(int code) { (void)code; }
    virtual void BeginSpriteTag(int code) { (void)code; }
    virtual void EndSpriteTag() {}
    virtual void WriteFileUI8(int value) { (void)value; }
    virtual void WriteFileUI16(int value) { (void)value; }
    virtual void WriteFileUI32(uint32_t value) { (void)value; }
    virtual void Abort(int deleteFile) { (void)deleteFile; }
    virtual void FlushBuffer(int force) { (void)force; }
    virtual void HexDump() {}
    virtual void MoveBytes(int destination, int source, int count) { (void)destination, (void)source, (void)count; }
    // Completes the file at `destination`; 1 on success.
    virtual int Finish(const std::string& destination) { (void)destination; return 1; }
    // Starts an export for a player version; 1 on success.
    virtual int Begin(int version) { (void)version; return 1; }
    virtual int GetLength() { return 0; }
    virtual int GetFilePosition() { return 0; }
    // Bytes WriteString writes for `text`, without the terminator.
    virtual int GetStringLength(std::string_view text) { (void)text; return 0; }
    virtual void DropLastInstruction() {}
    virtual void PushPosition(int offset) { (void)offset; }
    virtual void SetPosition(int offset) { (void)offset; }
    virtual void PopPosition() {}

    // --- AVM1 values (complete Push actions) ------------------------------
    virtual void PushString(std::string_view text) { (void)text; }
    virtual void PushInteger(int value) { (void)value; }
    virtual void PushBoolean(int flag) { (void)flag; }
    virtual void PushConstant(std::string_view text) { (void)text; }
    // The float whose bit pattern is upperHalf × 65536.
    virtual void PushFloat(int upperHalf) { (void)upperHalf; }

    // --- ABC pool indexes (U30): the measuring pass pools the value, the
    // writing pass writes its index (nothing when it was not pooled) ---------
    virtual void WriteIntIndex(int32_t value, int first) { (void)value, (void)first; }
    virtual void WriteUintIndex(uint32_t value, int first) { (void)value, (void)first; }
    virtual void WriteDoubleIndex(double value, int force) { (void)value, (void)force; }
    virtual void WriteNaNIndex() {}
    virtual void WriteInfinityIndex() {}
    virtual void WriteStringIndex(const std::string& text, int force) { (void)text, (void)force; }
    virtual void WriteNamespaceIndex(const std::string& name, int kind) { (void)name, (void)kind; }
    virtual void WriteTypeNameIndex(const std::string& namespaceName, int namespaceKind, const std::string& name,
                                    int kind, const std::vector<std::string>& parameterPackages,
                                    const std::vector<std::string>& parameterNames)
    {
        (void)namespaceName, (void)namespaceKind, (void)name, (void)kind, (void)parameterPackages,
            (void)parameterNames;
    }
    virtual void WriteMultinameIndex(const std::string& namespaceName, int namespaceKind, const std::string& name,
                                     int kind, int namespaceSet)
    {
        (void)namespaceName, (void)namespaceKind, (void)name, (void)kind, (void)namespaceSet;
    }
    virtual void WriteClassIndex(CClassTraits* record) { (void)record; }
    virtual void WriteInstanceIndex(CInstanceTraits* record) { (void)record; }
    virtual void WriteMethodIndex(CMethodInfoAS3* record) { (void)record; }
    // A variable the ActionScript 3 compiler needs as a member of the class
    // being generated; only the measuring pass declares it.
    virtual void DeclareClassSlot(const std::string& name, const std::string& typeName,
                                  const std::string& typePackage, const std::vector<std::string>& parameterPackages,
                                  const std::vector<std::string>& parameterNames)
    {
        (void)name, (void)typeName, (void)typePackage, (void)parameterPackages, (void)parameterNames;
    }

    // --- Primitive writers ------------------------------------------------
    virtual void WriteBits(int32_t value, int bitCount) { (void)value, (void)bitCount; }
    virtual void WriteUI8(int value) { (void)value; }
    virtual void WriteUI16(int value) { (void)value; }
    virtual void WriteSI16(int value) { (void)value; }
    virtual void WriteUI32(uint32_t value) { (void)value; }
    virtual void WriteSI32(int32_t value) { (void)value; }
    virtual void WriteU30(int32_t value) { (void)value; }
    virtual void WriteS24(int32_t value) { (void)value; }
    virtual void WriteString(std::string_view text, int terminate = 1) { (void)text, (void)terminate; }
    // The AVM1 ConstantPool action, when the block's pool is in use.
    virtual void WriteConstantPool() {}
    // Called before the write position moves and at the start of Finish.
    virtual void FlushPending() {}
    // Method bodies compiled in this writer's pass through m_MethodBodies:
    // class initialisers and frame scripts, function `number` of a context,
    // constructors, methods.
    virtual void GenerateClassInitBody(CMethodInfoAS3* method) { (void)method; }
    virtual void GenerateFunctionBody(CScriptContainer* context, int number) { (void)context, (void)number; }
    virtual void GenerateConstructorBody(CMethodInfoAS3* method) { (void)method; }
    virtual void GenerateMethodBody(CMethodInfoAS3* method) { (void)method; }

    // --- Records (write through the primitives) ---------------------------
    void WriteRect(int left, int top, int right, int bottom);
    void WriteMatrix(const SwfMatrix& matrix);
    void WriteAddColorTransform(const SwfColorTransform& transform);
    // One BUTTONRECORD inside an open DefineButton2 body: scale and turn
    // terms as factors, translation in pixels, the colour as add terms.
    void WriteButtonRecord(int stateFlags, int id, int depth, float scaleX, float scaleY, float rotateSkew0,
        float rotateSkew1, float translateX, float translateY, int redAdd, int greenAdd, int blueAdd, int alphaAdd);
    void WriteRGB(unsigned color);
    void WriteRGBA(unsigned color, int transparency);
    static int UnsignedBitCount(uint32_t value);
    static int SignedBitCount(int32_t value);

    // --- Header, frame, label and metadata tags ----------------------------
    void WriteFrameSize(int width, int height);
    void WriteFrameRate(int framesPerSecond);
    void WriteFrameCount(int count);
    void SeekToFrameCount();
    void SeekFileToFrameCount();
    // Writes the final frame count, in the buffer or in the spilled file.
    void PatchFrameCount(int count);
    void WriteFileAttributesAndMetadata(unsigned flags, const std::string& title, const std::string& description,
                                        bool as3);
    void WriteSetBackgroundColor(unsigned color);
    void WriteTemplateTag();
    void WriteSceneAndFrameLabelData();
    void WriteSingleSceneData();
    void WriteShowFrame();
    void WriteFrameLabel(std::string_view label);
    void WriteEndTag();
    void MarkBodyStart();
    void PatchBodyLength(int zero);
    // The RDF text of the Metadata tag.
    static std::string MetadataText(std::string title, std::string description);

    // --- Action tags --------------------------------------------------------
    void BeginDoAction();
    void BeginDoInitAction();
    void EndActionTag();
    void CloseTag();

    // --- Single AVM1 actions for the ActionScript 1/2 compiler ------------
    void WriteActionPushZero();
    void WriteActionPushDouble(float value);
    // The same for a number the compiler holds in double precision.
    void WriteActionPushDouble(double value);
    void WriteActionPushNull();
    void WriteActionPushUndefined();
    void WriteActionGetUrl2Target();
    void WriteActionGetUrl2Variables();
    void WriteActionSetTarget(std::string_view target);
    void WriteActionSetVariable();
    // Empties the document's AVM1 constant pool.
    void ResetConstantPool();

    // --- Links and state -----------------------------------------------------
    void SetDocument(SwfDocument* doc) { m_Doc = doc; }
    SwfDocument* GetDocument() const { return m_Doc; }

    int m_ErrorShown = 0;
    // Shown instead of the output buffer message when the buffer overflows,
    // by callers that know better what made it overflow.
    std::string m_OverflowText;
    int m_StreamOpen = 0;
    int m_IsMeasuringPass = 0;
    int m_Version = 0;
    int m_Length = 0;
    int m_SavedLength = 0;
    int m_BodyStart = 0;
    int m_FrameCountEnd = 0;
    int m_TagStart = 0;
    int m_TagFilePos = 0;
    int m_SpriteTagStart = 0;
    int m_BitCount = 0;
    int m_SavedBitCount = 0;
    std::FILE* m_StreamFile = nullptr;
    int m_CanCompress = 0;
    int m_IsAS3 = 0;
    int m_NoConstantPool = 0;
    // Set while a clip's init actions (DoInitAction) are written.
    int m_InitActionMode = 0;
    // The last ActionScript 3 instruction emitted: opcode, operands, length.
    int m_LastOpcode = 0;
    int m_LastOperand1 = 0;
    int m_LastOperand2 = 0;
    int m_LastOperand3 = 0;
    int m_LastInstructionLength = 0;
    int m_Flushed = 0;
    int m_BitmapBytes = 0;
    int m_FlushCount = 0;
    int m_StringVersion = -1;
    std::string m_ClassContext[7];
    int m_SoundBytes = 0;
    int m_ScriptBytes = 0;

    // --- ActionScript 3 byte code (script/abc/AbcSwfLink.h) -----------------------------
    // The assembler of the ABC block being generated, while one is.
    CAbcWriter* m_pAbcWriter = nullptr;
    // The try/finally and the catch clauses of the method body being
    // generated; the writer deletes them with itself.
    std::unique_ptr<SwfScriptRecord> m_PendingFinally;
    std::vector<std::unique_ptr<SwfScriptRecord>> m_CatchRecords;
    // The symbol holder of the class being generated (not owned).
    SwfClassSlots* m_ClassHolder = nullptr;
    // The compiler of method bodies (not owned).
    SwfMethodBodies* m_MethodBodies = nullptr;

protected:
    // Code page of the text handed to WriteString.
    int TextCodePage() const;
    // Zeroes the per-export counters; shared by both passes' Begin.
    void ResetExportCounters();

    SwfDocument* m_Doc = nullptr;
};
