#include "export/swf/ExportSwfAbc.h"

#include "export/swf/writer/ExportSwf.h"
#include "script/abc/AbcWriter.h"

CAbcWriterLink::CAbcWriterLink(CExportSwf& swf, CAbcWriter& abc)
    : swf_(swf), abc_(abc), previous_(swf.m_pAbcWriter) {
    swf_.m_pAbcWriter = &abc_;
    abc_.SetExportSwf(&swf_);
}

CAbcWriterLink::~CAbcWriterLink() {
    swf_.m_pAbcWriter = previous_;
    abc_.SetExportSwf(nullptr);
}

CAbcWriter& AbcWriterOf(CExportSwf& writer) {
    if (!writer.m_pAbcWriter) throw CAbcError("no ActionScript 3 block is being generated");
    return *writer.m_pAbcWriter;
}
