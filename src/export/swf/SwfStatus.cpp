#include "export/swf/SwfStatus.h"

#include "format/swf/ExportSwf.h"
#include "platform/Resources.h"
#include "resource.h"

SwfStatus WriterStatus(const CExportSwf& writer)
{
    if (!writer.Failed())
        return {};
    // A failure recorded without a text was told where it arose (a script
    // that does not compile, the body writer's note).
    return SwfStatus::Failure(writer.Failure().empty() ? platform::LoadString(IDS_SWF_NOT_CREATED) : writer.Failure(),
                              true);
}
