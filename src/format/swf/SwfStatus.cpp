#include "format/swf/SwfStatus.h"

#include "format/swf/ExportSwf.h"
#include "format/swf/SwfMessages.h"

SwfStatus WriterStatus(const CExportSwf& writer)
{
    if (!writer.Failed())
        return {};
    // A failure recorded without a text was told where it arose (a script
    // that does not compile, the body writer's note).
    return SwfStatus::Failure(writer.Failure().empty() ? swf_messages::Text(IDS_SWF_NOT_CREATED) : writer.Failure(),
                              true);
}
