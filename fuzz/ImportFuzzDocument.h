// One new document shared by the import fuzz targets; each input's shapes
// are taken away again so the next input starts from the same frame.
#pragma once

#include "FontConfiguration.h"
#include "document/ZevDoc.h"
#include "import/ImportTarget.h"
#include "platform/Messages.h"

inline CZevDoc& ImportFuzzDocument()
{
    static platform::ScopedMessageRecorder* messages = new platform::ScopedMessageRecorder;
    static CZevDoc* doc = [] {
        LoadFontConfigurationOnce();
        auto* d = new CZevDoc;
        SetDocumentHost(d);
        d->m_ComponentsLoaded = 1;
        d->m_Defaults.m_ObjectLibrary = 0;
        if (!d->OnNewDocument())
            __builtin_trap();
        return d;
    }();
    (void)messages;
    return *doc;
}
