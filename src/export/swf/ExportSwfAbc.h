// The ActionScript 3 compiler's syntax-tree nodes write through the SWF
// writer; the byte code itself is assembled by the block's CAbcWriter, which
// the writer carries while the block is generated.
#pragma once

class CAbcWriter;
class CExportSwf;

// Links a SWF writer and an ABC assembler both ways for the life of the object.
class CAbcWriterLink {
public:
    CAbcWriterLink(CExportSwf& swf, CAbcWriter& abc);
    ~CAbcWriterLink();
    CAbcWriterLink(const CAbcWriterLink&) = delete;
    CAbcWriterLink& operator=(const CAbcWriterLink&) = delete;

private:
    CExportSwf& swf_;
    CAbcWriter& abc_;
    CAbcWriter* previous_;
};

// The assembler of the block being generated; throws CAbcError when none is.
CAbcWriter& AbcWriterOf(CExportSwf& writer);
