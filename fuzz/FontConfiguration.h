// The font library reads its configuration once per process and keeps
// blocks there that the leak checker reports as lost: the targets that draw
// text read it before their first input, so that it is not blamed on
// whichever input first draws text.
#pragma once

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

inline void LoadFontConfigurationOnce()
{
#ifdef PELLWICK_FUZZ_LSAN
    __lsan::ScopedDisabler unchecked;
#endif
    (void)platform::FindFontFile("DejaVu Sans", 400, false);
}

