// The measuring pass: the same calls as the writing pass, no output. Its
// PushConstant collects the strings of an action block into the document's
// AVM1 pool, so that the writing pass can write a ConstantPool first.
#pragma once

#include "export/swf/writer/ExportSwf.h"

class CExportSwf1stPass : public CExportSwf {
public:
    CExportSwf1stPass() { m_IsMeasuringPass = 1; }

    int Begin(int version) override;
    void PushConstant(std::string_view text) override;
};
