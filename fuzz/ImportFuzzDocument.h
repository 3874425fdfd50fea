// One new document shared by the import fuzz targets; each input's shapes
// are taken away again so the next input starts from the same frame.
#pragma once

#include "document/ZevDoc.h"
#include "import/ImportTarget.h"
#include "platform/Messages.h"
#include "platform/fonts/Fonts.h"

#if defined(__SANITIZE_ADDRESS__)
#define PELLWICK_FUZZ_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELLWICK_FUZZ_LSAN 1
#endif
#endif
#ifdef PELLWICK_FUZZ_LSAN
#include <sanitizer/lsan_interface.h>
#endif

// The font library reads its configuration once per process and keeps blocks
// there that the leak checker reports as lost; read it before the first input
// so that it is not blamed on whichever input first draws text.
inline void LoadFontConfigurationOnce()
{
#ifdef PELLWICK_FUZZ_LSAN
    __lsan::ScopedDisabler unchecked;
#endif
    (void)platform::FindFontFile("DejaVu Sans", 400, false);
}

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
